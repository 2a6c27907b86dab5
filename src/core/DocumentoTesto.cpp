/*
 * Lays a report grid out as fixed-width text and writes it to a file. scriviNelDocumentoTesto
 * opens and closes the file and hands it to the caller's function in between; that function can
 * write a block with scriviBloccoTesto, which takes its grid lines from rigaDocumentoTesto.
 */
#include "core/DocumentoTesto.h"

#include <QRegularExpression>

#include "platform/Basic.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kTwipsCarattere = 75;  // twips of grid width for one character of the document
}

QString rigaDocumentoTesto(const GridData &griglia, int r) {
    QString riga;
    for (int c = 0; c < griglia.Cols(); ++c) {
        // Whole-number division: a width of 1000 gives 13 characters, and one of 74 gives 0, which
        // drops the column.
        const int w = griglia.ColWidth(c) / kTwipsCarattere;
        if (w <= 0) continue;
        // Left cuts and leftJustified pads, so with w = 5 "Rossini" becomes "Rossi" and "Re" gets
        // three blanks.
        riga += Left(senzaNul(griglia.TextMatrix(r, c)), w).leftJustified(w);
    }
    // One character replaces one, so the columns stay aligned.
    return Replace(riga, QStringLiteral(","), QStringLiteral("."));
}

void scriviNelDocumentoTesto(const QString &percorso, bool accoda,
                             const std::function<void(FileTestoScrittura &)> &scrivi) {
    FileTestoScrittura file(percorso, accoda ? FileTestoScrittura::Modo::Accoda : FileTestoScrittura::Modo::Nuovo);
    if (accoda) {
        file.scriviRiga();
        file.scriviRiga();
    }
    scrivi(file);
    file.chiudi();
}

void scriviBloccoTesto(FileTestoScrittura &file, const GridData &griglia, const TitoliStampa &titoli,
                       const QString &titolo) {
    file.scriviRiga(senzaNul(titoli.titolo1));
    file.scriviRiga(senzaNul(titoli.titolo2));
    file.scriviRiga(senzaNul(titoli.titolo3));
    file.scriviRiga();
    file.scriviRiga();
    // The pair comes first in the pattern; otherwise CR LF would count as two breaks and add an
    // empty line.
    static const QRegularExpression fineRiga(QStringLiteral("\r\n|\r|\n"));
    for (const QString &r : titolo.split(fineRiga)) file.scriviRiga(senzaNul(r));
    file.scriviRiga();
    for (int r = 0; r < griglia.Rows(); ++r) {
        // Written ahead of row 1, so a grid with only its header gets no empty line after it.
        if (r == 1) file.scriviRiga();
        file.scriviRiga(rigaDocumentoTesto(griglia, r));
    }
}

}  // namespace talmor
