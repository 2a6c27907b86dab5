// The shared lookups: every lookup's not-found answer, the club-code normalisation,
// the page footer, and their edge cases. The clubs, schools and tables used
// here are small fictional samples written into each test's own copy of the installation.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QVariant>

#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Db.h"
#include "platform/DbTestUtil.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/StampanteRegistrata.h"
#include "platform/Testo.h"
#include "core/RecordGiocatore.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The answer of funNomeCircolo for a code without a row: twelve hyphens, a length checked in the
// first test below.
const QString kTrattini = QStringLiteral("------------");
// The answer of funNomeProvincia and funRegioneProvincia unless exactly one row has the code.
const QString kInesistente = QStringLiteral("Nome Inesistente");

// A test's copy of the installation, with helpers to put fictional rows into its archive.
struct Fixture {
    // Must stay declared before inst: members are built in the order of declaration, and inst
    // takes its folder from temp.
    InstallazioneTemp temp;
    Installazione inst{temp.cartella()};

    // Opens the archive afresh at each call, so the fixture itself holds no connection while a
    // test deletes or renames the file.
    Database archivio() const { return Database(temp.percorso(QStringLiteral("archivi\\database.mdb"))); }

    // The name is a QVariant so that a test can pass an invalid one and store a missing name. Town
    // and province are fixed, since no test checks them.
    void club(const QString &sigla, const QVariant &nome) const {
        archivio().esegui(
            QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo, CittaCircolo, "
                           "ProvinciaCircolo) VALUES (?, ?, 'BORGO FITTIZIO', 'VR')"),
            {sigla, nome});
    }
    // The table again without its key, so that a test can put one code on two rows.
    void senzaChiave(const QString &tabella, const QString &colonne) const {
        Database db = archivio();
        // The old table has to go before one of the same name can be created. Its rows go with it,
        // so the test starts from an empty table.
        db.esegui(QStringLiteral("DROP TABLE ") + tabella);
        db.esegui(QStringLiteral("CREATE TABLE ") + tabella + QStringLiteral(" (") + colonne + u')');
    }
    // The parameters end with region and inhabitants, while the table has the population before
    // the region; the list of values below restores the table's order.
    void provincia(const QString &sigla, const QString &nome, const QString &regione,
                   const QVariant &abitanti) const {
        archivio().esegui(
            QStringLiteral(
                "INSERT INTO ProvReg (Sigla, Provincia, Popolazione, Regione) VALUES (?, ?, ?, ?)"),
            {sigla, nome, abitanti, regione});
    }
    // Replaces the whole file, in the Windows-1252 encoding that the lookup expects.
    void nazioni(const QString &contenuto) const {
        temp.scrivi(QStringLiteral("tabelle\\nazionifide.txt"), aCp1252(contenuto));
    }
};

// The four columns that provincia() fills, without a key, for use with senzaChiave().
const QString kColonneProvReg =
    QStringLiteral("Sigla TEXT(2), Provincia TEXT(50), Popolazione LONG, Regione TEXT(50)");

// Builds one 128-byte record of circoli.kls. A value shorter than its field is padded with blanks,
// so province "V" is stored as "V ".
Record recordCircolo(const QString &codice, const QString &nome, const QString &provincia) {
    Record r(layoutTabellaCircoli());
    r.set("CodiceCircolo", codice);
    r.set("NomeCircolo", nome);
    r.set("ProvinciaCircolo", provincia);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// funNomeCircolo

TEST(NomeCircolo, UnCodiceAssenteDaTrattini) {
    Fixture f;
    // The code is a variable because funNomeCircolo writes the normalised code back into it. Two
    // ordinary characters are already in that form and stay as they are.
    QString codice = QStringLiteral("QX");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), kTrattini);
    EXPECT_EQ(codice, QStringLiteral("QX"));
    EXPECT_EQ(kTrattini.size(), 12);
}

// The blanks are trimmed from the stored name on its way out; the row itself keeps them.
TEST(NomeCircolo, DaIlNomeSenzaBlanchiAiLati) {
    Fixture f;
    f.club(QStringLiteral("QX"), QStringLiteral("  CIRCOLO SCACCHI DI PROVA  "));
    QString codice = QStringLiteral("QX");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("CIRCOLO SCACCHI DI PROVA"));
}

// A blank code becomes ".." before the search, so the row stored under ".." supplies the name.
// Without that row the answer would be the hyphens.
TEST(NomeCircolo, UnCodiceVuotoOBiancoDiventaDuePunti) {
    Fixture f;
    f.club(QStringLiteral(".."), QStringLiteral("NESSUN CIRCOLO (PROVA)"));
    for (const QString &dato :
         {QString(), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("     ")}) {
        // The call changes its argument, so each round works on a copy of the value in the list.
        QString codice = dato;
        EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("NESSUN CIRCOLO (PROVA)")) << dato.size();
        EXPECT_EQ(codice, QStringLiteral(".."));
    }
}

// Trimming comes before the padding: "  Q  " becomes "Q" and then "Q.", the same key as a plain
// "Q".
TEST(NomeCircolo, UnCodiceDiUnCarattereGuadagnaUnPunto) {
    Fixture f;
    f.club(QStringLiteral("Q."), QStringLiteral("CIRCOLO Q PUNTO"));
    for (const QString &dato :
         {QStringLiteral("Q"), QStringLiteral(" Q"), QStringLiteral("Q "), QStringLiteral("  Q  ")}) {
        QString codice = dato;
        EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("CIRCOLO Q PUNTO"));
        EXPECT_EQ(codice, QStringLiteral("Q."));
    }
}

