/*
 * Keeps a grid in memory: rows of cells with text and optional formatting, column widths and
 * alignments, the current cell, the selection and the first scrolled row. Public calls that take
 * an index check it and throw before changing anything, and changes are announced with cambiato.
 * Text and the Cell properties act on the current cell, so Row and Col are set first. Columns live
 * in three places that must keep the same length and order: the cells of the rows, the widths and
 * the alignments. Sorting takes its rows and key columns from the current cell and the selection.
 */
#include "platform/GridData.h"

#include <QChar>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Errore.h"

namespace talmor {

namespace {

// Advance widths of the printable ASCII characters (32..126) in thousandths of an em, those of a
// Helvetica-like sans serif.
constexpr short kAvanzamenti[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space../
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p..~
};
constexpr int kAvanzamentoAltro = 556;

// An accented letter takes the width of its base letter: "è" decomposes to "e" plus an accent and
// gives 556. A character whose decomposition does not begin with printable ASCII gets the
// fallback.
int avanzamento(QChar ch) {
    const char16_t u = ch.unicode();
    if (u >= 32 && u <= 126) return kAvanzamenti[u - 32];
    const QString d = ch.decomposition();
    if (!d.isEmpty() && d.at(0).unicode() >= 32 && d.at(0).unicode() <= 126)
        return kAvanzamenti[d.at(0).unicode() - 32];
    return kAvanzamentoAltro;
}

Allineamento allineamentoDaSegno(QChar segno) {
    if (segno == u'<') return Allineamento::SinistraCentro;
    if (segno == u'^') return Allineamento::CentroCentro;
    return Allineamento::DestraCentro;
}

// The number at the start of a text, read leniently: leading blanks skipped, an optional sign,
// digits with one decimal comma or point; reading stops at the first character that cannot continue
// the number. `tutto` tells whether the number (with trailing blanks) is the whole text.
struct Lettura {
    double valore = 0;
    bool cifre = false;
    bool tutto = false;
};

// In " -12,5 kg" the blank is skipped, the sign noted, 12 built up and 5 * 0.1 added: the value is
// -12.5, and `tutto` is false because of "kg". There is no thousands separator: "1.234,5" stops at
// the comma and gives 1.234.
Lettura leggiNumero(const QString &t) {
    Lettura l;
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto blank = [&](qsizetype k) { return t.at(k) == u' ' || t.at(k) == u'\t'; };
    while (i < n && blank(i)) ++i;
    bool negativo = false;
    if (i < n && (t.at(i) == u'-' || t.at(i) == u'+')) negativo = t.at(i++) == u'-';
    double v = 0, scala = 1;
    bool decimali = false;
    for (; i < n; ++i) {
        const QChar ch = t.at(i);
        if (ch >= u'0' && ch <= u'9') {
            l.cifre = true;
            if (decimali) {
                scala /= 10;
                v += (ch.unicode() - u'0') * scala;
            } else {
                v = v * 10 + (ch.unicode() - u'0');
            }
        } else if ((ch == u',' || ch == u'.') && !decimali) {
            decimali = true;
        } else {
            break;
        }
    }
    l.valore = negativo ? -v : v;
    while (i < n && blank(i)) ++i;
    // A digit is required, so an empty text, a lone sign or a lone comma is not a number, while
    // "12," is.
    l.tutto = l.cifre && i == n;
    return l;
}

// Generic order: empty cells, then numbers by value, then other texts without regard to case.
int confrontaLetti(const QString &a, const Lettura &la, const QString &b, const Lettura &lb) {
    // The kinds rank as 0 empty, 1 wholly a number, 2 other text. So 9 comes before 10, and both
    // come before "10 kg", which is text.
    const int ka = a.isEmpty() ? 0 : la.tutto ? 1 : 2;
    const int kb = b.isEmpty() ? 0 : lb.tutto ? 1 : 2;
    if (ka != kb) return ka < kb ? -1 : 1;
    if (ka == 1) return la.valore < lb.valore ? -1 : la.valore > lb.valore ? 1 : 0;
    return a.compare(b, Qt::CaseInsensitive);
}

// A text in lower case when it is all ASCII: comparing two of them byte by byte orders as
// QString::compare without regard to case (whose folding maps only A-Z among ASCII characters, and
// then puts the shorter text first), at a fraction of its cost. Nothing for other texts.
std::optional<std::string> piegaAscii(const QString &t) {
    std::string r(size_t(t.size()), '\0');
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t.at(i).unicode();
        // One character outside ASCII is enough to give up; the sort then compares the original
        // texts.
        if (u >= 0x80) return std::nullopt;
        r[size_t(i)] = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    return r;
}

int confrontaGenerico(const QString &a, const QString &b) {
    return confrontaLetti(a, leggiNumero(a), b, leggiNumero(b));
}

int segno(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Only the kind of comparison is chosen here. Ascending and descending share a case, and the sort
// turns the sign itself with the help of decrescente().
int confronta(Ordinamento o, const QString &a, const QString &b) {
    switch (o) {
        case Ordinamento::GeneraleCrescente:
        case Ordinamento::GeneraleDecrescente:
            return confrontaGenerico(a, b);
        case Ordinamento::NumericoCrescente:
        case Ordinamento::NumericoDecrescente: {
            const double va = leggiNumero(a).valore, vb = leggiNumero(b).valore;
            return va < vb ? -1 : va > vb ? 1 : 0;
        }
        case Ordinamento::TestoCrescenteNoCase:
        case Ordinamento::TestoDecrescenteNoCase:
            return segno(a.compare(b, Qt::CaseInsensitive));
        case Ordinamento::TestoCrescente:
        case Ordinamento::TestoDecrescente:
            return segno(a.compare(b, Qt::CaseSensitive));
        case Ordinamento::Nessuno:
            break;
    }
    return 0;
}

bool decrescente(Ordinamento o) {
    return o == Ordinamento::GeneraleDecrescente || o == Ordinamento::NumericoDecrescente ||
           o == Ordinamento::TestoDecrescenteNoCase || o == Ordinamento::TestoDecrescente;
}

[[noreturn]] void fuoriGriglia() {
    throw ErroreBasic(errn::GridSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

[[noreturn]] void valoreNonValido() {
    throw ErroreBasic(errn::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

}  // namespace

bool cellaNumerica(const QString &testo) {
    return leggiNumero(testo).tutto;
}

// Adds up the table widths and scales them, with 20 twips to a point. "A" at 10 points is 667 * 10
// * 20 / 1000 = 133.4, rounded to 133. The font name has no effect on the result.
int larghezzaTestoTwips(const QString &testo, const QString &, double dimensione) {
    if (dimensione <= 0) return 0;
    long millesimi = 0;
    for (QChar ch : testo) millesimi += avanzamento(ch);
    return static_cast<int>(std::lround(millesimi * dimensione * 20.0 / 1000.0));
}

GridData::GridData(QObject *parent) : QObject(parent) {
    // A width of -1 stands for the default, which ColWidth() puts in its place on reading. Both
    // column vectors and the rows take their length from cols_.
    larghezze_.assign(cols_, -1);
    allineamentiColonna_.assign(cols_, Allineamento::Generale);
    righe_.assign(2, rigaVuota());
}

// Cells without formatting share one default Formato, so reading allocates nothing per cell. The
// indexes are not checked here; the callers do that first.
const GridData::Formato &GridData::formatoLetto(int r, int c) const {
    static const Formato nessuno;
    const Cella &x = cella(r, c);
    return x.formato ? *x.formato : nessuno;
}

// Allocates the formatting at the first write, so cells that hold only text carry a null pointer.
// Code that only reads should use formatoLetto().
GridData::Formato &GridData::formatoScritto(int r, int c) {
    Cella &x = cella(r, c);
    if (!x.formato) x.formato = std::make_unique<Formato>();
    return *x.formato;
}

GridData::Riga GridData::rigaVuota() const {
    Riga r;
    r.celle.resize(cols_);
    return r;
}

void GridData::controllaRiga(int r) const {
    if (r < 0 || r >= Rows()) fuoriGriglia();
}

void GridData::controllaColonna(int c) const {
    if (c < 0 || c >= cols_) fuoriGriglia();
}

void GridData::controllaCella(int r, int c) const {
    controllaRiga(r);
    controllaColonna(c);
}

// After a change of shape every position points inside the grid again.
void GridData::limitaPosizioni() {
    // In an empty grid the positions rest at 0, and the index checks still refuse them.
    const int ultimaRiga = std::max(0, Rows() - 1), ultimaColonna = std::max(0, cols_ - 1);
    row_ = std::min(row_, ultimaRiga);
    rowSel_ = std::min(rowSel_, ultimaRiga);
    col_ = std::min(col_, ultimaColonna);
    colSel_ = std::min(colSel_, ultimaColonna);
    // The first scrolled row stays after the fixed ones. The inner min serves a grid whose rows
    // are all fixed: with 3 rows, all fixed, both bounds are 2, where a lower bound of 3 would
    // exceed the upper one and make std::clamp undefined.
    topRow_ = std::clamp(topRow_, std::min(fixedRows_, ultimaRiga), ultimaRiga);
}

int GridData::Rows() const {
    return static_cast<int>(righe_.size());
}

void GridData::setRows(int n) {
    if (n < 0) valoreNonValido();
    // Rows that remain keep their contents, added ones get cols_ empty cells, and those past n are
    // lost. fixedRows_ is lowered before limitaPosizioni(), which reads it.
    righe_.resize(n, rigaVuota());
    fixedRows_ = std::min(fixedRows_, n);
    limitaPosizioni();
    emit cambiato();
}

int GridData::Cols() const {
    return cols_;
}

void GridData::setCols(int n) {
    if (n < 0) valoreNonValido();
    // cols_, the cells of each row, the widths and the alignments change together, because other
    // methods check an index against cols_ alone and then use it on any of them.
    cols_ = n;
    for (Riga &r : righe_) r.celle.resize(n);
    larghezze_.resize(n, -1);
    allineamentiColonna_.resize(n, Allineamento::Generale);
    fixedCols_ = std::min(fixedCols_, n);
    limitaPosizioni();
    emit cambiato();
}

int GridData::FixedRows() const {
    return fixedRows_;
}

void GridData::setFixedRows(int n) {
    if (n < 0 || n > Rows()) valoreNonValido();
    fixedRows_ = n;
    limitaPosizioni();
    emit cambiato();
}

int GridData::FixedCols() const {
    return fixedCols_;
}

void GridData::setFixedCols(int n) {
    if (n < 0 || n > cols_) valoreNonValido();
    // No stored position is bounded by the fixed columns, so limitaPosizioni() is not needed here.
    fixedCols_ = n;
    emit cambiato();
}

int GridData::Row() const {
    return row_;
}

void GridData::setRow(int r) {
    controllaRiga(r);
    // Moving the current row also shrinks the selection to it, so a range needs Row set before
    // RowSel. setCol() does the same for columns.
    row_ = rowSel_ = r;
    emit cambiato();
}

int GridData::Col() const {
    return col_;
}

void GridData::setCol(int c) {
    controllaColonna(c);
    col_ = colSel_ = c;
    emit cambiato();
}

int GridData::RowSel() const {
    return rowSel_;
}

void GridData::setRowSel(int r) {
    controllaRiga(r);
    rowSel_ = r;
    emit cambiato();
}

int GridData::ColSel() const {
    return colSel_;
}

void GridData::setColSel(int c) {
    controllaColonna(c);
    colSel_ = c;
    emit cambiato();
}

QString GridData::Text() const {
    return TextMatrix(row_, col_);
}

void GridData::setText(const QString &t) {
    setTextMatrix(row_, col_, t);
}

QString GridData::TextMatrix(int r, int c) const {
    controllaCella(r, c);
    return cella(r, c).testo;
}

void GridData::setTextMatrix(int r, int c, const QString &t) {
    controllaCella(r, c);
    cella(r, c).testo = t;
    emit cambiato();
}

void GridData::setTextMatrix(int r, int c, QString &&t) {
    controllaCella(r, c);
    cella(r, c).testo = std::move(t);
    emit cambiato();
}

// "<Name|^Qty;|A|B" gives two columns, one left and one centred, with Name and Qty in row 0, then
// three rows with A and B in column 0 of rows 1 and 2. Without a ";" the rows stay, except that an
// empty grid gets one. setCols() and setRows() emit cambiato on the way, so listeners are also
// called while the grid is partly set up.
void GridData::setFormatString(const QString &f) {
    const qsizetype puntoVirgola = f.indexOf(u';');
    const QString parteColonne = puntoVirgola < 0 ? f : f.left(puntoVirgola);
    const QStringList colonne = parteColonne.split(u'|');
    // Splitting an empty text gives one empty part, so there is at least one column.
    setCols(static_cast<int>(colonne.size()));
    if (Rows() == 0) setRows(1);
    for (int c = 0; c < cols_; ++c) {
        QString testo = colonne.at(c);
        if (!testo.isEmpty() && (testo.at(0) == u'<' || testo.at(0) == u'^' || testo.at(0) == u'>')) {
            allineamentiColonna_[c] = allineamentoDaSegno(testo.at(0));
            testo.remove(0, 1);
        } else {
            allineamentiColonna_[c] = Allineamento::Generale;
        }
        cella(0, c).testo = testo;
        // The width is measured with the font size of this moment. A later setFontSize() does not
        // measure it again, so the size is set first.
        larghezze_[c] = larghezzaTestoTwips(testo, fontName_, fontSize_) + kMargineColonnaTwips;
    }
    if (puntoVirgola >= 0) {
        // Row headers: part i is the text of row i in column 0 (part 0 is the top left corner).
        const QStringList righe = f.mid(puntoVirgola + 1).split(u'|');
        setRows(static_cast<int>(righe.size()));
        if (cols_ > 0) {
            for (int r = 1; r < Rows(); ++r) {
                cella(r, 0).testo = righe.at(r);
                // Column 0 can only grow here, so it fits both its heading and the widest row
                // header.
                larghezze_[0] =
                    std::max(larghezze_[0],
                             larghezzaTestoTwips(righe.at(r), fontName_, fontSize_) + kMargineColonnaTwips);
            }
        }
    }
    formatString_ = f;
    emit cambiato();
}

QString GridData::FormatString() const {
    return formatString_;
}

int GridData::ColWidth(int c) const {
    controllaColonna(c);
    return larghezze_[c] < 0 ? kLarghezzaColonnaPredefinita : larghezze_[c];
}

void GridData::setColWidth(int c, int twips) {
    controllaColonna(c);
    // -1 goes back to the default width, while 0 is kept as a width of zero.
    if (twips < -1) valoreNonValido();
    larghezze_[c] = twips;
    emit cambiato();
}

int GridData::RowHeight(int r) const {
    controllaRiga(r);
    return righe_[r].altezza < 0 ? kAltezzaRigaPredefinita : righe_[r].altezza;
}

void GridData::setRowHeight(int r, int twips) {
    controllaRiga(r);
    if (twips < -1) valoreNonValido();
    righe_[r].altezza = twips;
    emit cambiato();
}

Allineamento GridData::ColAlignment(int c) const {
    controllaColonna(c);
    return allineamentiColonna_[c];
}

void GridData::setColAlignment(int c, Allineamento a) {
    controllaColonna(c);
    allineamentiColonna_[c] = a;
    emit cambiato();
}

QColor GridData::CellBackColor() const {
    return cellBackColor(row_, col_);
}

void GridData::setCellBackColor(const QColor &c) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).sfondo = c;
    emit cambiato();
}

QColor GridData::CellForeColor() const {
    return cellForeColor(row_, col_);
}

void GridData::setCellForeColor(const QColor &c) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).primoPiano = c;
    emit cambiato();
}

bool GridData::CellFontBold() const {
    return cellFontBold(row_, col_);
}

void GridData::setCellFontBold(bool b) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).grassetto = b;
    emit cambiato();
}

