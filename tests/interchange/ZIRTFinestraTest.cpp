// The ZIRT commands of the main window: the export, the import through the import frame, the
// chooser's conversion, the Tango crosstable, and the Tango conversion run as a scenario.
#include <gtest/gtest.h>

#include "core/RecordGiocatore.h"
#include "core/ui/frmTorneo.h"
#include "interchange/CrosstableTango.h"
#include "interchange/FileZIRT.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/Testo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The code of a draw in the Risultato field, one character per round. It is built from its code
// point so the comparisons work on a single QChar.
const QString kMezzo = QStringLiteral("\u00BD");

// Joins with CR LF and also ends the last line, as the importers' sources do. The Windows-1252
// conversion keeps each character one byte wide, which the fixed columns of a player line depend
// on.
QByteArray righe(const QStringList &l) { return aCp1252(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// Builds a round file of one bare player number per line, White then Black for each board, so {1,
// 2, 3, 4} gives boards 1-2 and 3-4. A 0 stands where there is no opponent.
QByteArray fileTurno(const std::vector<int> &numeri) {
    QByteArray b;
    for (int n : numeri) b += QByteArray::number(n) + "\r\n";
    return b;
}

// Seven players of a Swiss at round `turnoInCorso`; player 1 with an estimated rating of -1850.
frmTorneo &torneoSette(AppTest &t, int turnoInCorso, int giocatori = 7) {
    // Header and player records must be on disk before the window starts, because the start opens
    // Prova from them. The comma in the title checks that a title line is carried whole and not
    // split as a list.
    scriviTorneo(t.installazione, {.titolo1 = QStringLiteral("Open, Padova"),
                                   .giocatori = giocatori,
                                   .turni = 5,
                                   .turnoInCorso = turnoInCorso,
                                   .turnoAttivo = turnoInCorso,
                                   .tipo = QStringLiteral("S"),
                                   .modoElo = QStringLiteral("1 "),
                                   .archivioElo = QStringLiteral("LOC")});
    std::vector<Record> g;
    // Player i gets rating 1500 + i and code 100 + i, so a swapped or shifted record shows up in
    // the export: player 2 must come out as 1502, 25, 102.
    for (int i = 1; i <= giocatori; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            r.set("EloCorrente", i == 1 ? QStringLiteral("-1850") : QString::number(1500 + i));
            r.set("KappaCorrente", QStringLiteral("25"));
            r.set("CodiceIndividuale", QString::number(100 + i));
        }));
    scriviGiocatori(t.installazione, "Prova", g);
    return avviaFinestraTorneo(t);
}

// Undoes righe. The split leaves one empty string after the final CR LF, and only that one is
// dropped, so a real blank line before it still counts. Empty input gives an empty list.
QStringList righeDi(const QByteArray &b) {
    QStringList l = daCp1252(b).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

}  // namespace

