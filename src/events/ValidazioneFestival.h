#pragma once
// The check of an event's homologation data before its final report: the arbiters of tblArbitri
// without a federation card number and the players of tblGiocatoriFestival without a federation code
// and without a substitute document (a charge of 2 euro), as rows of the event window's report grid.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace talmor {

class GridData;
class Installazione;

// Whether a value reads as a number as a whole: blanks around it, a sign, digits with at most one
// "." or "," among or before them, an exponent. Null, the empty text and "AB12" do not.
bool leggeComeNumero(const QVariant &valore);

// Whether a substitute document is missing: the document trimmed of blanks is shorter than two
// characters (Null, empty and blank-filled documents included).
bool mancaDocumento(const QVariant &documento);

struct ArbitroDaValidare {
    QVariant nome, tessera;  // CognomeNomeArbitro, NumeroTesseraFSI
};
struct GiocatoreDaValidare {
    QVariant nome, codice, documento;  // CognomeNome, CodiceFSI, Documento
};

// The grid's six cells of every row found, column 0 empty: the arbiters in the order given, then the
// players in the order given.
std::vector<QStringList> righeValidazione(const std::vector<ArbitroDaValidare> &arbitri,
                                          const std::vector<GiocatoreDaValidare> &giocatori);

// The rows of the current event (Basi\Ultimo.fst): arbiters in table order, players by CognomeNome
// (equal names in table order). 3024 without an event; 3078 when a table is missing.
std::vector<QStringList> validaFestival(const Installazione &inst);

// The list's title and column-format string.
QString titoloValidazione();
QString formatoValidazione();

// The grid set to its header row and six columns with the format string, then the rows appended.
void riempiValidazione(GridData &griglia, const std::vector<QStringList> &righe);

}  // namespace talmor
