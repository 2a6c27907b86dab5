/*
 * Finds the arbiters and players whose federation data is incomplete and lays them out as grid
 * rows. validaFestival copies the two tables of the current event into plain structs, and
 * righeValidazione turns these into rows without touching the database. riempiValidazione then
 * writes the rows under the header. The six cells of a row and the columns of formatoValidazione
 * must stay in step.
 */
#include "events/ValidazioneFestival.h"

#include <QRegularExpression>

#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"

namespace talmor {

bool leggeComeNumero(const QVariant &valore) {
    if (!valore.isValid() || valore.isNull()) return false;
    // A value that is not text passes without a look at its content, so a numeric 0 counts as a
    // number present.
    if (valore.typeId() != QMetaType::QString) return true;
    // At most one separator is accepted: "12,5", ".5" and "1e3" match, "1.234,5" does not.
    static const QRegularExpression numero(
        QStringLiteral("^ *[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)? *$"));
    return numero.match(valore.toString()).hasMatch();
}

bool mancaDocumento(const QVariant &documento) {
    return basic::Trim(documento.toString()).size() < 2;
}

std::vector<QStringList> righeValidazione(const std::vector<ArbitroDaValidare> &arbitri,
                                          const std::vector<GiocatoreDaValidare> &giocatori) {
    std::vector<QStringList> righe;
    for (const ArbitroDaValidare &a : arbitri)
        if (!leggeComeNumero(a.tessera))
            righe.push_back({QString(), QStringLiteral("tblArbitri"), a.nome.toString(),
                             QStringLiteral("Manca n. tessera FSI"), QString(), QString()});
    // A player is listed only when both fail: code "AB12" with document "CI" gives no row, with
    // document "7" it does.
    for (const GiocatoreDaValidare &g : giocatori)
        if (!leggeComeNumero(g.codice) && mancaDocumento(g.documento))
            righe.push_back({QString(), QStringLiteral("tblGiocatori"), g.nome.toString(),
                             QStringLiteral("Manca n. Codice FSI"), QStringLiteral("Addebito Euro"),
                             QStringLiteral("2")});
    return righe;
}

std::vector<QStringList> validaFestival(const Installazione &inst) {
    const Database db = apriFestivalCorrente(inst);
    std::vector<ArbitroDaValidare> arbitri;
    // Fields are read by position, so the SELECT order must follow the member order of the struct.
    for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT CognomeNomeArbitro, NumeroTesseraFSI FROM tblArbitri"));
         !rs.Eof(); rs.MoveNext())
        arbitri.push_back({rs.campo(0), rs.campo(1)});
    std::vector<GiocatoreDaValidare> giocatori;
    for (Recordset rs = db.apriRecordset(
             QStringLiteral("SELECT CognomeNome, CodiceFSI, Documento FROM tblGiocatoriFestival ORDER BY CognomeNome"));
         !rs.Eof(); rs.MoveNext())
        giocatori.push_back({rs.campo(0), rs.campo(1), rs.campo(2)});
    return righeValidazione(arbitri, giocatori);
}

QString titoloValidazione() { return QStringLiteral("Elenco errori file rapporto arbitrale"); }

QString formatoValidazione() {
    // The leading bar leaves column 0 untitled; five titles follow, which makes six columns.
    return QStringLiteral("|<TipoRecord  |<Record                      |<Descrizione errore                     "
                          "                                   |<Gravità errore        |<Sanzione");
}

void riempiValidazione(GridData &g, const std::vector<QStringList> &righe) {
    g.setRows(1);
    g.setCols(6);
    g.setFormatString(formatoValidazione());
    for (const QStringList &celle : righe) {
        // The row count before growing is the index of the new row: with the header alone it is 1,
        // and the first row found goes to row 1.
        const int riga = g.Rows();
        g.setRows(riga + 1);
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(riga, c, celle[c]);
    }
}

}  // namespace talmor
