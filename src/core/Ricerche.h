#pragma once
// The shared lookups used across the program: names of clubs, provinces, regions and FIDE
// countries for their codes, a club's province from the installation clubs table, populations,
// a school's data, the description of a tournament type, a player's result in one round, the
// end-of-operation message, the page footer of printed reports and the conversion between blanks
// and underscores in page names. None keeps any state: every call opens its source, reads what it
// needs and closes it, so each call sees the current contents.
//
// A result that is "the empty value" (no value at all) is std::nullopt here: callers show it as an
// empty text and add it as 0.
#include <QString>
#include <optional>
#include <utility>

namespace talmor {

class Database;
class Installazione;
class LayoutRecord;
class Orologio;
class Stampante;
class Ui;
struct Stato;

// The local archive archivi\database.mdb of the installation, opened (3024 when it is missing).
// Within one command (ConnessioniDelComando) the file's real path is found once and remembered.
Database apriArchivioLocale(const Installazione &inst);

// The club name for a two-character code, "------------" when no club has it. Normalises the code
// in the caller's variable first: blanks trimmed, padded with "." to two characters; ".." for an
// empty code or one that begins with the character of code 0.
QString funNomeCircolo(const Installazione &inst, QString &codice);
// The FIDE country's name from tabelle\nazionifide.txt (the last matching entry), or nothing.
std::optional<QString> funNomeNazioneFIDE(const Installazione &inst, const QString &codice);
// The province's name / region, "Nome Inesistente" unless exactly one row of ProvReg has the code.
QString funNomeProvincia(const Installazione &inst, const QString &codice);
QString funRegioneProvincia(const Installazione &inst, const QString &codice);
// The province of a club from tabelle\circoli.kls, or nothing.
std::optional<QString> funProvinciaCircoloTabella(const Installazione &inst, const QString &codice);
// The 128-byte record of a clubs table (TabellaCircoli, tabelle\circoli.kls and the tables that
// basi\NomeFileCircoli.dat names): "CodiceCircolo" (2), "NomeCircolo" (20, all blanks for an empty
// slot) and "ProvinciaCircolo" (2) are read; the other five fields are not settled and unnamed.
const LayoutRecord &layoutTabellaCircoli();
// The number of distinct rows of ProvReg.
int funContaProvince(const Installazione &inst);
// The population of a province (first row), or nothing; of a region (sum, 0 when none).
std::optional<double> funPopolazioneProvincia(const Installazione &inst, const QString &codice);
double funPopolazioneRegione(const Installazione &inst, const QString &regione);
// The description of a tournament type letter (upper case only), or nothing.
std::optional<QString> funDescrizioneTipoTorneo(const QString &lettera);
// The result code of a player of the current tournament in one round (one character).
QString funRisultatoTurno(const Installazione &inst, const Stato &stato, int turno, int sorteggio);

struct DatiScuola {
    QString Denominazione, TipoScuola, Citta, Provincia, NomeReferente, IndirizzoReferente, CAPReferente,
        CittaReferente, ProvinciaReferente, TelefonoReferente, RuoloReferente, email;
};
// Fills the school's data from table Scuole (every member empty when the school is not there).
void subCaricaDatiScuola(const Installazione &inst, const QString &codiceScuola, DatiScuola &dati);

// "FATTO!" titled "Fine operazione", exclamation icon, OK only.
void subMessaggioFatto(Ui &ui);
// The page footer of a printed report: title at (500, 15500), the date at x 8000, "Pag. n. " and
// the page number at x 10000; then a new page, at y 500.
void subStampaPiePagina(Stampante &stampante, const Orologio &orologio, const QString &titolo);

// Exchanges two values of any kind (used to swap rows while sorting).
template <typename T>
void subScambiaValori(T &a, T &b) {
    using std::swap;
    swap(a, b);
}

// Blanks to "_" and back; an empty text gives nothing.
std::optional<QString> funSpaziInSottolineature(const QString &testo);
std::optional<QString> funSottolineatureInSpazi(const QString &testo);

}  // namespace talmor
