// The circuit's tournament list: its rules without widgets, and the frame's commands in the window
// (list, selection, "Inserisci Nuovo" in both branches, "Elimina Torneo").
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Empty optional arguments leave their fields unwritten instead of storing blanks, and the tests
// tell these two states apart through maiScritto. The code is stored even when it is blank, so "
// " gives a scheduled row.
Record torneoLista(const QString &codice, const QString &localita = {}, const QString &nomeFile = {}) {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", codice);
    if (!localita.isEmpty()) r.set("Localita", localita);
    if (!nomeFile.isEmpty()) r.set("NomeFile", nomeFile);
    return r;
}

// Reads the list again from disk on each call, so the assertions see what a command stored and not
// what the panel shows. The file name must match the "prova" circuit that apri writes.
std::vector<Record> lista(AppTest &t) {
    return leggiTorneiChallenge(FileChallenge(Installazione(t.installazione.cartella()), QStringLiteral("prova.ch2")));
}

// The tournament record is the first 512 bytes of the .dt3 file. It uses the same layout as the
// circuit's list, which lets a test compare the two records whole.
Record recordTorneo(AppTest &t, const QString &nome) {
    return Record(layoutRecordTorneo(), t.installazione.leggi("tornei\\" + nome + ".dt3").left(512));
}

// The tournament file tornei\coppa.dt3 with rounds, dates and a venue.
void scriviCoppa(AppTest &t, const QString &codice = {}) {
    // The base file comes first because the record is read back from it and then patched. The 5
    // rounds set here are the ones the correction box later offers as its default.
    scriviTorneo(t.installazione, {.nome = "coppa", .turni = 5}, false);
    Record r = recordTorneo(t, "coppa");
    r.set("DataInizio", "01/03/26");
    r.set("DataFine", "02/03/26");
    r.set("Localita", "Parma");
    // Without a code the file keeps what scriviTorneo left, and the proposal then comes from the
    // circuit's list.
    if (!codice.isEmpty()) r.set("idTorneo", codice);
    t.installazione.scrivi("tornei\\coppa.dt3", r.byte());
}

// The circuit has to be on disk before the form is loaded, and the menu action then brings up the
// panel. The returned reference points into a form held by t, so t must outlive it.
PannelloGestioneChallenge &apri(AppTest &t, std::vector<Record> tornei) {
    scriviChallenge(t.installazione, {.nome = "prova", .giocatori = 2, .tornei = std::move(tornei), .database = true});
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    f.azione("mnuElaborazioniCaricatorneo")->trigger();
    return f.pannello<PannelloGestioneChallenge>();
}

// Queue the dialog answers before calling this, because the click runs the whole command. A click
// on a disabled button does nothing in Qt, hence the check first. A failed ASSERT leaves this
// helper only, and the calling test goes on.
void premi(PannelloGestioneChallenge &p, const char *nome) {
    auto *b = p.frm().findChild<QPushButton *>(QString::fromLatin1(nome));
    ASSERT_TRUE(b && b->isEnabled()) << nome;
    b->click();
}

}  // namespace

