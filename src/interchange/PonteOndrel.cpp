/*
 * Carries a tournament to the Ondrel engine and brings the next round back, through files alone.
 * scriviInsiemeOndrel collects the data with gruppoTorneoOndrel and writes the engine's set. Once
 * the engine has run, the caller can compare leggiRispostaGrezzaOndrel with the bytes returned
 * earlier, take the pairing numbers from leggiRispostaOndrel and pass them to scriviTurnoDaOndrel.
 * The comparison matters because the answer has the name of a file of the set, so an answer file
 * exists even if the engine did nothing.
 */
#include "interchange/PonteOndrel.h"

#include <QFile>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

QString nelSet(const char *file) {
    return QString::fromLatin1(kCartellaOndrel) + u'\\' + QLatin1String(file);
}

// Writes the lines of a set file new, as testoOndrel gives them.
void scriviFileOndrel(const Installazione &inst, const char *file, const QStringList &righe) {
    FileTestoScrittura f(inst.percorso(nelSet(file)));
    f.scrivi(daCp1252(testoOndrel(righe)));
    f.chiudi();
}

// Val reads the number a text begins with and gives 0 when there is none, so a blank rating field
// counts as 0.
int intero16DaTesto(const QString &testo) {
    return CInt(Val(testo));
}

}  // namespace

QString denominazioneTorneo(const Installazione &inst, const Stato &stato) {
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Record, 512);
    return f.leggiRecord(1, layoutRecordTorneo()).get("Denominazione");
}

QString risultatiPresentiOndrel() {
    return QStringLiteral("1\u00BD0ab");
}

GruppoOndrel gruppoTorneoOndrel(const Installazione &inst, const Stato &stato, const QString &suffisso) {
    const FileDelTorneo torneo = FileDelTorneo::corrente(inst, stato);
    const int n = std::max<int>(stato.NumeroGiocatori, 0);
    GruppoOndrel g;
    // The title is cut before the suffix is added, so the suffix stays whole: "TORNEO DI
    // PRIMAVERA" with "-SV" gives "TORNEO DI -SV".
    g.titolo = Left(stato.Titolo1, 10) + suffisso;
    g.turni = stato.NumeroTurni;
    g.turnoInCorso = stato.TurnoInCorso;
    // Before the first round there is no round file to open, and the group goes out without
    // boards.
    if (g.turnoInCorso > 0) {
        FileTestoLettura turno(torneo.turno(g.turnoInCorso));
        auto numero = [&turno]() { return turno.eof() ? 0 : intero16DaTesto(turno.leggiVoce()); };
        for (int b = 0; b < scacchiereOndrel(n); ++b) {
            Scacchiera s;
            // White and Black are read in two statements because each call moves the file on. With
            // two boards and a file holding 5, 2, 7, the boards are 5-2 and 7-0.
            s.bianco = numero();
            s.nero = numero();
            g.scacchiere.push_back(s);
        }
    }
    FileCasuale giocatori = torneo.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    for (int i = 1; i <= n; ++i) {
        const Record r = giocatori.leggiRecord(i, layoutRecordGiocatore());
        GiocatoreOndrel p;
        p.cognomeNome = r.get("CognomeNome");
        p.siglaProvincia = r.get("SiglaProvincia");
        p.categoria = r.get("Categoria");
        p.colore = r.get("Colore");
        p.risultato = r.get("Risultato");
        p.avversari = r.get("SorteggioAvversario");
        p.elo = intero16DaTesto(r.get("EloCorrente"));
        p.kappa = intero16DaTesto(r.get("KappaCorrente"));
        p.eloFide = intero16DaTesto(r.get("EloFide"));
        g.giocatori.push_back(p);
    }
    return g;
}

QByteArray scriviInsiemeOndrel(const Installazione &inst, const Stato &stato, const QString &denominazione,
                               const QString &suffisso, bool accelerato) {
    const GruppoOndrel g = gruppoTorneoOndrel(inst, stato, suffisso);
    const QStringList gruppo = righeGruppoOndrel(g, accelerato);
    scriviFileOndrel(inst, "SIGLA.5", righeSiglaOndrel(QStringLiteral("ondrel")));
    scriviFileOndrel(inst, "ondrel.Cfg",
                     righeCfgOndrel(u'B', Trim(denominazione), g.turni + (accelerato ? 1 : 0)));
    scriviFileOndrel(inst, "ondrel.B", gruppo);
    scriviFileOndrel(inst, "ondrel.BEL", righeEloOndrel(g.giocatori));
    // Made from the same lines as ondrel.B, not read back from the disk, so it still shows what
    // was sent after the engine has replaced the file.
    return testoOndrel(gruppo);
}

QByteArray leggiRispostaGrezzaOndrel(const Installazione &inst) {
    QFile f(inst.percorso(QString::fromLatin1(kRispostaOndrel)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

std::optional<QStringList> leggiRispostaOndrel(const Installazione &inst, int giocatori) {
    const QString percorso = inst.percorso(QString::fromLatin1(kRispostaOndrel));
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) erroriFile::errore(errn::FileNotFound, "File not found", percorso);
    const QStringList voci = vociOndrel(f.readAll());
    // With 8 players the answer needs at least 12 items, and those at indexes 4 to 11 are
    // returned. The count is tested first because mid() would quietly give a shorter list; items
    // after them are ignored.
    if (voci.size() < 4 + giocatori) return std::nullopt;
    return voci.mid(4, giocatori);
}

void scriviTurnoDaOndrel(const Installazione &inst, const QString &nomeFile, int turno,
                         const QStringList &voci) {
    // The name is trimmed so that blanks around it do not get into the file's path.
    FileTestoScrittura f(FileDelTorneo(inst, Trim(nomeFile)).turno(turno));
    for (const QString &v : voci) f.scriviRiga(v);
    f.chiudi();
}

}  // namespace talmor
