/*
 * Turns one player's rating history into a grid, and the grid into a text document, a printed
 * table and the points of a chart. The SQL is built first, its result is read into headings and
 * rows of display text, and the grid is filled from those; the later steps read the grid's text
 * and not the database. The query's column order is therefore shared by everything here: widths,
 * the date and the performance are addressed by column number, and the chart also relies on the
 * rows being sorted by date.
 */
#include "archive/SchedaElo.h"

#include <QDate>
#include <QDateTime>

#include "core/DocumentoTesto.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/DbConnessione.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Stampante.h"

namespace talmor {

using namespace basic;

namespace {

// The list id each option compares with; "Tutti" has none.
const char *filtroSelezione(SelezioneElo s) {
    switch (s) {
        case SelezioneElo::Tutti:
            return nullptr;
        case SelezioneElo::Giovanile:
            return "giov_crl";
        case SelezioneElo::Semilampo:
            return "semilamp";
        case SelezioneElo::Lampo:
            return "lampo";
        case SelezioneElo::Bughouse:
            return "fideb";
    }
    return nullptr;
}

// A value without content becomes an empty cell. The yes/no test goes by the column's type and
// comes before the switch, so a flag held as a number shows as a word and not as its digits. A
// date with a time loses the time.
QString testoValore(const QVariant &v, TipoCampo tipo) {
    if (!v.isValid()) return {};
    if (tipo == TipoCampo::SiNo) return v.toInt() != 0 ? QStringLiteral("Sì") : QStringLiteral("No");
    switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::Double:
            return numeroItaliano(v.toDouble());
        default:
            return v.toString();
    }
}

// Grid positions, one more than in the query because column 0 is the blank fixed column: Data is
// its first field and PRA its sixth.
constexpr int kColonnaData = 1, kColonnaPerformance = 6;

// Reads back the day/month/year text that testoValore wrote. A blank or unreadable cell gives
// nothing, which lets the chart leave that row out.
std::optional<QDate> dataMostrata(const QString &testo) {
    const QDate d = QDate::fromString(Left(Trim(testo), 10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

// The printout's page.
constexpr double kSinistraTitolo = 600, kAltoTitolo = 600, kDimensioneTitolo = 18;
constexpr double kAltoIntestazione = 1600, kStaccoIntestazione = 300;
constexpr double kSinistraRighe = 600, kLimiteRighe = 15000;
constexpr double kSinistraPiede = 500, kAltoPiede = 15500, kPaginaPiede = 8000, kDimensionePiede = 8;
constexpr double kSinistraRipresa = 500, kAltoRipresa = 500;

// One row at the current y, from x: each cell where the previous one began plus its column's width
// scaled by the current size against 8 points.
void stampaRiga(Stampante &p, const GridData &g, int r, double x) {
    for (int c = 0; c < g.Cols(); ++c) {
        p.setCurrentX(x);
        p.stampa(g.TextMatrix(r, c), false);
        x += p.fontDimensione() * g.ColWidth(c) / 8;
    }
}

void piede(Stampante &p, const QString &font, const QString &titolo, const Orologio &orologio) {
    // The clock is read once, so the date and the time printed belong to the same instant.
    const QDateTime adesso = orologio.adesso();
    p.setFont(font, kDimensionePiede);
    p.setCurrentX(kSinistraPiede);
    p.setCurrentY(kAltoPiede);
    p.stampa(adesso.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  ") +
                 adesso.toString(QStringLiteral("HH:mm:ss")) + Space(11) + titolo + Space(4),
             false);
    p.setCurrentX(kPaginaPiede);
    // A number printed on its own: a blank before its digits and one after them.
    p.stampa(QStringLiteral("Pagina ") + Str(p.pagina()) + QLatin1Char(' '));
}

}  // namespace

// The starting rating is computed as new minus variation: 1850 after +12 shows 1838. Both branches
// sort by closing date, which graficoSchedaElo needs. The aliases become the grid's headings.
QString querySchedaElo(int codice, SelezioneElo selezione) {
    QString q = QString::fromUtf8(
        "SELECT TorneiAggiornati.DataFine AS Data, TorneiAggiornati.Localita AS Luogo, "
        "TorneiAggiornati.Provincia AS Prov, Trim(Aggiornamenti.PosizioneClassifica) & '°/'&"
        "Trim(TorneiAggiornati.NumeroGiocatori) AS Pos, "
        "Aggiornamenti.PuntiFatti & '/'&"
        "Aggiornamenti.PartiteGiocate AS Punti, Aggiornamenti.Performance AS PRA,"
        "Aggiornamenti.NuovoElo-Aggiornamenti.VariazioneElo AS Iniz,"
        "Aggiornamenti.VariazioneElo AS Var, Aggiornamenti.NuovoElo AS Nuovo,"
        "Aggiornamenti.MediaAvversari AS [Med Avv], TorneiAggiornati.EloItalia AS FSI, "
        "TorneiAggiornati.NomeArchivioElo AS Tipo "
        "FROM Aggiornamenti INNER JOIN TorneiAggiornati ON Aggiornamenti.IDTorneo=TorneiAggiornati.IDTorneo "
        "WHERE Aggiornamenti.IDGiocatore= ");
    // The code is a number of the archive, never text typed by the user.
    q += Str(codice);
    if (const char *filtro = filtroSelezione(selezione))
        q += QStringLiteral(" AND TorneiAggiornati.NomeArchivioElo = '") + QLatin1String(filtro) +
             QStringLiteral("' ORDER BY TorneiAggiornati.DataFine");
    else
        q += QStringLiteral(" ORDER BY TorneiAggiornati.DataFine");
    return q;
}

StoriaElo leggiStoriaElo(const Database &archivio, const QString &query) {
    StoriaElo s;
    Recordset rs = archivio.apriRecordset(query);
    const int n = rs.numeroCampi();
    // Headings are taken before any row is read, so a player without tournaments still gets a grid
    // with its heading row.
    for (int i = 0; i < n; ++i) s.intestazioni << rs.nomeCampo(i);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList riga;
        for (int i = 0; i < n; ++i) riga << testoValore(rs.campo(i), rs.tipoCampo(i));
        s.righe.push_back(riga);
    }
    return s;
}

// Row 0 holds the headings and column 0 stays blank, so cell (r, c) comes from row r-1, value c-1.
// Each row must have as many values as there are headings, as leggiStoriaElo ensures.
void riempiGrigliaSchedaElo(GridData &g, const StoriaElo &s) {
    const int colonne = int(s.intestazioni.size()) + 1;
    if (g.Cols() != colonne) g.setCols(colonne);
    g.setRows(int(s.righe.size()) + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setTextMatrix(0, 0, QString());
    for (int c = 1; c < colonne; ++c) g.setTextMatrix(0, c, s.intestazioni[c - 1]);
    for (int r = 1; r < g.Rows(); ++r) {
        g.setTextMatrix(r, 0, QString());
        for (int c = 1; c < colonne; ++c) g.setTextMatrix(r, c, s.righe[size_t(r - 1)][c - 1]);
    }
}

void larghezzeSchedaElo(GridData &g) {
    g.setColWidth(0, 10);
    g.setColWidth(2, 1500);
    // The general width goes first because column 8, inside this range, is narrowed just after.
    // The grid must already have at least 12 columns.
    for (int c = 3; c <= 10; ++c) g.setColWidth(c, 750);
    g.setColWidth(8, 500);
    g.setColWidth(11, 500);
}

QString didascaliaSchedaElo(const QString &nome, int codice) {
    return Trim(nome) + QStringLiteral(" - Scheda Elo Individuale (") + Str(codice) + QStringLiteral(").");
}

void scriviSchedaEloTesto(FileTestoScrittura &file, const GridData &g, const QString &didascalia) {
    file.scriviRiga(didascalia);
    for (int i = 0; i < 3; ++i) file.scriviRiga();
    for (int r = 0; r < g.Rows(); ++r) {
        // A blank line sets the headings apart from the first tournament; with no tournaments it
        // is not written.
        if (r == 1) file.scriviRiga();
        file.scriviRiga(rigaDocumentoTesto(g, r));
    }
}

// Hundredths, rounded down and then raised by one, so the scale is always above days/180 and a
// span of 0 days gives 0.01, not a zero divisor. 365 days: 202.77 becomes 202, then 203, giving
// 2.03.
double scalaTempoSchedaElo(double giorni) {
    return (Int(100 * giorni / 180) + 1) / 100;
}

std::optional<GraficoElo> graficoSchedaElo(const GridData &g) {
    // The heading row counts too, so fewer than three rows means fewer than two tournaments. The
    // same minimum is checked again below on the rows that have a readable date.
    if (g.Rows() < 3) return std::nullopt;
    struct Datata {
        QDate data;
        int riga;
    };
    std::vector<Datata> datate;
    for (int r = 1; r < g.Rows(); ++r)
        if (auto d = dataMostrata(g.TextMatrix(r, kColonnaData))) datate.push_back({*d, r});
    if (datate.size() < 2) return std::nullopt;

    GraficoElo grafico;
    const QDate d1 = datate.front().data;
    grafico.dataInizio = g.TextMatrix(datate.front().riga, kColonnaData);
    grafico.scala = scalaTempoSchedaElo(double(d1.daysTo(datate.back().data)));
    // The line starts at the origin; the first dated tournament follows, also at x 0 but at its
    // own performance.
    grafico.punti.emplace_back(0, 0);
    for (const Datata &d : datate)
        grafico.punti.emplace_back(double(d1.daysTo(d.data)) * 24 / grafico.scala,
                                   Val(g.TextMatrix(d.riga, kColonnaPerformance)));
    return grafico;
}

QString notaGraficoSchedaElo(const GraficoElo &g) {
    return QStringLiteral("X=Tempo - Y= Performance ELO - Data Inizio ") + g.dataInizio +
           QStringLiteral(" tempo espresso in ore.");
}

QString titoloStampaSchedaElo(const QString &nome) {
    return QStringLiteral("Scheda Storica Elo Giocatore: ") + nome;
}

void stampaGrigliaSchedaElo(Stampante &p, const GridData &g, const QString &titolo, const QString &font,
                            double dimensione, const Orologio &orologio) {
    p.setFont(font, dimensione);
    p.setOrientamento(Orientamento::Verticale);

    p.setFont(font, kDimensioneTitolo);
    p.setCurrentX(kSinistraTitolo);
    p.setCurrentY(kAltoTitolo);
    p.stampa(titolo);
    // Back to the table's size after the title, since both the column widths and the row step are
    // computed from the current font size.
    p.setFont(font, dimensione);

    p.setCurrentY(kAltoIntestazione);
    if (g.Rows() > 0) stampaRiga(p, g, 0, kSinistraRighe);
    p.setCurrentY(p.currentY() + kStaccoIntestazione);

    for (int r = 1; r < g.Rows(); ++r) {
        // The row step follows the font: 200 units at 8 points, which puts the first tournament at
        // 1600 + 300 + 200 = 2100.
        p.setCurrentY(p.currentY() + p.fontDimensione() * 25);
        stampaRiga(p, g, r, kSinistraRighe);
        // Tested after printing, so the row that passes 15000 still stays on this page, above the
        // footer at 15500. The next page then repeats the headings at its top.
        if (p.currentY() > kLimiteRighe) {
            piede(p, font, titolo, orologio);
            p.nuovaPagina();
            p.setCurrentX(kSinistraRipresa);
            p.setCurrentY(kAltoRipresa);
            stampaRiga(p, g, 0, kSinistraRipresa);
            p.stampa(QString());
        }
    }
    if (p.currentY() != kAltoRipresa) piede(p, font, titolo, orologio);
    p.fineDocumento();
}

void stampaGraficoSchedaElo(Stampante &p, const QImage &figura, const QString &font, double dimensione) {
    p.setFont(font, dimensione);
    p.setOrientamento(Orientamento::Verticale);
    p.stampa(QString());
    const double w = p.larghezzaPagina(), h = p.altezzaPagina();
    const double sinistra = 480, alto = 480, destra = w - 960, basso = h - 960;
    p.linea(sinistra, alto, destra, alto);
    p.linea(destra, alto, destra, basso);
    p.linea(destra, basso, sinistra, basso);
    p.linea(sinistra, basso, sinistra, alto);
    // The height equals (w - 2100) * h / w, so the picture has the page's proportions: a page of
    // 12000 by 16800 gives 9900 by 13860. Its right edge falls at w - 1200, 240 units inside the
    // frame.
    p.immagine(figura, 900, 900, w - 2100, h - 2100 * h / w);
    p.fineDocumento();
}

}  // namespace talmor
