// The circuit-wide file work: the junior-list reader, the merge of two circuits, the conversion of
// an old circuit, the load of the archive's data and the import of a tournament record.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QLineEdit>

#include "circuits/AnagraficheChallenge.h"
#include "circuits/Challenge.h"
#include "circuits/ConversioneChallenge.h"
#include "circuits/ListaJuniores.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/UnioneChallenge.h"
#include "circuits/ui/PannelloArchiviChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmMascheraInput.h"
#include "circuits/ui/frmOutput.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/Dbf.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

frmChallenge &carica(AppTest &t) { return t.app().forms().carica<frmChallenge>(); }

// Sets three fields and leaves the others never written. A code of blanks makes a tournament that
// links to nothing, which the merge and import tests below rely on.
Record torneo(const char *codice, const char *status = " ", const char *nome = "") {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", QString::fromUtf8(codice));
    r.set("Status", QString::fromUtf8(status));
    r.set("NomeFile", QString::fromUtf8(nome));
    return r;
}

QStringList codici(const std::vector<Record> &record, const char *campo) {
    QStringList c;
    for (const Record &r : record) c << r.get(campo);
    return c;
}

// An invalid elo adds the player to Anagrafe without a row in ArchivioElo. The values fixed here,
// such as RM and 12345, are the ones the load test expects to find in the circuit.
void aggiungiArchivio(const InstallazioneTemp &inst, int codice, const QString &nome, const QDate &nascita,
                      const QVariant &elo, const QString &lista = QStringLiteral("vescora")) {
    Database db = apriArchivioLocale(Installazione(inst.cartella()));
    db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome, Citta, SiglaProvincia, DataDiNascita, "
                             "FasciaEta, Categoria, idCircolo, idScuola, Sesso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {codice, nome, QStringLiteral("ROMA"), QStringLiteral("RM"), QDateTime(nascita, QTime(0, 0)),
               QStringLiteral("G"), QStringLiteral("NC"), QStringLiteral("AB"), 12345, QStringLiteral("M")});
    if (elo.isValid())
        db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)"),
                  {codice, lista, elo});
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TEST(ListaJuniores, ReadsTheTableAndLeavesTheHeadingAloneOnAnyFailure) {
    InstallazioneTemp inst;
    const std::vector<CampoDbf> campi = {{"COGNOME", 'C', 12}, {"ELO", 'N', 5}, {"NATO", 'D', 8},
                                         {"ATTIVO", 'L', 1}, {"NOTE", 'M', 10}};
    // The BIANCHI record is marked as deleted and must not show up. 20120305 becomes 05/03/2012
    // and T becomes Vero, while the short date 2013, the ? and the memo come out blank.
    inst.scrivi("fsi\\junio.dbf", dbf(campi, {{{"ROSSI", "1440", "20120305", "T", "0000000001"}},
                                              {{"BIANCHI", "12", "", "F"}, true},
                                              {{"VERDÌ", "7", "2013", "?"}}}));
    const ListaJuniores l = leggiListaJuniores(Installazione(inst.cartella()), QStringLiteral("junio.dbf"));
    EXPECT_EQ(l.errore, 0);
    ASSERT_EQ(l.righe.size(), 3u);
    // Row 0 is the heading and the first cell of each row is blank, for the grid's fixed column,
    // so two live records give three rows.
    EXPECT_EQ(l.righe[0], (QStringList{"", "COGNOME", "ELO", "NATO", "ATTIVO", "NOTE"}));
    EXPECT_EQ(l.righe[1], (QStringList{"", "ROSSI", "1440", "05/03/2012", "Vero", ""}));
    EXPECT_EQ(l.righe[2], (QStringList{"", "VERDÌ", "7", "", "", ""}));

    inst.scrivi("fsi\\rotto.dbf", QByteArray("\x05 not a table at all, really not one", 40));
    // A name for which there is no file gives 53, a file that is not a table gives 3343. The grid
    // then has only its heading row, against three rows for the good file.
    struct Caso {
        const char *modo;
        int errore;
    } casi[] = {{"junio.dbf", 0}, {"Report", 53}, {"../x", 53}, {"", 53}, {"rotto.dbf", 3343}};
    AppTest t;
    t.installazione.scrivi("fsi\\junio.dbf", inst.leggi("fsi\\junio.dbf"));
    t.installazione.scrivi("fsi\\rotto.dbf", inst.leggi("fsi\\rotto.dbf"));
    for (const Caso &c : casi) {
        // The window takes the file name from ModoOperativo when it loads and must leave it as it
        // was. It is unloaded at the end of each round so that the next one loads afresh with
        // another name.
        t.app().stato.ModoOperativo = QString::fromUtf8(c.modo);
        frmOutput &o = t.app().forms().carica<frmOutput>();
        EXPECT_EQ(o.errore(), c.errore) << c.modo;
        EXPECT_EQ(o.msgOutput()->dati().Rows(), c.errore ? 1 : 3) << c.modo;
        EXPECT_EQ(o.msgOutput()->dati().FixedCols(), 1);
        EXPECT_EQ(t.app().stato.ModoOperativo, QString::fromUtf8(c.modo));
        EXPECT_TRUE(o.isHidden());
        t.app().forms().scarica(&o);
    }
    // A file that exists but has no bytes counts as unreadable, 3343, not as missing.
    t.installazione.scrivi("fsi\\junio.dbf", QByteArray());
    EXPECT_EQ(leggiListaJuniores(Installazione(t.installazione.cartella()), "junio.dbf").errore, 3343);
}

