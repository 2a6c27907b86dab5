// The text document txt\<NomeFile>.txt of the report view: its lines, new and appended documents,
// the viewer, and the buttons' states.
#include <gtest/gtest.h>

#include <QDir>
#include <QToolButton>

#include "core/DocumentoTesto.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The tournament is written before the window starts, so the window has it to load. Its three
// titles later head each written block.
frmTorneo &avvia(AppTest &t) {
    scriviTorneo(t.installazione,
                 {.titolo1 = "Open, Roma", .titolo2 = "Circolo", .titolo3 = "2026", .turni = 5});
    return avviaFinestraTorneo(t);
}

QToolButton *pulsante(frmTorneo &f, const char *nome) {
    // findChild gives null when no QToolButton has this object name. The callers use the result at
    // once, so the name must exist.
    return f.findChild<QToolButton *>(QString::fromUtf8(nome));
}

// A small report, not yet shown: columns 4, 20 and 6 characters wide and one under 75 twips.
void unReport(PannelloReport &r) {
    // The comma and the line break test the heading: it takes two lines in kBlocco and keeps its
    // comma, unlike the cells.
    r.subApriFinestraStampe(QStringLiteral("Classifica, finale\r\ndopo 5 turni"));
    GridData &g = r.msgStampe()->dati();
    g.setCols(4);
    // The only row so far is the one for the column headings, so the two AddItem calls below add
    // rows 1 and 2.
    g.setRows(1);
    g.setFormatString(QStringLiteral("<n.|<Giocatore|>Punti|x"));
    g.AddItem(QStringLiteral("1\tRossi, Mario\t1,5\tzz"));
    g.AddItem(QStringLiteral("2\tBianchi Giovanni Battista Maria\t0\tzz"));
    // At 75 twips a character, 300, 1500 and 450 give 4, 20 and 6. The last column, 74, gives 0,
    // so neither "x" nor "zz" may reach the document.
    for (auto [c, w] : {std::pair{0, 300}, {1, 1500}, {2, 450}, {3, 74}}) g.setColWidth(c, w);
}

// Titles are padded to 30 characters, while the heading lines end at their text. Commas become
// points only in the cells ("1,5" is "1.5"). The second player is cut to 20 characters, so "0"
// follows "Bat" without a blank.
const QByteArray kBlocco =
    "Open, Roma                    \r\n"
    "Circolo                       \r\n"
    "2026                          \r\n"
    "\r\n"
    "\r\n"
    "Classifica, finale\r\n"
    "dopo 5 turni\r\n"
    "\r\n"
    "n.  Giocatore           Punti \r\n"
    "\r\n"
    "1   Rossi. Mario        1.5   \r\n"
    "2   Bianchi Giovanni Bat0     \r\n";

// Checks only the latest prompt. A failed ASSERT leaves this helper but not the calling test, so
// the tests count the prompts where the number matters.
void fatto(AppTest &t) {
    ASSERT_FALSE(t.ui().prompts().empty());
    EXPECT_EQ(t.ui().prompts().back().testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(t.ui().prompts().back().titolo, QStringLiteral("Fine operazione"));
}

}  // namespace

// The width in characters is the whole part of twips / 75; the text is cut or padded on the right
// to fit it. The ½ case shows that characters count, not UTF-8 bytes: one character and three
// blanks.
TEST(DocumentoTesto, CellsTakeAFixedWidthFromTheColumn) {
    GridData g;
    g.setCols(1);
    g.setRows(1);
    struct Caso {
        int larghezza;
        const char *testo, *atteso;
    } casi[] = {
        {1500, "1,5", "1.5                 "},       // w = 20
        {1000, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLM"},  // w = 13: the last two go
        {1049, "AB", "AB           "},               // 13.98 is 13
        {75, "AB", "A"},
        {74, "AB", ""},  // w = 0: left out
        {0, "AB", ""},
        {-1, "a,b,c", "a.b.c       "},  // the default width, 960 twips: 12
        {300, "\u00BD", "\u00BD   "},
    };
    for (const Caso &c : casi) {
        g.setColWidth(0, c.larghezza);
        g.setTextMatrix(0, 0, QString::fromUtf8(c.testo));
        EXPECT_EQ(rigaDocumentoTesto(g, 0), QString::fromUtf8(c.atteso)) << c.larghezza;
    }
}

// Characters of code 0 must come out as blanks without upsetting the columns. Both columns are 4
// wide, so each line has 8 characters, even where a cell was never set.
TEST(DocumentoTesto, NeverWrittenFieldsLeaveNoByteZero) {
    const QString nul(2, QChar(0));
    GridData g;
    g.setCols(2);
    g.setRows(2);
    g.setColWidth(0, 300);
    g.setColWidth(1, 300);
    // Six characters for a width of 4: "Rit." fills the column and the two zeros are cut off.
    g.setTextMatrix(0, 0, QStringLiteral("Rit.") + nul);
    g.setTextMatrix(1, 0, nul + nul);
    g.setTextMatrix(1, 1, QStringLiteral("1") + nul);
    EXPECT_EQ(rigaDocumentoTesto(g, 0), QStringLiteral("Rit.    "));
    EXPECT_EQ(rigaDocumentoTesto(g, 1), QStringLiteral("    1   "));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1") + nul);  // the data keeps them
}

TEST(DocumentoTesto, NewThenAppendedBlocks) {
    AppTest t;
    frmTorneo &f = avvia(t);
    PannelloReport &r = f.pannello<PannelloReport>();
    unReport(r);
    // The report is prepared but its grid is still hidden; without this check the one after the
    // click would prove nothing.
    ASSERT_TRUE(r.msgStampe()->isHidden());

    // The answer is queued before the click because the closing message is shown while the click
    // is still being handled.
    t.ui().rispondi(Risposta::OK);
    pulsante(f, "cmdNuovoFile")->click();
    fatto(t);
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("txt\\Prova.txt")), kBlocco);
    EXPECT_FALSE(r.msgStampe()->isHidden());  // shown after writing, though the report had not shown it

    // Two rounds, so that appending is tried both on a new document and on one already appended
    // to.
    for (int i = 0; i < 2; ++i) {
        t.ui().rispondi(Risposta::OK);
        pulsante(f, "cmdAppendiFile")->click();
        fatto(t);
    }
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("txt\\Prova.txt")),
              kBlocco + "\r\n\r\n" + kBlocco + "\r\n\r\n" + kBlocco);
    // One message for each of the three operations, and no question before writing.
    EXPECT_EQ(t.ui().prompts().size(), 3u);

    // A new document replaces all of it.
    t.ui().rispondi(Risposta::OK);
    pulsante(f, "cmdNuovoFile")->click();
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("txt\\Prova.txt")), kBlocco);
}

