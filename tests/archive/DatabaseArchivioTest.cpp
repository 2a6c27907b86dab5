// The local archive archivi\database.mdb as the build makes it from data/schema/archivi/database.sql
// : every table and column with its kind and width, the keys, and every column that the tournament
// windows read, by the names they spell. Rows are fictional and go into each test's
// own copy of the installation.
#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>
#include <vector>

#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/DbTestUtil.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Compares the built archive with a hand-written table of its columns, then checks how it behaves
// when rows are written and read. The expected layout is plain data that one test walks by
// position, while the other tests insert their own rows and look at error numbers, key clashes,
// Nulls and name matching. Each test makes its temporary installation first and opens the database
// from it, so the tests can run in any order. Several checks rely on the archive starting with no
// players or ratings but with the provinces already filled in.
struct Colonna {
    const char *nome;
    TipoCampo tipo;
    int larghezza;  // TEXT only
};
// The order of the columns is part of the expectation, because the layout test pairs them with the
// recordset's fields by index.
struct Tabella {
    const char *nome;
    std::vector<Colonna> colonne;
};

// Short names that keep the layout below readable. Columns of a kind other than T carry width 0,
// and the layout test compares that 0 as well.
constexpr TipoCampo T = TipoCampo::Testo, L = TipoCampo::Lungo, D = TipoCampo::Doppio, DT = TipoCampo::Data,
                    SN = TipoCampo::SiNo, C = TipoCampo::Contatore;

