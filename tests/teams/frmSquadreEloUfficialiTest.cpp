// The window that takes team members from the official rating lists, beside the team window: the
// search of both lists, the accepts, the team-change step in both windows, the save, the correction
// and the window's life with the team window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "archive/ListeUfficiali.h"
#include "archive/ui/ControlloDati.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/ui/ComboSemplice.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "teams/MembriUfficiali.h"
#include "teams/Squadre.h"
#include "teams/ui/PannelloDatiSquadre.h"
#include "teams/ui/frmSquadre.h"
#include "teams/ui/frmSquadreEloUfficiali.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Tournament "Coppa" with the teams named, the players given and both official lists.
void preparaCoppa(const InstallazioneTemp &inst, const QStringList &squadre, const std::vector<Record> &giocatori = {}) {
    // The header's player count comes from the same list that fills the player file below, so the
    // two agree. Type "F" is what makes this a team tournament for the window.
    scriviTorneo(inst, {.nome = "Coppa", .titolo1 = "Coppa", .giocatori = int(giocatori.size()), .turni = 5, .tipo = "F"});
    // Create the team file empty first, so that it exists even when no team is given, as in the
    // test without teams.
    inst.scrivi("tornei\\Coppa.sqd", QByteArray());
    {
        // Records are numbered from 1, so team i of the list goes to record i + 1 and that record
        // number is the team's number in the boxes. The inner scope ends the life of the file
        // object before the windows read the file.
        FileCasuale f(inst.percorso("tornei\\Coppa.sqd"), 512);
        for (int i = 0; i < squadre.size(); ++i) f.scriviRecord(i + 1, recordNuovaSquadra({.NomeSquadra = squadre[i]}));
    }
    if (!giocatori.empty()) scriviGiocatori(inst, "Coppa", giocatori);
    // The team window finds its current tournament through this pointer, so it must be written
    // before the window is loaded.
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    Database db(inst.percorso(kEloUfficiali));
    // The rows are out of alphabetical order on purpose: the search test expects this order while
    // no filter applies and name order once one does. D'ALESSIO and R_SSO bring in an apostrophe
    // and an underscore, which could upset a query built from the typed text, and the null dates
    // and ratings cover empty columns.
    for (const QVariantList &v : {QVariantList{"VERDI LUCA", "2N", "TO", 1500, 30, QVariant(), QDate(1990, 12, 1), "777"},
                                  QVariantList{"ROSSI MARIO", "1N", "MI", 1850, 20, 2100, QDate(1985, 3, 15), "12345"},
                                  QVariantList{"D'ALESSIO ANNA", "3N", "RM", 0, 40, 1950, QVariant(), "999"},
                                  QVariantList{"R_SSO LUIGI", "NC", "GE", 1440, 40, QVariant(), QVariant(), "54321"},
                                  QVariantList{"ROSSINI PIA", "NC", "PV", 1400, 40, QVariant(), QVariant(), "4444"}})
        db.esegui("INSERT INTO Elofsi (CognomeNome, Categoria, Provincia, EloItalia, KappaItalia, EloFide, "
                  "[Data di nascita], IDElo) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  v);
    // ROSSI MARIO and D'ALESSIO ANNA are in both lists, so one player can be put together from two
    // accepts. D'ALESSIO has a blank title and a null birthday, which the accept treats
    // differently: the title leaves the old category, the birthday empties its box.
    for (const QVariantList &v : {QVariantList{"2345678", "ZANA PAOLO", "FM", "ITA", "2300", "02/03/1970"},
                                  QVariantList{"1234567", "ROSSI MARIO", "IM", "ITA", "2410", "15/03/1985"},
                                  QVariantList{"3456789", "D'ALESSIO ANNA", " ", "FRA", "1950", QVariant()},
                                  QVariantList{"4567890", "ROSA ANNA", "WF", "SUI", "2000", "01/01/2000"}})
        db.esegui("INSERT INTO EloFIDE (ID_NUMBER, NAME, TITLE, COUNTRY, RO, BIRTHDAY) VALUES (?, ?, ?, ?, ?, ?)", v);
}

// The board is stored as a letter, Chr(64 + board), so board 1 is "A" and board 3 is "C". The
// boards of the rounds are set just when given; otherwise the record keeps what giocatore puts
// there, and the member counts as not having played.
Record membro(const QString &nome, int squadra, int scacchiera, const QString &scacchiereTurni = {}) {
    return giocatore(nome, [&](Record &r) {
        r.setCifre("NumeroSquadra", squadra);
        r.set("OrdineScacchiera", basic::Chr(64 + scacchiera));
        if (!scacchiereTurni.isEmpty()) r.set("ScacchieraTurno", scacchiereTurni);
    });
}

// The fixture keeps one application per test and looks the windows up again at each call instead
// of storing them, so a helper does not hold on to a window that has been unloaded. The helpers
// dereference the result, so w() and rosa() need their window to be loaded.
class Finestre : public ::testing::Test {
protected:
    // The team window with its roster screen open, and this window opened from it.
    frmSquadreEloUfficiali &apri(const QStringList &squadre, const std::vector<Record> &giocatori = {}) {
        // The files come first, because loading the team window reads the pointer and the
        // tournament.
        preparaCoppa(t.installazione, squadre, giocatori);
        frmSquadre &f = t.app().forms().carica<frmSquadre>();
        f.azione("mnuInserimentoGiocatori")->trigger();
        f.findChild<QPushButton *>("cmdUsaEloUfficiali")->click();
        // The button has opened the window by the time click() returns, so the lookup finds it
        // without running an event loop.
        return *t.app().forms().trova<frmSquadreEloUfficiali>();
    }
    PannelloDatiSquadre &rosa() { return t.app().forms().trova<frmSquadre>()->pannello<PannelloDatiSquadre>(); }
    frmSquadreEloUfficiali &w() { return *t.app().forms().trova<frmSquadreEloUfficiali>(); }
    QComboBox *box(const char *nome) { return w().findChild<QComboBox *>(nome); }
    QLineEdit *casella(const char *nome) { return w().findChild<QLineEdit *>(nome); }
    void clicca(const char *nome) { w().findChild<QPushButton *>(nome)->click(); }
    // The names of a view from its first row on, the current one first.
    static QString nomi(ControlloDati *d, const char *colonna) {
        QStringList n;
        // A view without rows has no current one and gives an empty string, which is how the
        // search test expects "no match".
        if (d->sorgente().corrente()) n << d->sorgente().campo(colonna).toString();
        while (d->sorgente().successivo())
            n << d->sorgente().campo(colonna).toString();
        // Go back to the first row, because the walk leaves the source at its end and the next
        // reading starts from the current row.
        d->primo();
        return n.join(u',');
    }
    QString membroMostrato() {
        QStringList v;
        // The order of these names fixes the order of the fields in the expected strings: name,
        // province, FIDE nation, category, Italian rating and K, FSI code, birth date, FIDE rating
        // and FIDE number. Ten empty boxes therefore read as nine bars.
        for (const char *c : {"txtNome", "txtProvincia", "txtNazioneFIDE", "txtCategoria", "txtEloItalia",
                              "txtKappaItalia", "txtCodiceFSI", "txtDataNascita", "txtEloFIDE", "txtIDFIDE"})
            v << casella(c)->text();
        return v.join(u'|');
    }
    AppTest t;
};

}  // namespace

