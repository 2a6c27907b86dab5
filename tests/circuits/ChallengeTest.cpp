// The circuit's files: the player record, its result entries, the names, the base data and the
// base-data mask's checks and save.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "circuits/Challenge.h"
#include "core/Puntatori.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

TEST(RecordGiocatoreChallenge, LayoutAndNumbersWithoutALeadingBlank) {
    const LayoutRecord &l = layoutGiocatoreChallenge();
    EXPECT_EQ(l.lunghezza(), 512);
    EXPECT_EQ(l.numeroCampi(), 24);
    // The entries fill the space up to EloGiovanile: 354 - 42 = 312 bytes, which is 24 entries of
    // 13 characters.
    EXPECT_EQ(l.offset("RisultatiGara"), 42);
    EXPECT_EQ(l.offset("EloGiovanile"), 354);
    EXPECT_EQ(l.offset("FlagAmmissione"), 366);
    EXPECT_EQ(l.offset("RisultatoInAttesa"), 386);
    EXPECT_EQ(l.offset("CodiceScuola"), 404);
    EXPECT_EQ(l.campo(23).offset, 409);

    // Name and code only: every other byte stays 0; a count of one is "1" and three blanks.
    AppTest t;
    Record g = giocatoreChallenge("ROSSI MARIO", 12345);
    Record h = giocatoreChallenge("BIANCHI LUCA", 7, [](Record &r) { r.setCifre("NumeroGareDisputate", 1); });
    const QByteArray b = g.byte();
    // The condition leaves out bytes 0 to 19, the name, and 34 to 38, the five digits of the code.
    // A blank written into some other field would be reported with its byte number.
    for (int i = 0; i < 512; ++i)
        if (i >= 20 && (i < 34 || i >= 39)) { EXPECT_EQ(b[i], '\0') << i; }
    EXPECT_EQ(g.get("CodiceIndividuale"), "12345");
    EXPECT_EQ(h.get("NumeroGareDisputate"), "1   ");
    EXPECT_EQ(h.val("NumeroGareDisputate"), 1);
    EXPECT_EQ(g.val("PunteggioGrandPrix"), 0);  // zero bytes read 0

    // A file of 1300 bytes holds two whole records.
    t.installazione.scrivi("Challenges\\x.ch2", QByteArray(1300, ' '));
    // 1300 / 512 leaves 276 bytes over; the count rounds down, so that tail is not a third record.
    FileCasuale f(t.installazione.percorso("Challenges\\x.ch2"), kLunghezzaRecordChallenge);
    EXPECT_EQ(f.numeroRecord(), 2);
}

TEST(RisultatoGara, PartsAndTheTwoEmptinessRules) {
    // The 13 characters split by position: "1850" performance, "001" tournament, " 3 " place, "G"
    // class, then the "S" that goes with qualificato(). The place keeps its blanks, so a
    // comparison must include them.
    const RisultatoGara r("1850001 3 GS ");
    EXPECT_EQ(r.performance(), 1850);
    EXPECT_EQ(r.codiceTorneo(), "001");
    EXPECT_EQ(r.posizione(), " 3 ");
    EXPECT_EQ(r.fascia(), u'G');
    EXPECT_TRUE(r.qualificato());

    // The two rules look at different parts, so an entry can be empty by one and not by the other:
    // "1700003" followed by blanks has a performance but no position. The NUL is added as a QChar
    // because a plain C string would end there.
    struct Caso {
        QString testo;
        bool perPerformance, perPosizione;
    } casi[] = {
        {"   0002 5    ", true, false},                   // performance 0 at position "5  "
        {"   0002      ", true, true},                    // performance 0, position blank
        {QString("   0002") + QChar(0) + "     ", true, true},  // position never written
        {"1700003      ", false, true},
        {"1700003 12   ", false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(RisultatoGara(c.testo).vuotoPerPerformance(), c.perPerformance);
        EXPECT_EQ(RisultatoGara(c.testo).vuotoPerPosizione(), c.perPosizione);
    }

    Record g = giocatoreChallenge("X", 1);
    setRisultatoGara(g, 2, RisultatoGara("1600004 1 P  "));
    EXPECT_EQ(risultatoGara(g, 2).performance(), 1600);
    EXPECT_EQ(risultatoGara(g, 2).posizione(), " 1 ");
    // Entry 1 lies in bytes that were not set, and writing entry 2 must not spill into it.
    EXPECT_TRUE(risultatoGara(g, 1).vuotoPerPerformance());
}

TEST(FileChallenge, NamesByTextAndTheCheckOfTheName) {
    const Installazione inst("/tmp/talmor-nomi");
    const FileChallenge f(inst, "coppa.ch2");
    EXPECT_EQ(f.scritto(FileChallenge::Tipo::Giocatori), "Challenges\\coppa.ch2");
    EXPECT_EQ(f.scritto(FileChallenge::Tipo::Tornei), "Challenges\\coppa.pt2");
    EXPECT_EQ(f.scritto(FileChallenge::Tipo::DatiBase), "Challenges\\coppa.dt2");
    EXPECT_EQ(f.scritto(FileChallenge::Tipo::Database), "Challenges\\coppa.mdb");
    EXPECT_EQ(f.scritto(FileChallenge::Tipo::DocumentoTesto), "txt\\coppa.txt");
    EXPECT_EQ(f.stemPagine(), "coppa");
    // The samples are the empty name, the extension alone, a folder part with either slash, a
    // comma and a missing extension. The predicate and the constructor must agree, so both see
    // each sample.
    for (const char *cattivo : {"", ".ch2", "../x.ch2", "a,b.ch2", "a\\b.ch2", "x"}) {
        SCOPED_TRACE(cattivo);
        EXPECT_FALSE(FileChallenge::nomeChallengeValido(cattivo));
        try {
            FileChallenge(inst, cattivo);
            ADD_FAILURE();
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), errn::BadFileName);
        }
    }
}