TEST(NomeCircolo, UnCampoMaiScrittoDiventaDuePunti) {
    Fixture f;
    // Two NUL characters stand for a fixed-width field that was never filled. They are not blanks,
    // so trimming alone would not remove them.
    QString codice(2, QChar(u'\0'));
    EXPECT_EQ(funNomeCircolo(f.inst, codice), kTrattini);
    EXPECT_EQ(codice, QStringLiteral(".."));
    // Only the first character counts: a NUL in second place stays.
    codice = QString(QChar(u'\0')) + QStringLiteral("A");
    funNomeCircolo(f.inst, codice);
    EXPECT_EQ(codice, QStringLiteral(".."));
    // This code already has two characters and does not begin with NUL, so nothing is replaced.
    codice = QStringLiteral("A") + QChar(u'\0');
    funNomeCircolo(f.inst, codice);
    EXPECT_EQ(codice, QStringLiteral("A") + QChar(u'\0'));
}

// The order matters: " QXY" is trimmed to "QXY" and then cut to "QX". Cutting first would leave "
// Q" and end as "Q.", another club.
TEST(NomeCircolo, UnCodiceLungoSiTaglia) {
    Fixture f;
    f.club(QStringLiteral("QX"), QStringLiteral("CIRCOLO QX"));
    QString codice = QStringLiteral(" QXY");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("CIRCOLO QX"));
    EXPECT_EQ(codice, QStringLiteral("QX"));
}

// The search ignores case, but the code is handed back as typed: normalising does not turn it into
// capitals.
TEST(NomeCircolo, IlConfrontoNonGuardaLeMaiuscoleComeJet) {
    Fixture f;
    f.club(QStringLiteral("QX"), QStringLiteral("CIRCOLO QX"));
    QString codice = QStringLiteral("qx");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("CIRCOLO QX"));
    EXPECT_EQ(codice, QStringLiteral("qx"));
}

// A quote character in the code must reach the search as data and not end a text inside the SQL
// statement. A lone apostrophe is also padded like any single character, to "'.".
TEST(NomeCircolo, UnApostrofoONelCodiceNonRompeLaRicerca) {
    Fixture f;
    f.club(QStringLiteral("Q'"), QStringLiteral("CIRCOLO APOSTROFO"));
    QString codice = QStringLiteral("Q'");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("CIRCOLO APOSTROFO"));
    codice = QStringLiteral("'");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), kTrattini);
    EXPECT_EQ(codice, QStringLiteral("'."));
    codice = QStringLiteral("\"");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), kTrattini);
}

// With two clubs under one code the first row wins. The province names follow another rule, where
// a repeated code counts as not found.
TEST(NomeCircolo, DueRigheConLoStessoCodiceDannoLaPrima) {
    Fixture f;
    f.senzaChiave(QStringLiteral("Circoli"),
                  QStringLiteral("SiglaCircolo TEXT(2), DenominazioneCircolo TEXT(50)"));
    Database db = f.archivio();
    db.esegui(QStringLiteral("INSERT INTO Circoli VALUES ('QX', 'PRIMO CIRCOLO')"));
    db.esegui(QStringLiteral("INSERT INTO Circoli VALUES ('QX', 'SECONDO CIRCOLO')"));
    QString codice = QStringLiteral("QX");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QStringLiteral("PRIMO CIRCOLO"));
}

// A row with no name gives the empty text, so it can be told from a missing row, which gives the
// hyphens.
TEST(NomeCircolo, UnNomeMancanteEIlTestoVuoto) {
    Fixture f;
    f.club(QStringLiteral("QX"), QVariant());
    QString codice = QStringLiteral("QX");
    EXPECT_EQ(funNomeCircolo(f.inst, codice), QString());
}

// A missing archive must come out as an error and not as the hyphens, which would look like an
// unknown code. erroreDi gives the number of the error that the call raises.
TEST(NomeCircolo, SenzaArchivioLaChiamataFallisce) {
    Fixture f;
    QFile::remove(f.temp.percorso(QStringLiteral("archivi\\database.mdb")));
    QString codice = QStringLiteral("QX");
    EXPECT_EQ(erroreDi([&] { funNomeCircolo(f.inst, codice); }), errn::DatabaseNotFound);
}

TEST(NomeCircolo, DentroUnComandoTrovaSempreLArchivioGiusto) {
    // Within one command the archive's real path is remembered: a second installation still reads
    // its own archive, and a folder renamed meanwhile (another spelling of the same name) is found.
    Fixture a, b;
    a.club(QStringLiteral("QX"), QStringLiteral("CIRCOLO A"));
    b.club(QStringLiteral("QX"), QStringLiteral("CIRCOLO B"));
    QString codice = QStringLiteral("QX");
    // Lives to the end of the test, so the lookups below all run within one command. The rows are
    // written before it begins.
    const ConnessioniDelComando comando;
    EXPECT_EQ(funNomeCircolo(a.inst, codice), QStringLiteral("CIRCOLO A"));
    EXPECT_EQ(funNomeCircolo(b.inst, codice), QStringLiteral("CIRCOLO B"));
    // Going back to the first installation after the second shows that the path remembered for one
    // does not replace the other's.
    EXPECT_EQ(funNomeCircolo(a.inst, codice), QStringLiteral("CIRCOLO A"));
    // Only the case of the folder name changes. Where file names are case-sensitive the remembered
    // path no longer exists, and the lookup has to find the folder again.
    ASSERT_TRUE(QDir(a.temp.cartella()).rename(QStringLiteral("archivi"), QStringLiteral("ARCHIVI")));
    EXPECT_EQ(funNomeCircolo(a.inst, codice), QStringLiteral("CIRCOLO A"));
    ASSERT_TRUE(QFile::remove(a.temp.cartella() + QStringLiteral("/ARCHIVI/database.mdb")));
    // Once the file is gone a remembered path must not hide it: the error is the same as outside a
    // command.
    EXPECT_EQ(erroreDi([&] { funNomeCircolo(a.inst, codice); }), errn::DatabaseNotFound);
}

