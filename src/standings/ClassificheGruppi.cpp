/*
 * Builds two families of standings reports in a 20-column grid from player records already ranked:
 * players listed inside their group, and groups ranked against each other by totals. The entry
 * points classificaPerGruppo and classificaFraGruppi read the tournament's files, then hand plain
 * records and name lookups to functions that work only in memory. Record i sits at index i - 1, so
 * an index plus one is the pairing number shown. In the reports between groups the keys are mended
 * first, then totalled and ranked, then drawn; riduciASoloScuole needs the finished schools grid,
 * whose marks show it the school rows.
 */
#include "standings/ClassificheGruppi.h"

#include <QColor>
#include <algorithm>
#include <map>
#include <memory>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/RicercheComando.h"
#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

namespace {

const QColor kRosso(255, 0, 0), kBlu(0, 0, 255), kBianco(255, 255, 255), kNero(0, 0, 0);
const QString kBande = QStringLiteral("CAGPUS");

void colora(GridData &g, int riga, int colonna, const QColor &sfondo, const QColor &testo) {
    g.setRow(riga);
    g.setCol(colonna);
    g.setCellBackColor(sfondo);
    g.setCellForeColor(testo);
}

// One more row at the end of the grid; its number.
int aggiungiRiga(GridData &g) {
    g.setRows(g.Rows() + 1);
    return g.Rows() - 1;
}

// Empty row, heading row coloured red with white text in columns 1 to 19, empty row: the heading
// row's number.
int aggiungiIntestazione(GridData &g) {
    aggiungiRiga(g);
    const int riga = aggiungiRiga(g);
    // Column 0 keeps its own colours; the schools report paints it later for numbered schools
    // only.
    for (int c = 1; c < 20; ++c) colora(g, riga, c, kRosso, kBianco);
    aggiungiRiga(g);
    return riga;
}

// The header row of the 20 columns, and nothing below it.
void preparaGriglia(GridData &g, const QString &tipo) {
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(20);
    g.setFormatString(kFormatoClassificheGruppi);
    // The format string ends in "|", which opens a twenty-first column; setting 20 again cuts it
    // off.
    g.setCols(20);
    if (tipoTorneo(tipo).spareggio == Spareggio::SonnebornBerger)
        g.setTextMatrix(0, 12, QStringLiteral("Sonn."));
}

// A grid left with its header alone keeps one empty row under it.
void rigaVuotaSeSolaIntestazione(GridData &g) {
    if (g.Rows() == 1) g.setRows(2);
}

// Column 13 shows the cut for the individual Buchholz types ("S", "A") only.
bool mostraScarto(const QString &tipo) {
    const TipoTorneo &t = tipoTorneo(tipo);
    return t.spareggio == Spareggio::Buchholz && !t.squadre;
}

// A player's row: the stored fields as they are, the standing values as regional numbers.
void scriviGiocatore(GridData &g, const Record &r, int sorteggio, const QString &tipo, const QString &modoElo,
                     const QString &circolo) {
    const int riga = aggiungiRiga(g);
    // Column 12 shows the difference, column 13 the cut itself: a Buholz of 20.5 with a Scarto of
    // 3 gives 17.5 and, where mostraScarto allows it, 3.
    const double buh = r.val("Buholz"), sca = r.val("Scarto");
    const bool tagliata = modoElo == QLatin1String("1") || modoElo == QLatin1String("3");
    // The entries stand in column order and the loop below reads exactly 20 of them, so columns 15
    // and 17 need their empty entries to keep the later ones in place.
    const QStringList celle = {
        Trim(r.get("PosizioneClassifica")) + QStringLiteral("°"),
        QString::number(sorteggio),
        r.get("CognomeNome"),
        r.get("Categoria"),
        r.get("EloCorrente"),
        r.get("Sesso"),
        Right(r.get("DataNascita"), 2),
        r.get("FasciaEta"),
        r.get("Citta"),
        r.get("SiglaProvincia"),
        circolo,
        CStr(r.val("TotalePunti")),
        CStr(buh - sca),
        mostraScarto(tipo) ? CStr(sca) : QString(),
        CStr(r.val("NumeroVittorie")),
        QString(),
        r.get("Ritirato"),
        QString(),
        r.get("VariazioneEloIntera"),
        tagliata ? r.get("PerformanceRatingTagliata") : r.get("PerformanceRatingIntera"),
    };
    for (int c = 0; c < 20; ++c) g.setTextMatrix(riga, c, celle[c]);
    for (int c : {2, 11, 12, 13}) colora(g, riga, c, kBlu, kBianco);
}

// The indices of the records in order of PosizioneClassifica (record order among equal positions).
std::vector<int> ordinePerPosizione(const std::vector<Record> &giocatori) {
    std::vector<double> posizione;
    posizione.reserve(giocatori.size());
    for (const Record &r : giocatori) posizione.push_back(r.val("PosizioneClassifica"));
    std::vector<int> ordine(giocatori.size());
    for (size_t i = 0; i < ordine.size(); ++i) ordine[i] = int(i);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return posizione[a] < posizione[b]; });
    return ordine;
}

