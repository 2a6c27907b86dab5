// The importers facing a source they must not trust: a player count that cannot be right, an
// opponent past the players, a damaged configuration or a file cut short are refused before the
// old tournament is touched, with the file and the line; and after an import the window shows the
// tournament it loaded and the next start opens it.
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include "core/FileTorneo.h"
#include "core/Puntatori.h"
#include "core/ui/frmTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "support/FinestraTorneo.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

QByteArray righe(const QList<QByteArray> &l) { return l.join("\r\n") + "\r\n"; }

// KVT's file: the header with the count in columns 61-63, 5 rounds, none played; then the players.
QByteArray fileKVT(const QByteArray &conteggio, int giocatori) {
    QList<QByteArray> l{QByteArray("Open KVT").leftJustified(60, ' ') + conteggio + "05000000010000",
                        QByteArray(180, ' ')};
    for (int i = 1; i <= giocatori; ++i) l << ("GIOCATORE " + QByteArray::number(i)).leftJustified(62, ' ') + ' ';
    return righe(l);
}

// ZIRT's tournament file with the count on head line 3, one board, no round played.
QByteArray fileZIRT(const QByteArray &conteggio, int giocatori) {
    QList<QByteArray> l{" 0 ", " 0 ", conteggio, " 1 ", " 5 ", " 0 ", "Open ZIRT", "", ""};
    for (int i = 1; i <= giocatori; ++i) l << QByteArray(60, '.');
    l << " 1 " << " 2 " << "LOC" << " 0 ";
    return righe(l);
}
QByteArray eloZIRT(int giocatori) { return QByteArray(" 1500 \r\n 25 \r\n 0 \r\n").repeated(giocatori); }

// An Ondrel festival group A with the count as the header's fourth item, no round played.
QByteArray gruppoOndrel(const QByteArray &conteggio, int giocatori) {
    QList<QByteArray> l{"\"Festa\",5,0," + conteggio};
    for (int i = 1; i <= giocatori; ++i) l << '"' + ("GIOCATORE " + QByteArray::number(i)).leftJustified(25, ' ') + " MINC\"";
    return righe(l);
}
const QByteArray kCfg = righe({"\"Gruppo A\",5", "\"ASSENTE\",5", "\"ASSENTE\",5", "\"ASSENTE\",5", "\"ASSENTE\",5"});

// The federation's format with the count as header item 7.
QByteArray fileFSI(const QByteArray &conteggio, int giocatori) {
    QList<QByteArray> l{"Open FSI", "Milano", "01022005,03022005", "Arbitro", "1", conteggio};
    for (int i = 1; i <= giocatori; ++i)
        l << "0,0,GIOCATORE " + QByteArray::number(i) + ",NC,MI,010190,1440,40,0,0,0,0,0.0,,00003";
    return righe(l);
}

// One importer as a person runs it over the tournament Prova: its menu entry, the source, the save
// dialog on tornei\Prova and Yes to the replacement (No to the second question where it is asked).
struct Importazione {
    const char *voce;
    const char *sorgente;   // under the installation folder
    bool secondaDomanda;
};
const Importazione kKVT{"mnuConversioniDaKVT", "kvt\\open.svz", false};
const Importazione kZIRT{"mnuConversioniDaZIRT", "zrt\\open.tor", false};
const Importazione kFestival{"mnuConversioniDaOndrelFE", "ondrel\\festa.A", true};
const Importazione kFSI{"mnuConvertiFormatoFSI", "txt\\open.elo", true};
const Importazione kPetunia{"mnuSwissPetunia", "txt\\petunia\\torneo.dat", true};

frmTorneo &torneoProva(AppTest &t) {
    scriviTorneo(t.installazione, {.titolo1 = "Vecchio", .giocatori = 2, .turni = 5, .tipo = "S"});
    scriviGiocatori(t.installazione, "Prova", {giocatore("UNO"), giocatore("DUE")});
    return avviaFinestraTorneo(t);
}

void importa(AppTest &t, frmTorneo &f, const Importazione &i, const QString &salva = QStringLiteral("Prova")) {
    t.ui().rispondiFile(t.installazione.percorso(QString::fromLatin1(i.sorgente)));
    t.ui().rispondiFile(t.installazione.percorso("tornei") + u'/' + salva + QStringLiteral(".dt3"));
    if (t.installazione.esiste("tornei\\" + salva + ".plr")) {
        t.ui().rispondi(Risposta::Yes);
        if (i.secondaDomanda) t.ui().rispondi(Risposta::No);
    }
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, i.voce);
}