// ---------------------------------------------------------------------------------------------

TEST(UnioneChallenge, KeepsTheFirstsRecordsThenTheSecondsNewKeysAndEveryUnlinkedOne) {
    auto g = [](const char *nome, const char *codice) {
        Record r(layoutGiocatoreChallenge());
        r.set("CognomeNome", QString::fromUtf8(nome));
        r.set("CodiceIndividuale", QString::fromUtf8(codice));
        return r.byte();
    };
    Record zero(layoutGiocatoreChallenge());
    // The first list is kept whole. From the second, B2 falls out because code 2 is taken and C2
    // because C has just brought in 3; U2 with 0 and U3 with blanks have no code to compare, so
    // both stay.
    const std::vector<QByteArray> primo = {g("A", "1"), g("B", "2"), g("U1", ""), zero.byte()};
    const std::vector<QByteArray> secondo = {g("B2", "2"), g("C", "3"), g("C2", "3"), g("U2", "0"), g("U3", "   ")};
    const std::vector<QByteArray> uniti = unisciRecord(primo, secondo, chiaveGiocatoreChallenge);
    QStringList nomi;
    for (const QByteArray &r : uniti) nomi << Record(layoutGiocatoreChallenge(), r).get("CognomeNome").trimmed();
    // The record that was never written has a name of 20 zero characters, and trimmed removes
    // blanks but not those.
    EXPECT_EQ(nomi, (QStringList{"A", "B", "U1", QString(QChar(0)).repeated(20), "C", "U2", "U3"}));

    // The endings dt2 and ch2 are cut, the latter in capitals too; pt2 stays part of the name.
    struct Caso {
        const char *risposta, *challenge;
    } casi[] = {{"c/x.dt2", "c/x"}, {"c/x.CH2", "c/x"}, {"c/x.pt2", "c/x.pt2"}, {"x", "x"}};
    for (const Caso &c : casi) EXPECT_EQ(challengeDaRisposta(c.risposta), c.challenge);
    EXPECT_EQ(nomeChallengeDaPercorso("/a/b\\FileUnione"), "FileUnione.ch2");
}

