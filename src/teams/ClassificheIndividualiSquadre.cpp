/*
 * Builds the team window's player grids as plain text rows, without touching the widgets. The
 * standings path copies a computed grid row by row, moves some columns, then follows the record
 * number in column 1 to the player record and from there to the team record. The roster boards use
 * the same lookup on finished rows, so column 1 must still hold that number. The crosstable starts
 * from the player records instead and takes them by position.
 */
#include "teams/ClassificheIndividualiSquadre.h"

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "teams/Squadre.h"
#include "teams/TestiSquadre.h"

namespace talmor {

using namespace basic;

// Sections count from 0, so "Squadra" is column 9 and the boards are column 10; adding or removing
// one here also shifts kColonne, kColonnaSquadra, kColonnaScacchiere and kSpostamenti.
const QString kFormatoClassificaIndividuale = QStringLiteral(
    "<n. |<Sort.|<Giocatore                          |<ct.   |<Pr. |>ELO  |<S |<An. |<Citta                "
    "|<Squadra"
    "                |<Scacchiera per turno |<Punti|Buh.|Sca.|>N.V.|>V.Elo |<PRA ");

namespace {

constexpr int kColonne = 17, kColonnaSquadra = 9;

// The moves of the main grid's columns, target ← source; every source is read from the main grid,
// so none reads a cell another move wrote.
struct Spostamento {
    int verso, da;
};
constexpr Spostamento kSpostamenti[] = {{4, 9}, {5, 4}, {6, 5}, {7, 6}, {15, 18}, {16, 19}};

// A cell outside the grid reads as empty, so a player record without a row in the main grid still
// gets a full row.
QString cella(const GridData &g, int r, int c) {
    return r < g.Rows() && c < g.Cols() ? testoCellaSquadre(g.TextMatrix(r, c)) : QString();
}

// The player record that column 1 names, or nullptr when it holds no positive record number.
const Record *giocatoreDellaRiga(const QStringList &riga, const std::vector<Record> &giocatori) {
    // Val gives 0 for an empty cell, which the next test rejects; record numbers start at 1, so
    // "5" selects index 4.
    const double n = Val(riga.value(1));
    if (n < 1 || n > double(giocatori.size())) return nullptr;
    return &giocatori[std::size_t(n) - 1];
}

// NomeSquadra of the player's team, or nothing for a player without one.
QString nomeSquadraDi(const Record &g, const std::vector<Record> &squadre) {
    // The upper bound covers a team number past the end of the team file: team 9 of 8 gives an
    // empty name.
    const int t = squadraDi(g);
    if (t < 1 || t > int(squadre.size())) return QString();
    return testoCellaSquadre(squadre[std::size_t(t) - 1].get("NomeSquadra"));
}

}  // namespace

RigheSquadre classificaIndividuale(const GridData &principale, const std::vector<Record> &giocatori,
                                   const std::vector<Record> &squadre) {
    RigheSquadre out;
    const int n = int(giocatori.size());
    out.righe.reserve(std::size_t(n));
    out.courier.assign(std::size_t(n), false);
    for (int r = 1; r <= n; ++r) {
        QStringList riga;
        riga.reserve(kColonne);
        for (int c = 0; c < kColonne; ++c) riga << cella(principale, r, c);
        for (const Spostamento &s : kSpostamenti) riga[s.verso] = cella(principale, r, s.da);
        if (const Record *g = giocatoreDellaRiga(riga, giocatori)) {
            // The main window's column 9 (the province) never stands under "Squadra".
            riga[kColonnaSquadra] = nomeSquadraDi(*g, squadre);
            riga[kColonnaScacchiere] = testoCellaSquadre(g->get("ScacchieraTurno"));
            out.courier[std::size_t(r) - 1] = true;
        }
        out.righe.push_back(std::move(riga));
    }
    return out;
}

void colonnaScacchieraRosa(std::vector<QStringList> &righe, const std::vector<Record> &giocatori) {
    for (QStringList &riga : righe) {
        QString testo;
        if (const Record *g = giocatoreDellaRiga(riga, giocatori)) {
            const QString lettera = Trim(testoCellaSquadre(g->get("OrdineScacchiera")));
            // Only the first letter counts: "D" is 68, 68 - 64 = 4, and Str supplies the leading
            // blank of " 4a".
            if (!lettera.isEmpty() && lettera.at(0) >= QLatin1Char('A'))
                testo = Str(Asc(lettera) - 64) + QStringLiteral("a");
        }
        // Assigned even when the text is empty, so the boards by round never remain under the new
        // header.
        riga[kColonnaScacchiere] = testo;
    }
}

// The bar after "ELO" and the bar that opens the next section enclose an empty column 4, so round
// k stands in column 4 + k.
QString formatoTabelloneGiocatori(int turni) {
    QString f = QStringLiteral("<n.   |<Giocatore                           |<ct.  |<ELO   |");
    for (int k = 1; k <= turni; ++k)
        f += QStringLiteral("|< ") + QString::number(k) + QStringLiteral("°       ");
    return f + QStringLiteral("|<Tot. |<cl.    |<Squadra            |<N.Scacchiera              ");
}

QString testoRisultatoTabellone(const QString &codice) {
    if (codice == QLatin1String("a")) return QStringLiteral("1f");
    if (codice == QLatin1String("b")) return QStringLiteral("0f");
    if (codice == QLatin1String("x")) return QStringLiteral("½f");
    return codice;
}

RigheSquadre tabelloneGiocatori(const std::vector<Record> &giocatori, const std::vector<Record> &squadre,
                                int numeroGiocatori, int turni) {
    RigheSquadre out;
    const int n = std::max(numeroGiocatori, 0);
    out.courier.assign(std::size_t(n), false);
    const Record vuoto(layoutRecordGiocatore());
    for (int i = 1; i <= n; ++i) {
        const Record &g = i <= int(giocatori.size()) ? giocatori[std::size_t(i) - 1] : vuoto;
        auto campo = [&g](const char *nome) { return testoCellaSquadre(g.get(nome)); };
        QStringList riga{QString::number(i), campo("CognomeNome"), campo("Categoria"), campo("EloCorrente"),
                         QString()};
        const QString avversari = campo("SorteggioAvversario"), colori = campo("Colore"),
                      risultati = campo("Risultato");
        // Opponents take three characters a round, colours and results one: round 4 reads opponent
        // offsets 9 to 11, but offset 3 of the other two.
        for (int k = 1; k <= turni; ++k)
            riga << avversari.mid(3 * (k - 1), 3) + colori.mid(k - 1, 1) +
                        testoRisultatoTabellone(risultati.mid(k - 1, 1));
        riga << campo("TotalePunti") << Trim(campo("PosizioneClassifica")) + QStringLiteral("°");
        // Any nonzero team number counts here, so a team the file lacks leaves the name empty but
        // still shows the boards.
        if (squadraDi(g) != 0) {
            riga << nomeSquadraDi(g, squadre) << campo("ScacchieraTurno");
            out.courier[std::size_t(i) - 1] = true;
        } else {
            riga << QString() << QString();
        }
        out.righe.push_back(std::move(riga));
    }
    return out;
}

std::vector<Record> leggiGiocatoriSquadre(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    std::vector<Record> r;
    const int n = f.numeroRecord();
    r.reserve(std::size_t(n));
    // Record i lands at index i - 1, the position that the lookups by record number rely on.
    for (int i = 1; i <= n; ++i) r.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
    return r;
}

}  // namespace talmor
