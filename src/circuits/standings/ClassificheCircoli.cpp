/*
 * Turns the player records into ranked tables of clubs and schools, built as rows in memory and
 * put into the grid by scriviRighe. The clubs with players and the schools share raggruppa, which
 * scores, groups and ranks the records in one call; the plain club standings do their own grouping
 * over another score, and the club detail filters one club. ListaMigliori supplies the sum of the
 * K best in the three group standings. soloClassificaScuole is the exception in its input: it
 * reads the grid back, so the rows of classificaScuole must already be there.
 */
#include "circuits/standings/ClassificheCircoli.h"

#include <algorithm>
#include <map>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {
const QColor kGiallo(255, 255, 0);
const QColor kVerde(0, 255, 0);
const QColor kArancioChiaro(255, 192, 128);
const QColor kBianco(255, 255, 255);
constexpr int kColonneRighe = 10;  // the ten columns of the standings with players

QString posizione(int i) {
    return QStringLiteral(" ") + cifre(i) + QStringLiteral("°");
}

std::int32_t numero(const Record &g, const char *campo) {
    return CLng(g.val(campo));
}
// The score becomes a whole number here, before it is added up, compared or shown, so totals and
// rankings in this code work on the same integers.
std::int32_t punteggioClassifica(const Record &g) {
    return CLng(PunteggioClassifica(g));
}

// The colour over columns `da` to `a` of a row.
void colora(RigaTabella &r, int da, int a, const QColor &c) {
    // Entries are appended, and scriviRighe applies them in order: a later colour for the same
    // column replaces an earlier one.
    for (int col = da; col <= a; ++col) r.colori.emplace_back(col, c);
}

// A group (club or school) and its figures, in order of first occurrence.
struct Gruppo {
    // The code is kept as stored, blanks included, because it is compared with the record fields;
    // callers trim it just for looking up a name.
    QString codice;
    std::int32_t puntiTotali = 0;
    int giocatori = 0;
    ListaMigliori migliori;
    explicit Gruppo(QString c, int k) : codice(std::move(c)), migliori(k) {}
};

// The record indexes by score, highest first, record order among equals.
std::vector<size_t> perPunteggio(const std::vector<std::int32_t> &punteggi) {
    // Sorting indexes leaves the scores and the records beside them in place. Scores 40, 70, 40
    // give the order 1, 0, 2.
    std::vector<size_t> ordine(punteggi.size());
    for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](size_t a, size_t b) { return punteggi[a] > punteggi[b]; });
    return ordine;
}

// The groups of "Con giocatori" and of the schools: the standings score of every record; a group
// per distinct text of `campo` that `ammesso` accepts, in order of first occurrence, with its
// total, players and best list; the groups ranked by "P.ti validi", highest first, stably; and
// the records of each code in score order (record order among equals).
struct GruppiPerPunteggio {
    // One score per record, also for records whose code is refused, so the same index serves this
    // list and the caller's records.
    std::vector<std::int32_t> punteggi;
    std::vector<Gruppo> gruppi;
    std::vector<size_t> ordine;
    // Refused codes have entries here too; they do no harm to the callers, which look up the codes
    // of accepted groups.
    std::map<QString, std::vector<size_t>> giocatori;
};
GruppiPerPunteggio raggruppa(const std::vector<Record> &giocatori, const char *campo, int k,
                             const std::function<bool(const QString &)> &ammesso) {
    GruppiPerPunteggio r;
    std::map<QString, size_t> indice;
    for (const Record &g : giocatori) {
        // The score is stored before a refused code can skip the rest of the loop; otherwise the
        // later scores would slip out of step with their records.
        r.punteggi.push_back(punteggioClassifica(g));
        const QString codice = g.get(campo);
        auto it = indice.find(codice);
        if (it == indice.end()) {
            if (!ammesso(codice)) continue;
            // The map holds a position, not a pointer, because the vector of groups may move its
            // elements as it grows. For the same reason the reference below is taken after the
            // insertion.
            it = indice.emplace(codice, r.gruppi.size()).first;
            r.gruppi.emplace_back(codice, k);
        }
        Gruppo &c = r.gruppi[it->second];
        c.puntiTotali += r.punteggi.back();
        ++c.giocatori;
    }
    // A second pass feeds the best lists in record order, which decides who keeps a slot among
    // equal scores. Refused codes are not in the index and are passed over.
    for (size_t i = 0; i < giocatori.size(); ++i)
        if (auto it = indice.find(giocatori[i].get(campo)); it != indice.end())
            r.gruppi[it->second].migliori.entra(r.punteggi[i]);
    // The groups themselves stay where they are and only their indexes are ranked, so the
    // positions held in the map remain valid.
    for (size_t i = 0; i < r.gruppi.size(); ++i) r.ordine.push_back(i);
    std::stable_sort(r.ordine.begin(), r.ordine.end(), [&r](size_t a, size_t b) {
        return r.gruppi[a].migliori.sommaPunteggi() > r.gruppi[b].migliori.sommaPunteggi();
    });
    // Walking the records in overall score order leaves the list of each code sorted as well,
    // without a sort per group.
    for (size_t i : perPunteggio(r.punteggi)) r.giocatori[giocatori[i].get(campo)].push_back(i);
    return r;
}
}  // namespace

