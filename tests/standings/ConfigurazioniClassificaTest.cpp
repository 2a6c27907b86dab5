// The special-standings configurations: the name cut and checked, the group records and the
// description written, a re-creation over an older configuration, the missing folder, and the
// listing of the description files.
#include <gtest/gtest.h>

#include <QDir>

#include "core/ui/PannelloReport.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Each test starts the application on a temporary installation, queues scripted answers, runs a
// menu command, and then inspects the files, the recorded prompts or the grid. The answers are
// consumed in the order they were queued, so they must be in place before the command runs and
// must match its questions one for one. Several tests end by checking that no answer is left over,
// which shows that the dialogue stopped where expected. The helpers build the answer sequence,
// list the resulting folder and pad expected record fields.
const QString kTitolo = QStringLiteral("Inserimento nuovo gruppo di profili per classifiche speciali");

// The six answers of one group, in the order the command asks for them. A test may give only the
// id, as in {{"A"}}; the other five are then queued as empty answers, not skipped.
struct Gruppo {
    QString id, nome, luogo, a1, a2, a3;
};

// Queues the answers of one new configuration: its name, its groups (Yes between them) and the
// description.
void rispondiConfigurazione(ScriptedUi &ui, const QString &nome, const std::vector<Gruppo> &gruppi,
                            const QString &descrizione) {
    // The order here mirrors the dialogue. Two groups queue 1 + 2 * (6 + 1) + 1 = 16 answers. At
    // least one group is needed, because the closing No is queued only inside the loop.
    ui.rispondiInput(nome);
    for (size_t i = 0; i < gruppi.size(); ++i) {
        for (const QString &v :
             {gruppi[i].id, gruppi[i].nome, gruppi[i].luogo, gruppi[i].a1, gruppi[i].a2, gruppi[i].a3})
            ui.rispondiInput(v);
        ui.rispondi(i + 1 < gruppi.size() ? Risposta::Yes : Risposta::No);
    }
    ui.rispondiInput(descrizione);
}

