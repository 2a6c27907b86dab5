// The registration card of the main window: the empty card and the card becoming the next player.
#include <QComboBox>

#include <gtest/gtest.h>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "registration/FileGiocatori.h"
#include "core/RecordGiocatore.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

}  // namespace

TEST(SchedaAnagrafica, EmptyCardShowsThePlayerNumberAndTheCaptions) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = f.pannello<PannelloIscrizioni>();
    FlexGrid *card = p.msgAnagrafe();
    GridData &g = card->dati();
    g.setRows(30);
    g.setTextMatrix(3, 1, QStringLiteral("C"));  // a value left from before is cleared
    f.Interessato = 7;
    p.subSchedaAnagraficaVuota();

    EXPECT_EQ(g.Rows(), 26);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FormatString(),
              QStringLiteral(
                  "<Descrizione                        |<Dato Originale                                      "
                  "                   "));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Sorteggio n.  7"));
    const char *const didascalie[] = {"Cognome e nome",
                                      "Categoria",
                                      "Fascia di età",
                                      "Fascia Giovanile",
                                      "Sesso",
                                      "Circolo",
                                      "Indirizzo",
                                      "C.A.P.",
                                      "Città",
                                      "Sigla provincia",
                                      "Telefono",
                                      "Data nascita GGMMAA",
                                      "Elo Principale",
                                      "Kappa Principale",
                                      "Elo Secondario",
                                      "Kappa Secondario",
                                      "Codice individuale FSI",
                                      "Codice individuale archivio",
                                      "Codice FIDE",
                                      "ELO FIDE",
                                      "Nazione FIDE",
                                      "Numero squadra",
                                      "Scacchiera di cui all'ordine iniziale",
                                      "Gruppo per raggruppamento",
                                      "Codice Scuola"};
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 0), QString::fromUtf8(didascalie[r - 1])) << r;
        EXPECT_EQ(g.TextMatrix(r, 1), QString()) << r;
    }
    EXPECT_EQ(
        QList<int>({card->sinistraTwips(), card->altoTwips(), card->larghezzaTwips(), card->altezzaTwips()}),
        QList<int>({200, 700, 5500, 5400}));
    EXPECT_TRUE(card->isHidden());  // laid out, not shown

    f.Interessato = -1;
    p.subSchedaAnagraficaVuota();
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Sorteggio n. -1"));
}

TEST(SchedaAnagrafica, TheResetHidesCardAndStatusCombo) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = f.pannello<PannelloIscrizioni>();
    EXPECT_TRUE(p.cmbStatusElo()->isHidden());
    EXPECT_EQ(p.cmbStatusElo()->count(), 0);
    p.msgAnagrafe()->show();
    p.cmbStatusElo()->show();
    f.subPulisciVideo();
    EXPECT_TRUE(p.msgAnagrafe()->isHidden());
    EXPECT_TRUE(p.cmbStatusElo()->isHidden());
}

TEST(SchedaAnagrafica, TheCardBecomesTheNextPlayer) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2});
    scriviGiocatori(t.installazione, "Prova", {giocatore("UNO"), giocatore("DUE")});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = f.pannello<PannelloIscrizioni>();
    p.subSchedaAnagraficaVuota();
    GridData &g = p.msgAnagrafe()->dati();
    g.setTextMatrix(1, 1, QStringLiteral("ROSSI MARIO"));
    g.setTextMatrix(13, 1, QStringLiteral("-1"));
    g.setTextMatrix(18, 1, QStringLiteral("1234"));
    p.cmbStatusElo()->addItem(QStringLiteral("L=Assente (fittizio inserito a pareggio)"));
    EXPECT_EQ(p.valoriScheda().size(), 25);

    p.subCreaRecordGiocatore();

    EXPECT_EQ(t.app().stato.NumeroGiocatori, 3);
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("tornei\\Prova.dt3")).mid(441, 4), QByteArray(" 3  "));
    std::vector<Record> r = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].get("CognomeNome").trimmed(), QStringLiteral("DUE"));
    EXPECT_EQ(r[2].byte(), recordDaScheda(p.valoriScheda(), QStringLiteral("L")).byte());
    EXPECT_EQ(r[2].getByte("CognomeNome"), QByteArray("ROSSI MARIO              "));
    EXPECT_EQ(r[2].getByte("EloCorrente"), QByteArray("-1   "));
    EXPECT_EQ(r[2].getByte("CodiceIndividuale"), QByteArray("1234  "));
    EXPECT_EQ(r[2].getByte("OpzioneElo"), QByteArray("L"));
}