// Runs the export over three states of the round file: complete, one board short, and absent at
// round 0. The numbers that are not there must come out as 0 rather than stop the export.
TEST(ZIRTFinestra, ExportWritesTheFamilyWithTheLastBoardsWhite) {
    struct Caso {
        int turno;
        std::vector<int> fileTurno;  // empty: no round file
        const char *scelto;          // the name chosen in the save dialog, under zrt
        const char *bianco;
        const char *turnoFile;
    } casi[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 0}, "PROVAX", " 7 ", "zrt\\PROVAX.1"},
        {1, {1, 2, 3, 4, 5, 6}, "PROVAX.TOR", " 0 ", "zrt\\PROVAX.1"},
        {0, {}, "PROVAX.tor", " 0 ", "zrt\\PROVAX.0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scelto);
        AppTest t;
        frmTorneo &f = torneoSette(t, c.turno);
        if (!c.fileTurno.empty()) t.installazione.scrivi(QStringLiteral("tornei\\Prova.%1").arg(c.turno), fileTurno(c.fileTurno));
        // The answers are queued before the command runs, since eseguiVoce goes through the
        // dialogs and consumes them on the way.
        t.ui().rispondiFile(t.installazione.percorso("zrt") + u'/' + QString::fromLatin1(c.scelto));
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, "mnuConversioniAZIRT");
        const Prompt &d = t.ui().prompts().at(0);
        EXPECT_EQ(d.tipo, QStringLiteral("file-save"));
        EXPECT_EQ(d.titolo, QStringLiteral("Scelta Nome di salvataggio"));
        EXPECT_EQ(d.testo, QStringLiteral("Prova"));
        EXPECT_EQ(d.cartella, t.installazione.percorso("zrt"));
        EXPECT_EQ(d.filtro,
                  QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt2)|*.dt2|"));
        EXPECT_EQ(d.indiceFiltro, 2);
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));

        // A name typed without an extension keeps all its letters.
        const QStringList tor = righeDi(t.installazione.leggi("zrt\\PROVAX.TOR"));
        // 6 head lines, 3 titles, 7 player lines, 8 pairing numbers (4 boards of two) and 2
        // closing lines make 26. The asserts below index by these offsets, so players start at 9,
        // pairings at 16 and the closing lines at 24.
        ASSERT_EQ(tor.size(), 6 + 3 + 7 + 8 + 2);
        const QString w = QString::fromLatin1(c.bianco);
        // Seven players need 4 boards, the odd one taking a board with 0. The current round stands
        // on both the first and the sixth head line.
        EXPECT_EQ(tor.mid(0, 6), (QStringList{numeroZIRT(c.turno), w, " 7 ", " 4 ", " 5 ", numeroZIRT(c.turno)}));
        EXPECT_EQ(tor[6], QStringLiteral("Open, Padova").leftJustified(30));
        EXPECT_EQ(tor[9].size(), 255);
        QStringList coppie;
        // Pads the round file to 8 numbers with zeros: six numbers become 1 to 6, 0, 0, and an
        // absent file becomes eight zeros.
        for (size_t i = 0; i < 8; ++i) coppie << numeroZIRT(i < c.fileTurno.size() ? c.fileTurno[i] : 0);
        EXPECT_EQ(tor.mid(16, 8), coppie);
        EXPECT_EQ(tor.mid(24), (QStringList{"LOC", "1 - Elo Intero Performance Tagliata"}));
        EXPECT_EQ(righeDi(t.installazione.leggi(QString::fromLatin1(c.turnoFile))), QStringList{w} + coppie);
        const QStringList elo = righeDi(t.installazione.leggi("zrt\\PROVAX.ELO"));
        // Three lines per player (rating, K, individual code), so 7 players give 21. A positive
        // number has a leading space where a negative one has its sign, as in " 1502 " and "-1850
        // ".
        ASSERT_EQ(elo.size(), 21);
        EXPECT_EQ(elo.mid(0, 6), (QStringList{"-1850 ", " 25 ", " 101 ", " 1502 ", " 25 ", " 102 "}));
        // An answer left in the queue would mean that an expected dialog did not open.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    }
}

// Two exports that the format cannot hold: 211 players, and a rating of 40000 where a signed
// 16-bit number ends at 32767. Both end with the same error message in place of FATTO!.
TEST(ZIRTFinestra, ExportBeyondTheLimitsSaysSoAndNoFatto) {
    for (int caso = 0; caso < 2; ++caso) {
        AppTest t;
        frmTorneo &f = torneoSette(t, 1, caso == 0 ? 211 : 7);
        if (caso == 1) {  // a rating beyond 16 bits
            // The rating is changed on disk after the window has started, so the export only meets
            // it if it reads the player file again.
            std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
            g[3].set("EloCorrente", QStringLiteral("40000"));
            scriviGiocatori(t.installazione, "Prova", g);
        }
        t.ui().rispondiFile(t.installazione.percorso("zrt") + QStringLiteral("/X"));
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, "mnuConversioniAZIRT");
        const Prompt &m = t.ui().prompts().back();
        EXPECT_EQ(m.testo, QStringLiteral("Attenzione! Manca il File del torneo richiesto\nNon si può proseguire."));
        EXPECT_EQ(m.icona, Icona::Critica);
        EXPECT_EQ(m.titolo, QStringLiteral("Segnalazione di errore."));
        // Just the save dialog and the error, which proves that no FATTO! was shown before or
        // after it.
        EXPECT_EQ(t.ui().prompts().size(), 2u);
        EXPECT_FALSE(t.installazione.esiste("zrt\\X.ELO"));
    }
}

