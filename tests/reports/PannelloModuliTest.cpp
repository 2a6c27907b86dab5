// The main window's forms printed straight on the printer: the frames of the board slips and of
// the questionnaire, their lists and buttons, and the two printouts run as an arbiter runs them.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListaSpunte.h"
#include "reports/ui/PannelloModuli.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// Player n is kNomi[n - 1], and the pairs of neighbours in this list are the boards of the round.
const QStringList kNomi = {"ROSSI MARIO",  "BIANCHI ANNA", "VERDI LUCA",   "NERI PAOLA",
                           "GIALLI PIERO", "BRUNO CARLA",  "CONTI SERGIO", "FERRI ELENA"};

// leftJustified pads with blanks and does not cut a longer name. The names here have at most 12
// characters, so the result is 25 wide.
QString nome25(const QString &nome) {
    return nome.leftJustified(25, u' ');
}

// A tournament of 8 players with round `turno` paired 1-2, 3-4, 5-6, 7-8 (no round file for 0),
// each player's colour and opponent of that round stored.
void torneoConTurno(const InstallazioneTemp &inst, int turno) {
    // turnoInCorso is written for round 0 as well, which gives a tournament that has players but
    // no pairing to open.
    scriviTorneo(inst, {.titolo1 = "Coppa Estate",
                        .titolo2 = "Roma",
                        .titolo3 = "2026",
                        .giocatori = 8,
                        .turni = 5,
                        .turnoInCorso = turno});
    std::vector<Record> g;
    for (int n = 1; n <= 8; ++n) {
        // Odd numbers meet the next one and even numbers the one before: 1 with 2, 2 with 1, 7
        // with 8.
        const int avversario = n % 2 ? n + 1 : n - 1;
        g.push_back(giocatore(kNomi[n - 1], [&](Record &r) {
            r.set("Categoria", "1N");
            r.set("Citta", "ROMA");
            r.set("SiglaProvincia", "RM");
            if (turno > 0) {
                // One character for each round, with a dot for the earlier ones. In round 3 player
                // 1 gets "..b" and player 2 gets "..n".
                r.set("Colore", QString(turno - 1, u'.') + (n % 2 ? "b" : "n"));
                // Three digits for each round, with zeros for the earlier ones. In round 3 player
                // 1 gets six zeros and then 002, and player 8 gets six zeros and then 007.
                r.set("SorteggioAvversario",
                      QString(3 * (turno - 1), u'0') +
                          QStringLiteral("%1").arg(avversario, 3, 10, QLatin1Char('0')));
            }
        }));
    }
    scriviGiocatori(inst, "Prova", g);
    if (turno > 0) {
        QByteArray b;
        for (int n = 1; n <= 8; ++n) b += QByteArray::number(n) + "\r\n";
        inst.scrivi(QStringLiteral("tornei\\Prova.%1").arg(turno), b);
    }
}

template <class W>
W *controllo(frmTorneo &f, const char *nome) {
    // Controls are looked up by their Qt object name. A missing one is recorded as a failure but
    // still returned as null, so the caller has to test the pointer before using it.
    W *w = f.findChild<W *>(QString::fromUtf8(nome));
    EXPECT_TRUE(w) << nome;
    return w;
}

void clicca(frmTorneo &f, const char *nome) {
    QPushButton *b = controllo<QPushButton>(f, nome);
    // Qt ignores click() on a disabled button, so without this check a test could go on as if the
    // action had run. A failed ASSERT leaves only this helper, not the test that called it.
    // isHidden() reads the button's own state, not that of the frame around it.
    ASSERT_TRUE(b && !b->isHidden() && b->isEnabled()) << nome;
    b->click();
}

QStringList testiSpuntati(const ListaSpunte &l) {
    QStringList v;
    // The text of a board starts with a blank before its number, which is why the expected lines
    // have two blanks after the bracket.
    for (int i = 0; i < l.quanti(); ++i) v << (l.spuntato(i) ? "[x] " : "[ ] ") + l.testo(i);
    return v;
}

// The recorded operations keep the order of printing, so the result shows both which slips were
// printed and in what order.
QStringList scacchiereStampate(const StampanteRegistrata &p) {
    QStringList v;
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.testo.startsWith("Scacchiera n.")) v << o.testo;
    return v;
}