TEST(DatiBaseChallenge, TitlesWithCommasOrQuotesReadBackWholeAndShortFilesLeaveTheRestEmpty) {
    AppTest t;
    const QString p = t.installazione.percorso("Challenges\\c.dt2");
    DatiBaseChallenge d;
    d.NumeroPartecipanti = 3;
    d.NumeroGareValide = 4;
    d.Testo1 = "Circuito Giovanile, 2025";
    d.Testo2 = "Secondo";
    d.NumeroPartecipazioni = 40000;  // past 16 bits
    d.TipoTabellaElo = "Tabella Tagliata";
    scriviDatiBase(p, d.valori());
    // Ten values, one a line, told apart by position alone. Unset fields therefore still take a
    // line, as 0 or as an empty one, and the quotes go around the text with the comma but not
    // around "Secondo".
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.dt2"),
              "3\r\n4\r\n0\r\n\"Circuito Giovanile, 2025\"\r\nSecondo\r\n\r\n\r\n0\r\n40000\r\nTabella Tagliata\r\n");
    const DatiBaseChallenge letto = datiBaseDaVoci(leggiVociDatiBase(p));
    EXPECT_EQ(letto.valori(), d.valori());

    // A title already in quotes in the file reads without them.
    t.installazione.scrivi("Challenges\\c.dt2", "1\r\n2\r\n3\r\n\"Gran Premio\"\r\nB\r\nC\r\nlampo\r\n");
    // The file stops after seven lines, at ArchivioElo; the three values behind it fall back to 0,
    // 0 and the empty text without an error.
    const DatiBaseChallenge corto = datiBaseDaVoci(leggiVociDatiBase(p));
    EXPECT_EQ(corto.Testo1, "Gran Premio");
    EXPECT_EQ(corto.ArchivioElo, "lampo");
    EXPECT_EQ(corto.NumeroTorneiDisputati, 0);
    EXPECT_EQ(corto.NumeroPartecipazioni, 0);
    EXPECT_EQ(corto.TipoTabellaElo, "");
}

TEST(DatiBaseChallenge, LoadingTakesThePlayerCountFromThePlayerFileAndNeedsTheBaseData) {
    AppTest t;
    // The base data say 7 players while the player file holds 3 records, so the count below shows
    // which of the two wins.
    scriviChallenge(t.installazione, {.nome = "x", .giocatori = 3, .righeDatiBase = QStringList{
        "7", "5", "2", "T1", "T2", "T3", "vescora", "4", "60", "Tabella Tagliata"}});
    const Installazione &inst = t.app().installazione();
    std::optional<ChallengeCaricata> c = caricaChallengeCorrente(inst);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NomeChallenge, "x.ch2");
    EXPECT_EQ(c->dati.NumeroPartecipanti, 3);
    EXPECT_EQ(c->dati.NumeroGareValide, 5);
    EXPECT_EQ(c->dati.Testo3, "T3");
    EXPECT_EQ(c->dati.NumeroPartecipazioni, 60);

    // A named circuit without base data, or no pointer: nothing, and no file made.
    scriviPuntatore(inst, kUltimaChallenge, "y.ch2");
    EXPECT_FALSE(caricaChallengeCorrente(inst));
    EXPECT_FALSE(t.installazione.esiste("Challenges\\y.ch2"));
    QFile::remove(t.installazione.percorso("basi\\ultimo.ch2"));
    EXPECT_FALSE(caricaChallengeCorrente(inst));
}