// Each step sets the search text and reads both views. Up to two characters the full lists stay;
// from three on the text is trimmed, compared without regard to case and matched from the start of
// the name. "_" and "%" stand for themselves, so "R_S" finds R_SSO and not ROSSI, while "?" stands
// for one character, so "R?S" finds R_SSO, ROSSI and ROSSINI.
TEST_F(Finestre, SearchesBothListsFromTheThirdCharacterWithTheLettersTakenLiterally) {
    frmSquadreEloUfficiali &f = apri({"Scacchi Roma"});
    EXPECT_EQ(f.windowTitle(), "Elofsi - ELO Fide");
    EXPECT_FALSE(f.isHidden());
    const struct {
        const char *testo, *nazionale, *fide;
    } passi[] = {
        {"", "VERDI LUCA,ROSSI MARIO,D'ALESSIO ANNA,R_SSO LUIGI,ROSSINI PIA", "D'ALESSIO ANNA,ROSA ANNA,ROSSI MARIO,ZANA PAOLO"},
        {"RO", "VERDI LUCA,ROSSI MARIO,D'ALESSIO ANNA,R_SSO LUIGI,ROSSINI PIA", "D'ALESSIO ANNA,ROSA ANNA,ROSSI MARIO,ZANA PAOLO"},
        {"ROS", "ROSSI MARIO,ROSSINI PIA", "ROSA ANNA,ROSSI MARIO"},
        {" d'a ", "D'ALESSIO ANNA", "D'ALESSIO ANNA"},
        {"R_S", "R_SSO LUIGI", ""},
        {"R%S", "", ""},
        {"R?S", "R_SSO LUIGI,ROSSI MARIO,ROSSINI PIA", "ROSA ANNA,ROSSI MARIO"},
    };
    for (const auto &p : passi) {
        casella("txtSelezione")->setText(p.testo);
        EXPECT_EQ(nomi(f.Data1(), "CognomeNome"), p.nazionale) << p.testo;
        EXPECT_EQ(nomi(f.Data2(), "NAME"), p.fide) << p.testo;
    }
    // An apostrophe or an empty result must not bring up a message either.
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(Finestre, AcceptsCombineOnePlayerAndWithoutACurrentRowChangeNothing) {
    apri({"Scacchi Roma"});
    // No name starts with "ZZZ" in either list, so both views are without a current row when the
    // buttons are clicked.
    casella("txtSelezione")->setText("ZZZ");
    casella("txtNome")->setText("tenuto");
    clicca("cmdAccettaEloItalia");
    clicca("AccettaEloFIDE");
    EXPECT_EQ(membroMostrato(), "tenuto|||||||||");
    casella("txtSelezione")->setText("ROSSI");
    clicca("cmdAccettaEloItalia");
    // The national row gives its own FIDE rating, 2100, but neither nation nor FIDE number, so
    // those two boxes stay empty. The date 15 March 1985 is shown as 150385.
    EXPECT_EQ(membroMostrato(), "ROSSI MARIO|MI||1N|1850|20|12345|150385|2100|");
    clicca("AccettaEloFIDE");
    // The second accept replaces what the FIDE list knows: the title IM takes the place of 1N and
    // 2410 that of 2100. The province, the Italian rating, the K and the FSI code remain from the
    // first accept.
    EXPECT_EQ(membroMostrato(), "ROSSI MARIO|MI|ITA|IM|1850|20|12345|150385|2410|1234567");
    // A blank TITLE keeps the category.
    casella("txtSelezione")->setText("D'AL");
    clicca("AccettaEloFIDE");
    // The null birthday empties the date box, unlike the blank title. The province and the Italian
    // data still belong to ROSSI, since a FIDE accept does not clear them.
    EXPECT_EQ(membroMostrato(), "D'ALESSIO ANNA|MI|FRA|IM|1850|20|12345||1950|3456789");
    for (const char *c : {"txtNome", "txtIDFIDE"}) EXPECT_EQ(casella(c)->maxLength(), 50) << c;
}

TEST_F(Finestre, TheTeamChangeStepProposesTheLowestFreeBoardHereAndTheNextAfterTheHighestThere) {
    // Boards 1, 2 and 4 leave a gap at 3, so the two rules give different answers: the lowest free
    // board is 3, the one after the highest is 5. Without the gap both windows would propose the
    // same board.
    apri({"Scacchi Roma", "Torre Milano"}, {membro("A", 2, 1), membro("B", 2, 2), membro("C", 2, 4)});
    EXPECT_EQ(box("cmbInserimentoSquadra")->currentText(), " 1 - Scacchi Roma");
    EXPECT_EQ(box("cmbInserimentoScacchiera")->currentText(), " 1a - Scacchiera");
    // Entry 0 is the correction of an existing member, so 31 entries leave 30 for the boards.
    EXPECT_EQ(box("cmbInserimentoScacchiera")->count(), 31);
    // Changing the team here also drives the team window: its team box, its proposed board and its
    // roster follow.
    box("cmbInserimentoSquadra")->setCurrentIndex(1);
    EXPECT_EQ(box("cmbInserimentoScacchiera")->currentText(), " 3a - Scacchiera");
    EXPECT_EQ(rosa().cmbInserimentoSquadra()->currentText(), " 2 - Torre Milano");
    EXPECT_EQ(rosa().cmbInserimentoScacchiera()->currentText(), " 5a - Scacchiera");
    EXPECT_EQ(rosa().cmbFormazioneSquadra()->count(), 3);
    // Typing the team's digit selects it too.
    box("cmbInserimentoSquadra")->setEditText("1");
    EXPECT_EQ(rosa().cmbFormazioneSquadra()->count(), 0);
    EXPECT_EQ(rosa().cmbInserimentoScacchiera()->currentText(), " 1a - Scacchiera");
}

TEST_F(Finestre, SaveWritesTheMemberAndEmptiesTheBoxes) {
    apri({"Scacchi Roma", "Torre Milano"}, {membro("A", 2, 1)});
    box("cmbInserimentoSquadra")->setCurrentIndex(1);
    // The answer is queued before the click, because the message is raised and answered while the
    // click is being handled.
    t.ui().rispondi(Risposta::OK);
    clicca("cmdSalvaNuovoGiocatore");
    EXPECT_EQ(t.ui().prompts().back().testo, "Assente dato obbligatorio: nome del giocatore");
    EXPECT_EQ(t.ui().prompts().back().titolo, "TALMOR");
    casella("txtSelezione")->setText("ROSSI");
    clicca("cmdAccettaEloItalia");
    clicca("AccettaEloFIDE");
    clicca("cmdSalvaNuovoGiocatore");
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Coppa");
    // The member prepared at the start plus one: the refused save without a name has added no
    // record.
    ASSERT_EQ(g.size(), 2u);
    const Record &r = g[1];
    // Team 2 in a field of three characters, then board B, the lowest free one after A on board 1.
    EXPECT_EQ(r.get("NumeroSquadra") + r.get("OrdineScacchiera"), "2  B");
    EXPECT_EQ(basic::Trim(r.get("CodiceIndividualeFSI")) + "/" + basic::Trim(r.get("CodiceFIDE")), "12345/1234567");
    // The current rating and K are taken from the Italian ones, 1850 and 20, although a FIDE
    // rating of 2410 is present too.
    EXPECT_EQ(r.get("EloCorrente") + r.get("EloItalia") + r.get("EloFide") + r.get("KappaCorrente") +
                  r.get("KappaEloItalia") + r.get("NazioneFIDE"),
              "1850 1850241020" "20" "ITA");
    EXPECT_EQ(membroMostrato(), "|||||||||");
    EXPECT_EQ(casella("txtSelezione")->text(), "");
    // Boards 1 and 2 are now taken, so the next proposal is 3: the window is ready for another
    // member of the same team.
    EXPECT_EQ(box("cmbInserimentoScacchiera")->currentText(), " 3a - Scacchiera");
    EXPECT_EQ(rosa().cmbFormazioneSquadra()->count(), 2);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 2);
}

