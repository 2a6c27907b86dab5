#pragma once
// The shared state of the program: the open tournament as it stands between operations, plus the
// request passed from one command to the next and the few values shared by the area windows.
#include <QString>

#include <cstdint>

namespace talmor {

struct Stato {
    // Tournament state, loaded by subCaricaFileDT2 and saved by subSalvaDatiDt2.
    QString NomeFile;
    std::int16_t NumeroGiocatori = 0;
    std::int16_t NumeroTurni = 0;
    std::int16_t TurnoInCorso = 0;
    std::int16_t TurnoAttivo = 0;
    QString TipoAccoppiamento;
    QString Titolo1, Titolo2, Titolo3;
    QString TipoTabellaElo;
    QString NomeArchivioElo;
    // False while the tournament named by NomeFile could not be loaded (a failed load that the
    // arbiter cancelled): the reset then does no per-player work and creates no file.
    bool TorneoCaricato = false;

    // A request from one command to the next ("NonVariareElo", "Report", ...).
    QString ModoOperativo;
    // The printer of the printouts, chosen with "Scelta stampante" (empty: the system's current one).
    QString StampanteCorrente;
    // The PDF file (a real path) chosen there in place of the printer ("Stampa su file (PDF)");
    // empty: the printer. Both are kept for the whole run (core/ui/UscitaStampa.h).
    QString FileStampaPdf;
    int CopieStampa = 1;
    // -1 while the team window is loaded.
    std::int16_t AreaSquadreAttiva = 0;
    // The clubs table (in tabelle\) of the circuit's club activity, as basi\NomeFileCircoli.dat
    // named it last.
    QString NomeFileTabellaCircoli;
};

}  // namespace talmor
