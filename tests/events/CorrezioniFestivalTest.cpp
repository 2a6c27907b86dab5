// The work across every member of an event: the header corrections (the value checks on plain data,
// then through the event window on real records), the event-wide recalculation through the hidden
// individual window, and the event web site (the index lines, then the whole command on real sites).
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>

#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/ui/frmTorneo.h"
#include "events/CorrezioniFestival.h"
#include "events/Festival.h"
#include "events/Omologazione.h"
#include "events/SitoFestival.h"
#include "events/ui/PannelloManifestazione.h"
#include "events/ui/frmFestival.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The order matters: the grid rows and the index links follow it, and open_c, being last, is the
// tournament that a full run leaves in Ultimo.plr.
const QString kMembri[] = {QStringLiteral("open_a"), QStringLiteral("open_b"), QStringLiteral("open_c")};

// A member tournament of four players, one round played: 2 beats 1, 3 beats 4.
void membro(AppTest &t, const QString &stem, const QString &denominazione = {}) {
    // Each name begins with the stem in capitals, as in "OPEN_A GIOCATORE 1", so a winner found
    // later can be traced to the tournament whose players were really used.
    QStringList nomi;
    for (int i = 0; i < 4; ++i) nomi << stem.toUpper() + QStringLiteral(" GIOCATORE %1").arg(i + 1);
    scriviTorneoUnTurno(t.installazione, stem, [&](Record &r) {
        r.set("Denominazione", denominazione.isEmpty() ? stem.toUpper() : denominazione);
        r.set("DataInizio", QStringLiteral("10/05/24"));
        r.set("DataFine", QStringLiteral("12/05/24"));
        r.set("Arbitro", QStringLiteral("ARBITRO ") + stem.toUpper());
        r.set("Provincia", QStringLiteral("RM"));
        r.setCifre("NumeroTurni", 1LL);
    }, nomi);
}

// Creates the event "Festa" and attaches the stems in the order given. No tournament files are
// written here, so a test that needs a member's record calls `membro` as well; a stem without
// files can be attached on purpose.
void evento(AppTest &t, const QStringList &membri) {
    creaFestival(t.app().installazione(), QStringLiteral("Festa"));
    for (const QString &m : membri) aggiungiMembro(t.app().installazione(), m);
}

// Reads the file again at each call and takes its first 512 bytes as the record, so a test sees
// what was written to disk and not what a window still holds.
Record record(AppTest &t, const QString &stem) {
    return Record(layoutRecordTorneo(), t.installazione.leggi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3")).left(512));
}

frmFestival &finestra(AppTest &t) { return t.app().forms().carica<frmFestival>(); }

QListWidget *voci(frmFestival &f) { return f.pannello<PannelloManifestazione>().lstElencoDati(); }

// "Correzioni plurime", then a click on the item `voce`.
void correggi(frmFestival &f, const QString &voce) {
    // The menu command comes first because it brings up the list in which the item is looked up.
    // The click is a signal emitted directly, so the input box opens during this call and its
    // reply has to be queued beforehand.
    f.azione(QStringLiteral("mnuCorrezioniPlurime"))->trigger();
    const auto trovati = voci(f)->findItems(voce, Qt::MatchExactly);
    ASSERT_EQ(trovati.size(), 1) << voce.toStdString();
    emit voci(f)->itemClicked(trovati.first());
}

// Latin-1 turns each byte into one character and keeps the CR LF pairs, which the tests on page
// endings compare.
QString html(AppTest &t, const QString &nome) {
    return QString::fromLatin1(t.installazione.leggi(QStringLiteral("html\\") + nome));
}

}  // namespace