Allineamento GridData::CellAlignment() const {
    return cellAlignment(row_, col_);
}

void GridData::setCellAlignment(Allineamento a) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).allineamento = a;
    emit cambiato();
}

QString GridData::CellPicture() const {
    return cellPicture(row_, col_);
}

void GridData::setCellPicture(const QString &percorso) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).figura = percorso;
    emit cambiato();
}

QString GridData::cellPicture(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).figura;
}

QColor GridData::cellBackColor(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).sfondo;
}

QColor GridData::cellForeColor(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).primoPiano;
}

QString GridData::CellFontName() const {
    return cellFontName(row_, col_);
}

void GridData::setCellFontName(const QString &n) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).nomeFont = n;
    emit cambiato();
}

double GridData::CellFontSize() const {
    return cellFontSize(row_, col_);
}

void GridData::setCellFontSize(double s) {
    controllaCella(row_, col_);
    formatoScritto(row_, col_).dimensioneFont = s;
    emit cambiato();
}

QString GridData::cellFontName(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).nomeFont;
}

double GridData::cellFontSize(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).dimensioneFont;
}

bool GridData::cellFontBold(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).grassetto;
}

Allineamento GridData::cellAlignment(int r, int c) const {
    controllaCella(r, c);
    return formatoLetto(r, c).allineamento;
}