// A negative K counts as 0. The extra element is the intake slot, so entra has a place to write
// even when K is 0.
ListaMigliori::ListaMigliori(int k)
    : k_(std::max(k, 0)), punteggi_(size_t(k_) + 1, 0), conteggi_(size_t(k_) + 1, 0) {}

void ListaMigliori::entra(std::int32_t punteggio, std::int32_t conteggio) {
    // This overwrites whatever the previous call left in the intake slot, which is how a score
    // pushed out of the list is forgotten.
    punteggi_[size_t(k_)] = punteggio;
    conteggi_[size_t(k_)] = conteggio;
    bool scambi = true;
    while (scambi) {
        scambi = false;
        // With K = 2, slots 50 and 30 and an intake of 40, the sweep exchanges 30 and 40 and
        // leaves 50, 40 with 30 in the intake. The comparison must stay strict: exchanging equal
        // scores would make the outer loop run forever. A score of 0 or less cannot pass an empty
        // slot, so its count stays out of the sums too.
        for (size_t a = 0; a < size_t(k_); ++a)
            if (punteggi_[a] < punteggi_[a + 1]) {
                subScambiaValori(punteggi_[a], punteggi_[a + 1]);
                subScambiaValori(conteggi_[a], conteggi_[a + 1]);
                scambi = true;
            }
    }
}

std::int32_t ListaMigliori::sommaPunteggi() const {
    std::int32_t s = 0;
    // The intake slot at index K is left out, since it holds a score that did not make the list.
    for (int i = 0; i < k_; ++i) s += punteggi_[size_t(i)];
    return s;
}

std::int32_t ListaMigliori::sommaConteggi() const {
    std::int32_t s = 0;
    for (int i = 0; i < k_; ++i) s += conteggi_[size_t(i)];
    return s;
}

void scriviRighe(GridData &griglia, const std::vector<RigaTabella> &righe) {
    // Cutting the grid to its header first discards the old rows, so their texts and colours do
    // not show through in the new ones.
    griglia.setRows(1);
    griglia.setRows(int(righe.size()) + 1);
    for (size_t i = 0; i < righe.size(); ++i) {
        const int r = int(i) + 1;
        const RigaTabella &riga = righe[i];
        // Cells beyond the grid's columns are dropped, so the format string that sets the columns
        // has to be applied before this call.
        for (int c = 0; c < riga.celle.size() && c < griglia.Cols(); ++c)
            griglia.setTextMatrix(r, c, riga.celle.at(c));
        for (const auto &[c, colore] : riga.colori) {
            griglia.setRow(r);
            griglia.setCol(c);
            griglia.setCellBackColor(colore);
        }
    }
    // Colouring moves the current cell, so it is brought back to the first row; an empty table has
    // no row to select.
    if (!righe.empty()) {
        griglia.setRow(1);
        griglia.setCol(1);
    }
}

std::vector<Record> leggiGiocatoriCircuito(FileCasuale &giocatori, int numeroPartecipanti) {
    // A count of 0 or less gives an empty list. Otherwise element i of the result is record i + 1.
    const int quanti = std::min(numeroPartecipanti, giocatori.numeroRecord());
    std::vector<Record> g;
    g.reserve(size_t(std::max(quanti, 0)));
    for (int i = 1; i <= quanti; ++i) g.push_back(giocatori.leggiRecord(i, layoutGiocatoreChallenge()));
    return g;
}

// ---------------------------------------------------------------------------------------------
// "Solo classifica" of the clubs.

QString formatoClassificaCircoli() {
    // The eight headings follow the order of the cells built in classificaCircoli; the two must be
    // changed together.
    return QStringLiteral(
        ">.      |<Sigla|<Circolo                        |<Punti tot.|<P.ti validi|<Tot.G.|<G.Ut.|<Media");
}