// ---------------------------------------------------------------------------------------------
// funNomeNazioneFIDE

TEST(NomeNazioneFIDE, UnCodiceRipetutoDaLUltimoNome) {
    Fixture f;
    // AAA stands on the first and third lines. The search does not stop at the first match, so the
    // later name replaces the earlier one, the reverse of the rule for repeated clubs.
    f.nazioni(QStringLiteral("AAA - Prima Terra\r\nBBB - Seconda Terra\r\nAAA - Terra Ripetuta\r\n"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("AAA")), QStringLiteral("Terra Ripetuta"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("BBB")), QStringLiteral("Seconda Terra"));
}

// The code must match whole and in the same case, so "AA" does not find "AAA". An unknown code
// gives no value, which is distinct from an empty name.
TEST(NomeNazioneFIDE, UnCodiceAssenteOMinuscoloDaIlValoreVuoto) {
    Fixture f;
    f.nazioni(QStringLiteral("AAA - Prima Terra\r\n"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("ZZZ")), std::nullopt);
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("aaa")), std::nullopt);
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("AA")), std::nullopt);
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QString()), std::nullopt);
}

// An empty file simply holds no match; it is a missing file that raises an error.
TEST(NomeNazioneFIDE, UnFileVuotoDaIlValoreVuoto) {
    Fixture f;
    f.nazioni(QString());
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("ITA")), std::nullopt);
}

TEST(NomeNazioneFIDE, IlNomeParteDallaSettimaColonna) {
    Fixture f;
    // The code fills the first three characters and the next three are skipped whatever they hold,
    // so "xyz" serves as well as " - ". "CCC - " is six characters long and leaves an empty name.
    // Blanks after the name are kept.
    f.nazioni(QStringLiteral("AAAxyzPrima Terra  \r\nBBB\r\nCCC - \r\n   DDD - Rientrata\r\n"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("AAA")), QStringLiteral("Prima Terra  "));
    // An entry shorter than seven characters gives the empty text, which is a value.
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("BBB")), QString());
    EXPECT_TRUE(funNomeNazioneFIDE(f.inst, QStringLiteral("BBB")).has_value());
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("CCC")), QString());
    // Blanks at the start of an entry are skipped.
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("DDD")), QStringLiteral("Rientrata"));
}

// The file is read item by item, not line by line. A comma ends an entry just as a line end does,
// and BBB on the same line is an entry of its own. Quotes keep a comma inside the name.
TEST(NomeNazioneFIDE, UnaVirgolaChiudeLaVoce) {
    Fixture f;
    f.nazioni(QStringLiteral("AAA - Terra, BBB - Dopo la virgola\r\n\"CCC - Tra, virgolette\"\r\n"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("AAA")), QStringLiteral("Terra"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("BBB")), QStringLiteral("Dopo la virgola"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("CCC")), QStringLiteral("Tra, virgolette"));
}

TEST(NomeNazioneFIDE, IlFileEInWindows1252) {
    Fixture f;
    // Written as raw bytes, without nazioni() and its conversion, so that the test fixes the
    // encoding itself: byte F9 is "ù" in Windows-1252.
    f.temp.scrivi(QStringLiteral("tabelle\\nazionifide.txt"), QByteArray("PRU - Per\xF9\r\n"));
    EXPECT_EQ(funNomeNazioneFIDE(f.inst, QStringLiteral("PRU")), QStringLiteral("Perù"));
}

// A missing table of nations is an error, so it cannot be taken for a code that is not listed.
TEST(NomeNazioneFIDE, SenzaFileLaChiamataFallisce) {
    Fixture f;
    QFile::remove(f.temp.percorso(QStringLiteral("tabelle\\nazionifide.txt")));
    EXPECT_EQ(erroreDi([&] { funNomeNazioneFIDE(f.inst, QStringLiteral("ITA")); }), errn::FileNotFound);
}

// ---------------------------------------------------------------------------------------------
// funNomeProvincia, funRegioneProvincia

TEST(NomeProvincia, UnCodiceAssenteDaNomeInesistente) {
    Fixture f;
    EXPECT_EQ(funNomeProvincia(f.inst, QStringLiteral("QQ")), kInesistente);
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("QQ")), kInesistente);
    // Empty and blank codes are not turned into ".." as club codes are; they are looked up as
    // given and match no row.
    EXPECT_EQ(funNomeProvincia(f.inst, QString()), kInesistente);
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("  ")), kInesistente);
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("'")), kInesistente);
}

// Exactly one row must have the code. Both QQ rows have the same region, yet the region too is
// reported as not found. QR, with one row, shows that the other codes still work.
TEST(NomeProvincia, UnCodiceSuDueRigheDaNomeInesistente) {
    Fixture f;
    f.senzaChiave(QStringLiteral("ProvReg"), kColonneProvReg);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 10);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Seconda Finta"), QStringLiteral("Regione Finta"), 20);
    f.provincia(QStringLiteral("QR"), QStringLiteral("Terza Finta"), QStringLiteral("Altra Regione"), 30);
    EXPECT_EQ(funNomeProvincia(f.inst, QStringLiteral("QQ")), kInesistente);
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("QQ")), kInesistente);
    EXPECT_EQ(funNomeProvincia(f.inst, QStringLiteral("QR")), QStringLiteral("Terza Finta"));
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("QR")), QStringLiteral("Altra Regione"));
}

