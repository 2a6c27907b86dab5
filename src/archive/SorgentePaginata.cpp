/*
 * Walks a table one page of rows at a time, building an SQL statement for each page from the key
 * of the row at the page's edge. apri resolves the table, the order column and the pattern and
 * then loads the first page; the four moves shift pos_ inside pagina_, and when a move needs other
 * rows they call leggi. leggi splits an ordered read into a Null and a non-Null segment, and
 * leggiSegmento runs one statement for each. pagina_ is kept in ascending order whichever way it
 * was read, so the moves can take its front and back as edges.
 */
#include "archive/SorgentePaginata.h"

#include <algorithm>

#include "platform/DbConnessione.h"
#include "platform/Errore.h"
#include "platform/JetSql.h"

namespace talmor {

namespace {

// The plain text a Jet LIKE pattern begins with, up to its first wildcard, and only as far as it is
// ASCII: the bounds of the index range are then exact under the connection's case folding.
QString testoIniziale(const QString &motivo) {
    // "Ros*i" gives "Ros"; a pattern that starts with a wildcard gives an empty text, and then no
    // index range is used.
    QString t;
    for (QChar c : motivo) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[' || c.unicode() >= 0x80) break;
        t += c;
    }
    return t;
}

}  // namespace

// At least one row a page: SQLite reads a negative LIMIT as no limit, which would load the whole
// table, and with zero every page would be empty.
SorgentePaginata::SorgentePaginata(int righePerPagina) : perPagina_(std::max(righePerPagina, 1)) {}
SorgentePaginata::~SorgentePaginata() = default;

// Everything that can be refused is worked out in locals first, so after an error the source is
// closed and not half set. A pattern without an order column is ignored.
void SorgentePaginata::apri(const Database &db, const Richiesta &r) {
    chiudi();
    Connessione &c = db.connessione();
    const InfoTabella *t = c.tabella(r.tabella);
    if (!t) throw ErroreBasic(errn::InputTableNotFound, r.tabella);
    int ordine = -1;
    if (!r.ordine.isEmpty()) {
        ordine = t->indice(r.ordine);
        if (ordine < 0) throw ErroreBasic(errn::ItemNotFound, r.ordine);
    }
    QStringList campi;
    std::vector<TipoCampo> tipi;
    for (const InfoColonna &col : t->colonne) {
        campi << col.nome;
        tipi.push_back(col.tipo);
    }
    QString motivo, inizio, fine;
    if (!r.motivo.isEmpty() && ordine >= 0) {
        motivo = jet::motivoLike(r.motivo);  // 3075 for a pattern Jet cannot read
        // For "Ros*" the range runs from "ros", included, to "rot", excluded: the last character
        // plus one. The range only narrows the read; the LIKE test still decides which rows match.
        inizio = testoIniziale(r.motivo).toLower();
        if (!inizio.isEmpty()) {
            fine = inizio;
            fine.back() = QChar(fine.back().unicode() + 1);
        }
    }
    // A set db_ is what marks the source as open.
    db_ = std::make_unique<Database>(db);
    r_ = r;
    tabella_ = t->nome;
    campi_ = campi;
    tipi_ = std::move(tipi);
    colonnaOrdine_ = ordine;
    motivoSqlite_ = motivo;
    inizio_ = inizio;
    fine_ = fine;
    primo();
}

// Moves after this return false: primo and ultimo test db_, the other two find no current row.
void SorgentePaginata::chiudi() {
    db_.reset();
    pagina_.clear();
    pos_ = -1;
    campi_.clear();
    tipi_.clear();
    pagine_ = 0;
}

bool SorgentePaginata::corrente() const {
    return pos_ >= 0 && pos_ < int(pagina_.size());
}

// The name is checked before the row, so an unknown field raises 3265 even when no row is current.
// After chiudi the field list is empty and every name fails; test aperta() first.
QVariant SorgentePaginata::campo(const QString &nome) const {
    int i = 0;
    while (i < campi_.size() && campi_[i].compare(nome, Qt::CaseInsensitive) != 0) ++i;
    if (i == campi_.size()) throw ErroreBasic(errn::ItemNotFound, nome);
    return corrente() ? pagina_[size_t(pos_)].valori[size_t(i)] : QVariant();
}

QVariant SorgentePaginata::chiave(const Riga &r) const {
    return colonnaOrdine_ >= 0 ? r.valori[size_t(colonnaOrdine_)] : QVariant();
}

bool SorgentePaginata::primo() {
    if (!db_) return false;
    std::vector<Riga> p = leggi(Verso::Avanti, nullptr);
    // If the table has been emptied since the last fetch, the rows already held stay and the
    // position does not move.
    if (p.empty() && !pagina_.empty()) return false;
    pagina_ = std::move(p);
    pos_ = pagina_.empty() ? -1 : 0;
    return corrente();
}

bool SorgentePaginata::ultimo() {
    if (!db_) return false;
    std::vector<Riga> p = leggi(Verso::Indietro, nullptr);
    if (p.empty()) return false;
    // A backward read delivers the last row first; reversing it restores ascending order, with the
    // row wanted at the end.
    std::reverse(p.begin(), p.end());
    pagina_ = std::move(p);
    pos_ = int(pagina_.size()) - 1;
    return true;
}

bool SorgentePaginata::successivo() {
    if (!corrente()) return false;
    if (pos_ + 1 < int(pagina_.size())) {
        ++pos_;
        return true;
    }
    // The new page replaces the old one, so going back over the edge reads again. With no further
    // row, page and position stay as they are.
    std::vector<Riga> p = leggi(Verso::Avanti, &pagina_.back());
    if (p.empty()) return false;
    pagina_ = std::move(p);
    pos_ = 0;
    return true;
}

bool SorgentePaginata::precedente() {
    if (!corrente()) return false;
    if (pos_ > 0) {
        --pos_;
        return true;
    }
    std::vector<Riga> p = leggi(Verso::Indietro, &pagina_.front());
    if (p.empty()) return false;
    std::reverse(p.begin(), p.end());
    pagina_ = std::move(p);
    pos_ = int(pagina_.size()) - 1;
    return true;
}

// A page in the direction given, from the row `da` (excluded) or from the start or the end. In the
// order of a column, the rows whose column is Null come first, as SQLite orders them: they form a
// segment of their own, read by the index's Null entries in table order; a pattern never matches
// them.
std::vector<SorgentePaginata::Riga> SorgentePaginata::leggi(Verso verso, const Riga *da) const {
    // Counts reads that find no row too.
    ++pagine_;
    std::vector<Riga> righe;
    if (colonnaOrdine_ < 0) {
        leggiSegmento(verso, false, da, righe);
        return righe;
    }
    const bool conNulli = motivoSqlite_.isEmpty();
    const bool daNullo = da && !chiave(*da).isValid();
    // Forward, the Null rows come first and the others fill what is left: with 100 rows a page and
    // 30 Nulls, the first page holds 30 Null rows and 70 others. Starting from a Null row, the
    // second segment begins at its own start, because that row's key means nothing there.
    if (verso == Verso::Avanti) {
        if (conNulli && (!da || daNullo)) leggiSegmento(verso, true, da, righe);
        if (int(righe.size()) < perPagina_) leggiSegmento(verso, false, daNullo ? nullptr : da, righe);
    } else {
        // Backward the segments swap: the Null rows are read only once the others run out, and
        // from their end unless the start row is itself Null.
        if (!daNullo) leggiSegmento(verso, false, da, righe);
        if (conNulli && int(righe.size()) < perPagina_)
            leggiSegmento(verso, true, daNullo ? da : nullptr, righe);
    }
    return righe;
}

// Appends to righe at most as many rows as the page still lacks, in the direction of travel.
void SorgentePaginata::leggiSegmento(Verso verso, bool nulli, const Riga *da,
                                     std::vector<Riga> &righe) const {
    const bool avanti = verso == Verso::Avanti;
    const QString t = jet::identificatore(tabella_);
    QStringList dove;
    QString ordine;
    if (colonnaOrdine_ < 0 || nulli) {
        if (nulli) dove << jet::identificatore(campi_[colonnaOrdine_]) + QStringLiteral(" IS NULL");
        if (da) dove << (avanti ? QStringLiteral("rowid > :id") : QStringLiteral("rowid < :id"));
        ordine = avanti ? QStringLiteral("rowid") : QStringLiteral("rowid DESC");
    } else {
        // Equal keys are told apart by rowid. After the row "rossi" with rowid 7, a forward read
        // takes "rossi" with rowid 9 but not 7 or lower. Writing it as a range on the column less
        // the rows already passed leaves a plain bound the index can use.
        const QString c = jet::identificatore(campi_[colonnaOrdine_]);
        if (!motivoSqlite_.isEmpty()) dove << c + QStringLiteral(" LIKE :motivo ESCAPE '\\'");
        // The key bound in the direction of travel; the pattern's range bounds the other side.
        if (da)
            dove << (avanti ? QStringLiteral("%1 >= :k AND NOT (%1 = :k AND rowid <= :id)")
                            : QStringLiteral("%1 <= :k AND NOT (%1 = :k AND rowid >= :id)"))
                        .arg(c);
        else if (avanti ? !inizio_.isEmpty() : !fine_.isEmpty())
            dove << c + (avanti ? QStringLiteral(" >= :inizio") : QStringLiteral(" < :fine"));
        else
            dove << c + QStringLiteral(" IS NOT NULL");
        if (avanti && !fine_.isEmpty()) dove << c + QStringLiteral(" < :fine");
        if (!avanti && !inizio_.isEmpty()) dove << c + QStringLiteral(" >= :inizio");
        ordine = avanti ? QStringLiteral("%1, rowid").arg(c) : QStringLiteral("%1 DESC, rowid DESC").arg(c);
    }
    // The three parts go in with one arg call, so a "%2" inside a name is not taken for a
    // placeholder.
    const QString sql =
        QStringLiteral("SELECT rowid, * FROM %1%2 ORDER BY %3 LIMIT :n")
            .arg(t, dove.isEmpty() ? QString() : QStringLiteral(" WHERE ") + dove.join(" AND "), ordine);
    Istruzione q(db_->connessione(), sql);
    // The statement holds just the parameters its conditions need; SQLite gives index 0 for a name
    // that is absent, and that value is skipped.
    const auto lega = [&](const char *nome, const QVariant &v) {
        if (const int i = sqlite3_bind_parameter_index(q.s(), nome)) q.lega(i, v);
    };
    if (da) {
        lega(":id", da->id);
        lega(":k", chiave(*da));
    }
    lega(":motivo", motivoSqlite_);
    lega(":inizio", inizio_);
    lega(":fine", fine_);
    lega(":n", qint64(perPagina_) - qint64(righe.size()));
    while (q.passo()) {
        Riga r;
        r.id = sqlite3_column_int64(q.s(), 0);
        r.valori.reserve(tipi_.size());
        // Result column 0 is the rowid, so field i is in column i + 1.
        for (size_t i = 0; i < tipi_.size(); ++i)
            r.valori.push_back(leggiValore(q.s(), int(i) + 1, tipi_[i]));
        righe.push_back(std::move(r));
    }
}

}  // namespace talmor
