#include "rating/EloIngresso.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/StampaGriglia.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "rating/TabellaElo.h"

namespace talmor {

using namespace basic;

namespace {

void grigliaVuota(GridData &g) {
    g.Clear();
    g.setCols(10);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoEloIngresso);
}

// The line the titles add when the passes were stopped by their bound.
QString avvisoInterrotto() {
    return QStringLiteral(
               "\r\nAttenzione: calcolo fermato dopo %1 passaggi, Elo di ingresso non stabilizzati")
        .arg(kMassimoPassateIngresso);
}

}  // namespace

QString titoloEloIngresso(bool interrotto) {
    return QStringLiteral("Calcolo Elo di ingresso") + (interrotto ? avvisoInterrotto() : QString());
}

QString titoloVariazioniElo(const QString &tipoTabellaElo, bool interrotto) {
    return QStringLiteral("Calcolo variazioni Elo.\r\n") + tipoTabellaElo +
           (interrotto ? avvisoInterrotto() : QString());
}

EsitoEloIngresso subCalcolaPerformanceDiIngresso(const Installazione &inst, const Stato &stato, GridData &g) {
    EsitoEloIngresso esito;
    esito.griglia.larghezza = 7600;
    const int giocatori = stato.TorneoCaricato ? std::max<int>(stato.NumeroGiocatori, 0) : 0;
    std::shared_ptr<const TabellaElo> tabella;
    if (stato.TorneoCaricato) tabella = TabellaElo::di(inst);
    // The player file is named only when there are players to read.
    const QString percorso = giocatori > 0 ? FileDelTorneo::corrente(inst, stato).giocatori() : QString();

    double somma = 999;
    while (somma >= 4) {
        if (esito.passate == kMassimoPassateIngresso) {
            esito.interrotto = true;
            break;
        }
        ++esito.passate;
        grigliaVuota(g);
        somma = 0;
        if (giocatori == 0) continue;
        FileCasuale file(percorso, 512, FileCasuale::Apertura::SoloEsistente);
        for (int i = 1; i <= giocatori; ++i) {
            Record r = file.leggiRecord(i, layoutRecordGiocatore());
            const long precedente = eloCorrente(r);
            if (precedente > 0 || r.val("KappaCorrente") == 0) continue;
            const int riga = g.Rows();
            g.setRows(riga + 1);
            g.setTextMatrix(riga, 0, CStr(i));
            g.setTextMatrix(riga, 1, CStr(i));
            g.setTextMatrix(riga, 2, r.get("CognomeNome"));
            g.setTextMatrix(riga, 3, r.get("Categoria"));
            g.setTextMatrix(riga, 4, CStr(precedente));
            g.setTextMatrix(riga, 5, r.get("KappaCorrente"));

            const PartiteContate p = contaPartite(file, r, i, stato.TurnoAttivo);
            g.setTextMatrix(riga, 6, CStr(p.giocate));
            if (p.giocate == 0) continue;
            const long media = static_cast<long>(Int(p.sommaAvversari / p.giocate + 0.5));
            const long performance = std::max(performanceIntera(*tabella, p, media), 1L);
            g.setTextMatrix(riga, 7, CStr(p.punti));
            g.setTextMatrix(riga, 8, CStr(media));
            g.setTextMatrix(riga, 9, CStr(performance));
            somma += performance + precedente;
            r.set("EloCorrente", QStringLiteral("-") + cifre(performance));
            file.scriviRecord(i, r);
        }
        file.chiudi();
    }
    // The grid's height fitted to the rows of the last pass.
    esito.griglia.altezza = altezzaGrigliaReport(g);
    return esito;
}

}  // namespace talmor