// The archive's tables, table by table, column by column, in their order.
const std::vector<Tabella> &tabelleArchivio() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid. A column added to the schema needs its entry here at the same position;
    // otherwise the count check fails or the later columns are compared with the wrong neighbours.
    static const std::vector<Tabella> t = {
        {"Anagrafe",
         {{"idCodice", L, 0},
          {"CognomeNome", T, 50},
          {"Sesso", T, 1},
          {"Indirizzo", T, 50},
          {"CAP", T, 5},
          {"Citta", T, 50},
          {"SiglaProvincia", T, 2},
          {"Telefono", T, 20},
          {"Email", T, 30},
          {"DataDiNascita", DT, 0},
          {"FasciaEta", T, 1},
          {"Categoria", T, 2},
          {"idCircolo", T, 2},
          {"idScuola", L, 0},
          {"EloItalia", L, 0},
          {"KappaEloItalia", L, 0},
          {"CodiceFSI", T, 10},
          {"EloFide", L, 0},
          {"CodiceIndividualeFIDE", T, 12},
          {"NazioneFIDE", T, 12},
          {"DataInserimento", DT, 0},
          {"DataAggiornamento", DT, 0}}},
        {"ArchivioElo",
         {{"idCodice", L, 0},
          {"idArchivio", T, 8},
          {"idExCodiceArchivio", L, 0},
          {"EloCorrente", L, 0},
          {"KappaCorrente", L, 0},
          {"NumeroValutazioni", L, 0},
          {"NumeroValutazioniPeriodo", L, 0},
          {"MediaEloAvversari", L, 0},
          {"NumeroPartiteMedia", L, 0},
          {"NumeroPuntiMedia", L, 0},
          {"DataInserimento", DT, 0},
          {"DataAggiornamento", DT, 0}}},
        {"Circoli",
         {{"SiglaCircolo", T, 2},
          {"DenominazioneCircolo", T, 50},
          {"IndirizzoCircolo", T, 50},
          {"CAPCircolo", T, 5},
          {"CittaCircolo", T, 50},
          {"ProvinciaCircolo", T, 2},
          {"ResponsabileCircolo", T, 50},
          {"TelefonoResponsabileCircolo", T, 50},
          {"EmailResponsabileCircolo", T, 50},
          {"IdFSICircolo", L, 0}}},
        {"ProvReg", {{"Sigla", T, 2}, {"Provincia", T, 50}, {"Popolazione", L, 0}, {"Regione", T, 50}}},
        {"Scuole",
         {{"idScuola", L, 0},
          {"TipoScuola", T, 50},
          {"Denominazione", T, 50},
          {"Citta", T, 25},
          {"Provincia", T, 2},
          {"NomeReferente", T, 50},
          {"IndirizzoReferente", T, 50},
          {"CAPReferente", T, 5},
          {"CittaReferente", T, 50},
          {"ProvinciaReferente", T, 2},
          {"TelefonoReferente", T, 50},
          {"RuoloReferente", T, 50},
          {"email", T, 50}}},
        {"TorneiAggiornati",
         {{"IDTorneo", C, 0},
          {"DataAggiornamento", DT, 0},
          {"NomeArchivioElo", T, 20},
          {"DataInizio", DT, 0},
          {"DataFine", DT, 0},
          {"OrarioInizio", DT, 0},
          {"Localita", T, 50},
          {"Provincia", T, 2},
          {"CircoloOrg", T, 20},
          {"Denominazione", T, 20},
          {"Responsabile", T, 20},
          {"TelResponsabile", T, 14},
          {"Arbitro", T, 20},
          {"MediaElo", L, 0},
          {"TipoGara", T, 12},
          {"Validita", T, 1},
          {"NomeFileTorneo", T, 40},
          {"TempoRiflessione", T, 10},
          {"NumeroTurni", L, 0},
          {"Regolamento", T, 10},
          {"EloItalia", SN, 0},
          {"Titolo1", T, 30},
          {"Titolo2", T, 30},
          {"Titolo3", T, 30},
          {"NumeroGiocatori", L, 0},
          {"TurnoInCorso", L, 0},
          {"TurnoAttivo", L, 0},
          {"TipoTorneo", T, 3},
          {"TipoTabellaElo", T, 2},
          {"TipoAccoppiamento", T, 2},
          {"PrimoClassificato", T, 25},
          {"SecondoClassificato", T, 25},
          {"TerzoClassificato", T, 25},
          {"SquadreColore1aScacc", SN, 0},
          {"SquadrePuntiSquadra", SN, 0},
          {"SquadreElencoOrdinato", SN, 0},
          {"NumeroGiocSquadra", L, 0}}},
        {"Aggiornamenti",
         {{"IDTorneo", L, 0},
          {"IDGiocatore", L, 0},
          {"DataAggiornamento", DT, 0},
          {"PartiteGiocate", L, 0},
          {"PuntiFatti", D, 0},
          {"PosizioneClassifica", T, 3},
          {"VariazioneElo", D, 0},
          {"NuovoElo", L, 0},
          {"MediaAvversari", D, 0},
          {"Performance", D, 0}}},
        {"RisultatiIndividuali",
         {{"IDTorneo", L, 0},
          {"idGiocatore", L, 0},
          {"Turno", L, 0},
          {"IdAvversario", L, 0},
          {"EloAvversario", L, 0},
          {"Risultato", T, 1},
          {"Colore", T, 1}}},
    };
    return t;
}

// Spells the file name with a capital D, unlike the calculation tests, so it also relies on paths
// resolving without regard to case. Callers declare the installation before the database, so that
// the database is destroyed first.
Database archivio(const InstallazioneTemp &temp) {
    return Database(temp.percorso(QStringLiteral("archivi\\Database.mdb")));
}

}  // namespace

TEST(DatabaseArchivio, HaOgniTabellaEColonna) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    for (const Tabella &t : tabelleArchivio()) {
        // Adds the table's name to any failure inside this pass of the loop, since the checks
        // below mostly report a column or an index.
        SCOPED_TRACE(t.nome);
        ASSERT_TRUE(db.esisteTabella(QString::fromLatin1(t.nome)));
        Recordset rs = db.apriRecordset(QString::fromLatin1(t.nome));
        // Must stop the test on a mismatch: the loop runs over the recordset's fields and would
        // index past the end of the expected columns if the table had more.
        ASSERT_EQ(rs.numeroCampi(), int(t.colonne.size()));
        for (int i = 0; i < rs.numeroCampi(); ++i) {
            const Colonna &c = t.colonne[size_t(i)];
            EXPECT_EQ(rs.nomeCampo(i), QString::fromLatin1(c.nome)) << i;
            EXPECT_EQ(rs.tipoCampo(i), c.tipo) << c.nome;
            // For text this is the declared width, such as 50 for CognomeNome. For numbers, dates,
            // yes/no fields and counters the expected value is 0.
            EXPECT_EQ(rs.larghezzaCampo(i), c.larghezza) << c.nome;
        }
    }
    // One reader opens the file as \Archivi\Database.mdb: table names match without regard to case.
    EXPECT_TRUE(db.esisteTabella(QStringLiteral("provreg")));
}

