#pragma once
// The player file tornei\<NomeFile>.plr: records of 512 bytes, record n the player with pairing
// number n. The file always holds exactly NumeroGiocatori records; an operation that adds a player
// writes the record and raises the count (in the state and in the tournament record) together.
//
// Also the record constructor: the 25 rows of the registration card and the field each one fills.
#include <QString>
#include <QStringList>
#include <array>

#include "platform/FileCasuale.h"
#include "platform/Record.h"

namespace talmor {

class Installazione;
struct Stato;

class FileGiocatori {
public:
    // Opens the player file of the tournament `nomeFile` (blanks around it removed). A name that is
    // not a valid file stem is error 52. By default the file must exist (error 53, nothing created);
    // only the registration of a player opens it with CreaSeManca.
    FileGiocatori(const Installazione &inst, const QString &nomeFile,
                  FileCasuale::Apertura apertura = FileCasuale::Apertura::SoloEsistente);

    // Player n from 1; past the end of the file error 62 (a record of zero bytes when the file was
    // opened with CreaSeManca).
    Record leggi(int n);
    void scrivi(int n, const Record &giocatore);
    // The number of players as the file's length gives it: whole 512-byte records.
    int numeroGiocatori() const { return file_.numeroRecord(); }
    qint64 lunghezza() const { return file_.lunghezza(); }
    void chiudi() { file_.chiudi(); }

private:
    FileCasuale file_;
};

// The highest pairing number: opponents are stored as three digits.
constexpr int kMassimoGiocatori = 999;

// Appends `giocatore` as player NumeroGiocatori + 1 and only then raises NumeroGiocatori and saves
// the tournament record, so that a failed write leaves count, record and file as they were.
// Returns the new player's number. With kMassimoGiocatori players already in, nothing is written
// and the append fails with error 6 (overflow).
int aggiungiGiocatore(const Installazione &inst, Stato &stato, const Record &giocatore);

// One row of the registration card: its caption and the player record field it fills.
struct RigaScheda {
    const char *didascalia;  // UTF-8
    const char *campo;
};
constexpr int kRigheScheda = 25;
// Rows 1 to 25 of the card, in order (element 0 is row 1).
const std::array<RigaScheda, kRigheScheda> &righeScheda();
// The caption of card row 1..25.
QString didascaliaScheda(int riga);

// The record of a new player: all zero bytes, each card value (rows 1 to 25, in order) stored into
// its field as it is (left-aligned, blank-padded, cut), OpzioneElo the first character of the
// status text (blank when it is empty), and thirty "." as the results of no round played.
// `valori` must hold exactly 25 texts.
Record recordDaScheda(const QStringList &valori, const QString &statusElo);

}  // namespace talmor
