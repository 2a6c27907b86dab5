#pragma once
// The sources of the two views of the official lists, shared by every window that shows them side
// by side: the national list (Elofsi) and the FIDE list (EloFIDE), and the search by the first
// letters of a name that filters both at once.
#include <QString>

#include <optional>

#include "archive/SorgentePaginata.h"

namespace talmor {

struct RichiesteListe {
    SorgentePaginata::Richiesta nazionale;  // Elofsi
    SorgentePaginata::Richiesta fide;       // EloFIDE
};

// As a window opens: the whole national list in table order, the FIDE list ordered by name.
RichiesteListe richiesteIniziali();

// The search box's text: with fewer than three characters once trimmed, nothing (the views keep
// what they show). Otherwise both lists ordered by name and filtered to the names that begin with
// the trimmed text. The text reaches the database as a bound pattern, never as SQL: an apostrophe
// is an apostrophe, Jet's wildcards (* ? # [c]) keep their meaning and SQLite's own "%" and "_"
// match literally.
std::optional<RichiesteListe> richiesteRicerca(const QString &testo);

}  // namespace talmor