TEST(CorrezioniFestival, TheTypedValueAsItIsStored) {
    // No value means that the answer is refused. Dates come out with two digits for day, month and
    // year, so "1/5/05" becomes "01/05/05", and 31 February is refused. A blank is refused for a
    // date but accepted for the province, where it serves to clear the field. Markup in a name is
    // kept as typed, because escaping belongs to the web pages.
    const struct {
        const char *voce, *risposta;
        std::optional<QString> valore;
    } casi[] = {
        {"Data Inizio Torneo", "12/05/2005", QStringLiteral("12/05/05")},
        {"Data Fine Torneo", "1/5/05", QStringLiteral("01/05/05")},
        {"Data Inizio Torneo", "12/05/05", QStringLiteral("12/05/05")},
        {"Data Inizio Torneo", "31/02/05", std::nullopt},
        {"Data Fine Torneo", "Data Fine Torneo", std::nullopt},
        {"Data Inizio Torneo", " ", std::nullopt},
        {"Provincia Località Torneo", "mi", QStringLiteral("MI")},
        {"Provincia Località Torneo", "mil", std::nullopt},
        {"Provincia Località Torneo", " ", QStringLiteral(" ")},
        {"Sistema Accoppiamento", "Svizzero", QStringLiteral("Svizzero")},
        {"Arbitro Torneo", "rossi <b>", QStringLiteral("rossi <b>")},
    };
    for (const auto &c : casi) {
        const VoceCorrezione *v = voceCorrezione(QString::fromUtf8(c.voce));
        // Stops the test here because the next line dereferences the pointer.
        ASSERT_NE(v, nullptr) << c.voce;
        EXPECT_EQ(valoreCorrezione(*v, QString::fromUtf8(c.risposta)), c.valore) << c.voce << " " << c.risposta;
    }
    // "Data" begins two of the labels, so this shows that the lookup wants the whole label and not
    // a prefix.
    EXPECT_EQ(voceCorrezione(QStringLiteral("Data")), nullptr);
}

TEST(CorrezioniFestival, TheListHoldsTheSeventeenItemsAtTheRightOverTheGrid) {
    AppTest t;
    // The event has no members, so the list can't depend on any tournament being attached.
    evento(t, {});
    frmFestival &f = finestra(t);
    f.azione(QStringLiteral("mnuCorrezioniPlurime"))->trigger();
    QStringList testi;
    for (int k = 0; k < voci(f)->count(); ++k) testi << voci(f)->item(k)->text();
    // The comparison covers the order of the items as well as their texts.
    EXPECT_EQ(testi, (QStringList{"Data Inizio Torneo", "Data Fine Torneo", "Orario Inizio", "Località Torneo",
                                  "Provincia Località Torneo", "Denominazione", "Arbitro Torneo", "Tipo Tabella Elo",
                                  "Numero Turni Torneo", "Tempo di Riflessione Torneo", "Sistema Accoppiamento",
                                  "Circolo Organizzatore", "Nome Responsabile Torneo", "Telefono Responsabile Torneo",
                                  "Tipo Gara", "Tipo Regolamento Adottato", "Valido Elo Italia si/no"}));
    EXPECT_FALSE(voci(f)->isHidden());
    EXPECT_EQ(voci(f)->height(), pixel(3570));
    // Only the left edges are compared, so the check also holds when the list lies over part of
    // the grid.
    EXPECT_GT(voci(f)->x(), f.msgInformazioniTornei()->x());
}

