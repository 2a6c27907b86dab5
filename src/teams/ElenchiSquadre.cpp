/*
 * Fills the team window's grids from player and team records that the caller has already read. The
 * team list is not built from records alone: elencoSquadre rearranges the player list that
 * riempiElencoGiocatori left on the same grid, so that call must come first and the column
 * constants must match the order of celleElencoGiocatori. It reads the team number back from the
 * text of the "Squadra" cell and the board from the "N.Sc." cell. A team is identified by its
 * position in the vector, team 1 at index 0. The contacts list stands apart and needs no earlier
 * call.
 */
#include "teams/ElenchiSquadre.h"

#include "platform/Basic.h"
#include "platform/GridData.h"
#include "teams/Squadre.h"
#include "teams/TestiSquadre.h"

namespace talmor {

using namespace basic;

const QString kFormatoElencoGiocatoriSquadre = QStringLiteral(
    "<n. |<Giocatore                                            |<ct.  |<Elo ITA|<Kappa|<FIDE  |<Città       "
    "     |<Prov.|<Squadra                           |<N.Sc.|<Nascita     |<FTG|<Cod. |<Giocate            "
    " ");
const QString kFormatoResponsabiliSede =
    QStringLiteral("<Squadra|<Sede di gioco|<Responsabile|<Indirizzo|<Telefono|<Cellulare|<Email");

namespace {

// The player list's columns that the team list reads and moves.
constexpr int kColonnaSquadra = 8;
constexpr int kColonnaScacchiera = 9;
constexpr int kColonnaGiocate = 13;
constexpr int kColonneElenco = 14;

QString campo(const Record &r, const char *nome) {
    return testoCellaSquadre(r.get(nome));
}

// The team number that a row's "Squadra" cell begins with (0 for an empty cell or a heading row).
int squadraDellaRiga(const GridData &g, int r) {
    // Val stops at the dash, so a cell such as "12  - Name" gives 12. A heading row holds
    // asterisks in this column and gives 0, which keeps it from being taken for a player's row
    // while further headings are inserted.
    return int(Val(g.TextMatrix(r, kColonnaSquadra)));
}

// Moves the grid's current cell to r, c and leaves it there, so code that depends on the current
// row or column has to set it again afterwards.
void coloraCella(GridData &g, int r, int c, const QColor &colore) {
    g.setRow(r);
    g.setCol(c);
    g.setCellBackColor(colore);
}

}  // namespace

QStringList celleElencoGiocatori(int n, const Record &g, const std::vector<Record> &squadre) {
    QString squadra;
    const int t = squadraDi(g);
    // A player without a team keeps an empty cell, which squadraDellaRiga later reads as 0. A
    // number beyond the team records still shows its digits and the dash, without a name.
    if (t != 0) {
        squadra = campo(g, "NumeroSquadra").left(3) + QStringLiteral(" - ");
        if (t >= 1 && t <= int(squadre.size())) squadra += campo(squadre[std::size_t(t) - 1], "NomeSquadra");
    }
    const QString lettera = campo(g, "OrdineScacchiera");
    // The board letter counts from "A", code 65: "A" gives 1 and "C" gives 3. An empty field gives
    // -64 and a blank gives -32.
    const int scacchiera = (lettera.isEmpty() ? 0 : int(lettera.at(0).unicode())) - 64;
    const QString nascita = campo(g, "DataNascita");
    // The order of these cells is the order of the columns in kFormatoElencoGiocatoriSquadre, and
    // kColonnaSquadra, kColonnaScacchiera and kColonnaGiocate index into it. The date is cut by
    // position, so "150387" becomes "15/03/87".
    return {QString::number(n),
            campo(g, "CognomeNome"),
            campo(g, "Categoria"),
            campo(g, "EloCorrente"),
            campo(g, "KappaCorrente"),
            campo(g, "EloFide"),
            campo(g, "Citta"),
            campo(g, "SiglaProvincia"),
            squadra,
            QString::number(scacchiera),
            nascita.mid(0, 2) + u'/' + nascita.mid(2, 2) + u'/' + nascita.mid(4, 2),
            campo(g, "FasciaGiovanile"),
            campo(g, "CodiceIndividuale"),
            campo(g, "ScacchieraTurno")};
}

void riempiElencoGiocatori(GridData &g, const std::vector<Record> &giocatori,
                           const std::vector<Record> &squadre) {
    g.setCols(kColonneElenco);
    g.setFormatString(kFormatoElencoGiocatoriSquadre);
    g.setRows(int(giocatori.size()) + 1);
    for (int i = 1; i <= int(giocatori.size()); ++i) {
        const QStringList celle = celleElencoGiocatori(i, giocatori[std::size_t(i) - 1], squadre);
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(i, c, celle[c]);
        g.setRow(i);
        g.setCol(kColonnaGiocate);
        g.setCellFontName(QStringLiteral("Courier"));
    }
}

void elencoSquadre(GridData &g, const std::vector<Record> &squadre) {
    // The sort key, team × 1000 + board, in a 15th column; the board also into column 0.
    const int chiave = kColonneElenco;
    // The extra column exists just for the sort. It is cut off again before the headings go in,
    // because their rows have 14 cells.
    g.setCols(kColonneElenco + 1);
    for (int r = 1; r < g.Rows(); ++r) {
        coloraCella(g, r, 1, kSfondoGiocatoreSquadra);
        const QString scacchiera = g.TextMatrix(r, kColonnaScacchiera);
        g.setTextMatrix(r, 0, scacchiera);
        // Board 3 of team 12 gets 12003, so a numeric sort puts teams in order and boards in order
        // within each team. Players without a team have keys below 1000 and come before team 1.
        g.setTextMatrix(r, chiave, QString::number(squadraDellaRiga(g, r) * 1000 + int(Val(scacchiera))));
    }
    // One player needs no sorting. The row and column are set here because colouring the name
    // cells moved the current cell.
    if (g.Rows() > 2) {
        g.setRow(1);
        g.setCol(chiave);
        g.setSort(Ordinamento::NumericoCrescente);
    }
    g.setCols(kColonneElenco);

    for (int t = 1; t <= int(squadre.size()); ++t) {
        const Record &s = squadre[std::size_t(t) - 1];
        // Finds the first player row of team t or of a later team. With no players in team 2, its
        // heading lands before team 3's first player; the heading of team 3 is then inserted at
        // that same player, hence after the heading of team 2. No such row leaves -1, and the
        // heading goes to the end.
        int prima = -1;
        for (int r = 1; r < g.Rows() && prima < 0; ++r)
            if (squadraDellaRiga(g, r) >= t) prima = r;
        QStringList celle(kColonneElenco);
        // Marks the row as a heading for the last pass, which blanks the mark. Player rows hold a
        // board number in column 0, so they can't be mistaken for one.
        celle[0] = QStringLiteral("W");
        celle[1] = u' ' + QString::number(t) + QStringLiteral(" - ") + campo(s, "NomeSquadra");
        for (int c = 2; c <= 10; ++c)
            celle[c] = prima < 0 ? QStringLiteral("**********") : QStringLiteral("****");
        celle[6] = campo(s, "CittaSquadra");
        celle[7] = campo(s, "ProvinciaSquadra");
        g.AddItem(celle.join(u'\t'), prima < 0 ? g.Rows() : prima);
    }

    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, 0) == QLatin1String("W")) {
            g.setRowHeight(r, kAltezzaTestataSquadra);
            g.setTextMatrix(r, 0, QString());
            for (int c = 1; c < g.Cols(); ++c) coloraCella(g, r, c, kSfondoTestataSquadra);
        }
        if (Trim(g.TextMatrix(r, 1)).isEmpty()) g.setRowHeight(r, kAltezzaRigaNascosta);
    }

    // The board column must go first: moving column 8 first would shift the board to column 8 and
    // make the second index wrong. With both at the end, reducing the column count by two removes
    // them.
    g.setColPosition(kColonnaScacchiera, g.Cols() - 1);
    g.setColPosition(kColonnaSquadra, g.Cols() - 1);
    g.setCols(g.Cols() - 2);
}

void riempiResponsabiliSede(GridData &g, const std::vector<Record> &squadre) {
    g.setCols(7);
    g.setFormatString(kFormatoResponsabiliSede);
    g.setRows(int(squadre.size()) + 1);
    // The order follows the columns of kFormatoResponsabiliSede; a change to one needs the same
    // change in the other.
    static const char *const kCampi[] = {"NomeSquadra",      "SedeGioco",       "ResponsabileSquadra",
                                         "IndirizzoSquadra", "TelefonoSquadra", "CellulareSquadra",
                                         "EmailSquadra"};
    for (int t = 1; t <= int(squadre.size()); ++t)
        for (int c = 0; c < 7; ++c) g.setTextMatrix(t, c, campo(squadre[std::size_t(t) - 1], kCampi[c]));
}

}  // namespace talmor
