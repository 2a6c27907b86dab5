#pragma once
// The report grid (MSFlexGrid) without any widget: cells of text in the grid's own numbering (fixed
// rows and columns first, from 0), alignment, colours, column widths and row heights in twips exactly
// as set. Procedures fill and read it without a screen; FlexGrid (platform/ui) shows it.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace talmor {

// Column and cell alignment (the MSFlexGrid values).
enum class Allineamento {
    SinistraAlto = 0, SinistraCentro = 1, SinistraBasso = 2, CentroAlto = 3, CentroCentro = 4,
    CentroBasso = 5, DestraAlto = 6, DestraCentro = 7, DestraBasso = 8, Generale = 9
};

// Sort orders of the Sort property.
enum class Ordinamento {
    Nessuno = 0, GeneraleCrescente = 1, GeneraleDecrescente = 2, NumericoCrescente = 3,
    NumericoDecrescente = 4, TestoCrescenteNoCase = 5, TestoDecrescenteNoCase = 6,
    TestoCrescente = 7, TestoDecrescente = 8
};

class GridData : public QObject {
    Q_OBJECT
public:
    explicit GridData(QObject *parent = nullptr);

    // Size. Setting Rows or Cols keeps the cells that remain; new cells are empty. FixedRows and
    // FixedCols may not exceed Rows and Cols (a grid of the header row alone has Rows = FixedRows);
    // making Rows or Cols smaller than them lowers them too. A negative size: error 380.
    int Rows() const;
    void setRows(int n);
    int Cols() const;
    void setCols(int n);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);

    // Current cell and selection: any cell, fixed ones included (error 381 outside the grid).
    // Setting Row or Col also sets RowSel or ColSel to it, as the original grid does.
    int Row() const;
    void setRow(int r);
    int Col() const;
    void setCol(int c);
    int RowSel() const;
    void setRowSel(int r);
    int ColSel() const;
    void setColSel(int c);
    QString Text() const;              // text of the current cell
    void setText(const QString &t);

    QString TextMatrix(int r, int c) const;  // out of range: error 381 as ErroreBasic
    void setTextMatrix(int r, int c, const QString &t);
    void setTextMatrix(int r, int c, QString &&t);  // the same, taking the text over (bulk fills)

    // "|" between columns; "<" ">" "^" at the start of a header set the column's alignment; a ";"
    // part gives the row headers. Each header text sets row 0 of its column and the column's width
    // from the text's width in the grid's font (measured through one fixed seam).
    void setFormatString(const QString &f);
    QString FormatString() const;

    // Widths and heights in twips, read back exactly as set; -1 sets the default back
    // (kLarghezzaColonnaPredefinita, kAltezzaRigaPredefinita), which then reads back.
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    Allineamento ColAlignment(int c) const;
    void setColAlignment(int c, Allineamento a);

    // Properties of the current cell (Row, Col). A colour never set reads as an invalid QColor
    // (the view then uses the grid's own colours).
    QColor CellBackColor() const;
    void setCellBackColor(const QColor &c);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor &c);
    bool CellFontBold() const;
    void setCellFontBold(bool b);
    Allineamento CellAlignment() const;
    void setCellAlignment(Allineamento a);
    // Direct access to any cell's properties.
    QColor cellBackColor(int r, int c) const;
    QColor cellForeColor(int r, int c) const;
    bool cellFontBold(int r, int c) const;
    Allineamento cellAlignment(int r, int c) const;  // Generale when not set: the column's applies
    // CellPicture of the current cell: the real path of a picture file shown beside the cell's text
    // (empty: none). The grid keeps the path; FlexGrid loads the picture when it draws the cell.
    QString CellPicture() const;
    void setCellPicture(const QString &percorso);
    QString cellPicture(int r, int c) const;
    // CellFontName and CellFontSize of the current cell, read back as set; never set: the empty name
    // and 0, and the view uses the grid's font.
    QString CellFontName() const;
    void setCellFontName(const QString &n);
    double CellFontSize() const;
    void setCellFontSize(double s);
    QString cellFontName(int r, int c) const;
    double cellFontSize(int r, int c) const;

    // Font of the grid's text, used to measure header widths.
    QString FontName() const;
    void setFontName(const QString &n);
    double FontSize() const;
    void setFontSize(double s);

    // AddItem: a row of tab-separated cells at the end or before row `indice` (0..Rows).
    void AddItem(const QString &riga, int indice = -1);
    // Removing the only row below the fixed rows fails with error 30015, as in the original grid.
    void RemoveItem(int indice);
    void Clear();  // empties every cell's text and formatting (size, widths and heights stay)

    int TopRow() const;
    void setTopRow(int r);

    // ColPosition: column c moved to position `posizione` (both 0..Cols-1, error 381 otherwise) with
    // its cells (texts and formatting), its width and its alignment; the columns between shift by
    // one towards c's old place.
    void setColPosition(int c, int posizione);

    // Sorts rows FixedRows..Rows-1 (Row..RowSel when they differ) by column Col (from Col to ColSel
    // as successive keys), stably; a row keeps its cells' formatting and its height. Numeric orders
    // read numbers leniently with the Italian decimal comma; text that is not a number counts as 0.
    // The generic orders put empty cells first, then the cells that read as numbers as a whole (by
    // value), then the other texts (without regard to case).
    void setSort(Ordinamento o);

    // The cells of one row, for tests and outputs.
    QStringList riga(int r) const;

