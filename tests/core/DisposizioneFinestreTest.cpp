// The windows as an arbiter sees them, walked the way he would walk them: start-up, base data,
// registration, pairing, result entry, the reports of the "Stampe" menu on a small tournament,
// corrections, archive loading, the area windows and their secondary windows, in the program's font
// (Liberation Sans) on a screen of 1600 x 1000. On each, nothing lies over the menu bar or the
// button row, no two controls overlap, every caption fits and every picture button has its picture;
// every secondary window has its owner and every window lies wholly on the screen
// (tests/support/Disposizione.cpp). Outside this walk the tests measure text with a fixed seam and
// Qt's default font, so they do not depend on the fonts installed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScreen>
#include <QWindow>

#include "core/ui/Applicazione.h"
#include "core/ui/FinestraArea.h"

#include "support/Disposizione.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A scenario run by the scenario runner in a process of its own, on an offscreen screen of
// 1600 x 1000 pixels (the desktop the windows are drawn for) whose windows have frames.
EsitoScenario suSchermo1600x1000(const QString &script, const QString &cartella) {
    QTemporaryDir dir;
    const QString configurazione = dir.filePath(QStringLiteral("schermo.json"));
    const QString copione = dir.filePath(QStringLiteral("giro.scn"));
    QFile c(configurazione), g(copione);
    c.open(QIODevice::WriteOnly);
    c.write(R"({"windowFrameMargins": true, "screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1600,)"
            R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    c.close();
    g.open(QIODevice::WriteOnly);
    g.write(script.toUtf8());
    g.close();
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configurazione);
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(TALMOR_SCENARIO_EXE), {copione, cartella});
    EsitoScenario e;
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("the scenario runner did not end")};
    }
    e.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.uscita = QString::fromUtf8(p.readAllStandardOutput());
    return e;
}

}  // namespace

