// The circuit listings: approved and scheduled tournaments, participants, qualifications, the
// individual card and the membership check against the junior list.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>

#include "circuits/Challenge.h"
#include "circuits/reports/ElenchiChallenge.h"
#include "circuits/ui/PannelloElenchiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/Dbf.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::vector<std::pair<const char *, QString>>;

// Builds one tournament from the listed fields; a field left out keeps what a new Record has,
// which the cards further down rely on for an unset province. An empty idTorneo makes the
// tournament a scheduled one.
Record torneo(const Campi &campi) {
    Record t(layoutRecordTorneo());
    for (const auto &[campo, valore] : campi) t.set(campo, valore);
    return t;
}
// Lookup callback that answers "-" whatever the code, so a "-" in a cell shows that the listing
// filled it through a lookup.
QString nessuno(const QString &) { return QStringLiteral("-"); }
// Starts at row 1 to skip the header, so the expected lists hold data rows only and a grid with
// just its header gives an empty list.
QStringList colonna(const GridData &g, int c) {
    QStringList l;
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}
// Works on its own copy of the list. It is used where the padding of fixed-width fields does not
// matter to the check.
QStringList trimmed(QStringList l) {
    for (QString &s : l) s = s.trimmed();
    return l;
}
frmChallenge &carica(AppTest &t) { return t.app().forms().carica<frmChallenge>(); }
GridData &stampe(frmChallenge &f) { return f.pannello<PannelloReportChallenge>().msgStampe()->dati(); }
// The name must be that of an existing FlexGrid below the form, because the result of findChild is
// dereferenced at once.
GridData &griglia(frmChallenge &f, const char *nome) { return f.findChild<FlexGrid *>(nome)->dati(); }
// Goes through the action's own trigger, so the test runs what is connected to the menu entry
// instead of calling a handler directly.
void menu(frmChallenge &f, const char *nome) { f.azione(nome)->trigger(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tournament listings.

TEST(ElencoTornei, ApprovedNewestFirstByFourDigitYearThenPlaceDescending) {
    // The set mixes a year 99 with years 04 and 05, two tournaments on the same day, two dates
    // that cannot be read and one scheduled tournament, which must not be listed.
    const std::vector<Record> tornei = {
        torneo({{"idTorneo", "001"}, {"DataInizio", "12/11/99"}, {"Localita", "Ala"}}),
        torneo({{"idTorneo", "002"}, {"DataInizio", "05/03/04"}, {"Localita", "Ala"},
                {"Vincitore", "001234 ROSSI MARIO"}, {"DataOmologazione", "070304"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "01/01/20"}, {"Localita", "Programmato"}}),
        torneo({{"idTorneo", "003"}, {"DataInizio", "31/02/05"}, {"Localita", "Bari"}}),
        torneo({{"idTorneo", "004"}, {"DataInizio", "05/03/04"}, {"Localita", "Zoagli"}}),
        torneo({{"idTorneo", "005"}, {"DataInizio", "xx/yy/zz"}, {"Localita", "Como"}}),
    };
    GridData g;
    // With false the listing takes the tournaments that have an idTorneo, so five of the six
    // remain.
    riempiElencoTornei(g, tornei, false, nessuno, nessuno);
    EXPECT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.TextMatrix(0, 13), "Data omol. ");
    // Zoagli and the first Ala share 05/03/04 and go by descending place; 12/11/99 counts as 1999
    // and follows them, where a comparison of the bare 99 would put it on top. Como and Bari have
    // no valid date, so they come last, again by descending place.
    EXPECT_EQ(trimmed(colonna(g, 3)), (QStringList{"Zoagli", "Ala", "Ala", "Como", "Bari"}));
    EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2", "3", "4", "5"}));
    // A valid date is rewritten with the month's name, while one that does not exist, such as 31
    // February, is shown as it was typed.
    EXPECT_EQ(colonna(g, 2), (QStringList{"05-mar-04", "05-mar-04", "12-nov-99", "xx/yy/zz", "31/02/05"}));
    // Of "001234 ROSSI MARIO" the code and the blank after it are dropped; 18 characters remain,
    // 11 of name and 7 of padding.
    EXPECT_EQ(g.TextMatrix(2, 10), "ROSSI MARIO" + QString(7, u' ')) << "the field's trailing blanks stay";
    EXPECT_EQ(g.TextMatrix(1, 10), "") << "results not taken in: no letter";
    // The approval date is stored as six digits, 070304, and gets its slashes only in the cell.
    EXPECT_EQ(g.TextMatrix(2, 13), "07/03/04");
    // Columns 6 and 14 are the ones filled through the two lookups.
    EXPECT_EQ(g.TextMatrix(2, 6), "-");
    EXPECT_EQ(g.TextMatrix(2, 14), "-");
}

TEST(ElencoTornei, ScheduledAscendingWithWeekdayAndNothingListedGivesTheHeader) {
    // Tournament 001 has a code and must stay out of the scheduled listing; the other four have
    // none.
    const std::vector<Record> tornei = {
        torneo({{"idTorneo", "001"}, {"DataInizio", "01/01/01"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "05/03/04"}, {"Localita", "Secondo"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "05/03/04"}, {"Localita", "Terzo"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "01/02/98"}, {"Localita", "Primo"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "aa/bb/cc"}, {"Localita", "Nessuna"}}),
    };
    GridData g;
    riempiElencoTornei(g, tornei, true, nessuno, nessuno);
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(0, 1), QString(17, u' '));
    // The place is in column 4 here, not 3. The order is the reverse of the approved listing: the
    // unreadable date comes first, then 1998, then the two of 2004, which stay Secondo before
    // Terzo.
    EXPECT_EQ(trimmed(colonna(g, 4)), (QStringList{"Nessuna", "Primo", "Secondo", "Terzo"}));
    // The weekday is worked out from the four-digit year: 1 February 1998 was a Sunday and 5 March
    // 2004 a Friday. Without a valid date the cell stays empty.
    EXPECT_EQ(colonna(g, 1), (QStringList{"", "domenica", "venerdì", "venerdì"}));
    EXPECT_EQ(colonna(g, 2), (QStringList{"aa/bb/cc", "01-feb-98", "05-mar-04", "05-mar-04"}));
    EXPECT_EQ(colonna(g, 0), (QStringList{"1", "2", "3", "4"}));
    // Both kinds of listing must cope with no tournaments at all and leave just the header row.
    for (bool programmati : {false, true}) {
        GridData vuota;
        riempiElencoTornei(vuota, {}, programmati, nessuno, nessuno);
        EXPECT_EQ(vuota.Rows(), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Participants and qualifications.

TEST(ElencoPartecipanti, CellsAdmissionSchoolAndOrder) {
    // The cases cover a flag that is set, blank, "0" or never written, a school code that is zero,
    // blank, real or never written, and a player without a name.
    struct Caso {
        const char *nome;
        const char *flag;  // nullptr: never written
        const char *scuola;
        const char *ammissione;
        const char *cellaScuola;
    } casi[] = {
        {"ROSSI", "X", "00000", "Ammesso", ""},
        {"BIANCHI", " ", "     ", "", ""},
        {"VERDI", "0", "00077", "", "S 00077"},
        {"NERI", nullptr, nullptr, "", ""},
        {"", "X", "00000", "Ammesso", ""},
    };
    std::vector<Record> g;
    for (const Caso &c : casi) {
        // Null entries are not passed on, so NERI keeps the values a new player record starts with
        // instead of an empty string written over them.
        Campi campi;
        if (c.flag) campi.push_back({"FlagAmmissione", c.flag});
        if (c.scuola) campi.push_back({"CodiceScuola", c.scuola});
        // The player's number is the position in the table, from 1 to 5, and is independent of the
        // order in which the listing shows the players.
        g.push_back(giocatoreChallengeCon(c.nome, int(g.size()) + 1, campi));
    }
    // Collects the codes the listing asks for, so the test sees both which lookups are made and
    // which are avoided.
    QStringList chieste;
    GridData s;
    riempiElencoPartecipanti(s, g, nessuno, nessuno, [&](const QString &codice) {
        chieste << codice;
        return "S " + codice;
    });
    EXPECT_EQ(chieste, QStringList{"00077"}) << "only a code above 0 is looked up, trimmed";
    EXPECT_EQ(s.Cols(), 14);
    // Rows are sorted by name, and the empty name sorts before the others.
    EXPECT_EQ(trimmed(colonna(s, 2)), (QStringList{"", "BIANCHI", "NERI", "ROSSI", "VERDI"}));
    // The row number is padded on the left to two characters.
    EXPECT_EQ(colonna(s, 0), (QStringList{" 1", " 2", " 3", " 4", " 5"}));
    // After sorting, the two players with "X" are in rows 1 and 4; neither a blank nor "0" counts
    // as admission.
    EXPECT_EQ(colonna(s, 13), (QStringList{"Ammesso", "", "", "Ammesso", ""}));
    EXPECT_EQ(colonna(s, 9), (QStringList{"", "", "", "", "S 00077"}));
    GridData vuota;
    riempiElencoPartecipanti(vuota, {}, nessuno, nessuno, nessuno);
    EXPECT_EQ(vuota.Rows(), 1);
}

TEST(ElencoQualificazioni, MissingPlayerFirstDeletedTournamentEmptyNoneHeaderOnly) {
    // Player 99 and tournament 007, used in the pairs below, are deliberately absent from these
    // two lists.
    const std::vector<Record> g = {giocatoreChallengeCon("ROSSI MARIO", 1, {{"Citta", "ROMA"}}),
                                   giocatoreChallengeCon("BIANCHI ANNA", 2, {})};
    const std::vector<Record> t = {torneo({{"idTorneo", "001"}, {"DataInizio", "05/03/04"}, {"DataFine", "06/03/04"},
                                           {"Localita", "Ala"}, {"Provincia", "TN"}})};
    GridData s;
    // Each pair is a player's number and a tournament's code. A pair whose player or tournament is
    // not found still gets its row, with the unknown cells empty.
    riempiElencoQualificazioni(s, {{"1", "001"}, {"99", "001"}, {"2", "007"}}, g, t);
    EXPECT_EQ(s.Cols(), 12);
    EXPECT_EQ(trimmed(colonna(s, 2)), (QStringList{"", "BIANCHI ANNA", "ROSSI MARIO"}));
    // Numbers follow the name order: 99 has no name and leads, then BIANCHI (2) and ROSSI (1).
    EXPECT_EQ(colonna(s, 1), (QStringList{"99", "2", "1"}));
    // Columns 7 to 11 describe the tournament. For 007 its code is all that can be shown.
    EXPECT_EQ(s.riga(2).mid(7), (QStringList{"007", "", "", "", ""}));
    EXPECT_EQ(trimmed(s.riga(3).mid(7)), (QStringList{"001", "05/03/04", "06/03/04", "Ala", "TN"}));
    EXPECT_EQ(s.TextMatrix(3, 4).trimmed(), "ROMA");
    EXPECT_EQ(s.TextMatrix(3, 0), "");
    GridData vuota;
    riempiElencoQualificazioni(vuota, {}, g, t);
    EXPECT_EQ(vuota.Rows(), 1);
}

TEST(ElencoQualificazioni, ReadsTheQualifiedRowsOfTheDatabase) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "q", .giocatori = 2, .database = true});
    {
        // The connection lives in its own block, so it is gone before the form reads the same
        // database.
        Database db(t.installazione.percorso("Challenges\\q.mdb"));
        // Both players have a performance in tournament 001, but Qualificazione is true for player
        // 2 alone, who must therefore be the single row listed.
        db.esegui("INSERT INTO PerformancesIndividuali (idGiocatore, idTorneo, Qualificazione) VALUES (?, ?, ?)",
                  {"2", "001", true});
        db.esegui("INSERT INTO PerformancesIndividuali (idGiocatore, idTorneo, Qualificazione) VALUES (?, ?, ?)",
                  {"1", "001", false});
    }
    frmChallenge &f = carica(t);
    menu(f, "mnuElencoQualificazioni");
    EXPECT_EQ(trimmed(colonna(stampe(f), 2)), QStringList{"GIOCATORE 2"});
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(),
              "Elenco qualificazioni conseguite per il Campionato Italiano Under 16");
}

