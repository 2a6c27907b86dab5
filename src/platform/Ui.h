#pragma once
// The modal interaction of the program: message boxes, input boxes and the file, font and printer
// dialogs. Windows never show a dialog themselves; they ask this seam, which is the Qt dialogs for
// people (QtUi) and a scripted queue of answers in tests (tests/support ScriptedUi).
#include <QString>

#include <optional>

namespace talmor {

// The title shown by a box that has none of its own.
inline const QString kTitoloApplicazione = QStringLiteral("TALMOR");

enum class Pulsanti { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
// Answers carry the Basic values (vbOK = 1 ... vbNo = 7).
enum class Risposta { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Messaggio {
    QString testo;
    Pulsanti pulsanti = Pulsanti::OK;
    Icona icona = Icona::Nessuna;
    int predefinito = 1;  // 1, 2 or 3: which button is the default (vbDefaultButton1..3)
    QString titolo;       // empty: the application's title
};

struct RichiestaFile {
    QString cartellaIniziale;  // real folder
    QString filtro;            // Basic filter string "text|pattern|text|pattern"
    int indiceFiltro = 1;      // 1-based, as in Basic
    QString titolo;
    QString nomeFile;          // proposed file name
};

struct SceltaFont {
    QString nome;
    double dimensione = 10;
    bool grassetto = false;
    bool corsivo = false;
};

// Where a box stands: its top left corner in twips from the top left of the screen.
struct PosizioneTwips {
    int sinistra = 0;
    int alto = 0;
    bool operator==(const PosizioneTwips &) const = default;
};

struct SceltaStampante {
    int copie = 1;
    QString stampante;  // empty: the system's current printer
    // The output "Stampa su file (PDF)": the real path of the PDF file the jobs go to in place of
    // the printer; empty: the printer. Given to the dialog, it opens on that file.
    QString filePdf;
};

class Ui {
public:
    virtual ~Ui() = default;
    virtual Risposta msgBox(const Messaggio &m) = 0;
    // Cancel returns the empty text, as in Basic. Without a position the box is centred.
    virtual QString inputBox(const QString &prompt, const QString &titolo = {}, const QString &predefinito = {},
                             std::optional<PosizioneTwips> posizione = std::nullopt) = 0;
    // A chosen file as a path (Qt dialogs give "/" separators); nullopt on Cancel.
    virtual std::optional<QString> fileApri(const RichiestaFile &r) = 0;
    virtual std::optional<QString> fileSalva(const RichiestaFile &r) = 0;
    virtual std::optional<SceltaFont> font(const SceltaFont &attuale) = 0;
    virtual std::optional<SceltaStampante> stampante(const SceltaStampante &attuale) = 0;

    // Shorthands.
    Risposta msgBox(const QString &testo, Pulsanti p = Pulsanti::OK, Icona i = Icona::Nessuna,
                    const QString &titolo = {}, int predefinito = 1) {
        return msgBox(Messaggio{testo, p, i, predefinito, titolo});
    }
};

}  // namespace talmor
