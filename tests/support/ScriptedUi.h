#pragma once
// The dialog seam for tests and scenarios: answers come from a queue, synchronously, and every
// prompt is recorded with its texts, buttons, icon and default. A prompt without a queued answer
// of its kind is a failure reported through the failure handler (a test failure by default).
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Ui.h"

namespace talmor::test {

struct Prompt {
    QString tipo;  // "msgbox", "input", "file-open", "file-save", "font", "printer"
    QString titolo;
    QString testo;
    Pulsanti pulsanti = Pulsanti::OK;
    Icona icona = Icona::Nessuna;
    int predefinito = 1;
    QString filtro;
    int indiceFiltro = 0;
    QString cartella;
    QString risposta;  // what the script answered
    QString testoIniziale;  // the text an input box showed before the answer
    std::optional<PosizioneTwips> posizione;  // where an input box was asked to stand
    QString filePdf;  // the PDF file a printer dialog opened on (testo: its printer)

    Prompt() = default;
    Prompt(QString t, QString ti, QString te) : tipo(std::move(t)), titolo(std::move(ti)), testo(std::move(te)) {}
};

class ScriptedUi : public Ui {
public:
    ScriptedUi();

    // Queued answers, used in order; each kind of prompt takes the first answer of its own kind.
    void rispondi(Risposta r);
    void rispondiInput(const QString &testo);
    void annullaInput();
    void rispondiFile(const QString &percorso);  // a real path, as a Qt dialog returns it ("/" separators)
    void annullaFile();
    void rispondiFont(const SceltaFont &f);
    void annullaFont();
    // OK in the printer dialog with `copie` copies, on the output it opened with; with `filePdf` (a
    // real path) the output "Stampa su file (PDF)" to that file.
    void rispondiStampante(int copie, const QString &filePdf = {});
    void annullaStampante();

    // Called with a description when a prompt has no answer queued; default: ADD_FAILURE.
    std::function<void(const QString &)> fallimento;
    // Called for every prompt shown, after it is recorded (the scenario runner prints it).
    std::function<void(const Prompt &)> osservatore;

    const std::vector<Prompt> &prompts() const { return prompts_; }
    // The text of the last message box, for quick checks.
    QString ultimoMessaggio() const;
    size_t rispostePendenti() const { return coda_.size(); }
    QStringList descrizionePendenti() const;
    void azzera();

    Risposta msgBox(const Messaggio &m) override;
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito,
                     std::optional<PosizioneTwips> posizione) override;
    std::optional<QString> fileApri(const RichiestaFile &r) override;
    std::optional<QString> fileSalva(const RichiestaFile &r) override;
    std::optional<SceltaFont> font(const SceltaFont &attuale) override;
    std::optional<SceltaStampante> stampante(const SceltaStampante &attuale) override;
    using Ui::msgBox;

private:
    struct Risposta_ {
        QString tipo;  // "msgbox", "input", "file", "font", "printer"
        bool annulla = false;
        Risposta bottone = Risposta::OK;
        QString testo;
        SceltaFont font;
        int copie = 1;
    };
    std::optional<Risposta_> prendi(const QString &tipo, Prompt &p);
    Prompt &registra(Prompt p);
    std::optional<QString> chiediFile(const QString &tipo, const RichiestaFile &rf);
    std::deque<Risposta_> coda_;
    std::vector<Prompt> prompts_;
};

QString nomeRisposta(Risposta r);
std::optional<Risposta> rispostaDaNome(const QString &nome);
QString nomeIcona(Icona i);

}  // namespace talmor::test