// ---------------------------------------------------------------------------------------------
// The individual card.

TEST(SchedaIndividuale, EntriesUntilTheFirstWithoutPosition) {
    const std::vector<Record> tornei = {
        torneo({{"idTorneo", "001"}, {"DataInizio", "05/03/04"}, {"Localita", "Ala"}, {"Provincia", "TN"},
                {"NumPartecipanti", "  45"}}),
    };
    // Makes a player whose RisultatiGara is the given text and whose PosizioneChallenge is blank;
    // the blank position is why the card's heading later shows a bare "°".
    const auto conRisultati = [](const QString &risultati) {
        return giocatoreChallengeCon("ROSSI MARIO", 1, {{"RisultatiGara", risultati}, {"PosizioneChallenge", "    "}});
    };
    // An entry takes 13 characters: four of performance, three of tournament code, then the
    // position and blanks. The card has two heading rows, so 0, 3 and 24 entries give 2, 5 and 26
    // rows.
    struct Caso {
        QString risultati;
        int righe;
    } casi[] = {
        {QString(), 2},
        {"1500001  3   " "1400002 12   " "0   003  5   ", 5},
        {QString("1500001  3   ").repeated(24), 26},
    };
    for (const Caso &c : casi) {
        GridData g;
        riempiScheda(g, conRisultati(c.risultati), tornei, "CIRCOLO");
        EXPECT_EQ(g.Rows(), c.righe) << c.risultati.toStdString();
        EXPECT_EQ(g.TextMatrix(0, 3), "°");
        EXPECT_EQ(g.riga(1), (QStringList{".", "Località", "Prov.", "Tor.", "Perform.", "Data", "Classifica"}));
        EXPECT_EQ(g.TextMatrix(0, 6), "CIRCOLO");
    }
    GridData g;
    riempiScheda(g, conRisultati(casi[1].risultati), tornei, "");
    // "1500001  3   " splits into performance 1500, tournament 001 and position 3. The place, date
    // and number of participants come from the tournament's record, whose "  45" keeps its blanks
    // in "3° /   45".
    EXPECT_EQ(trimmed(g.riga(2)), (QStringList{"1", "Ala", "TN", "001", "1500", "05/03/04", "3° /   45"}));
    EXPECT_EQ(g.riga(3), (QStringList{"2", "", "", "002", "1400", "", ""})) << "a tournament no longer listed";
    // A performance of 0 does not end the card, since this entry has a position; the cell also
    // keeps its padding to four characters.
    EXPECT_EQ(g.TextMatrix(4, 4), "0   ");
    // CellBackColor speaks of the current cell, so row and column must be set before it is read.
    // Row 1 holds the column titles.
    g.setRow(1);
    g.setCol(1);
    EXPECT_EQ(g.CellBackColor(), QColor(255, 255, 0));
}

