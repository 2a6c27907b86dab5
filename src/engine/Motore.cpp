#include "engine/Motore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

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
    QSaveFile f(percorso);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size() || !f.commit())
        throw ErroreMotore{QStringLiteral("%1: scrittura impossibile").arg(QFileInfo(percorso).fileName())};
}

}  // namespace

void eseguiKVT(const QString &cartella) {
    const IngressoKVT in = leggiIngressoKVT(leggiFile(trovaFile(cartella, QStringLiteral("KVTin.svz"))));
    const int turno = in.turnoInCorso + 1;
    const std::vector<Scacchiera> s = turnoSvizzeroDaScambio(cartella, in.giocatori, in.nomi, 22, turno, in.turni);
    scriviIntero(percorsoSenzaCaso(cartella, nomeRispostaKVT(turno)), testoRispostaKVT(s));
}

void eseguiOndrel(const QString &cartella) {
    const QStringList sigla = vociOndrel(leggiFile(trovaFile(cartella, QStringLiteral("SIGLA.5"))));
    const QString base = sigla.value(0);
    if (!nomeFileValido(base)) throw ErroreMotore{QStringLiteral("SIGLA.5: nome dell'insieme non valido")};
    const QStringList cfg = vociOndrel(leggiFile(trovaFile(cartella, base + QStringLiteral(".Cfg"))));
    QChar lettera;
    for (int g = 0; g < 5 && 2 * g < cfg.size(); ++g)
        if (cfg[2 * g] != QLatin1String("ASSENTE")) {
            lettera = QChar(u'A' + g);
            break;
        }
    if (lettera.isNull()) throw ErroreMotore{QStringLiteral("%1.Cfg: nessun gruppo presente").arg(base)};
    const QString fileGruppo = trovaFile(cartella, base + u'.' + lettera);
    const GruppoDaAccoppiare gruppo = leggiGruppoDaAccoppiare(leggiFile(fileGruppo));
    const std::vector<Scacchiera> s = gruppo.svizzero
                                          ? turnoSvizzeroDaScambio(cartella, gruppo.storie, gruppo.nomi, 25,
                                                                   gruppo.turniGiocati + 1, gruppo.turni)
                                          : turnoItaloSvizzero(gruppo);
    scriviIntero(fileGruppo, testoRispostaOndrel(gruppo, s));
}

int mainMotore(const QStringList &argomenti, QString &errore) {
    const QString modo = argomenti.value(0);
    if (argomenti.size() != 2 || (modo != QLatin1String("kvt") && modo != QLatin1String("ondrel"))) {
        errore = QStringLiteral("uso: talmor-engine kvt|ondrel CARTELLA");
        return 2;
    }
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
