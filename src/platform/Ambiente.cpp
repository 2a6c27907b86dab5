/*
 * Reaches the operating system through Qt for the clock, the screen, processes, documents and
 * settings, and holds the in-memory and recording counterparts. A start turns a batch name into a
 * shell script, launches a QProcess and hands its ownership to a ProcessoSistema, whose destructor
 * decides when the QProcess goes. The random generator keeps two words of state, filled by semina
 * and moved on by prossimo; rnd and intero both draw from them, so the sequence depends on the
 * order of calls to either.
 */
#include "platform/Ambiente.h"

#include "platform/Errore.h"
#include "platform/Twips.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <chrono>

namespace talmor {

namespace {

// Moves x on through the reference and returns a mixed copy of it, so calls in a row on one
// variable give different words.
std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63: with 0 the right shift would be by 64 bits, which is undefined.
std::uint64_t ruota(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

QString chiaveMemoria(const QString &app, const QString &sezione, const QString &chiave) {
    return app + u'/' + sezione + u'/' + chiave;
}

}  // namespace

QDateTime OrologioSistema::adesso() const {
    return QDateTime::currentDateTime();
}

Casuale::Casuale() {
    semina(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

Casuale::Casuale(std::uint64_t seme) {
    semina(seme);
}

void Casuale::semina(std::uint64_t seme) {
    // The parameter is a local copy that the first call has moved on, so the second word differs
    // from the first.
    stato_[0] = splitmix64(seme);
    stato_[1] = splitmix64(seme);  // splitmix64 never gives two zero words in a row
}

namespace {

// One step of xoroshiro128**.
std::uint64_t prossimo(std::uint64_t s[2]) {
    // Both words are read before either is written, since the result comes from the old state.
    const std::uint64_t s0 = s[0];
    std::uint64_t s1 = s[1];
    const std::uint64_t risultato = ruota(s0 * 5, 7) * 9;
    s1 ^= s0;
    s[0] = ruota(s0, 24) ^ s1 ^ (s1 << 16);
    s[1] = ruota(s1, 37);
    return risultato;
}

}  // namespace

double Casuale::rnd() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and rounding never
    // gives 1.
    return static_cast<double>(prossimo(stato_) >> 11) * 0x1.0p-53;
}

int Casuale::intero(int n) {
    if (n <= 0) return 0;
    // Lemire's multiply and reject: the high word of x × n is uniform once the low words that
    // would favour some results are thrown away.
    const std::uint64_t limite = static_cast<std::uint64_t>(n);
    // This is 2^64 mod n without leaving 64 bits, since 0 - n wraps to 2^64 - n. For n = 6 it is
    // 4, so low words 0 to 3 are drawn again; for a power of two it is 0 and nothing is rejected.
    const std::uint64_t soglia = (0 - limite) % limite;
    for (;;) {
        const unsigned __int128 m = static_cast<unsigned __int128>(prossimo(stato_)) * limite;
        if (static_cast<std::uint64_t>(m) >= soglia) return static_cast<int>(m >> 64);
    }
}

int SchermoSistema::larghezza() const {
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? qRound(s->size().width() * twipsPerPixel()) : 0;
}

int SchermoSistema::altezza() const {
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? qRound(s->size().height() * twipsPerPixel()) : 0;
}

namespace {

// A program started by the system. The QProcess lives on after the handle is dropped (a QProcess
// destroyed while running would kill its program) and deletes itself when the program ends.
class ProcessoSistema : public ProcessoAvviato {
public:
    explicit ProcessoSistema(QProcess *p) : p_(p) {}
    ~ProcessoSistema() override {
        if (!p_) return;
        if (p_->state() == QProcess::NotRunning) {
            delete p_;
        } else {
            // The handle is going away while the program runs, so the QProcess is left to delete
            // itself at whichever signal comes first.
            QObject::connect(p_, &QProcess::finished, p_, &QObject::deleteLater);
            QObject::connect(p_, &QProcess::errorOccurred, p_, &QObject::deleteLater);
        }
    }
    bool attendiFine(int millisecondi) override {
        if (p_->state() == QProcess::NotRunning) return true;
        // waitForFinished gives false on a timeout but also when the program has already ended, so
        // the state is asked again.
        return p_->waitForFinished(millisecondi) || p_->state() == QProcess::NotRunning;
    }

private:
    QProcess *p_;
};

class ProcessoFinito : public ProcessoAvviato {
public:
    bool attendiFine(int) override { return true; }
};

bool eBatch(const QString &programma) { return programma.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive); }

}  // namespace

QString programmaPerBatch(const QString &programma) {
    if (!eBatch(programma)) return programma;
    // The 4 is the length of the suffix in either case: `x.BAT` becomes `x.sh`.
    return programma.left(programma.size() - 4) + QStringLiteral(".sh");
}

std::unique_ptr<ProcessoAvviato> AvvioProcessiSistema::avvia(const QString &programma, const QStringList &argomenti,
                                                             const QString &cartella) {
    QString eseguibile = programma;
    QStringList argv = argomenti;
    if (eBatch(programma)) {
        const QString script = programmaPerBatch(programma);
        // Checked before the start because /bin/sh itself would start well, and waitForStarted
        // would not notice the absent script.
        if (!QFileInfo(script).isFile()) erroriFile::errore(errn::FileNotFound, "File not found", script);
        eseguibile = QStringLiteral("/bin/sh");
        argv.prepend(script);
    }
    auto *p = new QProcess;
    p->setProgram(eseguibile);
    p->setArguments(argv);
    if (!cartella.isEmpty()) p->setWorkingDirectory(cartella);
    // No input; what it prints goes nowhere except its error output, which is the program's own.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    // Waiting here lets a failed start come back as nullptr; the QProcess has no owner yet and
    // must be deleted by hand.
    if (!p->waitForStarted()) {
        delete p;
        return nullptr;
    }
    return std::make_unique<ProcessoSistema>(p);
}

bool AvvioProcessiSistema::apriDocumento(const QString &percorso) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
}

std::unique_ptr<ProcessoAvviato> AvvioProcessiRegistrato::avvia(const QString &programma, const QStringList &argomenti,
                                                                const QString &cartella) {
    // Recorded before `motore` runs, which gets a reference into the vector, good only until
    // `avvii` next grows.
    avvii.push_back({programma, argomenti, cartella, false});
    if (motore) motore(avvii.back());
    return std::make_unique<ProcessoFinito>();
}

bool AvvioProcessiRegistrato::apriDocumento(const QString &percorso) {
    avvii.push_back({percorso, {}, {}, true});
    return true;
}

QString ImpostazioniSistema::leggi(const QString &app, const QString &sezione, const QString &chiave,
                                   const QString &predefinito) const {
    const QSettings s(app, app);
    return s.value(sezione + u'/' + chiave, predefinito).toString();
}

QString ImpostazioniMemoria::leggi(const QString &app, const QString &sezione, const QString &chiave,
                                   const QString &predefinito) const {
    return valori_.value(chiaveMemoria(app, sezione, chiave), predefinito).toString();
}

void ImpostazioniMemoria::scrivi(const QString &app, const QString &sezione, const QString &chiave,
                                 const QString &valore) {
    valori_.insert(chiaveMemoria(app, sezione, chiave), valore);
}

}  // namespace talmor