QString GridData::FontName() const {
    return fontName_;
}

void GridData::setFontName(const QString &n) {
    fontName_ = n;
    emit cambiato();
}

double GridData::FontSize() const {
    return fontSize_;
}

void GridData::setFontSize(double s) {
    if (s <= 0) valoreNonValido();
    fontSize_ = s;
    emit cambiato();
}

void GridData::AddItem(const QString &riga, int indice) {
    // -1 means at the end. That index, Rows(), is also the highest one accepted.
    if (indice == -1) indice = Rows();
    if (indice < 0 || indice > Rows()) fuoriGriglia();
    Riga nuova = rigaVuota();
    const QStringList testi = riga.split(u'\t');
    // Missing items leave their cells empty, and items past the last column are dropped: with 2
    // columns, three items a, b and c store a and b.
    for (int c = 0; c < cols_ && c < testi.size(); ++c) nuova.celle[c].testo = testi.at(c);
    righe_.insert(righe_.begin() + indice, std::move(nuova));
    emit cambiato();
}

void GridData::RemoveItem(int indice) {
    controllaRiga(indice);
    if (indice < fixedRows_) fuoriGriglia();
    // The index is known to be a non-fixed row here, so a difference of 1 means it is the last
    // one.
    if (Rows() - fixedRows_ == 1)
        throw ErroreBasic(errn::CannotRemoveLastNonFixedRow,
                          QStringLiteral("Cannot remove last non-fixed row"));
    righe_.erase(righe_.begin() + indice);
    limitaPosizioni();
    emit cambiato();
}