TEST(SchedaIndividuale, PickerChoiceCardCopyAndItsPage) {
    AppTest t;
    // Two players have the same name and only number 1 has a position, so the "7°" on the card
    // tells which of them was picked.
    scriviChallenge(t.installazione,
                    {.nome = "coppa",
                     .recordGiocatori = {giocatoreChallengeCon("ROSSI MARIO", 1, {{"PosizioneChallenge", "7   "}}),
                                         giocatoreChallengeCon("BIANCHI ANNA", 2, {}),
                                         giocatoreChallengeCon("ROSSI MARIO", 3, {})}});
    frmChallenge &f = carica(t);
    menu(f, "mnuStampaSchedaIndividuale");
    auto *cmb = f.findChild<ComboSemplice *>("cmbScheda");
    ASSERT_EQ(cmb->count(), 3);
    // Items are sorted by name and show it padded to 20 characters.
    EXPECT_EQ(cmb->itemText(0), "BIANCHI ANNA        ");
    // The item's data is the player's number, which is what keeps two equal names apart.
    EXPECT_EQ(cmb->itemData(1).toInt(), 1);
    EXPECT_EQ(cmb->itemData(2).toInt(), 3) << "namesakes are separate items";
    cmb->setCurrentIndex(-1);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the test emits it after each change.
    emit cmb->activated(-1);
    EXPECT_TRUE(f.findChild<FlexGrid *>("msgNeutro")->isHidden()) << "no selected item: nothing happens";
    cmb->setCurrentIndex(1);
    emit cmb->activated(1);
    EXPECT_EQ(griglia(f, "msgNeutro").TextMatrix(0, 3), "7°");
    cmb->setCurrentIndex(0);
    emit cmb->activated(0);
    // A second choice replaces the card in the same grid, and the picker stays filled and visible
    // for the next one.
    const GridData &neutro = griglia(f, "msgNeutro");
    EXPECT_EQ(neutro.TextMatrix(0, 1), "BIANCHI ANNA        ");
    EXPECT_EQ(cmb->count(), 3);
    EXPECT_FALSE(cmb->isHidden());
    // The card is also copied into the print grid with its format, although that grid and its
    // label stay hidden while the card is on view.
    EXPECT_EQ(stampe(f).riga(0), neutro.riga(0));
    EXPECT_EQ(stampe(f).FormatString(), kFormatoScheda);
    PannelloReportChallenge &report = f.pannello<PannelloReportChallenge>();
    EXPECT_TRUE(report.msgStampe()->isHidden());
    EXPECT_TRUE(report.txtEtichettaStampe()->isHidden());
    // ROSSI MARIO is chosen again before the page is made, because the file name contains the
    // player's name, in lower case with underscores, after that of the challenge.
    cmb->setCurrentIndex(1);
    emit cmb->activated(1);
    report.cmdNuovoHTML_Click();
    EXPECT_TRUE(t.installazione.esiste("html\\coppa_scheda_individuale_rossi_mario.html"));
}

