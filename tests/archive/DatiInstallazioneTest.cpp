// The installation data that the build converts from data/source/ (tools/mkdati.cpp): ProvReg of
// archivi\database.mdb, tabelle\nazionifide.txt, the empty tabelle\circoli.kls and Circoli; read
// through the shared lookups, as the program reads them, and compared with the CSV files.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

#include "archive/CsvProva.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/DbTestUtil.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The name that nazionifide.txt carries for a row of fide_federations.csv.
QString nomeAtteso(const std::map<QString, QString> &r) {
    // The Italian name wins and the English one stands in only when the Italian column is empty.
    // `at()` throws on a column that is not there, so a renamed CSV header fails the test instead
    // of comparing empty names.
    QString n = r.at(QStringLiteral("nome_it")).isEmpty() ? r.at(QStringLiteral("nome_en"))
                                                          : r.at(QStringLiteral("nome_it"));
    // Only the comma goes, not the blank beside it: "Palestina, Stato di" would come out as
    // "Palestina Stato di", with a single blank.
    return n.remove(u',');
}

}  // namespace

TEST(DatiInstallazione, NazioniFideDaIlNomeItalianoDelCsv) {
    // `temp` is declared before `inst` and so is destroyed after it: the folder's owner outlives
    // the object that reads from it. The other tests here keep the same order.
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("ITA")), QStringLiteral("Italia"));
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("GER")), QStringLiteral("Germania"));
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("FID")), QStringLiteral("FIDE"));
    // This name and the Faroe one below hold letters outside ASCII, so they also check that the
    // lookup decodes the file's bytes with the right code page.
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("PER")), QStringLiteral("Perù"));
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("FAI")), QStringLiteral("Isole Fær Øer"));
    // No Italian name in the CSV: the English one.
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("ENG")), QStringLiteral("England"));
    // A comma in a name is dropped, the blank after it stays.
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("ISV")), QStringLiteral("Isole Vergini U.S.A."));
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("PLE")), QStringLiteral("Palestina Stato di"));
    // The code is matched with its case: "ita" is as unknown as "XYZ", and both give an empty
    // optional, not an empty name.
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("ita")), std::nullopt);
    EXPECT_EQ(funNomeNazioneFIDE(inst, QStringLiteral("XYZ")), std::nullopt);
}

TEST(DatiInstallazione, NazioniFideHaUnaRigaPerOgniFederazioneDelCsv) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    const auto fide = leggiCsvProva(fonteDati("fide_federations.csv"));
    // Checked with ASSERT before the loop, because a CSV that read as empty would let the loop
    // below pass without comparing anything.
    ASSERT_EQ(fide.size(), 203u);
    for (const auto &r : fide)
        EXPECT_EQ(funNomeNazioneFIDE(inst, r.at(QStringLiteral("codice"))), nomeAtteso(r))
            << r.at(QStringLiteral("codice")).toStdString();
}

TEST(DatiInstallazione, NazioniFideEInWindows1252ConFineRigaCrLf) {
    InstallazioneTemp temp;
    const QByteArray b = temp.leggi(QStringLiteral("tabelle\\nazionifide.txt"));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_TRUE(b.endsWith("\r\n"));
    // The three counts only work together: 203 pairs, 203 LF and 203 CR mean that no CR or LF
    // stands alone. With the check on the ending above, the last line is closed too, so there are
    // as many lines as federations.
    EXPECT_EQ(b.count("\r\n"), 203);
    EXPECT_EQ(b.count('\n'), 203);
    EXPECT_EQ(b.count('\r'), 203);
    // In Windows-1252 the letter ù is the single byte F9. In UTF-8 it would be C3 B9, which the
    // next check would catch by its first byte.
    EXPECT_TRUE(b.contains("PER - Per\xF9\r\n"));
    EXPECT_FALSE(b.contains("\xC3"));  // no UTF-8 sequences
    // Each line: the code in columns 1-3, columns 4-6 not read, the name from column 7, no comma
    // and no double quote.
    QRegularExpression forma(QStringLiteral("^[A-Z]{3} - [^ ,\"][^,\"]*$"));
    // The text ends with a line end, so a plain split would give an empty 204th piece; skipping
    // empty parts leaves the 203 lines.
    const QStringList righe = daCp1252(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 203);
    for (const QString &r : righe) EXPECT_TRUE(forma.match(r).hasMatch()) << r.toStdString();
}