TEST_F(Finestre, ACorrectionMovesTheSelectedMemberUnlessHeHasPlayedAStoredRound) {
    // G has "1" in the first of his thirty round positions, which means he played board 1 in round
    // 1; A has no round at all.
    apri({"Scacchi Roma", "Torre Milano"}, {membro("A", 1, 3), membro("G", 1, 1, "1" + QString(29, '.'))});
    // This window's team box on team 2 (which shows team 2's roster in the team window), then the
    // team window back on team 1 and its member chosen there.
    const auto correggi = [&](int voce) {
        // The order matters: this box sets the team the member goes to, but also switches the team
        // window's roster, so the roster has to be brought back to team 1 before the member is
        // picked from it.
        box("cmbInserimentoSquadra")->setCurrentIndex(1);
        rosa().cmbInserimentoSquadra()->setCurrentIndex(0);
        rosa().subCaricamentoOrdineScacchiera();
        rosa().cmbFormazioneSquadra()->setCurrentIndex(voce);
        // Entry 0 asks for a correction of the chosen member instead of a new one on a given
        // board.
        box("cmbInserimentoScacchiera")->setCurrentIndex(0);
        casella("txtNome")->setText("nuovo nome");
        clicca("cmdSalvaNuovoGiocatore");
    };
    // Roster order: "001 - G", "003 - A".
    const QByteArray prima = t.installazione.leggi("tornei\\Coppa.plr");
    // One answer serves the whole test: the second correction must pass without a message, which
    // the count at the end confirms.
    t.ui().rispondi(Risposta::OK);
    correggi(0);
    EXPECT_EQ(t.ui().prompts().back().testo,
              "Giocatore già schierato in incontri memorizzati: cambio di squadra non consentito");
    EXPECT_EQ(t.installazione.leggi("tornei\\Coppa.plr"), prima);
    // A refusal leaves the boxes as typed, whereas a successful save empties them.
    EXPECT_EQ(casella("txtNome")->text(), "nuovo nome");
    correggi(1);
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Coppa");
    // A is the first record of the file though the second of the roster. His name is stored in
    // capitals, his team becomes 2 and his board letter stays C, although team 2 has no other
    // member.
    EXPECT_EQ(basic::Trim(g[0].get("CognomeNome")) + ":" + g[0].get("NumeroSquadra") + g[0].get("OrdineScacchiera"),
              "NUOVO NOME:2  C");
    EXPECT_EQ(t.ui().prompts().size(), 1u);
}

