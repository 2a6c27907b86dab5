#pragma once
// The main window as a hidden service of the team window.
namespace talmor {

class Applicazione;
class FileDelTorneo;
class frmTorneo;

// The main window on the team tournament `file`, loaded hidden when it is not loaded yet; with
// `ricarica`, a window already loaded reads the tournament's record again, so that it works on the
// current counts. basi\Ultimo.plr names the tournament while the window loads and then gets its
// bytes back (removed when there was none), also when the load fails.
frmTorneo &finestraPrincipaleSulTorneo(Applicazione &a, const FileDelTorneo &file, bool ricarica);

}  // namespace talmor
