/*
 * Fills grids with circuit statistics: activity by club, participation by sex, class and birth
 * year, and figures by province and region. Tournament and player records are scanned into
 * optional counters, which stay empty until something is added and so print as blanks instead of
 * zeros. The geographic tables share one counting pass, driven by a matching function, and a
 * lookup object that remembers its answers. Rows are then written, coloured and totalled; where a
 * sort is needed, it comes before numbering and before the total row, which must stay last.
 */
#include "circuits/standings/StatisticheChallenge.h"

#include <QColor>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"

namespace talmor {

using basic::Trim;
using basic::Val;

namespace {

const QColor kGialloChiaro(255, 255, 128);
const QColor kGialloPallido(255, 255, 192);
const QColor kVerdeChiaro(128, 255, 128);
const QColor kRosaChiaro(255, 192, 192);
const QColor kCiano(128, 255, 255);
const QColor kVerde(0, 255, 0);
const QString kTotale = QStringLiteral("T O T A L E");
const QString kTrattini = QStringLiteral("--------------");

void colora(GridData &g, int r, int c, const QColor &colore) {
    // Colouring moves the grid's current cell and leaves it there, so code that sorts afterwards
    // has to set its own row and column.
    g.setRow(r);
    g.setCol(c);
    g.setCellBackColor(colore);
}

void colora(GridData &g, int r, int da, int a, const QColor &colore) {
    // Both end columns are included.
    for (int c = da; c <= a; ++c) colora(g, r, c, colore);
}

// A figure read from a text field, kept within 32 bits.
std::int32_t valore32(const QString &testo) {
    const double v = Val(testo);
    // The limits are tested on the double, since converting an out-of-range double to a 32-bit
    // integer is undefined in C++. Inside them the fraction is cut, not rounded: "12.9" gives 12.
    if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(v));
}

std::int32_t somma32(std::int32_t a, std::int32_t b) {
    // The sum is made in 64 bits and then clamped, so a counter at 2147483647 stays there when 1
    // is added instead of wrapping to a negative number.
    const long long s = static_cast<long long>(a) + b;
    return static_cast<std::int32_t>(std::clamp<long long>(s, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The 64-bit result lets callers add several counters without overflow.
long long comeZero(const Cifra &c) { return c.value_or(0); }

// The figures of one province, region or total of the geographic tables.
struct Conteggio {
    // A region name or a province code, depending on which function built the entry; the matching
    // function passed to conta must suit it.
    QString chiave;
    // Empty means nothing was ever added, which is not the same as zero: testoCifra prints the
    // first as blank and the second as "0".
    Cifra tornei, partecipanti, residenti, presenze, qualificati;

    // Decides whether a row is worth listing. The qualified players are not part of the sum; a
    // caller that wants them adds them itself.
    long long attivita() const {
        return comeZero(tornei) + comeZero(partecipanti) + comeZero(residenti) + comeZero(presenze);
    }
    void aggiungiTorneo(const Record &t) {
        aggiungi(tornei, 1);
        aggiungi(partecipanti, valore32(t.get("NumPartecipanti")));
    }
    void aggiungiGiocatore(const Record &g) {
        aggiungi(residenti, 1);
        // A player with no games still sets the counter, to 0, so a province with residents shows
        // "0" attendances rather than a blank.
        aggiungi(presenze, valore32(g.get("NumeroGareDisputate")));
        if (giocatoreQualificato(g)) aggiungi(qualificati, 1);
    }
    // Empty figures are added as zero, so after the first row all five totals hold a value; a
    // total to which no row was added stays blank.
    void sommaRiga(const Conteggio &riga) {
        aggiungi(tornei, riga.tornei.value_or(0));
        aggiungi(partecipanti, riga.partecipanti.value_or(0));
        aggiungi(residenti, riga.residenti.value_or(0));
        aggiungi(presenze, riga.presenze.value_or(0));
        aggiungi(qualificati, riga.qualificati.value_or(0));
    }
    Cifra cifra(int i) const {
        // The order here is the column order of the geographic tables, whose fill loops run i from
        // 0 to 4. An index outside that range would read past the array.
        const Cifra *c[] = {&tornei, &partecipanti, &residenti, &presenze, &qualificati};
        return *c[i];
    }
};

// The two scans over the coded tournaments and the players; `corrisponde` tells whether an entry
// matches a province field; `anche` receives every figure added to a matching entry.
void conta(std::vector<Conteggio> &voci, const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
           const std::function<bool(const Conteggio &, const QString &)> &corrisponde, Conteggio *anche = nullptr) {
    for (const Record &t : tornei) {
        // Tournaments without a code are left out of the geographic figures, whereas players are
        // counted whatever their record holds, provided their province matches.
        if (!torneoCodificato(t)) continue;
        const QString provincia = t.get("Provincia");
        // The loop does not stop at the first match: if two entries share a key, both receive the
        // record and `anche` receives it twice. A record matching no entry is counted nowhere.
        for (Conteggio &v : voci)
            if (corrisponde(v, provincia)) {
                v.aggiungiTorneo(t);
                if (anche) anche->aggiungiTorneo(t);
            }
    }
    for (const Record &g : giocatori) {
        const QString provincia = g.get("ProvinciaResidenza");
        for (Conteggio &v : voci)
            if (corrisponde(v, provincia)) {
                v.aggiungiGiocatore(g);
                if (anche) anche->aggiungiGiocatore(g);
            }
    }
}

// The regions named by the records, once each, sorted by character codes.
std::vector<Conteggio> vociRegioni(const std::vector<VoceProvinciaRegione> &tabella) {
    QStringList nomi;
    for (const VoceProvinciaRegione &v : tabella)
        if (!nomi.contains(v.regione)) nomi << v.regione;
    // Sorted here because the tables list regions in the order of this vector and do no sorting of
    // their own.
    std::sort(nomi.begin(), nomi.end(), [](const QString &a, const QString &b) { return a < b; });
    std::vector<Conteggio> voci;
    for (const QString &n : nomi) voci.push_back({n, {}, {}, {}, {}, {}});
    return voci;
}

// One entry for each table row, in table order; a code repeated in the table gives repeated
// entries, since nothing merges them.
std::vector<Conteggio> vociProvince(const std::vector<VoceProvinciaRegione> &tabella) {
    std::vector<Conteggio> voci;
    for (const VoceProvinciaRegione &v : tabella) voci.push_back({v.sigla, {}, {}, {}, {}, {}});
    return voci;
}

std::function<bool(const Conteggio &, const QString &)> perRegione(RicercheGeografiche &ricerche) {
    // The lookup object is captured by reference and must outlive the returned function. This runs
    // for each pairing of record and region, which is bearable because the object remembers each
    // province's region.
    return [&ricerche](const Conteggio &v, const QString &provincia) {
        return ricerche.regioneProvincia(provincia) == v.chiave;
    };
}

// Compares the field exactly as stored, with no trimming or change of case.
bool perProvincia(const Conteggio &v, const QString &provincia) { return v.chiave == provincia; }

// The two heading rows of the geographic tables: the format string, then row 1 from `colonna0`.
void intestazioni(GridData &g, const QString &formato, int colonne, int primaCifra, const QString &ci16) {
    g.Clear();
    g.setRows(2);
    g.setCols(colonne);
    // Both heading rows are fixed, so data rows start at index 2, the index nuovaRiga returns on
    // its first call after this.
    g.setFixedRows(2);
    g.setFormatString(formato);
    g.setTextMatrix(1, 0, QStringLiteral("."));
    // Second-line headings for the five figures, in the order of Conteggio::cifra; the last one is
    // a parameter because the tables spell it differently.
    const QString seconda[] = {QStringLiteral("Organizzati"), QStringLiteral("Tornei Org."),
                               QStringLiteral("Residenti"), QStringLiteral("Residenti"), ci16};
    for (int i = 0; i < 5; ++i) g.setTextMatrix(1, primaCifra + i, seconda[i]);
}

int nuovaRiga(GridData &g) {
    g.setRows(g.Rows() + 1);
    return g.Rows() - 1;
}

}  // namespace

// Adding 0 to an empty figure turns it into 0, so a call alone is enough to make the cell print
// "0".
void aggiungi(Cifra &cifra, std::int32_t v) { cifra = somma32(cifra.value_or(0), v); }

QString testoCifra(const Cifra &cifra) { return cifra ? QString::number(*cifra) : QString(); }

bool torneoCodificato(const Record &torneo) {
    if (torneo.maiScritto("idTorneo")) return false;
    QString codice = torneo.get("idTorneo");
    // Zero bytes are removed before trimming, so a field holding nothing but zero bytes and blanks
    // counts as uncoded.
    codice.remove(QChar(0));
    return !Trim(codice).isEmpty();
}

bool giocatoreQualificato(const Record &giocatore) {
    const QString flag = giocatore.get("FlagAmmissione");
    return !flag.isEmpty() && flag.at(0).unicode() > u'0';
}

void copiaPerStampa(const GridData &da, GridData &a, bool puntoColonna0, const QString &formato) {
    a.Clear();
    a.setRows(da.Rows());
    a.setCols(da.Cols());
    // Limited to the row count, so that a source with fewer rows than its fixed rows does not ask
    // for more than exist.
    a.setFixedRows(std::min(da.FixedRows(), da.Rows()));
    if (!formato.isEmpty()) a.setFormatString(formato);
    // The widths are set after the format string so that those of the source grid are the last
    // ones applied. Colours are not copied.
    for (int c = 0; c < da.Cols(); ++c) a.setColWidth(c, da.ColWidth(c));
    for (int r = 0; r < da.Rows(); ++r)
        for (int c = 0; c < da.Cols(); ++c)
            a.setTextMatrix(r, c, puntoColonna0 && c == 0 ? QStringLiteral(".") : da.TextMatrix(r, c));
}

// ---------------------------------------------------------------------------------------------
// Club activity.

QString leggiNomeFileTabellaCircoli(const Installazione &inst) {
    const QString percorso = inst.percorso(kNomeFileCircoli);
    // A missing file, an empty one and an empty first entry all lead to the default table name, so
    // the caller gets a name in each case.
    if (!QFile::exists(percorso)) return kTabellaCircoliNormale;
    FileTestoLettura f(percorso);
    if (f.eof()) return kTabellaCircoliNormale;
    const QString nome = f.leggiVoce();
    return nome.isEmpty() ? kTabellaCircoliNormale : nome;
}

QStringList codiciTabellaCircoli(const Installazione &inst, const QString &nome) {
    // The name is checked before it is joined into a path. A rejected name and a table that does
    // not exist both give an empty list, with no error raised.
    if (!nomeFileValido(nome)) return {};
    const QString percorso = inst.percorso(QStringLiteral("tabelle\\") + nome);
    if (!QFile::exists(percorso)) return {};
    FileCasuale f(percorso, 128, FileCasuale::Apertura::SoloEsistente);
    QStringList codici;
    const int n = f.numeroRecord();
    for (int i = 1; i <= n; ++i) {
        const Record r = f.leggiRecord(i, layoutTabellaCircoli());
        // Slots whose club name is blank once zero bytes are removed are skipped. The code itself
        // is returned as stored, since it is compared directly with record fields later.
        QString nomeCircolo = r.get("NomeCircolo");
        nomeCircolo.remove(QChar(0));
        if (!Trim(nomeCircolo).isEmpty()) codici << r.get("CodiceCircolo");
    }
    return codici;
}

QString mediaPartecipanti(std::int32_t partecipanti, std::int32_t tornei) {
    // One decimal, halves upward: 25 participants in 4 tournaments give 62.5, plus 0.5 is 63,
    // hence 6.3. Starting with 10.0 keeps the product out of integer arithmetic. The tournament
    // count must not be zero.
    const double media = basic::Int(10.0 * partecipanti / tornei + 0.5) / 10.0;
    return basic::CStr(media);
}

void riempiAttivitaCircolo(GridData &g, const QStringList &codici, const std::vector<Record> &tornei,
                           const std::vector<Record> &giocatori, const RicercheCircolo &ricerche) {
    struct Slot {
        QString codice;
        Cifra partecipanti, tornei, soci, presenze, qualificati;
    };
    const int n = static_cast<int>(codici.size());
    // Slot 0 holds the total, 1 to n the clubs of the table, and n + 1 the players whose club code
    // is "..".
    std::vector<Slot> slot(n + 2);
    for (int i = 0; i < n; ++i) slot[i + 1].codice = codici[i];
    for (const Record &t : tornei) {
        if (!torneoCodificato(t)) continue;
        const QString organizzatore = t.get("CircoloOrganizzatore").left(2);
        // Stops at n, so the last slot gets no tournaments. The organiser is matched on its first
        // two characters, the player's club further down on the whole field.
        for (int i = 1; i <= n; ++i)
            if (slot[i].codice == organizzatore) {
                aggiungi(slot[i].partecipanti, valore32(t.get("NumPartecipanti")));
                aggiungi(slot[i].tornei, 1);
            }
    }

    g.Clear();
    g.setRows(3);
    g.setFixedRows(2);
    g.setFormatString(QStringLiteral("<n.   |<Circolo                          |<Pr.  |<Numero Tornei|<Numero "
                                     "Partec.|<Media part.|<Giocatori/torneo|<Presenze giocatori|Qualif."));
    // One column more than the format string describes: column 9 carries the sort key and is
    // dropped after the sort.
    g.setCols(10);
    g.setTextMatrix(1, 0, QStringLiteral("."));
    g.setTextMatrix(1, 3, QStringLiteral("Organizzati"));
    g.setTextMatrix(1, 4, QStringLiteral("Tornei Org."));
    g.setTextMatrix(1, 6, QStringLiteral("Tesserati"));
    g.setTextMatrix(1, 7, QStringLiteral("Tesserati"));
    g.setTextMatrix(1, 8, QStringLiteral("CI16"));
    slot[n + 1].codice = QStringLiteral("..");

    for (const Record &p : giocatori) {
        const QString sigla = p.get("SiglaCircolo");
        for (int i = 1; i <= n + 1; ++i)
            if (slot[i].codice == sigla) {
                aggiungi(slot[i].soci, 1);
                aggiungi(slot[i].presenze, valore32(p.get("NumeroGareDisputate")));
                if (giocatoreQualificato(p)) aggiungi(slot[i].qualificati, 1);
            }
    }

    Slot &totale = slot[0];
    for (int i = 1; i <= n + 1; ++i) {
        const Slot &s = slot[i];
        // Clubs with no figure above zero get no row, and so no number either.
        if (comeZero(s.partecipanti) + comeZero(s.tornei) + comeZero(s.soci) + comeZero(s.presenze) +
                comeZero(s.qualificati) <= 0)
            continue;
        // The last row of the grid is a blank one waiting to be filled. Each listed club fills it
        // and appends another, and the one left over is removed after the loop.
        const int r = g.Rows() - 1;
        const QString provincia = ricerche.provinciaCircolo(s.codice);
        g.setTextMatrix(r, 1, ricerche.nomeCircolo(s.codice));
        g.setTextMatrix(r, 2, provincia);
        g.setTextMatrix(r, 3, testoCifra(s.tornei));
        g.setTextMatrix(r, 4, testoCifra(s.partecipanti));
        // Participants and tournaments are added together for each matching tournament, so a
        // non-zero participant figure implies that the tournament count holds a value of at least
        // 1.
        if (comeZero(s.partecipanti) != 0)
            g.setTextMatrix(r, 5, mediaPartecipanti(*s.partecipanti, *s.tornei));
        g.setTextMatrix(r, 6, testoCifra(s.soci));
        g.setTextMatrix(r, 7, testoCifra(s.presenze));
        g.setTextMatrix(r, 8, testoCifra(s.qualificati));
        // Region followed by province: sorting on this one text groups the clubs by region and,
        // within it, by province.
        g.setTextMatrix(r, 9, ricerche.regioneProvincia(provincia) + provincia);
        aggiungi(totale.tornei, s.tornei.value_or(0));
        aggiungi(totale.partecipanti, s.partecipanti.value_or(0));
        aggiungi(totale.soci, s.soci.value_or(0));
        aggiungi(totale.presenze, s.presenze.value_or(0));
        aggiungi(totale.qualificati, s.qualificati.value_or(0));
        colora(g, r, 1, 2, kGialloChiaro);
        colora(g, r, 3, 5, kVerdeChiaro);
        colora(g, r, 8, kRosaChiaro);
        nuovaRiga(g);
    }
    g.setRows(g.Rows() - 1);
    // With no club listed only the two heading rows remain and there is nothing to sort. Otherwise
    // the selection runs from row 2 to the last, on the key column, so the headings stay out of
    // it.
    if (g.Rows() > 2) {
        g.setRow(2);
        g.setRowSel(g.Rows() - 1);
        g.setCol(9);
        g.setColSel(9);
        g.setSort(Ordinamento::TestoCrescente);
    }
    // Numbered after the sort so that the numbers follow the displayed order: row 2 becomes "1".
    for (int r = 2; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r - 1));
    g.setCols(9);

    // The total row is appended after sorting and numbering; earlier, it would have been sorted
    // among the clubs and given a number.
    const int r = nuovaRiga(g);
    g.setTextMatrix(r, 0, QStringLiteral("."));
    g.setTextMatrix(r, 1, kTotale);
    g.setTextMatrix(r, 3, testoCifra(totale.tornei));
    g.setTextMatrix(r, 4, testoCifra(totale.partecipanti));
    if (comeZero(totale.tornei) != 0) g.setTextMatrix(r, 5, mediaPartecipanti(comeZero(totale.partecipanti), *totale.tornei));
    g.setTextMatrix(r, 6, testoCifra(totale.soci));
    g.setTextMatrix(r, 7, testoCifra(totale.presenze));
    g.setTextMatrix(r, 8, testoCifra(totale.qualificati));
    colora(g, r, 1, g.Cols() - 1, kCiano);
}

// ---------------------------------------------------------------------------------------------
// Participation figures.

QString formatoPartecipazione() {
    return QStringLiteral("<|<                             |<            |<                        |<          "
                          "|<                        |<          |<                |<Pulcini |<Giovan.|<Cadetti "
                          "|<Allievi  |<Totale  ");
}

QString testoQuota(long long percento) { return QStringLiteral(" ") + QString::number(percento) + u'%'; }

void riempiPartecipazione(GridData &g, const GridData &classifica, const std::vector<Record> &tornei,
                          const std::vector<Record> &giocatori, int numeroPartecipanti) {
    g.Clear();
    g.setRows(7);
    g.setCols(13);
    g.setFormatString(formatoPartecipazione());
    const QString etichette[] = {QStringLiteral("Totale"), QStringLiteral("Maschi"), QStringLiteral("Femmine")};
    // The three labels repeat over two blocks: rows 1 to 3 for participations and 4 to 6 for
    // participants. Row 4 gives (4 - 1) % 3 = 0, again "Totale".
    for (int r = 1; r <= 6; ++r) g.setTextMatrix(r, 7, etichette[(r - 1) % 3]);

    std::int32_t partecipazioni = 0, numeroTornei = 0;
    for (const Record &t : tornei) {
        const std::int32_t v = valore32(t.get("NumPartecipanti"));
        partecipazioni = somma32(partecipazioni, v);
        // Tournaments without participants do not enter the divisor of the average, so planned but
        // empty ones do not lower it. Unlike the other tables, this count does not ask for a
        // tournament code.
        if (v > 0) ++numeroTornei;
    }

    std::int32_t maschi = 0, femmine = 0;
    struct Anno {
        int anno;
        Cifra femmine, maschi;
    };
    std::vector<Anno> anni;
    for (const Record &p : giocatori) {
        const QString sesso = p.get("Sesso");
        // Whatever is not "M" goes to the second counter, so the two add up to the number of
        // player records. The yearly figures below take exactly "M" or "F".
        if (sesso == QLatin1String("M")) ++maschi;
        else ++femmine;
        const int anno = static_cast<int>(Val(p.get("AnnoNascita")));
        // A year that is blank or does not begin with a number reads as 0; the player still counts
        // in the overall figures above but in no year.
        if (anno == 0) continue;
        auto it = std::find_if(anni.begin(), anni.end(), [anno](const Anno &a) { return a.anno == anno; });
        if (it == anni.end()) {
            // At most 25 different years are kept, in order of first appearance. Once full, new
            // years are ignored while players of known years are still counted.
            if (anni.size() >= 25) continue;
            anni.push_back({anno, {}, {}});
            // Taken again after push_back, which may move the elements and leave the old iterator
            // invalid.
            it = anni.end() - 1;
        }
        if (sesso == QLatin1String("F")) aggiungi(it->femmine, 1);
        if (sesso == QLatin1String("M")) aggiungi(it->maschi, 1);
    }
    std::stable_sort(anni.begin(), anni.end(), [](const Anno &a, const Anno &b) { return a.anno < b.anno; });

    // Class rows from the standings: the "S" and "Eta" cells, "Partec." fourth from the right.
    const QStringList classi = {QStringLiteral("P"), QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("A")};
    auto perClasse = [&](int rigaTotale, bool partecipazioni) {
        // First index: 0 all, 1 male, 2 female. Second index: the position of the class in
        // `classi`. The three lines are written to consecutive rows from rigaTotale.
        std::int32_t conta[3][4] = {};
        const int colonnaPartec = classifica.Cols() - 4;
        for (int r = 1; r < classifica.Rows(); ++r) {
            const QString sesso = classifica.TextMatrix(r, 6);
            const int k = static_cast<int>(classi.indexOf(classifica.TextMatrix(r, 5)));
            // A row with another class or sex is left out of the total too, so the first line
            // matches the sum of the two below it.
            if (k < 0 || (sesso != QLatin1String("M") && sesso != QLatin1String("F"))) continue;
            // The same scan serves both blocks: it adds up the participation cells for the first
            // and counts each row as 1 for the second.
            const std::int32_t v =
                partecipazioni ? basic::CLng(Val(classifica.TextMatrix(r, colonnaPartec))) : 1;
            conta[0][k] = somma32(conta[0][k], v);
            conta[sesso == QLatin1String("M") ? 1 : 2][k] = somma32(conta[sesso == QLatin1String("M") ? 1 : 2][k], v);
        }
        for (int s = 0; s < 3; ++s) {
            std::int32_t somma = 0;
            for (int k = 0; k < 4; ++k) {
                // Classes take columns 8 to 11 in the order of `classi`, which matches the
                // headings of the format string; column 12 holds the sum of the row.
                g.setTextMatrix(rigaTotale + s, 8 + k, QString::number(conta[s][k]));
                somma = somma32(somma, conta[s][k]);
            }
            g.setTextMatrix(rigaTotale + s, 12, QString::number(somma));
        }
    };
    perClasse(1, true);

    // Without a tournament that had participants there is no average, and the whole left side
    // stays blank; the class figures on the right are written regardless.
    if (numeroTornei > 0) {
        g.setTextMatrix(1, 1, QStringLiteral("Partecipazioni n."));
        g.setTextMatrix(1, 2, QString::number(partecipazioni));
        g.setTextMatrix(1, 3, QStringLiteral("N.Tornei"));
        g.setTextMatrix(1, 4, QString::number(numeroTornei));
        g.setTextMatrix(1, 5, QStringLiteral("Media"));
        g.setTextMatrix(1, 6, QString::number(basic::arrotonda(double(partecipazioni) / numeroTornei)));
        g.setTextMatrix(4, 1, QStringLiteral("Partecipanti"));
        g.setTextMatrix(4, 2, QString::number(numeroPartecipanti));
        g.setTextMatrix(4, 3, QStringLiteral("Maschi"));
        g.setTextMatrix(4, 4, QString::number(maschi));
        g.setTextMatrix(4, 5, QStringLiteral("Femmine"));
        g.setTextMatrix(4, 6, QString::number(femmine));
        // The shares are taken of the number passed in, not of the two counters added, so they
        // reach 100% only when the two agree. Zero would make the division meaningless.
        if (numeroPartecipanti != 0) {
            g.setTextMatrix(5, 4, testoQuota(basic::arrotonda(100.0 * maschi / numeroPartecipanti)));
            g.setTextMatrix(5, 6, testoQuota(basic::arrotonda(100.0 * femmine / numeroPartecipanti)));
        }
    }
    perClasse(4, false);

    // One row beyond the two blocks, left blank as a separator; the birth years start at row 8.
    g.setRows(8);
    for (const Anno &a : anni) {
        const int r = nuovaRiga(g);
        g.setTextMatrix(r, 1, QStringLiteral("Anno nascita: ") + basic::Str(a.anno));
        g.setTextMatrix(r, 3, testoCifra(a.maschi));
        g.setTextMatrix(r, 5, testoCifra(a.femmine));
        // Zero when the players of that year have neither "M" nor "F"; the row then keeps its
        // label without shares. For 1 male and 7 females the shares are 12.5 and 87.5, printed as
        // 12% and 88%.
        const double tutti = double(comeZero(a.maschi)) + double(comeZero(a.femmine));
        if (tutti == 0) continue;
        // To the nearest whole number, a half to the even neighbour.
        g.setTextMatrix(r, 4, testoQuota(static_cast<long long>(std::nearbyint(comeZero(a.maschi) / tutti * 100))));
        g.setTextMatrix(r, 6, testoQuota(static_cast<long long>(std::nearbyint(comeZero(a.femmine) / tutti * 100))));
    }
    // Highlights the "Totale" row of each block across all 13 columns.
    for (int r : {1, 4}) colora(g, r, 0, 12, kVerde);
}

// ---------------------------------------------------------------------------------------------
// Geographic statistics.

std::vector<VoceProvinciaRegione> leggiTabellaProvinceRegioni(const QString &percorso, int massimo) {
    // A missing table is an error here, unlike the club table, whose absence just gives an empty
    // list.
    if (!QFile::exists(percorso)) throw ErroreBasic::suFile(errn::FileNotFound, percorso, percorso);
    FileTestoLettura f(percorso);
    std::vector<VoceProvinciaRegione> voci;
    while (static_cast<int>(voci.size()) < massimo) {
        // Entries are groups of four values, of which the first (code) and the fourth (region) are
        // kept. A file ending inside a group loses that incomplete group: 10 values give 2
        // entries.
        QString v[4];
        for (QString &voce : v) {
            if (f.eof()) return voci;
            voce = f.leggiVoce();
        }
        voci.push_back({v[0], v[3]});
    }
    return voci;
}

RicercheGeografiche::RicercheGeografiche(std::function<QString(const QString &)> nomeProvincia,
                                         std::function<QString(const QString &)> regioneProvincia,
                                         std::function<std::optional<double>(const QString &)> popolazioneProvincia,
                                         std::function<double(const QString &)> popolazioneRegione)
    : nome_(std::move(nomeProvincia)),
      regione_(std::move(regioneProvincia)),
      popProvincia_(std::move(popolazioneProvincia)),
      popRegione_(std::move(popolazioneRegione)) {}

RicercheGeografiche RicercheGeografiche::archivio(const Installazione &inst) {
    // The functions keep a pointer to the installation, not a copy, so it must outlive the
    // returned object.
    const Installazione *i = &inst;
    return RicercheGeografiche([i](const QString &s) { return funNomeProvincia(*i, s); },
                               [i](const QString &s) { return funRegioneProvincia(*i, s); },
                               [i](const QString &s) { return funPopolazioneProvincia(*i, s); },
                               [i](const QString &r) { return funPopolazioneRegione(*i, r); });
}

namespace {
template <typename M, typename F>
auto ricorda(M &mappa, const QString &chiave, const F &sorgente) {
    // The source is asked once for each key, and an empty answer is remembered as well. A later
    // change in the source is therefore not seen by the same lookup object.
    auto it = mappa.find(chiave);
    if (it == mappa.end()) it = mappa.emplace(chiave, sorgente(chiave)).first;
    return it->second;
}
}  // namespace

QString RicercheGeografiche::nomeProvincia(const QString &s) { return ricorda(nomi_, s, nome_); }
QString RicercheGeografiche::regioneProvincia(const QString &s) { return ricorda(regioni_, s, regione_); }
std::optional<double> RicercheGeografiche::popolazioneProvincia(const QString &s) {
    return ricorda(popProvince_, s, popProvincia_);
}
double RicercheGeografiche::popolazioneRegione(const QString &r) { return ricorda(popRegioni_, r, popRegione_); }

QString testoPopolazione(std::optional<double> popolazione) {
    // An unknown population and one of zero look alike in the table: both cells stay blank.
    if (!popolazione || *popolazione == 0) return {};
    return basic::Format(*popolazione, QStringLiteral("##,###,###"));
}

namespace {

// Provinces and regions of the first geographic command: the listed rows, then the totals.
void riempiGeografiche(GridData &g, std::vector<Conteggio> voci, bool regioni, const std::vector<Record> &tornei,
                       const std::vector<Record> &giocatori, RicercheGeografiche &ricerche) {
    // `voci` is the function's own copy, so the counts start from the entries handed over and the
    // caller's vector is not changed.
    if (regioni) conta(voci, tornei, giocatori, perRegione(ricerche));
    else conta(voci, tornei, giocatori, perProvincia);
    intestazioni(g,
                 regioni ? QStringLiteral("<n.   |<      |>Popolazione   |<Regione              |<Numero Tornei|<Numero "
                                          "Partec.|<Giocatori/torneo|<Presenze giocatori|Qualif.")
                         : QStringLiteral("<n.   |<Sigla  |>Popolazione |<Provincia            |<Numero Tornei|<Numero "
                                          "Partec.|<Giocatori/torneo|<Presenze giocatori|<Qualif."),
                 9, 4, QStringLiteral("CI16"));
    Conteggio totale;
    // Stays empty when no region is listed, which leaves the total cell blank. It adds up the
    // listed regions only, not those skipped for lack of activity.
    std::optional<double> popolazioneTotale;
    int elencate = 0;
    for (const Conteggio &v : voci) {
        // Skipped entries do not advance `elencate`, so the numbers in column 0 run without gaps.
        if (v.attivita() + (regioni ? comeZero(v.qualificati) : 0) <= 0) continue;
        const int r = nuovaRiga(g);
        g.setTextMatrix(r, 0, QString::number(++elencate));
        if (regioni) {
            const double pop = ricerche.popolazioneRegione(v.chiave);
            g.setTextMatrix(r, 2, testoPopolazione(pop));
            g.setTextMatrix(r, 3, v.chiave);
            popolazioneTotale = popolazioneTotale.value_or(0) + pop;
            colora(g, r, 3, kGialloChiaro);
        } else {
            g.setTextMatrix(r, 1, v.chiave);
            g.setTextMatrix(r, 2, testoPopolazione(ricerche.popolazioneProvincia(v.chiave)));
            g.setTextMatrix(r, 3, ricerche.nomeProvincia(v.chiave));
            colora(g, r, 2, kGialloPallido);
            colora(g, r, 3, kGialloChiaro);
            colora(g, r, 8, kGialloPallido);
        }
        // Here an empty figure prints as a blank cell, while riempiRegioniEProvince writes " 0"
        // for it in its region and province rows.
        for (int i = 0; i < 5; ++i) g.setTextMatrix(r, 4 + i, testoCifra(v.cifra(i)));
        totale.sommaRiga(v);
    }
    const int r = nuovaRiga(g);
    g.setTextMatrix(r, 0, QStringLiteral("."));
    // The province table has no population total, and its label takes the population column
    // instead.
    if (regioni) {
        g.setTextMatrix(r, 2, testoPopolazione(popolazioneTotale));
        g.setTextMatrix(r, 3, kTotale);
    } else {
        g.setTextMatrix(r, 2, kTotale);
    }
    for (int i = 0; i < 5; ++i) g.setTextMatrix(r, 4 + i, testoCifra(totale.cifra(i)));
    colora(g, r, 1, 8, kVerdeChiaro);
}

// A count of a region or province row: a blank and the number, " 0" without a value.
QString testoContato(const Cifra &c) { return QStringLiteral(" ") + QString::number(comeZero(c)); }

}  // namespace

void riempiStatisticheProvince(GridData &g, const std::vector<VoceProvinciaRegione> &tabella,
                               const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                               RicercheGeografiche &ricerche) {
    riempiGeografiche(g, vociProvince(tabella), false, tornei, giocatori, ricerche);
}

void riempiStatisticheRegioni(GridData &g, const std::vector<VoceProvinciaRegione> &tabella,
                              const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                              RicercheGeografiche &ricerche) {
    riempiGeografiche(g, vociRegioni(tabella), true, tornei, giocatori, ricerche);
}

void riempiRegioniEProvince(GridData &g, const std::vector<VoceProvinciaRegione> &tabella,
                            const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                            RicercheGeografiche &ricerche) {
    std::vector<Conteggio> regioni = vociRegioni(tabella);
    Conteggio totale;
    // The grand total is gathered during the region count alone. Region names are unique in the
    // list, so a record enters it at most once; passing it to the province count as well would
    // double it.
    conta(regioni, tornei, giocatori, perRegione(ricerche), &totale);
    std::vector<Conteggio> province = vociProvince(tabella);
    conta(province, tornei, giocatori, perProvincia);

    intestazioni(g,
                 QStringLiteral("<Regione              |<Provincia          |>popolazione     |<Numero Tornei|<Numero "
                                "Partec.|<Giocatori/torneo|<Presenze giocatori|<Qualif."),
                 8, 3, QStringLiteral("CI 16"));
    auto cifre = [&g](int r, const Conteggio &v) {
        for (int i = 0; i < 5; ++i) g.setTextMatrix(r, 3 + i, testoContato(v.cifra(i)));
    };
    bool elencate = false;
    for (const Conteggio &regione : regioni) {
        // An inactive region is skipped together with its provinces, but what was counted for it
        // is already in the grand total.
        if (regione.attivita() <= 0) continue;
        elencate = true;
        int r = nuovaRiga(g);
        g.setTextMatrix(r, 0, regione.chiave);
        g.setTextMatrix(r, 1, kTrattini);
        g.setTextMatrix(r, 2, testoPopolazione(ricerche.popolazioneRegione(regione.chiave)));
        cifre(r, regione);
        colora(g, r, 0, 7, kVerdeChiaro);
        for (const Conteggio &provincia : province) {
            // The province list is walked again under each region, picking those the lookup
            // assigns to it, so provinces keep their table order inside a region.
            if (provincia.attivita() <= 0 || ricerche.regioneProvincia(provincia.chiave) != regione.chiave) continue;
            r = nuovaRiga(g);
            g.setTextMatrix(r, 0, QStringLiteral("."));
            g.setTextMatrix(r, 1, ricerche.nomeProvincia(provincia.chiave));
            g.setTextMatrix(r, 2, testoPopolazione(ricerche.popolazioneProvincia(provincia.chiave)));
            cifre(r, provincia);
            colora(g, r, 1, kGialloChiaro);
            colora(g, r, 2, kGialloPallido);
            colora(g, r, 7, kGialloPallido);
        }
    }
    // With no region listed, one blank row stands between the headings and the dashes.
    if (!elencate) nuovaRiga(g);
    int r = nuovaRiga(g);
    for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(r, c, kTrattini);
    r = nuovaRiga(g);
    g.setTextMatrix(r, 0, kTotale);
    // The totals use testoCifra, so a figure to which nothing was added is blank here, not " 0" as
    // in the rows above.
    for (int i = 0; i < 5; ++i) g.setTextMatrix(r, 3 + i, testoCifra(totale.cifra(i)));
    colora(g, r, 0, 7, kVerdeChiaro);
}

}  // namespace talmor
