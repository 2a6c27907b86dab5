/*
 * Recounts the fee rows of the current event from its player table, counts the players with a
 * substitute document, and picks the query that lists the players behind one fee row. The database
 * functions load rows into plain vectors and hand them to calcolaOneri or
 * contaDocumentiSostitutivi, which do the counting without a database. The fee recordset is walked
 * twice, once to read and once to write, so the vector between the two walks must keep its length
 * and order.
 */
#include "events/DirittiFSI.h"

#include "events/Festival.h"
#include "platform/Basic.h"
#include "platform/Db.h"

namespace talmor {

namespace {

const QString kOneri = QStringLiteral("tblOneriOmologazione");
const QString kGiocatori = QStringLiteral("tblGiocatoriFestival");

// Keeps Null apart from 0: a fee without a quota must give a Null amount, not a free one. valore
// turns the missing number back into Null for writing.
std::optional<double> numero(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toDouble();
}
QVariant valore(const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); }

bool uguale(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void calcolaOneri(std::vector<RigaOnere> &righe, const std::vector<GiocatoreOneri> &giocatori) {
    auto conta = [&](auto condizione) {
        double n = 0;
        for (const GiocatoreOneri &g : giocatori)
            if (condizione(g)) ++n;
        return n;
    };
    for (RigaOnere &r : righe) {
        // Stays empty for "Totale" and for unknown kinds, which is how the code below tells a
        // counted row from the others. A count of 0 is still a value and is stored. The kind is
        // matched with its exact letter case, unlike Dettaglio.
        std::optional<double> n;
        if (r.tipoQuota == QLatin1String("Quota Omologazione"))
            n = static_cast<double>(giocatori.size());
        else if (r.tipoQuota == QLatin1String("Promozioni"))
            n = conta([&](const GiocatoreOneri &g) { return uguale(g.promozione, r.dettaglio); });
        else if (r.tipoQuota == QLatin1String("Tesseramento"))
            n = conta([&](const GiocatoreOneri &g) { return uguale(g.tessera, r.dettaglio); });
        else if (r.tipoQuota == QLatin1String("Esenzione"))
            n = conta([](const GiocatoreOneri &g) { return g.esente; });
        if (n) {
            r.numero = n;
            // A quota of 5 and 12 counted players give 60. Without a quota the count is still
            // stored and the amount becomes Null.
            r.importo = r.quota ? std::optional<double>(*r.quota * *n) : std::nullopt;
        } else if (r.tipoQuota == QLatin1String("Totale")) {
            // Once one amount is missing the sum stays missing, whatever follows: 60 and 20 give
            // 80, but 60, Null and 20 give Null. A row of an unknown kind takes part too, with the
            // amount it was read with. Numero of the total row is left alone.
            std::optional<double> somma = 0.0;
            for (const RigaOnere &altra : righe) {
                // Skips every total row, this one included, so that an earlier total is not added
                // into the new one.
                if (altra.tipoQuota == QLatin1String("Totale")) continue;
                somma = somma && altra.importo ? std::optional<double>(*somma + *altra.importo) : std::nullopt;
            }
            r.importo = somma;
        }
    }
}

int subCalcolaDirittiFSI(const Installazione &inst) {
    Database db = apriFestivalCorrente(inst);
    std::vector<GiocatoreOneri> giocatori;
    // The fields are taken by position, so the order of the SELECT columns must match the members
    // of GiocatoreOneri. Any nonzero exemption counts as true, because Access stores True as -1.
    for (Recordset rs = db.apriRecordset(QStringLiteral(
             "SELECT PromozioneOttenuta, TipoTesseramentoDaFare, EsenteOmologazione FROM tblGiocatoriFestival"));
         !rs.Eof(); rs.MoveNext())
        giocatori.push_back({rs.campo(0).toString(), rs.campo(1).toString(), rs.campo(2).toInt() != 0});

    Recordset oneri = db.apriRecordset(kOneri);
    std::vector<RigaOnere> righe;
    for (; !oneri.Eof(); oneri.MoveNext())
        righe.push_back({oneri.campo(QStringLiteral("TipoQuota")).toString(),
                         oneri.campo(QStringLiteral("Dettaglio")).toString(),
                         numero(oneri.campo(QStringLiteral("Numero"))), numero(oneri.campo(QStringLiteral("Quota"))),
                         numero(oneri.campo(QStringLiteral("Importo")))});
    calcolaOneri(righe, giocatori);
    {
        // One transaction covers all the rows and is confirmed after the last Update; an error on
        // the way leaves the block before conferma is reached.
        Transazione t(db);
        // The reading loop left the recordset at its end, so it must go back before the first
        // Edit.
        oneri.MoveFirst();
        for (const RigaOnere &r : righe) {
            // Rows are paired by position alone: the first element of righe goes to the first row,
            // and so on. Rows that calcolaOneri did not touch get back the values they were read
            // with.
            oneri.Edit();
            oneri.setCampo(QStringLiteral("Numero"), valore(r.numero));
            oneri.setCampo(QStringLiteral("Importo"), valore(r.importo));
            oneri.Update();
            oneri.MoveNext();
        }
        t.conferma();
    }
    return db.apriRecordset(QStringLiteral("tblNomeFileTornei")).RecordCount();
}

int contaDocumentiSostitutivi(const std::vector<QVariant> &documenti) {
    int n = 0;
    for (const QVariant &d : documenti) {
        const QString t = d.toString();
        // The values "", "  ", "STRANIERO" and "AB1" count as 1: the first two are blank and the
        // third matches without regard to case. Null reads as empty text and is not counted.
        if (!basic::Trim(t).isEmpty() && !uguale(t, QStringLiteral("Straniero"))) ++n;
    }
    return n;
}

int funCalcolaDocumentiSostitutivi(const Installazione &inst) {
    Database db = apriFestivalCorrente(inst);
    std::vector<QVariant> documenti;
    for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT Documento FROM tblGiocatoriFestival")); !rs.Eof();
         rs.MoveNext())
        documenti.push_back(rs.campo(0));
    return contaDocumentiSostitutivi(documenti);
}

// The grid row number alone selects the filter, so the ranges below depend on the order of the fee
// rows. The SQL holds a "?" where the detail goes, and parametri must carry one value for each.
std::optional<SorgenteDettaglio> sorgenteDettaglioOneri(int riga, const QString &dettaglio) {
    const QString ordine = QStringLiteral(" ORDER BY CognomeNome");
    const QString tutti = QStringLiteral("SELECT * FROM tblGiocatoriFestival");
    if (riga == 1) return SorgenteDettaglio{tutti + ordine, {}};
    if (riga >= 2 && riga <= 8)
        return SorgenteDettaglio{tutti + QStringLiteral(" WHERE PromozioneOttenuta = ?") + ordine, {dettaglio}};
    if (riga >= 9 && riga <= 12)
        return SorgenteDettaglio{tutti + QStringLiteral(" WHERE TipoTesseramentoDaFare = ?") + ordine, {dettaglio}};
    // The inner join drops a rated player whose Torneo equals no Denominazione in tblDatiTornei,
    // and repeats a player for each tournament row that matches.
    if (riga == 13)
        return SorgenteDettaglio{QStringLiteral("SELECT * FROM tblGiocatoriFestival INNER JOIN tblDatiTornei ON "
                                                "tblGiocatoriFestival.Torneo = tblDatiTornei.Denominazione WHERE "
                                                "tblGiocatoriFestival.EloFIDE > 0 ORDER BY "
                                                "tblGiocatoriFestival.CognomeNome"),
                                 {}};
    if (riga == 14) return SorgenteDettaglio{tutti + QStringLiteral(" WHERE EsenteOmologazione = True") + ordine, {}};
    return std::nullopt;
}

}  // namespace talmor
