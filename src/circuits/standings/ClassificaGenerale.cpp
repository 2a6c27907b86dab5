/*
 * Builds the circuit's standings grid from the player file and then stores the resulting ranks in
 * that same file. riempiClassificaGenerale fills the rows in record order, lets the grid sort
 * them, and finds the records again through the number kept in column 0. restringiVista works
 * afterwards on the filled grid alone, so the file keeps the ranks of the full standings while the
 * narrowed view shows its own.
 */
#include "circuits/standings/ClassificaGenerale.h"

#include <QColor>

#include "circuits/Challenge.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {
const QColor kGialloChiaro(255, 255, 128);

QString posizione(int r) { return QStringLiteral(" ") + cifre(r) + QStringLiteral("°"); }

// The fields shown as stored, from column 1 to 9, and after the performances.
constexpr const char *kCampiPrima[] = {"CognomeNome", "Categoria", "EloGiovanile", "AnnoNascita", "FasciaEta",
                                       "Sesso"};
constexpr const char *kCampiDopoCircolo[] = {"Citta", "ProvinciaResidenza"};
constexpr const char *kCampiDopo[] = {"NumeroGareDisputate", "NumeroRisultatiValidi", "NumeroVittorie",
                                      "NumeroVittorieFascia"};
}  // namespace

QString RicercaRicordata::operator()(const QString &chiave) {
    // An empty answer is remembered like any other, so a key without a name does not go back to
    // the source.
    auto it = ricordate_.find(chiave);
    if (it == ricordate_.end()) it = ricordate_.emplace(chiave, sorgente_(chiave)).first;
    return it->second;
}

double PunteggioClassifica(const Record &g) {
    // With 5 played, 2 wins and 1 class win this part is 10 + 8 + 4 = 22; a PunteggioGrandPrix of
    // 60 then gives 82.
    const std::int16_t contatori =
        CInt(2 * g.val("NumeroGareDisputate") + 4 * g.val("NumeroVittorie") + 4 * g.val("NumeroVittorieFascia"));
    return g.val("PunteggioGrandPrix") + contatori;
}

QString formatoClassificaGenerale(int n) {
    QString f = QStringLiteral("<class.|<Giocatore                          |<Cat.|<Elo   |<AN. |<Eta |<S |<Circolo                |<Citta                   |<Pr.  |<Punteggio");
    for (int k = 1; k <= n; ++k) f += QStringLiteral("|<   ") + u' ' + cifre(k) + QStringLiteral("° ");
    return f + QStringLiteral("|<Partec. |<Valide|<Vitt.  |<Vitt.F");
}

QStringList celleClassificaGenerale(const Record &g, int n, const QString &nomeCircolo) {
    // Column 0 is left for the caller, which knows the record number.
    QStringList c{QString()};
    for (const char *campo : kCampiPrima) c << senzaNul(g.get(campo));
    c << nomeCircolo;
    for (const char *campo : kCampiDopoCircolo) c << senzaNul(g.get(campo));
    c << cifre(PunteggioClassifica(g));
    const QString risultati = g.get("RisultatiGara");
    for (int k = 1; k <= n; ++k) {
        // Performance 3 is read from offset 2 * kLunghezzaRisultatoGara, four characters long. An
        // entry past the stored ones counts as 0, so the row keeps its N + 15 cells.
        const double p = k <= kRisultatiGara ? Val(risultati.mid((k - 1) * kLunghezzaRisultatoGara, 4)) : 0;
        c << (p > 0 ? cifre(p) : QString());
    }
    for (const char *campo : kCampiDopo) c << senzaNul(g.get(campo));
    return c;
}

void riempiClassificaGenerale(GridData &griglia, FileCasuale &giocatori, int n,
                              const std::function<QString(const QString &)> &nomeCircolo) {
    griglia.setRows(1);
    griglia.setFormatString(formatoClassificaGenerale(n));
    const int quanti = giocatori.numeroRecord();
    griglia.setRows(quanti + 1);
    for (int i = 1; i <= quanti; ++i) {
        const Record g = giocatori.leggiRecord(i, layoutGiocatoreChallenge());
        QStringList celle = celleClassificaGenerale(g, n, nomeCircolo(g.get("SiglaCircolo")));
        // The sort will move the rows, and this number is then the one link back to the record.
        celle[0] = cifre(i);
        for (int c = 0; c < celle.size(); ++c) griglia.setTextMatrix(i, c, celle.at(c));
        for (int c : {1, kColonnaPunteggio}) {
            griglia.setRow(i);
            griglia.setCol(c);
            griglia.setCellBackColor(kGialloChiaro);
        }
    }
    if (quanti == 0) return;
    griglia.setRow(1);
    griglia.setCol(kColonnaPunteggio);
    griglia.setSort(Ordinamento::NumericoDecrescente);
    for (int r = 1; r <= quanti; ++r) {
        // The record number must be read before column 0 is overwritten below: if record 7 is
        // sorted into row 1, record 7 gets position 1 and the cell becomes " 1°".
        const int numero = int(Val(griglia.TextMatrix(r, 0)));
        Record g = giocatori.leggiRecord(numero, layoutGiocatoreChallenge());
        g.setCifre("PosizioneChallenge", r);
        giocatori.scriviRecord(numero, g);
        griglia.setTextMatrix(r, 0, posizione(r));
    }
}

bool restringiVista(GridData &griglia, int colonna, const QString &lettera) {
    const int righe = griglia.Rows();
    if (righe <= 1) return true;
    bool qualcuna = false;
    // The search comes before any removal, so a letter without rows leaves the grid untouched.
    for (int r = 1; r < righe && !qualcuna; ++r) qualcuna = griglia.TextMatrix(r, colonna) == lettera;
    if (!qualcuna) return false;
    // Going upwards, a removal shifts only rows already examined.
    for (int r = righe - 1; r >= 1; --r)
        if (griglia.TextMatrix(r, colonna) != lettera) griglia.RemoveItem(r);
    for (int r = 1; r < griglia.Rows(); ++r) griglia.setTextMatrix(r, 0, posizione(r));
    return true;
}

}  // namespace talmor