std::vector<RigaTabella> classificaCircoli(const std::vector<Record> &giocatori, int k,
                                           const NomeCircolo &nomeCircolo) {
    std::vector<Gruppo> circoli;
    std::map<QString, size_t> indice;
    for (const Record &g : giocatori) {
        const QString sigla = g.get("SiglaCircolo");
        // The current size is the position a new group will take; for a known code the insertion
        // does nothing and the old position comes back.
        auto [it, nuovo] = indice.emplace(sigla, circoli.size());
        if (nuovo) circoli.emplace_back(sigla, k);
        Gruppo &c = circoli[it->second];
        // This view takes PunteggioGrandPrix alone, without the points for games played and wins
        // that PunteggioClassifica adds, so its totals can differ from those of the other views.
        c.puntiTotali += numero(g, "PunteggioGrandPrix");
        ++c.giocatori;
    }
    // Every code was entered by the first loop over the same records, so this lookup always
    // succeeds.
    for (const Record &g : giocatori)
        circoli[indice.at(g.get("SiglaCircolo"))].migliori.entra(numero(g, "PunteggioGrandPrix"),
                                                                 numero(g, "NumeroRisultatiValidi"));
    struct Riga {
        // The pointers refer to elements of the vector of clubs, which must not grow from here on.
        const Gruppo *c;
        std::int32_t validi, utili;
    };
    std::vector<Riga> righe;
    for (const Gruppo &c : circoli)
        righe.push_back({&c, c.migliori.sommaPunteggi(), c.migliori.sommaConteggi()});
    // The lesser key is sorted first, and the stable second sort keeps its order among equal "P.ti
    // validi". Clubs with points/results 120/8, 150/6 and 120/10 become 120/10, 120/8, 150/6 and
    // finally 150/6, 120/10, 120/8.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const Riga &a, const Riga &b) { return a.utili > b.utili; });
    std::stable_sort(righe.begin(), righe.end(),
                     [](const Riga &a, const Riga &b) { return a.validi > b.validi; });
    std::vector<RigaTabella> tabella;
    for (const Riga &r : righe) {
        const QString nome = nomeCircolo(r.c->codice);
        if (nome.startsWith(QLatin1String("---"))) continue;
        RigaTabella t;
        // "Media" is points per valid result: 125 points over 10 results are 12.5, shown as 13. A
        // club with no counted results gets an empty cell in place of a division by zero.
        t.celle = {QString(),
                   r.c->codice,
                   nome,
                   cifre(r.c->puntiTotali),
                   cifre(r.validi),
                   cifre(r.c->giocatori),
                   cifre(r.utili),
                   r.utili != 0 ? cifre(arrotonda(double(r.validi) / r.utili)) : QString()};
        t.colori.emplace_back(2, kGiallo);
        if (r.utili != 0) t.colori.emplace_back(4, kGiallo);
        tabella.push_back(std::move(t));
    }
    // Ranks are given after the nameless clubs have been dropped, so the numbering has no gaps.
    for (size_t i = 0; i < tabella.size(); ++i) tabella[i].celle[0] = posizione(int(i) + 1);
    return tabella;
}

// ---------------------------------------------------------------------------------------------
// "Con giocatori" of the clubs.

QString formatoClassificaCircoliGiocatori() {
    return QStringLiteral(
        ">.      |<Sigla  |<Circolo                                  |<Citta                        "
        "|<Prov.|<Punti tot.|<P.ti validi|<Tot.G.|<G.Ut.|<Media");
}