TEST(UnioneChallenge, TheCommandMergesAsksBeforeReplacingAndRefusesASource) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    // a is the current circuit; b is written without moving the pointer. Code 2 is in both, and so
    // is tournament 001.
    scriviChallenge(inst, {.nome = "a", .recordGiocatori = {giocatoreChallenge("A1", 1), giocatoreChallenge("A2", 2)},
                           .tornei = {torneo("001"), torneo("   ")}});
    scriviChallenge(inst, {.nome = "b", .recordGiocatori = {giocatoreChallenge("B2", 2), giocatoreChallenge("B3", 3)},
                           .tornei = {torneo("001"), torneo("002", "V"), torneo("   ")}, .puntatore = false});
    frmChallenge &f = carica(t);
    // The command asks for the first source, the second source and the target in that order, so
    // three answers are queued before it is triggered.
    auto unisci = [&](const char *terza) {
        for (const char *r : {"Challenges/a.dt2", "Challenges/b.ch2", terza}) t.ui().rispondiFile(inst.percorso(r));
        f.azione("mnuUnisciChallenges")->trigger();
    };
    t.ui().rispondi(Risposta::OK);
    unisci("Challenges/FileUnione");
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    EXPECT_EQ(codici(leggiGiocatoriChallenge(inst, "FileUnione"), "CognomeNome").join(",").remove(' '), "A1,A2,B3");
    const Installazione i(inst.cartella());
    // The second 001 is dropped, but a blank code links to nothing, so the blank record of each
    // circuit is kept: two records from a, then 002 and the blank one from b.
    EXPECT_EQ(codici(leggiTorneiChallenge(FileChallenge(i, "FileUnione.ch2")), "idTorneo"),
              (QStringList{"001", "   ", "002", "   "}));
    EXPECT_EQ(inst.leggi("basi\\ultimo.ch2"), "FileUnione.ch2\r\n");
    EXPECT_EQ(f.NomeChallenge, "FileUnione.ch2");
    // The test does not load this form itself, so finding it also checks that the merge has opened
    // it, with the name of the new circuit already filled in.
    frmMascheraInput *m = t.app().forms().trova<frmMascheraInput>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->txtInput(10)->text(), "FileUnione.ch2");
    EXPECT_EQ(m->altezzaTwips(), frmMascheraInput::kAltezzaNuova);

    // The target exists: No changes nothing; a source as target is refused before anything.
    const QByteArray prima = inst.leggi("Challenges\\FileUnione.ch2") + inst.leggi("Challenges\\a.ch2");
    t.ui().rispondi(Risposta::No);
    unisci("Challenges/FileUnione.dt2");
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Nome file già presente in archivio\nSostituisco?");
    EXPECT_EQ(t.ui().prompts().back().predefinito, 2);
    t.ui().rispondi(Risposta::OK);
    // The name differs from the source a only in case, and still has to count as the same circuit.
    unisci("challenges/A.dt2");
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Challenge di destinazione uguale a una di origine\nNon si può proseguire");
    EXPECT_EQ(inst.leggi("Challenges\\FileUnione.ch2") + inst.leggi("Challenges\\a.ch2"), prima);

    // A missing second circuit contributes nothing and is not made; the same circuit twice copies it.
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    // The target exists by now, so the Yes above goes to the replacement question and the OK to
    // the closing message, in that order. With nothing to add from the second circuit, the result
    // equals a byte for byte.
    for (const char *r : {"Challenges/a.dt2", "Challenges/manca.dt2", "Challenges/FileUnione"})
        t.ui().rispondiFile(inst.percorso(r));
    f.azione("mnuUnisciChallenges")->trigger();
    EXPECT_FALSE(inst.esiste("Challenges\\manca.ch2"));
    EXPECT_EQ(inst.leggi("Challenges\\FileUnione.ch2"), inst.leggi("Challenges\\a.ch2"));
}

// ---------------------------------------------------------------------------------------------

namespace {
QByteArray recordVecchio(const QString &nome, const QStringList &performance, const char *codice = "123") {
    Record r(layoutGiocatoreChallengeVecchio());
    QString p;
    // Each result takes four characters, so a blank one in front keeps its place: a blank, 1200
    // and 1100 become four blanks, 1200, 1100.
    for (const QString &x : performance) p += x.leftJustified(4);
    // The listed fields are first written with nothing in them, so that none of them is left in
    // the never-written state; the test values follow.
    for (const char *campo : {"CognomeNome", "Citta", "CodiceIndividuale", "AnnoNascita", "Sesso", "NumeroGareDisputate",
                              "Performance", "EloGiovanile", "ProvinciaResidenza", "Categoria", "FasciaGiovanile",
                              "SiglaCircolo", "FasciaEta", "Riservato", "FlagAmmissione", "PosizioneChallenge",
                              "PunteggioGrandPrix", "NumeroRisultatiValidi"})
        r.set(campo, QString());
    r.set("CognomeNome", nome);
    r.set("CodiceIndividuale", QString::fromUtf8(codice));
    r.set("Performance", p);
    r.set("Riservato", "Z");
    r.set("PunteggioGrandPrix", "2300");
    return r.byte();
}
}  // namespace