// ---------------------------------------------------------------------------------------------
// The membership check.

namespace {
// Five fields, `righe` juniors "COGNOMEi NOMEi" with card "T<i>", then the given extra rows.
QByteArray junio(int righe, const std::vector<QStringList> &altre = {}) {
    // Row 7, for example, is COGNOME7, NOME7 with card T7. An extra row must give its five values
    // in the order of the field list below.
    std::vector<RecordDbf> r;
    for (int i = 1; i <= righe; ++i)
        r.push_back({{QString("COGNOME%1").arg(i), QString("NOME%1").arg(i), "M", "2012", QString("T%1").arg(i)}});
    for (const QStringList &a : altre) r.push_back({a});
    return dbf({{"COGNOME", 'C', 20}, {"NOME", 'C', 20}, {"SESSO", 'C', 1}, {"ANNO", 'C', 4}, {"TESSERA", 'C', 10}}, r);
}
}  // namespace

TEST(ControlloTesseramenti, MatchesByExactTrimmedNameLaterRowWins) {
    GridData p;
    // The participants listing fills columns 0 to 13, and the check adds the card as column 14.
    riempiElencoPartecipanti(p,
                             {giocatoreChallengeCon("BIANCHI ANNA", 1, {}), giocatoreChallengeCon("ROSSI MARIO", 2, {}),
                              giocatoreChallengeCon("ROSSI MARIO", 3, {}), giocatoreChallengeCon("VERDI LUCA", 4, {})},
                             nessuno, nessuno, nessuno);
    GridData j;
    // The junior grid is built by hand with the surname in column 1, the first name in column 2
    // and the card in column 5.
    j.setCols(6);
    j.setRows(1);
    const std::vector<QStringList> righe = {
        {"", "ROSSI", "MARIO", "", "", "111"}, {"", "Bianchi", "Anna", "", "", "222"},
        {"", "ROSSI", "MARIO", "", "", "333"}, {"", "VERDILUNGOCOGNOME", "LUCA", "", "", "444"},
    };
    // AddItem takes a whole row as one text with tabs between the cells.
    for (const QStringList &r : righe) j.AddItem(r.join(u'\t'));
    std::vector<std::pair<int, int>> passi;
    aggiungiTessere(p, j, [&](int i, int n) { passi.emplace_back(i, n); });
    EXPECT_EQ(p.TextMatrix(0, 14), ".N.Tess. FSI");
    // "Bianchi Anna" fails on letter case and VERDILUNGOCOGNOME is no match for VERDI. Both ROSSI
    // MARIO get 333, which replaced the earlier 111.
    EXPECT_EQ(colonna(p, 14), (QStringList{"", "333", "333", ""}));
    // Progress is reported once for each junior row, not for each participant, and ends with the
    // last row equal to the total.
    EXPECT_EQ(passi.size(), 4u);
    EXPECT_EQ(passi.back(), std::make_pair(4, 4));
    // 25 rows of 50 give 50%, and the same half of a width of 4000 gives 2000.
    EXPECT_EQ(didascaliaControllo(25, 50), "Controllo tesseramenti =  50%");
    EXPECT_EQ(valoreControllo(25, 50, 4000), 2000);
    GridData soloIntestazione;
    soloIntestazione.setRows(1);
    aggiungiTessere(p, soloIntestazione, [](int, int) { ADD_FAILURE() << "no junior row, no step"; });
}