std::vector<RigaTabella> classificaCircoliGiocatori(const std::vector<Record> &giocatori, int k, int n,
                                                    const NomeCircolo &nomeCircolo) {
    // Players coded ".." get no club row, but their scores stay in the list to keep the indexes
    // aligned.
    const GruppiPerPunteggio gruppi = raggruppa(
        giocatori, "SiglaCircolo", k, [](const QString &sigla) { return sigla != QLatin1String(".."); });
    const std::vector<std::int32_t> &punteggi = gruppi.punteggi;
    std::vector<RigaTabella> tabella;
    int rango = 0;
    for (size_t indice : gruppi.ordine) {
        const Gruppo *c = &gruppi.gruppi[indice];
        const std::int32_t validi = c->migliori.sommaPunteggi();
        RigaTabella t;
        // Here "G.Ut." counts players, not results: the smaller of K and the club's players.
        // "Media" divides by the full K even for a smaller club: 600 points with K = 5 and N = 4
        // give 600 / 5 / 4 = 30.
        t.celle = {posizione(++rango),
                   c->codice,
                   nomeCircolo(Trim(c->codice)),
                   QString(),
                   QString(),
                   cifre(c->puntiTotali),
                   cifre(validi),
                   cifre(c->giocatori),
                   cifre(std::min(k, c->giocatori)),
                   k != 0 && n != 0 ? cifre(Int(double(validi) / k / n + 0.5)) : QString()};
        colora(t, 1, kColonneRighe - 1, kVerde);
        tabella.push_back(std::move(t));
        int inseriti = 0;
        // The lookup cannot fail, since the group's code was taken from one of these same records.
        for (size_t i : gruppi.giocatori.at(c->codice)) {
            const Record &g = giocatori[i];
            RigaTabella p;
            // Score order with record order among equals is also the best list's rule, so for
            // scores above 0 the first K players here are those summed in "P.ti validi".
            const bool contato = ++inseriti <= k;
            // Column 1 carries the position stored in the player file by riempiClassificaGenerale;
            // it is as recent as the last run of that function.
            p.celle = {QStringLiteral("."),
                       cifre(CLng(g.val("PosizioneChallenge"))) + QStringLiteral("°"),
                       senzaNul(g.get("CognomeNome")),
                       QString(),
                       QString(),
                       Str(punteggi[i]),
                       QString(),
                       Str(numero(g, "NumeroGareDisputate")),
                       contato ? Str(numero(g, "NumeroRisultatiValidi")) : QString(),
                       QString()};
            if (contato) colora(p, 1, kColonneRighe - 1, kGiallo);
            tabella.push_back(std::move(p));
        }
    }
    return tabella;
}

// ---------------------------------------------------------------------------------------------
// The club detail.

QString formatoDettaglioCircolo() {
    // The bar at the end opens column 8 with no heading; the loop then adds twelve more, for 8 + 1
    // + 12 = 21 columns.
    QString f =
        QStringLiteral("<n.  |<.Giocatore                 |<.Ct.|<.Anno|<Punti |<Disp.|<Va.|<.Cl.   |");
    for (int i = 1; i <= 12; ++i) f += QStringLiteral("|<T.") + Str(i) + QStringLiteral("  ");
    return f;
}

QString annoNascitaDettaglio(const QString &anno) {
    const QString a = senzaNul(anno);
    // The test accepts plain digits only, so the conversion below always gets a number from 0 to
    // 99. "07" gives "2007" and "85" gives "1985", while an empty text gives just "19".
    auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (a.size() == 2 && cifra(a.at(0)) && cifra(a.at(1)))
        return (a.toInt() < 30 ? QStringLiteral("20") : QStringLiteral("19")) + a;
    return QStringLiteral("19") + a;
}

std::vector<RigaTabella> dettaglioCircolo(const std::vector<Record> &giocatori, const QString &sigla, int k,
                                          int n) {
    // Both lists grow together, so one index from perPunteggio finds a player and his score. The
    // pointers refer to the caller's records, which outlive this call.
    std::vector<const Record *> club;
    std::vector<std::int32_t> punteggi;
    for (const Record &g : giocatori)
        if (g.get("SiglaCircolo") == sigla) {
            club.push_back(&g);
            punteggi.push_back(punteggioClassifica(g));
        }
    std::vector<RigaTabella> tabella;
    // Performances start at column 9, so N of them end at N + 8: N = 6 colours up to column 14.
    // The limit of 20 is the last column of the grid.
    const int ultimaColorata = std::min(n + 8, 20);
    for (size_t i : perPunteggio(punteggi)) {
        const Record &g = *club[i];
        RigaTabella t;
        const QString pos = senzaNul(g.get("PosizioneChallenge"));
        // The rank in column 0 is the one within the club; the position in the whole circuit goes
        // to column 7 and is left empty when the stored text is not numeric.
        t.celle = {posizione(int(tabella.size()) + 1),
                   senzaNul(g.get("CognomeNome")),
                   senzaNul(g.get("Categoria")),
                   annoNascitaDettaglio(g.get("AnnoNascita")),
                   Str(punteggi[i]),
                   senzaNul(g.get("NumeroGareDisputate")),
                   senzaNul(g.get("NumeroRisultatiValidi")),
                   cellaNumerica(pos) ? Str(Val(pos)) + QStringLiteral("°") : QString(),
                   QString()};
        const QString risultati = g.get("RisultatiGara");
        // Twelve performances are shown whatever N is, to match the headings; one that reads 0
        // becomes an empty cell.
        for (int j = 0; j < 12; ++j) {
            const double p = Val(risultati.mid(j * kLunghezzaRisultatoGara, 4));
            t.celle << (p > 0 ? cifre(p) : QString());
        }
        // The row is not yet in the table, so the size is its rank counted from 0 and the test
        // holds for the first K rows.
        if (int(tabella.size()) < k) colora(t, 1, ultimaColorata, kArancioChiaro);
        tabella.push_back(std::move(t));
    }
    return tabella;
}