TEST(CorrezioniFestival, OneValueWrittenIntoEveryMember) {
    // The last column has three meanings. The word "cancel" is a marker for a single box and
    // unchanged fields, a null pointer stands for a refusal with a second box, and other text is
    // the field expected after trimming. That is why the blank answer for the referee expects an
    // empty string.
    const struct {
        const char *voce, *campo;
        std::optional<QString> risposta;  // none: the box cancelled
        const char *atteso;              // nullptr: refused, nothing written
    } casi[] = {
        // The proposed answer accepted changes nothing, as Cancel.
        {"Tipo Tabella Elo", "TipoTabellaElo", QStringLiteral("Tipo Tabella Elo"), "cancel"},
        {"Numero Turni Torneo", "NumeroTurni", QStringLiteral("Numero Turni Torneo"), "cancel"},
        {"Arbitro Torneo", "Arbitro", QStringLiteral("Arbitro Torneo"), "cancel"},
        {"Data Inizio Torneo", "DataInizio", QStringLiteral("Data Inizio Torneo"), "cancel"},
        // A number item takes only a whole number in its range.
        {"Numero Turni Torneo", "NumeroTurni", QStringLiteral(" 9 "), "9"},
        {"Numero Turni Torneo", "NumeroTurni", QStringLiteral("31"), nullptr},
        {"Numero Turni Torneo", "NumeroTurni", QStringLiteral("0"), nullptr},
        {"Numero Turni Torneo", "NumeroTurni", QStringLiteral("Nu"), nullptr},
        {"Tipo Tabella Elo", "TipoTabellaElo", QStringLiteral("3"), "3"},
        {"Tipo Tabella Elo", "TipoTabellaElo", QStringLiteral("4"), nullptr},
        {"Data Fine Torneo", "DataFine", QStringLiteral("31/02/05"), nullptr},
        {"Data Inizio Torneo", "DataInizio", QStringLiteral("12/05/2005"), "12/05/05"},
        {"Data Fine Torneo", "DataFine", QStringLiteral("1/5/05"), "01/05/05"},
        {"Provincia Località Torneo", "Provincia", QStringLiteral("mi"), "MI"},
        {"Provincia Località Torneo", "Provincia", QStringLiteral("mil"), nullptr},
        {"Sistema Accoppiamento", "TipoAccoppiamento", QStringLiteral("Svizzero"), "S"},
        {"Arbitro Torneo", "Arbitro", std::nullopt, "cancel"},
        {"Arbitro Torneo", "Arbitro", QStringLiteral(" "), ""},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.voce) + " " + c.risposta.value_or("(cancel)").toStdString());
        // Each row gets a new installation, because a row that writes would change the starting
        // values of the next one.
        AppTest t;
        membro(t, kMembri[0]);
        membro(t, kMembri[1]);
        // The third member has no file. The correction must pass over it and still reach the
        // others, and must not create the file, which is checked below.
        evento(t, {kMembri[0], kMembri[1], QStringLiteral("senza_file")});
        // The whole file of the second member is kept for the byte comparison at the end of the
        // row, while the single fields are kept for the rows that must change nothing.
        const QByteArray prima = t.installazione.leggi(QStringLiteral("tornei\\open_b.dt3"));
        const QString primaCampo[] = {record(t, kMembri[0]).get(c.campo), record(t, kMembri[1]).get(c.campo)};
        frmFestival &f = finestra(t);
        if (c.risposta) t.ui().rispondiInput(*c.risposta);
        else t.ui().annullaInput();
        const bool rifiutato = c.atteso == nullptr;
        // A refusal opens a message after the input box, so it needs a reply of its own. The rows
        // that aren't refused queue none, and the count of prompts below confirms that no message
        // appears.
        if (rifiutato) t.ui().rispondi(Risposta::OK);
        correggi(f, QString::fromUtf8(c.voce));
        const Prompt &p = t.ui().prompts().at(0);
        EXPECT_EQ(p.titolo, QStringLiteral("Correzione dati Anagrafici"));
        EXPECT_EQ(p.testo, QStringLiteral("Correzione dato: ") + QString::fromUtf8(c.voce));
        // The box proposes the item's own label as its text. An answer equal to the label is
        // therefore the proposal left untouched, which the first rows of the table treat as a
        // cancel.
        EXPECT_EQ(p.testoIniziale, QString::fromUtf8(c.voce));
        EXPECT_EQ(p.posizione, (PosizioneTwips{5800, 1900}));
        EXPECT_TRUE(voci(f)->isHidden());
        EXPECT_FALSE(QFileInfo::exists(t.installazione.percorso(QStringLiteral("tornei\\senza_file.dt3"))));
        if (rifiutato) {
            ASSERT_EQ(t.ui().prompts().size(), 2u);
            EXPECT_EQ(t.ui().prompts()[1].testo, QStringLiteral("Dato non valido"));
            EXPECT_EQ(t.ui().prompts()[1].titolo, kTitoloApplicazione);
        } else {
            EXPECT_EQ(t.ui().prompts().size(), 1u);
        }
        // Refused and cancelled rows both end up as not written. For them the field is compared
        // untrimmed with its earlier text, so even a change in the padding would show.
        const bool scritto = !rifiutato && QByteArray(c.atteso) != "cancel";
        for (int k : {0, 1}) {
            const QString campo = record(t, kMembri[k]).get(c.campo);
            if (scritto) EXPECT_EQ(campo.trimmed(), QString::fromUtf8(c.atteso)) << k;
            else EXPECT_EQ(campo, primaCampo[k]);
        }
        // Only the field's bytes differ.
        const QByteArray dopo = t.installazione.leggi(QStringLiteral("tornei\\open_b.dt3"));
        // Besides showing that the file kept its length, this keeps the index of the loop below
        // inside both arrays.
        ASSERT_EQ(dopo.size(), prima.size());
        // The field covers the bytes from `inizio` up to but not including `fine`: with offset 10
        // and width 8, bytes 10 to 17 may differ and the rest must match.
        const int inizio = layoutRecordTorneo().offset(c.campo), fine = inizio + layoutRecordTorneo().larghezza(c.campo);
        for (int k = 0; k < dopo.size(); ++k)
            if (k < inizio || k >= fine) { ASSERT_EQ(dopo[k], prima[k]) << "byte " << k; }
        // Row 0 is the heading, so the first member sits in row 1. Finding it there shows that the
        // grid is still filled after the correction.
        if (scritto) { EXPECT_TRUE(f.msgInformazioniTornei()->dati().TextMatrix(1, 1) == kMembri[0]); }
    }
}