// A non-blank code in the record wins over the list. Otherwise the list gives the proposal: 003
// and 012 lead to 013, rows with blank codes count as 0 and lead to 001, and an empty list gives
// 000.
TEST(TorneiChallenge, ProposedCodeAndTheCodeFromTheAnswer) {
    // Here idTorneo was never written, while the fourth case stores three blanks. Both must fall
    // through to the list.
    const Record senzaCodice(layoutRecordTorneo());
    struct Caso {
        const char *nome;
        std::vector<Record> tornei;
        Record torneo;
        const char *proposta;
    };
    const std::vector<Caso> casi = {
        {"codes 003 and 012", {torneoLista("003"), torneoLista("012")}, senzaCodice, "013"},
        {"only scheduled", {torneoLista("   "), torneoLista("   ")}, senzaCodice, "001"},
        {"empty list", {}, senzaCodice, "000"},
        {"a blank code of its own", {torneoLista("003")}, torneoLista("   "), "004"},
        {"the record's own code", {torneoLista("003")}, torneoLista(" 5 "), "5"},
        {"the record's own 005", {torneoLista("003")}, torneoLista("005"), "005"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(codiceProposto(c.torneo, c.tornei), c.proposta);
    }
    // The answer is padded with zeros on the left and cut to its last three characters: "7"
    // becomes "007" and "1234" becomes "234". Letters pass through, so "ab" becomes "0ab".
    for (const auto &[risposta, codice] : std::vector<std::pair<const char *, const char *>>{
             {"12", "012"}, {"7", "007"}, {"1234", "234"}, {"005", "005"}, {"ab", "0ab"}}) {
        EXPECT_EQ(codiceDaRisposta(risposta), codice) << risposta;
    }
    // The comparison respects the position of blanks: "5  " and "  5" count as different codes.
    EXPECT_TRUE(codiceEsistente("005", {torneoLista("005")}));
    EXPECT_FALSE(codiceEsistente("5  ", {torneoLista("  5")}));
    // Both kinds of path separator are cut, and only the last extension goes, so a dot inside the
    // name survives.
    EXPECT_EQ(stemDaFileScelto("/altrove/dir/coppa.dt3"), "coppa");
    EXPECT_EQ(stemDaFileScelto("C:\\tornei\\Open.2024.dt3"), "Open.2024");
}

TEST(TorneiChallenge, TheListSortedByPlaceWithTheFirstSelected) {
    AppTest t;
    PannelloGestioneChallenge &p = apri(t, {torneoLista("001", "Roma", "a"), torneoLista("002", "Ancona", "b"),
                                            torneoLista("003", "Milano", "c"), torneoLista("004", "Ancona", "d")});
    // Kept as a reference so that the checks after the click read the repainted grid.
    const GridData &g = p.msgInformazioniTornei()->dati();
    EXPECT_EQ(g.FormatString(), kFormatoElencoTornei);
    ASSERT_EQ(g.Rows(), 5);
    // Equal places keep file order.
    EXPECT_EQ(g.TextMatrix(1, 1), "2");
    // Column 1 holds the record's number in the file. By place the order is Ancona (2 and 4),
    // Milano (3), Roma (1).
    EXPECT_EQ(g.TextMatrix(2, 1), "4");
    EXPECT_EQ(g.TextMatrix(3, 1), "3");
    EXPECT_EQ(g.TextMatrix(4, 1), "1");
    // Column 0 numbers the rows as displayed, independently of the record numbers beside it.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(g.TextMatrix(1, 2), "002");
    // A club that no row of the clubs table has.
    EXPECT_TRUE(g.TextMatrix(1, 8).endsWith(" ------------")) << g.TextMatrix(1, 8).toStdString();
    // The box takes the record number, not the grid row: row 1 shows record 2.
    EXPECT_EQ(p.txtNumeroTorneo()->text(), "2");
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(1, 8), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(2, 1), QColor(255, 255, 255));
    EXPECT_FALSE(p.msgInformazioniTornei()->isHidden());
    EXPECT_TRUE(p.frm().findChild<QPushButton *>("cmdCorreggiTorneo")->isEnabled());

    // A click selects the row.
    p.msgInformazioniTornei()->clicca(3, 4);
    // The click lands in column 4, yet the whole row is selected and the red leaves the row
    // selected before.
    EXPECT_EQ(p.txtNumeroTorneo()->text(), "3");
    EXPECT_EQ(g.cellBackColor(3, 5), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(255, 255, 255));

    // Deleting record 2 of 4 moves 3 and 4 down; the first by place is selected again.
    p.msgInformazioniTornei()->clicca(1, 1);
    // Grid row 1 stands for record 2, so code 002 must go. Deleting by grid row would remove 001
    // instead.
    premi(p, "cmdEliminaTorneo");
    const std::vector<Record> dopo = lista(t);
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_EQ(dopo[0].get("idTorneo"), "001");
    EXPECT_EQ(dopo[1].get("idTorneo"), "003");
    EXPECT_EQ(dopo[2].get("idTorneo"), "004");
    // The first by place is now the other Ancona entry, code 004, which has moved from record 4 to
    // record 3.
    EXPECT_EQ(p.txtNumeroTorneo()->text(), "3");
    EXPECT_FALSE(t.installazione.esiste("scratch\\KillFile"));
}

// With an empty list the buttons stay enabled, and each command answers with a message. The grid
// holds its header row only.
TEST(TorneiChallenge, WithoutASelectedTournamentNothingChanges) {
    AppTest t;
    PannelloGestioneChallenge &p = apri(t, {});
    EXPECT_EQ(p.msgInformazioniTornei()->dati().Rows(), 1);
    EXPECT_EQ(p.txtNumeroTorneo()->text(), "");
    for (const char *b : {"cmdEliminaTorneo", "cmdScegliTorneo"}) {
        t.ui().rispondi(Risposta::OK);
        premi(p, b);
        EXPECT_EQ(t.ui().ultimoMessaggio(), "Nessun torneo selezionato") << b;
    }
    // The list is stored in the .pt2 file, so its absence shows that neither command wrote one.
    EXPECT_FALSE(t.installazione.esiste("Challenges\\prova.pt2"));
}

