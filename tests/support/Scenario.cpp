/*
 * Plays a script of text lines against the program, as a person at its windows would, and collects
 * what it shows. The lines that queue answers or set up the run come first, because start-up
 * itself may ask something; then the program starts and the remaining lines run one by one. A line
 * either queues an answer for a later prompt or acts on a control found by its object name, and
 * pending events are handled after it. An unexpected prompt, a line that cannot be carried out or
 * an answer left unused ends the run with code 1.
 */
#include "support/Scenario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <utility>
#include <vector>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>

#include <memory>

#include "core/ui/Avvio.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "core/ui/Applicazione.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/PulsanteOpzione.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/AspettoProgramma.h"
#include "platform/ui/ListaSpunte.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/QtStampante.h"
#include "support/Disposizione.h"
#include "support/ScriptedUi.h"

namespace talmor::test {

// Splits a line at blanks and tabs, with double quotes holding a word together: set x "a b" # note
// gives set, x and a b. Quotes may also open inside a word, so a"b c"d is the one word ab cd. A
// quote left open takes the rest of the line.
QStringList paroleScenario(const QString &riga) {
    QStringList parole;
    QString cur;
    bool inParola = false, virgolette = false;
    for (int i = 0; i < riga.size(); ++i) {
        QChar c = riga[i];
        if (virgolette) {
            if (c == QLatin1Char('"')) virgolette = false;
            else cur += c;
            continue;
        }
        // Only at the start of a word does # open a remark; a#b stays whole.
        if (c == QLatin1Char('#') && !inParola) break;
        if (c == QLatin1Char('"')) {
            virgolette = true;
            // Marks the word as begun even if nothing follows, so "" yields an empty word, which
            // can name an empty entry in choose.
            inParola = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inParola) parole << cur;
            cur.clear();
            inParola = false;
        } else {
            cur += c;
            inParola = true;
        }
    }
    if (inParola) parole << cur;
    return parole;
}

namespace {

QString unaRiga(QString s) {
    // The pair goes first, so that CR LF becomes one \n mark and not two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return s;
}

// The program's clock in a scenario: the program's own system clock until a clock line sets an
// instant, which then stays as set until the next clock line.
class OrologioScenario : public Orologio {
public:
    explicit OrologioScenario(QDateTime t) : t_(std::move(t)) {}
    // A default QDateTime is not valid, which here means that no clock line has been read.
    QDateTime adesso() const override { return t_.isValid() ? t_ : sistema_.adesso(); }
    void imposta(QDateTime t) { t_ = std::move(t); }

private:
    QDateTime t_;
    OrologioSistema sistema_;
};

// Thrown for a line that cannot be carried out; esegui turns it into an ERROR line. An unexpected
// prompt takes the other way, through errore_.
struct ErroreScenario {
    QString testo;
};

// One run of one script. Nothing is reset between calls, so each script needs a new object, and
// the output string passed in must outlive it.
class Esecutore {
public:
    Esecutore(const QString &cartella, QString &uscita) : cartella_(cartella), out_(uscita) {}

