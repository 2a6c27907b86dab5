/*
 * Builds the picture-button row of an area window and wires its navigation. The tables supply
 * button names, creaBarraPulsanti turns them into child widgets, and collegaAree later finds those
 * widgets again by object name, so the bar must exist before it is wired. A click on an area
 * button goes through vaiAdArea, which swaps one area window for another.
 */
#include "core/ui/BarraPulsanti.h"

#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "core/ui/Applicazione.h"

namespace talmor {

const std::vector<PulsanteBarra> &pulsantiBarraTorneo() {
    static const std::vector<PulsanteBarra> p = {
        {"cmdDiminuisci", "Diminuisci"},
        {"cmdChallenge", "Vai a Gestione Challenges"},
        {"cmdPulisciVideo", "Pulisci Video"},
        {"cmdDatabase", "Vai a database giocatori"},
        {"cmdTorneo", "Vai a Torneo"},
        {"cmdStampa", "Stampa documento a video"},
        {"cmdNuovoFile", "Crea nuovo documento di testo"},
        {"cmdAppendiFile", "Aggiungi testo al documento esistente"},
        {"cmdApriClipboard", "Visualizza il documento di testo esistente"},
        {"cmdStampaClipboard", "Stampa il file testo esistente"},
        {"cmdFestival", "Vai a gestione manifestazioni pluritorneo."},
        {"cmdSquadre", "Vai a gestione tornei a squadre"},
        {"cmdNuovoHTML", "Crea nuovo file HTML"},
        {"cmdSitoInternet", "Crea Home page torneo"},
        {"cmdEsci", "Esci dal programma"},
        {"cmdAumenta", "Aumenta"},
    };
    return p;
}

QToolButton *creaPulsanteFigura(Finestra &f, QWidget *genitore, const char *nome, const char *suggerimento,
                                const char *figura, int lato) {
    auto *b = new QToolButton(genitore);
    b->setObjectName(QString::fromUtf8(nome));
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setAccessibleName(QString::fromUtf8(suggerimento));
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(lato, lato);
    // With a null figura the button name picks the file: cmdEsci gives ICONE\cmdEsci.png.
    b->setIcon(QIcon(f.app().installazione().percorso(QStringLiteral("ICONE\\") +
                                                       QString::fromUtf8(figura ? figura : nome) +
                                                       QStringLiteral(".png"))));
    b->setIconSize(QSize(lato - 8, lato - 8));
    return b;
}

QWidget *creaBarraPulsanti(Finestra &f, const std::vector<PulsanteBarra> &pulsanti, QWidget *genitore) {
    auto *fra = new QWidget(genitore);
    fra->setObjectName(QStringLiteral("fraBarraPulsanti"));
    // At 15 twips to the pixel, 495 twips are 33 pixels; the sixteen buttons of the main window
    // thus make a bar 528 pixels wide.
    const int lato = 495 / 15;
    int x = 0;
    for (const PulsanteBarra &p : pulsanti) {
        creaPulsanteFigura(f, fra, p.nome, p.suggerimento, p.figura, lato)->move(x, 0);
        x += lato;
    }
    // The buttons are placed by hand without a layout, so the frame needs an explicit size for the
    // column layout around it to reserve the right space.
    fra->setFixedSize(x, lato);
    return fra;
}

QWidget *creaCorpoSottoBarra(Finestra &f, const std::vector<PulsanteBarra> &pulsanti) {
    auto *centrale = new QWidget(&f);
    centrale->setObjectName(QStringLiteral("centrale"));
    auto *colonna = new QVBoxLayout(centrale);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(creaBarraPulsanti(f, pulsanti, centrale), 0, Qt::AlignLeft);
    auto *corpo = new QWidget(centrale);
    corpo->setObjectName(QStringLiteral("corpo"));
    colonna->addWidget(corpo, 1);
    f.setCentralWidget(centrale);
    return corpo;
}

namespace {
const struct {
    const char *pulsante;
    const char *finestra;
} kAree[] = {{"cmdTorneo", "frmTorneo"},
             {"cmdSquadre", "frmSquadre"},
             {"cmdFestival", "frmFestival"},
             {"cmdChallenge", "frmChallenge"},
             {"cmdDatabase", "frmNuovoZudadedu"}};
}  // namespace

void vaiAdArea(Finestra &origine, const QString &destinazione) {
    Applicazione &app = origine.app();
    origine.esegui([&] {
        // Runs inside esegui, so an exception while the destination loads is reported and origine
        // stays open, because its unloading comes last. A null result leaves origine open too.
        Finestra *w = app.forms().carica(destinazione);
        if (!w) return;
        w->showMaximized();
        // origine is still running this click handler; scarica hides it now and defers the
        // deletion until the handler is over.
        app.forms().scarica(&origine);
    });
}

void collegaAree(Finestra &f) {
    for (const auto &a : kAree) {
        auto *b = f.findChild<QToolButton *>(QString::fromUtf8(a.pulsante));
        // A bar may carry a subset of the area buttons, so a missing one is skipped.
        if (!b) continue;
        QString dest = QString::fromUtf8(a.finestra);
        if (dest == f.objectName()) {
            b->setEnabled(false);
            continue;
        }
        // dest is copied because it ends with this loop pass; f as context object drops the
        // connection when the window is destroyed.
        QObject::connect(b, &QToolButton::clicked, &f, [&f, dest] { vaiAdArea(f, dest); });
    }
    if (auto *esci = f.findChild<QToolButton *>(QStringLiteral("cmdEsci")))
        QObject::connect(esci, &QToolButton::clicked, &f, [&f] { f.app().termina(); });
}

}  // namespace talmor