QString errore(int numero, const QString &dove) {
    return QStringLiteral("Attenzione - Errore n.  %1\nFile %2\nNon si può proseguire").arg(numero).arg(dove);
}

// The refusal leaves every file and the state as they were, the message being the last prompt.
void rifiutata(AppTest &t, frmTorneo &f, const Importazione &i, const QString &messaggio) {
    const auto prima = fotografia(t.installazione);
    const Stato stato = t.app().stato;
    t.ui().azzera();
    importa(t, f, i);
    EXPECT_EQ(t.ui().ultimoMessaggio(), messaggio);
    EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
    EXPECT_EQ(t.app().stato.NomeFile, stato.NomeFile);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, stato.NumeroGiocatori);
    EXPECT_EQ(t.app().stato.Titolo1, stato.Titolo1);
}

// A damaged source of one importer, and where its reader stops.
struct SorgenteDanneggiata {
    const char *nome;
    Importazione importazione;
    std::function<void(const InstallazioneTemp &)> sorgente;
    QString dove;
};

// Each source over a fresh tournament Prova, refused with error `numero` at its place.
template <std::size_t N>
void rifiutateTutte(const SorgenteDanneggiata (&casi)[N], int numero) {
    for (const SorgenteDanneggiata &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        frmTorneo &f = torneoProva(t);
        c.sorgente(t.installazione);
        rifiutata(t, f, c.importazione, errore(numero, c.dove));
    }
}

}  // namespace

TEST(SorgentiDanneggiate, APlayerCountThatCannotBeRightIsRefusedBeforeAnythingIsDeleted) {
    const QString conteggio = QStringLiteral("numero dei giocatori non valido ('%1')");
    const SorgenteDanneggiata casi[] = {
        {"KVT, letters", kKVT, [](const InstallazioneTemp &i) { i.scrivi("kvt\\open.svz", fileKVT("x03", 3)); },
         "kvt\\open.svz, riga 1: " + conteggio.arg("x03")},
        {"KVT, negative", kKVT, [](const InstallazioneTemp &i) { i.scrivi("kvt\\open.svz", fileKVT("-01", 3)); },
         "kvt\\open.svz, riga 1: " + conteggio.arg("-01")},
        {"KVT, never written", kKVT,
         [](const InstallazioneTemp &i) { i.scrivi("kvt\\open.svz", fileKVT(QByteArray(3, '\0'), 3)); },
         "kvt\\open.svz, riga 1: " + conteggio.arg("   ")},
        {"KVT, 0 over player lines", kKVT, [](const InstallazioneTemp &i) { i.scrivi("kvt\\open.svz", fileKVT("000", 3)); },
         "kvt\\open.svz, riga 1: " + conteggio.arg("000")},
        {"ZIRT, letters", kZIRT,
         [](const InstallazioneTemp &i) {
             i.scrivi("zrt\\open.tor", fileZIRT("due", 2));
             i.scrivi("zrt\\open.ELO", eloZIRT(2));
         },
         "zrt\\open.tor, riga 3: " + conteggio.arg("due")},
        {"ZIRT, 0 over player lines", kZIRT,
         [](const InstallazioneTemp &i) {
             i.scrivi("zrt\\open.tor", fileZIRT(" 0 ", 2));
             i.scrivi("zrt\\open.ELO", eloZIRT(2));
         },
         "zrt\\open.tor, riga 3: " + conteggio.arg(" 0 ")},
        {"Ondrel festival, letters", kFestival,
         [](const InstallazioneTemp &i) {
             i.scrivi("ondrel\\festa.Cfg", kCfg);
             i.scrivi("ondrel\\festa.A", gruppoOndrel("tre", 3));
         },
         "ondrel\\festa.A, riga 1: " + conteggio.arg("tre")},
        {"Ondrel festival, 0 over player lines", kFestival,
         [](const InstallazioneTemp &i) {
             i.scrivi("ondrel\\festa.Cfg", kCfg);
             i.scrivi("ondrel\\festa.A", gruppoOndrel("0", 3));
         },
         "ondrel\\festa.A, riga 1: " + conteggio.arg("0")},
        {"FSI, letters", kFSI, [](const InstallazioneTemp &i) { i.scrivi("txt\\open.elo", fileFSI("3x", 3)); },
         "txt\\open.elo, riga 6: " + conteggio.arg("3x")},
        {"FSI, 0 over player lines", kFSI, [](const InstallazioneTemp &i) { i.scrivi("txt\\open.elo", fileFSI("0", 3)); },
         "txt\\open.elo, riga 6: " + conteggio.arg("0")},
    };
    rifiutateTutte(casi, 13);
    // A count of 0 over a file that holds no player line is a count, and imports.
    AppTest t;
    frmTorneo &f = torneoProva(t);
    t.installazione.scrivi("txt\\open.elo", fileFSI("0", 0));
    importa(t, f, kFSI);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 0);
    EXPECT_EQ(t.app().stato.Titolo1, "Open FSI");
}

