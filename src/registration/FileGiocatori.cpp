/*
 * Reads and writes players by pairing number in a file of 512-byte records, and builds the record
 * of a newly registered one. A single table of card rows gives both the captions and the fields a
 * new record is filled from, so a row number means the same thing wherever the table is used.
 * Appending writes the record at the number after the current count, closes the file, and only
 * then changes the state and has it saved.
 */
#include "registration/FileGiocatori.h"

#include <stdexcept>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "core/RecordGiocatore.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kLunghezzaRecord = 512;

// Runs in the constructor's initialiser list, so a name that FileDelTorneo refuses throws before
// any file is opened or created.
QString percorsoValidato(const Installazione &inst, const QString &nomeFile) {
    return FileDelTorneo(inst, Trim(nomeFile)).giocatori();
}

}  // namespace

FileGiocatori::FileGiocatori(const Installazione &inst, const QString &nomeFile, FileCasuale::Apertura apertura)
    : file_(percorsoValidato(inst, nomeFile), kLunghezzaRecord, apertura) {}

Record FileGiocatori::leggi(int n) {
    return file_.leggiRecord(n, layoutRecordGiocatore());
}

void FileGiocatori::scrivi(int n, const Record &giocatore) {
    file_.scriviRecord(n, giocatore);
}

int aggiungiGiocatore(const Installazione &inst, Stato &stato, const Record &giocatore) {
    // Checked before the file is opened. With 998 players the new one becomes 999 and is accepted;
    // with 999 the call stops here.
    if (stato.NumeroGiocatori >= kMassimoGiocatori)
        throw ErroreBasic(errn::Overflow, QStringLiteral("Overflow"));
    const int n = stato.NumeroGiocatori + 1;
    {
        // The first player's registration makes the file.
        FileGiocatori file(inst, stato.NomeFile, FileCasuale::Apertura::CreaSeManca);
        file.scrivi(n, giocatore);
        file.chiudi();
    }
    // An exception from the write above leaves the state untouched, because the count is assigned
    // only here. It must be raised before salvaDatiDt2, which is handed this state to save.
    stato.NumeroGiocatori = static_cast<std::int16_t>(n);
    salvaDatiDt2(inst, stato);
    return n;
}

const std::array<RigaScheda, kRigheScheda> &righeScheda() {
    // The order is a contract: card row r is element r - 1, so row 13 is element 12, EloCorrente.
    // Moving or inserting a row would make callers that work by row number fill other fields.
    static const std::array<RigaScheda, kRigheScheda> righe = {{
        {"Cognome e nome", "CognomeNome"},
        {"Categoria", "Categoria"},
        {"Fascia di età", "FasciaEta"},
        {"Fascia Giovanile", "FasciaGiovanile"},
        {"Sesso", "Sesso"},
        {"Circolo", "Circolo"},
        {"Indirizzo", "Indirizzo"},
        {"C.A.P.", "CodicePostale"},
        {"Città", "Citta"},
        {"Sigla provincia", "SiglaProvincia"},
        {"Telefono", "Telefono"},
        {"Data nascita GGMMAA", "DataNascita"},
        {"Elo Principale", "EloCorrente"},
        {"Kappa Principale", "KappaCorrente"},
        {"Elo Secondario", "EloItalia"},
        {"Kappa Secondario", "KappaEloItalia"},
        {"Codice individuale FSI", "CodiceIndividualeFSI"},
        {"Codice individuale archivio", "CodiceIndividuale"},
        {"Codice FIDE", "CodiceFIDE"},
        {"ELO FIDE", "EloFide"},
        {"Nazione FIDE", "NazioneFIDE"},
        {"Numero squadra", "NumeroSquadra"},
        {"Scacchiera di cui all'ordine iniziale", "OrdineScacchiera"},
        {"Gruppo per raggruppamento", "GruppoClassifica"},
        {"Codice Scuola", "CodiceScuola"},
    }};
    return righe;
}

QString didascaliaScheda(int riga) {
    // Tested before the cast to size_t, where row 0 would turn into a huge index.
    if (riga < 1 || riga > kRigheScheda) throw std::logic_error("didascaliaScheda: riga fuori della scheda");
    return QString::fromUtf8(righeScheda()[std::size_t(riga - 1)].didascalia);
}

Record recordDaScheda(const QStringList &valori, const QString &statusElo) {
    if (valori.size() != kRigheScheda) throw std::logic_error("recordDaScheda: la scheda ha 25 righe");
    Record r(layoutRecordGiocatore());
    for (int i = 0; i < kRigheScheda; ++i) r.set(righeScheda()[std::size_t(i)].campo, valori.at(i));
    // Only the code letter is kept: "A=Italiano Elo Italia" is stored as "A".
    r.set("OpzioneElo", Left(statusElo, 1));
    r.set("Risultato", String(30, QLatin1Char('.')));
    return r;
}

}  // namespace talmor
