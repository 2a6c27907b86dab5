#include "standings/Punteggio.h"

#include <QFileInfo>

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

void calcolaParametriIndividuali(const Installazione &inst, Stato &stato) {
    stato.TipoAccoppiamento = Left(stato.TipoAccoppiamento, 1);
    if (!stato.TorneoCaricato || stato.NumeroGiocatori <= 0) return;
    QString percorso = inst.percorso(percorsoFileGiocatori(Trim(stato.NomeFile)));
    FileCasuale f(percorso, 512);
    for (int n = 1; n <= stato.NumeroGiocatori; ++n) {
        Record g = f.leggiRecord(n, layoutRecordGiocatore());
        calcolaPuntiNumeroVittorie(g, stato.TurnoInCorso);
        f.scriviRecord(n, g);
    }
    f.chiudi();
}

}  // namespace talmor
