#pragma once
// The tournament database tornei\<NomeFile>.mdb: a copy of the installation template
// tornei\master.mdb with the playing calendar, and the row of the tournament's base data.
#include <QDate>
#include <QString>

#include <optional>

namespace talmor {

class Installazione;

// A day/month/year text as a date: "20/12/26", "20/12/2026", "1/2/26" (two-digit years below 30 are
// of this century); nothing for "00/00/00" or anything that is not a date.
std::optional<QDate> leggiData(const QString &testo);

// Copies the template into tornei\<nome>.mdb and writes one calendar row a round (rounds: the leading
// number of `numeroTurni`), each dated `dataInizio` when it reads as a date, otherwise `oggi`, at
// "15.00".
void subCreaDatabaseTorneo(const Installazione &inst, const QString &nome, const QString &numeroTurni,
                           const QString &dataInizio, const QDate &oggi);

// The values of the base-data row, as the window gives them.
struct DatiBaseTorneo {
    QString validita, composizione, regolamento;
    QString nomeFile;
    QString titolo1, titolo2, titolo3;
    QString numeroGiocatori, numeroTurni, turnoInCorso;
    QString tipoAccoppiamento, nomeArchivioElo, tipoTabellaElo;
    QString dataInizio, dataFine;
    QString localita, provincia, arbitro, qualificaArbitro, circoloOrganizzatore;  // record fields as stored
    QString denominazione, configurazione, numeroRisultatiGruppo, tempoDiRiflessione;
    bool aggiornamentoElo = false;
    bool scriviSquadre = false;  // the boards-per-team box reads as a number other than 0
    bool biancoPrima = false, puntiSquadra = false, elencoOrdinato = false;
    QString numeroGiocatoriSquadra;
};

// Writes the first row of tblDatiBaseTorneo of tornei\<nome>.mdb (a new row when there is none).
// An empty validity, composition or regulation is written as "N", "X", "X".
void scriviDatiBaseTorneo(const Installazione &inst, const QString &nome, const DatiBaseTorneo &d);

}  // namespace talmor
