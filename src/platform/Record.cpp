/*
 * Keeps a record as one flat byte array and reaches its fields through offsets that the layout
 * works out once, at construction. A badly declared table therefore throws when the layout is
 * built, not at first use. Both Record constructors and the whole-record setByte hold the byte
 * count at the layout's length, and the field methods index into the array relying on that. Text
 * is converted in get and set, while getByte and setByte move bytes unchanged.
 */
#include "platform/Record.h"

#include <cstring>
#include <stdexcept>

#include "platform/Testo.h"

namespace talmor {

LayoutRecord::LayoutRecord(std::string nome, std::initializer_list<Campo> campi, int lunghezzaAttesa)
    : nome_(std::move(nome)) {
    costruisci(campi.begin(), campi.end(), lunghezzaAttesa);
}

LayoutRecord::LayoutRecord(std::string nome, const std::vector<Campo> &campi, int lunghezzaAttesa)
    : nome_(std::move(nome)) {
    costruisci(campi.data(), campi.data() + campi.size(), lunghezzaAttesa);
}

void LayoutRecord::costruisci(const Campo *primo, const Campo *fine, int lunghezzaAttesa) {
    campi_.reserve(std::size_t(fine - primo));
    for (const Campo *c = primo; c != fine; ++c) {
        if (c->larghezza < 1)
            throw std::logic_error("LayoutRecord " + nome_ + ": larghezza non valida per il campo " +
                                   (c->nome ? c->nome : "(riservato)"));
        // The running length is the field's offset: widths 3, 8, 30 give offsets 0, 3, 11 and a
        // final length of 41.
        campi_.push_back({c->nome ? c->nome : "", lunghezza_, c->larghezza});
        lunghezza_ += c->larghezza;
    }
    for (int i = 0; i < int(campi_.size()); ++i) {
        const std::string &n = campi_[std::size_t(i)].nome;
        // Unnamed fields stay out of the index, so a table may have several; they can be reached
        // by number only.
        if (n.empty()) continue;
        if (!indice_.emplace(n, i).second)
            throw std::logic_error("LayoutRecord " + nome_ + ": campo ripetuto " + n);
    }
    // A negative expected length, the default, turns this check off.
    if (lunghezzaAttesa >= 0 && lunghezza_ != lunghezzaAttesa)
        throw std::logic_error("LayoutRecord " + nome_ + ": lunghezza " + std::to_string(lunghezza_) +
                               " invece di " + std::to_string(lunghezzaAttesa));
}

const LayoutRecord::Posizione &LayoutRecord::campo(int indice) const {
    if (indice < 0 || indice >= int(campi_.size()))
        throw std::logic_error("LayoutRecord " + nome_ + ": indice di campo " + std::to_string(indice));
    return campi_[std::size_t(indice)];
}

const LayoutRecord::Posizione &LayoutRecord::campo(std::string_view nome) const {
    const auto it = indice_.find(nome);
    if (it == indice_.end())
        throw std::logic_error("LayoutRecord " + nome_ + ": campo sconosciuto " + std::string(nome));
    return campi_[std::size_t(it->second)];
}

bool LayoutRecord::contiene(std::string_view nome) const {
    return indice_.count(nome) > 0;
}

// ---------------------------------------------------------------------------------------------

Record::Record(const LayoutRecord &layout) : layout_(&layout), byte_(layout.lunghezza(), '\0') {}

Record::Record(const LayoutRecord &layout, QByteArray byte) : layout_(&layout), byte_(std::move(byte)) {
    // Tests byte_ and not the parameter, which has already been moved from.
    if (byte_.size() != layout.lunghezza())
        throw std::logic_error("Record " + layout.nome() + ": " + std::to_string(byte_.size()) +
                               " byte invece di " + std::to_string(layout.lunghezza()));
}

QString Record::get(std::string_view campo) const {
    const auto &p = layout_->campo(campo);
    // The width is passed along because fields have no terminator and may contain NULs.
    return daCp1252(byte_.constData() + p.offset, p.larghezza);
}

void Record::set(std::string_view campo, const QString &testo) {
    const auto &p = layout_->campo(campo);
    QByteArray b = aCp1252(testo);
    if (b.size() > p.larghezza) b.truncate(p.larghezza);
    // data() detaches the array, so a copy of this record that shares its bytes is not changed.
    char *d = byte_.data() + p.offset;
    std::memcpy(d, b.constData(), std::size_t(b.size()));
    // "AB" in a field of 5 becomes "AB" and three blanks. Even an empty text writes blanks, so
    // after set with it maiScritto is false.
    std::memset(d + b.size(), ' ', std::size_t(p.larghezza - b.size()));
}

bool Record::maiScritto(std::string_view campo) const {
    // Widths are at least 1, so the byte exists. Only this first byte is examined, whatever
    // follows it.
    return byte_[layout_->campo(campo).offset] == '\0';
}

QByteArray Record::getByte(std::string_view campo) const {
    const auto &p = layout_->campo(campo);
    return byte_.mid(p.offset, p.larghezza);
}

void Record::setByte(std::string_view campo, const QByteArray &byte) {
    const auto &p = layout_->campo(campo);
    if (byte.size() != p.larghezza)
        throw std::logic_error("Record " + layout_->nome() + ": " + std::to_string(byte.size()) +
                               " byte per il campo " + p.nome + " di " + std::to_string(p.larghezza));
    // Bytes are stored as given: a leading 0 makes maiScritto true again.
    std::memcpy(byte_.data() + p.offset, byte.constData(), std::size_t(p.larghezza));
}

void Record::setByte(const QByteArray &byte) {
    // The check comes before the assignment, so a wrong size leaves the old bytes in place.
    if (byte.size() != layout_->lunghezza())
        throw std::logic_error("Record " + layout_->nome() + ": " + std::to_string(byte.size()) +
                               " byte invece di " + std::to_string(layout_->lunghezza()));
    byte_ = byte;
}

}  // namespace talmor