TEST(MascheraDatiBase, ChecksBeforeWritingAnything) {
    // Eleven boxes with acceptable values, of which box i is replaced, so a message can come from
    // that box alone. Boxes 0 to 9 follow the lines of the base data file; box 10 is the circuit's
    // name.
    auto caselle = [](int i, const QString &v) {
        QStringList c = {"0", "4", "3", "Titolo", "", "", "vescora", "0", "0", "Tabella Intera", "nuovo"};
        c[i] = v;
        return c;
    };
    const QString nome = "Nome File Challenge irregolare\nNon si può proseguire";
    auto dato = [](const char *etichetta) {
        return QString("Dato '") + etichetta + "' non valido\nNon si può proseguire";
    };
    // An empty atteso means the mask is accepted. Several cases sit on a limit: 24 valid games,
    // the number of entries in a record, pass and 25 fail; 32768 exceeds 16 signed bits and
    // 2147483648 exceeds 32. An empty box passes for the players but not for the valid games.
    struct Caso {
        int casella;
        QString valore;
        std::optional<QString> atteso;
    } casi[] = {
        {10, "../x", nome},
        {10, "a,b", nome},
        {10, "", nome},
        {10, "nuovo.ch2", std::nullopt},
        {1, "25", dato("Numero gare valide per la classifica")},
        {1, "abc", dato("Numero gare valide per la classifica")},
        {1, "", dato("Numero gare valide per la classifica")},
        {1, "24", std::nullopt},
        {0, "", std::nullopt},
        {0, "32768", dato("Numero Giocatori")},
        {2, "-1", dato("Numero Giocatori per classifica circoili")},
        {8, "2147483647", std::nullopt},
        {8, "2147483648", dato("Numero partecipazioni individuo/gara")},
        {7, "1.5", dato("Numero gare omologate")},
        {3, "Coppa, 2025", std::nullopt},
        {4, "Il \"grande\"", dato("Linea di titolo 2")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valore.toStdString());
        EXPECT_EQ(controllaMaschera(caselle(c.casella, c.valore)), c.atteso);
    }
}

TEST(MascheraDatiBase, SaveWritesPointerBaseDataAndForANewCircuitTheDatabase) {
    AppTest t;
    const Installazione &inst = t.app().installazione();
    // Boxes 2, 7 and 8 are empty and must reach the file as 0. The name has no extension and gets
    // .ch2; it goes into the pointer and the file names, not into the base data.
    const QStringList c = {"0", "5", "", "Coppa, 2025", "", "", "", "", "", "Tabella Tagliata", "nuovo"};
    EXPECT_FALSE(databaseChallengeEsiste(inst, c));
    EXPECT_EQ(salvaMaschera(inst, c, true), "nuovo.ch2");
    EXPECT_EQ(t.installazione.leggi("basi\\ultimo.ch2"), "nuovo.ch2\r\n");
    EXPECT_EQ(t.installazione.leggi("Challenges\\nuovo.dt2"),
              "0\r\n5\r\n0\r\n\"Coppa, 2025\"\r\n\r\n\r\n\r\n0\r\n0\r\nTabella Tagliata\r\n");
    EXPECT_TRUE(databaseChallengeEsiste(inst, c));
    // The database is the template: the page list 1 to 17 in order, the tables empty.
    Database db(t.installazione.percorso("Challenges\\nuovo.mdb"));
    Recordset r = db.apriRecordset("SELECT IdStampa FROM ElencoPagineHTML");
    int atteso = 1;
    // The query has no ORDER BY, so the stored order is checked too. atteso ends one past the last
    // page, 18 after 17 rows, which also catches a missing or extra row.
    for (; !r.Eof(); r.MoveNext()) EXPECT_EQ(r.campo("IdStampa").toInt(), atteso++);
    EXPECT_EQ(atteso, 18);
    EXPECT_EQ(db.apriRecordset("PerformancesIndividuali").RecordCount(), 0);
    // The correction layout rewrites the base data only.
    QFile::remove(t.installazione.percorso("Challenges\\nuovo.mdb"));
    salvaMaschera(inst, c, false);
    EXPECT_FALSE(t.installazione.esiste("Challenges\\nuovo.mdb"));
}

TEST(DatabaseChallenge, TheTemplateCarriesTheArchiveColumnsOfAnagrafe) {
    AppTest t;
    Database modello(t.installazione.percorso("challenges\\vuoto.mdb"));
    Database archivio(t.installazione.percorso("archivi\\database.mdb"));
    Recordset a = modello.apriRecordset("Anagrafe");
    Recordset b = archivio.apriRecordset("Anagrafe");
    // A difference must stop the test here, because the loop uses one index for both tables.
    // Columns are compared by position, so their order counts as well.
    ASSERT_EQ(a.numeroCampi(), b.numeroCampi());
    for (int i = 0; i < a.numeroCampi(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.nomeCampo(i), b.nomeCampo(i));
        EXPECT_EQ(a.tipoCampo(i), b.tipoCampo(i));
        EXPECT_EQ(a.larghezzaCampo(i), b.larghezzaCampo(i));
    }
}
