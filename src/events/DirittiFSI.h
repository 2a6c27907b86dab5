#pragma once
// The federation fees of an event (tblOneriOmologazione of Festival\<event>.mdb) counted over its
// homologation players (tblGiocatoriFestival), the count of substitute documents, and the players
// behind a fee row.
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace talmor {

class Installazione;

// A fee row as stored: Numero and Importo may be Null.
struct RigaOnere {
    QString tipoQuota, dettaglio;
    std::optional<double> numero, quota, importo;
};

// What the fees count of one player.
struct GiocatoreOneri {
    QString promozione, tessera;  // PromozioneOttenuta, TipoTesseramentoDaFare (Null as empty)
    bool esente = false;          // EsenteOmologazione
};

// The recount over plain data, rows in table order: "Quota Omologazione" counts every player,
// "Promozioni" and "Tesseramento" the players whose promotion or card type equals the row's
// Dettaglio (compared without regard to case, as the database compares), "Esenzione" the exempt
// ones; each sets Numero and Importo = Quota x Numero (Null when Quota is). "Totale" takes the sum
// of the other rows' Importo as they stand then (Null when one is Null); other kinds stay as they are.
void calcolaOneri(std::vector<RigaOnere> &righe, const std::vector<GiocatoreOneri> &giocatori);

// The whole recount on the current event: reads both tables, computes, writes every fee row back.
// Returns the number of member tournaments (rows of tblNomeFileTornei). 3024 without an event; 3078
// when the event has no player table.
int subCalcolaDirittiFSI(const Installazione &inst);

// The players holding a substitute document: Documento not blank once trimmed and not "Straniero".
int contaDocumentiSostitutivi(const std::vector<QVariant> &documenti);
// The same on the current event's player table.
int funCalcolaDocumentiSostitutivi(const Installazione &inst);

// The record source of the fee detail for the clicked row r of the fees grid (1 every player, 2-8
// a promotion, 9-12 a card type, 13 the FIDE-rated players joined with their tournament, 14 the
// exempt ones), ordered by name, with the row's Dettaglio as a bound parameter; none for other rows.
struct SorgenteDettaglio {
    QString sql;
    QVariantList parametri;
};
std::optional<SorgenteDettaglio> sorgenteDettaglioOneri(int riga, const QString &dettaglio);

}  // namespace talmor