// Case is ignored in the code, but the name comes back as stored, with the blanks that
// funNomeCircolo would trim.
TEST(NomeProvincia, ConfrontaSenzaGuardareLeMaiuscoleEDaIlNomeComeScritto) {
    Fixture f;
    f.senzaChiave(QStringLiteral("ProvReg"), kColonneProvReg);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("  Provincia di Prova "),
                QStringLiteral("regione di prova"), 10);
    EXPECT_EQ(funNomeProvincia(f.inst, QStringLiteral("qq")), QStringLiteral("  Provincia di Prova "));
    EXPECT_EQ(funRegioneProvincia(f.inst, QStringLiteral("qQ")), QStringLiteral("regione di prova"));
}

// Both lookups need the archive, and both report its absence as an error rather than with the
// not-found text.
TEST(NomeProvincia, SenzaArchivioLaChiamataFallisce) {
    Fixture f;
    QFile::remove(f.temp.percorso(QStringLiteral("archivi\\database.mdb")));
    EXPECT_EQ(erroreDi([&] { funNomeProvincia(f.inst, QStringLiteral("VR")); }), errn::DatabaseNotFound);
    EXPECT_EQ(erroreDi([&] { funRegioneProvincia(f.inst, QStringLiteral("VR")); }), errn::DatabaseNotFound);
}

// The archive is there but the table is not, which has an error number of its own, so a caller can
// tell the two apart.
TEST(NomeProvincia, SenzaTabellaLaChiamataFallisce) {
    Fixture f;
    f.archivio().esegui(QStringLiteral("DROP TABLE ProvReg"));
    EXPECT_EQ(erroreDi([&] { funNomeProvincia(f.inst, QStringLiteral("VR")); }), errn::InputTableNotFound);
}

// ---------------------------------------------------------------------------------------------
// funProvinciaCircoloTabella

TEST(ProvinciaCircoloTabella, IlPrimoRecordCheCorrispondeDecide) {
    Fixture f;
    // The file is a plain run of 128-byte records without separators, here 384 bytes. Two of them
    // share the code QA, and the first one decides.
    QByteArray b =
        recordCircolo(QStringLiteral("QA"), QStringLiteral("CIRCOLO UNO"), QStringLiteral("VR")).byte() +
        recordCircolo(QStringLiteral("QA"), QStringLiteral("CIRCOLO DUE"), QStringLiteral("PD")).byte() +
        recordCircolo(QStringLiteral("Q "), QStringLiteral("CIRCOLO TRE"), QStringLiteral("V")).byte();
    f.temp.scrivi(QStringLiteral("tabelle\\circoli.kls"), b);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("QA")), QStringLiteral("VR"));
    // Field 4 comes back unchanged, its padding included.
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("Q ")), QStringLiteral("V "));
}

// The code is compared character by character with the whole two-character field, which holds "Q "
// here. Neither "Q" nor "q " matches it, unlike the database lookups, which ignore case. Callers
// have to pad a short code themselves.
TEST(ProvinciaCircoloTabella, SoloUnCodiceInteroEdEsattoCorrisponde) {
    Fixture f;
    f.temp.scrivi(
        QStringLiteral("tabelle\\circoli.kls"),
        recordCircolo(QStringLiteral("Q "), QStringLiteral("CIRCOLO TRE"), QStringLiteral("VR")).byte());
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("Q")), std::nullopt);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("q ")), std::nullopt);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("QA")), std::nullopt);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QString()), std::nullopt);
}

TEST(ProvinciaCircoloTabella, UnRecordIncompletoInFondoNonSiLegge) {
    Fixture f;
    // The file is 228 bytes long: a whole record and the first 100 bytes of another. The code and
    // province of QB lie within those 100 bytes, but a record that is not complete is not used.
    QByteArray b =
        recordCircolo(QStringLiteral("QA"), QStringLiteral("CIRCOLO UNO"), QStringLiteral("VR")).byte() +
        recordCircolo(QStringLiteral("QB"), QStringLiteral("CIRCOLO DUE"), QStringLiteral("PD"))
            .byte()
            .left(100);
    f.temp.scrivi(QStringLiteral("tabelle\\circoli.kls"), b);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("QB")), std::nullopt);
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("QA")), QStringLiteral("VR"));
}

// An empty file has no records and gives no value; it is not treated as an error.
TEST(ProvinciaCircoloTabella, UnaTabellaVuotaDaIlValoreVuoto) {
    Fixture f;
    f.temp.scrivi(QStringLiteral("tabelle\\circoli.kls"), QByteArray());
    EXPECT_EQ(funProvinciaCircoloTabella(f.inst, QStringLiteral("QA")), std::nullopt);
}

TEST(ProvinciaCircoloTabella, SenzaFileLaChiamataFallisceENonLoCrea) {
    Fixture f;
    const QString p = f.temp.percorso(QStringLiteral("tabelle\\circoli.kls"));
    QFile::remove(p);
    EXPECT_EQ(erroreDi([&] { funProvinciaCircoloTabella(f.inst, QStringLiteral("QA")); }),
              errn::FileNotFound);
    // Looking up a province must not leave an empty circoli.kls behind, because the next call
    // would then answer "no value" instead of reporting the missing file.
    EXPECT_FALSE(QFile::exists(p));
}