TEST(ConversioneChallenge, ConvertsWholeRecordsOrdersTheResultsAndReadsTheBaseDataFirst) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    scriviChallenge(inst, {.nome = "attuale", .giocatori = 1});
    frmChallenge &f = carica(t);
    // Three records and 100 stray bytes that do not make another one. The conversion must give
    // three players and drop the tail.
    const QByteArray vecchio = recordVecchio("ROSSI", {"", "1200", "1100"}) + recordVecchio("B", {"1500"}) +
                               recordVecchio("C", {}) + QByteArray(100, 'x');
    inst.scrivi("zrt\\Gpx_arc.001", vecchio);
    // The first answer is the old file and the second the new circuit. The base data is never
    // asked for: its path comes from the old file's, with Gpx_arc turned into Gpx_dat.
    auto converti = [&](const char *nome) {
        t.ui().rispondiFile(inst.percorso("zrt/Gpx_arc.001"));
        t.ui().rispondiFile(inst.percorso(QString::fromUtf8(nome)));
        f.azione("mnuFileNew")->trigger();
    };
    // The old base data missing: the error report, nothing written.
    t.ui().rispondi(Risposta::OK);
    converti("Challenges/x");
    EXPECT_TRUE(t.ui().ultimoMessaggio().startsWith("Attenzione - Errore n.  53")) << t.ui().ultimoMessaggio().toStdString();
    EXPECT_EQ(inst.leggi("basi\\ultimo.ch2"), "attuale.ch2\r\n");
    EXPECT_FALSE(inst.esiste("Challenges\\x.ch2"));
    EXPECT_FALSE(inst.esiste("Challenges\\x.dt2"));

    struct Caso {
        const char *tabella, *tipo;
    } casi[] = {{"1", "Tabella Tagliata"}, {"0", "Tabella Intera"}, {"2", "Tabella Intera"}};
    for (const Caso &c : casi) {
        // Three lines of old base data. The 7 at the start becomes NumeroPartecipanti, the quotes
        // keep the comma inside the first title, and the last number picks the table: 1 gives
        // Tabella Tagliata, 0 and 2 give Tabella Intera.
        inst.scrivi("zrt\\Gpx_dat.001", QByteArray("7,4,3\r\n\"Titolo, uno\",Due,Tre\r\nvescora,5,40,") + c.tabella + "\r\n");
        if (inst.esiste("Challenges\\x.ch2")) t.ui().rispondi(Risposta::Yes);  // the replacement
        converti("Challenges/x");
        EXPECT_EQ(f.TipoTabellaElo, c.tipo);
        // Splitting at \n leaves the \r at the end of the line, so it is part of the expected
        // value. Index 9 is the tenth line.
        EXPECT_EQ(inst.leggi("Challenges\\x.dt2").split('\n').value(9), QByteArray(c.tipo) + "\r");
    }
    EXPECT_EQ(inst.leggi("basi\\ultimo.ch2"), "x.ch2\r\n");
    EXPECT_EQ(f.NomeChallenge, "x.ch2");
    EXPECT_EQ(f.NumeroPartecipanti, 7);
    EXPECT_EQ(f.Testo1, "Titolo, uno");
    const std::vector<Record> g = leggiGiocatoriChallenge(inst, "x");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(inst.leggi("Challenges\\x.ch2").size(), 3 * 512);
    // The blank first result goes behind the played ones: blank, 1200, 1100 is stored as 1200,
    // 1100, blank.
    EXPECT_EQ(risultatoGara(g[0], 1).testo(), "1200...000...");
    EXPECT_EQ(risultatoGara(g[0], 2).testo(), "1100...000...");
    EXPECT_EQ(risultatoGara(g[0], 3).testo(), "    ...000...");
    EXPECT_EQ(risultatoGara(g[0], 13).testo(), "    ...000...");
    // A result is 13 characters long and 13 of them are written, 169 in all; the rest of the 312
    // stays blank.
    EXPECT_EQ(g[0].get("RisultatiGara").mid(169), QString(312 - 169, u' '));
    EXPECT_EQ(g[0].get("PunteggioGrandPrix"), "2300 ");
    EXPECT_EQ(g[0].get("CodiceIndividuale"), "123  ");
    EXPECT_EQ(g[0].byte().at(365), 'Z');
    // These two fields get nothing from the conversion and stay in the never-written state, which
    // is not the same as blanks.
    EXPECT_TRUE(g[0].maiScritto("CodiceScuola"));
    EXPECT_TRUE(g[0].maiScritto("NumeroVittorie"));

    // Short old base data: the standard report, the pointer and the files as they were.
    inst.scrivi("zrt\\Gpx_dat.001", "7,4,3\r\n");
    const QByteArray prima = inst.leggi("Challenges\\x.ch2") + inst.leggi("Challenges\\x.dt2");
    t.ui().rispondi(Risposta::OK);
    // An ending in capitals is not recognised here, so the new file would be called y.CH2.ch2, and
    // that is the name checked below.
    converti("Challenges/y.CH2");
    EXPECT_TRUE(t.ui().ultimoMessaggio().startsWith("Attenzione - Errore n.  62")) << t.ui().ultimoMessaggio().toStdString();
    EXPECT_FALSE(inst.esiste("Challenges\\y.CH2.ch2"));
    EXPECT_EQ(inst.leggi("Challenges\\x.ch2") + inst.leggi("Challenges\\x.dt2"), prima);

    EXPECT_EQ(nomeChallengeConvertita("/c/x"), "x.ch2");
    EXPECT_EQ(nomeChallengeConvertita("c:\\c\\x.CH2"), "x.CH2.ch2");
    EXPECT_EQ(nomeChallengeConvertita("x.ch2"), "x.ch2");
    EXPECT_EQ(percorsoDatiVecchi("/z/Gpx_arc.abc"), "/z/Gpx_dat.abc");
}

