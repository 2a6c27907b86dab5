#pragma once
// The small services of the operating system that the program reads: the clock, the random
// generator, the screen size, the start of other processes and the per-user settings store.
// Each has a real implementation and one that tests fix.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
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

// Starting another program: detached, at once, with an argument list, never through a shell.
class AvvioProcessi {
public:
    virtual ~AvvioProcessi() = default;
    // Returns false when the program could not be started.
    virtual bool avvia(const QString &programma, const QStringList &argomenti, const QString &cartella = {}) = 0;
    // The desktop's default opener for a document (the text viewer).
    virtual bool apriDocumento(const QString &percorso) = 0;
};
class AvvioProcessiSistema : public AvvioProcessi {
public:
    bool avvia(const QString &programma, const QStringList &argomenti, const QString &cartella = {}) override;
    bool apriDocumento(const QString &percorso) override;
};
// Records every start instead of running anything.
class AvvioProcessiRegistrato : public AvvioProcessi {
public:
    struct Avvio {
        QString programma;
        QStringList argomenti;
        QString cartella;
        bool documento = false;
    };
    bool avvia(const QString &programma, const QStringList &argomenti, const QString &cartella = {}) override;
    bool apriDocumento(const QString &percorso) override;
    std::vector<Avvio> avvii;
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
