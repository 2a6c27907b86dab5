/*
 * Builds two listings in a grid: the standings cut down to the first m rows of each group, and the
 * qualified players read from the open player file. For the first, the answer becomes m, one of
 * the two key lists names the groups, and tieniMigliori marks, drops and re-sorts the rows. Keys
 * have to be spelled exactly as chiaveRiga joins the grid cells, or no row matches them. Rank
 * inside a group is plain row order, so the best are kept when the grid arrives already ranked.
 * The second listing filters records, sorts them by name and numbers them last.
 */
#include "circuits/standings/MiglioriQualificati.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kColonnaGiocatore = 1;
constexpr int kColonnaAnno = 4;

// The order of the two parts depends on the grouping and must agree with the key lists: year then
// sex gives "2008M" as in chiaviAnnoSesso, sex then class gives "MP" as in chiaviSessoFascia.
QString chiaveRiga(const GridData &g, int r, GruppoMigliori gruppo) {
    return gruppo == GruppoMigliori::AnnoSesso ? g.TextMatrix(r, kColonnaAnno) + g.TextMatrix(r, kColonnaSesso)
                                               : g.TextMatrix(r, kColonnaSesso) + g.TextMatrix(r, kColonnaFascia);
}

// The data rows of the grid put in the given order (indices of the rows as they stand), with their
// texts and background colours; the rows not named go.
void riordinaRighe(GridData &g, const std::vector<int> &ordine) {
    struct Cella {
        QString testo;
        QColor sfondo;
    };
    // Texts and colours are copied out before the grid is cut to its heading row, because that cut
    // discards the cells the new order still has to read.
    std::vector<std::vector<Cella>> righe;
    righe.reserve(ordine.size());
    for (int r : ordine) {
        std::vector<Cella> celle;
        for (int c = 0; c < g.Cols(); ++c) celle.push_back({g.TextMatrix(r, c), g.cellBackColor(r, c)});
        righe.push_back(std::move(celle));
    }
    g.setRows(1);
    g.setRows(int(righe.size()) + 1);
    for (int r = 1; r <= int(righe.size()); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            const Cella &x = righe[size_t(r - 1)][size_t(c)];
            g.setTextMatrix(r, c, x.testo);
            // An invalid colour means there is none to restore, so such a cell is left as the new
            // row has it. The colour setter works on the current cell, hence the row and column
            // set first.
            if (x.sfondo.isValid()) {
                g.setRow(r);
                g.setCol(c);
                g.setCellBackColor(x.sfondo);
            }
        }
}
}  // namespace

int numeroMigliori(const QString &risposta) {
    double v = 0;
    try {
        v = Val(risposta);
    } catch (const ErroreBasic &) {
        // A number too large for a double: far above any group.
        v = risposta.trimmed().startsWith(u'-') ? 0 : 32767;
    }
    // Both limits are tested before CInt so that its argument stays in 16-bit range: 40000 gives
    // 32767 and -40000 gives 0, while 2.5 gives 2 and 3.5 gives 4.
    if (v >= 32767) return 32767;
    if (v < -32768) return 0;
    return CInt(v);
}

QStringList chiaviAnnoSesso(FileCasuale &giocatori) {
    QStringList chiavi;
    const int quanti = giocatori.numeroRecord();
    for (int i = 1; i <= quanti; ++i) {
        const Record g = giocatori.leggiRecord(i, layoutGiocatoreChallenge());
        const QString chiave = g.get("AnnoNascita") + g.get("Sesso");
        // Once the list is full the scan still runs to the last record, but further new keys are
        // ignored.
        if (!chiavi.contains(chiave) && chiavi.size() < kChiaviAnnoSesso) chiavi << chiave;
    }
    return chiavi;
}

const QStringList &chiaviSessoFascia() {
    static const QStringList c{"MP", "MG", "MC", "MA", "FP", "FG", "FC", "FA"};
    return c;
}