TEST(DatabaseArchivio, UnTestoOltreLaLarghezzaEErrore3163) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    // SiglaCircolo holds 2 characters, so the 3 of ABC are refused with an error and not cut to
    // fit. Here the value is a literal inside the SQL; the next checks pass it as a parameter.
    EXPECT_EQ(
        erroreDi([&] { db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo) VALUES ('ABC')")); }),
        errn::FieldTooSmall);
    // Citta in Scuole is 25 wide, which gives both sides of the limit: 26 characters fail, and 25
    // pass in the next check.
    EXPECT_EQ(erroreDi([&] {
                  db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, Citta) VALUES (1, ?)"),
                            {QString(26, u'X')});
              }),
              errn::FieldTooSmall);
    // An error number of 0 means that the statement ran without an error. The different school
    // number keeps this insert independent of the refused one.
    EXPECT_EQ(erroreDi([&] {
                  db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, Citta) VALUES (2, ?)"),
                            {QString(25, u'X')});
              }),
              0);
    // The same limit holds when a row is filled through a recordset. The error comes at the
    // assignment itself, before any Update, so the caller learns which field is too long.
    Recordset rs = db.apriRecordset(QStringLiteral("Anagrafe"));
    rs.AddNew();
    EXPECT_EQ(erroreDi([&] { rs.setCampo(QStringLiteral("Sesso"), QStringLiteral("MF")); }),
              errn::FieldTooSmall);
}

TEST(DatabaseArchivio, LeChiaviSonoUniche) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    // Text keys clash without regard to case: once QX is stored, qx counts as the same club.
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo) VALUES ('QX')"));
    EXPECT_EQ(
        erroreDi([&] { db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo) VALUES ('qx')")); }),
        errn::DuplicateKey);
    // The key is the player's code alone. The second insert gives no name and is still refused for
    // its repeated 5.
    db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (5, 'ESEMPIO PRIMO')"));
    EXPECT_EQ(erroreDi([&] { db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice) VALUES (5)")); }),
              errn::DuplicateKey);
    db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola) VALUES (3)"));
    EXPECT_EQ(erroreDi([&] { db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola) VALUES (3)")); }),
              errn::DuplicateKey);
    // VR is already there from the installation, so this first insert of the test is a duplicate.
    // Without a column list the four values follow the table's order: Sigla, Provincia,
    // Popolazione, Regione.
    EXPECT_EQ(erroreDi([&] {
                  db.esegui(QStringLiteral("INSERT INTO ProvReg VALUES ('VR', 'Doppia', 1, 'Veneto')"));
              }),
              errn::DuplicateKey);
    // ArchivioElo: one row a player and list; list ids match without regard to case.
    db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio) VALUES (5, 'Giov_Crl')"));
    // The same player in a second list is accepted, which shows that neither the player's code nor
    // the list id is a key by itself. If this insert failed, the error would end the test.
    db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio) VALUES (5, 'Lampo')"));
    EXPECT_EQ(erroreDi([&] {
                  db.esegui(QStringLiteral(
                      "INSERT INTO ArchivioElo (idCodice, idArchivio) VALUES (5, 'giov_crl')"));
              }),
              errn::DuplicateKey);
    // Part of the key may not be missing. The list Lampo is already in use by player 5, but the
    // error reported is the Null code, not a duplicate.
    EXPECT_EQ(
        erroreDi([&] { db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idArchivio) VALUES ('Lampo')")); }),
        errn::NullNotAllowed);
}

