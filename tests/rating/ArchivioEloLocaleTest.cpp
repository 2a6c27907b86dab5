// Posting a tournament into the local archive: the rating row's update, the tournament row's
// columns, the unlinked players' question, and the command from the menu with its mark, its
// questions and the transaction that an error rolls back.
#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/DbConnessione.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/ArchivioEloLocale.h"
#include "rating/TorneoElo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The figures are text, with a decimal comma as in 3,5 and empty strings when no game was rated;
// giocate alone is a number.
FigureReport figure(long g, const char *punti, const char *variazione, const char *media, const char *nuovo) {
    FigureReport f;
    f.giocate = g;
    f.punti = QString::fromUtf8(punti);
    f.variazione = QString::fromUtf8(variazione);
    f.media = QString::fromUtf8(media);
    f.nuovoElo = QString::fromUtf8(nuovo);
    return f;
}

Database archivio(const InstallazioneTemp &inst) { return Database(inst.percorso(QStringLiteral("archivi\\database.mdb"))); }

int righe(const InstallazioneTemp &inst, const char *tabella) {
    return archivio(inst).apriRecordset(QString::fromLatin1(tabella)).RecordCount();
}

// Reads the tournament file again at each call, so it sees the mark as saved and not as the open
// window holds it. A posted tournament has S.
QString marca(const InstallazioneTemp &inst) {
    return Record(layoutRecordTorneo(), inst.leggi(QStringLiteral("tornei\\Prova.dt3"))).get("StatusAggiornamentoElo");
}

// Pads to 25 characters, the width at which names come back from the records; a longer name is not
// cut.
QString nome25(const char *nome) { return QString::fromLatin1(nome).leftJustified(25, u' '); }

// Four players of a two-round tournament on the list "giov_crl" (the archive spells it "Giov_Crl"):
// ROSSI (code 101, K 20, rating row n 45, m 1750), VERDI (code 40000, K 0, rating row), BIANCHI
// (code 303, K 20, no rating row), NERI (no code). Round 1: ROSSI beat VERDI, BIANCHI beat NERI;
// round 2: ROSSI - BIANCHI without result, VERDI and NERI unpaired.
void torneoQuattro(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.giocatori = 4, .turni = 2, .turnoInCorso = 2, .turnoAttivo = 1, .archivioElo = "giov_crl"});
    // Gives a function that fills in a player's code and colours, one letter for each round: BN is
    // B in round 1 and N in round 2. The inner lambda keeps the pointers and not the characters,
    // so pass string literals.
    auto codice = [](const char *c, const char *colori) {
        return [=](Record &r) {
            r.set("CodiceIndividuale", QString::fromLatin1(c));
            r.set("Colore", QString::fromLatin1(colori));
        };
    };
    // Each pair is the opponent's number in this list, counted from 1, and the result: {2, "1"} is
    // ROSSI's win over VERDI. Opponent 0 means unpaired. A game is written on both players, and
    // the two sides must agree.
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("ROSSI", "1700", "20", {{2, "1"}, {3, "."}}, codice("101", "BN")),
                     giocatoreElo("VERDI", "1600", "0", {{1, "0"}, {0, "."}}, codice("40000", "N")),
                     giocatoreElo("BIANCHI", "1500", "20", {{4, "1"}, {1, "."}}, codice("303", "BB")),
                     giocatoreElo("NERI", "1400", "20", {{3, "0"}, {0, "."}}, codice("0", "N"))});
    Database db = archivio(inst);
    // The placeholders are code, archive, rating, opponents' average and games in that average.
    // The fixed 10, 4 and 7 are the counts that one win takes to 11, 5 and 8. The archive ratings
    // differ from the tournament's, 1690 against 1700 for ROSSI, so the tests can tell which one
    // was used.
    const QString riga = QStringLiteral(
        "INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente, NumeroValutazioni, "
        "NumeroValutazioniPeriodo, MediaEloAvversari, NumeroPartiteMedia, NumeroPuntiMedia) "
        "VALUES (?, ?, ?, 30, 10, 4, ?, ?, 7)");
    db.esegui(riga, {101, "Giov_Crl", 1690, 1750, 45});
    db.esegui(riga, {40000, "Giov_Crl", 1610, 1500, 3});
    db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)"), {101, "ROSSI"});
}

