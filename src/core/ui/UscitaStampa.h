#pragma once
// The output of the printouts of the report windows (main, team, event and circuit windows): the
// printer chosen with "Scelta stampante" or, in its place, a PDF file ("Stampa su file (PDF)"). The
// choice is kept in the state (StampanteCorrente, FileStampaPdf) and on the shared printer for the
// whole run, so that every later printout goes where the arbiter chose.
#include <QString>

#include <functional>
#include <optional>

#include "platform/Ui.h"

namespace talmor {

class Applicazione;

// The PDF file proposed for the printouts of the document `nome` (a tournament, event or circuit
// stem): txt\<nome>.pdf under the installation folder, txt\Stampa.pdf for a name that is no file stem.
QString filePdfProposto(const Applicazione &app, const QString &nome);

// The printer dialog, opened on the output kept (on the PDF file proposed for `nome` when no
// printer exists and none is kept). On confirmation the output chosen, printer or PDF file, is kept
// and set on the shared printer; the copies are the caller's. Nothing on Cancel.
std::optional<SceltaStampante> scegliUscitaStampa(Applicazione &app, const QString &nome, int copie);

// Before a printout: the kept output set on the shared printer. When it is the printer and the
// system has none, the printer dialog is offered first (scegliUscitaStampa); false when it is
// cancelled, and then nothing is to be printed.
bool preparaUscitaStampa(Applicazione &app, const QString &nome);

// Runs the printout `stampa`; a failure of the printer (an ErroreBasic) shows "Stampa non riuscita: "
// and what failed, with the critical icon, and gives false.
bool eseguiStampa(Applicazione &app, const std::function<void()> &stampa);

}  // namespace talmor