TEST(ProvinciaCircoloTabella, IlLayoutDelRecordDi128Byte) {
    const LayoutRecord &l = layoutTabellaCircoli();
    EXPECT_EQ(l.lunghezza(), 128);
    EXPECT_EQ(l.numeroCampi(), 8);
    EXPECT_EQ(l.offset("CodiceCircolo"), 0);
    EXPECT_EQ(l.larghezza("CodiceCircolo"), 2);
    EXPECT_EQ(l.offset("NomeCircolo"), 2);
    EXPECT_EQ(l.larghezza("NomeCircolo"), 20);
    EXPECT_EQ(l.offset("ProvinciaCircolo"), 42);
    EXPECT_EQ(l.larghezza("ProvinciaCircolo"), 2);
    // Each field starts where the one before ends: 2 + 20 + 20 gives 42 for the province. The last
    // one runs from 107 to 128, so it has 21 bytes. Moving any offset would misread the existing
    // files.
    const int offset[] = {0, 2, 22, 42, 44, 77, 82, 107};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(l.campo(i).offset, offset[i]) << i;
}

// ---------------------------------------------------------------------------------------------
// funContaProvince, funPopolazioneProvincia, funPopolazioneRegione

TEST(ContaProvince, ContaLeRigheDistinte) {
    Fixture f;
    f.senzaChiave(QStringLiteral("ProvReg"), kColonneProvReg);
    EXPECT_EQ(funContaProvince(f.inst), 0);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 10);
    // This row repeats the one above in every column and is not counted, so the result stays 1.
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 10);
    EXPECT_EQ(funContaProvince(f.inst), 1);
    // A different population is enough to make the row distinct, even with the same code and name.
    // With the QR row the count becomes 3.
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 11);
    f.provincia(QStringLiteral("QR"), QStringLiteral("Seconda Finta"), QStringLiteral("Regione Finta"), 20);
    EXPECT_EQ(funContaProvince(f.inst), 3);
}

// No value, rather than 0, tells an unknown province from one without inhabitants.
TEST(PopolazioneProvincia, UnCodiceAssenteDaIlValoreVuoto) {
    Fixture f;
    EXPECT_EQ(funPopolazioneProvincia(f.inst, QStringLiteral("QQ")), std::nullopt);
    EXPECT_EQ(funPopolazioneProvincia(f.inst, QString()), std::nullopt);
}

// With the code on two rows the first one gives the population, 1234 and not 99 or the sum,
// whereas funNomeProvincia treats a repeated code as not found.
TEST(PopolazioneProvincia, DaLaPrimaRiga) {
    Fixture f;
    f.senzaChiave(QStringLiteral("ProvReg"), kColonneProvReg);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 1234);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Seconda Finta"), QStringLiteral("Regione Finta"), 99);
    EXPECT_EQ(funPopolazioneProvincia(f.inst, QStringLiteral("QQ")), 1234.0);
    EXPECT_EQ(funPopolazioneProvincia(f.inst, QStringLiteral("qq")), 1234.0);
}

// Adds the rows whose region is spelled exactly as asked: 1000 + 234 = 1234. If case were ignored,
// the row with 50000 would bring it to 51234. A trailing blank also prevents the match. An unknown
// region gives 0, not an empty value as for a province.
TEST(PopolazioneRegione, SommaLeProvinceDellaRegioneConfrontoEsatto) {
    Fixture f;
    f.senzaChiave(QStringLiteral("ProvReg"), kColonneProvReg);
    EXPECT_EQ(funPopolazioneRegione(f.inst, QStringLiteral("Regione Finta")), 0.0);
    f.provincia(QStringLiteral("QQ"), QStringLiteral("Prima Finta"), QStringLiteral("Regione Finta"), 1000);
    f.provincia(QStringLiteral("QR"), QStringLiteral("Seconda Finta"), QStringLiteral("Regione Finta"), 234);
    f.provincia(QStringLiteral("QS"), QStringLiteral("Terza Finta"), QStringLiteral("REGIONE FINTA"), 50000);
    f.provincia(QStringLiteral("QT"), QStringLiteral("Quarta Finta"), QStringLiteral("Altra Regione"), 7);
    EXPECT_EQ(funPopolazioneRegione(f.inst, QStringLiteral("Regione Finta")), 1234.0);
    EXPECT_EQ(funPopolazioneRegione(f.inst, QStringLiteral("regione finta")), 0.0);
    EXPECT_EQ(funPopolazioneRegione(f.inst, QStringLiteral("Regione Finta ")), 0.0);
    EXPECT_EQ(funPopolazioneRegione(f.inst, QStringLiteral("Atlantide")), 0.0);
}

// ---------------------------------------------------------------------------------------------
// funDescrizioneTipoTorneo

TEST(DescrizioneTipoTorneo, LaTabellaDeiTipi) {
    const char *const attese[][2] = {
        {"A", "A - Individuale Italo Svizzero"},
        {"B", "B - Individuale Scheveningen"},
        {"C", "C - Individuale Eliminazione pura senza rientro"},
        {"D", "D - Individuale Eliminazione pura con rientro"},
        {"E", "E - Squadre all'italiana"},
        {"F", "F - Squadre italo-svizzero"},
        {"I", "I - Individuale Italiana"},
        {"S", "S - Individuale Svizzero"},
        {"T", "T - Ind.Svizzero Accelerato"},
        {"U", "U - Ind.Svizzero Iper-Accelerato"},
    };
    // Compares the whole text, so a changed hyphen or blank in a description shows up here, marked
    // with its letter.
    for (const auto &a : attese)
        EXPECT_EQ(funDescrizioneTipoTorneo(QString::fromLatin1(a[0])), QString::fromLatin1(a[1])) << a[0];
}