// A source that names a player the tournament would not have, or a festival whose configuration is
// damaged, is refused before any file is written.
TEST(SorgentiDanneggiate, AnOpponentPastThePlayersOrADamagedConfigurationWritesNothing) {
    // Swiss Petunia's sample with player 1's opponent 7 of 3, imported as a new tournament.
    {
        AppTest t;
        frmTorneo &f = torneoProva(t);
        QByteArray riga = QByteArray(69, ' ');
        riga.replace(8, 5, "PRIMO");
        t.installazione.scrivi("txt\\petunia\\torneo.dat",
                               "3,2,1,1\r\n" + riga + "W\xAB  7     \r\n" + QByteArray(69, ' ') + "B1  3      \r\n" +
                                   QByteArray(69, ' ') + " 0  0      \r\nTitolo\r\n");
        t.installazione.scrivi("txt\\petunia\\ZWITSERS.PAI", "1,2,3,4\r\n           1     2\r\n");
        const auto prima = fotografia(t.installazione);
        t.ui().rispondiFile(t.installazione.percorso("txt\\petunia\\torneo.dat"));
        t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Nuovo.dt3");
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, kPetunia.voce);
        EXPECT_EQ(t.ui().ultimoMessaggio(),
                  errore(9, "txt\\petunia\\torneo.dat, riga 2: avversario 7 oltre i 3 giocatori"));
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
        EXPECT_EQ(t.app().stato.NomeFile, "Prova");
    }
    // A board of the pairing file naming player 4 of 3.
    {
        AppTest t;
        frmTorneo &f = torneoProva(t);
        t.installazione.scrivi("txt\\petunia\\torneo.dat", "3,1,1,1\r\n" + QByteArray(69, ' ').repeated(1) + "\r\n" +
                                                               QByteArray(69, ' ') + "\r\n" + QByteArray(69, ' ') +
                                                               "\r\nTitolo\r\n");
        t.installazione.scrivi("txt\\petunia\\ZWITSERS.PAI", "1,2,3,4\r\n           1     4\r\n");
        rifiutata(t, f, kPetunia, errore(9, "txt\\petunia\\ZWITSERS.PAI, riga 2: giocatore 4 oltre i 3 giocatori"));
    }
    struct Caso {
        const char *nome;
        QByteArray cfg;
        QString dove;
    } casi[] = {
        {"empty", "", "ondrel\\festa.Cfg, riga 1: configurazione incompleta"},
        {"cut after group B", righe({"\"Gruppo A\",5", "\"ASSENTE\",5"}),
         "ondrel\\festa.Cfg, riga 3: configurazione incompleta"},
        {"garbage", QByteArray("\x01\xFF\x7F,zz\r\n,,\xE9\r\n"), "ondrel\\festa.Cfg, riga 1: numero dei turni non valido ('zz')"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        frmTorneo &f = torneoProva(t);
        t.installazione.scrivi("ondrel\\festa.Cfg", c.cfg);
        t.installazione.scrivi("ondrel\\festa.A", gruppoOndrel("2", 2));
        rifiutata(t, f, kFestival, errore(c.nome == QLatin1String("garbage") ? 13 : 62, c.dove));
    }
}