    int esegui(const QString &script) {
        QStringList righe = script.split(QLatin1Char('\n'));
        // Answers before the first action are queued before the program starts.
        int i = 0;
        auto ui = std::make_unique<ScriptedUi>();
        ui_ = ui.get();
        ui_->osservatore = [this](const Prompt &p) {
            out_ += QStringLiteral("PROMPT ") + p.tipo + QLatin1Char(' ') + unaRiga(p.titolo) + QStringLiteral(" | ") +
                    unaRiga(p.testo) + QLatin1Char('\n');
        };
        // Notes the failure without throwing, since the call comes from within the program; the
        // check after the line ends the run. The first one is kept, as later ones may only follow
        // from it.
        ui_->fallimento = [this](const QString &d) {
            if (errore_.isEmpty()) errore_ = QStringLiteral("unexpected prompt: ") + unaRiga(d);
        };
        try {
            // Stops with i at the first line that is not an answer or a setting; the second loop
            // goes on from there.
            for (; i < righe.size(); ++i) {
                QStringList w = paroleScenario(righe[i]);
                if (w.isEmpty()) continue;
                if (!risposta(w)) break;
            }
            ServiziApplicazione s;
            s.ui = std::move(ui);
            auto orologio = std::make_unique<OrologioScenario>(orologioIniziale_);
            orologio_ = orologio.get();
            s.orologio = std::move(orologio);
            // Printing goes to a PDF file under the installation folder's txt/.
            s.stampante = QtStampante::suFilePdf(cartella_ + QStringLiteral("/txt/Stampa.pdf"));
            if (processiReali_) s.processi = std::make_unique<AvvioProcessiSistema>();
            else s.processi = std::make_unique<AvvioProcessiRegistrato>();
            s.impostazioni = std::make_unique<ImpostazioniMemoria>();
            app_ = std::make_unique<Applicazione>(cartella_, std::move(s));
            // A start-up that returns false ends the run without the remaining lines, and with
            // code 0 if nothing failed and no answer is left.
            if (!avviaProgramma(*app_)) {
                riga_ = 0;
                return fine();
            }
            processa();
            if (!controllaErrore(0)) return 1;
            for (; i < righe.size(); ++i) {
                QStringList w = paroleScenario(righe[i]);
                if (w.isEmpty()) continue;
                riga_ = i + 1;
                // Answers must stand before the command that raises the prompt, since the prompt
                // comes while comando is still running.
                if (!risposta(w)) comando(w);
                processa();
                if (!controllaErrore(riga_)) return 1;
            }
        } catch (const ErroreScenario &e) {
            out_ += QStringLiteral("ERROR line ") + QString::number(riga_) + QStringLiteral(": ") + e.testo +
                    QLatin1Char('\n');
            return 1;
        }
        return fine();
    }

private:
    int fine() {
        if (!controllaErrore(riga_)) return 1;
        // An answer that was not taken means that a prompt the script counted on did not appear,
        // so it fails the run.
        if (ui_ && ui_->rispostePendenti() > 0) {
            out_ += QStringLiteral("ERROR: answers left unused: ") + ui_->descrizionePendenti().join(QStringLiteral(", ")) +
                    QLatin1Char('\n');
            return 1;
        }
        return 0;
    }

    bool controllaErrore(int riga) {
        if (errore_.isEmpty()) return true;
        out_ += QStringLiteral("ERROR line ") + QString::number(riga) + QStringLiteral(": ") + errore_ + QLatin1Char('\n');
        return false;
    }

