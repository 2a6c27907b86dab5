/*
 * Prints entry-fee receipts for a list of players and handles the two texts around them: the list
 * item that carries a tournament's file stem, and the typed fee. An item is composed and taken
 * apart with the same separator, so both directions must change together. Printing repeats one
 * receipt at two heights of a page.
 */
#include "events/RicevuteFestival.h"

#include "platform/Basic.h"
#include "platform/Record.h"
#include "platform/Stampante.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kSeparatore = QStringLiteral("  ||  ");
constexpr double kSinistra = 500, kSinistraFirma = 5000;
constexpr double kAltoPrima = 600, kAltoSeconda = 8900;
constexpr double kDimensioneTorneo = 18;

void ricevuta(Stampante &p, const Record &torneo, const QString &nome, const QString &importo, const QString &data,
              const QString &font, double dimensione, double alto) {
    // The gap in twips follows the font size: 500 at 8 points, 750 at 12.
    const double stacco = dimensione * 500 / 8;
    auto riga = [&](const QString &testo) {
        p.setCurrentX(kSinistra);
        p.stampa(testo);
    };
    p.setCurrentY(alto);
    p.setFont(font, kDimensioneTorneo);
    riga(QStringLiteral("Torneo:   ") + Trim(senzaNul(torneo.get("Denominazione"))));
    p.setFont(font, dimensione);
    p.setCurrentY(p.currentY() + stacco);
    for (const char *titolo : {"Titolo1", "Titolo2", "Titolo3"}) riga(senzaNul(torneo.get(titolo)));
    p.setCurrentY(p.currentY() + stacco);
    riga(QStringLiteral("L'organizzazione del torneo sopra indicato riceve dal signor ") + nome);
    riga(QStringLiteral("la somma di Euro ") + importo);
    riga(QStringLiteral("Per quota di iscrizione del torneo stesso."));
    riga(QString());
    riga(QStringLiteral("Si da ricevuta della somma di cui sopra"));
    riga(QString());
    riga(QString());
    p.setCurrentX(kSinistra);
    // The line is left open, so that the signature label lands at the same height, further right
    // at 5000.
    p.stampa(Trim(senzaNul(torneo.get("Localita"))) + QStringLiteral(", ") + data, false);
    p.setCurrentX(kSinistraFirma);
    p.stampa(QStringLiteral("L'organizzatore"), false);
}

}  // namespace

QString voceRicevute(const QString &nomeFile, const Record &torneo) {
    return nomeFile + kSeparatore + senzaNul(torneo.get("Denominazione"));
}

QString nomeFileDaVoceRicevute(const QString &voce) {
    // The first separator counts: "Open01  ||  Torneo A" gives "Open01". An item without one is
    // taken whole as the stem.
    const qsizetype i = voce.indexOf(kSeparatore);
    return i < 0 ? voce : voce.left(i);
}

double importoRicevuta(const QString &testo) {
    QString t = testo;
    // Val reads the point alone as decimal sign, so the regional one is changed first: with a
    // comma, "12,50" becomes "12.50" and gives 12.5.
    t.replace(regionale().separatoreDecimale, QLatin1Char('.'));
    return Val(t);
}

void stampaRicevute(Stampante &p, const Record &torneo, const std::vector<QString> &nomi, const QString &importo,
                    const QString &data, const QString &font, double dimensione) {
    p.setFont(font, dimensione);
    p.setOrientamento(Orientamento::Verticale);
    for (const QString &nome : nomi) {
        // A receipt has 8300 twips of height before the second one starts at 8900; a large font or
        // more lines must still fit in that.
        for (double alto : {kAltoPrima, kAltoSeconda})
            ricevuta(p, torneo, nome, importo, data, font, dimensione, alto);
        p.nuovaPagina();
    }
    // Reached for an empty list too, which prints no receipt.
    p.fineDocumento();
}

}  // namespace talmor