// ---------------------------------------------------------------------------------------------

TEST(AnagraficheChallenge, LoadsTheArchivesValuesAndRefillsTheCircuitTable) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    Record conElo = giocatoreChallengeCon("VECCHIO", 7, {{"EloGiovanile", "999"}, {"FasciaGiovanile", "U1"}},
                                          {"1300"});
    // DOPPIO repeats the code of the first player, the code 8 of IGNOTO is not in the archive, and
    // the player behind SENZAELO has no rating there.
    scriviChallenge(inst, {.nome = "c",
                           .recordGiocatori = {conElo, giocatoreChallenge("IGNOTO", 8), giocatoreChallenge("DOPPIO", 7),
                                               giocatoreChallenge("SENZAELO", 9)},
                           .database = true});
    aggiungiArchivio(inst, 7, QStringLiteral("UN NOME DI VENTICINQUE CH"), QDate(1994, 6, 2), 1500);
    apriArchivioLocale(Installazione(inst.cartella()))
        .esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (7, 'LAMPO', 1600)");
    aggiungiArchivio(inst, 9, QStringLiteral("SENZA ELO"), QDate(2010, 1, 1), QVariant());
    frmChallenge &f = carica(t);
    const QByteArray risultati = leggiGiocatoriChallenge(inst, "c")[0].getByte("RisultatiGara");
    // Two answers: one for the code not found, one for the closing message. From here on carica is
    // this lambda and hides the helper of the same name, so the window has to be loaded above.
    auto carica = [&] {
        t.ui().rispondi(Risposta::OK);
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuElaborazioniCaricamentoAnagrafiche")->trigger();
    };
    carica();
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    int anomalie = 0;
    for (const auto &p : t.ui().prompts()) anomalie += p.testo == "Attenzione anomalia: codice non trovato";
    EXPECT_EQ(anomalie, 1);
    std::vector<Record> g = leggiGiocatoriChallenge(inst, "c");
    // The archive name has 25 characters and the circuit's field 20, so it is cut. The birth year
    // shrinks to its last two digits, 1994 to 94.
    EXPECT_EQ(g[0].get("CognomeNome"), "UN NOME DI VENTICINQ");
    EXPECT_EQ(g[0].get("AnnoNascita"), "94");
    EXPECT_EQ(g[0].get("EloGiovanile"), "1500");
    EXPECT_EQ(g[0].get("CodiceScuola"), "12345");
    EXPECT_EQ(g[0].get("ProvinciaResidenza"), "RM");
    // The band U1 and the results belong to the circuit and must survive the load unchanged.
    EXPECT_EQ(g[0].get("FasciaGiovanile"), "U1");
    EXPECT_EQ(g[0].getByte("RisultatiGara"), risultati);
    EXPECT_EQ(g[1].get("CognomeNome").trimmed(), "IGNOTO");
    // Without a rating in the chosen list the field holds four zero characters, not blanks and not
    // 0.
    EXPECT_EQ(g[3].get("EloGiovanile"), QString(4, QChar(0)));

    // Another list, run again: the ratings from it; the table holds each found player once.
    f.ArchivioElo = QStringLiteral("lampo");
    carica();
    g = leggiGiocatoriChallenge(inst, "c");
    // Both records with code 7 take the new rating, and lampo has to find the row stored under
    // LAMPO.
    EXPECT_EQ(g[0].get("EloGiovanile"), "1600");
    EXPECT_EQ(g[2].get("EloGiovanile"), "1600");
    Database db(inst.percorso("Challenges\\c.mdb"));
    QStringList righe;
    for (Recordset rs = db.apriRecordset("SELECT idCodice, CognomeNome FROM Anagrafe ORDER BY idCodice"); !rs.Eof();
         rs.MoveNext())
        righe << rs.campo(0).toString() + u':' + rs.campo(1).toString();
    // The load has run twice and code 7 stands twice in the circuit, yet it gives one row here,
    // with the full name of 25 characters.
    EXPECT_EQ(righe, (QStringList{"7:UN NOME DI VENTICINQUE CH", "9:SENZA ELO"}));
}

