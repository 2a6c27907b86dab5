// The selection of qualified players: the list filled from the whole records of the player file,
// the marks stored into every record, the clearing, and records added after the list was filled.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/Percorsi.h"
#include "platform/ui/ListaSpunte.h"
#include "standings/Qualificati.h"
#include "standings/ui/PannelloQualificati.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Five players, 2 and 4 marked "S", 3 marked "N", 1 and 5 never marked.
std::vector<Record> cinque() {
    std::vector<Record> g;
    // Counting from 1 keeps name and record number equal: "GIOCATORE 2" is record 2, which the
    // list holds at index 1.
    for (int i = 1; i <= 5; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            if (i == 2 || i == 4) r.set("Qualificato", "S");
            if (i == 3) r.set("Qualificato", "N");
        }));
    return g;
}

// One character for each player in record order, with "-" for a mark never written. The players of
// cinque() as first written give "-SNS-".
QString marchi(const InstallazioneTemp &inst) {
    QString m;
    for (const Record &r : leggiGiocatori(inst, "Prova")) {
        // A mark never written reads as a string of one NUL character, not as an empty string,
        // hence the comparison with QChar(0).
        const QString q = r.get("Qualificato");
        m += q == QString(QChar(0)) ? QStringLiteral("-") : q;
    }
    return m;
}

void clicca(frmTorneo &f, const char *nome) {
    QPushButton *b = f.findChild<QPushButton *>(QString::fromUtf8(nome));
    // isHidden() looks at the button's own state, so the check does not need the window to be on
    // the screen. On failure only this helper returns, not the test.
    ASSERT_TRUE(b && !b->isHidden()) << nome;
    b->click();
}

}  // namespace

TEST(Qualificati, TheListHoldsTheWholeRecordsAndTheStoreKeepsTheTail) {
    InstallazioneTemp inst;
    scriviGiocatori(inst, "Prova", cinque());
    const QString file = fileGiocatori(inst, "Prova");
    // 100 bytes are less than one 512-byte record, so they must not count as a sixth player.
    const QByteArray coda(100, 'x');
    inst.scrivi(file, inst.leggi(file) + coda);
    const Installazione i(inst.cartella());

    const std::vector<VoceQualificato> voci = leggiQualificati(i, "Prova");
    ASSERT_EQ(voci.size(), 5u);
    EXPECT_EQ(voci[1].nome, QStringLiteral("GIOCATORE 2").leftJustified(25));
    // Only "S" counts as qualified: the "N" of record 3 and the unwritten marks of 1 and 5 all
    // read as false.
    for (size_t k = 0; k < voci.size(); ++k) EXPECT_EQ(voci[k].qualificato, k == 1 || k == 3) << k;

    // Mark k belongs to record k + 1, and false is written as "N" rather than skipped, so the old
    // "S" of records 2 and 4 goes.
    memorizzaQualificati(i, "Prova", {true, false, false, false, true});
    EXPECT_EQ(marchi(inst), "SNNNS");
    EXPECT_EQ(inst.leggi(file).right(100), coda);
}

TEST(Qualificati, MarksAndRecordsThatDoNotMatchInNumber) {
    InstallazioneTemp inst;
    scriviGiocatori(inst, "Prova", cinque());
    const Installazione i(inst.cartella());
    // A record added after the list was filled keeps its mark; marks past the file write nothing.
    memorizzaQualificati(i, "Prova", {true, true, true, true});
    EXPECT_EQ(marchi(inst), "SSSS-");
    memorizzaQualificati(i, "Prova", {false, false, false, false, false, true, true});
    EXPECT_EQ(marchi(inst), "NNNNN");
    // The two marks too many must not make the file grow.
    EXPECT_EQ(leggiGiocatori(inst, "Prova").size(), 5u);
}

TEST(Qualificati, TheFrameShowsTicksStoresThemAndShowsThemAgain) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 5, .turni = 1});
    scriviGiocatori(t.installazione, "Prova", cinque());
    frmTorneo &f = avviaFinestraTorneo(t);
    // Counted after the start, so that only prompts raised by the selection itself would change
    // the number.
    const size_t prompt = t.ui().prompts().size();
    eseguiVoce(f, "mnuSelezioneQualificati");
    auto *fra = f.findChild<QGroupBox *>("fraQualificati");
    ASSERT_TRUE(fra);
    EXPECT_FALSE(fra->isHidden());
    EXPECT_EQ(fra->title(), "Selezione qualificati");
    // The divisions give a frame at 232, 80 with a size of 305 by 401 pixels.
    EXPECT_EQ(fra->geometry(), QRect(3480 / 15, 1200 / 15, 4575 / 15, 6015 / 15));
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    ListaSpunte *l = f.pannello<PannelloQualificati>().lstQualificati();
    ASSERT_EQ(l->quanti(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(l->spuntato(k), k == 1 || k == 3) << k;

    // The ticks change only in the list here; the file keeps the old marks until the store button
    // is clicked.
    l->setSpuntato(1, false);
    l->setSpuntato(3, false);
    l->setSpuntato(0, true);
    l->setSpuntato(4, true);
    clicca(f, "cmdMemorizzaQualificati");
    EXPECT_TRUE(fra->isHidden());
    EXPECT_EQ(marchi(t.installazione), "SNNNS");
    EXPECT_EQ(t.ui().prompts().size(), prompt);

    // Opening the frame again fills the same list from the file, so the ticks now match the
    // "SNNNS" just stored.
    eseguiVoce(f, "mnuSelezioneQualificati");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(l->spuntato(k), k == 0 || k == 4) << k;

    clicca(f, "cmdDeselezionaQualificati");
    EXPECT_EQ(marchi(t.installazione), "SNNNS");  // clearing writes nothing
    // Storing the cleared list is what turns the two remaining "S" into "N".
    clicca(f, "cmdMemorizzaQualificati");
    EXPECT_EQ(marchi(t.installazione), "NNNNN");
}