// A source cut short stops the import with the file and the line where the reading stopped.
TEST(SorgentiDanneggiate, ASourceCutShortNamesItsFileAndLine) {
    const SorgenteDanneggiata casi[] = {
        {"KVT, a player line missing", kKVT,
         [](const InstallazioneTemp &i) { i.scrivi("kvt\\open.svz", fileKVT("004", 3)); }, "kvt\\open.svz, riga 6"},
        {"ZIRT, the rating file short", kZIRT,
         [](const InstallazioneTemp &i) {
             i.scrivi("zrt\\open.tor", fileZIRT(" 2 ", 2));
             i.scrivi("zrt\\open.ELO", eloZIRT(1));
         },
         "zrt\\open.ELO, riga 4"},
        {"Ondrel festival, a player line missing", kFestival,
         [](const InstallazioneTemp &i) {
             i.scrivi("ondrel\\festa.Cfg", kCfg);
             i.scrivi("ondrel\\festa.A", gruppoOndrel("3", 2));
         },
         "ondrel\\festa.A, riga 4"},
        {"Swiss Petunia, the pairing file short", kPetunia,
         [](const InstallazioneTemp &i) {
             i.scrivi("txt\\petunia\\torneo.dat", "2,1,1,1\r\n" + QByteArray(69, ' ') + "\r\n" + QByteArray(69, ' ') +
                                                      "\r\nTitolo\r\n");
             i.scrivi("txt\\petunia\\ZWITSERS.PAI", "1,2,3,4\r\n");
         },
         "txt\\petunia\\ZWITSERS.PAI, riga 2"},
    };
    rifiutateTutte(casi, 62);
    // The Ondrel open set's player file is records of bytes: the file alone is named.
    {
        AppTest t;
        frmTorneo &f = torneoProva(t);
        t.installazione.scrivi("ondrel\\estate.dat", "\"Open Estate\",1,5,3\r\n");
        t.installazione.scrivi("ondrel\\estate.gio", QByteArray(2 * 110, ' '));
        rifiutata(t, f, {"mnuConversioniDaOndrelOp", "ondrel\\estate.gio", false}, errore(62, "ondrel\\estate.gio"));
    }
    // A Tango crosstable that ends before its "---" line.
    {
        AppTest t;
        frmTorneo &f = torneoProva(t);
        t.installazione.scrivi("txt\\tango.txt", "a\r\nb\r\nc\r\nd\r\nOpen Tango\r\n");
        const auto prima = fotografia(t.installazione);
        t.ui().rispondiFile(t.installazione.percorso("txt\\tango.txt"));
        t.ui().rispondiInput("Prova");
        t.ui().rispondiInput("2");
        t.ui().rispondiInput("0");
        t.ui().rispondi(Risposta::Yes);
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, "mnuConvertiDaTango");
        EXPECT_EQ(t.ui().ultimoMessaggio(), errore(62, "txt\\tango.txt, riga 6"));
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
    }
}

// After each import the status bar shows the new tournament, its commands are on, and basi\Ultimo.plr
// names it, so that the next start opens it.
TEST(SorgentiDanneggiate, AfterAnImportTheWindowAndTheNextStartShowTheNewTournament) {
    struct Caso {
        const char *nome;
        std::function<void(AppTest &, frmTorneo &)> importa;
    } casi[] = {
        {"ZIRT",
         [](AppTest &t, frmTorneo &f) {
             t.installazione.scrivi("zrt\\open.tor", fileZIRT(" 2 ", 2));
             t.installazione.scrivi("zrt\\open.ELO", eloZIRT(2));
             importa(t, f, kZIRT, "Nuovo");
         }},
        {"KVT",
         [](AppTest &t, frmTorneo &f) {
             t.installazione.scrivi("kvt\\open.svz", fileKVT("002", 2));
             t.ui().fallimento = [](const QString &) {};  // the base-data window that follows
             importa(t, f, kKVT, "Nuovo");
         }},
        {"FSI",
         [](AppTest &t, frmTorneo &f) {
             t.installazione.scrivi("txt\\open.elo", fileFSI("2", 2));
             importa(t, f, kFSI, "Nuovo");
         }},
        {"Tango",
         [](AppTest &t, frmTorneo &f) {
             t.installazione.scrivi("txt\\tango.txt", "a\r\nb\r\nc\r\nd\r\nOpen Tango\r\n-----\r\n");
             t.ui().rispondiFile(t.installazione.percorso("txt\\tango.txt"));
             t.ui().rispondiInput("Nuovo");
             t.ui().rispondiInput("2");
             t.ui().rispondiInput("0");
             t.ui().rispondi(Risposta::OK);
             eseguiVoce(f, "mnuConvertiDaTango");
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        frmTorneo &f = torneoProva(t);
        QLabel *barra = f.sbStatusBar()->findChild<QLabel *>();
        ASSERT_TRUE(barra);
        ASSERT_TRUE(barra->text().endsWith("Prova"));
        c.importa(t, f);
        EXPECT_EQ(t.app().stato.NomeFile, "Nuovo");
        EXPECT_EQ(barra->text(), testoStatusBarTorneo(t.app().stato));
        EXPECT_TRUE(barra->text().endsWith("Nuovo")) << barra->text().toStdString();
        EXPECT_EQ(leggiPuntatore(Installazione(t.installazione.cartella()), puntatori::kUltimoTorneo), "Nuovo");
    }
}