TEST(DocumentoTesto, AppendingToNoDocumentCreatesIt) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>());
    ASSERT_FALSE(t.installazione.esiste(QStringLiteral("txt\\Prova.txt")));
    t.ui().rispondi(Risposta::OK);
    pulsante(f, "cmdAppendiFile")->click();
    fatto(t);
    // The two empty lines that part blocks are written even when nothing precedes them.
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("txt\\Prova.txt")), "\r\n\r\n" + kBlocco);
}

TEST(DocumentoTesto, ACallerWritesABlockIntoItsOwnFile) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>());
    {
        // The inner scope closes the file before it is read back below.
        FileTestoScrittura file(t.installazione.percorso(QStringLiteral("txt\\Cartellini.txt")));
        file.scriviRiga(QStringLiteral("prima"));
        // The block goes in at the current position of the open file and leaves it open, so "dopo"
        // follows directly. No parting lines are added, and no message is shown.
        f.pannello<PannelloReport>().subPreparaFileASCII(file);
        file.scriviRiga(QStringLiteral("dopo"));
    }
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("txt\\Cartellini.txt")),
              "prima\r\n" + kBlocco + "dopo\r\n");
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(DocumentoTesto, AFolderMissingIsAnErrorWithoutDone) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>());
    ASSERT_TRUE(QDir(t.installazione.percorso(QStringLiteral("txt"))).removeRecursively());
    for (const char *n : {"cmdNuovoFile", "cmdAppendiFile"}) {
        // Each failing click shows its own message and so uses up one answer.
        t.ui().rispondi(Risposta::OK);
        pulsante(f, n)->click();
        ASSERT_FALSE(t.ui().prompts().empty());
        EXPECT_EQ(t.ui().prompts().back().testo,
                  QStringLiteral("Attenzione - Errore n.  76\nNon si può proseguire"))
            << n;
        EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    }
    // Two clicks, two messages: the error alone, with no "FATTO!" after it.
    EXPECT_EQ(t.ui().prompts().size(), 2u);
    EXPECT_FALSE(t.installazione.esiste(QStringLiteral("txt\\Prova.txt")));
}

TEST(DocumentoTesto, TheViewerOpensTheDocumentWithoutWaiting) {
    AppTest t;
    frmTorneo &f = avvia(t);
    // No document has been written yet, and the start is requested all the same.
    pulsante(f, "cmdApriClipboard")->click();
    ASSERT_EQ(t.processi().avvii.size(), 1u);
    EXPECT_TRUE(t.processi().avvii[0].documento);
    // The document's real path stands in the place of the program, which is why the argument list
    // is empty.
    EXPECT_EQ(t.processi().avvii[0].programma, t.installazione.cartella() + QStringLiteral("/txt/Prova.txt"));
    EXPECT_TRUE(t.processi().avvii[0].argomenti.isEmpty());
    EXPECT_TRUE(t.ui().prompts().empty());

    // A tournament name that is no file name never becomes a path.
    t.app().stato.NomeFile = QStringLiteral("../Prova");
    t.ui().rispondi(Risposta::OK);
    pulsante(f, "cmdApriClipboard")->click();
    // The count is still the one from the first click, so the bad name was refused before anything
    // was started.
    EXPECT_EQ(t.processi().avvii.size(), 1u);
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione - Errore n.  52\nNon si può proseguire"));
}

TEST(DocumentoTesto, ButtonsFollowTheReportView) {
    AppTest t;
    frmTorneo &f = avvia(t);
    // Reads the four states afresh at each call, in the order of the names, which is the order of
    // the expected vectors.
    auto stati = [&f] {
        std::vector<bool> v;
        for (const char *n : {"cmdStampa", "cmdNuovoFile", "cmdAppendiFile", "cmdApriClipboard"})
            v.push_back(pulsante(f, n)->isEnabled());
        return v;
    };
    // The viewer works on the document as it stands; the writers need a report.
    EXPECT_EQ(stati(), (std::vector<bool>{false, false, false, true}));
    f.pannello<PannelloReport>().subApriFinestraStampe(QStringLiteral("Elenco"));
    EXPECT_EQ(stati(), (std::vector<bool>{true, true, true, true}));
    // Clearing the view takes the report away, so the buttons return to their first states.
    f.subPulisciVideo();
    EXPECT_EQ(stati(), (std::vector<bool>{false, false, false, true}));
}
