#include "support/Disposizione.h"

#include "core/ui/Applicazione.h"
#include "platform/ui/AspettoProgramma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include <set>
#include <vector>

namespace talmor::test {

namespace {

// What a layout itself causes, as "<window>.<control>" (a caption cut by the width the layout
// gives it) or "<window>.<control>/<control>" (two controls the layout lays over each other).
const std::set<QString> &eccezioni() {
    // Each pair lies one over the other by the twips the layout gives it.
    static const std::set<QString> e = {
        // The card ends at 6100 twips, the registered list starts at 6050.
        QStringLiteral("frmTorneo.msgAnagrafe/msgDatiIndividualiTorneo"),
        // Corrections: the game table ends at 5200 twips, the chooser and the status combo start at
        // 5190; the chooser ends at 8475, the status combo starts at 8450.
        QStringLiteral("frmTorneo.cmbSelezione/msgTabellinoIndividuale"),
        QStringLiteral("frmTorneo.cmbStatusElo/msgTabellinoIndividuale"),
        QStringLiteral("frmTorneo.cmbStatusElo/cmbSelezione"),
        // Questionnaire frame: "Scheda" ends at 2895 twips, "Deseleziona" starts at 2880.
        QStringLiteral("frmTorneo.cmdStampaScheda/cmdQuestionarioDeseleziona"),
        // and "Deseleziona" ends at 4335 twips, "Rinuncia" starts at 4320.
        QStringLiteral("frmTorneo.cmdQuestionarioDeseleziona/cmdQuestionarioFine"),
    };
    return e;
}

struct Controllo {
    const QWidget *w;
    QRect r;  // in the window's coordinates
    QString nome;
};

QString nomeDi(const QWidget *w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto *l = qobject_cast<const QLabel *>(w)) return QLatin1Char('"') + l->text() + QLatin1Char('"');
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) return QLatin1Char('"') + b->text() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className());
}

bool eControllo(const QWidget *w) {
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QProgressBar *>(w) || qobject_cast<const QGroupBox *>(w) ||
           qobject_cast<const QTabWidget *>(w);
}

// The visible controls under `contenitore`, frames and tabs with what they hold; the parts that make
// up a control (a grid's scroll bars, a combo box's text) are the control's.
void raccogli(const QWidget &finestra, const QWidget *contenitore, std::vector<Controllo> &out) {
    for (QObject *o : contenitore->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (qobject_cast<const QMenuBar *>(w) || qobject_cast<const QStatusBar *>(w)) continue;
        if (eControllo(w)) {
            out.push_back({w, QRect(w->mapTo(&finestra, QPoint(0, 0)), w->size()), nomeDi(w)});
            if (!qobject_cast<const QGroupBox *>(w) && !qobject_cast<const QTabWidget *>(w)) continue;
        }
        raccogli(finestra, w, out);
    }
}

QString senzaAcceleratore(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// The width a caption needs beside what the control draws around it.
bool didascaliaEntra(const QWidget *w) {
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return true;
        const QRect area = l->contentsRect();
        if (l->wordWrap()) return fm.boundingRect(area, Qt::TextWordWrap, l->text()).height() <= area.height();
        const QSize testo = fm.size(Qt::TextExpandTabs, l->text());
        return testo.width() <= area.width() && (l->text().contains(QLatin1Char('\n')) ? testo.height() <= area.height() : true);
    }
    auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || b->text().isEmpty()) return true;
    const int testo = fm.horizontalAdvance(senzaAcceleratore(b->text()));
    const QStyle *s = b->style();
    if (qobject_cast<const QCheckBox *>(b))
        return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + testo <= b->width();
    if (qobject_cast<const QRadioButton *>(b))
        return s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + testo <= b->width();
    if (qobject_cast<const QPushButton *>(b)) {
        // The program's style breaks a caption too wide for its button at its blanks.
        const int icona = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        QStyleOptionButton opzione;
        opzione.initFrom(b);
        const QRect contenuto = s->subElementRect(QStyle::SE_PushButtonContents, &opzione, b);
        const QRect area(0, 0, b->width() - icona - 2 * s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2,
                         contenuto.height());
        return didascaliaPulsanteEntra(fm, b->text(), area, b->icon().isNull() && dynamic_cast<const StileProgramma *>(QApplication::style()));
    }
    return true;
}

}  // namespace

QStringList problemiDisposizione(const QWidget &finestra) {
    QStringList problemi;
    const QString nomeFinestra = finestra.objectName();
    auto eccezione = [&](const QString &chiave) { return eccezioni().count(nomeFinestra + QLatin1Char('.') + chiave) > 0; };
    std::vector<Controllo> controlli;
    raccogli(finestra, &finestra, controlli);
    // The menu bar and the row of picture buttons, which nothing else may cover.
    std::vector<Controllo> sopra;
    if (auto *mw = qobject_cast<const QMainWindow *>(&finestra); mw && mw->menuWidget() && !mw->menuWidget()->isHidden())
        sopra.push_back({mw->menuWidget(), mw->menuWidget()->geometry(), QStringLiteral("menu bar")});
    if (auto *barra = finestra.findChild<QWidget *>(QStringLiteral("fraBarraPulsanti")); barra && !barra->isHidden())
        sopra.push_back({barra, QRect(barra->mapTo(&finestra, QPoint(0, 0)), barra->size()), QStringLiteral("fraBarraPulsanti")});
    // A secondary window is a dialog of its owner, and every window lies wholly on the screen.
    if (auto *f = dynamic_cast<const Finestra *>(&finestra); f && !f->finestraDiArea() &&
        (f->windowType() != Qt::Dialog || !f->windowHandle() || !f->windowHandle()->transientParent()))
        problemi << nomeFinestra + QStringLiteral(": no owner");
    if (const QScreen *schermo = finestra.screen(); schermo && !schermo->availableGeometry().contains(finestra.frameGeometry()))
        problemi << nomeFinestra + QStringLiteral(": not wholly on the screen");
    for (const Controllo &c : controlli) {
        // A tool button without a caption or an arrow is a picture button: it shows its picture.
        if (auto *t = qobject_cast<const QToolButton *>(c.w);
            t && t->text().isEmpty() && t->arrowType() == Qt::NoArrow && t->icon().isNull())
            problemi << nomeFinestra + QStringLiteral(": picture button ") + c.nome + QStringLiteral(" has no picture");
        for (const Controllo &s : sopra)
            if (c.w != s.w && !s.w->isAncestorOf(c.w) && c.r.intersects(s.r))
                problemi << nomeFinestra + QStringLiteral(": ") + c.nome + QStringLiteral(" over the ") + s.nome;
        if (!didascaliaEntra(c.w) && !eccezione(c.nome))
            problemi << nomeFinestra + QStringLiteral(": caption of ") + c.nome + QStringLiteral(" does not fit");
    }
    for (size_t i = 0; i < controlli.size(); ++i)
        for (size_t j = i + 1; j < controlli.size(); ++j) {
            const Controllo &a = controlli[i], &b = controlli[j];
            // Controls that touch in twips may share a pixel of rounding: that is no overlap.
            const QRect comune = a.r.intersected(b.r);
            if (comune.isEmpty() || comune.width() <= 1 || comune.height() <= 1) continue;
            if (a.r.contains(b.r) || b.r.contains(a.r)) continue;
            if (eccezione(a.nome + QLatin1Char('/') + b.nome) || eccezione(b.nome + QLatin1Char('/') + a.nome)) continue;
            problemi << nomeFinestra + QStringLiteral(": ") + a.nome + QStringLiteral(" over ") + b.nome;
        }
    return problemi;
}

}  // namespace talmor::test