// gruppiPerGruppo and the member lists both take their keys from here, untrimmed, so the two match
// exactly. For SessoFascia a sex "F" and a band "A" give "FA".
QString chiavePerGruppo(VistaPerGruppo::Chiave k, const Record &r) {
    using K = VistaPerGruppo::Chiave;
    switch (k) {
        case K::SessoFascia:
            return r.get("Sesso") + r.get("FasciaEta");
        case K::Fascia:
            return r.get("FasciaEta");
        case K::Sesso:
            return r.get("Sesso");
        case K::Circolo:
            return r.get("Circolo");
        case K::Scuola:
            return r.get("CodiceScuola");
        case K::Categoria:
            return r.get("Categoria");
    }
    return {};
}

// Only the last character is tested, so one check serves both "A" and "FA". An empty key or one
// ending in a blank is refused.
bool fasciaAmmessa(const QString &chiave) {
    return !chiave.isEmpty() && kBande.contains(chiave.back());
}

// The letters "U" and "S", also admitted by kBande, have no name here and are shown as they are.
QString nomeFascia(QChar banda) {
    switch (banda.unicode()) {
        case 'A':
            return QStringLiteral("Allievi");
        case 'C':
            return QStringLiteral("Cadetti");
        case 'G':
            return QStringLiteral("Giovanissimi");
        case 'P':
            return QStringLiteral("Pulcini");
        default:
            return QString(banda);
    }
}

QString sessoEsteso(const QString &lettera) {
    return lettera == QLatin1String("F") ? QStringLiteral("Femminile") : QStringLiteral("Maschile");
}

QString nomeScuola(const DatiScuola &d) {
    return d.TipoScuola + QStringLiteral(" ") + d.Denominazione;
}

// Records 1 to n of an open player file.
std::vector<Record> leggiGiocatori(FileCasuale &f, int n) {
    // A negative n would turn into a huge size in reserve, hence the lower bound of 0; the loop
    // then reads nothing and the list is empty.
    std::vector<Record> giocatori;
    giocatori.reserve(std::max(n, 0));
    for (int i = 1; i <= n; ++i) giocatori.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
    return giocatori;
}

}  // namespace

// Both functions share one lookup object, and each holds a reference that keeps it alive after
// this returns, for as long as either function or a copy of it exists.
NomiGruppi nomiGruppiInstallazione(const Installazione &inst) {
    auto ricerche = std::make_shared<RicercheComando>(inst);
    NomiGruppi n;
    n.circolo = [ricerche](const QString &codice) { return ricerche->nomeCircolo(codice); };
    n.scuola = [ricerche](const QString &codice) { return ricerche->datiScuola(codice); };
    return n;
}

// The height jumps at the limit: 21 rows give 5145, 22 rows give 6500.
int altezzaPerRighe(int righe) {
    return righe <= 21 ? 245 * righe : 6500;
}

// ---- Within groups -------------------------------------------------------------------------------

const std::vector<VistaPerGruppo> &vistePerGruppo() {
    using K = VistaPerGruppo::Chiave;
    // Built once and kept, so references to its entries stay valid. The two flags are
    // circoloIntero, then larghezzeAdattate: the club and category views show whole club names,
    // the two age views have fitted columns.
    static const std::vector<VistaPerGruppo> v = {
        {"mnuClassificaFasciaEtaSesso", QStringLiteral("Classifica per fascia di età al "), K::SessoFascia,
         false, true},
        {"mnuClassificaFasciaEta", QStringLiteral("Classifica per fascia di età al "), K::Fascia, false,
         true},
        {"mnuClassificaPerSesso", QStringLiteral("Classifica per sesso al "), K::Sesso, false, false},
        {"mnuClassificaCircolo", QStringLiteral("Classifica per circolo al "), K::Circolo, true, false},
        {"mnuClassificaScuole", QStringLiteral("Classifica per scuola al "), K::Scuola, false, false},
        {"mnuClassificaPerCategoria", QStringLiteral("Classifica per categoria al "), K::Categoria, true,
         false},
    };
    return v;
}