void GridData::Clear() {
    // Text and formatting of the cells go; the number of rows, row heights, column widths and
    // alignments stay.
    for (Riga &r : righe_)
        for (Cella &c : r.celle) c = Cella{};
    emit cambiato();
}

void GridData::setColPosition(int c, int posizione) {
    controllaColonna(c);
    controllaColonna(posizione);
    if (c == posizione) return;
    // One rotation of the range between the two places moves c and shifts the others.
    auto sposta = [c, posizione](auto &v) {
        // With columns A B C D, moving 0 to 2 gives B C A D, and moving 2 to 0 gives C A B D.
        if (c < posizione) std::rotate(v.begin() + c, v.begin() + c + 1, v.begin() + posizione + 1);
        else std::rotate(v.begin() + posizione, v.begin() + c, v.begin() + c + 1);
    };
    for (Riga &r : righe_) sposta(r.celle);
    // Widths and alignments are stored apart from the cells and must make the same move.
    sposta(larghezze_);
    sposta(allineamentiColonna_);
    emit cambiato();
}

int GridData::TopRow() const {
    return topRow_;
}

void GridData::setTopRow(int r) {
    controllaRiga(r);
    // A row among the fixed ones is raised to the first non-fixed row or, when all rows are fixed,
    // to the last row.
    topRow_ = std::max(r, std::min(fixedRows_, Rows() - 1));
    emit cambiato();
}

