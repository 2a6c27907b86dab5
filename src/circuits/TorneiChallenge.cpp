/*
 * Reads, lists, extends and shortens a circuit's tournament list, and prepares what is needed to
 * enter a tournament. Records are read whole into a vector, and the grid rows, the proposed code
 * and the duplicate check all work on that vector rather than on the file. Appending and deleting
 * open the file again, so a vector read earlier no longer matches it afterwards. A typed code
 * should pass through codiceDaRisposta before codiceEsistente, which compares the text exactly.
 */
#include "circuits/TorneiChallenge.h"

#include <QFileInfo>

#include <algorithm>

#include "circuits/Challenge.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"

namespace talmor {

using namespace basic;

// Eight bars make nine columns: the running number, then the eight texts in the order of
// RigaElencoTornei::colonne.
const QString kFormatoElencoTornei = QStringLiteral(
    "<n.   |<record|<Cod. |<St.|<Nomefile                                    |<Inizio         |<Numero Gioc.|"
    "< Localita                     |<Circolo                           ");

std::vector<Record> leggiRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, const LayoutRecord &layout) {
    std::vector<Record> record;
    // A circuit's list may not exist yet (no tournament entered); its player file must.
    if (tipo != FileChallenge::Tipo::Giocatori && !QFileInfo(fc.percorso(tipo)).isFile()) return record;
    FileCasuale f = fc.apriEsistente(tipo, kLunghezzaRecordChallenge);
    const int n = f.numeroRecord();
    record.reserve(size_t(n));
    // Record numbers start at 1, so record i ends up at index i - 1. righeElencoTornei relies on
    // this to number its rows.
    for (int i = 1; i <= n; ++i) record.push_back(f.leggiRecord(i, layout));
    return record;
}

std::vector<Record> leggiTorneiChallenge(const FileChallenge &fc) {
    return leggiRecordChallenge(fc, FileChallenge::Tipo::Tornei, layoutRecordTorneo());
}

std::vector<RigaElencoTornei> righeElencoTornei(const std::vector<Record> &tornei,
                                                const std::function<QString(QString &)> &nomeCircolo) {
    std::vector<RigaElencoTornei> righe;
    righe.reserve(tornei.size());
    int n = 0;
    for (const Record &t : tornei) {
        // nomeCircolo may rewrite the code it receives, so the code is copied out of the record
        // and the lookup runs before the row is built; column 8 then shows the normalised code.
        QString circolo = t.get("CircoloOrganizzatore");
        const QString nome = nomeCircolo(circolo);
        // The first text is the record's place in the file, the number the deletion expects. It
        // stays right after the grid is sorted, unlike the position on screen.
        righe.push_back({{QString::number(++n), t.get("idTorneo"), t.get("Status"), t.get("NomeFile"),
                          t.get("DataInizio"), t.get("NumPartecipanti"), t.get("Localita"),
                          circolo + u' ' + nome}});
    }
    return righe;
}

QString codiceProposto(const Record &torneo, const std::vector<Record> &tornei) {
    // maiScritto is asked first because a field never written holds zero characters, not the
    // blanks that Trim removes.
    if (!torneo.maiScritto("idTorneo") && !Trim(torneo.get("idTorneo")).isEmpty()) return Trim(torneo.get("idTorneo"));
    if (tornei.empty()) return QStringLiteral("000");
    long long massimo = 0;
    // Codes that are not numbers read as 0 and do not raise the maximum; gaps are not filled. With
    // "004" and "017" in the list the proposal is "018", and after "999" the three digits kept are
    // "000".
    for (const Record &t : tornei) massimo = std::max(massimo, static_cast<long long>(t.val("idTorneo")));
    return Right(QStringLiteral("000") + cifre(massimo + 1), 3);
}

// "7" becomes "007", "1234" becomes "234" and an empty answer becomes "000". Three characters of
// any kind pass unchanged.
QString codiceDaRisposta(const QString &risposta) {
    if (risposta.size() == 3) return risposta;
    return Right(QStringLiteral("000") + risposta, 3);
}

bool codiceEsistente(const QString &codice, const std::vector<Record> &tornei) {
    return std::any_of(tornei.begin(), tornei.end(), [&](const Record &t) { return t.get("idTorneo") == codice; });
}