// Queues the answers before the command runs, since the prompts come up while it is running. The
// closing message takes one too, so a full posting needs three.
void rispondi(AppTest &t, int quante) {
    for (int i = 0; i < quante; ++i) t.ui().rispondi(Risposta::OK);
}

}  // namespace

// The new average is weighted by games: (45 × 1750 + 5 × 1800) / 50 = 1755. Points lose their
// fraction, 20 + 3.5 giving 23. The rating is taken from nuovoElo and not worked out from the
// change, since 1790 + 12 would be 1802 and not 1812.
TEST(ArchivioEloLocale, TheRatingRowAfterATournament) {
    const RigaArchivioElo prima{.elo = 1790, .valutazioni = 100, .valutazioniPeriodo = 8, .mediaAvversari = 1750,
                                .partiteMedia = 45, .puntiMedia = 20};
    // A new rating of 0 is stored as 1, but without a rated game the old rating stays as it is,
    // even -1500.
    const struct {
        const char *cosa;
        RigaArchivioElo prima;
        FigureReport f;
        RigaArchivioElo dopo;
    } casi[] = {
        {"five games", prima, figure(5, "3,5", "+12", "1800", "1812"), {1812, 105, 13, 1755, 50, 23}},
        {"no rated game", prima, figure(0, "", "", "", ""), {1790, 100, 8, 1750, 45, 20}},
        {"new rating 0", prima, figure(1, "0", "-40", "1800", "0"), {1, 101, 9, 1751, 46, 20}},
        {"a new row", RigaArchivioElo{.elo = 1500}, figure(2, "1,5", "+3", "1481", "1503"), {1503, 2, 2, 1481, 2, 1}},
        {"a new row, no game", RigaArchivioElo{.elo = -1500}, figure(0, "", "", "", ""), {-1500, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : casi) {
        const RigaArchivioElo d = aggiornaRigaArchivioElo(c.prima, c.f);
        // The six fields are compared at once. A field added to the row has to go into both lists,
        // or it is left unchecked.
        EXPECT_EQ((std::array{d.elo, d.valutazioni, d.valutazioniPeriodo, d.mediaAvversari, d.partiteMedia, d.puntiMedia}),
                  (std::array{c.dopo.elo, c.dopo.valutazioni, c.dopo.valutazioniPeriodo, c.dopo.mediaAvversari,
                              c.dopo.partiteMedia, c.dopo.puntiMedia}))
            << c.cosa;
    }
}

TEST(ArchivioEloLocale, ThePlacedPlayersAreTheLastInRecordOrder) {
    auto al = [](const char *nome, const char *posizione) {
        return giocatore(QString::fromLatin1(nome), [=](Record &r) { r.set("PosizioneClassifica", posizione); });
    };
    // A and C are both first, and C wins as the later one; the spaces before a number do not
    // matter. Nobody is second, so secondo stays empty, and D's fourth place is passed over.
    const Classificati c = classificati({al("A", "  1"), al("B", "  3"), al("C", "1"), al("D", "  4")});
    EXPECT_EQ(c.primo, nome25("C"));
    EXPECT_FALSE(c.secondo.has_value());
    EXPECT_EQ(c.terzo, nome25("B"));
}

TEST(ArchivioEloLocale, TheTournamentRowsColumns) {
    // Starts from a record with these four fields blanked, lets the caller fill in some, and puts
    // the columns in a map, where one that was left out shows as a count of 0.
    auto colonne = [](const std::function<void(Record &)> &riempi) {
        Record r(layoutRecordTorneo());
        for (const char *campo : {"EloItalia", "DataInizio", "DataFine", "OrarioInizio"}) r.set(campo, "");
        riempi(r);
        std::map<QString, QVariant> m;
        for (const auto &[k, v] : colonneTorneoAggiornato(r, {})) m[k] = v;
        return m;
    };
    // For si, in small or capital letters, the column is written; for no it is left out rather
    // than written as false.
    for (const auto &[testo, vero] : std::vector<std::pair<const char *, bool>>{{"si", true}, {"SI", true}, {"no", false}})
        EXPECT_EQ(colonne([&](Record &r) { r.set("EloItalia", testo); }).count(QStringLiteral("EloItalia")), vero ? 1u : 0u)
            << testo;

    // 31 February is no date, so DataInizio is left out while the other columns are still written.
    // The year 24 is read as 2024.
    const auto m = colonne([](Record &r) {
        r.set("DataInizio", "31/02/24");
        r.set("DataFine", "03/03/24");
        r.set("OrarioInizio", "15:30");
        r.set("Localita", "MILANO");
        r.set("CircoloOrganizzatore", "MI");
        r.set("MediaElo", "1654");
    });
    EXPECT_EQ(m.count(QStringLiteral("DataInizio")), 0u);
    EXPECT_EQ(m.at(QStringLiteral("DataFine")).toDate(), QDate(2024, 3, 3));
    EXPECT_EQ(m.at(QStringLiteral("OrarioInizio")).toTime(), QTime(15, 30));
    EXPECT_EQ(m.at(QStringLiteral("Localita")).toString(), QString::fromLatin1("MILANO").leftJustified(20, u' '));
    EXPECT_EQ(m.at(QStringLiteral("CircoloOrg")).toString(), QStringLiteral("MI"));
    EXPECT_EQ(m.at(QStringLiteral("MediaElo")).toDouble(), 1654);
    // An hour past 23, or a point in place of the colon, gives no time.
    EXPECT_FALSE(leggiOrario(QStringLiteral("25:00")).has_value());
    EXPECT_FALSE(leggiOrario(QStringLiteral("15.30")).has_value());
}

TEST(ArchivioEloLocale, TheUnlinkedPlayersQuestion) {
    EXPECT_EQ(domandaNonCollegati({{3, nome25("BIANCHI")}, {4, nome25("NERI")}}),
              QStringLiteral("Attenzione: i seguenti giocatori sono senza corrispondenza con l'archivio\r\n"
                             " 3 BIANCHI                  \r\n"
                             " 4 NERI                     \r\n"
                             "\r\nProseguo?"));
}

TEST(ArchivioEloLocale, PostingFromTheMenu) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    torneoQuattro(inst);
    frmTorneo &f = avviaFinestraTorneo(t);
    rispondi(t, 3);
    eseguiVoce(f, "mnuAggiornamentoEloArchivio");

    const auto &p = t.ui().prompts();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].testo, QStringLiteral("Aggiornamento dell'archivio Elo"));
    EXPECT_EQ(p[0].pulsanti, Pulsanti::OKCancel);
    EXPECT_EQ(p[1].testo, domandaNonCollegati({{3, nome25("BIANCHI")}, {4, nome25("NERI")}}));
    EXPECT_EQ(p[2].testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(p[2].titolo, QStringLiteral("Fine operazione"));
    EXPECT_EQ(marca(inst), QStringLiteral("S"));
    const GridData &g = f.pannello<PannelloReport>().msgStampe()->dati();
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    // Finds a player's row in the report by the name in column 3, whatever its case or padding.
    // The search begins at row 1, and -1 means not found, so a result has to be above 0 before it
    // is used.
    auto rigaDi = [&](const char *nome) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 3).trimmed().compare(QString::fromLatin1(nome), Qt::CaseInsensitive) == 0) return r;
        return -1;
    };
    const int rossi = rigaDi("ROSSI");
    ASSERT_GT(rossi, 0);

    Database db = archivio(inst);
    Recordset t1 = db.apriRecordset(QStringLiteral("TorneiAggiornati"));
    ASSERT_EQ(t1.RecordCount(), 1);
    // Kept to check that the history and game rows further down belong to this very tournament.
    const QVariant id = t1.campo(QStringLiteral("idTorneo"));
    EXPECT_EQ(t1.campo(QStringLiteral("DataAggiornamento")).toDateTime(), istanteTest());
    EXPECT_EQ(t1.campo(QStringLiteral("NumeroGiocatori")).toInt(), 4);
    EXPECT_EQ(t1.campo(QStringLiteral("NomeArchivioElo")).toString().trimmed(), QStringLiteral("giov_crl"));

    // ROSSI: one rated game, a win over VERDI (1600).
    Recordset r = db.apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 101"));
    // The expected rating is read from column 15 of the report: the test checks that the archive
    // gets the figure shown, and does not repeat the Elo formula.
    const long nuovo = static_cast<long>(basic::Val(g.TextMatrix(rossi, 15)));
    EXPECT_EQ(r.campo(QStringLiteral("EloCorrente")).toInt(), nuovo);
    // The row stored under Giov_Crl is the one updated, though the tournament says giov_crl: its
    // counts go on from 10, 4 and 7, where a new row would begin from nothing.
    EXPECT_EQ(r.campo(QStringLiteral("NumeroValutazioni")).toInt(), 11);
    EXPECT_EQ(r.campo(QStringLiteral("NumeroValutazioniPeriodo")).toInt(), 5);
    // That is 1746.7, rounded to the nearest whole number. The 1600 is VERDI's rating in the
    // tournament, not the 1610 of his archive row.
    EXPECT_EQ(r.campo(QStringLiteral("MediaEloAvversari")).toInt(), 1747);  // (1600 + 45 × 1750) / 46
    EXPECT_EQ(r.campo(QStringLiteral("NumeroPartiteMedia")).toInt(), 46);
    EXPECT_EQ(r.campo(QStringLiteral("NumeroPuntiMedia")).toInt(), 8);
    EXPECT_EQ(r.campo(QStringLiteral("DataAggiornamento")).toDateTime(), istanteTest());
    EXPECT_EQ(db.apriRecordset(QStringLiteral("Anagrafe")).campo(QStringLiteral("DataAggiornamento")).toDateTime(),
              istanteTest());
    // VERDI, K 0: his row untouched. BIANCHI: a new row, K 45, then his tournament's new rating.
    Recordset v = db.apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 40000"));
    EXPECT_EQ(v.campo(QStringLiteral("EloCorrente")).toInt(), 1610);
    EXPECT_FALSE(v.campo(QStringLiteral("DataAggiornamento")).isValid());
    Recordset b = db.apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 303"));
    ASSERT_EQ(b.RecordCount(), 1);
    // The new row takes the tournament's spelling of the archive name, and its K is not the 20 he
    // has in the tournament.
    EXPECT_EQ(b.campo(QStringLiteral("idArchivio")).toString(), QStringLiteral("giov_crl"));
    EXPECT_EQ(b.campo(QStringLiteral("KappaCorrente")).toInt(), 45);
    EXPECT_EQ(b.campo(QStringLiteral("EloCorrente")).toInt(), static_cast<int>(basic::Val(g.TextMatrix(rigaDi("BIANCHI"), 15))));
    EXPECT_EQ(b.campo(QStringLiteral("NumeroValutazioni")).toInt(), 1);  // his win over NERI
    // History rows of ROSSI and BIANCHI only.
    Recordset a = db.apriRecordset(QStringLiteral("SELECT * FROM Aggiornamenti WHERE IDGiocatore = 101"));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.campo(QStringLiteral("IDTorneo")), id);
    EXPECT_EQ(a.campo(QStringLiteral("PartiteGiocate")).toInt(), 1);
    EXPECT_EQ(a.campo(QStringLiteral("PuntiFatti")).toDouble(), 1);
    EXPECT_EQ(a.campo(QStringLiteral("NuovoElo")).toInt(), nuovo);
    EXPECT_EQ(a.campo(QStringLiteral("VariazioneElo")).toDouble(), basic::Val(g.TextMatrix(rossi, 11)));
    EXPECT_EQ(a.campo(QStringLiteral("Performance")).toDouble(), basic::Val(g.TextMatrix(rossi, 13)));
    EXPECT_EQ(righe(inst, "Aggiornamenti"), 2);
    // Games: ROSSI - VERDI both sides, ROSSI - BIANCHI both sides with "."; nothing against NERI.
    QStringList giochi;
    // Sorted by round and player so that the rows can be compared as a list, each joined into one
    // text. The opponent's rating is the tournament's, and VERDI's side is there too, although his
    // rating row is left alone.
    for (Recordset ri = db.apriRecordset(QStringLiteral("SELECT * FROM RisultatiIndividuali ORDER BY Turno, idGiocatore"));
         !ri.Eof(); ri.MoveNext()) {
        QStringList c;
        for (const char *campo : {"Turno", "idGiocatore", "IdAvversario", "EloAvversario", "Risultato", "Colore"})
            c << ri.campo(QString::fromLatin1(campo)).toString();
        EXPECT_EQ(ri.campo(QStringLiteral("IDTorneo")), id);
        giochi << c.join(u' ');
    }
    EXPECT_EQ(giochi, (QStringList{"1 101 40000 1600 1 B", "1 40000 101 1700 0 N", "2 101 303 1500 . N",
                                   "2 303 101 1700 . B"}));

    // A second posting is refused and adds nothing.
    rispondi(t, 3);
    // The refusal comes only after two other prompts, so it uses the third answer. The list of
    // prompts goes on from the first posting, hence index 5.
    eseguiVoce(f, "mnuAggiornamentoEloArchivio");
    ASSERT_EQ(t.ui().prompts().size(), 6u);
    EXPECT_EQ(t.ui().prompts()[5].testo, QStringLiteral("Attenzione: il torneo risulta già aggiornato"));
    EXPECT_EQ(righe(inst, "TorneiAggiornati"), 1);
    EXPECT_EQ(righe(inst, "Aggiornamenti"), 2);
    EXPECT_EQ(righe(inst, "RisultatiIndividuali"), 4);
}