std::vector<QString> gruppiPerGruppo(const VistaPerGruppo &vista, const std::vector<Record> &giocatori) {
    using K = VistaPerGruppo::Chiave;
    // Both headings appear even when no player has that sex, or when there are no players at all.
    if (vista.chiave == K::Sesso) return {QStringLiteral("M"), QStringLiteral("F")};
    const bool soloFasce = vista.chiave == K::SessoFascia || vista.chiave == K::Fascia;
    std::vector<QString> gruppi;
    for (const Record &r : giocatori) {
        const QString k = chiavePerGruppo(vista.chiave, r);
        // Players outside the admitted bands open no group, so they do not appear in an age view.
        if (soloFasce && !fasciaAmmessa(k)) continue;
        if (std::find(gruppi.begin(), gruppi.end(), k) == gruppi.end()) gruppi.push_back(k);
    }
    return gruppi;
}

void riempiClassificaPerGruppo(const VistaPerGruppo &vista, const QString &tipo, const QString &modoElo,
                               const std::vector<Record> &giocatori, const NomiGruppi &nomi, GridData &g) {
    using K = VistaPerGruppo::Chiave;
    preparaGriglia(g, tipo);
    const std::vector<QString> gruppi = gruppiPerGruppo(vista, giocatori);
    const std::vector<int> ordine = ordinePerPosizione(giocatori);
    // Each player's key once, and his members' list per group in order of position.
    std::map<QString, std::vector<int>> membri;
    // Going through the players by position fills each list already ranked, while the groups
    // themselves keep the order of gruppiPerGruppo.
    for (int i : ordine) membri[chiavePerGruppo(vista.chiave, giocatori[i])].push_back(i);
    const bool eta = vista.chiave == K::SessoFascia || vista.chiave == K::Fascia;
    for (const QString &k : gruppi) {
        const int riga = aggiungiIntestazione(g);
        g.setTextMatrix(riga, 2,
                        eta ? QStringLiteral("Raggruppamento di età:") : QStringLiteral("Raggruppamento:"));
        QString testo8, testo10;
        switch (vista.chiave) {
            case K::SessoFascia:
                // For "FA" the first character gives Femminile and the last Allievi. back() needs
                // a non-empty key, which fasciaAmmessa has already ensured.
                testo8 = sessoEsteso(k.left(1));
                testo10 = nomeFascia(k.back());
                break;
            case K::Fascia:
                testo10 = nomeFascia(k.back());
                break;
            case K::Sesso:
                testo8 = sessoEsteso(k);
                break;
            case K::Circolo:
                testo8 = QStringLiteral("Circolo:");
                testo10 = Left(nomi.circolo(k), 15);
                break;
            case K::Scuola:
                testo8 = QStringLiteral("Scuola:");
                testo10 = nomeScuola(nomi.scuola(k));
                break;
            case K::Categoria:
                testo8 = QStringLiteral("Categoria:");
                testo10 = k;
                break;
        }
        g.setTextMatrix(riga, 8, testo8);
        g.setTextMatrix(riga, 10, testo10);
        auto it = membri.find(k);
        // Only the fixed keys "M" and "F" can lack a list, as the other keys come from the records
        // themselves; the heading then stands alone.
        if (it == membri.end()) continue;
        for (int i : it->second) {
            const Record &r = giocatori[i];
            const QString circolo = nomi.circolo(r.get("Circolo"));
            scriviGiocatore(g, r, i + 1, tipo, modoElo, vista.circoloIntero ? circolo : Left(circolo, 15));
        }
    }
    rigaVuotaSeSolaIntestazione(g);
}

void classificaPerGruppo(const Installazione &inst, const Stato &stato, const VistaPerGruppo &vista,
                         GridData &griglia) {
    std::vector<Record> giocatori;
    if (stato.NumeroGiocatori > 0) {
        FileCasuale f =
            FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        giocatori = leggiGiocatori(f, stato.NumeroGiocatori);
        f.chiudi();
    }
    riempiClassificaPerGruppo(vista, Left(stato.TipoAccoppiamento, 1), Left(stato.TipoTabellaElo, 1),
                              giocatori, nomiGruppiInstallazione(inst), griglia);
}

// ---- Between groups ------------------------------------------------------------------------------