// The argument must be exactly one of the capital letters listed. Nothing is trimmed or converted,
// so "a" and "A " have no description.
TEST(DescrizioneTipoTorneo, MinuscoleEAltreLettereDannoIlValoreVuoto) {
    for (const char *l : {"a", "i", "u", "G", "Z", "", " ", "A ", "AA"})
        EXPECT_EQ(funDescrizioneTipoTorneo(QString::fromLatin1(l)), std::nullopt) << l;
}

// ---------------------------------------------------------------------------------------------
// funRisultatoTurno

TEST(RisultatoTurno, LeggeIlCodiceDelTurnoDalFileGiocatori) {
    Fixture f;
    Stato stato;
    stato.NomeFile = QStringLiteral("Prova");
    // The second player's field holds one character per round: nine written here and 21 dots make
    // up its 30.
    std::vector<Record> g{giocatore(QStringLiteral("ROSSI MARIO")),
                          giocatore(QStringLiteral("BIANCHI LUCA"), [](Record &r) {
                              r.set("Risultato", QStringLiteral("1½0aAbB x") + QString(21, QLatin1Char('.')));
                          })};
    scriviGiocatori(f.temp, stato.NomeFile, g);
    // Kept so that the end of the test can show that reading left the file's bytes unchanged.
    const QByteArray prima = f.temp.leggi(QStringLiteral("tornei\\Prova.plr"));
    const char *attesi[] = {"1", "½", "0", "a", "A", "b", "B", " ", "x", "."};
    // Rounds and players both count from 1, so player 2 is the second record and round t matches
    // attesi[t - 1]. Round 8 is a blank, which must come back as a blank and not as an empty text.
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(funRisultatoTurno(f.inst, stato, t, 2), QString::fromUtf8(attesi[t - 1])) << t;
    // A round not played yet gives its placeholder; the file is only read.
    EXPECT_EQ(funRisultatoTurno(f.inst, stato, 30, 1), QStringLiteral("."));
    EXPECT_EQ(f.temp.leggi(QStringLiteral("tornei\\Prova.plr")), prima);
}

TEST(RisultatoTurno, UnTurnoFuoriCampoENessunCarattereOErrore5) {
    Fixture f;
    Stato stato;
    stato.NomeFile = QStringLiteral("Prova");
    scriviGiocatori(f.temp, stato.NomeFile, {giocatore(QStringLiteral("ROSSI MARIO"))});
    // The field has 30 rounds. Round 31 lies just past its end and gives an empty text, while
    // round 0 lies before its start and is an error.
    EXPECT_EQ(funRisultatoTurno(f.inst, stato, 31, 1), QString());
    EXPECT_EQ(erroreDi([&] { funRisultatoTurno(f.inst, stato, 0, 1); }), errn::InvalidProcedureCall);
    // The file is only read: a record past its end is error 62.
    EXPECT_EQ(erroreDi([&] { funRisultatoTurno(f.inst, stato, 1, 2); }), errn::InputPastEnd);
}

TEST(RisultatoTurno, IlCampoEQuelloDelRecordGiocatore) {
    // Ricerche.cpp reads Risultato through a table of its own (core cannot name registration/):
    // it must stand where the player record's table puts it.
    const LayoutRecord &l = layoutRecordGiocatore();
    // With 512-byte records the result of player n in round t is byte (n - 1) * 512 + 156 + (t -
    // 1) of the file. For player 2 in round 8 that is 512 + 156 + 7 = 675.
    EXPECT_EQ(l.offset("Risultato"), 156);
    EXPECT_EQ(l.larghezza("Risultato"), 30);
    EXPECT_EQ(l.lunghezza(), 512);
}

// The lookup must not create the file it fails to find: an empty Assente.plr would look like a
// tournament without players.
TEST(RisultatoTurno, SenzaFileGiocatoriLaChiamataFallisce) {
    Fixture f;
    Stato stato;
    stato.NomeFile = QStringLiteral("Assente");
    EXPECT_EQ(erroreDi([&] { funRisultatoTurno(f.inst, stato, 1, 1); }), errn::FileNotFound);
    EXPECT_FALSE(f.temp.esiste(QStringLiteral("tornei\\Assente.plr")));
}

// ---------------------------------------------------------------------------------------------
// subCaricaDatiScuola

namespace {
// The row names neither an e-mail column nor a value for it; the first test below relies on that
// to see what becomes of the email member.
void scuolaDiProva(const Fixture &f) {
    f.archivio().esegui(QStringLiteral(
        "INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia, NomeReferente, "
        "IndirizzoReferente, CAPReferente, CittaReferente, ProvinciaReferente, TelefonoReferente, "
        "RuoloReferente) VALUES (12, 'SCUOLA MEDIA', 'ISTITUTO DI PROVA', 'BORGO FITTIZIO', 'VR', "
        "'MARIA ESEMPIO', 'VIA INVENTATA 1', '00000', 'BORGO FITTIZIO', 'VR', '000 0000000', "
        "'INSEGNANTE')"));
}
}  // namespace