// ---------------------------------------------------------------------------------------------
// The schools.

QString formatoClassificaScuole() {
    return QStringLiteral(
        ">.      |<Sigla  |<Scuola                                   |<Citta                        "
        "|<Prov.|<Punti tot.|<P.ti validi|<Tot.G.|<G.Ut.|<Media");
}

// A code that reads as 0, such as blanks or "00000", makes no school. Grouping goes by text, not
// value, so "00012" and "12   " would be two schools.
std::vector<RigaTabella> classificaScuole(const std::vector<Record> &giocatori, int k,
                                          const DatiDellaScuola &datiScuola) {
    // Beneath a school only the players of exactly its code.
    const GruppiPerPunteggio gruppi =
        raggruppa(giocatori, "CodiceScuola", k, [](const QString &codice) { return Val(codice) > 0; });
    const std::vector<std::int32_t> &punteggi = gruppi.punteggi;
    std::vector<RigaTabella> tabella;
    int rango = 0;
    for (size_t indice : gruppi.ordine) {
        const Gruppo *s = &gruppi.gruppi[indice];
        const std::int32_t validi = s->migliori.sommaPunteggi();
        const DatiScuola d = datiScuola(Trim(s->codice));
        // The row is remembered by index because adding the players may move the table's elements
        // and leave a reference dangling.
        const size_t rigaScuola = tabella.size();
        RigaTabella t;
        t.celle = {posizione(++rango),
                   s->codice,
                   d.TipoScuola + QStringLiteral(" ") + d.Denominazione,
                   d.Citta,
                   d.Provincia,
                   cifre(s->puntiTotali),
                   cifre(validi),
                   cifre(s->giocatori),
                   QString(),
                   QString()};
        colora(t, 1, kColonneRighe - 1, kVerde);
        tabella.push_back(std::move(t));
        int inseriti = 0;
        std::int32_t utili = 0;
        // The players are added in score order while the valid results of the first K are summed
        // for the school row above them.
        for (size_t i : gruppi.giocatori.at(s->codice)) {
            const Record &g = giocatori[i];
            const bool contato = ++inseriti <= k;
            const std::int32_t valide = numero(g, "NumeroRisultatiValidi");
            RigaTabella p;
            p.celle = {QStringLiteral("."),
                       QString(),
                       senzaNul(g.get("CognomeNome")),
                       QString(),
                       QString(),
                       Str(punteggi[i]),
                       QString(),
                       Str(numero(g, "NumeroGareDisputate")),
                       contato ? Str(valide) : QString(),
                       QString()};
            if (contato) {
                utili += valide;
                colora(p, 1, kColonneRighe - 1, kGiallo);
            }
            tabella.push_back(std::move(p));
        }
        // The school's last two cells can be filled only now that its players have been counted.
        // With 250 points and 20 valid results "Media" is 12.5, shown as 13.
        QStringList &c = tabella[rigaScuola].celle;
        c[8] = cifre(utili);
        c[9] = utili != 0 ? cifre(arrotonda(double(validi) / utili)) : QString();
    }
    return tabella;
}

void soloClassificaScuole(GridData &griglia) {
    std::vector<RigaTabella> scuole;
    for (int r = 1; r < griglia.Rows(); ++r) {
        // In these rows column 1 holds the code for a school and is empty for a player, which is
        // what tells them apart. The club table would not do: its player rows carry a position
        // there.
        if (Trim(griglia.TextMatrix(r, 1)).isEmpty()) continue;
        RigaTabella t;
        // The rows are collected before scriviRighe cuts the grid. Column 0 needs no new numbers,
        // as the ranks counted schools alone.
        t.celle = griglia.riga(r);
        // White must come first: the two yellow entries that follow override it in their columns.
        colora(t, 1, kColonneRighe - 1, kBianco);
        t.colori.emplace_back(2, kGiallo);
        t.colori.emplace_back(4, kGiallo);
        scuole.push_back(std::move(t));
    }
    scriviRighe(griglia, scuole);
}

}  // namespace talmor
