#pragma once
// The main window's pane of the interchange with other pairing programs and their files.
#include "core/ui/PannelloTorneo.h"
#include "interchange/ui/AttesaMotore.h"

class QGroupBox;

namespace talmor {

class ListaSpunte;
struct PassiImportazione;

class PannelloConversioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloConversioni(frmTorneo &f);
    void pulisciVideo() override;

    // --- Rounds through the Ondrel engine (PannelloConversioniOndrel.cpp) ---
    // Hands round TurnoInCorso to the engine as the festival set in ondrel\ and makes its answer
    // the round file of round TurnoInCorso + 1, then runs the store step. `TipoAccoppiamento` is the
    // suffix of the group file's header: "-SV" for a Swiss round, empty for an Italo-Swiss one (not
    // the tournament's type letter). The tournament state is only read.
    void subElaboraConOndrel(const QString &TipoAccoppiamento);
    // The same for an accelerated Swiss round: the set carries a virtual round first, won by the
    // upper half of the pairing numbers and lost by the lower half.
    void subSvizzeroAcceleratoOndrel();
    void mnuAccoppiamentoSvizzeroOndrel_Click();
    void mnuElaboraISOndrel_Click();
    void mnuSvizzeroAcceleratoOndrel_Click();
    // "Usa Ondrel": no engine for interactive use ships with the program; says so, starts nothing.
    void mnuUsaOndrel_Click();
    // How long the bridges wait for the engine to end after "Proseguo accoppiamento" (tests shorten it).
    int attesaMotoreOndrel = kAttesaMassimaMotore;

    // KVT and the header copy (PannelloConversioniKVT.cpp).
    // "A KVT": the current tournament written as a KVT tournament file chosen in a save dialog.
    void mnuConversioniAKVT_Click();
    // "Da KVT": a KVT tournament file imported as a new tournament, then the base-data window.
    void mnuConversioniDaKVT_Click();
    // "Elabora turno Svizzero con KVT": the next round paired by the KVT engine, then the round store.
    void mnuAccoppiamentoSvizzeroKVT_Click();
    // "Converti file dt3 da file dt2": the tournament record rebuilt from its header copy.
    void mnuRecuperoFilesDt2_Click();
    // How long the KVT bridge waits for the engine after the arbiter's OK, in milliseconds.
    int attesaMotoreKVT = kAttesaMassimaMotore;

    // The exports into databases (PannelloConversioniArchivio.cpp).
    // "Export verso archivio giocatori nuovi": the players without a code, then those with a code but
    // no rating, listed ticked in the frame fraExportArchivio.
    void mnuUtilitaExportNuovi_Click();
    // "Esporta": the ticked entries into the local archive, then the window cleared, no message.
    void cmdExportArchivio_Click();
    // "Rinuncia": the window cleared, nothing written.
    void cmdFineExport_Click();
    // "Crea database Access Torneo": the players, standings and results into the tournament database.
    void mnuCreaDatabaseAccess_Click();
    ListaSpunte *lstExportArchivio() const { return lstExportArchivio_; }

    // The Ondrel festival export and the importers of other programs' files
    // (PannelloConversioniImportazioni.cpp). Each importer runs the frame of ImportaTorneo.h and
    // makes the imported tournament the one named in basi\Ultimo.plr.
    // "A O&ndrel Festival": the tournament as group A of a festival set chosen in a save dialog.
    void mnuConversioniAondrelFE_Click();
    // "Da &Ondrel Festival": one group of a festival set with its history to its current round.
    void mnuConversioniDaOndrelFE_Click();
    // "Da Ondrel Op": an Ondrel open set (.dat and .gio), every round converted.
    void mnuConversioniDaOndrelOp_Click();
    // "Da Formato FSI": a tournament in the federation's tournament format, imported as complete.
    void mnuConvertiFormatoFSI_Click();
    // "Da swiss Petunia": a Swiss Petunia tournament file and the zwitsers.pai beside it.
    void mnuSwissPetunia_Click();
    // The ZIRT family and the Tango crosstable (PannelloConversioniZIRT.cpp).
    // "A Z&IRT": the current tournament written as a ZIRT family under a base chosen in a save dialog.
    void mnuConversioniAZIRT_Click();
    // Writes the family at `NomeTorneoZIRT` (a real path without extension); errors go to the caller.
    void subConversioneZIRT(const QString &NomeTorneoZIRT);
    // "Da &ZIRT": a ZIRT tournament file imported as a new tournament through the import frame.
    void mnuConversioniDaZIRT_Click();
    // Builds the tournament `NomeTorneoInUso` (NomeFile already names it) from the ZIRT tournament file
    // `NomeZIRT` and the rating file beside it, recomputes the standing values and says "FATTO!".
    void subConvertiDaZIRT(const QString &NomeZIRT, const QString &NomeTorneoInUso);
    // The chooser's conversion of tornei\<NomeFile>.tor before the tournament is loaded: the
    // records into tornei\<NomeFile>.ZR2 (Interessato the counter) and the header copy; no message.
    void subConvertiDaZrtAMorvel();
    // "Da Tango": a Tango crosstable made a ZIRT family under zrt\KillFile, then imported.
    void mnuConvertiDaTango_Click();
    // "Usa Zirt": no ZIRT program can stand at c:\zrt\ here; says so, starts nothing.
    void mnuUsaZirt_Click();

private:
    void collegaOndrel();
    void collegaEsportazioni();
    void creaExportArchivio();
    QGroupBox *fraExportArchivio_ = nullptr;
    ListaSpunte *lstExportArchivio_ = nullptr;
    void elaboraConOndrel(const QString &suffisso, bool accelerato);
    void collegaComandiKVT();
    void collegaImportazioni();
    // Runs the import frame; once the new tournament is written, torneoImportato.
    bool importaCon(const PassiImportazione &passi);
    // The new tournament becomes the one the next start opens (basi\Ultimo.plr), its commands are
    // enabled and the status bar shows it.
    void torneoImportato();
    void collegaZIRT();
};

}  // namespace talmor