TEST(CaricaDatiScuola, RiempieIDodiciMembriEUnaEmailVuotaResta) {
    Fixture f;
    scuolaDiProva(f);
    DatiScuola d;
    // A value left from an earlier school. It must be gone after the call, or one school would
    // show the address of another.
    d.email = QStringLiteral("residuo");
    subCaricaDatiScuola(f.inst, QStringLiteral("12"), d);
    EXPECT_EQ(d.Denominazione, QStringLiteral("ISTITUTO DI PROVA"));
    EXPECT_EQ(d.TipoScuola, QStringLiteral("SCUOLA MEDIA"));
    EXPECT_EQ(d.Citta, QStringLiteral("BORGO FITTIZIO"));
    EXPECT_EQ(d.Provincia, QStringLiteral("VR"));
    EXPECT_EQ(d.NomeReferente, QStringLiteral("MARIA ESEMPIO"));
    EXPECT_EQ(d.IndirizzoReferente, QStringLiteral("VIA INVENTATA 1"));
    EXPECT_EQ(d.CAPReferente, QStringLiteral("00000"));
    EXPECT_EQ(d.CittaReferente, QStringLiteral("BORGO FITTIZIO"));
    EXPECT_EQ(d.ProvinciaReferente, QStringLiteral("VR"));
    EXPECT_EQ(d.TelefonoReferente, QStringLiteral("000 0000000"));
    EXPECT_EQ(d.RuoloReferente, QStringLiteral("INSEGNANTE"));
    EXPECT_TRUE(d.email.isEmpty());
}

// The code is read as a number from its beginning: blanks around it and leading zeros do not
// matter, and reading stops at a letter, so "12abc" is 12.
TEST(CaricaDatiScuola, IlCodiceSiLeggeComeNumero) {
    Fixture f;
    scuolaDiProva(f);
    for (const char *codice : {"12", "   12", "12   ", "12abc", "0012", "12.0"}) {
        DatiScuola d;
        subCaricaDatiScuola(f.inst, QString::fromLatin1(codice), d);
        EXPECT_EQ(d.Denominazione, QStringLiteral("ISTITUTO DI PROVA")) << codice;
    }
    // None of these reads as 12. "12.5" is not rounded to a whole number, and a text that begins
    // with a quote or a letter has no number at its start.
    for (const char *codice : {"", "1 3", "12.5", "abc", "'12'"}) {
        // A new object in each round, so that a result from the code before cannot be mistaken for
        // this one's.
        DatiScuola d;
        subCaricaDatiScuola(f.inst, QString::fromLatin1(codice), d);
        EXPECT_TRUE(d.Denominazione.isEmpty()) << codice;
    }
}

