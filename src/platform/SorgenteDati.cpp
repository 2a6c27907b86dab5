/*
 * Keeps one row of a recordset current for a set of bound text boxes and holds what is typed into
 * them until the row is left. imposta() only files a text under its field index; apri(),
 * aggiorna(), the moves and aggiungi() first go through scriviRiga(), which converts the pending
 * texts and writes them in one update, and end in riposiziona() so that the boxes can read testo()
 * again. When Error takes care of a failed write, the moves and aggiungi() stay on the row, while
 * apri() and aggiorna() go on. elimina() and annulla() drop the pending texts instead of writing
 * them.
 */
#include "platform/SorgenteDati.h"

#include <QDateTime>

#include "platform/Errore.h"
#include "platform/TabellaModel.h"

namespace talmor {

namespace {

// A typed date: day/month/year, optionally followed by a time of day; a time alone.
QVariant dataDigitata(const QString &testo, const QString &campo) {
    const QString t = testo.trimmed();
    // A format must match the whole text: "5/3/2024 14:30" fails with seconds and passes without
    // them.
    for (const char *f : {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        // A midnight time is dropped: "5/3/2024 0:00" gives the plain date 5 March 2024.
        if (dt.isValid()) return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
    }
    const QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (d.isValid()) return d;
    for (const char *f : {"H:mm:ss", "H:mm"}) {
        const QTime o = QTime::fromString(t, QLatin1String(f));
        if (o.isValid()) return o;
    }
    throw ErroreBasic(errn::TypeConversion, campo);
}

}  // namespace

SorgenteDati::SorgenteDati() = default;
SorgenteDati::~SorgenteDati() = default;

void SorgenteDati::apri(const Database &db, const QString &sorgente, const QVariantList &parametri) {
    // Written while the old recordset is still open; if this throws, the old source stays in
    // place.
    if (rs_) scriviRiga();
    // The recordset opened on the previous Database goes before that Database is replaced. If the
    // new source cannot be opened, rs_ stays null and aperta() is false.
    rs_.reset();
    sospesi_.clear();
    db_ = std::make_unique<Database>(db);
    sorgente_ = sorgente;
    parametri_ = parametri;
    rs_ = std::make_unique<Recordset>(*db_, sorgente_, parametri_);
    riposiziona();
}

void SorgenteDati::aggiorna() {
    if (!rs_) return;
    scriviRiga();
    rs_.reset();
    rs_ = std::make_unique<Recordset>(*db_, sorgente_, parametri_);
    riposiziona();
}

int SorgenteDati::conteggio() const { return rs_ ? rs_->RecordCount() : 0; }

bool SorgenteDati::nuova() const { return rs_ && rs_->EditMode() == Recordset::Modo::Aggiunta; }

int SorgenteDati::posizione() const { return !rs_ || nuova() ? -1 : rs_->AbsolutePosition(); }

bool SorgenteDati::corrente() const { return nuova() || posizione() >= 0; }

int SorgenteDati::larghezza(const QString &campo) const {
    const int i = rs_ ? rs_->indiceCampo(campo) : -1;
    return i < 0 ? 0 : rs_->larghezzaCampo(i);
}

TipoCampo SorgenteDati::tipo(const QString &campo) const {
    const int i = rs_ ? rs_->indiceCampo(campo) : -1;
    return i < 0 ? TipoCampo::Espressione : rs_->tipoCampo(i);
}

bool SorgenteDati::modificabile(const QString &campo) const {
    const int i = rs_ ? rs_->indiceCampo(campo) : -1;
    return i >= 0 && rs_->modificabile() && rs_->campoAggiornabile(i);
}

QVariant SorgenteDati::valore(const QString &campo) const {
    // Without a row the answer is Null even for an unknown name; the name is checked only when a
    // row is current.
    if (!corrente()) return QVariant();
    const int i = rs_->indiceCampo(campo);
    if (i < 0) throw ErroreBasic(errn::ItemNotFound, campo);
    return rs_->campo(i);
}

QString SorgenteDati::testo(const QString &campo) const {
    if (rs_) {
        const int i = rs_->indiceCampo(campo);
        if (auto it = sospesi_.find(i); i >= 0 && it != sospesi_.end()) return it.value();
    }
    return TabellaModel::testo(valore(campo));
}

void SorgenteDati::imposta(const QString &campo, const QString &testo) {
    if (!corrente()) return;
    const int i = rs_->indiceCampo(campo);
    if (i < 0) throw ErroreBasic(errn::ItemNotFound, campo);
    // A second text for the same field replaces the first. Nothing is converted here, so a text
    // the column cannot take fails only in scriviRiga().
    sospesi_.insert(i, testo);
}

QList<QStringList> SorgenteDati::testiRighe() {
    QList<QStringList> righe;
    if (!rs_ || nuova()) return righe;
    // Position and end state are read before the loop, which moves the same cursor the bound boxes
    // depend on. The cursor is put back without a Reposition event, and pending texts are neither
    // shown here nor lost.
    const int qui = rs_->AbsolutePosition();
    const bool oltre = rs_->Eof();
    for (int r = 0; r < rs_->RecordCount(); ++r) {
        rs_->setAbsolutePosition(r);
        QStringList riga;
        for (int c = 0; c < rs_->numeroCampi(); ++c) riga << TabellaModel::testo(rs_->campo(c));
        righe << riga;
    }
    if (qui >= 0) rs_->setAbsolutePosition(qui);
    else if (rs_->RecordCount() > 0) {
        // No row was current: back past the end (or before the start).
        if (oltre) {
            rs_->MoveLast();
            rs_->MoveNext();
        } else {
            rs_->MoveFirst();
            rs_->MovePrevious();
        }
    }
    return righe;
}

void SorgenteDati::annulla() { sospesi_.clear(); }

bool SorgenteDati::scrivi() { return scriviRiga(); }

bool SorgenteDati::scriviRiga() {
    if (!rs_) return true;
    if (sospesi_.isEmpty()) {
        if (nuova()) rs_->CancelUpdate();  // a new row left untouched is not written
        return true;
    }
    // Runs before the pending texts are read, so a text the handler changes through imposta() is
    // written too. It stands outside the try: an error raised by the handler reaches the caller
    // with the pending texts kept.
    if (Validate) Validate();
    const bool eraNuova = nuova();
    try {
        // AddNew has already put a new row in edit mode; an existing row needs Edit before
        // setCampo.
        if (!eraNuova) rs_->Edit();
        for (auto it = sospesi_.cbegin(); it != sospesi_.cend(); ++it) {
            const int i = it.key();
            const QString &t = it.value();
            const TipoCampo k = rs_->tipoCampo(i);
            QVariant v = t;
            // Blank text becomes Null in a date or number column, but stays as typed in Testo and
            // Memo. Only dates are parsed here; other texts go to setCampo unchanged.
            if (k == TipoCampo::Data)
                v = t.trimmed().isEmpty() ? QVariant() : dataDigitata(t, rs_->nomeCampo(i));
            else if (k != TipoCampo::Testo && k != TipoCampo::Memo && t.trimmed().isEmpty())
                v = QVariant();
            rs_->setCampo(i, v);
        }
        rs_->Update();
        sospesi_.clear();
        if (eraNuova) rs_->MoveLast();  // the row last written is the current one
    } catch (const ErroreBasic &e) {
        // A bad date throws after Edit, so the open edit must be cancelled. errore() comes last
        // because it throws when no handler takes the error, and the clean-up has to be done by
        // then.
        if (rs_->EditMode() != Recordset::Modo::Nessuna) rs_->CancelUpdate();
        sospesi_.clear();
        errore(e);
        return false;
    }
    return true;
}

void SorgenteDati::errore(const ErroreBasic &e) {
    if (Error && Error(e.numero(), descrizione(e))) return;
    throw e;
}

void SorgenteDati::riposiziona() {
    if (Reposition) Reposition();
}

template <typename F>
void SorgenteDati::muovi(F mossa) {
    if (!rs_) return;
    // The pending texts are gone by now, so Reposition lets the boxes show the stored values
    // again; the move itself is given up.
    if (!scriviRiga()) {
        riposiziona();
        return;
    }
    // On an empty source no move is tried, yet Reposition still runs.
    if (rs_->RecordCount() > 0) mossa(*rs_);
    riposiziona();
}

void SorgenteDati::primo() {
    muovi([](Recordset &r) { r.MoveFirst(); });
}
void SorgenteDati::ultimo() {
    muovi([](Recordset &r) { r.MoveLast(); });
}
void SorgenteDati::precedente() {
    muovi([](Recordset &r) {
        r.MovePrevious();
        // Stepping back from the first row lands on it again instead of before it; successivo()
        // does the same at the last row.
        if (r.Bof()) r.MoveFirst();
    });
}
void SorgenteDati::successivo() {
    muovi([](Recordset &r) {
        r.MoveNext();
        if (r.Eof()) r.MoveLast();
    });
}
void SorgenteDati::vai(int p) {
    muovi([p](Recordset &r) {
        // A position outside 0 to RecordCount() - 1 leaves the row current, though its pending
        // texts have been written.
        if (p >= 0 && p < r.RecordCount()) r.setAbsolutePosition(p);
    });
}

void SorgenteDati::aggiungi() {
    if (!rs_) return;
    if (!scriviRiga()) {
        riposiziona();
        return;
    }
    // Raised straight to the caller, not through the Error event.
    if (!rs_->aggiornabile()) throw ErroreBasic(errn::ReadOnly, sorgente_);
    rs_->AddNew();
    riposiziona();
}

void SorgenteDati::elimina() {
    if (!rs_) return;
    if (nuova()) {
        sospesi_.clear();
        rs_->CancelUpdate();
        riposiziona();
        return;
    }
    if (rs_->AbsolutePosition() < 0) return;
    // Texts typed into a row about to go are not written, so neither Validate nor a conversion
    // error can hold up the deletion.
    sospesi_.clear();
    rs_->Delete();
    rs_->MoveNext();
    riposiziona();
}

QString SorgenteDati::descrizione(const ErroreBasic &e) {
    switch (e.numero()) {
        case errn::TypeConversion:
            return QStringLiteral("Errore di conversione del tipo di dati.");
        case errn::FieldTooSmall:
            return QStringLiteral("Campo troppo piccolo per accettare la quantità di dati che si desidera aggiungere.");
        case errn::DuplicateKey:
            return QStringLiteral("Valori duplicati nell'indice, nella chiave primaria o nella relazione.");
        case errn::NullNotAllowed:
            return QStringLiteral("Il campo non può contenere un valore Null.");
        default:
            return e.descrizione().isEmpty() ? QStringLiteral("Errore n. %1").arg(e.numero()) : e.descrizione();
    }
}

}  // namespace talmor