    void processa() {
        // Handling an event can post more, or schedule a window for deletion, hence several
        // rounds. Deferred deletions are sent by name because processEvents alone leaves them
        // waiting when no event loop runs.
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Queues an answer or applies a setting, and returns false for any other first word so that
    // the caller treats the line as a command. It runs before and after start-up, so app_ and
    // orologio_ may still be null here.
    bool risposta(const QStringList &w) {
        const QString &c = w[0];
        auto arg = [&](int k) -> QString {
            if (w.size() <= k) throw ErroreScenario{c + QStringLiteral(": missing argument")};
            return w[k];
        };
        if (c == QLatin1String("answer")) {
            auto r = rispostaDaNome(arg(1));
            if (!r) throw ErroreScenario{QStringLiteral("unknown answer ") + w[1]};
            ui_->rispondi(*r);
        } else if (c == QLatin1String("input")) {
            // The words are joined again with single blanks: input a   b gives "a b", while quotes
            // keep the three blanks. The word input alone queues an empty text.
            ui_->rispondiInput(w.mid(1).join(QLatin1Char(' ')));
        } else if (c == QLatin1String("input-cancel")) {
            ui_->annullaInput();
        } else if (c == QLatin1String("file")) {
            // A relative path is taken from the installation folder; an absolute one stays as it
            // is.
            ui_->rispondiFile(QDir(cartella_).filePath(arg(1)));
        } else if (c == QLatin1String("file-cancel")) {
            ui_->annullaFile();
        } else if (c == QLatin1String("font")) {
            SceltaFont f;
            f.nome = arg(1);
            f.dimensione = arg(2).toDouble();
            ui_->rispondiFont(f);
        } else if (c == QLatin1String("font-cancel")) {
            ui_->annullaFont();
        } else if (c == QLatin1String("printer")) {
            ui_->rispondiStampante(arg(1).toInt(), w.size() > 2 ? QDir(cartella_).filePath(w[2]) : QString());
        } else if (c == QLatin1String("printer-cancel")) {
            ui_->annullaStampante();
        } else if (c == QLatin1String("screen-font")) {
            // app_ is null until the leading lines are done, so it tells whether the program has
            // started.
            if (app_) throw ErroreScenario{QStringLiteral("screen-font: only before the first action")};
            adottaAspettoProgramma();
        } else if (c == QLatin1String("real-processes")) {
            if (app_) throw ErroreScenario{QStringLiteral("real-processes: only before the first action")};
            processiReali_ = true;
        } else if (c == QLatin1String("clock")) {
            const QString testo = arg(1) + QLatin1Char(' ') + arg(2);
            const QDateTime t = QDateTime::fromString(testo, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            if (!t.isValid() || w.size() != 3) throw ErroreScenario{QStringLiteral("clock: not DD/MM/YYYY HH:MM:SS: ") + w.mid(1).join(QLatin1Char(' '))};
            if (orologio_) orologio_->imposta(t);
            else orologioIniziale_ = t;
        } else {
            return false;
        }
        return true;
    }

    // Every object of that name in the loaded windows, the visible windows first.
    QObject *trova(const QString &nome) {
        // "Window.control": the control of that window, where two windows use one name.
        if (const qsizetype punto = nome.indexOf(u'.'); punto > 0) {
            // In frmTorneo.cmbSelezione the dot is at 9, so left(9) is the window and mid(10) the
            // control. Hidden windows are searched too, and a name that finds nothing here falls
            // through to the plain search.
            for (Finestra *f : app_->forms().caricate())
                if (f->objectName() == nome.left(punto))
                    if (QObject *o = f->findChild<QObject *>(nome.mid(punto + 1))) return o;
        }
        // With the same name in two windows, the one on display wins. Hidden windows follow so
        // that text, state and dump can still read their controls.
        std::vector<Finestra *> finestre = app_->forms().visibili();
        for (Finestra *f : app_->forms().caricate())
            if (f->isHidden()) finestre.push_back(f);
        for (Finestra *f : finestre) {
            if (f->objectName() == nome) return f;
            if (QObject *o = f->findChild<QObject *>(nome)) return o;
        }
        throw ErroreScenario{QStringLiteral("unknown control ") + nome};
    }

    // isHidden tells of a widget's own flag, so a control inside a hidden frame does not report
    // it; hence the walk up through its parents to the window.
    static bool mostrato(QWidget *w) {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (p->isHidden()) return false;
        return true;
    }

    // An entry in a submenu counts as usable if the entry, the submenu's action and the menu above
    // it do, checked by recursion. The first menu found decides; an action in no menu is judged by
    // its own state.
    static bool azioneUsabile(QAction *a) {
        if (!a->isVisible() || !a->isEnabled()) return false;
        // The menus that hold it must be reachable too.
        for (QObject *o : a->associatedObjects()) {
            if (auto *m = qobject_cast<QMenu *>(o)) {
                QAction *ma = m->menuAction();
                if (ma && ma != a && !azioneUsabile(ma)) return false;
                return true;
            }
        }
        return true;
    }

    // Carries out one action or writes one result. Setters in Qt leave out signals that a user's
    // hand causes, so several branches below emit them, or handlers tied to those signals would
    // not run.
    void comando(const QStringList &w) {
        const QString &c = w[0];
        auto arg = [&](int k) -> QString {
            if (w.size() <= k) throw ErroreScenario{c + QStringLiteral(": missing argument")};
            return w[k];
        };
        if (c == QLatin1String("click")) {
            QObject *o = trova(arg(1));
            if (auto *a = qobject_cast<QAction *>(o)) {
                // Triggering a disabled action does nothing in Qt; the check makes it an error
                // instead of a step that passes in silence.
                if (!azioneUsabile(a)) throw ErroreScenario{w[1] + QStringLiteral(" is hidden or disabled")};
                a->trigger();
            } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
                // Its tab page must already be selected: unlike set and choose, click does not go
                // through widgetUsabile.
                if (!mostrato(b) || !b->isEnabled()) throw ErroreScenario{w[1] + QStringLiteral(" is hidden or disabled")};
                b->click();
            } else {
                throw ErroreScenario{w[1] + QStringLiteral(" cannot be clicked")};
            }
        } else if (c == QLatin1String("set")) {
            QWidget *x = widgetUsabile(arg(1));
            QString t = w.mid(2).join(QLatin1Char(' '));
            if (auto *le = qobject_cast<QLineEdit *>(x)) {
                le->setFocus();
                le->setText(t);
                // setText emits neither of these two signals, so typing and leaving the field are
                // both played by hand.
                emit le->textEdited(t);
                emit le->editingFinished();
            } else if (auto *cb = qobject_cast<QComboBox *>(x); cb && cb->isEditable()) {
                cb->setEditText(t);
                if (cb->lineEdit()) emit cb->lineEdit()->editingFinished();
            } else if (auto *ck = qobject_cast<QCheckBox *>(x)) {
                bool voluto = t == QLatin1String("1");
                // click toggles, so it is used if the state differs; setChecked would not emit
                // clicked. A text other than 1 means unticked.
                if (ck->isChecked() != voluto) ck->click();
            } else if (auto *te = qobject_cast<QTextEdit *>(x)) {
                te->setPlainText(t);
            } else if (auto *pe = qobject_cast<QPlainTextEdit *>(x)) {
                pe->setPlainText(t);
            } else {
                throw ErroreScenario{w[1] + QStringLiteral(" cannot take text")};
            }
        } else if (c == QLatin1String("choose")) {
            QWidget *x = widgetUsabile(arg(1));
            if (auto *rb = qobject_cast<QRadioButton *>(x)) {
                rb->click();
            } else if (auto *cb = qobject_cast<QComboBox *>(x)) {
                int k = cb->findText(arg(2), Qt::MatchExactly);
                if (k < 0) throw ErroreScenario{w[1] + QStringLiteral(" has no entry ") + w[2]};
                cb->setCurrentIndex(k);
                // setCurrentIndex does not emit activated, and choosing the entry already current
                // would emit no change either.
                emit cb->activated(k);
            } else if (auto *lw = qobject_cast<QListWidget *>(x)) {
                auto items = lw->findItems(arg(2), Qt::MatchExactly);
                if (items.isEmpty()) throw ErroreScenario{w[1] + QStringLiteral(" has no entry ") + w[2]};
                lw->setCurrentItem(items.first());
                emit lw->itemClicked(items.first());
            } else if (auto *tw = qobject_cast<QTabWidget *>(x)) {
                // A tab page by its caption, as a person clicks the tab.
                int k = -1;
                // Compared with the caption as stored, so an accelerator's & is part of it; with
                // equal captions the first page is taken.
                for (int i = 0; i < tw->count() && k < 0; ++i)
                    if (tw->tabText(i) == arg(2)) k = i;
                if (k < 0 || !tw->isTabEnabled(k)) throw ErroreScenario{w[1] + QStringLiteral(" has no usable page ") + w[2]};
                tw->setCurrentIndex(k);
            } else {
                throw ErroreScenario{w[1] + QStringLiteral(" has no entries")};
            }
        } else if (c == QLatin1String("dblchoose")) {
            QWidget *x = widgetUsabile(arg(1));
            // An option button is named alone; the other kinds need the entry as third word.
            if (auto *po = qobject_cast<PulsanteOpzione *>(x); po && w.size() == 2) {
                po->doppioClick();
            } else if (auto *cs = qobject_cast<ComboSemplice *>(x)) {
                const int k = cs->findText(arg(2), Qt::MatchExactly);
                if (k < 0) throw ErroreScenario{w[1] + QStringLiteral(" has no entry ") + w[2]};
                cs->doppioClick(k);
            } else if (auto *lw = qobject_cast<QListWidget *>(x)) {
                auto items = lw->findItems(arg(2), Qt::MatchExactly);
                if (items.isEmpty()) throw ErroreScenario{w[1] + QStringLiteral(" has no entry ") + w[2]};
                lw->setCurrentItem(items.first());
                // A real double click brings a click first, so both signals go out in that order.
                emit lw->itemClicked(items.first());
                emit lw->itemDoubleClicked(items.first());
            } else {
                throw ErroreScenario{w[1] + QStringLiteral(" has no list to double-click")};
            }
        } else if (c == QLatin1String("cell") || c == QLatin1String("dblcell")) {
            auto *g = qobject_cast<FlexGrid *>(widgetUsabile(arg(1)));
            if (!g) throw ErroreScenario{w[1] + QStringLiteral(" is not a grid")};
            bool ok1, ok2;
            int r = arg(2).toInt(&ok1), col = arg(3).toInt(&ok2);
            // toInt gives 0 for a word that is not a number, which could pass as an index; ok1 and
            // ok2 catch it. A grid with 5 rows takes rows 0 to 4.
            if (!ok1 || !ok2 || r < 0 || col < 0 || r >= g->dati().Rows() || col >= g->dati().Cols())
                throw ErroreScenario{QStringLiteral("no cell ") + w[2] + QLatin1Char(' ') + w[3] + QStringLiteral(" in ") + w[1]};
            if (c == QLatin1String("cell")) g->clicca(r, col);
            else g->doppioClick(r, col);
        } else if (c == QLatin1String("tick")) {
            auto *l = qobject_cast<ListaSpunte *>(widgetUsabile(arg(1)));
            if (!l) throw ErroreScenario{w[1] + QStringLiteral(" is not a list with check boxes")};
            bool ok = false;
            const int indice = arg(2).toInt(&ok);
            if (!ok || indice < 0 || indice >= l->quanti())
                throw ErroreScenario{QStringLiteral("no item ") + w[2] + QStringLiteral(" in ") + w[1]};
            // Stricter than set, where any other text unticks. The item takes the state given and
            // is not toggled, so repeating the line leaves it as it is.
            if (arg(3) != QLatin1String("0") && arg(3) != QLatin1String("1"))
                throw ErroreScenario{QStringLiteral("tick: not 0 or 1: ") + w[3]};
            l->setSpuntato(indice, w[3] == QLatin1String("1"));
        } else if (c == QLatin1String("dump")) {
            dump(arg(1));
        } else if (c == QLatin1String("text")) {
            QObject *o = trova(arg(1));
            QString testo;
            if (auto *cb = qobject_cast<QComboBox *>(o)) testo = cb->currentText();
            else if (auto *le = qobject_cast<QLineEdit *>(o)) testo = le->text();
            else if (auto *l = qobject_cast<QLabel *>(o)) testo = l->text();
            else throw ErroreScenario{w[1] + QStringLiteral(" has no text")};
            out_ += w[1] + QStringLiteral(" text=\"") + unaRiga(testo) + QStringLiteral("\"\n");
        } else if (c == QLatin1String("state")) {
            QObject *o = trova(arg(1));
            QString testo;
            bool visibile = false, abilitato = false;
            if (auto *a = qobject_cast<QAction *>(o)) {
                testo = a->text();
                visibile = a->isVisible();
                abilitato = a->isEnabled();
            } else if (auto *x = qobject_cast<QWidget *>(o)) {
                if (auto *b = qobject_cast<QAbstractButton *>(x)) testo = b->text();
                else if (auto *l = qobject_cast<QLabel *>(x)) testo = l->text();
                else if (x->isWindow()) testo = x->windowTitle();
                // The widget's own flag: a control in a hidden frame still reports visible=1,
                // while enabled=0 does follow from a disabled parent.
                visibile = !x->isHidden();
                abilitato = x->isEnabled();
            }
            out_ += w[1] + QStringLiteral(" caption=\"") + unaRiga(testo) + QStringLiteral("\" visible=") +
                    QString::number(visibile) + QStringLiteral(" enabled=") + QString::number(abilitato) + QLatin1Char('\n');
        } else if (c == QLatin1String("wait-window")) {
            // Tests once, without waiting; the events of the line before have been handled by
            // then.
            Finestra *f = app_->forms().trova(arg(1));
            if (!f || f->isHidden()) throw ErroreScenario{QStringLiteral("window ") + w[1] + QStringLiteral(" is not shown")};
        } else if (c == QLatin1String("check-layout")) {
            Finestra *f = app_->forms().trova(arg(1));
            if (!f || f->isHidden()) throw ErroreScenario{QStringLiteral("window ") + w[1] + QStringLiteral(" is not shown")};
            // Problems go into the output and do not by themselves fail the run; the caller has to
            // look for them.
            for (const QString &p : problemiDisposizione(*f)) out_ += QStringLiteral("LAYOUT ") + unaRiga(p) + QLatin1Char('\n');
        } else if (c == QLatin1String("screenshot")) {
            Finestra *f = app_->forms().trova(arg(1));
            if (!f || f->isHidden()) throw ErroreScenario{QStringLiteral("window ") + w[1] + QStringLiteral(" is not shown")};
            // Without a window manager (Xvfb) a maximised window keeps its first size: it is given the
            // screen's free area, as a window manager would.
            if ((f->windowState() & Qt::WindowMaximized) && f->screen()) {
                f->setGeometry(f->screen()->availableGeometry());
                // The new size reaches the controls through events, which must be handled before
                // the picture is taken.
                processa();
            }
            // The path is used as given, not placed under the installation folder as in file.
            if (!f->grab().save(arg(2), "PNG")) throw ErroreScenario{QStringLiteral("cannot write ") + w[2]};
        } else {
            throw ErroreScenario{QStringLiteral("unknown command ") + c};
        }
    }

    // A control on a tab page that is not selected: its tabs are selected first, outermost first,
    // as a person clicks a tab to reach it (when the tab control itself is shown and the tab enabled).
    static void selezionaSchede(QWidget *w) {
        // Gathered from the innermost outwards and then walked backwards: an inner tab control
        // passes mostrato once the outer page holding it is selected.
        std::vector<std::pair<QTabWidget *, QWidget *>> schede;
        for (QWidget *p = w; p; p = p->parentWidget()) {
            auto *pila = p->parentWidget();
            // QTabWidget keeps its pages in an inner stacked widget, so the tab control is the
            // page's grandparent; indexOf confirms that p is a page of it.
            auto *tab = pila ? qobject_cast<QTabWidget *>(pila->parentWidget()) : nullptr;
            if (tab && tab->indexOf(p) >= 0) schede.emplace_back(tab, p);
        }
        for (auto it = schede.rbegin(); it != schede.rend(); ++it) {
            const int i = it->first->indexOf(it->second);
            if (it->first->currentIndex() != i && mostrato(it->first) && it->first->isTabEnabled(i))
                it->first->setCurrentIndex(i);
        }
    }

    QWidget *widgetUsabile(const QString &nome) {
        auto *x = qobject_cast<QWidget *>(trova(nome));
        if (!x) throw ErroreScenario{nome + QStringLiteral(" is not a control")};
        // Must come before the test below: a control on a page not selected counts as hidden until
        // then. A disabled tab stays closed, and the control is refused.
        selezionaSchede(x);
        if (!mostrato(x) || !x->isEnabled()) throw ErroreScenario{nome + QStringLiteral(" is hidden or disabled")};
        return x;
    }

    void dump(const QString &nome) {
        QObject *o = trova(nome);
        QStringList righe;
        if (auto *g = qobject_cast<FlexGrid *>(o)) {
            for (int r = 0; r < g->dati().Rows(); ++r) righe << g->dati().riga(r).join(QLatin1Char('\t'));
        } else if (auto *le = qobject_cast<QLineEdit *>(o)) {
            righe << le->text();
        } else if (auto *l = qobject_cast<QLabel *>(o)) {
            righe << l->text();
        } else if (auto *cb = qobject_cast<QComboBox *>(o)) {
            for (int k = 0; k < cb->count(); ++k) righe << cb->itemText(k);
        } else if (auto *ls = qobject_cast<ListaSpunte *>(o)) {
            for (int k = 0; k < ls->quanti(); ++k)
                righe << (ls->spuntato(k) ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + ls->testo(k);
        } else if (auto *lw = qobject_cast<QListWidget *>(o)) {
            for (int k = 0; k < lw->count(); ++k) righe << lw->item(k)->text();
        } else if (auto *te = qobject_cast<QTextEdit *>(o)) {
            righe << te->toPlainText();
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(o)) {
            righe << pe->toPlainText();
        } else if (auto *sb = qobject_cast<QStatusBar *>(o)) {
            // A label placed in the bar is taken before the message, as currentMessage holds what
            // showMessage set.
            auto *l = sb->findChild<QLabel *>();
            righe << (l ? l->text() : sb->currentMessage());
        } else if (auto *x = qobject_cast<QWidget *>(o); x && x->isWindow()) {
            righe << x->windowTitle();
        } else {
            throw ErroreScenario{nome + QStringLiteral(" cannot be dumped")};
        }
        // A field never written holds characters of code 0: shown as "\0" so the whole dump is printed.
        for (QString r : righe) out_ += r.replace(QChar(u'\0'), QLatin1String("\\0")) + QLatin1Char('\n');
    }

    QString cartella_;
    QString &out_;
    ScriptedUi *ui_ = nullptr;
    QDateTime orologioIniziale_;           // set by a clock line before the program starts
    OrologioScenario *orologio_ = nullptr;  // the program's clock once it runs
    // The screen's mapping, the application's font and its style as they were before the run
    // (screen-font changes them for the run only).
    struct RipristinoAspetto {
        double prima = twipsPerPixel();
        QFont font = QApplication::font();
        QString stile = QApplication::style()->name();
        ~RipristinoAspetto() {
            impostaTwipsPerPixel(prima);
            QApplication::setFont(font);
            if (QApplication::style()->name() != stile || dynamic_cast<StileProgramma *>(QApplication::style()))
                QApplication::setStyle(stile);
        }
    } ripristinoAspetto_;
    bool processiReali_ = false;            // process starts are the system's (real-processes)
    // Declared after ripristinoAspetto_, so its windows are gone when the former font and style
    // are put back.
    std::unique_ptr<Applicazione> app_;
    QString errore_;
    int riga_ = 0;
};

}  // namespace

EsitoScenario eseguiScenario(const QString &script, const QString &cartellaInstallazione) {
    EsitoScenario e;
    // e comes first so that its text still exists while x closes the program, since x writes into
    // it by reference.
    Esecutore x(cartellaInstallazione, e.uscita);
    e.codice = x.esegui(script);
    return e;
}

}  // namespace talmor::test
