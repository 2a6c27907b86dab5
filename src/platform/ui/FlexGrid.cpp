#include "platform/ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPalette>
#include <QScrollBar>

#include <utility>

#include "platform/Testo.h"
#include "platform/Twips.h"

namespace talmor {

namespace {

int inPixel(int twips) {
    return qRound(twips / twipsPerPixel());
}

Qt::Alignment allineamentoQt(Allineamento a, const QString &testo) {
    switch (a) {
        case Allineamento::SinistraAlto:
            return Qt::AlignLeft | Qt::AlignTop;
        case Allineamento::SinistraCentro:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Allineamento::SinistraBasso:
            return Qt::AlignLeft | Qt::AlignBottom;
        case Allineamento::CentroAlto:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Allineamento::CentroCentro:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Allineamento::CentroBasso:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case Allineamento::DestraAlto:
            return Qt::AlignRight | Qt::AlignTop;
        case Allineamento::DestraCentro:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Allineamento::DestraBasso:
            return Qt::AlignRight | Qt::AlignBottom;
        case Allineamento::Generale:
            break;
    }
    // General: numbers to the right, other text to the left.
    return (cellaNumerica(testo) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// The cells of a GridData as a table model. The shape the view knows is kept here, so that a change
// of rows or columns becomes a reset at the next synchronisation and data() never reads outside the
// grid in between.
class ModelloGriglia : public QAbstractTableModel {
public:
    ModelloGriglia(GridData &g, QObject *parent) : QAbstractTableModel(parent), g_(g) {}

    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : righe_; }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : colonne_; }

    Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex &i, int role) const override {
        const int r = i.row(), c = i.column();
        if (!i.isValid() || r >= g_.Rows() || c >= g_.Cols()) return {};
        const bool fissa = r < g_.FixedRows() || c < g_.FixedCols();
        switch (role) {
            case Qt::DisplayRole:
                return senzaNul(g_.TextMatrix(r, c));
            case Qt::TextAlignmentRole: {
                Allineamento a = g_.cellAlignment(r, c);
                if (a == Allineamento::Generale) a = g_.ColAlignment(c);
                return QVariant::fromValue(allineamentoQt(a, g_.TextMatrix(r, c)));
            }
            case Qt::BackgroundRole: {
                const QColor sfondo = g_.cellBackColor(r, c);
                if (sfondo.isValid()) return sfondo;
                if (fissa) return QGuiApplication::palette().color(QPalette::Button);
                return {};
            }
            case Qt::ForegroundRole: {
                const QColor testo = g_.cellForeColor(r, c);
                return testo.isValid() ? QVariant(testo) : QVariant();
            }
            case Qt::DecorationRole: {
                const QString figura = g_.cellPicture(r, c);
                return figura.isEmpty() ? QVariant() : QVariant(QIcon(figura));
            }
            case Qt::FontRole: {
                const QString nome = g_.cellFontName(r, c);
                const double dimensione = g_.cellFontSize(r, c);
                if (!g_.cellFontBold(r, c) && nome.isEmpty() && dimensione <= 0) return {};
                QFont f = font_;
                if (g_.cellFontBold(r, c)) f.setBold(true);
                if (!nome.isEmpty()) f.setFamily(nome);
                if (dimensione > 0) f.setPointSizeF(dimensione);
                return f;
            }
            default:
                return {};
        }
    }

    // Takes the data's shape (a reset when it changed) and repaints every cell.
    void sincronizza(const QFont &font) {
        font_ = font;
        if (righe_ != g_.Rows() || colonne_ != g_.Cols()) {
            beginResetModel();
            righe_ = g_.Rows();
            colonne_ = g_.Cols();
            endResetModel();
        } else if (righe_ > 0 && colonne_ > 0) {
            emit dataChanged(index(0, 0), index(righe_ - 1, colonne_ - 1));
        }
    }

private:
    GridData &g_;
    QFont font_;
    int righe_ = 0, colonne_ = 0;
};

namespace {

// A view of the grid's cells as the grid shows them: no header sections of Qt's own, sizes as set,
// no selection or editing, text neither wrapped nor shortened, no scrolling to the current cell.
void comeGriglia(QTableView *v, QAbstractItemModel *modello) {
    v->setModel(modello);
    for (QHeaderView *h : {v->horizontalHeader(), v->verticalHeader()}) {
        h->hide();
        h->setMinimumSectionSize(0);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideNone);
    v->setAutoScroll(false);
}

}  // namespace

// A view of the fixed part of a grid: the same cells, no scroll bars or focus of its own. It is
// moved by pixels to the offsets the body gives it, so that its rows and columns lie exactly beside
// the body's, also where the body is scrolled to its end and aligns its last row to the bottom.
class VistaFissa : public QTableView {
public:
    VistaFissa(FlexGrid *griglia, QAbstractItemModel *modello, const QString &nome) : QTableView(griglia) {
        setObjectName(nome);
        comeGriglia(this, modello);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        verticalHeader()->setDefaultSectionSize(griglia->verticalHeader()->defaultSectionSize());
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hide();
        connect(this, &QTableView::clicked, griglia, [griglia](const QModelIndex &i) { griglia->clicca(i.row(), i.column()); });
        connect(this, &QTableView::doubleClicked, griglia, [griglia](const QModelIndex &) { emit griglia->DblClick(); });
    }