TEST(AnagraficheChallenge, ACircuitWithoutPlayersIsLeftAloneWithoutAMessage) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "vuota", .database = true});
    frmChallenge &f = carica(t);
    const size_t prima = t.ui().prompts().size();
    f.azione("mnuElaborazioniCaricamentoAnagrafiche")->trigger();
    EXPECT_EQ(t.ui().prompts().size(), prima);
}

// ---------------------------------------------------------------------------------------------

TEST(ImportaDatiTorneo, ShowsTheOtherListAndCopiesTheRecordShownUnlessItsCodeIsHere) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    scriviChallenge(inst, {.nome = "qui", .giocatori = 1, .tornei = {torneo("001"), torneo("   ")}});
    // Codes 001 and blanks are also in the current circuit; 005, 006 and 007 are not. Row r of the
    // grid shows altri[r - 1], since row 0 is the heading.
    const std::vector<Record> altri = {torneo("001"), torneo("   "), torneo("005", "V", "gara5"), torneo("006"),
                                       torneo("007")};
    scriviChallenge(inst, {.nome = "altra", .tornei = altri, .puntatore = false});
    // The same list elsewhere: the copy reads the file shown, not Challenges\ under its name.
    inst.scrivi("altrove\\altra.pt2", inst.leggi("Challenges\\altra.pt2"));
    // The file of the same name in Challenges is emptied, so reading it by mistake would bring no
    // tournaments.
    inst.scrivi("Challenges\\altra.pt2", QByteArray());
    frmChallenge &f = carica(t);
    PannelloArchiviChallenge &p = f.pannello<PannelloArchiviChallenge>();
    GridData &g = p.msgImportaDatiTorneo()->dati();
    auto apri = [&](const QString &file) {
        t.ui().rispondiFile(file);
        p.cmdImportaDatiTorneo_Click();
    };
    apri(inst.percorso("altrove/altra.pt2"));
    ASSERT_EQ(g.Rows(), 6);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), "");
        EXPECT_EQ(g.TextMatrix(r, 1), QString::number(r));
    }
    EXPECT_EQ(g.TextMatrix(3, 2), "005");
    EXPECT_FALSE(p.msgImportaDatiTorneo()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloGestioneChallenge>().txtNumeroTorneo()->isHidden());

    struct Caso {
        int riga;
        bool copiato;
    } casi[] = {{1, false}, {2, false}, {3, true}};
    const Installazione i(inst.cartella());
    const FileChallenge qui(i, "qui.ch2");
    for (const Caso &c : casi) {
        // The grid is hidden after a refusal, so each round opens the list again. The double click
        // takes the record from the current row, which is why setRow comes before it.
        apri(inst.percorso("altrove/altra.pt2"));
        const size_t prima = leggiTorneiChallenge(qui).size();
        t.ui().rispondi(Risposta::OK);
        g.setRow(c.riga);
        p.msgImportaDatiTorneo_DblClick();
        EXPECT_EQ(leggiTorneiChallenge(qui).size(), prima + (c.copiato ? 1 : 0)) << c.riga;
        if (!c.copiato) {
            EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Codice già presente");
            EXPECT_EQ(t.ui().prompts().back().titolo, "Caricamento tornei");
            EXPECT_TRUE(p.msgImportaDatiTorneo()->isHidden());
        }
    }
    // altri[2] is the 005 of row 3. It goes to the end of the list, and the whole record is
    // compared, status and file name included.
    EXPECT_EQ(leggiTorneiChallenge(qui).back(), altri[2]);
    // The current circuit's own list: every tournament refused; a name without a file: error 53.
    apri(inst.percorso("Challenges/qui.pt2"));
    // Each record is refused, so g.Rows() stays the same although every round fills the grid
    // again. By now the circuit has three tournaments: 001, the blank one and the copied 005.
    for (int r = 1; r < g.Rows(); ++r) {
        t.ui().rispondi(Risposta::OK);
        apri(inst.percorso("Challenges/qui.pt2"));
        g.setRow(r);
        p.msgImportaDatiTorneo_DblClick();
        EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Codice già presente");
    }
    t.ui().rispondiFile(inst.percorso("Challenges/nessuna.pt2"));
    t.ui().rispondi(Risposta::OK);
    // The handler is called directly and not through an action, so it runs inside f.esegui for its
    // error to end in the report checked below.
    f.esegui([&] { p.cmdImportaDatiTorneo_Click(); });
    EXPECT_TRUE(t.ui().ultimoMessaggio().startsWith("Attenzione - Errore n.  53")) << t.ui().ultimoMessaggio().toStdString();
    EXPECT_FALSE(inst.esiste("Challenges\\nessuna.pt2"));
}