TEST(DatabaseArchivio, IdDiListaInMaiuscoleOMinuscoleSelezionanoLeStesseRighe) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    // Player 5 has no row in Anagrafe here: a rating can be stored without its player, so these
    // tables do not enforce the link.
    db.esegui(QStringLiteral(
        "INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (5, 'Giov_Crl', 1440)"));
    for (const char *id : {"giov_crl", "Giov_Crl", "GIOV_CRL"}) {
        // The id is written into the SQL text between single quotes, so this covers comparison
        // with a literal and not with a parameter. The column is spelled IDCodice here and
        // idCodice in the schema, and both must resolve to the same field.
        Recordset rs = db.apriRecordset(
            QStringLiteral("SELECT * FROM ArchivioElo WHERE IDCodice = 5 AND idArchivio = '") +
            QLatin1String(id) + u'\'');
        EXPECT_EQ(rs.RecordCount(), 1) << id;
    }
}

TEST(DatabaseArchivio, UnaTabellaVuotaDaUnElencoDiListeVuoto) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    // DISTINCT over no rows gives no rows, not one row holding Null. A reader that fills a list of
    // ratings from this query therefore gets an empty list.
    EXPECT_EQ(db.apriRecordset(QStringLiteral("SELECT DISTINCT idArchivio FROM ArchivioElo")).RecordCount(),
              0);
}

TEST(DatabaseArchivio, IlContatoreDeiTorneiSiLeggePrimaDelSalvataggio) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    Recordset rs = db.apriRecordset(QStringLiteral("TorneiAggiornati"));
    rs.AddNew();
    // The counter has its value as soon as AddNew is called. This lets a caller use the
    // tournament's number, for instance in related rows, before the row is saved.
    const QVariant id = rs.campo(QStringLiteral("IDTorneo"));
    ASSERT_TRUE(id.isValid());
    rs.setCampo(QStringLiteral("NomeFileTorneo"), QStringLiteral("Prova"));
    rs.Update();
    // Looking the row up by the number read earlier proves that Update saved it under that same
    // number and did not draw a new one.
    Recordset letto =
        db.apriRecordset(QStringLiteral("SELECT * FROM TorneiAggiornati WHERE IDTorneo = ?"), {id});
    ASSERT_EQ(letto.RecordCount(), 1);
    EXPECT_EQ(letto.campo(QStringLiteral("NomeFileTorneo")), QVariant(QStringLiteral("Prova")));
    // A column not set stays Null; a yes/no column not set reads False.
    EXPECT_FALSE(letto.campo(QStringLiteral("DataInizio")).isValid());
    // The yes/no value comes back as the integer 0, so a reader can test it as a number without
    // first checking for Null.
    EXPECT_EQ(letto.campo(QStringLiteral("EloItalia")), QVariant(0));
}