TEST(ArchivioEloLocale, CancelAtEitherQuestionWritesNothing) {
    // 1 cancels the first prompt, 2 accepts it and cancels the second. Each round of the loop has
    // its own AppTest, so no answer or file is left over from the one before.
    for (int domanda : {1, 2}) {
        AppTest t;
        const InstallazioneTemp &inst = t.installazione;
        torneoQuattro(inst);
        frmTorneo &f = avviaFinestraTorneo(t);
        // Read once the window is open, so that the comparison covers the command alone.
        const QByteArray giocatori = inst.leggi(QStringLiteral("tornei\\Prova.plr"));
        if (domanda == 2) t.ui().rispondi(Risposta::OK);
        t.ui().rispondi(Risposta::Cancel);
        eseguiVoce(f, "mnuAggiornamentoEloArchivio");
        EXPECT_EQ(t.ui().prompts().size(), size_t(domanda));
        EXPECT_NE(marca(inst), QStringLiteral("S")) << domanda;
        EXPECT_EQ(inst.leggi(QStringLiteral("tornei\\Prova.plr")), giocatori) << domanda;
        EXPECT_EQ(righe(inst, "TorneiAggiornati"), 0) << domanda;
        EXPECT_EQ(righe(inst, "ArchivioElo"), 2) << domanda;
    }
}

