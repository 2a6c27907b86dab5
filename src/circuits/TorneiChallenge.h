#pragma once
// The circuit's list of tournaments, Challenges\<circuit>.pt2 (one RecordTorneo of 512 bytes per
// tournament, played or scheduled), without its widgets: the rows of the list grid, the code
// proposed for a tournament entered from its file, the answers of the input boxes turned into
// fields, the appending of a record and the deletion of one.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "circuits/Challenge.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Ui.h"

namespace talmor {

// The column-format string of the list grid, character for character.
extern const QString kFormatoElencoTornei;

// Every record of a circuit's random file (player file or list) in file order. A missing list has
// none; a missing player file is error 53 naming it. Nothing is created.
std::vector<Record> leggiRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, const LayoutRecord &layout);
// Every record of the list.
std::vector<Record> leggiTorneiChallenge(const FileChallenge &fc);

// One row of the list grid: columns 1 to 8 (column 0, the running number, follows the sort).
struct RigaElencoTornei {
    QStringList colonne;  // record, Cod., St., Nomefile, Inizio, Numero Gioc., Localita, Circolo
};
// The rows in file order: the record number, the fields as stored and, in column 8, the club code,
// a blank and the club's name from `nomeCircolo` (funNomeCircolo, which normalises the code).
std::vector<RigaElencoTornei> righeElencoTornei(const std::vector<Record> &tornei,
                                                const std::function<QString(QString &)> &nomeCircolo);

// The code proposed for a tournament entered from its file: the record's own code trimmed when it
// was written and is not blank; otherwise one more than the highest numeric code of the list in
// three digits ("000" for an empty list).
QString codiceProposto(const Record &torneo, const std::vector<Record> &tornei);
// An answer whose length is not three becomes the last three characters of "000" & answer.
QString codiceDaRisposta(const QString &risposta);
// True when a record of the list has exactly that three-character code.
bool codiceEsistente(const QString &codice, const std::vector<Record> &tornei);

// The stem of a chosen tournament file: the name less its last four characters and less everything
// up to its last separator ("\" or "/").
QString stemDaFileScelto(const QString &scelto);
// The file dialog that chooses a tournament file for the list ("Inserisci Nuovo", the file name of
// the correction screen): folder tornei, the tournament files' filter preselected.
RichiestaFile richiestaFileTorneo(const Installazione &inst);

// One input box of the tournament record: its prompt, the field it fills and whether the answer is
// upper-cased.
struct DomandaTorneo {
    const char *prompt;
    const char *campo;
    bool maiuscolo = false;
};
// The fifteen boxes of a tournament entered from its file, the eleven of a scheduled one.
const std::vector<DomandaTorneo> &domandeTorneoGiocato();
const std::vector<DomandaTorneo> &domandeTorneoProgrammato();
// An answer into its field: upper-cased where the box says so, then left-aligned, blank-filled and
// cut to the field's width.
void impostaRisposta(Record &torneo, const DomandaTorneo &d, const QString &risposta);

// Appends the record as record count + 1 of the list (created when missing).
void accodaTorneoChallenge(const FileChallenge &fc, const Record &torneo);
// Removes record n of the list through KillFile; every later record moves down by one. Error 53
// when the list is missing.
void eliminaTorneoChallenge(const FileChallenge &fc, const Installazione &inst, int n);
// Removes record n of the circuit's player file or list in the same way.
void eliminaRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, const Installazione &inst, int n);

}  // namespace talmor
