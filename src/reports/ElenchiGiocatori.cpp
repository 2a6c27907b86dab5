#include "reports/ElenchiGiocatori.h"

#include <algorithm>
#include <iterator>

#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "registration/RecordGiocatore.h"

namespace talmor {

using namespace basic;

QString nomeGiocatoreElenco(const QString &cognomeNome) { return StrConvProperCase(cognomeNome); }

QString dataNascitaElenco(const QString &d) {
    return Mid(d, 1, 2) + QStringLiteral("/") + Mid(d, 3, 2) + QStringLiteral("/") + Mid(d, 5, 2);
}

QString scuolaElenco(const Installazione &inst, const QString &codiceScuola) {
    DatiScuola scuola;
    subCaricaDatiScuola(inst, codiceScuola, scuola);
    return scuola.TipoScuola + QStringLiteral(" ") + scuola.Denominazione;
}

void riempiElencoPerSorteggio(const Installazione &inst, const Stato &stato, GridData &g) {
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoElencoGiocatori);
    const int righe = std::max<int>(stato.NumeroGiocatori, 0);
    if (righe == 0) return;
    FileCasuale file(inst.percorso(percorsoFileGiocatori(stato.NomeFile)),
                     layoutRecordGiocatore().lunghezza(), FileCasuale::Apertura::SoloEsistente);
    g.setRows(righe + 1);
    for (int n = 1; n <= righe; ++n) {
        const Record r = file.leggiRecord(n, layoutRecordGiocatore());
        QString circolo = r.get("Circolo");
        const QString celle[] = {
            QString::number(n),
            nomeGiocatoreElenco(r.get("CognomeNome")),
            r.get("Categoria"),
            r.get("EloCorrente"),
            r.get("KappaCorrente"),
            r.get("EloFide"),
            r.get("Citta"),
            r.get("SiglaProvincia"),
            funNomeCircolo(inst, circolo),
            scuolaElenco(inst, r.get("CodiceScuola")),
            r.get("Sesso"),
            dataNascitaElenco(r.get("DataNascita")),
            r.get("CodiceIndividuale"),
        };
        for (int c = 0; c < int(std::size(celle)); ++c) g.setTextMatrix(n, c, celle[c]);
    }
}

}  // namespace talmor