TEST(ArchivioEloLocale, AFailureAmongTheGamesLeavesTheArchiveAsItWas) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    torneoQuattro(inst);
    const QString marcaPrima = marca(inst);
    frmTorneo &f = avviaFinestraTorneo(t);
    {
        Database db = archivio(inst);
        // The trigger is stored in the database file and stops the first game row of round 2.
        // RAISE(ABORT) undoes just the failing statement, so rows inserted earlier in the
        // transaction go away only if the posting rolls it back.
        db.connessione().esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON RisultatiIndividuali "
                                               "WHEN NEW.Turno = 2 BEGIN SELECT RAISE(ABORT, 'guasto'); END"));
    }
    rispondi(t, 3);
    eseguiVoce(f, "mnuAggiornamentoEloArchivio");
    ASSERT_EQ(t.ui().prompts().size(), 3u);
    // The error message stands where FATTO! would be, and takes the third OK.
    EXPECT_TRUE(t.ui().prompts()[2].testo.startsWith(QStringLiteral("Attenzione - Errore n. ")))
        << t.ui().prompts()[2].testo.toStdString();
    EXPECT_EQ(marca(inst), marcaPrima);
    EXPECT_EQ(righe(inst, "TorneiAggiornati"), 0);
    EXPECT_EQ(righe(inst, "Aggiornamenti"), 0);
    EXPECT_EQ(righe(inst, "RisultatiIndividuali"), 0);
    EXPECT_EQ(righe(inst, "ArchivioElo"), 2);
    EXPECT_FALSE(archivio(inst).apriRecordset(QStringLiteral("Anagrafe")).campo(QStringLiteral("DataAggiornamento")).isValid());

    // Mended, the tournament is posted again, once.
    archivio(inst).connessione().esegui(QStringLiteral("DROP TRIGGER guasto"));
    rispondi(t, 3);
    eseguiVoce(f, "mnuAggiornamentoEloArchivio");
    ASSERT_EQ(t.ui().prompts().size(), 6u);
    EXPECT_EQ(t.ui().prompts()[5].testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(righe(inst, "TorneiAggiornati"), 1);
    EXPECT_EQ(righe(inst, "Aggiornamenti"), 2);
    EXPECT_EQ(righe(inst, "RisultatiIndividuali"), 4);
    // 11 and not 12: the failed attempt left no count behind.
    EXPECT_EQ(archivio(inst).apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 101"))
                  .campo(QStringLiteral("NumeroValutazioni"))
                  .toInt(),
              11);
}

