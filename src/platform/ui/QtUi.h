#pragma once
// The dialogs for people: the Qt message box, input box and file, font and printer dialogs behind
// the Ui seam. This is the one place of the program that shows them.
#include <QStringList>

#include "platform/Ui.h"

class QWidget;

namespace talmor {

class QtUi : public Ui {
public:
    // Dialogs are centred on `finestra`, or on the active window when there is none.
    explicit QtUi(QWidget *finestra = nullptr) : finestra_(finestra) {}

    using Ui::msgBox;
    Risposta msgBox(const Messaggio &m) override;
    QString inputBox(const QString &prompt, const QString &titolo = {}, const QString &predefinito = {},
                     std::optional<PosizioneTwips> posizione = std::nullopt) override;
    std::optional<QString> fileApri(const RichiestaFile &r) override;
    std::optional<QString> fileSalva(const RichiestaFile &r) override;
    std::optional<SceltaFont> font(const SceltaFont &attuale) override;
    std::optional<SceltaStampante> stampante(const SceltaStampante &attuale) override;

private:
    QWidget *genitore() const;
    std::optional<QString> file(const RichiestaFile &r, bool salva);

    QWidget *finestra_;
};

// Loads Qt's own Italian translations (qt_it, from Qt's translations folder), so that the standard
// dialogs and buttons read "Apri", "Annulla", "Sì". False when they are not installed.
bool installaTraduzioniQt();

// The Basic filter string "Testo (*.txt)|*.txt|Tutti|*.*" as Qt name filters, one per pair:
// "Testo (*.txt)", "Tutti (*.*)". A pattern list "*.a;*.b" becomes "*.a *.b". A description that
// already ends with its patterns in parentheses, in any case ("File (*.Tor)" for "*.tor"), is kept.
QStringList filtriQt(const QString &filtroBasic);

}  // namespace talmor