// Counting FineDocumento gives the number of documents sent, however many pages each one had.
int quante(const StampanteRegistrata &p, Tipo tipo) {
    return static_cast<int>(std::count_if(p.operazioni.begin(), p.operazioni.end(),
                                          [tipo](const auto &o) { return o.tipo == tipo; }));
}

// The text of a PDF, page by page (form feeds between pages), every run of blanks read as one:
// the reader does not keep the blanks the texts carry.
QString testoSpaziSingoli(const QString &pdf) {
    const std::optional<QString> testo = testoPdf(pdf);
    // A missing pdftotext is a failure here, not a skip. The empty text returned then makes the
    // later checks fail too instead of throwing.
    EXPECT_TRUE(testo) << "pdftotext is not installed or did not finish";
    return spaziSingoli(testo.value_or(QString()));
}

// The program started on the 8 players' tournament with round 3 paired, and the slips' list open.
class ListaReferti : public testing::Test {
protected:
    ListaReferti() {
        // The data must be on disk before the program starts on it. GoogleTest builds a new
        // fixture for each test, so ticks, captions and printed operations do not pass from one
        // test to the next.
        torneoConTurno(t.installazione, 3);
        f = &avviaFinestraTorneo(t);
        eseguiVoce(*f, "mnuStampaReferti");
        m = &f->pannello<PannelloModuli>();
    }
    AppTest t;
    // Both pointers refer to windows of the program run by t and are set in the constructor, after
    // t has been built.
    frmTorneo *f = nullptr;
    PannelloModuli *m = nullptr;
};

}  // namespace

TEST_F(ListaReferti, EveryBoardOfTheLastRoundChecked) {
    PannelloModuli &m = *this->m;
    frmTorneo &f = *this->f;
    ASSERT_TRUE(m.fraCartelliniTavolo());
    EXPECT_FALSE(m.fraCartelliniTavolo()->isHidden());
    EXPECT_EQ(m.fraCartelliniTavolo()->title(), "Stampa moduli da tavolo.");
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    EXPECT_EQ(testiSpuntati(*m.lstModuliTavolo()),
              (QStringList{"[x]  1  " + nome25("ROSSI MARIO") + " - " + nome25("BIANCHI ANNA"),
                           "[x]  2  " + nome25("VERDI LUCA") + " - " + nome25("NERI PAOLA"),
                           "[x]  3  " + nome25("GIALLI PIERO") + " - " + nome25("BRUNO CARLA"),
                           "[x]  4  " + nome25("CONTI SERGIO") + " - " + nome25("FERRI ELENA")}));
    // dato ties a row to its board number, which counts from 1 while rows count from 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.lstModuliTavolo()->dato(i), i + 1);

    // "Rinuncia" is the reset: the frame goes, nothing is printed.
    clicca(f, "cmdEsciModuliTavolo");
    EXPECT_TRUE(m.fraCartelliniTavolo()->isHidden());
    // The recording must be empty altogether: even the end of an empty document would count as
    // printing.
    EXPECT_TRUE(t.stampante().operazioni.empty());
}

TEST_F(ListaReferti, DeselezionaTogglesAndReopeningChecksEveryBoard) {
    frmTorneo &f = *this->f;
    ListaSpunte *l = m->lstModuliTavolo();
    QPushButton *b = controllo<QPushButton>(f, "cmdDeseleziona");
    // Counts the checked rows, each bool adding 0 or 1.
    auto spuntati = [l] {
        int n = 0;
        for (int i = 0; i < l->quanti(); ++i) n += l->spuntato(i);
        return n;
    };
    // The caption names what the next press will do, so it changes with each press.
    ASSERT_EQ(b->text(), "Deseleziona");
    clicca(f, "cmdDeseleziona");
    EXPECT_EQ(b->text(), "Seleziona");
    EXPECT_EQ(spuntati(), 0);
    // One board is ticked by hand before the second press. Checking them all gives 4, whereas
    // inverting each tick would give only 3.
    l->setSpuntato(2, true);
    clicca(f, "cmdDeseleziona");
    EXPECT_EQ(b->text(), "Deseleziona");
    EXPECT_EQ(spuntati(), 4);
    // Opening again checks every board and keeps the caption as it was.
    clicca(f, "cmdDeseleziona");
    eseguiVoce(f, "mnuStampaReferti");
    EXPECT_EQ(b->text(), "Seleziona");
    EXPECT_EQ(spuntati(), 4);
}