// ---------------------------------------------------------------------------------------------

TEST(ArchiviChallengeScenario, MergeThenSaveThenLoadTheArchive) {
    InstallazioneTemp inst;
    // Code 3 is in both circuits, so the merge gives A1, A2, A3, B4 and B5. They stand in code
    // order, which lets record i stand for code i + 1 in the checks below.
    scriviChallenge(inst, {.nome = "a", .recordGiocatori = {giocatoreChallenge("A1", 1), giocatoreChallenge("A2", 2),
                                                             giocatoreChallenge("A3", 3)}});
    scriviChallenge(inst, {.nome = "b", .recordGiocatori = {giocatoreChallenge("B3", 3), giocatoreChallenge("B4", 4),
                                                             giocatoreChallenge("B5", 5)}, .puntatore = false});
    for (int c = 1; c <= 5; ++c)
        aggiungiArchivio(inst, c, QStringLiteral("ARCHIVIO %1").arg(c), QDate(2010 + c, 1, 1), 1000 + c);
    // The archive load comes last because it takes its ratings from the list chosen in the form
    // and saved with cmdSalvaDatiBase. Each of the five codes is in the archive, so a single OK
    // for the closing message is enough.
    const EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                          "click cmdChallenge\n"
                                                          "file Challenges/a.dt2\n"
                                                          "file Challenges/b.dt2\n"
                                                          "file Challenges/ab.dt2\n"
                                                          "answer OK\n"
                                                          "click mnuUnisciChallenges\n"
                                                          "dump sbStatusBar\n"
                                                          "set txtInput(1) 5\n"
                                                          "choose cmbNomeArchivioElo vescora\n"
                                                          "click cmdSalvaDatiBase\n"
                                                          "answer OK\n"
                                                          "click mnuElaborazioniCaricamentoAnagrafiche\n"),
                                           inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("ab.ch2\n")) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi("basi\\ultimo.ch2"), "ab.ch2\r\n");
    const std::vector<Record> g = leggiGiocatoriChallenge(inst, "ab");
    ASSERT_EQ(g.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g[size_t(i)].get("CognomeNome").trimmed(), QStringLiteral("ARCHIVIO %1").arg(i + 1));
        EXPECT_EQ(g[size_t(i)].get("EloGiovanile"), QString::number(1001 + i));
    }
}