    // Shows the cells from pixel x, y of its columns and rows on.
    void spostaA(int x, int y) {
        x_ = x;
        y_ = y;
        applica();
    }

protected:
    // Its own layout would put it back to its scroll bars' value.
    void updateGeometries() override {
        QTableView::updateGeometries();
        applica();
    }

private:
    void applica() {
        if (horizontalHeader()->offset() == x_ && verticalHeader()->offset() == y_) return;
        horizontalHeader()->setOffset(x_);
        verticalHeader()->setOffset(y_);
        viewport()->update();
    }

    int x_ = 0, y_ = 0;
};

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent), modello_(new ModelloGriglia(dati_, this)) {
    comeGriglia(this, modello_);  // moving the current cell does not scroll: TopRow does
    // Rows of the default height need no resizing of their own: a list of many thousand rows is
    // laid out at once.
    verticalHeader()->setDefaultSectionSize(inPixel(kAltezzaRigaPredefinita));
    connect(&dati_, &GridData::cambiato, this, &FlexGrid::pianificaAggiornamento);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { clicca(i.row(), i.column()); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &) { emit DblClick(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::topRowDaScorrimento);
    righeFisse_ = new VistaFissa(this, modello_, QStringLiteral("righeFisse"));
    colonneFisse_ = new VistaFissa(this, modello_, QStringLiteral("colonneFisse"));
    angoloFisso_ = new VistaFissa(this, modello_, QStringLiteral("angoloFisso"));
    // The fixed rows follow the columns' scrolling, the fixed columns the rows'.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::aggiornaParteFissa);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::aggiornaParteFissa);
    aggiorna();
}

FlexGrid::~FlexGrid() {
    disconnect(&dati_, nullptr, this, nullptr);
    for (QTableView *v : {righeFisse_, colonneFisse_, angoloFisso_}) v->setModel(nullptr);
    setModel(nullptr);
}

void FlexGrid::pianificaAggiornamento() {
    if (aggiornamentoPianificato_) return;
    aggiornamentoPianificato_ = true;
    QMetaObject::invokeMethod(this, &FlexGrid::aggiorna, Qt::QueuedConnection);
}

void FlexGrid::aggiorna() {
    aggiornamentoPianificato_ = false;
    QFont f = font();
    f.setFamily(dati_.FontName());
    f.setPointSizeF(dati_.FontSize());
    if (f != font()) setFont(f);
    modello_->sincronizza(f);
    for (int c = 0; c < dati_.Cols(); ++c) {
        const int px = inPixel(dati_.ColWidth(c));
        if (columnWidth(c) != px) setColumnWidth(c, px);
    }
    for (int r = 0; r < dati_.Rows(); ++r) {
        const int px = inPixel(dati_.RowHeight(r));
        if (rowHeight(r) != px) setRowHeight(r, px);
    }
    // The fixed views take the sizes they show: every column and the fixed rows above, every row
    // and the fixed columns on the left.
    const int righeFisse = std::min(dati_.FixedRows(), dati_.Rows());
    const int colonneFisse = std::min(dati_.FixedCols(), dati_.Cols());
    for (QTableView *v : {righeFisse_, colonneFisse_, angoloFisso_}) {
        if (v->font() != f) v->setFont(f);
        const int colonne = v == righeFisse_ ? dati_.Cols() : colonneFisse;
        const int righe = v == colonneFisse_ ? dati_.Rows() : righeFisse;
        for (int c = 0; c < colonne; ++c)
            if (v->columnWidth(c) != columnWidth(c)) v->setColumnWidth(c, columnWidth(c));
        for (int r = 0; r < righe; ++r)
            if (v->rowHeight(r) != rowHeight(r)) v->setRowHeight(r, rowHeight(r));
    }
    // The view of the fixed columns scrolls over the other rows only, that of the fixed rows over
    // the other columns only.
    for (int r = 0; r < dati_.Rows(); ++r)
        if (colonneFisse_->isRowHidden(r) != (r < righeFisse)) colonneFisse_->setRowHidden(r, r < righeFisse);
    for (int c = 0; c < dati_.Cols(); ++c)
        if (righeFisse_->isColumnHidden(c) != (c < colonneFisse)) righeFisse_->setColumnHidden(c, c < colonneFisse);
    updateGeometries();
    if (dati_.Rows() > 0 && dati_.Cols() > 0) {
        const QModelIndex corrente = modello_->index(dati_.Row(), dati_.Col());
        if (currentIndex() != corrente)
            selectionModel()->setCurrentIndex(corrente, QItemSelectionModel::NoUpdate);
    }
    if (dati_.TopRow() != topRowApplicata_) applicaTopRow();
}

void FlexGrid::applicaTopRow() {
    if (dati_.Rows() == 0) return;
    applicandoTopRow_ = true;
    updateGeometries();                             // the scroll range must know the current rows
    verticalScrollBar()->setValue(dati_.TopRow());  // the view scrolls by whole rows
    applicandoTopRow_ = false;
    topRowApplicata_ = dati_.TopRow();
}

void FlexGrid::topRowDaScorrimento() {
    if (applicandoTopRow_ || dati_.Rows() == 0) return;
    const int primaVisibile = rowAt(0);
    if (primaVisibile < 0) return;
    topRowApplicata_ = std::max(primaVisibile, std::min(dati_.FixedRows(), dati_.Rows() - 1));
    if (topRowApplicata_ != dati_.TopRow()) dati_.setTopRow(topRowApplicata_);
}

namespace {

// The range of a scroll bar that moves by whole sections: from the first section after the fixed
// ones to the one from which the last sections fill the viewport.
void intervalloPerSezioni(QScrollBar *barra, const QHeaderView *sezioni, int fisse, int spazio) {
    const int n = sezioni->count();
    int occupato = 0, entrano = 0;
    for (int i = n - 1; i >= fisse; --i) {
        if (sezioni->isSectionHidden(i)) continue;
        occupato += sezioni->sectionSize(i);
        if (occupato > spazio) break;
        ++entrano;
    }
    barra->setRange(fisse, std::max(fisse, n - entrano));
    barra->setPageStep(std::max(1, entrano));
}

}  // namespace

// The table view's own layout would set the viewport margins back to those of its (hidden) headers
// at every pass, and a scroll bar that comes and goes with them would ask for the next pass for
// ever: the margins for the fixed part and the ranges are set here instead.
void FlexGrid::updateGeometries() {
    if (disponendo_) return;
    if (!angoloFisso_) {  // still being made
        QTableView::updateGeometries();
        return;
    }
    // Moving the scroll bars into a new range is layout, not a person's scrolling: TopRow stays.
    const bool applicando = std::exchange(applicandoTopRow_, true);
    disponendo_ = true;
    const int righe = std::min(dati_.FixedRows(), model()->rowCount());
    const int colonne = std::min(dati_.FixedCols(), model()->columnCount());
    int alto = 0, sinistra = 0;
    for (int r = 0; r < righe; ++r) alto += rowHeight(r);
    for (int c = 0; c < colonne; ++c) sinistra += columnWidth(c);
    if (viewportMargins() != QMargins(sinistra, alto, 0, 0)) setViewportMargins(sinistra, alto, 0, 0);
    // The view paints the rows and columns that its headers, hidden, span.
    const QRect area = viewport()->geometry();
    verticalHeader()->setGeometry(area.left(), area.top(), 0, area.height());
    horizontalHeader()->setGeometry(area.left(), area.top(), area.width(), 0);
    intervalloPerSezioni(verticalScrollBar(), verticalHeader(), righe, viewport()->height());
    intervalloPerSezioni(horizontalScrollBar(), horizontalHeader(), colonne, viewport()->width());
    sincronizzaScostamenti();
    QAbstractItemView::updateGeometries();
    aggiornaParteFissa();
    disponendo_ = false;
    applicandoTopRow_ = applicando;
}

// The body's pixel offsets for its scroll bars' values: the first section shown is the value's,
// except at the end of a range that does not fit, where the last section ends at the bottom.
void FlexGrid::sincronizzaScostamenti() {
    const auto scostamento = [](QHeaderView *sezioni, const QScrollBar *barra, int spazio) {
        // Only fixed sections: the body shows none of them again under the fixed views.
        int pos = barra->value() < sezioni->count() ? sezioni->sectionPosition(barra->value()) : sezioni->length();
        if (barra->maximum() > barra->minimum() && barra->value() == barra->maximum())
            pos = std::max(0, sezioni->length() - spazio);
        if (sezioni->offset() == pos) return false;
        sezioni->setOffset(pos);
        return true;
    };
    const bool v = scostamento(verticalHeader(), verticalScrollBar(), viewport()->height());
    const bool o = scostamento(horizontalHeader(), horizontalScrollBar(), viewport()->width());
    if (v || o) viewport()->update();
}

// The scrolling part starts after the fixed rows and columns, which the three views draw in its
// margins, above and to the left.
void FlexGrid::aggiornaParteFissa() {
    const int righe = std::min(dati_.FixedRows(), model()->rowCount());
    const int colonne = std::min(dati_.FixedCols(), model()->columnCount());
    int alto = 0, sinistra = 0;
    for (int r = 0; r < righe; ++r) alto += rowHeight(r);
    for (int c = 0; c < colonne; ++c) sinistra += columnWidth(c);
    const QRect area = viewport()->geometry();  // in the grid's own coordinates, inside its frame
    righeFisse_->setGeometry(area.x(), area.y() - alto, area.width(), alto);
    colonneFisse_->setGeometry(area.x() - sinistra, area.y(), sinistra, area.height());
    angoloFisso_->setGeometry(area.x() - sinistra, area.y() - alto, sinistra, alto);
    righeFisse_->setVisible(alto > 0);
    colonneFisse_->setVisible(sinistra > 0);
    angoloFisso_->setVisible(alto > 0 && sinistra > 0);
    // The body's own scrolling would align the last row to the bottom also when every row fits,
    // showing the fixed cells again under the views.
    sincronizzaScostamenti();
    // The fixed views hide the cells they do not show, so their pixels start after the fixed ones.
    righeFisse_->spostaA(horizontalHeader()->offset() - sinistra, 0);
    colonneFisse_->spostaA(0, verticalHeader()->offset() - alto);
}

void FlexGrid::showEvent(QShowEvent *e) {
    QTableView::showEvent(e);
    aggiorna();
    applicaTopRow();  // a hidden view had no scroll range yet
}

void FlexGrid::posiziona(int r, int c) {
    GridData &g = dati_;
    const bool rigaFissa = r < g.FixedRows(), colonnaFissa = c < g.FixedCols();
    const bool ciSonoRighe = g.Rows() > g.FixedRows(), ciSonoColonne = g.Cols() > g.FixedCols();
    if (!rigaFissa && !colonnaFissa) {
        g.setRow(r);
        g.setCol(c);
        return;
    }
    // A fixed cell selects the whole column (or row, or grid) of the cells that are not fixed.
    if (rigaFissa && ciSonoRighe) {
        g.setRow(g.FixedRows());
        g.setRowSel(g.Rows() - 1);
    } else if (!rigaFissa) {
        g.setRow(r);
    }
    if (colonnaFissa && ciSonoColonne) {
        g.setCol(g.FixedCols());
        g.setColSel(g.Cols() - 1);
    } else if (!colonnaFissa) {
        g.setCol(c);
    }
}

void FlexGrid::clicca(int r, int c) {
    posiziona(r, c);
    emit Click();
}

void FlexGrid::doppioClick(int r, int c) {
    clicca(r, c);
    emit DblClick();
}

void FlexGrid::setGeometriaTwips(int sinistra, int alto, int larghezza, int altezza) {
    twips_ = QRect(sinistra, alto, larghezza, altezza);
    pixelDaTwips_ = QRect(inPixel(sinistra), inPixel(alto), inPixel(larghezza), inPixel(altezza));
    setGeometry(pixelDaTwips_);
}

QRect FlexGrid::geometriaTwips() const {
    if (geometry() == pixelDaTwips_) return twips_;
    const QRect g = geometry();
    const double t = twipsPerPixel();
    return QRect(qRound(g.x() * t), qRound(g.y() * t), qRound(g.width() * t), qRound(g.height() * t));
}

int FlexGrid::sinistraTwips() const {
    return geometriaTwips().x();
}
int FlexGrid::altoTwips() const {
    return geometriaTwips().y();
}
int FlexGrid::larghezzaTwips() const {
    return geometriaTwips().width();
}
int FlexGrid::altezzaTwips() const {
    return geometriaTwips().height();
}

FlexGrid *creaStriscia(QWidget *genitore, const QString &nome) {
    auto *g = new FlexGrid(genitore);
    g->setObjectName(nome);
    g->dati().setFixedRows(0);
    g->dati().setFixedCols(0);
    g->dati().setRows(1);
    g->dati().setCols(1);
    g->hide();
    return g;
}

}  // namespace talmor