TEST(CorrezioniFestival, AnEventWithoutMembersWritesNothingAndReloads) {
    AppTest t;
    evento(t, {});
    frmFestival &f = finestra(t);
    // This title is typed but not saved. Finding "Festa" in the box again afterwards is the
    // evidence that the window reloaded the event.
    f.txtTitoloFestival()->setText(QStringLiteral("altro"));
    // The input box opens even though there is no member to correct, so it still needs a reply.
    t.ui().rispondiInput(QStringLiteral("MI"));
    correggi(f, QStringLiteral("Provincia Località Torneo"));
    EXPECT_EQ(f.txtTitoloFestival()->text(), QStringLiteral("Festa"));
    // Only the heading row is left in the grid.
    EXPECT_EQ(f.msgInformazioniTornei()->dati().Rows(), 1);
}

TEST(RicalcoloFestival, EveryReadableMemberRecomputedOnItsOwnPlayers) {
    AppTest t;
    membro(t, kMembri[0]);
    membro(t, kMembri[2]);
    membro(t, QStringLiteral("altro"));
    // The second member has its record but no player file.
    t.installazione.scrivi(QStringLiteral("tornei\\open_b.dt3"), record(t, kMembri[0]).byte());
    // The member that can't be computed stands in the middle, so the run has to skip it and go on
    // to open_c.
    evento(t, {kMembri[0], kMembri[1], kMembri[2]});
    // The individual window loaded on another tournament first.
    scriviPuntatore(t.app().installazione(), puntatori::kUltimoTorneo, QStringLiteral("altro"));
    // The pointer file, the shared state and the loaded window all refer to "altro" before the
    // run. If some of that data were carried over, the members would be computed on the wrong
    // players, and the checks on the winners below would show it.
    t.app().stato.NomeFile = QStringLiteral("altro");
    t.app().forms().carica<frmTorneo>();
    frmFestival &f = finestra(t);
    // One reply is enough, because the failures are gathered into a single message instead of
    // being reported member by member.
    t.ui().rispondi(Risposta::OK);
    f.azione(QStringLiteral("mnuAggiornamentoAutomatico"))->trigger();

    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Tornei non ricalcolati:\nopen_b"));
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Esclamazione);
    // The last member computed stays the current tournament, both in the pointer file and in the
    // shared state, and the number of players matches its four.
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("open_c\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("open_c"));
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 4);
    for (const QString &m : {kMembri[0], kMembri[2]}) {
        const std::vector<Record> g = leggiGiocatori(t.installazione, m);
        QStringList posizioni;
        for (const Record &r : g) posizioni << r.get("PosizioneClassifica").trimmed();
        // The ranks are sorted as text, which is correct for single digits. The check asks that 1
        // to 4 each occur once, whichever player holds them.
        posizioni.sort();
        EXPECT_EQ(posizioni, (QStringList{"1", "2", "3", "4"})) << m.toStdString();
        // Each on its own players: the winner is one of this member's.
        const Record torneo = record(t, m);
        // A winner taken from the tournament loaded earlier would begin with "ALTRO" instead of
        // this member's stem.
        EXPECT_TRUE(torneo.get("Vincitore").startsWith(m.toUpper())) << torneo.get("Vincitore").toStdString();
        EXPECT_NE(torneo.get("MediaElo").trimmed(), QString());
    }
    // This tournament was loaded in the individual window but isn't a member of the event, so the
    // run must not write a winner into its record.
    EXPECT_TRUE(record(t, QStringLiteral("altro")).maiScritto("Vincitore"));
    const GridData &grid = f.msgInformazioniTornei()->dati();
    // One heading and three members: the skipped one keeps its row.
    ASSERT_EQ(grid.Rows(), 4);
    // Rows 1 and 3 are open_a and open_c; row 2 is open_b, which wasn't computed. Column 1 gives
    // the stem used to read the record from disk, and columns 13 and 14 must show what that record
    // now holds, so the grid was refreshed after the calculation.
    for (int r : {1, 3}) {
        const Record torneo = record(t, grid.TextMatrix(r, 1));
        EXPECT_EQ(grid.TextMatrix(r, 13).trimmed(), torneo.get("MediaElo").trimmed());
        EXPECT_EQ(grid.TextMatrix(r, 14).trimmed(), torneo.get("Vincitore").trimmed());
    }
    // The calculation goes through the individual window, but the user must not find it on screen
    // afterwards.
    for (Finestra *w : t.app().forms().visibili()) EXPECT_NE(w->objectName(), QStringLiteral("frmTorneo"));
}

