#include "standings/Punteggio.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "core/RecordGiocatore.h"

namespace talmor {

using namespace basic;

namespace {
constexpr char16_t kMezzo = u'\u00BD';  // "½", the byte 0xBD in the files
}

double puntiRisultato(QChar c) {
    switch (c.unicode()) {
        case u'1':
        case u'a':
        case u'A':
            return 1.0;
        case kMezzo:
        case u'x':
            return 0.5;
        default:
            return 0.0;
    }
}

bool vittoria(QChar c) { return c == QLatin1Char('1') || c == QLatin1Char('a') || c == QLatin1Char('A'); }

QString funDecodificaRisultati(const QString &codice) {
    if (codice == QLatin1String("1")) return QStringLiteral("1");
    if (codice == QLatin1String("0")) return QStringLiteral("0");
    if (codice == QString(QChar(kMezzo))) return QString(QChar(kMezzo));
    if (codice == QLatin1String("a")) return QStringLiteral("1F");
    if (codice == QLatin1String("b")) return QStringLiteral("0F");
    if (codice == QLatin1String("A")) return QStringLiteral("1B");
    if (codice == QLatin1String("B")) return QStringLiteral("0B");
    if (codice == QLatin1String("x")) return QString(QChar(kMezzo)) + QStringLiteral("S");
    return {};
}

QString formaNumeroClassifica(double valore, int larghezza) {
    QString s = Str(valore);
    if (s.size() > larghezza && s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    return s;
}

void calcolaPuntiNumeroVittorie(Record &g, int turnoInCorso) {
    const QString risultati = g.get("Risultato");
    double punti = 0;
    int vinte = 0;
    for (int k = 1; k <= turnoInCorso && k <= risultati.size(); ++k) {
        QChar c = risultati[k - 1];
        punti += puntiRisultato(c);
        if (vittoria(c)) ++vinte;
    }
    g.set("TotalePunti", formaNumeroClassifica(punti, 4));
    g.set("NumeroVittorie", formaNumeroClassifica(vinte, 3));
}

int avversario(const Record &g, int turno) {
    return int(Val(g.get("SorteggioAvversario").mid(3 * (turno - 1), 3)));
}

namespace {
double puntiDi(const std::vector<double> &punti, int n) {
    return n >= 0 && n < int(punti.size()) ? punti[n] : 0.0;
}
}  // namespace

std::optional<double> funCalcolaBuholz(const Record &g, int turnoInCorso, const std::vector<double> &punti) {
    std::optional<double> somma;
    for (int k = 1; k <= turnoInCorso; ++k) {
        int a = avversario(g, k);
        if (a > 0) somma = somma.value_or(0) + puntiDi(punti, a);
    }
    return somma;
}

double funCalcolaScartoBuholz(const Record &g, int turnoInCorso, const std::vector<double> &punti) {
    double minimo = 30000;
    for (int k = 1; k <= turnoInCorso; ++k) {
        int a = avversario(g, k);
        if (a <= 0) minimo = 0;
        else if (puntiDi(punti, a) < minimo) minimo = puntiDi(punti, a);
    }
    return minimo;
}

std::optional<double> funCalcolaSonneborg(const Record &g, int turnoInCorso, const std::vector<double> &punti) {
    const QString risultati = g.get("Risultato");
    std::optional<double> somma;
    for (int k = 1; k <= turnoInCorso; ++k) {
        int a = avversario(g, k);
        if (a <= 0) continue;
        QChar c = k <= risultati.size() ? risultati[k - 1] : QChar();
        double quota = (c == QLatin1Char('1') || c == QLatin1Char('a'))   ? 1.0
                       : (c == QChar(kMezzo) || c == QLatin1Char('x')) ? 0.5
                                                                          : 0.0;
        somma = somma.value_or(0) + quota * puntiDi(punti, a);
    }
    return somma;
}

void calcolaParametriIndividuali(const Installazione &inst, Stato &stato) {
    stato.TipoAccoppiamento = Left(stato.TipoAccoppiamento, 1);
    if (!stato.TorneoCaricato || stato.NumeroGiocatori <= 0) return;
    QString percorso = FileDelTorneo::corrente(inst, stato).giocatori();
    FileCasuale f(percorso, 512);
    const int n = stato.NumeroGiocatori;
    // First pass: points and wins; the second pass reads the points of this same run. The records
    // are read once and written once.
    std::vector<Record> giocatori;
    giocatori.reserve(n);
    std::vector<double> punti(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        giocatori.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
        Record &g = giocatori.back();
        calcolaPuntiNumeroVittorie(g, stato.TurnoInCorso);
        punti[i] = g.val("TotalePunti");
    }
    const QString tipo = stato.TipoAccoppiamento;
    const bool buchholz = tipo == QLatin1String("S") || tipo == QLatin1String("A") || tipo == QLatin1String("E") ||
                          tipo == QLatin1String("F");
    const bool sonneborn = tipo == QLatin1String("I");
    for (int i = 1; i <= n; ++i) {
        Record &g = giocatori[i - 1];
        double spareggio = buchholz    ? funCalcolaBuholz(g, stato.TurnoInCorso, punti).value_or(0)
                           : sonneborn ? funCalcolaSonneborg(g, stato.TurnoInCorso, punti).value_or(0)
                                       : 0.0;
        double scarto = buchholz ? funCalcolaScartoBuholz(g, stato.TurnoInCorso, punti) : 0.0;
        g.set("Buholz", formaNumeroClassifica(spareggio, 6));
        g.set("Scarto", formaNumeroClassifica(scarto, 6));
        f.scriviRecord(i, g);
    }
    f.chiudi();
}

}  // namespace talmor