TEST(ControlloTesseramenti, ViewAndCheckThroughTheWindowWithAndWithoutTheList) {
    AppTest t;
    scriviChallenge(t.installazione,
                    {.nome = "c",
                     .recordGiocatori = {giocatoreChallengeCon("COGNOME7 NOME7", 1, {}),
                                         giocatoreChallengeCon("ALTRO", 2, {})}});
    t.installazione.scrivi("fsi\\junio.dbf", junio(50));
    frmChallenge &f = carica(t);
    menu(f, "mnuFileTesseramento");
    const GridData &j = griglia(f, "msgCorrezioniAnagrafiche");
    // The 50 juniors and the header.
    EXPECT_EQ(j.Rows(), 51);
    EXPECT_EQ(j.ColWidth(0), 100);
    EXPECT_EQ(j.ColWidth(1), 2000);
    EXPECT_EQ(j.ColWidth(2), 2000);
    EXPECT_EQ(j.TextMatrix(1, 1), "COGNOME1");
    // Rows are sorted by surname as text, so COGNOME10 comes before COGNOME2, which is second in
    // the file.
    EXPECT_EQ(j.TextMatrix(2, 1), "COGNOME10");
    EXPECT_EQ(t.app().stato.ModoOperativo, "junio.dbf");
    EXPECT_FALSE(t.app().forms().caricata("frmOutput"));
    menu(f, "mnuElaborazioniControlloTesseramenti");
    const GridData &s = stampe(f);
    EXPECT_EQ(s.TextMatrix(0, 14), ".N.Tess. FSI");
    // Participants are in name order: ALTRO is not in the junior list, COGNOME7 NOME7 takes the
    // card of junior 7.
    EXPECT_EQ(colonna(s, 14), (QStringList{"", "T7"}));
    EXPECT_FALSE(f.pannello<PannelloReportChallenge>().msgStampe()->isHidden());
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "Elenco partecipanti");
    EXPECT_TRUE(t.ui().prompts().empty());

    // From here on the list is missing while the window still holds the 50 rows read before.
    QFile::remove(t.installazione.percorso("fsi\\junio.dbf"));
    // The two answers must be queued before the commands, as each command raises one message that
    // takes one of them.
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::OK);
    menu(f, "mnuFileTesseramento");
    // The failed reading leaves no old rows behind; otherwise the check that follows could still
    // find T7.
    EXPECT_EQ(griglia(f, "msgCorrezioniAnagrafiche").Rows(), 1);
    menu(f, "mnuElaborazioniControlloTesseramenti");
    // Without the list the participants are still shown and the card column is there, but empty.
    EXPECT_EQ(colonna(stampe(f), 14), (QStringList{"", ""}));
    ASSERT_EQ(t.ui().prompts().size(), 2u) << "the error once for each command";
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    for (const auto &p : t.ui().prompts()) EXPECT_TRUE(p.testo.contains("Attenzione - Errore n.  53"));
    EXPECT_EQ(t.app().stato.ModoOperativo, "junio.dbf");
}

