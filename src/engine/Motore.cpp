/*
 * Runs the engine for one folder: mainMotore picks the mode, and eseguiKVT or eseguiOndrel finds
 * the input, checks its counts, has the round paired and writes the answer. Problems travel as
 * exceptions up to mainMotore, which turns them into a text and an exit code. The answer is
 * written last, so an input that cannot be read or paired leaves the folder's round files as they
 * were. The counts are checked strictly here before the lenient readers see the same text.
 */
#include "engine/Motore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <optional>

#include "engine/ErroreMotore.h"
#include "engine/IngressoKVT.h"
#include "engine/IngressoOndrel.h"
#include "engine/RegistriTorneo.h"
#include "engine/SvizzeroOlandese.h"
#include "interchange/Ondrel.h"
#include "platform/Percorsi.h"

namespace talmor::engine {

namespace {

// The file `nome` of the folder, its name matched without regard to case; ErroreMotore when missing.
QString trovaFile(const QString &cartella, const QString &nome) {
    const QString p = percorsoSenzaCaso(cartella, nome);
    if (!QFileInfo(p).isFile()) throw ErroreMotore{QStringLiteral("%1: file non trovato").arg(nome)};
    return p;
}

QByteArray leggiFile(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreMotore{QStringLiteral("%1: lettura impossibile").arg(QFileInfo(percorso).fileName())};
    return f.readAll();
}

// A temporary file in the same folder, then one rename onto `percorso`.
void scriviIntero(const QString &percorso, const QByteArray &testo) {
    // Until commit succeeds the old file stays in place; if any step of the chain below fails, the
    // QSaveFile is destroyed uncommitted and its temporary file is dropped.
    QSaveFile f(percorso);
    // Makes open fail where no temporary file can be created, instead of writing straight over the
    // target.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size() || !f.commit())
        throw ErroreMotore{QStringLiteral("%1: scrittura impossibile").arg(QFileInfo(percorso).fileName())};
}

// A count of an input as the bridges write it: digits alone, blanks around them allowed; nothing for
// an empty field, a sign, a NUL or any other byte, which no bridge writes.
std::optional<int> conteggio(const QByteArray &campo) {
    const QByteArray cifre = campo.trimmed();
    // Four digits at most keep the value within 9999, so the sum below cannot overflow an int.
    if (cifre.isEmpty() || cifre.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The checks of an input before it is paired: at least one player, and the round to pair within the
// tournament's rounds.
void controllaConteggi(const QString &file, std::optional<int> giocatori, std::optional<int> turni,
                       std::optional<int> turnoInCorso) {
    if (!giocatori || *giocatori < 1)
        throw ErroreMotore{QStringLiteral("%1: numero dei giocatori non valido").arg(file)};
    if (!turni || !turnoInCorso)
        throw ErroreMotore{QStringLiteral("%1: numero dei turni non valido").arg(file)};
    // `turnoInCorso` is the last round already paired: 4 of 5 goes on to pair round 5, 5 of 5 is
    // refused.
    if (*turnoInCorso >= *turni)
        throw ErroreMotore{QStringLiteral("%1: turno in corso %2 oltre i %3 turni del torneo")
                               .arg(file)
                               .arg(*turnoInCorso)
                               .arg(*turni)};
}

}  // namespace

void eseguiKVT(const QString &cartella) {
    const QByteArray testo = leggiFile(trovaFile(cartella, QStringLiteral("KVTin.svz")));
    const QByteArray testa = testo.left(testo.indexOf('\n') < 0 ? testo.size() : testo.indexOf('\n'));
    // A shorter header is left to leggiIngressoKVT, which raises the error for it. The offsets 60,
    // 63 and 65 are the columns 61, 64 and 66 that it reads again.
    if (testa.size() >= 69)
        controllaConteggi(QStringLiteral("KVTin.svz"), conteggio(testa.mid(60, 3)), conteggio(testa.mid(63, 2)),
                          conteggio(testa.mid(65, 2)));
    const IngressoKVT in = leggiIngressoKVT(testo);
    const int turno = in.turnoInCorso + 1;
    // 22 is the width at which leggiIngressoKVT cut the names; the two must change together.
    const std::vector<Scacchiera> s = turnoSvizzeroDaScambio(cartella, in.giocatori, in.nomi, 22, turno, in.turni);
    scriviIntero(percorsoSenzaCaso(cartella, nomeRispostaKVT(turno)), testoRispostaKVT(s));
}

void eseguiOndrel(const QString &cartella) {
    const QStringList sigla = vociOndrel(leggiFile(trovaFile(cartella, QStringLiteral("SIGLA.5"))));
    const QString base = sigla.value(0);
    // The name comes from a file and becomes part of two paths below, so it is checked before
    // either is built; an empty SIGLA.5 gives an empty name.
    if (!nomeFileValido(base)) throw ErroreMotore{QStringLiteral("SIGLA.5: nome dell'insieme non valido")};
    const QStringList cfg = vociOndrel(leggiFile(trovaFile(cartella, base + QStringLiteral(".Cfg"))));
    QChar lettera;
    // The entries at even positions stand for groups A to E, and the first that is not "ASSENTE"
    // is paired. If entry 0 is "ASSENTE" and entry 2 is not, g = 1 and the letter is B. One run
    // pairs one group.
    for (int g = 0; g < 5 && 2 * g < cfg.size(); ++g)
        if (cfg[2 * g] != QLatin1String("ASSENTE")) {
            lettera = QChar(u'A' + g);
            break;
        }
    if (lettera.isNull()) throw ErroreMotore{QStringLiteral("%1.Cfg: nessun gruppo presente").arg(base)};
    const QString fileGruppo = trovaFile(cartella, base + u'.' + lettera);
    const QByteArray testoGruppo = leggiFile(fileGruppo);
    const QString nomeGruppo = QFileInfo(fileGruppo).fileName();
    const QStringList testa = vociOndrel(testoGruppo.left(testoGruppo.indexOf('\n') < 0 ? testoGruppo.size()
                                                                                       : testoGruppo.indexOf('\n')));
    // With fewer than four entries leggiGruppoDaAccoppiare raises the error instead.
    if (testa.size() >= 4)
        controllaConteggi(nomeGruppo, conteggio(testa[3].toLatin1()), conteggio(testa[1].toLatin1()),
                          conteggio(testa[2].toLatin1()));
    const GruppoDaAccoppiare gruppo = leggiGruppoDaAccoppiare(testoGruppo);
    // The earlier check used the header's own numbers; this one counts the rounds found in the
    // player lines, with the virtual round taken off. A header of 8 rounds with a virtual one
    // stops here once 7 real rounds are present.
    if (gruppo.turniGiocati >= gruppo.turni)
        throw ErroreMotore{QStringLiteral("%1: turno in corso %2 oltre i %3 turni del torneo")
                               .arg(nomeGruppo)
                               .arg(gruppo.turniGiocati)
                               .arg(gruppo.turni)};
    // 25 is the width at which leggiGruppoDaAccoppiare cut the names.
    const std::vector<Scacchiera> s = gruppo.svizzero
                                          ? turnoSvizzeroDaScambio(cartella, gruppo.storie, gruppo.nomi, 25,
                                                                   gruppo.turniGiocati + 1, gruppo.turni)
                                          : turnoItaloSvizzero(gruppo);
    // The answer replaces the input file. Since the Italo-Swiss scan start comes from the pairs
    // block, a second run on the rewritten file may start from another number.
    scriviIntero(fileGruppo, testoRispostaOndrel(gruppo, s));
}

// Returns 0 when the answer is written, 1 when the run failed and 2 for wrong arguments; `errore`
// is set in the last two cases.
int mainMotore(const QStringList &argomenti, QString &errore) {
    const QString modo = argomenti.value(0);
    if (argomenti.size() != 2 || (modo != QLatin1String("kvt") && modo != QLatin1String("ondrel"))) {
        errore = QStringLiteral("uso: talmor-engine kvt|ondrel CARTELLA");
        return 2;
    }
    // ErroreMotore does not derive from std::exception, so it needs its own handler; the second
    // one covers what the libraries throw, such as a failed allocation.
    try {
        if (modo == QLatin1String("kvt")) eseguiKVT(argomenti[1]);
        else eseguiOndrel(argomenti[1]);
    } catch (const ErroreMotore &e) {
        errore = e.testo;
        return 1;
    } catch (const std::exception &e) {
        errore = QString::fromLocal8Bit(e.what());
        return 1;
    }
    return 0;
}

}  // namespace talmor::engine