TEST(RicalcoloFestival, OneRunGivesWhatASecondRunGives) {
    // Members never ranked before: the rating changes depend on the final ranking, which the run
    // makes itself.
    AppTest t;
    for (const QString &m : {kMembri[0], kMembri[1]}) {
        membro(t, m);
        std::vector<Record> g = leggiGiocatori(t.installazione, m);
        // The value is set in the player files before the event window opens, so both members
        // start the first run with 25 for each player.
        for (Record &r : g) r.set("KappaCorrente", QStringLiteral("25"));
        scriviGiocatori(t.installazione, m, g);
    }
    evento(t, {kMembri[0], kMembri[1]});
    frmFestival &f = finestra(t);
    f.azione(QStringLiteral("mnuAggiornamentoAutomatico"))->trigger();
    // The snapshot is taken after the first run, so the comparison measures only what the second
    // one changes. A first run that used a ranking not yet up to date would leave differences
    // here.
    const auto primo = fotografia(t.installazione);
    f.azione(QStringLiteral("mnuAggiornamentoAutomatico"))->trigger();
    // No reply was queued for either run: when all the members can be computed, the command ends
    // without a message.
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(differenze(primo, fotografia(t.installazione)), QStringList());
}

TEST(RicalcoloFestival, WithoutMembersNothingIsComputed) {
    AppTest t;
    evento(t, {});
    // The pointer and the state name a tournament for which no files were written. With no members
    // the command must leave both as they are and not try to load it.
    scriviPuntatore(t.app().installazione(), puntatori::kUltimoTorneo, QStringLiteral("altro"));
    t.app().stato.NomeFile = QStringLiteral("altro");
    frmFestival &f = finestra(t);
    f.azione(QStringLiteral("mnuAggiornamentoAutomatico"))->trigger();
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("altro\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("altro"));
    // The individual window was never created, so the command stops before the point where it
    // would need it.
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
}

TEST(SitoFestival, TheEventIndexLineByLine) {
    // The label has a blank on each side and must appear as "OPEN A" in the page.
    const QStringList righe = righeIndiceFestival(QStringLiteral("Estate"), {{"open_a_index.html", " OPEN A "}});
    // The lines are compared character by character, spacing and order of tags included. Raw
    // strings keep the quotes and the backslashes of the picture paths readable.
    const QStringList attese = {
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)",
        "<HTML>",
        "<HEAD>",
        "</HEAD>",
        R"(<BODY background="grafiche\backgrnd.gif">)",
        "<table width=100% border=0 cellspacing=0><tr>",
        R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"<B>)",
        "Pagina del Festival Estate</FONT></B></TH></TABLE>",
        "<P>",
        R"(<img src="grafiche\logo.gif"alt="" width="260" height="260" border="0" align="right"><BR>)",
        R"(<TABLE width="36%" border="2" valign="top" align="center" cellpadding="0" bordercolor="#FF0000" bgcolor="#0000FF">)",
        R"(<tr><td bgcolor=#FF0000><div align="center">)",
        R"(<strong><font color="#FFFF00" face="Arial">Elenco gare disputate:)",
        "</font></strong></A> </div></td></tr>",
        R"(<tr><td><div align="center">)",
        R"(<A HREF= "open_a_index.html">)",
        R"(<strong><font color="#FFFF00" face="Arial">)",
        "OPEN A</A><BR>",
        "</font></strong></A> </div></td></tr>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(righe, attese);
    // This is the row added to a member's page to lead back to the event. The address is built
    // from the event name, so "Estate" gives FestivalIndex_Estate.html.
    EXPECT_EQ(rigaIndiceFestival(QStringLiteral("Estate")),
              (QStringList{"<tr><td><div align= center >", R"(<A HREF= "FestivalIndex_Estate.html">)",
                           "<strong><font color= #FFFF00 face= Arial>Indice Festival</A>",
                           "</font></strong></A> </div></td></tr>"}));
    // Texts from data are escaped, addresses too.
    const QStringList sporche = righeIndiceFestival(QStringLiteral("A&B"), {{"x\"y_index.html", "<Open & Blitz>"}});
    // The indices are those of the list above: 7 holds the title, 15 the address and 17 the label.
    // Each of the three texts must be escaped separately, and in the address the quote matters
    // most because it would end the attribute early.
    EXPECT_EQ(sporche[7], QStringLiteral("Pagina del Festival A&amp;B</FONT></B></TH></TABLE>"));
    EXPECT_EQ(sporche[15], QStringLiteral(R"(<A HREF= "x&quot;y_index.html">)"));
    EXPECT_EQ(sporche[17], QStringLiteral("&lt;Open &amp; Blitz&gt;</A><BR>"));
    // The pairs stop at the shorter list; the page as the site builder names it.
    const auto link = linkFestival({"Coppa Estate ", "b", "c"}, {"X", "Y"});
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[0].pagina, QStringLiteral("coppa_estate_index.html"));
    EXPECT_EQ(link[1].etichetta, QStringLiteral("Y"));
}