// Sorts by the columns from Col to ColSel, leftmost key first, with one direction for all keys.
// The rows are those selected or, when Row equals RowSel, all the non-fixed ones. The order is
// worked out on row numbers, and the rows themselves are moved only at the end.
void GridData::setSort(Ordinamento o) {
    if (o == Ordinamento::Nessuno || cols_ == 0) return;
    int primaRiga = fixedRows_, ultimaRiga = Rows() - 1;
    if (row_ != rowSel_) {
        // Fixed rows are cut off the selection: with 1 fixed row, Row 4 and RowSel 0 sort rows 1
        // to 4.
        primaRiga = std::max(fixedRows_, std::min(row_, rowSel_));
        ultimaRiga = std::max(row_, rowSel_);
    }
    // Fewer than two rows to sort: nothing moves and cambiato is not emitted.
    if (primaRiga >= ultimaRiga) return;
    const int primaChiave = std::min(col_, colSel_), ultimaChiave = std::max(col_, colSel_);
    const int chiavi = ultimaChiave - primaChiave + 1;
    const bool giu = decrescente(o);
    const bool numeri = o == Ordinamento::GeneraleCrescente || o == Ordinamento::GeneraleDecrescente ||
                        o == Ordinamento::NumericoCrescente || o == Ordinamento::NumericoDecrescente;
    const int quante = ultimaRiga - primaRiga + 1;

    const bool generale = o == Ordinamento::GeneraleCrescente || o == Ordinamento::GeneraleDecrescente;
    // Each cell is read once, not at every comparison: as a number, and in the generic order its
    // kind (empty, number, text, as confrontaLetti ranks them) and, for a text all ASCII, its folded
    // form, so that most comparisons touch only these keys.
    struct Chiave {
        Lettura lettura;
        int genere = 0;
        std::optional<std::string> piegata;
    };
    // One flat array, row after row: with 3 keys, key 1 of row 2 is at 2 * 3 + 1 = 7. It stays
    // empty for the text orders, which read the cells directly.
    std::vector<Chiave> letture(numeri ? size_t(quante) * size_t(chiavi) : 0);
    if (numeri)
        for (int r = 0; r < quante; ++r)
            for (int k = 0; k < chiavi; ++k) {
                Chiave &c = letture[size_t(r) * size_t(chiavi) + size_t(k)];
                const QString &t = righe_[size_t(primaRiga + r)].celle[size_t(primaChiave + k)].testo;
                c.lettura = leggiNumero(t);
                c.genere = t.isEmpty() ? 0 : c.lettura.tutto ? 1 : 2;
                if (generale && c.genere == 2) c.piegata = piegaAscii(t);
            }
    const auto testo = [&](int r, int k) -> const QString & {
        return righe_[size_t(primaRiga + r)].celle[size_t(primaChiave + k)].testo;
    };
    const auto confrontaCelle = [&](int ra, int rb, int k) {
        if (!numeri) return confronta(o, testo(ra, k), testo(rb, k));
        const Chiave &ca = letture[size_t(ra) * size_t(chiavi) + size_t(k)];
        const Chiave &cb = letture[size_t(rb) * size_t(chiavi) + size_t(k)];
        const Lettura &la = ca.lettura, &lb = cb.lettura;
        // The numeric orders look only at the leading number: "12 kg" counts as 12, and a text
        // that does not start with a number as 0.
        if (!generale) return la.valore < lb.valore ? -1 : la.valore > lb.valore ? 1 : 0;
        if (ca.genere != cb.genere) return ca.genere < cb.genere ? -1 : 1;
        if (ca.genere == 0) return 0;
        if (ca.genere == 1) return la.valore < lb.valore ? -1 : la.valore > lb.valore ? 1 : 0;
        if (ca.piegata && cb.piegata) return ca.piegata->compare(*cb.piegata);
        return confrontaLetti(testo(ra, k), la, testo(rb, k), lb);
    };

    std::vector<int> ordine(static_cast<size_t>(quante));
    // Counts from primaRiga: after the sort, ordine[i] is the old place of the row that comes
    // i-th.
    for (int r = 0; r < quante; ++r) ordine[size_t(r)] = r;
    if (generale && chiavi == 1) {
        // One generic key, the common case of a long list sorted by name: the rows are sorted as
        // small entries that carry the cell's kind and the first eight bytes of its folded text, so
        // that most comparisons read neither the cells nor their keys. The bytes are packed with the
        // first one highest and blanks past the end as 0, the lowest byte: where two packings differ,
        // their order is that of the folded texts; where they agree the full comparison decides.
        struct Voce {
            std::uint64_t prefisso = 0;
            int riga = 0;
            int genere = 0;
            bool piegata = false;
        };
        std::vector<Voce> voci(static_cast<size_t>(quante));
        for (int r = 0; r < quante; ++r) {
            const Chiave &c = letture[size_t(r)];
            Voce &v = voci[size_t(r)];
            v.riga = r;
            v.genere = c.genere;
            v.piegata = c.piegata.has_value();
            // "Pane" packs as four letters and four zeros, "Panetto" as seven letters and one
            // zero. They differ at the fifth byte, 0 against "t", so "Pane" comes first. "pane
            // fresco" and "pane freddo" share the prefix "pane fre" and need the full comparison.
            if (v.piegata)
                for (size_t i = 0; i < 8; ++i)
                    v.prefisso = (v.prefisso << 8) | (i < c.piegata->size() ? std::uint8_t((*c.piegata)[i]) : 0);
        }
        // Descending turns the sign instead of reversing the sorted list, so rows that compare
        // equal keep their order under std::stable_sort. It also puts texts first and empty cells
        // last.
        const auto prima = [&](int v) { return giu ? v > 0 : v < 0; };
        std::stable_sort(voci.begin(), voci.end(), [&](const Voce &a, const Voce &b) {
            if (a.genere != b.genere) return prima(a.genere < b.genere ? -1 : 1);
            // Only a folded text has a prefix to go by; the others leave it at 0 and must reach
            // the full comparison.
            if (a.genere == 2 && a.piegata && b.piegata && a.prefisso != b.prefisso)
                return prima(a.prefisso < b.prefisso ? -1 : 1);
            return prima(confrontaCelle(a.riga, b.riga, 0));
        });
        for (int r = 0; r < quante; ++r) ordine[size_t(r)] = voci[size_t(r)].riga;
    } else {
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
            // The first key that differs decides. A tie on all keys returns false both ways, as
            // std::stable_sort requires of equal rows.
            for (int k = 0; k < chiavi; ++k) {
                const int v = confrontaCelle(a, b, k);
                if (v != 0) return giu ? v > 0 : v < 0;
            }
            return false;
        });
    }
    std::vector<Riga> ordinate;
    ordinate.reserve(size_t(quante));
    // Whole rows are moved, so height and formatting travel with the text. The second vector keeps
    // a row from being overwritten before it is read, and since ordine holds each place once,
    // every emptied place is filled again.
    for (int r : ordine) ordinate.push_back(std::move(righe_[size_t(primaRiga + r)]));
    std::move(ordinate.begin(), ordinate.end(), righe_.begin() + primaRiga);
    emit cambiato();
}

// Gives one text for each column, empty cells included. Joined with tabs they form an item that
// AddItem() splits into the same texts, as long as none contains a tab.
QStringList GridData::riga(int r) const {
    controllaRiga(r);
    QStringList l;
    for (const Cella &c : righe_[r].celle) l << c.testo;
    return l;
}

}  // namespace talmor
