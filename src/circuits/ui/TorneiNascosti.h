#pragma once
// The individual-tournament window frmTorneo driven as a hidden service by the circuit commands
// that recompute the circuit's tournaments. Two ways of making a tournament current:
//   - load the window once (caricaNascosta, which also recomputes the user's own tournament), then
//     per tournament carica(): NomeFile and subCaricaFileDT2;
//   - per tournament caricaDaPuntatore(): the name into basi\Ultimo.plr and the window loaded
//     afresh, hidden, on it.
// While the service lives the window never opens its tournament chooser. A tournament whose name
// the tournament door refuses, or whose header cannot be read (tried on a copy of the state before
// anything is written), is passed over: nothing is recomputed or written for it, and it joins the
// list that avvisaSaltati() shows at the end. The window is unloaded when the service ends, unless
// tieniCaricata() was called.
#include <QString>
#include <QStringList>

#include <functional>

namespace talmor {

class Applicazione;
class frmTorneo;

class TorneiNascosti {
public:
    explicit TorneiNascosti(Applicazione &app);
    ~TorneiNascosti();  // unloads the main window (when loaded) and lets the chooser open again
    TorneiNascosti(const TorneiNascosti &) = delete;
    TorneiNascosti &operator=(const TorneiNascosti &) = delete;

    // The main window loaded (when it is not) and hidden.
    frmTorneo &caricaNascosta();
    // NomeFile = nome, then subCaricaFileDT2; false when the tournament is passed over.
    bool carica(const QString &codice, const QString &nome, const QString &nomeMemorizzato);
    // basi\Ultimo.plr = nome, the window loaded afresh, hidden; false when passed over.
    bool caricaDaPuntatore(const QString &codice, const QString &nome, const QString &nomeMemorizzato);
    // The loaded tournament recomputed: the report view opened with `titolo`, the individual values
    // and the standings, which stay in the main window's report grid.
    void ricalcola(const QString &titolo);
    // The title of the standings: "Classifica al " with the round in the signed-number form and
    // " turno.".
    QString titoloClassificaAlTurno() const;

    frmTorneo &torneo();
    // Unloads the main window when it is loaded.
    void scarica();

    // The HTML report's way: the name checked as above (passed over: false, nothing done), then
    // `prima` (what only a tournament that is not passed over may do), basi\Ultimo.plr = nome, the
    // window loaded hidden when it is not, and its subCaricamentoForm.
    bool ricaricaDaPuntatore(const QString &codice, const QString &nome, const QString &nomeMemorizzato,
                             const std::function<void()> &prima = {});
    // The window stays loaded and hidden when the service ends.
    void tieniCaricata() { tieni_ = true; }

    // The tournaments passed over, as "<code> <name as stored, trimmed>".
    const QStringList &saltati() const { return saltati_; }
    // The warning naming them (exclamation icon, "Tornei del circuito"); nothing when none was.
    void avvisaSaltati();

private:
    // The name accepted by the door and its header read on a copy of the state; otherwise recorded.
    bool leggibile(const QString &codice, const QString &nome, const QString &nomeMemorizzato);

    Applicazione &app_;
    bool primaSenzaScelta_;
    QStringList saltati_;
    bool tieni_ = false;
};

}  // namespace talmor
