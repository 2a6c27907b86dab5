#pragma once
// The player records of one computation kept in memory: a computation that passes over the player
// file several times (the scoring run, the entry ratings, the rating changes) reads each record once
// and writes each changed record once.
#include <memory>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class FileCasuale;

class GiocatoriInMemoria {
public:
    // The file stays open for the object's life and must outlive it.
    explicit GiocatoriInMemoria(FileCasuale &file);

    // Record n (from 1): read from the file at its first use, so the file's errors arise where the
    // record is first needed (62 for a record past the end of a file opened SoloEsistente); later
    // uses, and the changes made through the reference, take the copy in memory. The reference stays
    // valid for the object's life.
    Record &operator()(int n);
    // Marks record n as changed: salva() writes it.
    void cambiato(int n);
    // Writes every changed record once, in record order (a run of consecutive changed records in one
    // write), and clears the marks. Errors: the file's.
    void salva();

    // Runs `calcolo` over the records and then saves them; when it fails, the records it changed
    // up to the failure are saved before the error goes on, as a computation writing each record at
    // once would have left them.
    template <class F>
    void calcolaESalva(F &&calcolo) {
        try {
            calcolo();
        } catch (...) {
            salva();
            throw;
        }
        salva();
    }

private:
    FileCasuale &file_;
    std::vector<std::unique_ptr<Record>> record_;  // index n - 1
    std::vector<bool> cambiati_;
};

}  // namespace talmor