// The last four characters go whatever they are, so "C:\tornei\prova.dt3" gives "prova". Without a
// separator both searches return -1 and the name is kept from its start; fewer than four
// characters give an empty stem.
QString stemDaFileScelto(const QString &scelto) {
    QString stem = scelto.left(std::max<qsizetype>(scelto.size() - 4, 0));
    return stem.mid(std::max(stem.lastIndexOf(u'\\'), stem.lastIndexOf(u'/')) + 1);
}

// The order matters beyond the sequence of questions: domandeTorneoProgrammato picks its boxes
// from this list by position.
const std::vector<DomandaTorneo> &domandeTorneoGiocato() {
    static const std::vector<DomandaTorneo> d = {
        {"Data inizio Torneo", "DataInizio"},
        {"Data fine Torneo", "DataFine"},
        {"Orario inizio Torneo", "OrarioInizio"},
        {"Località svolgimento Torneo", "Localita"},
        {"Sigla provincia località svolgimento Torneo", "Provincia", true},
        {"Circolo organizzatore del Torneo", "CircoloOrganizzatore", true},
        {"Denominazione Torneo", "Denominazione"},
        {"Nome responsabile Torneo", "Responsabile"},
        {"Telefono Responsabile Torneo", "TelResponsabile"},
        {"Arbitro del Torneo", "Arbitro"},
        {"Validità del Torneo", "Validita"},
        {"Numero turni disputati", "NumeroTurni"},
        {"Tempo di riflessione", "TempoDiRiflessione"},
        {"Tipo regolamento adottato", "Regolamento"},
        {"Validità Elo Italia si/no", "EloItalia"},
    };
    return d;
}

const std::vector<DomandaTorneo> &domandeTorneoProgrammato() {
    // The first nine boxes of a played tournament, then its time control and rules.
    static const std::vector<DomandaTorneo> d = [] {
        const std::vector<DomandaTorneo> &g = domandeTorneoGiocato();
        std::vector<DomandaTorneo> p(g.begin(), g.begin() + 9);
        // Positions 12 and 13 are TempoDiRiflessione and Regolamento. A box inserted earlier in
        // the list of played tournaments shifts them and must be matched here.
        p.push_back(g[12]);
        p.push_back(g[13]);
        return p;
    }();
    return d;
}

void impostaRisposta(Record &torneo, const DomandaTorneo &d, const QString &risposta) {
    torneo.set(d.campo, d.maiuscolo ? UCase(risposta) : risposta);
}

RichiestaFile richiestaFileTorneo(const Installazione &inst) {
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(FileDelTorneo::cartella());
    r.titolo = QStringLiteral("Scelta torneo da caricare per aggiornamento dati");
    r.filtro = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo Morvel (*.dt3)|*.dt3|");
    // The filter text alternates captions and patterns, and the index counts those pairs from 1,
    // so 2 selects *.dt3.
    r.indiceFiltro = 2;
    return r;
}

void accodaTorneoChallenge(const FileChallenge &fc, const Record &torneo) {
    FileCasuale f(fc.percorso(FileChallenge::Tipo::Tornei), kLunghezzaRecordChallenge);
    // A newly made list has no records, so its first tournament becomes record 1.
    f.scriviRecord(f.numeroRecord() + 1, torneo);
    f.chiudi();
}

void eliminaTorneoChallenge(const FileChallenge &fc, const Installazione &inst, int n) {
    eliminaRecordChallenge(fc, FileChallenge::Tipo::Tornei, inst, n);
}

// Records are copied as raw bytes without a layout, which is why the same code serves both the
// player file and the list.
void eliminaRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, const Installazione &inst, int n) {
    riscriviTramiteKillFile(fc.percorso(tipo), inst.killFile(), kLunghezzaRecordChallenge,
                            [n](FileCasuale &da, FileCasuale &a) {
                                // With five records and n = 3, records 1 and 2 keep their places,
                                // 4 becomes 3 and 5 becomes 4. An n above the count copies
                                // everything unchanged.
                                const int quanti = da.numeroRecord();
                                for (int i = 1; i <= quanti; ++i) {
                                    if (i < n) a.scrivi(i, da.leggi(i));
                                    else if (i > n) a.scrivi(i - 1, da.leggi(i));
                                }
                            });
}

}  // namespace talmor
