/*
 * Caches player records by number, and each slot has a mark telling salva() whether to write it.
 * Record n sits at index n - 1 in both vectors, which grow together.
 */
#include "core/GiocatoriInMemoria.h"

#include <stdexcept>

#include "core/RecordGiocatore.h"
#include "platform/FileCasuale.h"

namespace talmor {

GiocatoriInMemoria::GiocatoriInMemoria(FileCasuale &file) : file_(file) {}

Record &GiocatoriInMemoria::operator()(int n) {
    if (n < 1) throw std::logic_error("GiocatoriInMemoria: numero di record non valido");
    const size_t i = size_t(n - 1);
    if (i >= record_.size()) {
        // Growing the vector moves the pointers and not the records, so references already handed
        // out stay valid.
        record_.resize(i + 1);
        cambiati_.resize(i + 1, false);
    }
    if (!record_[i]) record_[i] = std::make_unique<Record>(file_.leggiRecord(n, layoutRecordGiocatore()));
    return *record_[i];
}

// Loading the record first guarantees that a marked slot is never null when salva() reads it.
void GiocatoriInMemoria::cambiato(int n) {
    (*this)(n);
    cambiati_[size_t(n - 1)] = true;
}

void GiocatoriInMemoria::salva() {
    QByteArray blocco;
    for (size_t i = 0; i < cambiati_.size();) {
        if (!cambiati_[i]) {
            ++i;
            continue;
        }
        size_t fine = i;
        while (fine < cambiati_.size() && cambiati_[fine]) ++fine;
        blocco.clear();
        blocco.reserve(qsizetype(fine - i) * file_.lunghezzaRecord());
        for (size_t k = i; k < fine; ++k) blocco += record_[k]->byte();
        // With records 3, 4, 5 and 9 changed, indexes 2 to 4 go out in one write at record 3, then
        // record 9 in another.
        file_.scriviRecordConsecutivi(int(i) + 1, blocco);
        for (size_t k = i; k < fine; ++k) cambiati_[k] = false;
        i = fine;
    }
}

}  // namespace talmor