TEST(TorneiChallenge, APlayedTournamentFromItsFile) {
    AppTest t;
    scriviCoppa(t);
    // The highest code listed is 012, which makes 013 the proposal checked below.
    PannelloGestioneChallenge &p = apri(t, {torneoLista("003"), torneoLista("012")});
    // A file chosen in another folder: tornei\coppa.dt3 is read and rewritten.
    t.ui().rispondiFile(t.installazione.percorso("altrove") + "/coppa.dt3");
    // The typed 7 replaces the proposed 013 and is stored as 007.
    t.ui().rispondiInput("7");
    // One answer for each of the fifteen field boxes, in the order they are asked. The fifth,
    // sixth and seventh set the province, the club and the name; the empty ones leave their fields
    // alone.
    const std::vector<QString> risposte = {"", "", "", "", "mo", "z", "Coppa Primavera", "", "", "", "", "", "", "", ""};
    for (const QString &r : risposte) t.ui().rispondiInput(r);
    premi(p, "cmdNuovoTorneo");
    // An answer left in the queue would mean that a question was not asked.
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);

    const std::vector<Prompt> &pr = t.ui().prompts();
    // Counted from the end: one file dialog, one code box and fifteen field boxes make 17 prompts.
    const Prompt &dialogo = pr[pr.size() - 17];
    EXPECT_EQ(dialogo.titolo, "Scelta torneo da caricare per aggiornamento dati");
    EXPECT_EQ(dialogo.filtro, "Tutti i file  (*.*) |*.*|File Torneo Morvel (*.dt3)|*.dt3|");
    // The filter string holds two pairs of text and pattern, and index 2 preselects the .dt3 one.
    EXPECT_EQ(dialogo.indiceFiltro, 2);
    const Prompt &codice = pr[pr.size() - 16];
    EXPECT_EQ(codice.testo, "Codice Torneo");
    EXPECT_EQ(codice.titolo, "Caricamento Dati Torneo coppa");
    EXPECT_EQ(codice.testoIniziale, "013");
    EXPECT_EQ(codice.posizione, (PosizioneTwips{5000, 5000}));
    EXPECT_EQ(pr[pr.size() - 15].titolo, "Correzione Dati Torneo coppa");
    EXPECT_EQ(pr[pr.size() - 15].testoIniziale, "01/03/26");
    EXPECT_EQ(pr[pr.size() - 4].testo, "Numero turni disputati");
    EXPECT_EQ(pr[pr.size() - 4].testoIniziale, "5");
    EXPECT_EQ(pr.back().testo, "Validità Elo Italia si/no");
    // The box shows "no" although the field was never written. The empty answer must not store
    // that default, which the maiScritto check below confirms.
    EXPECT_EQ(pr.back().testoIniziale, "no");
    EXPECT_EQ(pr.back().posizione, (PosizioneTwips{5000, 5000}));

    const std::vector<Record> tornei = lista(t);
    ASSERT_EQ(tornei.size(), 3u);
    const Record &nuovo = tornei[2];
    EXPECT_EQ(nuovo.get("idTorneo"), "007");
    EXPECT_EQ(nuovo.get("NomeFile").trimmed(), "coppa");
    // Province and club are converted to upper case, and the club is padded to its two characters,
    // so "z" reads back as "Z ".
    EXPECT_EQ(nuovo.get("Provincia"), "MO");
    EXPECT_EQ(nuovo.get("CircoloOrganizzatore"), "Z ");
    EXPECT_EQ(nuovo.get("Denominazione").trimmed(), "Coppa Primavera");
    // Empty answers keep the fields as stored, in the list and in the tournament file.
    EXPECT_EQ(nuovo.get("NumeroTurni"), "5 ");
    EXPECT_EQ(nuovo.get("DataInizio"), "01/03/26");
    EXPECT_TRUE(nuovo.maiScritto("EloItalia"));
    // The same record goes to the circuit's list and to the tournament file, so the whole records
    // must be equal.
    EXPECT_EQ(recordTorneo(t, "coppa"), nuovo);
    // Only the stem of the chosen path is used, so the command must not create the other folder.
    EXPECT_FALSE(t.installazione.esiste("altrove"));
    EXPECT_EQ(p.msgInformazioniTornei()->dati().Rows(), 4);
}