TEST(DisposizioneFinestre, EveryScreenOfTheWalkPassesTheChecks) {
    InstallazioneTemp inst;
    const EsitoScenario e = suSchermo1600x1000(QString::fromUtf8(
        "screen-font\n"
        "clock 05/03/2005 10:00:00\n"
        "file-cancel\n"
        "check-layout frmTorneo\n"
        "click mnuDatiNuovoTorneo\n"
        "set txtTitoloTorneo1 \"Torneo Sociale\"\n"
        "set txtNomeFileTorneo Prova\n"
        "set txtNumeroTurni 3\n"
        "set txtDataInizio 05/03/2005\n"
        "choose cmbTipoTorneo \"I - Individuale Italiana\"\n"
        "check-layout frmDatiTorneo\n"
        "click cmdAccetta\n"
        "click mnuIscrizioni\n"
        "check-layout frmTorneo\n"
        "check-layout frmEloUfficiali\n"
        "click cmdIscrizioneIndividuale\n"
        "set frmDatiIndividualiGiocatore.txtCognomeNome \"rossi mario\"\n"
        "check-layout frmDatiIndividualiGiocatore\n"
        "click cmdAccettaDati\n"
        "click cmdIscrizioneIndividuale\n"
        "set frmDatiIndividualiGiocatore.txtCognomeNome \"verdi ugo\"\n"
        "click cmdAccettaDati\n"
        "click cmdIscrizioneIndividuale\n"
        "set frmDatiIndividualiGiocatore.txtCognomeNome \"neri pia\"\n"
        "click cmdAccettaDati\n"
        "click cmdIscrizioneIndividuale\n"
        "set frmDatiIndividualiGiocatore.txtCognomeNome \"bianchi ada\"\n"
        "click cmdAccettaDati\n"
        "check-layout frmTorneo\n"
        "answer Yes\n"
        "click mnuElaborazioneTurnoAutomatica\n"
        "wait-window frmTorneo\n"
        "check-layout frmTorneo\n"
        "click mnuInserimentoRisultati\n"
        "check-layout frmTorneo\n"
        "click cmdInserimento1_0\n"
        "click cmdInserimento0_1\n"
        "check-layout frmTorneo\n"
        "click mnuStampeElencoGiocatori\n"
        "check-layout frmTorneo\n"
        "click mnuStampeElencoGiocatoriAlfabetico\n"
        "check-layout frmTorneo\n"
        "click mnuElencoFIDE\n"
        "check-layout frmTorneo\n"
        "click mnuElencoAnagrafico\n"
        "check-layout frmTorneo\n"
        "click mnuAccoppiamenti\n"
        "check-layout frmTorneo\n"
        "click mnuTabelloneClassifica\n"
        "check-layout frmTorneo\n"
        "click mnuTabellaIncrociata\n"
        "check-layout frmTorneo\n"
        "click mnuClassifica\n"
        "check-layout frmTorneo\n"
        "click mnuStampaVariazioniElo\n"
        "check-layout frmTorneo\n"
        "click mnuTabelloneSorteggio\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaConRegioni\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaConScuole\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaFasciaEtaSesso\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaFasciaEta\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaPerSesso\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaCircolo\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaScuole\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaPerCategoria\n"
        "check-layout frmTorneo\n"
        "click mnuClassificaFraCircoli\n"
        "check-layout frmTorneo\n"
        "click mnuClassificheFraRaggruppamentiScuoleConGiocatori\n"
        "check-layout frmTorneo\n"
        "click mnuClassificheFraRaggruppamentiScuoleSoloScuole\n"
        "check-layout frmTorneo\n"
        "click mnuCalcoloIngresso\n"
        "check-layout frmTorneo\n"
        "click mnuPrevisioniElo\n"
        "check-layout frmTorneo\n"
        "click mnuReportDatiFIDE\n"
        "check-layout frmTorneo\n"
        "click mnuStampaCalendario\n"
        "check-layout frmTorneo\n"
        "click mnuAbout\n"
        "check-layout frmTorneo\n"
        "click mnuStampaReferti\n"
        "check-layout frmTorneo\n"
        "click cmdEsciModuliTavolo\n"
        "click mnuQuestionario\n"
        "check-layout frmTorneo\n"
        "click mnuSchedaEloStorica\n"
        "check-layout frmSchedaElo\n"
        "click mnuCorrezioneDatiIndividuali\n"
        "check-layout frmTorneo\n"
        "click mnuCaricamentoAnagraficheComplete\n"
        "check-layout frmTorneo\n"
        "click frmTorneo.cmdSquadre\n"
        "check-layout frmSquadre\n"
        "click mnuNuovo\n"
        "wait-window frmDatiTorneo\n"
        "set txtNomeFileTorneo Squadre\n"
        "set txtNumeroTurni 3\n"
        "choose cmbTipoTorneo \"E - Squadre all'italiana\"\n"
        "set txtNumeroGiocatoriSquadra 4\n"
        "check-layout frmDatiTorneo\n"
        "click cmdAccetta\n"
        "click mnuCaricamentoDatiSquadre\n"
        "check-layout frmSquadre\n"
        "click frmSquadre.cmdFestival\n"
        "check-layout frmFestival\n"
        "click frmFestival.cmdChallenge\n"
        "check-layout frmChallenge\n"
        "click mnuNuovaChallenge\n"
        "check-layout frmMascheraInput\n"
        "click frmMascheraInput.cmdRinuncia\n"
        "click frmChallenge.cmdDatabase\n"
        "check-layout frmNuovoZudadedu\n"
        "click mnuArchivioEloUfficiali\n"
        "check-layout frmEloUfficiali\n"
        "click mnuArchivioScuole\n"
        "check-layout frmDatiScuole\n"
        "click mnuArchivioCircoli\n"
        "check-layout frmCircoli\n"
        "click mnuArchivioTorneiAggiornati\n"
        "check-layout frmTorneiAggiornati\n"
        "click mnuImportArchiviElo\n"
        "check-layout frmImportArchivi\n"
        ), inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    QStringList problemi;
    for (const QString &riga : e.uscita.split(QLatin1Char('\n')))
        if (riga.startsWith(QStringLiteral("LAYOUT "))) problemi << riga;
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(QLatin1Char('\n')).toStdString();
    // The walk reached every window it checks (the team data screen of a new team tournament opens
    // without a message).
    EXPECT_EQ(e.uscita.count(QStringLiteral("PROMPT")), 2) << e.uscita.toStdString();
}

// The checks find what they look for: a control over the button row, two controls that overlap
// without one holding the other, a caption wider than its button, a picture button without its
// picture; a frame with what it holds, controls that share one pixel of rounding, a caption that
// fits and an arrow button pass.
TEST(DisposizioneFinestre, TheChecksFindOverlapsAndCutCaptions) {
    QMainWindow f;
    f.setObjectName(QStringLiteral("frmProva"));
    auto *corpo = new QWidget(&f);
    f.setCentralWidget(corpo);
    f.resize(600, 400);
    auto *barra = new QWidget(corpo);
    barra->setObjectName(QStringLiteral("fraBarraPulsanti"));
    barra->setGeometry(0, 0, 600, 30);
    auto crea = [&](const char *nome, const QString &testo, QRect r) {
        auto *b = new QPushButton(testo, corpo);
        b->setObjectName(QString::fromUtf8(nome));
        b->setGeometry(r);
        return b;
    };
    crea("cmdSullaBarra", QStringLiteral("A"), QRect(10, 20, 60, 30));
    crea("cmdUno", QStringLiteral("B"), QRect(100, 100, 60, 30));
    crea("cmdDue", QStringLiteral("C"), QRect(140, 110, 60, 30));
    crea("cmdStretto", QStringLiteral("Conferma Iscrizione"), QRect(300, 100, 30, 30));
    crea("cmdAccanto", QStringLiteral("D"), QRect(300, 200, 61, 30));
    crea("cmdAccanto2", QStringLiteral("E"), QRect(360, 200, 60, 30));
    auto *cornice = new QLabel(corpo);
    cornice->setObjectName(QStringLiteral("lblCornice"));
    cornice->setGeometry(0, 250, 300, 100);
    crea("cmdNellaCornice", QStringLiteral("Esci"), QRect(20, 270, 80, 30));
    auto *senzaFigura = new QToolButton(corpo);
    senzaFigura->setObjectName(QStringLiteral("cmdSenzaFigura"));
    senzaFigura->setGeometry(400, 300, 33, 33);
    auto *freccia = new QToolButton(corpo);
    freccia->setArrowType(Qt::LeftArrow);
    freccia->setGeometry(450, 300, 33, 33);
    f.show();
    EXPECT_EQ(problemiDisposizione(f),
              QStringList({QStringLiteral("frmProva: cmdSullaBarra over the fraBarraPulsanti"),
                           QStringLiteral("frmProva: caption of cmdStretto does not fit"),
                           QStringLiteral("frmProva: picture button cmdSenzaFigura has no picture"),
                           QStringLiteral("frmProva: cmdUno over cmdDue")}));
}

// A window's Left and Top place its frame, which stays wholly on the screen; a window opened from
// another is its dialog and stays above it; one shown without an owner named takes the area window
// shown as its owner.
TEST(DisposizioneFinestre, WindowsStayOnTheScreenAndAboveTheirOwner) {
    AppTest t;
    Finestra proprietario(t.app(), QStringLiteral("frmProprietario"));
    proprietario.show();
    Finestra figlia(t.app(), QStringLiteral("frmFiglia"));
    figlia.resize(200, 100);
    figlia.mostraSopra(proprietario);
    ASSERT_NE(figlia.windowHandle(), nullptr);
    EXPECT_EQ(figlia.windowHandle()->transientParent(), proprietario.windowHandle());
    EXPECT_EQ(figlia.windowType(), Qt::Dialog);
    EXPECT_TRUE(figlia.isVisible());

    const QRect libero = figlia.screen()->availableGeometry();
    const QSize cornice = figlia.frameGeometry().size();
    struct Caso {
        int sinistra, alto;
        QPoint atteso;
    } casi[] = {
        {1500, 3000, QPoint(100, 200)},
        {-1500, -300, libero.topLeft()},
        {1500, 999999, QPoint(100, libero.bottom() - cornice.height() + 1)},
        {999999, 3000, QPoint(libero.right() - cornice.width() + 1, 200)},
    };
    for (const Caso &c : casi) {
        figlia.spostaTwips(c.sinistra, c.alto);
        EXPECT_EQ(figlia.pos(), c.atteso) << c.sinistra << ' ' << c.alto;
        EXPECT_TRUE(libero.contains(figlia.frameGeometry())) << c.sinistra << ' ' << c.alto;
    }
    // Larger than the screen: as large as its free area.
    figlia.resize(libero.width() + 300, 100);
    figlia.spostaTwips(0, 0);
    EXPECT_TRUE(libero.contains(figlia.frameGeometry()));

    struct Area : FinestraArea {
        explicit Area(Applicazione &a) : FinestraArea(a, QStringLiteral("frmArea"), QStringLiteral("Area")) {}
    };
    struct Sola : Finestra {
        explicit Sola(Applicazione &a) : Finestra(a, QStringLiteral("frmSola")) {}
    };
    figlia.hide();
    proprietario.hide();
    t.app().forms().registra<Area>(QStringLiteral("frmArea"));
    t.app().forms().registra<Sola>(QStringLiteral("frmSola"));
    Finestra *area = t.app().forms().mostra(QStringLiteral("frmArea"));
    Finestra *sola = t.app().forms().mostra(QStringLiteral("frmSola"));
    ASSERT_TRUE(area && sola && sola->windowHandle());
    EXPECT_EQ(sola->windowHandle()->transientParent(), area->windowHandle());
    EXPECT_EQ(sola->windowType(), Qt::Dialog);
    EXPECT_EQ(area->windowType(), Qt::Window);
}