// Exports a tournament to ZIRT, imports the result under a new name and compares the two sets of
// files. Two changes are expected: the pairing type, and the opponents past round 4, which come
// back blank.
TEST(ZIRTFinestra, RoundTripOfAnEightPlayerSwissAfterRoundFour) {
    AppTest t;
    scriviTorneo(t.installazione, {.titolo1 = QStringLiteral("Titolo, con virgola"),
                                   .titolo2 = QStringLiteral("Due"),
                                   .giocatori = 8,
                                   .turni = 7,
                                   .turnoInCorso = 4,
                                   .turnoAttivo = 4,
                                   .tipo = QStringLiteral("S"),
                                   .modoElo = QStringLiteral("2 "),
                                   .archivioElo = QStringLiteral("LOC")});
    // Round r: player i meets (i + r - 1) mod 8 + 1 as White when i is odd.
    std::vector<Record> g;
    // Every result code for a played or forfeited game. Taking (i + r) mod 5 gives player 1 the
    // string 0ab1 and player 2 ab1½, so the first two players already cover all five codes.
    const QString codici = QStringLiteral("1") + kMezzo + QStringLiteral("0ab");
    for (int i = 1; i <= 8; ++i) {
        QString colori, avversari, risultati;
        for (int r = 1; r <= 4; ++r) {
            colori += i % 2 ? u'b' : u'n';
            // Player 1 meets 2, 4, 6 and 8, written as 002004006008. The step of 2 per round keeps
            // odd numbers against even ones, which fits the colours set above.
            avversari += QStringLiteral("%1").arg((i + 2 * r - 2) % 8 + 1, 3, 10, QLatin1Char('0'));
            risultati += codici[(i + r) % codici.size()];
        }
        g.push_back(giocatore(QStringLiteral("GIOCATORE, %1").arg(i), [&](Record &x) {
            x.set("Citta", QStringLiteral("CITTA %1").arg(i));
            x.set("Categoria", QStringLiteral("%1N").arg(i % 3 + 1));
            x.set("Colore", colori);
            x.set("SorteggioAvversario", avversari);
            // Four played rounds and 26 dots fill the 30 places of the field, a dot being a round
            // without result.
            x.set("Risultato", risultati + QString(26, u'.'));
            // Player 2 alone has a negative rating, the mark of an estimated one, so the sign must
            // survive both conversions.
            x.set("EloCorrente", QString::number(i == 2 ? -1850 : 1400 + i));
            x.set("KappaCorrente", QString::number(20 + i));
            x.set("CodiceIndividuale", QString::number(5000 + i));
        }));
    }
    scriviGiocatori(t.installazione, "Prova", g);
    t.installazione.scrivi("tornei\\Prova.4", fileTurno({1, 2, 3, 4, 5, 6, 7, 8}));
    frmTorneo &f = avviaFinestraTorneo(t);

    // The start-up's recomputation has set the estimated rating; the export takes the files as they are.
    g = leggiGiocatori(t.installazione, "Prova");
    // Only the sign is checked, because the recomputation may have changed the amount. The records
    // are read again so that the final comparison uses what the export really saw.
    ASSERT_LT(g[1].val("EloCorrente"), 0);
    t.ui().rispondiFile(t.installazione.percorso("zrt") + QStringLiteral("/GIRO"));
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuConversioniAZIRT");
    t.ui().rispondiFile(t.installazione.percorso("zrt") + QStringLiteral("/GIRO.TOR"));
    // No tournament Ritorno exists yet, so no replacement question comes up and one OK, for
    // FATTO!, is enough.
    t.ui().rispondiFile(t.installazione.percorso("tornei") + QStringLiteral("/Ritorno"));
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuConversioniDaZIRT");
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    // Prompts 0 and 1 belong to the export (save dialog and FATTO!), so the import starts at 2
    // with its source dialog and goes on at 3 with the save dialog.
    const Prompt &origine = t.ui().prompts().at(2);
    EXPECT_EQ(origine.titolo, QStringLiteral("Scelta torneo ZIRT"));
    EXPECT_EQ(origine.cartella, t.installazione.percorso("zrt"));
    EXPECT_EQ(origine.indiceFiltro, 2);
    EXPECT_EQ(t.ui().prompts().at(3).testo, QStringLiteral("GIRO"));  // the name proposed
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));

    const Stato &s = t.app().stato;
    EXPECT_EQ(s.NomeFile, QStringLiteral("Ritorno"));
    EXPECT_EQ(s.NumeroGiocatori, 8);
    EXPECT_EQ(s.NumeroTurni, 7);
    EXPECT_EQ(s.TurnoInCorso, 4);
    EXPECT_EQ(s.TurnoAttivo, 4);
    // The Swiss does not come back as S: the export puts the White of the last board on the head
    // line that the import reads as the type, and a 7 there is taken as A.
    EXPECT_EQ(s.TipoAccoppiamento, QStringLiteral("A"));  // board 4's White is 7; the scoring keeps the letter
    EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("2"));
    // The export pads the title to 30 characters and the import keeps the padding.
    EXPECT_EQ(s.Titolo1, QStringLiteral("Titolo, con virgola").leftJustified(30));
    EXPECT_EQ(t.installazione.leggi("tornei\\Ritorno.4"), t.installazione.leggi("tornei\\Prova.4"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Ritorno.dt3").size(), 512);
    const std::vector<Record> r = leggiGiocatori(t.installazione, "Ritorno");
    ASSERT_EQ(r.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        for (const char *campo : {"CognomeNome", "Citta", "Categoria", "Colore", "Risultato"})
            EXPECT_EQ(r[i].get(campo), g[i].get(campo)) << campo;
        // Three digits for each of the 4 rounds played make 12 characters; the rest of the 90,
        // room for 30 rounds, must be blank.
        EXPECT_EQ(r[i].get("SorteggioAvversario"), g[i].get("SorteggioAvversario").left(12).leftJustified(90));
        // Compared as numbers, because the text in these fields may be padded differently after
        // the trip.
        for (const char *campo : {"EloCorrente", "KappaCorrente", "CodiceIndividuale"})
            EXPECT_EQ(r[i].val(campo), g[i].val(campo)) << campo;
    }
}

namespace {

// A ZIRT family of seven players (so B = 4 pairs) written by hand.
struct FamigliaProva {
    QString tipo = QStringLiteral(" 12 ");
    QString turnoInCorso = QStringLiteral(" 3 ");
    QString modo = QStringLiteral("2 - Elo Tagliato Performance Intera");
    // Produces the same layout the export test checks: 9 head and title lines, 7 player lines, 8
    // pairing numbers, then the rating archive and the rating mode. The count, the boards and the
    // loops must agree if the number of players is changed.
    QByteArray tor() const {
        QStringList l{" 3 ", tipo, " 7 ", " 4 ", " 9 ", turnoInCorso, "Titolo, con virgola", "Due", "Tre"};
        for (int i = 1; i <= 7; ++i) {
            // The name takes 25 characters and the dots 230, giving the 255 of a player line.
            QString s = QStringLiteral("ZIRT %1").arg(i).leftJustified(25) + QString(230, u'.');
            // Position 162, counted from 0, is the result of round 3. The character placed there
            // is the one the import turns into a half point, and it is not a dot, so the test can
            // tell whether the translation reached this round.
            s[162] = QChar(0x00AB);
            l << s;
        }
        for (int n : {1, 2, 3, 4, 5, 6, 7, 0}) l << numeroZIRT(n);
        l << "LOC" << modo;
        return righe(l);
    }
    // Three lines per player in the order rating, K, code. The negative rating has no leading
    // space, just as the export writes it.
    QByteArray elo() const {
        QStringList l;
        for (int i = 1; i <= 7; ++i) l << (i == 1 ? "-1850 " : " 1600 ") << " 25 " << numeroZIRT(i);
        return righe(l);
    }
};

}  // namespace

TEST(ZIRTFinestra, ImportTypesRoundsAndTheOddField) {
    struct Caso {
        const char *tipo;
        const char *turno;
        const char *lettera;
        const char *fileTurno;
        QString risultato3;
    } casi[] = {
        {"", " 3 ", "S - Svizzero", "tornei\\Nuovo.3", kMezzo},
        {" 0 ", " 2 ", "S - Svizzero", "tornei\\Nuovo.2", QString(QChar(0x00AB))},
        {" 999 ", " 10 ", "B - Individuale Scheveningen", "tornei\\Nuovo.10", kMezzo},
        {" 12 ", " 3 ", "A - Italo Svizzero", "tornei\\Nuovo.3", kMezzo},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.lettera);
        AppTest t;
        frmTorneo &f = torneoSette(t, 1);
        FamigliaProva z;
        z.tipo = QString::fromLatin1(c.tipo);
        z.turnoInCorso = QString::fromLatin1(c.turno);
        t.installazione.scrivi("zrt\\SETTE.TOR", z.tor());
        t.installazione.scrivi("zrt\\sette.elo", z.elo());  // found without regard to case
        t.ui().rispondiFile(t.installazione.percorso("zrt\\SETTE.TOR"));
        t.ui().rispondiFile(t.installazione.percorso("tornei") + QStringLiteral("/Nuovo"));
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, "mnuConversioniDaZIRT");
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
        const Stato &s = t.app().stato;
        // Only the first letter of the description is compared, so "A - Italo Svizzero" must leave
        // "A" in the state.
        EXPECT_EQ(s.TipoAccoppiamento, QString::fromLatin1(c.lettera, 1));  // the scoring keeps the letter
        EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("2"));
        EXPECT_EQ(s.NomeArchivioElo, QStringLiteral("LOC"));
        EXPECT_EQ(s.Titolo1, QStringLiteral("Titolo, con virgola"));
        EXPECT_EQ(s.TurnoAttivo, 3);
        // 7 players: 3 boards in the round file, under the pairing file's name.
        EXPECT_EQ(t.installazione.leggi(QString::fromLatin1(c.fileTurno)), fileTurno({1, 2, 3, 4, 5, 6}));
        const std::vector<Record> g = leggiGiocatori(t.installazione, "Nuovo");
        ASSERT_EQ(g.size(), 7u);
        EXPECT_EQ(g[0].get("Risultato").mid(2, 1), c.risultato3);
        EXPECT_EQ(g[0].val("EloCorrente"), -1850);
        EXPECT_EQ(g[0].val("KappaCorrente"), 25);
        EXPECT_EQ(g[6].val("CodiceIndividuale"), 7);
        // The ZIRT family holds no country, so this value is filled in by the import.
        EXPECT_EQ(g[6].get("NazioneFIDE"), QStringLiteral("ITA"));
        EXPECT_EQ(t.installazione.leggi("tornei\\Nuovo.dt3").size(), 512);
        EXPECT_FALSE(t.installazione.esiste("tornei\\Nuovo.dt2"));
        EXPECT_FALSE(t.installazione.esiste("tornei\\Nuovo.mdb"));
    }
}