namespace {

// Both Raggruppamento kinds fall to the default and group by the same field; they differ only in
// contaPrimiN.
const char *campoChiave(TipoFraGruppi t) {
    switch (t) {
        case TipoFraGruppi::Circoli:
            return "Circolo";
        case TipoFraGruppi::Scuole:
            return "CodiceScuola";
        default:
            return "GruppoClassifica";
    }
}

bool contaPrimiN(TipoFraGruppi t) {
    return t != TipoFraGruppi::Raggruppamento;
}

}  // namespace

bool riparaChiaveFraGruppi(TipoFraGruppi tipo, Record &g) {
    const char *campo = campoChiave(tipo);
    switch (tipo) {
        case TipoFraGruppi::Circoli:
            return false;
        case TipoFraGruppi::Scuole:
            // The key is tested by value: "00012" counts 12 and stays, "00000" counts 0 and is
            // blanked. Five blanks also count 0 but are already in the wanted form, so the record
            // is not written for nothing.
            if (Val(g.get(campo)) != 0 || g.get(campo) == QString(5, QLatin1Char(' '))) return false;
            break;
        case TipoFraGruppi::Raggruppamento:
        case TipoFraGruppi::RaggruppamentoLimitato:
            if (!g.maiScritto(campo)) return false;
            break;
    }
    g.set(campo, QString());
    return true;
}

// Two passes in different orders: record order fixes the place of each group, and position order
// then makes the first n members met the best placed.
std::vector<GruppoFra> totaliFraGruppi(TipoFraGruppi tipo, int n, const std::vector<Record> &giocatori) {
    const char *campo = campoChiave(tipo);
    std::vector<GruppoFra> gruppi;
    std::map<QString, size_t> indice;
    for (const Record &r : giocatori) {
        // Trimmed, so codes that differ only in the blanks around them fall in one group; blank
        // keys form a group of their own.
        const QString k = Trim(r.get(campo));
        if (indice.emplace(k, gruppi.size()).second) gruppi.push_back(GruppoFra{k});
    }
    for (int i : ordinePerPosizione(giocatori)) {
        const Record &r = giocatori[i];
        GruppoFra &gr = gruppi[indice.at(Trim(r.get(campo)))];
        ++gr.membri;
        // membri has already been raised, so the test is on this member's place in the group: with
        // n 4 and six members, contati ends at 4 and membri at 6. With n 0 no values are added.
        if (contaPrimiN(tipo) && gr.membri > n) continue;
        ++gr.contati;
        gr.punti += r.val("TotalePunti");
        gr.buholzTagliato += r.val("Buholz") - r.val("Scarto");
        gr.scarto += r.val("Scarto");
    }
    // Sorting comes last, since the indices held in indice fit the unsorted list only.
    std::stable_sort(gruppi.begin(), gruppi.end(), [](const GruppoFra &a, const GruppoFra &b) {
        if (a.punti != b.punti) return a.punti > b.punti;
        if (a.buholzTagliato != b.buholzTagliato) return a.buholzTagliato > b.buholzTagliato;
        return a.scarto > b.scarto;
    });
    return gruppi;
}

