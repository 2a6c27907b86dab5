/*
 * Turns player records, database values and typed card values into the texts of the registration
 * lists, and checks typed data; it touches no file. The two builders of list rows must give the
 * same cells in the same order, since one starts from a stored record and the other from the card.
 * The checks build on each other: the questions use the rating test, which uses the number test.
 */
#include "registration/Iscrizione.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "core/RecordGiocatore.h"
#include "platform/Basic.h"

namespace talmor {

using namespace basic;

const QStringList &testiOpzioneElo() {
    static const QStringList testi = {
        QStringLiteral("A=Italiano Elo Italia"),
        QStringLiteral("B=Straniero Elo Italia"),
        QStringLiteral("C=Italiano promozione a punteggio"),
        QStringLiteral("D=Italiano promozione a tabella"),
        QStringLiteral("E=Italiano promozione a tabella e Elo Italia"),
        QStringLiteral("F=Straniero no promozioni no Elo"),
        QStringLiteral("G=Straniero Elo FIDE"),
        QStringLiteral("H=Straniero Elo Italia ed Elo FIDE"),
        QStringLiteral("I=Italiano Elo Italia ed Elo FIDE"),
        QStringLiteral("L=Assente (fittizio inserito a pareggio)"),
    };
    return testi;
}

// The ten blanks are appended, not padded up to the width: an 11-character name gives a first part
// of 21 characters, one of 16 or more gives exactly 26.
QString voceArchivio(const QString &cognomeNome, const QString &categoria, const QString &provincia) {
    return Left(cognomeNome + Space(10), 26) + Left(categoria + Space(2), 2) + QStringLiteral(" (") +
           Left(provincia + Space(2), 2) + QStringLiteral(")");
}

// Mid counts from 1, so "05/11/1987" gives "05", "11" and "87", joined as "051187". The separators
// are skipped by position, so day and month need two digits.
QString dataSeiCifre(const QString &testo) {
    return Mid(testo, 1, 2) + Mid(testo, 4, 2) + Right(testo, 2);
}

QString testoCampo(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return QString();
    // Dates are converted before the general case because QVariant's own text for a date is in ISO
    // form, year first. A date with a time loses the time.
    if (v.typeId() == QMetaType::QDate) return CStr(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return CStr(v.toDateTime().date());
    return v.toString();
}

bool stessoNome(const QString &a, const QString &b) {
    return UCase(Trim(a)) == UCase(Trim(b));
}

QStringList rigaIscrittoDaRecord(int n, const Record &r) {
    QStringList c;
    c << cifre(n);
    for (const char *campo :
         {"CognomeNome", "Categoria", "FasciaEta", "FasciaGiovanile", "Sesso", "Circolo", "Indirizzo",
          "CodicePostale", "Citta", "SiglaProvincia", "Telefono", "DataNascita", "EloCorrente",
          "KappaCorrente", "EloItalia", "CodiceIndividuale", "OpzioneElo"})
        c << r.get(campo);
    // The blank cell keeps EloFide in the 20th place: the number, 17 fields, the blank and the
    // rating.
    c << QString() << r.get("EloFide");
    return c;
}

QStringList rigaIscrittoDaScheda(int n, const QStringList &v, const QString &statusElo) {
    QStringList c;
    c << cifre(n);
    for (int riga = 1; riga <= 15; ++riga) c << v.value(riga - 1);
    // Row 18 is the archive code; rows 16, 17 and 19 are left out to match rigaIscrittoDaRecord. A
    // value missing from a short list gives an empty cell.
    c << v.value(18 - 1) << statusElo << QString() << v.value(20 - 1);
    return c;
}

bool eNumero(const QString &testo) {
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return numero.match(testo).hasMatch();
}

bool eloValido(const QString &testo) {
    // The number test is needed as well as Val, which can read a number from the start of a longer
    // text such as "1500abc".
    return eNumero(testo) && Val(testo) <= 3000;
}

QStringList domandeValidazione(const DatiDigitati &d) {
    auto domanda = [](const char *dato) {
        return QStringLiteral("Validazione dati: dato '") + QString::fromUtf8(dato) +
               QStringLiteral("' non valido. Continuare  ?");
    };
    QStringList domande;
    // The comparison is exact, so a lower-case "f" raises the question. The checks are
    // independent: up to four questions come back, and none when all pass.
    if (d.sesso != QLatin1String("F") && d.sesso != QLatin1String("M")) domande << domanda("Sesso");
    if (!eNumero(d.cap)) domande << domanda("C.A.P.");
    if (!eloValido(d.eloItalia)) domande << domanda("Elo Italia");
    if (!eloValido(d.eloFide)) domande << domanda("Elo FIDE");
    return domande;
}

}  // namespace talmor