// Lists hidden files too, sorted by name, so that comparing the whole list also catches an
// unexpected extra file.
QStringList fileGruppi(const InstallazioneTemp &inst) {
    return QDir(inst.percorso("Gruppi_Classifica")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Pads with spaces or cuts to exactly the given width. Latin-1 gives one byte per character, so
// the width is also the byte count in the record.
QByteArray campo(const QString &testo, int larghezza) {
    return testo.toLatin1().leftJustified(larghezza, ' ', true);
}

// A started application with a one-round tournament. The tournament file is written before the
// window opens, since the start-up works on the installation as it finds it.
struct Avviato {
    AppTest t;
    frmTorneo *f = nullptr;
    Avviato() {
        scriviTorneo(t.installazione, {.turni = 1});
        f = &avviaFinestraTorneo(t);
    }
    GridData &griglia() { return f->pannello<PannelloReport>().msgStampe()->dati(); }
};

}  // namespace

// Both names share their first seven characters, so the second run lands on the files of the
// first: one pair remains, holding the second description.
TEST(ConfigurazioniClassifica, TheNameIsCutToSevenCharacters) {
    Avviato a;
    rispondiConfigurazione(a.t.ui(), "ABCDEFGHI", {{"A"}}, "Prima");
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    rispondiConfigurazione(a.t.ui(), "ABCDEFGXY", {{"B"}}, "Seconda");
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    EXPECT_EQ(fileGruppi(a.t.installazione), QStringList({"ABCDEFG.grp", "ABCDEFG.txt"}));
    EXPECT_EQ(a.t.installazione.leggi("Gruppi_Classifica\\ABCDEFG.txt"), "Seconda\r\n");
    EXPECT_EQ(a.t.ui().rispostePendenti(), 0u);
}

TEST(ConfigurazioniClassifica, TheGroupsGoIntoTheirRecordsAndTheGridShowsThemWhole) {
    Avviato a;
    // Prompts are recorded from the start-up on, so the later indexes count from this position.
    const size_t prima = a.t.ui().prompts().size();
    rispondiConfigurazione(a.t.ui(), "Giovani",
                           {{"ABCDEFG", "Under 12", "Milano", "A1", "A2", "A3"},
                            {"U16", "Under 16", "Torino", "B1", "B2", "B3"}},
                           "Under 16, femminile");
    // The grid as the last group is being asked for, before the reset clears it.
    QStringList righe;
    // Runs while the question is being put, once per group. The last row is then the group just
    // entered, and its id still has all seven characters although the file keeps five.
    a.t.ui().osservatore = [&](const Prompt &p) {
        if (p.testo == "Inserisco un'altra classe?")
            righe << a.griglia().TextMatrix(a.griglia().Rows() - 1, 1);
    };
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    EXPECT_EQ(righe, QStringList({"ABCDEFG", "U16"}));

    const QByteArray grp = a.t.installazione.leggi("Gruppi_Classifica\\Giovani.grp");
    ASSERT_EQ(grp.size(), 1024);
    // The fields take 5 + 40 + 30 + 3 * 15 = 120 bytes; the remaining 392 of the 512-byte record
    // are zero bytes, not spaces.
    const QByteArray atteso1 = campo("ABCDE", 5) + campo("Under 12", 40) + campo("Milano", 30) +
                               campo("A1", 15) + campo("A2", 15) + campo("A3", 15) + QByteArray(392, '\0');
    EXPECT_EQ(grp.left(512), atteso1);
    EXPECT_EQ(grp.mid(512, 5), "U16  ");
    // The last field starts after 5 + 40 + 30 + 15 + 15 = 105 bytes of the second record.
    EXPECT_EQ(grp.mid(512 + 105, 15), campo("B3", 15));
    EXPECT_EQ(a.t.installazione.leggi("Gruppi_Classifica\\Giovani.txt"), "Under 16, femminile\r\n");

    // The prompts: titles, the name box centred, the others at 5000, 5000 twips.
    const auto &p = a.t.ui().prompts();
    // One name, seven prompts for each of the two groups (six inputs and the question), and one
    // description.
    ASSERT_EQ(p.size() - prima, 1u + 2 * 7 + 1);
    EXPECT_EQ(p[prima].testo, "Inserisci il nome del nuovo raggruppamento.");
    EXPECT_FALSE(p[prima].posizione.has_value());
    for (size_t i = prima; i < p.size(); ++i) {
        EXPECT_EQ(p[i].titolo, kTitolo) << i;
        if (p[i].tipo == "input" && i > prima) {
            ASSERT_TRUE(p[i].posizione.has_value()) << i;
            EXPECT_EQ(*p[i].posizione, (PosizioneTwips{5000, 5000})) << i;
        }
    }
    EXPECT_EQ(p[prima + 1].testo, "Chiave identificativa (Max 5 caratteri)");
    // The name is at offset 0 and the first group's inputs at 1 to 6, so its question is at 7.
    EXPECT_EQ(p[prima + 7].pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p.back().testo, "Inserisci descrizione gruppo");
    EXPECT_TRUE(a.f->pannello<PannelloReport>().msgStampe()->isHidden());
}

// Records are overwritten in place and the file is not truncated: X replaces A at offset 0, while
// B at 512 and C at 1024 survive. The description file, by contrast, is replaced whole.
TEST(ConfigurazioniClassifica, ReCreatingWithFewerGroupsKeepsTheLaterRecords) {
    Avviato a;
    rispondiConfigurazione(a.t.ui(), "Soci", {{"A"}, {"B"}, {"C"}}, "Vecchia");
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    rispondiConfigurazione(a.t.ui(), "Soci", {{"X"}}, "Nuova");
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    const QByteArray grp = a.t.installazione.leggi("Gruppi_Classifica\\Soci.grp");
    ASSERT_EQ(grp.size(), 3 * 512);
    EXPECT_EQ(grp.mid(0, 5), "X    ");
    EXPECT_EQ(grp.mid(512, 5), "B    ");
    EXPECT_EQ(grp.mid(1024, 5), "C    ");
    EXPECT_EQ(a.t.installazione.leggi("Gruppi_Classifica\\Soci.txt"), "Nuova\r\n");
}

TEST(ConfigurazioniClassifica, AnEmptyNameEndsTheCommandAndABadOneIsAskedAgain) {
    // A name of spaces counts as empty. Only one answer is queued, so the command must stop
    // without asking anything more.
    for (const char *vuoto : {"", "   "}) {
        Avviato a;
        a.t.ui().rispondiInput(QString::fromUtf8(vuoto));
        eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
        EXPECT_TRUE(fileGruppi(a.t.installazione).isEmpty()) << vuoto;
        EXPECT_TRUE(a.f->pannello<PannelloReport>().msgStampe()->isHidden()) << vuoto;
    }
    {
        Avviato a;
        a.t.ui().annullaInput();
        eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
        EXPECT_TRUE(fileGruppi(a.t.installazione).isEmpty());
    }
    Avviato a;
    const size_t prima = a.t.ui().prompts().size();
    // Each bad name uses two answers, the name itself and the OK that closes the message, before
    // the name is asked again.
    for (const char *cattivo : {"a/b", "..", "C:x"}) {
        a.t.ui().rispondiInput(QString::fromUtf8(cattivo));
        a.t.ui().rispondi(Risposta::OK);
    }
    rispondiConfigurazione(a.t.ui(), "Soci", {{"A"}}, "Soci del circolo");
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    const auto &p = a.t.ui().prompts();
    for (size_t k = 0; k < 3; ++k) {
        // Prompts alternate between input and message, so the message for bad name k is at 2 * k +
        // 1: offsets 1, 3 and 5.
        const Prompt &m = p[prima + 2 * k + 1];
        EXPECT_EQ(m.testo, "Nome del raggruppamento non valido.");
        EXPECT_EQ(m.icona, Icona::Esclamazione);
        EXPECT_EQ(m.titolo, kTitolo);
    }
    EXPECT_EQ(fileGruppi(a.t.installazione), QStringList({"Soci.grp", "Soci.txt"}));
    EXPECT_EQ(a.t.ui().rispostePendenti(), 0u);
}

TEST(ConfigurazioniClassifica, WithoutTheFolderTheErrorMessageAndNothingWritten) {
    Avviato a;
    // Removed after the start-up, so that the command itself meets the missing folder. The error
    // comes straight after the name, before any group is asked for, and the folder is not created
    // again.
    QDir(a.t.installazione.percorso("Gruppi_Classifica")).removeRecursively();
    a.t.ui().rispondiInput("Soci");
    a.t.ui().rispondi(Risposta::OK);
    eseguiVoce(*a.f, "mnuNuovoGruppoClassifica");
    EXPECT_TRUE(a.t.ui().ultimoMessaggio().startsWith("Attenzione - Errore n.  76"))
        << a.t.ui().ultimoMessaggio().toStdString();
    EXPECT_FALSE(a.t.installazione.esiste("Gruppi_Classifica"));
    EXPECT_EQ(a.t.ui().rispostePendenti(), 0u);
}

TEST(ConfigurazioniClassifica, TheListingShowsEachDescriptionFile) {
    Avviato a;
    // The files cover a second line that must not be shown, an upper-case extension with an empty
    // description, and a .grp file that must not be listed.
    a.t.installazione.scrivi("Gruppi_Classifica\\Soci.txt", "Soci, junior e senior\r\nseconda riga\r\n");
    a.t.installazione.scrivi("Gruppi_Classifica\\ALTRI.TXT", "");
    a.t.installazione.scrivi("Gruppi_Classifica\\Soci.grp", QByteArray(512, ' '));
    eseguiVoce(*a.f, "mnuConfigurazioniEsistenti");
    FlexGrid *g = a.f->pannello<PannelloReport>().msgStampe();
    EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(g->sinistraTwips(), 10);
    EXPECT_EQ(g->altoTwips(), 1000);
    EXPECT_EQ(g->larghezzaTwips(), 7000);
    const GridData &d = g->dati();
    // The heading row plus two description files, in name order and not in the order they were
    // written.
    ASSERT_EQ(d.Rows(), 3);
    EXPECT_EQ(d.TextMatrix(0, 1).trimmed(), "Denominazione");
    EXPECT_EQ(d.TextMatrix(1, 1), "ALTRI.TXT");
    EXPECT_EQ(d.TextMatrix(1, 2), "");
    EXPECT_EQ(d.TextMatrix(2, 1), "Soci.txt");
    EXPECT_EQ(d.TextMatrix(2, 2), "Soci, junior e senior");
}

TEST(ConfigurazioniClassifica, TheListingWithoutAnyFileGivesTheMessage) {
    // An existing folder without files and a missing folder must give the same message. The grid
    // is still shown, with its heading row alone.
    for (bool cartella : {true, false}) {
        Avviato a;
        if (!cartella) QDir(a.t.installazione.percorso("Gruppi_Classifica")).removeRecursively();
        a.t.ui().rispondi(Risposta::OK);
        eseguiVoce(*a.f, "mnuConfigurazioniEsistenti");
        const Prompt &m = a.t.ui().prompts().back();
        EXPECT_EQ(m.testo, QStringLiteral("Nessun raggruppamento è presente.")) << cartella;
        EXPECT_EQ(m.titolo, "Ricerca profili per classifiche speciali.") << cartella;
        FlexGrid *g = a.f->pannello<PannelloReport>().msgStampe();
        EXPECT_FALSE(g->isHidden());
        EXPECT_EQ(g->dati().Rows(), 1);
    }
}