// Choosing a .tor in the tournament chooser converts it in place, beside the source, into
// sette.ZR2 and sette.dt2. It does not create sette.plr, so the tournament can be loaded only in
// the run where the records were already there.
TEST(ZIRTFinestra, TheChoosersConversionWritesTheRecordsAndTheHeaderCopy) {
    for (bool conRecord : {true, false}) {
        SCOPED_TRACE(conRecord);
        AppTest t;
        frmTorneo &f = torneoSette(t, 1);
        if (conRecord) {
            scriviTorneo(t.installazione, {.nome = QStringLiteral("sette"), .giocatori = 7, .turni = 9}, false);
            // Gives "sette" a player file of its own by copying the seven records of Prova, so
            // that the load after the conversion succeeds.
            scriviGiocatori(t.installazione, "sette", leggiGiocatori(t.installazione, "Prova"));
        }
        FamigliaProva z;
        t.installazione.scrivi("tornei\\sette.tor", z.tor());
        t.installazione.scrivi("tornei\\sette.elo", z.elo());
        t.ui().rispondiFile(t.installazione.percorso("tornei\\sette.tor"));
        if (!conRecord) {  // the chooser again, on the load and on the window's reload
            t.ui().annullaFile();
            t.ui().annullaFile();
        }
        f.esegui([&f] { f.mnuScegliFileTorneo_Click(); });
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        for (const Prompt &p : t.ui().prompts()) EXPECT_NE(p.tipo, QStringLiteral("msgbox")) << p.testo.toStdString();
        // One chooser when the load succeeds; without a player file the chooser opens twice more
        // and both are cancelled.
        EXPECT_EQ(t.ui().prompts().size(), conRecord ? 1u : 3u);
        for (const Prompt &p : t.ui().prompts()) EXPECT_EQ(p.titolo, QStringLiteral("Scelta torneo."));
        EXPECT_EQ(f.Interessato, 8);
        const QByteArray zr2 = t.installazione.leggi("tornei\\sette.ZR2");
        // One 512-byte record for each of the 7 players, so the first 512 bytes are player 1.
        ASSERT_EQ(zr2.size(), 7 * 512);
        const Record primo(layoutRecordGiocatore(), zr2.left(512));
        EXPECT_EQ(primo.get("CognomeNome"), QStringLiteral("ZIRT 1").leftJustified(25));
        EXPECT_EQ(primo.val("EloCorrente"), -1850);
        EXPECT_EQ(primo.val("KappaCorrente"), 25);
        EXPECT_EQ(primo.get("Risultato").mid(2, 1), kMezzo);
        EXPECT_EQ(primo.get("SorteggioAvversario").left(6), QStringLiteral("  1  1"));
        // The header copy holds players, rounds, two round numbers, the titles, the type spelled
        // out, the archive, the mode and a closing 0. Here the type and the mode keep their full
        // description, while the state holds just the letter or digit.
        EXPECT_EQ(righeDi(t.installazione.leggi("tornei\\sette.dt2")),
                  (QStringList{" 7", " 9", " 3", " 3", "Titolo, con virgola", "Due", "Tre", "A - Italo Svizzero",
                               "LOC", "2 - Elo Tagliato Performance Intera", " 0"}));
        if (!conRecord) {
            EXPECT_FALSE(t.installazione.esiste("tornei\\sette.plr"));
        } else {
            EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("sette"));
            EXPECT_TRUE(t.app().stato.TorneoCaricato);
        }
    }
}