void tieniMigliori(GridData &g, GruppoMigliori gruppo, const QStringList &chiavi, int m) {
    const int righe = g.Rows();
    std::vector<bool> marcata(size_t(std::max(righe, 1)), false);
    for (const QString &chiave : chiavi) {
        int contatore = 0;
        for (int r = 1; r < righe; ++r) {
            if (chiaveRiga(g, r, gruppo) != chiave) continue;
            // The counter stops at m, so from then on each further row of the key is marked. With
            // m = 2 and a key on rows 3, 5, 9 and 12, rows 3 and 5 stay and 9 and 12 go.
            if (contatore == m) {
                g.setTextMatrix(r, kColonnaGiocatore, kMarcatoreMigliori);
                marcata[size_t(r)] = true;
            } else {
                ++contatore;
            }
        }
    }
    std::vector<int> ordine;
    for (int r = 1; r < righe; ++r) ordine.push_back(r);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return g.TextMatrix(a, kColonnaGiocatore).compare(g.TextMatrix(b, kColonnaGiocatore), Qt::CaseSensitive) < 0;
    });
    // Removal follows the row flags, not the marker text, so a row whose own name happened to
    // equal the marker would stay.
    std::erase_if(ordine, [&](int r) { return marcata[size_t(r)]; });
    riordinaRighe(g, ordine);
    // With the heading row alone there is no row 1 to select for the score sort.
    if (g.Rows() <= 1) return;
    g.setRow(1);
    g.setCol(kColonnaPunteggio);
    g.setSort(Ordinamento::NumericoDecrescente);
}

QString formatoElencoQualificati() { return QStringLiteral("<n.    |<.Giocatore                         |<.Cat.|<Elo   |<.AN.|<.Eta|<.S|<.Circolo                |<.Citta                  |<.Pr. |<.Regione              "); }

bool qualificatoChallenge(const Record &giocatore) {
    // A zero byte (code 0) and a blank (code 32) both lie below "0" (code 48), so unwritten or
    // blank flags do not qualify; "1" and letters do.
    const QString flag = giocatore.get("FlagAmmissione");
    return !flag.isEmpty() && flag.at(0).unicode() > u'0';
}

QStringList celleElencoQualificati(const Record &g, const QString &nomeCircolo, const QString &regione) {
    QStringList c{QString()};
    for (const char *campo : {"CognomeNome", "Categoria", "EloGiovanile", "AnnoNascita", "FasciaEta", "Sesso"})
        c << senzaNul(g.get(campo));
    c << nomeCircolo << senzaNul(g.get("Citta")) << senzaNul(g.get("ProvinciaResidenza")) << regione;
    return c;
}

void riempiElencoQualificati(GridData &griglia, FileCasuale &giocatori,
                             const std::function<QString(const QString &)> &nomeCircolo,
                             const std::function<QString(const QString &)> &regione) {
    griglia.setRows(1);
    griglia.setFormatString(formatoElencoQualificati());
    const int quanti = giocatori.numeroRecord();
    for (int i = 1; i <= quanti; ++i) {
        const Record g = giocatori.leggiRecord(i, layoutGiocatoreChallenge());
        if (!qualificatoChallenge(g)) continue;
        const QStringList celle =
            celleElencoQualificati(g, nomeCircolo(g.get("SiglaCircolo")), regione(g.get("ProvinciaResidenza")));
        const int r = griglia.Rows();
        griglia.setRows(r + 1);
        for (int c = 0; c < celle.size(); ++c) griglia.setTextMatrix(r, c, celle.at(c));
    }
    if (griglia.Rows() <= 1) return;
    // Numbers are written after the name sort; given earlier, they would move with their rows and
    // come out of sequence.
    griglia.setRow(1);
    griglia.setCol(kColonnaGiocatore);
    griglia.setSort(Ordinamento::TestoCrescente);
    for (int r = 1; r < griglia.Rows(); ++r) griglia.setTextMatrix(r, 0, Str(r));
}

}  // namespace talmor
