/*
 * Gives the program's windows their common behaviour, keeps the register of loaded windows and
 * owns the replaceable services. A window is built by its factory, registered and then loaded; its
 * commands run inside a wrapper that turns exceptions into message boxes. Closing it goes through
 * the register, which unloads and hides it at once but deletes it later from the event loop. When
 * no visible window is left, the application unloads the hidden ones too and quits.
 */
#include "core/ui/Applicazione.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/Twips.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/QtStampante.h"
#include "platform/ui/QtUi.h"

namespace talmor {

Finestra::Finestra(Applicazione &app, const QString &nome) : QMainWindow(nullptr), app_(app) {
    setObjectName(nome);
    // Deletion belongs to the register, which schedules it when the window is unloaded; Qt must
    // not delete it on close as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Finestra::esegui(const std::function<void()> &comando) { esegui(comando, ErroriComando::DellaFinestra); }

void Finestra::esegui(const std::function<void()> &comando, ErroriComando errori) {
    // The lookups of one command share each database's connection until the command ends.
    const ConnessioniDelComando connessioni;
    // Exceptions must not travel up into Qt's event loop. std::logic_error has to be caught before
    // std::exception, its base class, or program faults would be reported as device errors.
    try {
        comando();
    } catch (const ErroreBasic &e) {
        segnalaErrore(e, errori == ErroriComando::ConFile);
    } catch (const std::logic_error &e) {
        // A fault of the program: the arbiter sees the standard message, the detail goes to the error output.
        qWarning("Errore interno in %s: %s", qPrintable(objectName()), e.what());
        segnalaErrore(errn::InternalError);
    } catch (const std::exception &) {
        segnalaErrore(errn::DeviceIO);
    }
}

void Finestra::segnalaErrore(int numero) {
    app_.ui().msgBox(testoErroreStandard(numero), Pulsanti::OK, Icona::Critica);
}

void Finestra::segnalaErrore(const ErroreBasic &e, bool conFile) {
    // The detailed message appears when either the command or the window asks for it; otherwise
    // the number alone decides the text.
    if (!conFile && !erroriConFile_) return segnalaErrore(e.numero());
    app_.ui().msgBox(testoErroreStandard(e, app_.installazione().cartella()), Pulsanti::OK, Icona::Critica);
}

void Finestra::spostaTwips(int sinistra, int alto) {
    move(pixel(sinistra), pixel(alto));
    // A window not yet visible is checked later by setVisible, which recognises it by the WA_Moved
    // attribute that move() sets.
    if (isVisible()) tieniSulloSchermo();
}

void Finestra::mostraSopra(QWidget &proprietario) {
    QWidget *sopra = proprietario.window();
    // The dialog flag comes first because changing window flags can recreate the native window and
    // hides a visible one. The owner is then set before show(), so setVisible finds a visible
    // owner and keeps it.
    preparaSecondaria();
    winId();  // the native window, to be told its owner
    if (sopra && sopra != this && sopra->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(sopra->windowHandle());
    show();
    raise();
}

// A secondary window is a dialog for the window system: window managers keep a dialog above the
// window it is transient for (a plain window's owner is not told to them).
void Finestra::preparaSecondaria() {
    if (finestraDiArea() || windowType() == Qt::Dialog) return;
    setWindowFlag(Qt::Dialog, true);
}

QWidget *Finestra::proprietarioPredefinito() const {
    // The active window is preferred. Otherwise the first visible window is taken, but an area
    // window replaces it, and a later area window replaces an earlier one. With none visible the
    // result is null and no owner is set.
    if (QWidget *attiva = QApplication::activeWindow(); qobject_cast<Finestra *>(attiva) && attiva != this && attiva->isVisible())
        return attiva;
    QWidget *scelta = nullptr;
    for (Finestra *f : app_.forms().visibili())
        if (f != this && (!scelta || f->finestraDiArea())) scelta = f;
    return scelta;
}

void Finestra::setVisible(bool visibile) {
    // Worked out before the base call, which changes isVisible(). It is true just when a secondary
    // window passes from hidden to shown, so repeated shows leave owner and position alone.
    const bool secondaria = visibile && !finestraDiArea() && !isVisible();
    if (secondaria) {
        preparaSecondaria();
        const QWindow *attuale = windowHandle() ? windowHandle()->transientParent() : nullptr;
        if (!attuale || !attuale->isVisible()) {
            if (QWidget *proprietario = proprietarioPredefinito(); proprietario && proprietario->windowHandle()) {
                winId();
                windowHandle()->setTransientParent(proprietario->windowHandle());
            }
        }
    }
    QMainWindow::setVisible(visibile);
    // Needs the window shown, for its frame. One without an explicit position is left where the
    // window system puts it.
    if (secondaria && testAttribute(Qt::WA_Moved)) tieniSulloSchermo();
}

void Finestra::tieniSulloSchermo() {
    const QScreen *s = screen();
    if (!s || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QRect libero = s->availableGeometry();
    // The frame as the window system knows it; on X11, before the window manager has framed a
    // window just shown, its title bar is not counted yet: one as tall as the style's is assumed.
    QMargins bordo(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    QMargins stima;
    if (bordo.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        stima = QMargins(0, std::max(24, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)), 0, 0);
    bordo += stima;
    // Larger than the free area: as large as it.
    const QSize massima(libero.width() - bordo.left() - bordo.right(), libero.height() - bordo.top() - bordo.bottom());
    // Shrinking comes before positioning, since the position depends on the final size.
    if (width() > massima.width() || height() > massima.height())
        resize(std::min(width(), massima.width()), std::min(height(), massima.height()));
    const QRect cornice = geometry().marginsAdded(bordo);
    // right() is the last pixel inside, hence the + 1: in an area 1920 wide starting at 0, a frame
    // 800 wide may start at 1919 - 800 + 1 = 1120 at most. The outer max makes the left edge win
    // if the window is still too wide.
    const int x = std::max(libero.left(), std::min(cornice.left(), libero.right() - cornice.width() + 1));
    const int y = std::max(libero.top(), std::min(cornice.top(), libero.bottom() - cornice.height() + 1));
    // With an assumed title bar of 24 and the window at y 0, the frame would start at -24; y
    // becomes 0 and the window moves to 24, leaving room for the bar.
    if (x != cornice.left() || y != cornice.top() || !stima.isNull())
        move(QPoint(x, y) + QPoint(stima.left(), stima.top()));
}

void Finestra::closeEvent(QCloseEvent *e) {
    // Closing a window with its close box unloads it; the program ends with its last visible window.
    e->accept();
    Applicazione &a = app_;
    a.forms().scarica(this);
    // The window just unloaded no longer counts, and loaded but hidden windows do not keep the
    // program running.
    if (a.forms().visibili().empty()) a.termina();
}

Forms::~Forms() {
    // Deleting a window fires its destroyed handler, which erases from the member list. Moving the
    // list out first keeps this loop's iterators valid.
    auto finestre = std::move(finestre_);
    finestre_.clear();
    for (auto &p : finestre)
        if (p) delete p.data();
}

void Forms::aggiungi(Finestra *w) {
    // Registered before Form_Load, so a lookup by name during loading finds this window instead of
    // building a second one.
    finestre_.emplace_back(w);
    w->Form_Load();
}

Finestra *Forms::trova(const QString &nome) const {
    // A window already unloaded but not yet deleted is skipped, so opening the same name again
    // builds a new one.
    for (const auto &p : finestre_)
        if (p && !scaricate_.count(p.data()) && p->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return p.data();
    return nullptr;
}

Finestra *Forms::carica(const QString &nome) {
    if (Finestra *w = trova(nome)) return w;
    auto it = fabbriche_.find(nome);
    if (it == fabbriche_.end()) return nullptr;
    Finestra *w = it->second();
    aggiungi(w);
    return w;
}

Finestra *Forms::mostra(const QString &nome) {
    Finestra *w = carica(nome);
    if (w) w->show();
    return w;
}

void Forms::scarica(Finestra *w) {
    if (!w || scaricate_.count(w)) return;
    // Marked before Form_Unload, so an unload requested from inside it returns at the test above
    // instead of running twice.
    scaricate_[w] = true;
    w->Form_Unload();
    w->hide();
    QPointer<Finestra> guard(w);
    // Deferred because the call may come from one of the window's own handlers, such as
    // closeEvent, which still has to return.
    w->deleteLater();
    // Forget it once it is gone.
    QObject::connect(w, &QObject::destroyed, [this, w]() {
        // The pointer serves just as a key here. It has to go, because a new window may get the
        // same address and would then pass for unloaded.
        scaricate_.erase(w);
        std::erase_if(finestre_, [](const QPointer<Finestra> &p) { return p.isNull(); });
    });
}

void Forms::scarica(const QString &nome) { scarica(trova(nome)); }

std::vector<Finestra *> Forms::caricate() const {
    // A separate list, so callers such as termina can unload windows while walking through it.
    std::vector<Finestra *> r;
    for (const auto &p : finestre_)
        if (p && !scaricate_.count(p.data())) r.push_back(p.data());
    return r;
}

std::vector<Finestra *> Forms::visibili() const {
    std::vector<Finestra *> r;
    // A window never shown counts as hidden; a minimised one does not.
    for (Finestra *w : caricate())
        if (!w->isHidden()) r.push_back(w);
    return r;
}

namespace {
class SchermoPrimario : public Schermo {
public:
    int larghezza() const override {
        QScreen *s = QGuiApplication::primaryScreen();
        // At 15 twips a pixel, 1920 pixels give 28800. Without a screen the size is taken as
        // 12000.
        return s ? qRound(s->geometry().width() * twipsPerPixel()) : 12000;
    }
    int altezza() const override {
        QScreen *s = QGuiApplication::primaryScreen();
        return s ? qRound(s->geometry().height() * twipsPerPixel()) : 12000;
    }
};
}  // namespace

Applicazione::Applicazione(const QString &cartellaInstallazione, ServiziApplicazione servizi)
    : installazione_(cartellaInstallazione), servizi_(std::move(servizi)), forms_(*this) {
    // Services supplied by the caller are kept, and the system ones fill just the gaps.
    if (!servizi_.ui) servizi_.ui = std::make_unique<QtUi>();
    if (!servizi_.stampante) servizi_.stampante = std::make_unique<QtStampante>();
    if (!servizi_.orologio) servizi_.orologio = std::make_unique<OrologioSistema>();
    if (!servizi_.casuale) servizi_.casuale = std::make_unique<Casuale>();
    if (!servizi_.schermo) servizi_.schermo = std::make_unique<SchermoPrimario>();
    if (!servizi_.processi) servizi_.processi = std::make_unique<AvvioProcessiSistema>();
    if (!servizi_.impostazioni) servizi_.impostazioni = std::make_unique<ImpostazioniSistema>();
}

Applicazione::~Applicazione() = default;

Applicazione::IstanzaUnica Applicazione::acquisisciIstanzaUnica() {
    // Asking again while the lock is held succeeds without touching the file.
    if (guardia_ && guardia_->isLocked()) return IstanzaUnica::Acquisita;
    guardia_ = std::make_unique<QLockFile>(installazione_.cartella() + QStringLiteral("/talmor.lck"));
    // With 0 the lock does not expire by age; Qt's default of 30 seconds would let a second
    // instance take over from a long session.
    guardia_->setStaleLockTime(0);
    if (guardia_->tryLock(0)) return IstanzaUnica::Acquisita;
    // LockFailedError means that another process holds the lock. Other failures to create the file
    // are reported as a read-only folder.
    return guardia_->error() == QLockFile::LockFailedError ? IstanzaUnica::GiaInEsecuzione
                                                           : IstanzaUnica::CartellaSolaLettura;
}

void Applicazione::termina() {
    // Set before the windows are unloaded, so a further call made while they unload has no effect.
    if (terminata_) return;
    terminata_ = true;
    for (Finestra *w : forms_.caricate()) forms_.scarica(w);
    QCoreApplication::quit();
}

}  // namespace talmor