TEST_F(Finestre, WithoutTeamsTheWindowStaysOpenWithEmptyBoxes) {
    preparaCoppa(t.installazione, {});
    // The window is loaded directly here, beside a team window whose roster screen has not been
    // opened.
    t.app().forms().carica<frmSquadre>();
    t.ui().rispondi(Risposta::OK);
    frmSquadreEloUfficiali &f = t.app().forms().carica<frmSquadreEloUfficiali>();
    f.show();
    EXPECT_EQ(t.ui().prompts().back().testo, "Inserisci prima le squadre");
    EXPECT_EQ(box("cmbInserimentoSquadra")->count(), 0);
    EXPECT_EQ(box("cmbInserimentoScacchiera")->count(), 0);
    EXPECT_EQ(membroMostrato(), "|||||||||");
    // Missing teams do not stop the lists from loading: the national view stands on its first row.
    EXPECT_EQ(f.Data1()->sorgente().campo("CognomeNome").toString(), "VERDI LUCA");
}

TEST_F(Finestre, TheWindowIsUnloadedWithTheTeamWindow) {
    apri({"Scacchi Roma"});
    t.app().forms().scarica(QStringLiteral("frmSquadre"));
    // The window must be out of reach at once, before Qt carries out the pending deletions, and
    // still be so after they have run.
    EXPECT_EQ(t.app().forms().trova<frmSquadreEloUfficiali>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.app().forms().trova<frmSquadreEloUfficiali>(), nullptr);
}