namespace {

// Three members with their homologation tables built, the event window open.
struct SitoProva {
    AppTest t;
    // The steps depend on their order: the members' files are written first, then the event that
    // lists them, and last the homologation tables, which supply the labels of the event index.
    // Without the tables the site command ends in an error, as a later test shows.
    explicit SitoProva(const QStringList &membri = {kMembri[0], kMembri[1], kMembri[2]}) {
        for (const QString &m : membri) membro(t, m);
        evento(t, membri);
        creaTabelleOmologazione(t.app().installazione(), {}, false);
    }
    void esegui() {
        // The click runs the whole command before it returns, and the command ends with a message,
        // so the reply is queued first. Each call uses up one reply.
        t.ui().rispondi(Risposta::OK);
        finestra(t).findChild<QAbstractButton *>(QStringLiteral("cmdSitoInternet"))->click();
    }
    // Opens the event's own database, so that a test can change the tables between their creation
    // and the site command.
    Database db() { return Database(t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb"))); }
};

}  // namespace

TEST(SitoFestival, EveryMemberSiteTheEventIndexAndTheLinksBack) {
    SitoProva s;
    s.esegui();
    // The second run works on pages that already exist. The counts below, three links in the index
    // and one way back on each member page, show that it replaces them and doesn't add to them.
    s.esegui();
    ASSERT_EQ(s.t.ui().prompts().size(), 2u);
    EXPECT_EQ(s.t.ui().prompts()[1].testo, QStringLiteral("FATTO!"));
    const QString indice = html(s.t, QStringLiteral("FestivalIndex_Festa.html"));
    EXPECT_TRUE(indice.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
    EXPECT_EQ(indice.count(QStringLiteral("<A HREF=")), 3);
    const qsizetype a = indice.indexOf(QStringLiteral("open_a_index.html")), b = indice.indexOf(QStringLiteral("open_b_index.html")),
                    c = indice.indexOf(QStringLiteral("open_c_index.html"));
    // A missing name gives -1, so this chain checks both that the three pages are listed and that
    // they follow the order of the members.
    EXPECT_TRUE(a > 0 && a < b && b < c);
    EXPECT_TRUE(indice.contains(QStringLiteral("OPEN_A</A><BR>\r\n")));
    // The lines are joined with CR LF and one more is added at the end, to match the row as it
    // stands in the file.
    const QString riga = rigaIndiceFestival(QStringLiteral("Festa")).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    for (const QString &m : kMembri) {
        const QString pagina = html(s.t, m + QStringLiteral("_index.html"));
        // The row back to the event must come last inside the table, directly before the closing
        // tags.
        EXPECT_TRUE(pagina.endsWith(riga + QStringLiteral("</TABLE></BODY></HTML>\r\n"))) << pagina.right(300).toStdString();
        EXPECT_EQ(pagina.count(QStringLiteral("Indice Festival")), 1);
        // The site's own pages are listed before the row.
        EXPECT_GT(pagina.count(QStringLiteral("<A HREF")), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(s.t.installazione.percorso(QStringLiteral("html\\killfile.html"))));
    // As after the recalculation, the pointer stays on the last member processed.
    EXPECT_EQ(s.t.installazione.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("open_c\r\n"));
    // The pictures the event index names are shipped.
    for (const char *f : {"html\\grafiche\\backgrnd.gif", "html\\grafiche\\logo.gif"})
        EXPECT_FALSE(QImage(s.t.installazione.percorso(QString::fromLatin1(f))).isNull()) << f;
    EXPECT_EQ(s.t.app().forms().trova<frmTorneo>(), nullptr);
}

TEST(SitoFestival, FewerLabelsThanMembersAndLabelsFromData) {
    SitoProva s;
    // The name is stored padded to 20 characters, so the comparison needs "OPEN_C" followed by 14
    // blanks to find its row.
    s.db().esegui(QStringLiteral("DELETE FROM tblDatiTornei WHERE Denominazione = ?"), {QStringLiteral("OPEN_C").leftJustified(20)});
    s.db().esegui(QStringLiteral("UPDATE tblDatiTornei SET Denominazione = ? WHERE Denominazione = ?"),
                  {QStringLiteral("<Open & Blitz>"), QStringLiteral("OPEN_A").leftJustified(20)});
    s.esegui();
    const QString indice = html(s.t, QStringLiteral("FestivalIndex_Festa.html"));
    // Labels and members are paired by position. With two labels left, the index lists open_a and
    // open_b, while open_c still gets its own site but no link back, because the index doesn't
    // lead to it.
    EXPECT_EQ(indice.count(QStringLiteral("<A HREF=")), 2);
    EXPECT_TRUE(indice.contains(QStringLiteral("&lt;Open &amp; Blitz&gt;</A><BR>")));
    EXPECT_FALSE(indice.contains(QStringLiteral("open_c")));
    const QString terza = html(s.t, QStringLiteral("open_c_index.html"));
    EXPECT_TRUE(terza.endsWith(QStringLiteral("</TABLE></BODY></HTML>\r\n")));
    EXPECT_FALSE(terza.contains(QStringLiteral("Indice Festival")));
}

TEST(SitoFestival, AStemWithBlanksAndCapitals) {
    SitoProva s({QStringLiteral("Coppa Estate")});
    s.esegui();
    // The address in the index and the name of the page on disk must be changed in the same way,
    // or the link would lead nowhere. The next line reads the page under that same name.
    EXPECT_TRUE(html(s.t, QStringLiteral("FestivalIndex_Festa.html")).contains(QStringLiteral(R"(<A HREF= "coppa_estate_index.html">)")));
    EXPECT_TRUE(html(s.t, QStringLiteral("coppa_estate_index.html")).contains(QStringLiteral("Indice Festival")));
}

TEST(SitoFestival, WithoutMembersOrWithoutTheHomologationTables) {
    {
        // The empty list has to be passed explicitly, otherwise the default of three members would
        // apply.
        SitoProva s{QStringList{}};
        s.esegui();
        ASSERT_EQ(s.t.ui().prompts().size(), 1u);
        // With nothing to publish the command still reports success, but it writes no event index.
        EXPECT_EQ(s.t.ui().prompts()[0].testo, QStringLiteral("FATTO!"));
        EXPECT_FALSE(QFileInfo::exists(s.t.installazione.percorso(QStringLiteral("html\\FestivalIndex_Festa.html"))));
    }
    {
        // The setup is done by hand because the constructor of `SitoProva` would create the tables
        // whose absence is tested here.
        AppTest t;
        membro(t, kMembri[0]);
        evento(t, {kMembri[0]});
        t.ui().rispondi(Risposta::OK);
        finestra(t).findChild<QAbstractButton *>(QStringLiteral("cmdSitoInternet"))->click();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        EXPECT_TRUE(t.ui().prompts()[0].testo.contains(QStringLiteral("Errore"))) << t.ui().prompts()[0].testo.toStdString();
        EXPECT_FALSE(QFileInfo::exists(t.installazione.percorso(QStringLiteral("html\\FestivalIndex_Festa.html"))));
        // Not even the member's own page exists, so the error comes before the first page is
        // written.
        EXPECT_FALSE(QFileInfo::exists(t.installazione.percorso(QStringLiteral("html\\open_a_index.html"))));
    }
    // A member without its record or its player file: every member is checked first, the missing
    // file is named and nothing is written, the pages of a run before included.
    for (const char *mancante : {"tornei\\open_b.dt3", "tornei\\open_c.plr"}) {
        SitoProva s;
        // The first run succeeds and leaves a full set of pages, which the failed run must not
        // touch.
        s.esegui();
        QFile::remove(s.t.installazione.percorso(QString::fromLatin1(mancante)));
        // Taken after the file is removed, so the removal itself doesn't count as a difference.
        const auto prima = fotografia(s.t.installazione);
        s.esegui();
        ASSERT_EQ(s.t.ui().prompts().size(), 2u);
        EXPECT_EQ(s.t.ui().prompts()[1].testo, QStringLiteral("Attenzione - Errore n.  53\nManca il file ") +
                                                   QString::fromLatin1(mancante) + QStringLiteral("\nNon si può proseguire"));
        EXPECT_EQ(s.t.ui().prompts()[1].icona, Icona::Critica);
        EXPECT_EQ(differenze(prima, fotografia(s.t.installazione)), QStringList()) << mancante;
    }
}

TEST(CorrezioniFestival, CorrectionRecalculationAndSiteRunAsAScenario) {
    SitoProva s;
    // The program starts on open_a, which isn't the tournament that the event commands finish on.
    s.t.installazione.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");
    // The script follows the same rule as the tests above: "input" and "answer" come before the
    // step that opens the box. The recalculation has no answer because all three members have
    // their files and it ends silently.
    EsitoScenario e = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                    "click cmdFestival\n"
                                                    "click mnuCorrezioniPlurime\n"
                                                    "input \"12/05/2005\"\n"
                                                    "choose lstElencoDati \"Data Inizio Torneo\"\n"
                                                    "click mnuAggiornamentoAutomatico\n"
                                                    "dump msgInformazioniTornei\n"
                                                    "answer OK\n"
                                                    "click cmdSitoInternet\n"
                                                    "click cmdTorneo\n"
                                                    "wait-window frmTorneo\n"
                                                    "dump sbStatusBar\n"),
                                     s.t.installazione.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The corrected date appears once for each of the three members. The tabs on both sides make
    // sure that it fills a whole cell of the dumped grid.
    EXPECT_EQ(e.uscita.count(QStringLiteral("\t12-mag-05\t")), 3) << e.uscita.toStdString();
    for (const QString &m : kMembri) {
        // Read from disk after the scenario has ended, so the date and the winner are those really
        // saved; the winner must also appear in the dumped output.
        const Record r = record(s.t, m);
        EXPECT_EQ(r.get("DataInizio"), QStringLiteral("12/05/05"));
        EXPECT_TRUE(e.uscita.contains(r.get("Vincitore").trimmed())) << m.toStdString();
        EXPECT_TRUE(html(s.t, m + QStringLiteral("_index.html")).contains(QStringLiteral("FestivalIndex_Festa.html")));
    }
    EXPECT_TRUE(QFileInfo::exists(s.t.installazione.percorso(QStringLiteral("html\\FestivalIndex_Festa.html"))));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("OPEN_C"))) << e.uscita.toStdString();
}