// Every column that the tournament windows read, by the names they spell.
TEST(DatabaseArchivio, OgniColonnaLettaDalProgrammaSiLegge) {
    InstallazioneTemp temp;
    Database db = archivio(temp);
    // The birth date is bound as a parameter, so it goes in as a date without depending on a text
    // format; the other values are literals. The club QX and the school 12 do not exist yet at
    // this point, and the insert is still accepted. The band A is stored as given, since nothing
    // computes it here.
    db.esegui(
        QStringLiteral(
            "INSERT INTO Anagrafe (idCodice, CognomeNome, Categoria, idCircolo, Citta, CAP, DataDiNascita, "
            "FasciaEta, Indirizzo, Sesso, SiglaProvincia, Telefono, EloItalia, KappaEloItalia, idScuola) "
            "VALUES "
            "(123456, 'ESEMPIO FITTIZIO PRIMO DEL NOME LUNGO', '2N', 'QX', 'BORGO FITTIZIO', '00000', ?, "
            "'A', "
            "'VIA INVENTATA 1', 'M', 'VR', '000 0000000', 1500, 30, 12)"),
        {QDate(1990, 3, 5)});
    db.esegui(
        QStringLiteral("INSERT INTO ArchivioElo (IdCodice, idArchivio, EloCorrente, KappaCorrente) "
                       "VALUES (123456, 'Vescora', 1480, 45)"));
    db.esegui(QStringLiteral(
        "INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo, CittaCircolo, ProvinciaCircolo) "
        "VALUES ('QX', 'CIRCOLO DI PROVA', 'BORGO FITTIZIO', 'VR')"));
    db.esegui(
        QStringLiteral("INSERT INTO Scuole (idScuola, Denominazione, TipoScuola, Citta, Provincia) "
                       "VALUES (12, 'ISTITUTO DI PROVA', 'MEDIA', 'BORGO FITTIZIO', 'VR')"));

    // Anagrafe, as the registration combo and the archive loading read it.
    Recordset a = db.apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice = 123456"));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.campo(QStringLiteral("idCodice")), QVariant(123456));
    // The readers spell this column in more than one way, so both spellings must reach the same
    // field.
    EXPECT_EQ(a.campo(QStringLiteral("IDCodice")), QVariant(123456));
    // The name has 37 characters and is stored whole, within its width of 50. The cut to 25 is
    // made by the reader and falls inside the word DEL, leaving DE.
    EXPECT_EQ(basic::Left(a.campo(QStringLiteral("CognomeNome")).toString(), 25),
              QStringLiteral("ESEMPIO FITTIZIO PRIMO DE"));
    EXPECT_EQ(a.campo(QStringLiteral("Categoria")), QVariant(QStringLiteral("2N")));
    EXPECT_EQ(a.campo(QStringLiteral("idCircolo")), QVariant(QStringLiteral("QX")));
    EXPECT_EQ(a.campo(QStringLiteral("Citta")), QVariant(QStringLiteral("BORGO FITTIZIO")));
    // The postal code is text, so its leading zeros survive; as a number, 00000 would come back as
    // 0. The field is also asked for as Cap where the schema has CAP.
    EXPECT_EQ(a.campo(QStringLiteral("Cap")), QVariant(QStringLiteral("00000")));
    // DataDiNascita is a date column; readers format it ("dd/mm/yyyy").
    const QVariant nascita = a.campo(QStringLiteral("DataDiNascita"));
    // Checked before the conversion below, because toDate on a text value could also give a date
    // and hide a column of the wrong kind.
    ASSERT_EQ(nascita.typeId(), QMetaType::QDate);
    // Day and month are padded to two digits, with the day first: 5 March 1990 becomes 05/03/1990.
    // Here mm stands for the month.
    EXPECT_EQ(basic::Format(nascita.toDate(), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/1990"));
    EXPECT_EQ(a.campo(QStringLiteral("FasciaEta")), QVariant(QStringLiteral("A")));
    EXPECT_EQ(a.campo(QStringLiteral("Indirizzo")), QVariant(QStringLiteral("VIA INVENTATA 1")));
    EXPECT_EQ(a.campo(QStringLiteral("Sesso")), QVariant(QStringLiteral("M")));
    EXPECT_EQ(a.campo(QStringLiteral("SiglaProvincia")), QVariant(QStringLiteral("VR")));
    EXPECT_EQ(a.campo(QStringLiteral("Telefono")), QVariant(QStringLiteral("000 0000000")));
    EXPECT_EQ(a.campo(QStringLiteral("EloItalia")), QVariant(1500));
    EXPECT_EQ(a.campo(QStringLiteral("KappaEloItalia")), QVariant(30));
    EXPECT_FALSE(a.campo(QStringLiteral("CodiceFSI")).isValid());  // may be Null
    EXPECT_EQ(a.campo(QStringLiteral("idScuola")), QVariant(12));
    // There is no WHERE clause, so a count of 1 also shows that the archive came without players
    // of its own.
    Recordset combo = db.apriRecordset(
        QStringLiteral("SELECT CognomeNome, Categoria, SiglaProvincia, idCodice FROM Anagrafe"));
    EXPECT_EQ(combo.RecordCount(), 1);

    // ArchivioElo.
    Recordset e = db.apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE IDCodice = 123456"));
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_EQ(e.campo(QStringLiteral("IdCodice")), QVariant(123456));
    EXPECT_EQ(e.campo(QStringLiteral("idArchivio")), QVariant(QStringLiteral("Vescora")));
    EXPECT_EQ(e.campo(QStringLiteral("EloCorrente")), QVariant(1480));
    EXPECT_EQ(e.campo(QStringLiteral("KappaCorrente")), QVariant(45));
    // One rating was inserted, so one list id comes back, in the spelling it was stored with.
    Recordset liste = db.apriRecordset(QStringLiteral("SELECT DISTINCT idArchivio FROM ArchivioElo"));
    ASSERT_EQ(liste.RecordCount(), 1);
    EXPECT_EQ(liste.campo(QStringLiteral("idArchivio")), QVariant(QStringLiteral("Vescora")));

    // Circoli, through the query of the corrections screen.
    Recordset c = db.apriRecordset(
        QStringLiteral("SELECT SiglaCircolo, DenominazioneCircolo, CittaCircolo, "
                       "ProvinciaCircolo FROM Circoli ORDER BY ProvinciaCircolo,CittaCircolo"));
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.campo(QStringLiteral("SiglaCircolo")), QVariant(QStringLiteral("QX")));
    EXPECT_EQ(c.campo(QStringLiteral("DenominazioneCircolo")), QVariant(QStringLiteral("CIRCOLO DI PROVA")));
    EXPECT_EQ(c.campo(QStringLiteral("CittaCircolo")), QVariant(QStringLiteral("BORGO FITTIZIO")));
    EXPECT_EQ(c.campo(QStringLiteral("ProvinciaCircolo")), QVariant(QStringLiteral("VR")));
    // Here the text value stands in double quotes and the names in brackets, as Access SQL allows.
    // In standard SQL double quotes mark an identifier, so QX could be taken for a column name.
    EXPECT_EQ(db.apriRecordset(QStringLiteral("SELECT * FROM [Circoli] WHERE [SiglaCircolo] = \"QX\""))
                  .RecordCount(),
              1);

    // ProvReg (filled at installation).
    Recordset p = db.apriRecordset(QStringLiteral("SELECT * FROM ProvReg WHERE Sigla = 'VR'"));
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.campo(QStringLiteral("Sigla")), QVariant(QStringLiteral("VR")));
    EXPECT_EQ(p.campo(QStringLiteral("Provincia")), QVariant(QStringLiteral("Verona")));
    EXPECT_EQ(p.campo(QStringLiteral("Regione")), QVariant(QStringLiteral("Veneto")));
    // The population is only required to be positive, so that updating the figure does not break
    // the test.
    EXPECT_GT(p.campo(QStringLiteral("Popolazione")).toInt(), 0);

    // Scuole: the number and the twelve text columns, which may be empty.
    Recordset s = db.apriRecordset(QStringLiteral("SELECT * FROM [Scuole] WHERE [idScuola]=12"));
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.campo(QStringLiteral("idScuola")), QVariant(12));
    EXPECT_EQ(s.campo(QStringLiteral("Denominazione")), QVariant(QStringLiteral("ISTITUTO DI PROVA")));
    // Most of these columns were not filled in, so the loop checks that the names can be found and
    // not what they hold. An index of 0 or more means that the field exists.
    for (const char *col :
         {"TipoScuola", "Citta", "Provincia", "NomeReferente", "IndirizzoReferente", "CAPReferente",
          "CittaReferente", "ProvinciaReferente", "TelefonoReferente", "RuoloReferente", "email"})
        EXPECT_GE(s.indiceCampo(QString::fromLatin1(col)), 0) << col;
    // A text column left out of the insert reads as Null, not as empty text, so readers must be
    // ready for an invalid value.
    EXPECT_FALSE(s.campo(QStringLiteral("email")).isValid());
}