signals:
    void cambiato();  // any change of content or shape: the view refreshes

private:
    // What a cell shows besides its text. Most cells of a grid never get any (a list of fifty
    // thousand archive players is text alone), so a cell holds it only once something is set: a
    // cell is its text and one pointer, and making or copying rows of blank cells stays cheap.
    struct Formato {
        QColor sfondo, primoPiano;
        bool grassetto = false;
        Allineamento allineamento = Allineamento::Generale;
        QString figura;  // CellPicture
        QString nomeFont;  // CellFontName
        double dimensioneFont = 0;  // CellFontSize
    };
    struct Cella {
        QString testo;
        std::unique_ptr<Formato> formato;  // null: nothing set, every property at its default
        Cella() = default;
        Cella(const Cella &o) : testo(o.testo), formato(o.formato ? std::make_unique<Formato>(*o.formato) : nullptr) {}
        Cella(Cella &&) noexcept = default;
        Cella &operator=(const Cella &o) {
            if (this != &o) *this = Cella(o);
            return *this;
        }
        Cella &operator=(Cella &&) noexcept = default;
    };
    struct Riga {
        std::vector<Cella> celle;
        int altezza = -1;  // -1: the default height
    };
    void controllaCella(int r, int c) const;
    void controllaRiga(int r) const;
    void controllaColonna(int c) const;
    void limitaPosizioni();
    Cella &cella(int r, int c) { return righe_[r].celle[c]; }
    const Cella &cella(int r, int c) const { return righe_[r].celle[c]; }
    // The formatting of a cell to read (the defaults when none was set) and to change (made then).
    const Formato &formatoLetto(int r, int c) const;
    Formato &formatoScritto(int r, int c);
    Riga rigaVuota() const;

    std::vector<Riga> righe_;
    std::vector<int> larghezze_;  // -1: the default width
    std::vector<Allineamento> allineamentiColonna_;
    int cols_ = 2;
    int fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1;
    QString formatString_;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
};

// The width and height a column and a row have until they are set.
constexpr int kLarghezzaColonnaPredefinita = 960;
constexpr int kAltezzaRigaPredefinita = 240;
// What FormatString adds to a header's text width: the cell's inner margins, 4 pixels a side.
constexpr int kMargineColonnaTwips = 120;

// Whether a cell's text reads as a number as a whole (blanks around it, an optional sign, digits with
// one decimal comma or point): the generic sort and the general alignment treat such a cell as a number.
bool cellaNumerica(const QString &testo);

// Text width in twips for the grid's header widths and the printer's TextWidth in tests: one fixed
// measure, so results never depend on the fonts installed. Each character advances by its width in a
// Helvetica-like sans serif (thousandths of an em) times the size in points times 20, the sum
// rounded to whole twips; the font's name and weight do not change it. Accented letters take their
// base letter's width; other characters outside the table take a digit's width.
int larghezzaTestoTwips(const QString &testo, const QString &font, double dimensione);

}  // namespace talmor