// A known mode such as "2 - Elo Tagliato Performance Intera" is reduced to "2" in the state. One
// with another digit is not shortened: the whole text goes into both the header copy and the
// state.
TEST(ZIRTFinestra, AModeOutsideZeroToThreeIsCopiedAsRead) {
    AppTest t;
    // Called for its effect: the start loads Prova into the state, and the conversion below works
    // on the files of that name.
    torneoSette(t, 1);
    FamigliaProva z;
    z.modo = QStringLiteral("7 - Altro");
    t.installazione.scrivi("tornei\\Prova.tor", z.tor());
    t.installazione.scrivi("tornei\\Prova.elo", z.elo());
    std::int16_t interessato = 0;
    convertiDaZrtAMorvel(t.app().installazione(), t.app().stato, interessato);
    // The mode is the tenth line of the header copy, index 9.
    EXPECT_EQ(righeDi(t.installazione.leggi("tornei\\Prova.dt2")).at(9), QStringLiteral("7 - Altro"));
    EXPECT_EQ(t.app().stato.TipoTabellaElo, QStringLiteral("7 - Altro"));
}

namespace {

// Queues the source file and the typed replies, then runs the command to its end. Any message box
// answer must therefore be queued by the caller beforehand. Fewer than three replies suit a run
// that stops early.
void daTango(AppTest &t, frmTorneo &f, const QStringList &risposte) {
    t.installazione.scrivi("txt\\tango.txt", crosstableTango());
    t.ui().rispondiFile(t.installazione.percorso("txt\\tango.txt"));
    for (const QString &r : risposte) t.ui().rispondiInput(r);
    eseguiVoce(f, "mnuConvertiDaTango");
}

}  // namespace