// ---------------------------------------------------------------------------------------------
// The whole road through the program.

TEST(ElenchiChallengeScenario, ListingsCardAndCheck) {
    InstallazioneTemp inst;
    std::vector<Record> g;
    const char *nomi[] = {"ROSSI MARIO", "BIANCHI ANNA", "VERDI LUCA", "NERI PIA", "GIALLI UGO",
                          "BLU SARA",    "ROSA PIO",     "GRIGI EVA",  "VIOLA ADA", "MARRONI LEO"};
    for (int i = 0; i < 10; ++i) g.push_back(giocatoreChallengeCon(nomi[i], i + 1, {}));
    // Two entries of 13 characters for ROSSI MARIO: second in tournament 001 and fourth in 002.
    g[0].set("RisultatiGara", "1500001  2   1400002  4   ");
    std::vector<Record> tornei = {
        torneo({{"idTorneo", "001"}, {"DataInizio", "05/03/04"}, {"Localita", "Ala"}, {"NumPartecipanti", "  30"}}),
        torneo({{"idTorneo", "002"}, {"DataInizio", "12/11/99"}, {"Localita", "Bari"}, {"NumPartecipanti", "  20"}}),
        torneo({{"idTorneo", "003"}, {"DataInizio", "01/06/05"}, {"Localita", "Como"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "05/03/04"}, {"Localita", "Dervio"}}),
        torneo({{"idTorneo", ""}, {"DataInizio", "01/02/04"}, {"Localita", "Erba"}}),
    };
    scriviChallenge(inst, {.nome = "s", .recordGiocatori = g, .tornei = tornei, .database = true});
    {
        Database db(inst.percorso("Challenges\\s.mdb"));
        // Qualifies VERDI LUCA (3) and ROSSI MARIO (1), whose rows are looked for in the output
        // below.
        for (const char *id : {"3", "1"})
            db.esegui("INSERT INTO PerformancesIndividuali (idGiocatore, idTorneo, Qualificazione) VALUES (?, ?, ?)",
                      {id, "001", true});
    }
    // After three juniors who match nobody come four participants, with cards A1 to A4 in the
    // order in which they appear in the player list.
    inst.scrivi("fsi\\junio.dbf", junio(3, {{"ROSSI", "MARIO", "M", "2012", "A1"}, {"BIANCHI", "ANNA", "F", "2012", "A2"},
                                            {"VERDI", "LUCA", "M", "2012", "A3"}, {"NERI", "PIA", "F", "2012", "A4"}}));
    // The script goes through the listings in one session and dumps a grid after each command that
    // fills it. The item for cmbScheda must be written with its padding to 20 characters, as the
    // picker shows it.
    const EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                          "click cmdChallenge\n"
                                                          "click mnuStampaElencoTornei\n"
                                                          "dump msgStampe\n"
                                                          "click mnuElencoTorneiProgrammati\n"
                                                          "dump msgStampe\n"
                                                          "click mnuElencoQualificazioni\n"
                                                          "dump msgStampe\n"
                                                          "click mnuStampaSchedaIndividuale\n"
                                                          "choose cmbScheda \"ROSSI MARIO         \"\n"
                                                          "dump msgNeutro\n"
                                                          "click mnuElaborazioniControlloTesseramenti\n"
                                                          "dump msgStampe\n"),
                                           inst.cartella());
    // The checks below search the output, so there is no point in going on if the run failed.
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QString u = e.uscita;
    // Approved tournaments, newest first: 2005, 2004, 1999. The scheduled ones are left out and
    // the row numbers have no gaps.
    EXPECT_TRUE(u.contains("1\t003\t01-giu-05\tComo")) << u.toStdString();
    EXPECT_TRUE(u.contains("2\t001\t05-mar-04\tAla"));
    EXPECT_TRUE(u.contains("3\t002\t12-nov-99\tBari"));
    EXPECT_TRUE(u.contains("1\tdomenica\t01-feb-04\t"));
    EXPECT_TRUE(u.contains("2\tvenerdì\t05-mar-04\t"));
    // The leading tab is there because column 0 of the qualifications stays empty; the player's
    // number and the padded name follow.
    EXPECT_TRUE(u.contains("\t1\tROSSI MARIO         \t"));
    EXPECT_TRUE(u.contains("\t3\tVERDI LUCA          \t"));
    // The province was never set for these tournaments, and the dump writes that cell as the
    // visible text \0\0.
    EXPECT_TRUE(u.contains("1\tAla                 \t\\0\\0\t001\t1500\t05/03/04\t2° /   30\n"));
    EXPECT_TRUE(u.contains("2\tBari                \t\\0\\0\t002\t1400\t12/11/99\t4° /   20\n"));
    for (const char *r : {"ROSSI MARIO         \t", "BIANCHI ANNA        \t", "VERDI LUCA          \t",
                          "NERI PIA            \t"}) {
        // A name can also occur in earlier dumps, so the search starts from the end, where the
        // participants with their cards are dumped last.
        const qsizetype i = u.lastIndexOf(QString::fromUtf8(r));
        ASSERT_GE(i, 0) << r;
        const QString riga = u.mid(i, u.indexOf(u'\n', i) - i);
        // The card is the last cell of the row. The four initials differ, so the first letter is
        // enough to choose the expected number: R gives A1, B gives A2, V gives A3 and N gives A4.
        EXPECT_TRUE(riga.endsWith(QString("\tA%1").arg(r[0] == 'R' ? 1 : r[0] == 'B' ? 2 : r[0] == 'V' ? 3 : 4))) << riga.toStdString();
    }
}
