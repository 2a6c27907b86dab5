// The report view of the main window: opening and sizing it, printing it, choosing the printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;

namespace {

frmTorneo &avvia(AppTest &t) {
    scriviTorneo(t.installazione, {.titolo1 = "Open", .titolo2 = "Roma", .titolo3 = "2026", .turni = 5});
    return avviaFinestraTorneo(t);
}

bool abilitato(frmTorneo &f, const char *nome) {
    return f.findChild<QToolButton *>(QString::fromUtf8(nome))->isEnabled();
}

// A report of a header row and one data row in the view.
void unReport(PannelloReport &r, const QString &titolo) {
    r.subApriFinestraStampe(titolo);
    GridData &g = r.msgStampe()->dati();
    g.setRows(1);
    g.setFormatString(QStringLiteral("<n.|<Giocatore"));
    g.AddItem(QStringLiteral("1\tRossi Mario"));
    r.subControlloAltezzaStampe();
    r.subLarghezzaColonneStampa();
    r.msgStampe()->show();
}

int lavori(const StampanteRegistrata &p) {
    int n = 0;
    for (const auto &o : p.operazioni) n += o.tipo == Tipo::FineDocumento;
    return n;
}

// A printer whose driver fails at the first text.
class StampanteGuasta : public StampanteRegistrata {
protected:
    void disegnaTesto(double, double, const QString &) override { throw ErroreBasic(errn::PrinterError); }
};

}  // namespace

TEST(PannelloReport, OpensTheViewEmptyWithItsTitle) {
    AppTest t;
    frmTorneo &f = avvia(t);
    PannelloReport &r = f.pannello<PannelloReport>();
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_FALSE(abilitato(f, n)) << n;
    r.msgStampe()->dati().setTextMatrix(1, 1, QStringLiteral("vecchio"));
    r.msgStampe()->show();

    r.subApriFinestraStampe(QStringLiteral("Classifica\r\ndopo il turno  3"));
    EXPECT_FALSE(r.txtTesto()->isHidden());
    EXPECT_EQ(r.testoTitolo(), QStringLiteral("Classifica\r\ndopo il turno  3"));
    EXPECT_EQ(r.txtTesto()->geometry(), QRect(0, 0, 4000 / 15, 670 / 15));
    EXPECT_TRUE(r.msgStampe()->isHidden());
    EXPECT_EQ(r.msgStampe()->dati().TextMatrix(1, 1), QString());
    EXPECT_EQ(r.msgStampe()->sinistraTwips(), 10);
    EXPECT_EQ(r.msgStampe()->altoTwips(), 750);
    EXPECT_EQ(r.msgStampe()->larghezzaTwips(), 11550);
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_TRUE(abilitato(f, n)) << n;
    for (const char *n : {"cmdAumenta", "cmdDiminuisci"}) EXPECT_FALSE(abilitato(f, n)) << n;

    // The reset closes the view again.
    f.subPulisciVideo();
    EXPECT_TRUE(r.txtTesto()->isHidden());
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_FALSE(abilitato(f, n)) << n;
}

TEST(PannelloReport, SizesTheGrid) {
    AppTest t;
    PannelloReport &r = avvia(t).pannello<PannelloReport>();
    r.subApriFinestraStampe(QStringLiteral("Prova"));
    GridData &g = r.msgStampe()->dati();
    struct Caso {
        int righe, attesa;
    } casi[] = {{12, 3100}, {24, 5620}};  // rows of 250 twips: 3000 and 6000 in all
    for (const Caso &c : casi) {
        g.setRows(c.righe);
        for (int i = 0; i < c.righe; ++i) g.setRowHeight(i, 250);
        r.subControlloAltezzaStampe();
        EXPECT_EQ(r.msgStampe()->altezzaTwips(), c.attesa) << c.righe;
        EXPECT_EQ(r.msgStampe()->larghezzaTwips(), 11550);
    }

    g.setRows(1);
    g.setFormatString(QStringLiteral("<n.|<S"));
    g.AddItem(QStringLiteral("1\tSonn."));
    r.subLarghezzaColonneStampa();
    EXPECT_EQ(g.ColWidth(1), larghezzaTestoTwips(QStringLiteral("Sonn.   "), g.FontName(), g.FontSize()));
}