TEST(DatiInstallazione, ProvRegHaLeProvinceDelCsv) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    const auto province = leggiCsvProva(fonteDati("province.csv"));
    ASSERT_EQ(province.size(), 107u);
    // The loop below goes from the CSV to the table and would not notice a surplus row in the
    // table; this count does.
    EXPECT_EQ(funContaProvince(inst), int(province.size()));
    EXPECT_EQ(funRegioneProvincia(inst, QStringLiteral("VR")), QStringLiteral("Veneto"));
    EXPECT_EQ(funNomeProvincia(inst, QStringLiteral("VR")), QStringLiteral("Verona"));
    EXPECT_EQ(funNomeProvincia(inst, QStringLiteral("FC")), QStringLiteral("Forlì-Cesena"));
    EXPECT_EQ(funRegioneProvincia(inst, QStringLiteral("AO")), QStringLiteral("Valle d'Aosta"));
    // An unknown province code gives this fixed text, unlike the federation lookup, which gives an
    // empty optional.
    EXPECT_EQ(funNomeProvincia(inst, QStringLiteral("XX")), QStringLiteral("Nome Inesistente"));
    for (const auto &r : province) {
        const QString sigla = r.at(QStringLiteral("sigla"));
        EXPECT_EQ(funNomeProvincia(inst, sigla), r.at(QStringLiteral("provincia"))) << sigla.toStdString();
        EXPECT_EQ(funRegioneProvincia(inst, sigla), r.at(QStringLiteral("regione"))) << sigla.toStdString();
        // The doubles are compared exactly, without a tolerance. This holds because whole numbers
        // of this size have an exact double value.
        EXPECT_EQ(funPopolazioneProvincia(inst, sigla), r.at(QStringLiteral("popolazione")).toDouble())
            << sigla.toStdString();
    }
}

TEST(DatiInstallazione, ProvRegStaNellOrdineDelCsv) {
    InstallazioneTemp temp;
    const auto province = leggiCsvProva(fonteDati("province.csv"));
    Database db(temp.percorso(QStringLiteral("archivi\\database.mdb")));
    Recordset rs = db.apriRecordset(QStringLiteral("ProvReg"));
    // With equal counts, the walk below that pairs row n of the table with row n of the CSV leaves
    // no row over on either side.
    ASSERT_EQ(rs.RecordCount(), int(province.size()));
    for (const auto &r : province) {
        // ASSERT, so that the test stops before a field is read past the last row.
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.campo(QStringLiteral("Sigla")).toString(), r.at(QStringLiteral("sigla")));
        rs.MoveNext();
    }
}

TEST(DatiInstallazione, LeRegioniSonoQuelleDiRegioniCsvConLeLoroPopolazioni) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    const auto regioni = leggiCsvProva(fonteDati("regioni.csv"));
    ASSERT_EQ(regioni.size(), 20u);
    // Sets, since only the names matter here: the order and the number of provinces in a region
    // play no part, and a name missing on either side makes the sets differ.
    std::set<QString> attese;
    for (const auto &r : regioni) {
        attese.insert(r.at(QStringLiteral("regione")));
        EXPECT_EQ(funPopolazioneRegione(inst, r.at(QStringLiteral("regione"))),
                  r.at(QStringLiteral("popolazione")).toDouble())
            << r.at(QStringLiteral("regione")).toStdString();
    }
    Database db(temp.percorso(QStringLiteral("archivi\\database.mdb")));
    std::set<QString> trovate;
    for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT DISTINCT Regione FROM ProvReg")); !rs.Eof();
         rs.MoveNext())
        trovate.insert(rs.campo(QStringLiteral("Regione")).toString());
    EXPECT_EQ(trovate, attese);
}

TEST(DatiInstallazione, NessunCircoloNellInstallazione) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    ASSERT_TRUE(temp.esiste(QStringLiteral("tabelle\\circoli.kls")));
    // The file must exist and hold no bytes, so both are checked: on a missing file
    // `QFile::size()` gives 0 as well.
    EXPECT_EQ(QFile(temp.percorso(QStringLiteral("tabelle\\circoli.kls"))).size(), 0);
    // "AA" is the first code a new club would get, and still it is unknown both here and in the
    // name lookup below.
    EXPECT_EQ(funProvinciaCircoloTabella(inst, QStringLiteral("AA")), std::nullopt);
    Database db(temp.percorso(QStringLiteral("archivi\\database.mdb")));
    EXPECT_EQ(db.apriRecordset(QStringLiteral("Circoli")).RecordCount(), 0);
    QString codice = QStringLiteral("AA");
    // A club that is not found gives a row of twelve dashes as its name, not an empty text.
    EXPECT_EQ(funNomeCircolo(inst, codice), QStringLiteral("------------"));
}

TEST(DatiInstallazione, LeAltreTabelleDellArchivioSonoVuote) {
    InstallazioneTemp temp;
    Database db(temp.percorso(QStringLiteral("archivi\\database.mdb")));
    // ProvReg is left out of this list because it is the table that the build fills.
    for (const char *t : {"Anagrafe", "ArchivioElo", "Circoli", "Scuole", "TorneiAggiornati", "Aggiornamenti",
                          "RisultatiIndividuali"})
        EXPECT_EQ(db.apriRecordset(QString::fromLatin1(t)).RecordCount(), 0) << t;
}