TEST(CaricaDatiScuola, UnaScuolaAssenteLasciaTuttoVuotoSenzaMessaggi) {
    Fixture f;
    scuolaDiProva(f);
    // Each member gets a value first, so finding it empty afterwards shows that the call cleared
    // it. The school does not have to exist for this to happen, and no error is raised.
    DatiScuola d{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                 QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                 QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l")};
    subCaricaDatiScuola(f.inst, QStringLiteral("99"), d);
    for (const QString *m : {&d.Denominazione, &d.TipoScuola, &d.Citta, &d.Provincia, &d.NomeReferente,
                             &d.IndirizzoReferente, &d.CAPReferente, &d.CittaReferente, &d.ProvinciaReferente,
                             &d.TelefonoReferente, &d.RuoloReferente, &d.email})
        EXPECT_TRUE(m->isEmpty());
}

// A column absent from the table costs only its own member: those that exist are still read. A
// missing table, by contrast, is an error.
TEST(CaricaDatiScuola, UnaColonnaMancanteLasciaVuotoSoloIlSuoMembro) {
    Fixture f;
    f.senzaChiave(QStringLiteral("Scuole"),
                  QStringLiteral("idScuola LONG, Denominazione TEXT(50), Citta TEXT(25)"));
    f.archivio().esegui(QStringLiteral("INSERT INTO Scuole VALUES (7, 'ISTITUTO SETTE', 'BORGO FITTIZIO')"));
    DatiScuola d;
    subCaricaDatiScuola(f.inst, QStringLiteral("7"), d);
    EXPECT_EQ(d.Denominazione, QStringLiteral("ISTITUTO SETTE"));
    EXPECT_EQ(d.Citta, QStringLiteral("BORGO FITTIZIO"));
    EXPECT_TRUE(d.TipoScuola.isEmpty());
    EXPECT_TRUE(d.email.isEmpty());
}

TEST(CaricaDatiScuola, SenzaTabellaOArchivioLaChiamataFallisce) {
    Fixture f;
    DatiScuola d;
    // The table is dropped first, while the archive can still be opened; the archive itself is
    // deleted for the second half.
    f.archivio().esegui(QStringLiteral("DROP TABLE Scuole"));
    EXPECT_EQ(erroreDi([&] { subCaricaDatiScuola(f.inst, QStringLiteral("1"), d); }),
              errn::InputTableNotFound);
    QFile::remove(f.temp.percorso(QStringLiteral("archivi\\database.mdb")));
    EXPECT_EQ(erroreDi([&] { subCaricaDatiScuola(f.inst, QStringLiteral("1"), d); }), errn::DatabaseNotFound);
}

// ---------------------------------------------------------------------------------------------
// subMessaggioFatto, subStampaPiePagina

TEST(MessaggioFatto, FattoTitolatoFineOperazione) {
    ScriptedUi ui;
    // The answer is queued before the call because the box is answered while the call runs.
    ui.rispondi(Risposta::OK);
    subMessaggioFatto(ui);
    ASSERT_EQ(ui.prompts().size(), 1u);
    const Prompt &p = ui.prompts().front();
    EXPECT_EQ(p.tipo, QStringLiteral("msgbox"));
    EXPECT_EQ(p.testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(p.titolo, QStringLiteral("Fine operazione"));
    EXPECT_EQ(p.icona, Icona::Esclamazione);
    EXPECT_EQ(p.pulsanti, Pulsanti::OK);
}

TEST(StampaPiePagina, TitoloDataENumeroDiPaginaPoiUnaPaginaNuova) {
    StampanteRegistrata s;
    s.setFont(QStringLiteral("Arial"), 10);
    s.stampa(QStringLiteral("pagina uno"));
    // Two page breaks bring the printer to page 3, so the number in the footer must come from the
    // printer and cannot be a fixed 1.
    s.nuovaPagina();
    s.nuovaPagina();
    ASSERT_EQ(s.pagina(), 3);
    // Forgets the operations so far, so that index 0 is the footer's first one. The page reached
    // is not affected.
    s.operazioni.clear();
    // A fixed clock makes the printed date predictable.
    OrologioFisso orologio(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    subStampaPiePagina(s, orologio, QStringLiteral("Rapporto di prova"));

    ASSERT_EQ(s.operazioni.size(), 4u);
    const auto &titolo = s.operazioni[0];
    EXPECT_EQ(titolo.tipo, StampanteRegistrata::Tipo::Testo);
    EXPECT_EQ(titolo.testo, QStringLiteral("Rapporto di prova"));
    // Title, date and page number share the height 15500 and stand side by side at 500, 8000 and
    // 10000.
    EXPECT_EQ(titolo.x, 500);
    EXPECT_EQ(titolo.y, 15500);
    EXPECT_EQ(titolo.pagina, 3);
    const auto &data = s.operazioni[1];
    EXPECT_EQ(data.testo, QStringLiteral("05/03/2026"));
    EXPECT_EQ(data.x, 8000);
    EXPECT_EQ(data.y, 15500);
    const auto &numero = s.operazioni[2];
    EXPECT_EQ(numero.testo, QStringLiteral("Pag. n.  3"));
    EXPECT_EQ(numero.x, 10000);
    EXPECT_EQ(numero.y, 15500);
    EXPECT_EQ(numero.pagina, 3);
    // The page break comes last. The three texts therefore belong to page 3 and show its number,
    // although the printer is on page 4 when the call returns.
    EXPECT_EQ(s.operazioni[3].tipo, StampanteRegistrata::Tipo::NuovaPagina);
    EXPECT_EQ(s.pagina(), 4);
    // Printing goes on from here: whoever calls the footer finds the position already at the top
    // of the new page.
    EXPECT_EQ(s.currentY(), 500);
    EXPECT_EQ(s.currentX(), 0);
}

TEST(StampaPiePagina, LaDataSegueIlFormatoBreveDelSistema) {
    // Starts from the current regional settings and changes the short date alone, before the
    // footer is printed. The same kind of date then comes out as 2026-12-21 instead of 21/12/2026.
    basic::Regionale r = basic::regionale();
    r.dataBreve = QStringLiteral("yyyy-MM-dd");
    basic::RegionaleTemporaneo t(r);
    StampanteRegistrata s;
    OrologioFisso orologio(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
    subStampaPiePagina(s, orologio, QStringLiteral("T"));
    ASSERT_GE(s.operazioni.size(), 3u);
    EXPECT_EQ(s.operazioni[1].testo, QStringLiteral("2026-12-21"));
    EXPECT_EQ(s.operazioni[2].testo, QStringLiteral("Pag. n.  1"));
}

// ---------------------------------------------------------------------------------------------
// subScambiaValori, funSpaziInSottolineature, funSottolineatureInSpazi

TEST(ScambiaValori, ScambiaTestiNumeriEValoriVuoti) {
    // The function works on its arguments in place, whatever their type. An empty optional or an
    // invalid QVariant is swapped like any other value, so the emptiness moves to the other
    // variable.
    QString a = QStringLiteral("uno"), b = QStringLiteral("due");
    subScambiaValori(a, b);
    EXPECT_EQ(a, QStringLiteral("due"));
    EXPECT_EQ(b, QStringLiteral("uno"));
    std::optional<double> x = 4.5, y;
    subScambiaValori(x, y);
    EXPECT_EQ(x, std::nullopt);
    EXPECT_EQ(y, 4.5);
    QVariant v(3), w;
    subScambiaValori(v, w);
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ(w, QVariant(3));
}

TEST(Sottolineature, DaSpaziASottolineatureEIndietro) {
    EXPECT_EQ(funSpaziInSottolineature(QStringLiteral("Classifica Generale")),
              QStringLiteral("Classifica_Generale"));
    // Each blank gives one underscore, at the ends and in pairs as well: nothing is trimmed or
    // merged, so the way back restores the same text. A text with underscores of its own would not
    // survive the round trip, since they would come back as blanks.
    EXPECT_EQ(funSpaziInSottolineature(QStringLiteral(" a  b ")), QStringLiteral("_a__b_"));
    EXPECT_EQ(funSpaziInSottolineature(QStringLiteral("nulla")), QStringLiteral("nulla"));
    EXPECT_EQ(funSottolineatureInSpazi(QStringLiteral("Classifica_Generale")),
              QStringLiteral("Classifica Generale"));
    EXPECT_EQ(funSottolineatureInSpazi(QStringLiteral("_a__b_")), QStringLiteral(" a  b "));
}

// An empty text gives no value instead of an empty one, so callers have to test the result before
// using it. A single blank is not empty and is converted as usual.
TEST(Sottolineature, UnTestoVuotoDaIlValoreVuoto) {
    EXPECT_EQ(funSpaziInSottolineature(QString()), std::nullopt);
    EXPECT_EQ(funSottolineatureInSpazi(QString()), std::nullopt);
    EXPECT_EQ(funSpaziInSottolineature(QStringLiteral(" ")), QStringLiteral("_"));
}
