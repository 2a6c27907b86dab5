/*
 * Assembles an area window in its constructor: the button bar with the body below it, then a
 * status bar whose single stretching label holds the text. The shorter constructor delegates with
 * the default button table, so both follow the same steps. The child widgets belong to the window
 * through Qt parenting, and the raw pointers kept here merely refer to them.
 */
#include "core/ui/FinestraArea.h"

#include <QLabel>
#include <QStatusBar>

#include "core/ui/BarraPulsanti.h"

namespace talmor {

namespace {
const std::vector<PulsanteBarra> &pulsantiArea() {
    static const std::vector<PulsanteBarra> p = {
        {"cmdChallenge", "Vai a Gestione Challenges"},
        {"cmdPulisciVideo", "Pulisci Video"},
        {"cmdTorneo", "Vai a gestione torneo individuale"},
        {"cmdDatabase", "Vai a database giocatori"},
        {"cmdFestival", "Vai a gestione manifestazioni pluritorneo."},
        {"cmdSquadre", "Vai a gestione tornei a squadre"},
        {"cmdEsci", "Esci dal programma"},
    };
    return p;
}
}  // namespace

FinestraArea::FinestraArea(Applicazione &app, const QString &nome, const QString &titolo)
    : FinestraArea(app, nome, titolo, pulsantiArea()) {}

FinestraArea::FinestraArea(Applicazione &app, const QString &nome, const QString &titolo,
                           const std::vector<PulsanteBarra> &pulsanti)
    : Finestra(app, nome) {
    setWindowTitle(titolo);
    corpo_ = creaCorpoSottoBarra(*this, pulsanti);
    sbStatusBar_ = new QStatusBar(this);
    sbStatusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar_->setSizeGripEnabled(false);
    testo_ = new QLabel(sbStatusBar_);
    sbStatusBar_->addWidget(testo_, 1);
    setStatusBar(sbStatusBar_);
    // Needs the bar already built by creaCorpoSottoBarra, since it looks the buttons up among the
    // window's children; run earlier, it would find none and connect nothing.
    collegaAree(*this);
}

void FinestraArea::setTestoStatusBar(const QString &testo) { testo_->setText(testo); }
QString FinestraArea::testoStatusBar() const { return testo_->text(); }

}  // namespace talmor
