#pragma once
// The main window's pane of results, scoring and standings: the result entry of the last paired
// round, and the scoring run of every reset.
#include <QString>

#include "core/ui/PannelloTorneo.h"

class QFrame;
class QPushButton;

namespace talmor {

class FlexGrid;

class PannelloRisultati : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloRisultati(frmTorneo &f);
    void pulisciVideo() override;

    // Recomputes the standing values of every player of the current tournament (every reset runs it).
    void subCalcolaParametriIndividuali();

    // A command that resets the window many times while nothing but the runs above writes the
    // tournament's records (the rating cards of every player) opens a series for its length. Within
    // it, once a run leaves the player file and the tournament record byte for byte as it found
    // them, every later run would too (a run reads nothing else that changes meanwhile), so the
    // later runs of the series are skipped. Runs that still move a record (the entry ratings of
    // unrated players who met each other settle over several runs) are all made.
    class SerieDiCalcoli {
    public:
        explicit SerieDiCalcoli(PannelloRisultati &p) : p_(p) { p_.serie_ = Serie::Aperta; }
        ~SerieDiCalcoli() { p_.serie_ = Serie::Nessuna; }
        SerieDiCalcoli(const SerieDiCalcoli &) = delete;
        SerieDiCalcoli &operator=(const SerieDiCalcoli &) = delete;

    private:
        PannelloRisultati &p_;
    };
    // The display text of a result code.
    QString funDecodificaRisultati(const QString &codice) const;
    // Stores one result code into a player's record.
    void subAggiornaRisultato(int interessato, int turno, const QString &codice);

    // The general standings of the current tournament into the report grid, positions, winner and
    // average rating written back.
    void subCalcoloClassifica();
    // "Classifica": the standings after the FIDE figures and the scoring run.
    void mnuClassifica_Click();

    // "Inserimento Risultati": the boards of the last paired round with their results.
    void mnuInserimentoRisultati_Click();
    // A result button: both players' codes, the text of the board, and on to the next board.
    void inserisci(const QString &bianco, const QString &nero, const QString &testo);
    void cmdInserimentoFrecciaGiu_Click();
    void cmdInserimentoFrecciaSu_Click();
    void msgRisultati_Click();

    FlexGrid *msgRisultati() const { return msgRisultati_; }
    QFrame *fraInserimentoRisultati() const { return fraInserimentoRisultati_; }

private:
    void calcolaParametriEdElo();
    void marca(int riga, bool attiva);
    void vaiA(int riga);
    FlexGrid *msgRisultati_ = nullptr;
    QFrame *fraInserimentoRisultati_ = nullptr;
    int tavoloCorrente_ = 1;  // the current board: the grid's row
    enum class Serie { Nessuna, Aperta, Stabile };
    Serie serie_ = Serie::Nessuna;
};

}  // namespace talmor
