#pragma once
// The small services of the operating system that the program reads: the clock, the random
// generator, the screen size, the start of other processes and the per-user settings store.
// Each has a real implementation and one that tests fix.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace talmor {

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual QDateTime adesso() const = 0;  // local date and time
};

// The system clock, or a fixed time set by a test.
class OrologioSistema : public Orologio {
public:
    QDateTime adesso() const override;
};
class OrologioFisso : public Orologio {
public:
    explicit OrologioFisso(QDateTime t) : t_(std::move(t)) {}
    QDateTime adesso() const override { return t_; }
    void imposta(QDateTime t) { t_ = std::move(t); }

private:
    QDateTime t_;
};

// The Basic random generator: Rnd gives a number in [0, 1); Randomize seeds it from the time of day.
// xoroshiro128** over a state spread from the seed by splitmix64.
class Casuale {
public:
    Casuale();                          // seeded from the time of day
    explicit Casuale(std::uint64_t seme);
    void semina(std::uint64_t seme);
    double rnd();                        // [0, 1)
    int intero(int n);                   // uniform in [0, n), without bias; 0 when n <= 0

private:
    std::uint64_t stato_[2];
};

// Screen size in twips (15 twips per device-independent pixel).
class Schermo {
public:
    virtual ~Schermo() = default;
    virtual int larghezza() const = 0;
    virtual int altezza() const = 0;
};
// The primary screen of the running program.
class SchermoSistema : public Schermo {
public:
    int larghezza() const override;
    int altezza() const override;
};
class SchermoFisso : public Schermo {
public:
    SchermoFisso(int l, int a) : l_(l), a_(a) {}
    int larghezza() const override { return l_; }
    int altezza() const override { return a_; }

private:
    int l_, a_;
};

// A program started by AvvioProcessi::avvia. The start returns at once; a caller that needs the
// program's result (a pairing engine writing its answer) may wait for it to end, within a bound.
// Dropping the handle never stops the program: it goes on by itself.
class ProcessoAvviato {
public:
    virtual ~ProcessoAvviato() = default;
    // Waits at most `millisecondi` for the program to end; true when it has ended.
    virtual bool attendiFine(int millisecondi) = 0;
};

// Starting another program: at once, with an argument list, never through a command line. A program
// given as a Windows batch file (".bat" in any case) runs the POSIX shell script of the same stem with
// ".sh" (`ondrel/callondrel.bat` -> `ondrel/callondrel.sh`) through /bin/sh, with no argument of its own.
class AvvioProcessi {
public:
    virtual ~AvvioProcessi() = default;
    // The handle of the started program; nullptr when it could not be started. The system's start
    // raises error 53 when a batch file's shell script does not exist.
    virtual std::unique_ptr<ProcessoAvviato> avvia(const QString &programma, const QStringList &argomenti,
                                                   const QString &cartella = {}) = 0;
    // The desktop's default opener for a document (the text viewer).
    virtual bool apriDocumento(const QString &percorso) = 0;
};
// The shell script that stands for a batch file (`x.bat` -> `x.sh`); other programs unchanged.
QString programmaPerBatch(const QString &programma);

class AvvioProcessiSistema : public AvvioProcessi {
public:
    std::unique_ptr<ProcessoAvviato> avvia(const QString &programma, const QStringList &argomenti,
                                           const QString &cartella = {}) override;
    bool apriDocumento(const QString &percorso) override;
};
// Records every start instead of running anything. `motore`, when set, is called at every start of
// a program (not of a document) and plays that program (a test's pairing engine writes its answer, a
// short one, or nothing); the handle returned has always ended.
class AvvioProcessiRegistrato : public AvvioProcessi {
public:
    struct Avvio {
        QString programma;
        QStringList argomenti;
        QString cartella;
        bool documento = false;
    };
    std::unique_ptr<ProcessoAvviato> avvia(const QString &programma, const QStringList &argomenti,
                                           const QString &cartella = {}) override;
    bool apriDocumento(const QString &percorso) override;
    std::vector<Avvio> avvii;
    std::function<void(const Avvio &)> motore;
};

// The per-user settings store (GetSetting): application title, section, key, default. The system's
// store is QSettings with the application's title as organisation and application name, the key
// "<section>/<key>".
class Impostazioni {
public:
    virtual ~Impostazioni() = default;
    virtual QString leggi(const QString &app, const QString &sezione, const QString &chiave,
                          const QString &predefinito) const = 0;
};
class ImpostazioniSistema : public Impostazioni {
public:
    QString leggi(const QString &app, const QString &sezione, const QString &chiave,
                  const QString &predefinito) const override;
};
class ImpostazioniMemoria : public Impostazioni {
public:
    QString leggi(const QString &app, const QString &sezione, const QString &chiave,
                  const QString &predefinito) const override;
    void scrivi(const QString &app, const QString &sezione, const QString &chiave, const QString &valore);

private:
    QVariantMap valori_;
};

}  // namespace talmor