// Each case ends at the code box, before the field questions, and both files must stay identical
// byte for byte.
TEST(TorneiChallenge, APlayedTournamentStopsWithNothingWritten) {
    struct Caso {
        const char *nome;
        // Code stored in the tournament file beforehand; when empty, the file is left without one.
        const char *codiceFile;
        std::optional<QString> risposta;  // nullopt: Cancel
        const char *messaggio;
    };
    // The last case types "3", which is padded to 003 before the comparison and so meets the
    // listed code.
    const std::vector<Caso> casi = {
        {"code box cancelled", "", std::nullopt, nullptr},
        {"005 already listed", "005", QStringLiteral("005"), "Attenzione: Codice univoco esistente"},
        {"a typed code already listed", "", QStringLiteral("3"), "Attenzione: Codice univoco esistente"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A new installation for each case, so that no files or queued answers carry over.
        AppTest t;
        scriviCoppa(t, QString::fromLatin1(c.codiceFile));
        PannelloGestioneChallenge &p = apri(t, {torneoLista("003"), torneoLista("005")});
        // Taken after apri, which writes the circuit, so any difference later comes from the
        // command.
        const QByteArray dt3 = t.installazione.leggi("tornei\\coppa.dt3");
        const QByteArray pt2 = t.installazione.leggi("Challenges\\prova.pt2");
        t.ui().rispondiFile(t.installazione.percorso("tornei") + "/coppa.dt3");
        if (c.risposta) t.ui().rispondiInput(*c.risposta);
        else t.ui().annullaInput();
        // Queued only when a message is expected; otherwise it would stay pending and fail the
        // count below.
        if (c.messaggio) t.ui().rispondi(Risposta::OK);
        premi(p, "cmdNuovoTorneo");
        if (c.messaggio) { EXPECT_EQ(t.ui().ultimoMessaggio(), c.messaggio); }
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        EXPECT_EQ(t.installazione.leggi("tornei\\coppa.dt3"), dt3);
        EXPECT_EQ(t.installazione.leggi("Challenges\\prova.pt2"), pt2);
    }
}

TEST(TorneiChallenge, AChosenStemWithoutItsFileIsTheStandardError) {
    AppTest t;
    PannelloGestioneChallenge &p = apri(t, {torneoLista("003")});
    const QByteArray pt2 = t.installazione.leggi("Challenges\\prova.pt2");
    t.ui().rispondiFile(t.installazione.percorso("tornei") + "/manca.dt3");
    t.ui().rispondi(Risposta::OK);
    premi(p, "cmdNuovoTorneo");
    EXPECT_EQ(t.ui().ultimoMessaggio(),
              "Attenzione - Errore n.  53\nManca il file tornei\\manca.dt3\nNon si può proseguire");
    // The failed read must not leave an empty file behind under the missing name.
    EXPECT_FALSE(t.installazione.esiste("tornei\\manca.dt3"));
    EXPECT_EQ(t.installazione.leggi("Challenges\\prova.pt2"), pt2);
}

// Cancelling the file dialog leads to the second branch: eleven field boxes, with no code box
// before them.
TEST(TorneiChallenge, AScheduledTournamentWithoutAFile) {
    AppTest t;
    PannelloGestioneChallenge &p = apri(t, {});
    t.ui().annullaFile();
    // The second answer, the end date, is empty on purpose: its box proposes the start date just
    // typed, 10/05/26, yet the field must end up blank.
    const std::vector<QString> risposte = {"10/05/26", "", "15.00", "Bologna", "bo", "x1", "Open", "Rossi", "051",
                                           "60 min", "FSI"};
    for (const QString &r : risposte) t.ui().rispondiInput(r);
    premi(p, "cmdNuovoTorneo");
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    const std::vector<Prompt> &pr = t.ui().prompts();
    const Prompt &primo = pr[pr.size() - 11], &secondo = pr[pr.size() - 10];
    EXPECT_EQ(primo.titolo, "Correzione Dati Torneo");
    EXPECT_EQ(primo.testoIniziale, "");
    // The blank at the end of this title belongs to the expected text; the first box has none.
    EXPECT_EQ(secondo.titolo, "Correzione Dati Torneo ");
    EXPECT_EQ(secondo.testoIniziale, "10/05/26");
    EXPECT_EQ(pr.back().testo, "Tipo regolamento adottato");
    EXPECT_EQ(pr.back().posizione, (PosizioneTwips{5000, 5000}));

    const std::vector<Record> tornei = lista(t);
    ASSERT_EQ(tornei.size(), 1u);
    const Record &r = tornei[0];
    // The code is written as three blanks, while NomeFile is not written at all.
    EXPECT_EQ(r.get("idTorneo"), "   ");
    EXPECT_TRUE(r.maiScritto("NomeFile"));
    EXPECT_TRUE(r.maiScritto("Status"));
    EXPECT_TRUE(r.maiScritto("NumeroTurni"));
    EXPECT_EQ(r.get("DataFine"), "        ");  // an empty answer leaves the field blank
    EXPECT_EQ(r.get("Provincia"), "BO");
    EXPECT_EQ(r.get("CircoloOrganizzatore"), "X1");
    // The text is padded to the ten characters of the field.
    EXPECT_EQ(r.get("TempoDiRiflessione"), "60 min    ");
    EXPECT_EQ(p.msgInformazioniTornei()->dati().Rows(), 2);
}
