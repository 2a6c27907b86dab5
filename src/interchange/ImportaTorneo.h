#pragma once
// The frame that every importer of another program's tournament runs: the source dialog, the save
// dialog that names the new tournament, the question before an existing tournament is replaced, the
// deletion of the old files and the writing of the new ones. Each importer is one row of a table
// (save filter, proposed name, replace icon, what is deleted) and two steps of its own: reading the
// whole source into memory, and writing the tournament from what it read.
//
// The old files are deleted only once the source has been read whole and accepted: a source that
// cannot be read (an ErroreBasic out of the reading step) leaves every file and the tournament state
// as they were.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/FileTesto.h"
#include "platform/Ui.h"

namespace talmor {

class FileDelTorneo;
class Installazione;
struct Stato;

// The filters of the save dialog (always shown with filter index 3).
enum class FiltroSalvataggio {
    Comune,             // "Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|"
    RecordTorneo,       // "File Torneo Morvel (*.dt3)|*.dt3|"
    CopiaIntestazione,  // "Tutti i file  (*.*) |*.*|File Torneo Morvel (*.dt2)|*.dt2|"
};
QString testoFiltroSalvataggio(FiltroSalvataggio f);

// The file name proposed in the save dialog.
enum class NomeProposto {
    Vuoto,
    SenzaEstensione,  // the source file's name without folder and extension
    ConEstensione,    // the source file's name with its extension
};

// What a Yes to "Sostituisco?" deletes of the tournament that has the new name.
enum class Cancellazione {
    TuttiIFile,      // every file tornei\<name>.<ext> (see fileDelNome)
    SoloGiocatori,   // tornei\<name>.plr only; then "Vuoi aggiornare anche la parte anagrafica del torneo?"
};

// How the command ends, after the files are written (done by the window).
enum class Conclusione {
    KVT,               // subCalcolaParametriIndividuali, subSalvaDatiDt2, "FATTO!", the base-data window
    FormatoFSI,        // the state from the new record, subPulisciVideo
    SwissPetunia,      // the state from the new record, subCalcolaParametriIndividuali, round file, "FATTO!"
    OndrelFestival,    // subCalcolaParametriIndividuali, "FATTO!"
    OndrelOpen,        // "FATTO!"
    ZIRT,              // subCalcolaParametriIndividuali, "FATTO!"
};

struct Importatore {
    FiltroSalvataggio filtro;
    NomeProposto proposto;
    Icona iconaSostituzione;
    Cancellazione cancellazione;
    Conclusione conclusione;
};

// The rows of the frame's table.
enum class Sorgente { KVT, FormatoFSI, SwissPetunia, OndrelFestival, OndrelOpen, ZIRT };
const Importatore &importatore(Sorgente s);

// The new tournament's name in a chosen path: after its last "\" or "/", before its last "." (all of
// it when it has none). Not checked here.
QString nomeDaSalvataggio(const QString &percorso);

// The files of tornei\ that belong to the tournament `nome`: the names equal, without regard to
// case, to the name, a dot and an extension holding no further dot. Found by listing the folder, so
// "Prova" spares "Prova1.plr", "Prova_2.dt3" and "Prova.1.bak".
QStringList fileDelNome(const Installazione &inst, const QString &nome);

// The real folder for an initial folder that the program gives as "c:\<nome>\": the installation's
// folder of that name, or the installation folder itself when it is missing.
QString cartellaInstallazioneOppureRadice(const Installazione &inst, const QString &nome);

// The tournament type from a numeric type code of a source: 997, 998, 999 the elimination and
// Scheveningen types, any other code above 0 Italo-Swiss, 0 Swiss, below 0 round robin.
QString tipoDaCodice(long long codice);

// The refusals of a source beyond the limits of the system's records, each with a line break and
// "Non si può proseguire" (critical icon, title "Conversione dati").
Messaggio messaggioTroppiGiocatori();
Messaggio messaggioTroppiTurni();

// The report of a source that stops the import where its reader found it damaged: the standard
// error text with, between its two lines, "File " and the file's path (relative to the installation
// folder, "\" between folders, when the file lies in it; as chosen otherwise), ", riga " and the line
// when it is known, and ": " and what is wrong there when the reader says it:
// "Attenzione - Errore n.  62\nFile txt\petunia\torneo.dat, riga 5\nNon si può proseguire".
Messaggio messaggioSorgenteDanneggiata(const Installazione &inst, const ErroreInRiga &errore);

// The question before the tournament of the new name is replaced: "Nome file già presente in
// archivio", a line break, "Sostituisco?", Yes and No with No the default, title "Conversione dati".
Messaggio domandaSostituzione(Icona icona);
// Deletes every file of the tournament `nome` under tornei\ (fileDelNome); 75 when one cannot be.
void cancellaFileDelNome(const Installazione &inst, const QString &nome);

// The steps of one importer.
struct PassiImportazione {
    Sorgente sorgente;
    RichiestaFile dialogoSorgente;  // initial folder as a real path, title, filter and index
    // Reads the whole chosen source into memory (ErroreBasic when it cannot; ErroreInRiga where it
    // knows the file and line, which the frame reports by messaggioSorgenteDanneggiata); returns a
    // refusal to show, or nothing when the source can be imported. Touches no file and no state.
    std::function<std::optional<Messaggio>(const QString &percorsoSorgente)> leggi;
    // Writes the new tournament from what `leggi` read and sets the state; NomeFile already names it.
    // `aggiornaAnagrafica` is true for a new tournament (no player file of that name) and for a Yes
    // to the second question; false after a No and after a replacement that does not ask it.
    std::function<void(const FileDelTorneo &nuovo, Stato &stato, bool aggiornaAnagrafica)> scrivi;
};

enum class EsitoImportazione {
    Annullato,  // a dialog cancelled, a name refused, No to a replacement, or the source refused
    Importato,  // the files are written; the window ends the command as the row's Conclusione says
};

// Runs the frame from the source dialog on: the source dialog, the save dialog (initial folder
// tornei\, title "Scelta Nome di salvataggio"), the name (a name that nomeFileValido refuses gives
// "Nome File Torneo irregolare"), the replacement's questions, the reading, the deletion, and the
// writing. When it returns Annullato, no file and no value of the state has changed.
EsitoImportazione importaTorneo(Ui &ui, const Installazione &inst, Stato &stato, const PassiImportazione &passi);

}  // namespace talmor