TEST(PannelloReport, PrintsEveryCopyChosenThenSaysDone) {
    AppTest t;
    frmTorneo &f = avvia(t);
    PannelloReport &r = f.pannello<PannelloReport>();
    unReport(r, QStringLiteral("Elenco"));

    t.ui().rispondiStampante(2);
    r.mnuSceltaStampante_Click();
    EXPECT_EQ(t.app().stato.CopieStampa, 2);

    t.ui().rispondiFont(SceltaFont{QStringLiteral("Times New Roman"), 10, true, false});
    t.ui().rispondi(Risposta::OK);
    f.findChild<QToolButton *>(QStringLiteral("cmdStampa"))->click();

    ASSERT_EQ(t.ui().prompts().size(), 3u);
    EXPECT_EQ(t.ui().prompts()[1].tipo, QStringLiteral("font"));
    EXPECT_EQ(t.ui().prompts()[1].testo, QStringLiteral("Arial"));  // the font the dialog offers first
    const Prompt &fatto = t.ui().prompts()[2];
    EXPECT_EQ(fatto.testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(fatto.titolo, QStringLiteral("Fine operazione"));
    EXPECT_EQ(fatto.icona, Icona::Esclamazione);
    EXPECT_EQ(fatto.pulsanti, Pulsanti::OK);

    const StampanteRegistrata &p = t.stampante();
    EXPECT_EQ(lavori(p), 2);
    // The dialog's font without its effects, the titles as held (30 characters each), landscape.
    const auto &titoli = p.operazioni[1];
    EXPECT_EQ(titoli.testo, QStringLiteral("Open").leftJustified(30) + QStringLiteral("   ") +
                                QStringLiteral("Roma").leftJustified(30) + QStringLiteral("   ") +
                                QStringLiteral("2026").leftJustified(30));
    EXPECT_EQ(titoli.font, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(titoli.grassetto);
    EXPECT_EQ(titoli.orientamento, Orientamento::Orizzontale);
    EXPECT_EQ(p.operazioni[3].testo, QStringLiteral("n."));
    EXPECT_EQ(p.operazioni[3].y, 2800);
}

TEST(PannelloReport, CancelOrAFailingPrinterEndsQuietly) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>(), QStringLiteral("Elenco"));

    t.ui().annullaFont();
    f.pannello<PannelloReport>().cmdStampa_Click();
    EXPECT_TRUE(t.stampante().operazioni.empty());

    t.app().setStampante(std::make_unique<StampanteGuasta>());
    t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    f.findChild<QToolButton *>(QStringLiteral("cmdStampa"))->click();

    ASSERT_EQ(t.ui().prompts().size(), 2u);  // the two font dialogs, no message
    EXPECT_EQ(t.ui().prompts()[0].tipo, QStringLiteral("font"));
    EXPECT_EQ(t.ui().prompts()[1].tipo, QStringLiteral("font"));
}

TEST(PannelloReport, ChoosingThePrinterKeepsItForLaterPrintouts) {
    AppTest t;
    frmTorneo &f = avvia(t);
    Stato &s = t.app().stato;
    s.StampanteCorrente = QStringLiteral("Laser");

    t.ui().annullaStampante();
    f.azione(QStringLiteral("mnuSceltaStampante"))->trigger();
    EXPECT_EQ(s.StampanteCorrente, QStringLiteral("Laser"));
    EXPECT_EQ(s.CopieStampa, 1);

    t.ui().rispondiStampante(3);
    f.azione(QStringLiteral("mnuSceltaStampante"))->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, QStringLiteral("Laser"));  // the dialog opens on it
    EXPECT_EQ(s.StampanteCorrente, QStringLiteral("Laser"));
    EXPECT_EQ(s.CopieStampa, 3);
    EXPECT_EQ(t.stampante().nomeDispositivo(), QStringLiteral("Laser"));
}