void riempiClassificaFraGruppi(TipoFraGruppi tipo, const QString &tipoTorneo, const QString &modoElo,
                               const std::vector<GruppoFra> &gruppi, const std::vector<Record> &giocatori,
                               const NomiGruppi &nomi, GridData &g) {
    preparaGriglia(g, tipoTorneo);
    const char *campo = campoChiave(tipo);
    std::map<QString, std::vector<int>> membri;
    // The keys must be trimmed as in totaliFraGruppi, or the lookup by gr.chiave below would miss.
    for (int i : ordinePerPosizione(giocatori)) membri[Trim(giocatori[i].get(campo))].push_back(i);
    const bool conteggio = tipo == TipoFraGruppi::Circoli || tipo == TipoFraGruppi::Scuole;
    for (const GruppoFra &gr : gruppi) {
        const int riga = aggiungiIntestazione(g);
        switch (tipo) {
            case TipoFraGruppi::Circoli:
                g.setTextMatrix(riga, 2, gr.chiave + QStringLiteral(" ") + nomi.circolo(gr.chiave));
                break;
            case TipoFraGruppi::Scuole:
                // The group of players without a school keeps its heading and totals but gets no
                // name and no mark, so the numbering below passes over it.
                if (Val(gr.chiave) > 0) {
                    const DatiScuola d = nomi.scuola(gr.chiave);
                    // A temporary mark for the numbering pass; player rows cannot match it, as
                    // their column 0 ends in "°".
                    g.setTextMatrix(riga, 0, QStringLiteral("**"));
                    g.setTextMatrix(riga, 2, nomeScuola(d));
                    g.setTextMatrix(riga, 4, QStringLiteral("n. ") + gr.chiave);
                    g.setTextMatrix(riga, 8, d.Citta);
                    g.setTextMatrix(riga, 9, d.Provincia);
                }
                break;
            case TipoFraGruppi::Raggruppamento:
            case TipoFraGruppi::RaggruppamentoLimitato:
                g.setTextMatrix(riga, 2, QStringLiteral("Raggruppamento:"));
                g.setTextMatrix(riga, 8, gr.chiave);
                break;
        }
        // Str puts a blank before a number that is not negative, so 4 counted of 6 reads
        // "Gioc.Validi:  4/ 6".
        if (conteggio)
            g.setTextMatrix(
                riga, 10,
                QStringLiteral("Gioc.Validi: ") + Str(gr.contati) + QStringLiteral("/") + Str(gr.membri));
        g.setTextMatrix(riga, 11, CStr(gr.punti));
        g.setTextMatrix(riga, 12, CStr(gr.buholzTagliato));
        g.setTextMatrix(riga, 13, CStr(gr.scarto));
        auto it = membri.find(gr.chiave);
        if (it == membri.end()) continue;
        for (int i : it->second) {
            const Record &r = giocatori[i];
            scriviGiocatore(g, r, i + 1, tipoTorneo, modoElo, Left(nomi.circolo(r.get("Circolo")), 15));
        }
    }
    if (tipo == TipoFraGruppi::Scuole) {
        // The named schools in row order; the group without a school is ranked but not numbered.
        int rango = 0;
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, 0) != QLatin1String("**")) continue;
            g.setTextMatrix(r, 0, Str(++rango) + QStringLiteral("°"));
            colora(g, r, 0, kRosso, kBianco);
            // The mark moves to column 1, where riduciASoloScuole looks for it; in player rows
            // that column holds the pairing number.
            g.setTextMatrix(r, 1, QStringLiteral("**"));
        }
    }
    rigaVuotaSeSolaIntestazione(g);
}

void riduciASoloScuole(GridData &g) {
    g.setFormatString(kFormatoSoloScuole);
    // Width 0 hides these columns without removing them, so the mark in column 1 can still be read
    // below.
    for (int c : {1, 3, 4, 5, 6, 7}) g.setColWidth(c, 0);
    g.setCols(14);
    // From the bottom up, so a removal shifts only rows already visited.
    for (int r = g.Rows() - 1; r >= 1; --r) {
        if (g.TextMatrix(r, 1) == QLatin1String("**")) continue;
        // With a school row left the grid has at least three rows at this point, so the other
        // branch is reached only when there is no school at all.
        if (g.Rows() > 2) {
            g.RemoveItem(r);
        } else {
            // The grid keeps one row under its header: emptied in place of removed.
            g.setRows(1);
            g.setRows(2);
        }
    }
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 1) != QLatin1String("**")) continue;
        // Only school rows remain, from row 1 on, so the row number is the rank.
        g.setTextMatrix(r, 0, Str(r) + QStringLiteral("°"));
        for (int c = 1; c < 14; ++c) colora(g, r, c, kBianco, kNero);
    }
}

void classificaFraGruppi(const Installazione &inst, const Stato &stato, TipoFraGruppi tipo,
                         GridData &griglia) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    int n = 0;
    if (contaPrimiN(tipo)) {
        FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        n = int(Val(t.leggiRecord(1, layoutRecordTorneo()).get("NumeroRisultatiGruppo")));
        t.chiudi();
    }
    std::vector<Record> giocatori;
    if (stato.NumeroGiocatori > 0) {
        FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        giocatori = leggiGiocatori(f, stato.NumeroGiocatori);
        // Mending must come before the totals, so the grouping sees the same keys as the file.
        // Index 0 is record 1.
        for (size_t i = 0; i < giocatori.size(); ++i)
            if (riparaChiaveFraGruppi(tipo, giocatori[i])) f.scriviRecord(int(i) + 1, giocatori[i]);
        f.chiudi();
    }
    // N is held to one digit: 12 counts as 9, a negative value as 0, which leaves the totals at 0.
    const std::vector<GruppoFra> gruppi = totaliFraGruppi(tipo, std::clamp(n, 0, 9), giocatori);
    riempiClassificaFraGruppi(tipo, Left(stato.TipoAccoppiamento, 1), Left(stato.TipoTabellaElo, 1), gruppi,
                              giocatori, nomiGruppiInstallazione(inst), griglia);
}

}  // namespace talmor
