#pragma once
// Fixed-width records: a layout is a table of named fields with widths (data, one table per record
// type), a record is its bytes.
//
//   inline const LayoutRecord RecordTorneo("RecordTorneo", {{"idTorneo", 3}, {"DataInizio", 8}, ...}, 512);
//   Record r(RecordTorneo);                 // all NUL bytes: every field never written
//   r.set("Titolo1", titolo);               // left-aligned, blank-padded, cut to 30
//   QString t = r.get("Titolo1");           // the 30 characters as stored
//   r.setNumero("NumeroGiocatori", 24);     // " 24 " (signed-number form)
//   r.setCifre("NumeroTurni", 9);           // "9 "
//
// Field names are looked up exactly (case matters); an unknown name is a programming error and throws
// std::logic_error. Text goes through Windows-1252 (Testo.h): one byte per character.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Basic.h"

namespace talmor {

struct Campo {
    const char *nome;  // nullptr or "" for a reserved filler that nobody reads or writes
    int larghezza;
};

class LayoutRecord {
public:
    // Offsets follow the order of the fields. A width below 1 or a name given twice is a logic_error;
    // so is a total length different from lunghezzaAttesa when one is given (catches miscounted tables).
    LayoutRecord(std::string nome, std::initializer_list<Campo> campi, int lunghezzaAttesa = -1);
    LayoutRecord(std::string nome, const std::vector<Campo> &campi, int lunghezzaAttesa = -1);

    const std::string &nome() const { return nome_; }
    int lunghezza() const { return lunghezza_; }
    int numeroCampi() const { return int(campi_.size()); }

    struct Posizione {
        std::string nome;
        int offset;  // from 0
        int larghezza;
    };
    const Posizione &campo(int indice) const;             // 0-based, in table order
    const Posizione &campo(std::string_view nome) const;  // logic_error when unknown
    bool contiene(std::string_view nome) const;
    int offset(std::string_view nome) const { return campo(nome).offset; }
    int larghezza(std::string_view nome) const { return campo(nome).larghezza; }

private:
    void costruisci(const Campo *primo, const Campo *fine, int lunghezzaAttesa);

    std::string nome_;
    std::vector<Posizione> campi_;
    std::map<std::string, int, std::less<>> indice_;
    int lunghezza_ = 0;
};

class Record {
public:
    // The layout must outlive the record (layouts are static tables).
    explicit Record(const LayoutRecord &layout);          // all bytes 0
    Record(const LayoutRecord &layout, QByteArray byte);  // logic_error unless exactly lunghezza() bytes
    explicit Record(LayoutRecord &&) = delete;
    Record(LayoutRecord &&, QByteArray) = delete;

    const LayoutRecord &layout() const { return *layout_; }
    int lunghezza() const { return layout_->lunghezza(); }

    // The field's characters as stored: NUL characters of a never-written field and trailing blanks
    // kept.
    QString get(std::string_view campo) const;
    // Left-aligned, blank-padded and cut to the field's width (cut after encoding: one byte a character).
    void set(std::string_view campo, const QString &testo);
    // True when the field's first byte is 0: the field was never written.
    bool maiScritto(std::string_view campo) const;

    // Raw bytes of one field (exactly its width) and of the whole record.
    QByteArray getByte(std::string_view campo) const;
    void setByte(std::string_view campo, const QByteArray &byte);  // logic_error unless exactly the width
    const QByteArray &byte() const { return byte_; }
    void setByte(const QByteArray &byte);  // logic_error unless exactly lunghezza()

    // Numbers. setNumero writes the signed-number form (Str: " 24", "-3", " 4.5"); setCifre the digits
    // without a leading blank, a minus sign first when negative ("9", "-3"); both then go through set
    // (padded, cut). val reads leniently (Val: NULs and blanks are 0); interoStretto strictly (NULs,
    // blanks and "4.5" fail).
    void setNumero(std::string_view campo, double v) { set(campo, basic::Str(v)); }
    void setNumero(std::string_view campo, long long v) { set(campo, basic::Str(v)); }
    template <basic::Intero T>
    void setNumero(std::string_view campo, T v) {
        setNumero(campo, static_cast<long long>(v));
    }
    void setCifre(std::string_view campo, double v) { set(campo, basic::cifre(v)); }
    void setCifre(std::string_view campo, long long v) { set(campo, basic::cifre(v)); }
    template <basic::Intero T>
    void setCifre(std::string_view campo, T v) {
        setCifre(campo, static_cast<long long>(v));
    }
    double val(std::string_view campo) const { return basic::Val(get(campo)); }
    std::optional<int> interoStretto(std::string_view campo) const {
        return basic::interoStretto(get(campo));
    }

    friend bool operator==(const Record &a, const Record &b) { return a.byte_ == b.byte_; }

private:
    const LayoutRecord *layout_;
    QByteArray byte_;
};

}  // namespace talmor