// The arbiter's road from the roster screen, as the scenario runner drives it.
TEST(frmSquadreEloUfficiali, ScenarioMemberFromBothLists) {
    InstallazioneTemp inst;
    preparaCoppa(inst, {"Scacchi Roma", "Torre Milano"});
    // The team and save controls exist in both windows under the same names, so the script puts
    // the window's name before them; controls found in one window go without it.
    const EsitoScenario e = eseguiScenario(QStringLiteral(
        "click cmdSquadre\n"
        "click mnuInserimentoGiocatori\n"
        "click cmdUsaEloUfficiali\n"
        "set txtSelezione ROSSI\n"
        "click cmdAccettaEloItalia\n"
        "click AccettaEloFIDE\n"
        "choose frmSquadreEloUfficiali.cmbInserimentoSquadra \" 2 - Torre Milano\"\n"
        "click frmSquadreEloUfficiali.cmdSalvaNuovoGiocatore\n"
        "dump frmSquadre.cmbFormazioneSquadra\n"
        "text frmSquadre.cmbInserimentoScacchiera\n"
        "text frmSquadreEloUfficiali.cmbInserimentoScacchiera\n"), inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("001 - ROSSI MARIO")) << e.uscita.toStdString();
    // With board 1 just filled, the lowest free board and the one after the highest are both 2, so
    // the two windows agree.
    EXPECT_TRUE(e.uscita.contains("frmSquadre.cmbInserimentoScacchiera text=\" 2a - Scacchiera\"")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("frmSquadreEloUfficiali.cmbInserimentoScacchiera text=\" 2a - Scacchiera\""))
        << e.uscita.toStdString();
    const std::vector<Record> g = leggiGiocatori(inst, "Coppa");
    ASSERT_EQ(g.size(), 1u);
    // The record of the boxes as both accepts fill them (its bytes are checked with the records).
    const Record atteso = recordNuovoMembroUfficiale(
        {"ROSSI MARIO", "MI", "ITA", "IM", "1850", "20", "12345", "150385", "2410", "1234567"}, 2, 1);
    EXPECT_EQ(g[0], atteso);
    FileCasuale r(inst.percorso("tornei\\Coppa.dt3"), 512);
    // The save updates the player count in the tournament's first record as well, left-aligned in
    // four characters.
    EXPECT_EQ(r.leggiRecord(1, layoutRecordTorneo()).get("NumeroGiocatori"), "1   ");
}