TEST(ArchivioEloLocale, ForecastThenPostingTwiceInAScenario) {
    InstallazioneTemp inst;
    torneoQuattro(inst);
    // The answers are queued ahead of the click that uses them. The forecast has none because it
    // asks nothing, and it does not count as a posting: the first one after it still goes through.
    const EsitoScenario e = eseguiScenario(QString::fromUtf8("click mnuPrevisioniElo\n"
                                                             "answer OK\nanswer OK\nanswer OK\n"
                                                             "click mnuAggiornamentoEloArchivio\n"
                                                             "answer OK\nanswer OK\nanswer OK\n"
                                                             "click mnuAggiornamentoEloArchivio\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QStringList prompt = e.uscita.split(u'\n', Qt::SkipEmptyParts);
    // Three prompts for each posting, on one output line apiece, even for the unlinked players'
    // question with its line breaks.
    ASSERT_EQ(prompt.size(), 6);
    EXPECT_EQ(prompt[2], QStringLiteral("PROMPT msgbox Fine operazione | FATTO!"));
    EXPECT_TRUE(prompt[5].endsWith(QStringLiteral("| Attenzione: il torneo risulta già aggiornato")));
    EXPECT_EQ(righe(inst, "TorneiAggiornati"), 1);
    EXPECT_EQ(righe(inst, "Aggiornamenti"), 2);
    EXPECT_EQ(righe(inst, "RisultatiIndividuali"), 4);
}