TEST_F(ListaReferti, StampaPrintsTheCheckedBoardsAndClearsTheWindow) {
    PannelloModuli &m = *this->m;
    frmTorneo &f = *this->f;
    // Row 1 is board 2. The slips must then read 1, 3 and 4: the number belongs to the board and
    // is not a count of the slips printed.
    m.lstModuliTavolo()->setSpuntato(1, false);
    clicca(f, "cmdStampaModuli");
    StampanteRegistrata &p = t.stampante();
    EXPECT_EQ(scacchiereStampate(p),
              (QStringList{"Scacchiera n.  1 ", "Scacchiera n.  3 ", "Scacchiera n.  4 "}));
    // The three slips go out as one document.
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 1);
    // The printer keeps its last settings after the document ends, so orientation and font can
    // still be read here.
    EXPECT_EQ(p.orientamento(), Orientamento::Verticale);
    EXPECT_EQ(p.fontNome(), "MS Serif");
    EXPECT_EQ(p.fontDimensione(), 11);
    EXPECT_TRUE(m.fraCartelliniTavolo()->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(ListaReferti, WithNothingCheckedNoDocumentAndTheWindowIsCleared) {
    clicca(*f, "cmdDeseleziona");
    clicca(*f, "cmdStampaModuli");
    // No board checked must mean no document at all, not a blank page, while the window is cleared
    // just as after a real printout.
    EXPECT_TRUE(t.stampante().operazioni.empty());
    EXPECT_TRUE(m->fraCartelliniTavolo()->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(PannelloModuli, WithoutAPairedRoundTheStandardErrorAndAClearedWindow) {
    AppTest t;
    torneoConTurno(t.installazione, 0);
    frmTorneo &f = avviaFinestraTorneo(t);
    // The answer is queued first, because the message comes up while the menu command below is
    // still running.
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuStampaReferti");
    // Asserted, since the next lines read the first prompt by index.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, testoErroreStandard(errn::FileNotFound));
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
    PannelloModuli &m = f.pannello<PannelloModuli>();
    EXPECT_TRUE(m.fraCartelliniTavolo()->isHidden());
    EXPECT_EQ(m.lstModuliTavolo()->quanti(), 0);
    // Looking for the round must not create the file that was missing.
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.0"));
}

TEST(PannelloModuli, TheQuestionnaireFrameOpensOverTheWindowAsItIs) {
    AppTest t;
    torneoConTurno(t.installazione, 1);
    frmTorneo &f = avviaFinestraTorneo(t);
    // A report is opened first, so that there is something on screen which the questionnaire's
    // frame could wrongly clear.
    eseguiVoce(f, "mnuStampeElencoGiocatori");
    FlexGrid *elenco = f.pannello<PannelloReport>().msgStampe();
    ASSERT_FALSE(elenco->isHidden());
    eseguiVoce(f, "mnuQuestionario");
    PannelloModuli &m = f.pannello<PannelloModuli>();
    ASSERT_TRUE(m.fraQuestionario());
    EXPECT_FALSE(m.fraQuestionario()->isHidden());
    EXPECT_EQ(m.fraQuestionario()->title(), "Scegli i giocatori da stampare.");
    EXPECT_FALSE(elenco->isHidden());  // not cleared
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    ListaSpunte *l = m.lstQuestionario();
    ASSERT_EQ(l->quanti(), 8);
    // Rows follow the players' numbers from 1 to 8, with dato one more than the row, and all of
    // them start checked.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(l->testo(i), nome25(kNomi[i]));
        EXPECT_EQ(l->dato(i), i + 1);
        EXPECT_TRUE(l->spuntato(i));
    }
    // After filling, the list must be back at its top and not scrolled to the last player added.
    EXPECT_EQ(l->primoVisibile(), 0);

    // "Deseleziona" only unchecks, also when pressed twice.
    for (int volta = 0; volta < 2; ++volta) {
        clicca(f, "cmdQuestionarioDeseleziona");
        for (int i = 0; i < 8; ++i) EXPECT_FALSE(l->spuntato(i));
    }
    clicca(f, "cmdQuestionarioStampa");
    // Printing with nobody checked sends nothing to the printer, yet it closes the frame and
    // clears the report behind it.
    EXPECT_TRUE(t.stampante().operazioni.empty());
    EXPECT_TRUE(m.fraQuestionario()->isHidden());
    EXPECT_TRUE(elenco->isHidden());  // cleared now
}

TEST(PannelloModuli, QuestionnaireAndSheetsOfTheCheckedPlayersInListOrder) {
    AppTest t;
    torneoConTurno(t.installazione, 1);
    frmTorneo &f = avviaFinestraTorneo(t);
    StampanteRegistrata &p = t.stampante();
    // Opening checks every player, so they are all unchecked first and then only the given rows
    // are ticked. Ticking alone would leave all eight checked.
    auto apriConSpuntati = [&](std::initializer_list<int> indici) {
        eseguiVoce(f, "mnuQuestionario");
        clicca(f, "cmdQuestionarioDeseleziona");
        for (int i : indici) f.pannello<PannelloModuli>().lstQuestionario()->setSpuntato(i, true);
    };
    // The rows are ticked out of order on purpose of the check: the printout must follow the list,
    // 0, 2, 5, not the order of ticking.
    apriConSpuntati({5, 0, 2});
    clicca(f, "cmdQuestionarioStampa");
    QStringList nomi;
    // The player's name is picked out by its position on the page. Joined with the page number, it
    // shows that each player has a page of their own.
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.x == 5000 && o.y == 2500)
            nomi << QString::number(o.pagina) + " " + o.testo.trimmed();
    EXPECT_EQ(nomi, (QStringList{"1 ROSSI MARIO", "2 VERDI LUCA", "3 BRUNO CARLA"}));
    // Three questionnaires are three pages of one document; the individual sheets below end one
    // document per player instead.
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 1);
    EXPECT_TRUE(f.pannello<PannelloModuli>().fraQuestionario()->isHidden());

    // The recording is emptied so that the counts below concern the sheets alone. This does not
    // reset the printer's settings.
    p.operazioni.clear();
    // Rows 1 and 7 are players 2 and 8, the numbers expected in the headings.
    apriConSpuntati({1, 7});
    clicca(f, "cmdStampaScheda");
    QStringList intestazioni;
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.y == 1500) intestazioni << o.testo;
    EXPECT_EQ(intestazioni, (QStringList{"Scheda individuale giocatore sorteggio n.  2 ",
                                         "Scheda individuale giocatore sorteggio n.  8 "}));
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 2);
    // Still landscape from the questionnaire.
    for (const auto &o : p.operazioni) EXPECT_EQ(o.orientamento, Orientamento::Orizzontale);
    EXPECT_TRUE(f.pannello<PannelloModuli>().fraQuestionario()->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(PannelloModuli, ScenarioPrintsTheSlipsOfTheTickedBoards) {
    InstallazioneTemp inst;
    torneoConTurno(inst, 1);
    // The printer's answer stands before the click that asks for it. In tick, the item counts from
    // 0 and the last figure is the new state, so "3 0" unchecks board 4.
    EsitoScenario e = eseguiScenario(QStringLiteral("printer 1\n"
                                                    "click mnuSceltaStampante\n"
                                                    "click mnuStampaReferti\n"
                                                    "dump lstModuliTavolo\n"
                                                    "tick lstModuliTavolo 3 0\n"
                                                    "dump lstModuliTavolo\n"
                                                    "click cmdStampaModuli\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QString tutti = "[x]  1  " + nome25("ROSSI MARIO") + " - " + nome25("BIANCHI ANNA") + "\n" +
                          "[x]  2  " + nome25("VERDI LUCA") + " - " + nome25("NERI PAOLA") + "\n" +
                          "[x]  3  " + nome25("GIALLI PIERO") + " - " + nome25("BRUNO CARLA") + "\n";
    // The fourth row is kept without its brackets, because it is the only one that differs between
    // the two dumps.
    const QString quarta = "  4  " + nome25("CONTI SERGIO") + " - " + nome25("FERRI ELENA") + "\n";
    // The whole output is compared, so an unexpected message or an extra line would fail here as
    // well.
    EXPECT_EQ(e.uscita, "PROMPT printer  | \n" + tutti + "[x]" + quarta + tutti + "[ ]" + quarta)
        << e.uscita.toStdString();

    const QString testo = testoSpaziSingoli(inst.percorso(QStringLiteral("txt\\Stampa.pdf")));
    for (const char *atteso :
         {"Scacchiera n. 1", "Scacchiera n. 2", "Scacchiera n. 3", "Firma Bianco", "Firma Nero",
          "risultato __________ - __________", "Turno n. 1", "Coppa Estate"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    // Names 0 to 5 sit on boards 1 to 3. Name 6 is White on the unchecked board 4 and must be
    // absent.
    for (int n = 0; n < 6; ++n) EXPECT_TRUE(testo.contains(kNomi[n])) << kNomi[n].toStdString();
    EXPECT_FALSE(testo.contains("Scacchiera n. 4"));
    EXPECT_FALSE(testo.contains(kNomi[6]));
    // pdftotext ends each page with a form feed, so a single one means that the three slips share
    // a page.
    EXPECT_EQ(testo.count(u'\f'), 1);  // one page
}

TEST(PannelloModuli, ScenarioPrintsTheQuestionnairesOfTheTickedPlayers) {
    InstallazioneTemp inst;
    torneoConTurno(inst, 1);
    EsitoScenario e = eseguiScenario(QStringLiteral("printer 1\n"
                                                    "click mnuSceltaStampante\n"
                                                    "click mnuQuestionario\n"
                                                    "click cmdQuestionarioDeseleziona\n"
                                                    "tick lstQuestionario 0 1\n"
                                                    "tick lstQuestionario 1 1\n"
                                                    "click cmdQuestionarioStampa\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The form feed after the last page would leave an empty part at the end; skipping it makes
    // the size equal to the number of pages.
    const QStringList pagine =
        testoSpaziSingoli(inst.percorso(QStringLiteral("txt\\Stampa.pdf"))).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pagine.size(), 2);
    const QString richiesta =
        "Preghiamo di voler controllare i dati anagrafici indicati e di indicare le eventuali correzioni.";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pagine[i].contains(richiesta)) << pagine[i].toStdString();
        EXPECT_TRUE(pagine[i].contains(kNomi[i])) << pagine[i].toStdString();
        // With two players, 1 - i is the other one, so this proves that neither page carries both
        // names.
        EXPECT_FALSE(pagine[i].contains(kNomi[1 - i]));
        EXPECT_TRUE(pagine[i].contains("Correzione"));
        EXPECT_TRUE(pagine[i].contains("Città scuola di appartenenza"));
    }
}

// The scenario runner refuses a tick it cannot carry out.
TEST(PannelloModuli, ScenarioTickRefusesWhatAPersonCouldNotDo) {
    struct Caso {
        const char *script, *errore;
    } casi[] = {
        {"click mnuStampaReferti\ntick lstModuliTavolo 4 0\n", "ERROR line 2: no item 4 in lstModuliTavolo"},
        {"click mnuStampaReferti\ntick lstModuliTavolo 0 2\n", "ERROR line 2: tick: not 0 or 1: 2"},
        {"click mnuStampaReferti\ntick cmdStampaModuli 0 1\n",
         "ERROR line 2: cmdStampaModuli is not a list with check boxes"},
        {"click mnuStampaReferti\nclick cmdEsciModuliTavolo\ntick lstModuliTavolo 0 1\n",
         "ERROR line 3: lstModuliTavolo is hidden or disabled"},
    };
    for (const Caso &c : casi) {
        // Each case gets its own installation, so that one script cannot change what the next one
        // finds.
        InstallazioneTemp inst;
        torneoConTurno(inst, 1);
        EsitoScenario e = eseguiScenario(QString::fromUtf8(c.script), inst.cartella());
        // A refused step ends the run with code 1, where the completed scenarios above end with 0.
        EXPECT_EQ(e.codice, 1) << c.script;
        EXPECT_TRUE(e.uscita.contains(QString::fromUtf8(c.errore))) << e.uscita.toStdString();
    }
}