// The conversion goes through an intermediate ZIRT family named KillFile under zrt, then imports
// that as the new tournament. The test follows one crosstable from the prompts to the final
// records.
TEST(ZIRTFinestra, TangoBuildsTheTournamentThroughTheZirtImport) {
    AppTest t;
    frmTorneo &f = torneoSette(t, 1);
    t.ui().rispondi(Risposta::OK);
    // The name has 12 characters and is cut to the 8 that the prompt announces, TANGOPRO.
    daTango(t, f, {"TANGOPROVA12", "7", "5"});
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    const std::vector<Prompt> &p = t.ui().prompts();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].titolo, QStringLiteral("Scelta torneo Tango"));
    EXPECT_EQ(p[0].filtro, QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .TXT (*.Txt) |*.txt|"));
    EXPECT_EQ(p[0].indiceFiltro, 2);
    EXPECT_EQ(p[0].testo, QString());
    EXPECT_EQ(p[1].testo, QStringLiteral("inserisci sigla torneo output (8 lettere) "));
    EXPECT_EQ(p[2].testo, QStringLiteral("Inserisci il numero di giocatori"));
    EXPECT_EQ(p[3].testo, QStringLiteral("Inserisci il numero di turni DISPUTATI"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(p[i].titolo, kTitoloApplicazione);
        EXPECT_EQ(p[i].testoIniziale, QString());
    }
    EXPECT_EQ(p[4].testo, QStringLiteral("FATTO!"));

    const Stato &s = t.app().stato;
    EXPECT_EQ(s.NomeFile, QStringLiteral("TANGOPRO"));
    // Seven players were typed; an eighth is added as a filler so that the count is even.
    EXPECT_EQ(s.NumeroGiocatori, 8);
    EXPECT_EQ(s.NumeroTurni, 5);
    EXPECT_EQ(s.TurnoInCorso, 5);
    EXPECT_EQ(s.TurnoAttivo, 5);
    EXPECT_EQ(s.TipoAccoppiamento, QStringLiteral("S"));
    EXPECT_EQ(s.NomeArchivioElo, QStringLiteral("semilamp"));
    EXPECT_EQ(s.TipoTabellaElo, QStringLiteral("0"));
    EXPECT_EQ(s.Titolo1, QStringLiteral("Open di Prova"));
    // Eight zeros, four boards without players: the opponents are found only in the player
    // records, not in the round file.
    EXPECT_EQ(t.installazione.leggi("tornei\\TANGOPRO.5"), fileTurno({0, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<Record> g = leggiGiocatori(t.installazione, "TANGOPRO");
    ASSERT_EQ(g.size(), 8u);
    EXPECT_EQ(g[1].get("CognomeNome"), QStringLiteral("BETA BRUNO").leftJustified(25));
    // Read by column, player 2 lost to 1 with Black, beat 6 with White, had a forfeit win and a
    // forfeit loss against 7, and beat 3 with Black. The two forfeits carry * instead of a colour,
    // and the sixth result is a dot because only 5 rounds were played.
    EXPECT_EQ(g[1].get("Colore").left(5), QStringLiteral("nb**n"));
    EXPECT_EQ(g[1].get("SorteggioAvversario").left(15), QStringLiteral("001006007007003"));
    EXPECT_EQ(g[1].get("Risultato").left(6), QStringLiteral("01ab1."));
    EXPECT_EQ(g[1].val("EloCorrente"), 0);
    // The filler is recognised by its name of 25 dots.
    EXPECT_EQ(g[7].get("CognomeNome"), QString(25, u'.'));
    // Three lines for each of 8 players, so the filler is in the intermediate rating file as well.
    EXPECT_EQ(t.installazione.leggi("zrt\\KillFile.ELO").count('\n'), 24);
}

// Each case stops at its last reply. A name with a path in it, 211 players or 31 rounds get a
// message; a blank reply, a word or a negative number end the command silently.
TEST(ZIRTFinestra, TangoEndsWithNothingWrittenOnARefusedNameOrCount) {
    struct Caso {
        QStringList risposte;
        const char *messaggio;  // nullptr: no message
    } casi[] = {
        {{"..\\..\\x"}, "Nome File Torneo irregolare\nNon si può proseguire"},
        {{""}, nullptr},
        {{"NUOVO", "sette"}, nullptr},
        {{"NUOVO", "-3"}, nullptr},
        {{"NUOVO", "7", ""}, nullptr},
        {{"NUOVO", "211"}, "Attenzione: troppi giocatori per questo formato.\nNon si può proseguire"},
        {{"NUOVO", "7", "31"}, "Attenzione: troppi turni per questo formato.\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposte.join(u'|').toStdString());
        AppTest t;
        frmTorneo &f = torneoSette(t, 1);
        if (c.messaggio) t.ui().rispondi(Risposta::OK);
        daTango(t, f, c.risposte);
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        // In a silent ending the last prompt is the input box itself, so a message box shown after
        // it would fail here.
        EXPECT_EQ(t.ui().prompts().back().tipo, QString::fromLatin1(c.messaggio ? "msgbox" : "input"));
        if (c.messaggio) {
            EXPECT_EQ(t.ui().ultimoMessaggio(), QString::fromUtf8(c.messaggio));
        }
        EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Prova"));
        // Neither the intermediate file nor the new tournament may exist: the replies are checked
        // before the first write.
        EXPECT_FALSE(t.installazione.esiste("zrt\\KillFile.tor"));
        EXPECT_FALSE(t.installazione.esiste("tornei\\NUOVO.plr"));
    }
}

// The replacement is tried with both answers. No must leave the old files alone and create no
// intermediate file; Yes must clear the old tournament before the new one is written.
TEST(ZIRTFinestra, TangoOverAnExistingTournamentAsksAndOnYesReplacesIt) {
    for (Risposta risposta : {Risposta::No, Risposta::Yes}) {
        AppTest t;
        frmTorneo &f = torneoSette(t, 1);
        t.installazione.scrivi("tornei\\Prova.1", fileTurno({1, 2}));
        // Round 9 lies past the 5 rounds of Prova, so its removal shows that old round files are
        // cleared beyond the tournament's own number of rounds.
        t.installazione.scrivi("tornei\\Prova.9", fileTurno({1, 2}));
        t.ui().rispondi(risposta);
        if (risposta == Risposta::Yes) t.ui().rispondi(Risposta::OK);
        daTango(t, f, {"Prova", "7", "2"});
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        // The question comes fifth, after the file dialog and the three inputs, so nothing is
        // asked about replacing until all replies are in.
        const Prompt &q = t.ui().prompts().at(4);
        EXPECT_EQ(q.testo, QStringLiteral("Nome file già presente in archivio\nSostituisco?"));
        EXPECT_EQ(q.icona, Icona::Critica);
        EXPECT_EQ(q.pulsanti, Pulsanti::YesNo);
        // The second button, No, is the default, so pressing Enter does not replace the
        // tournament.
        EXPECT_EQ(q.predefinito, 2);
        const bool si = risposta == Risposta::Yes;
        EXPECT_EQ(t.installazione.esiste("zrt\\KillFile.tor"), si);
        EXPECT_EQ(t.installazione.esiste("tornei\\Prova.9"), !si);
        // The new tournament has 8 players, seven and the filler, against the 7 of the old one, so
        // the count tells which of the two is on disk.
        EXPECT_EQ(leggiGiocatori(t.installazione, "Prova").size(), si ? 8u : 7u);
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.2").isEmpty(), !si);
    }
}

// Drives the same conversion from a script. The file, input and answer lines come before the click
// that uses them, and the printed player list is then dumped so the result can be read from the
// output.
TEST(ZIRTFinestra, TangoRunAsAScenario) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = 0, .turni = 5});
    inst.scrivi("txt\\tango.txt", crosstableTango());
    EsitoScenario e = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                    "file txt/tango.txt\n"
                                                    "input TANGO\n"
                                                    "input 7\n"
                                                    "input 5\n"
                                                    "answer OK\n"
                                                    "click mnuConvertiDaTango\n"
                                                    "click mnuStampeElencoGiocatori\n"
                                                    "dump msgStampe\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The seven players in pairing-number order (the line of starting number 12 not carried) and the
    // filler that makes the count even.
    QStringList elenco;
    // Keeps the lines that start with a digit, which are the players, and of these the first two
    // tab-separated fields, number and name. The empty check must come first, because l[0] needs
    // at least one character.
    for (const QString &l : e.uscita.split(u'\n'))
        if (!l.isEmpty() && l[0].isDigit()) elenco << l.section(u'\t', 0, 1).trimmed();
    // Gamma Gino is seventh despite the alphabet, since the order is that of the pairing numbers.
    // The list prints names with capital initials, although the records hold them in capitals.
    EXPECT_EQ(elenco, (QStringList{"1\tAlfa Anna", "2\tBeta Bruno", "3\tDelta Dino", "4\tEpsilon Eva", "5\tEta Elio",
                                   "6\tTheta Teo", "7\tGamma Gino", "8\t" + QString(25, u'.')}));
    EXPECT_TRUE(inst.esiste("tornei\\TANGO.plr"));
}
