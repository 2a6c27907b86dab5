#pragma once
// Match results entry (region fraInserimentoRisultati) and the storing of a match.
#include "teams/ui/PannelloSquadre.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace talmor {

class FlexGrid;
class GridData;

class PannelloRisultatiSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloRisultatiSquadre(frmSquadre &f);

    // "Inserimento risultati": the screen set up on the record's round and its table 1.
    void mnuInserimentoRisultati_Click();
    // A round chosen: its first match (or the next one), the record left as it is.
    void cmbScegliTurno_Click();
    void cmbScegliSquadraBianca_Click();
    void cmbScegliSquadraNera_Click();
    // One side of the grid and its list for team `squadra`, at the round of the round box.
    void subCaricaSquadraBianca(int squadra);
    void subCaricaSquadraNera(int squadra);
    void msgInserimentoRisultati_Click();
    // The two results on the highlighted board; the totals; the next board highlighted.
    void subRisultatiAVideo(const QString &risultatoBianco, const QString &risultatoNero);
    void lstSquadraBianca_Click();
    void lstSquadraNera_Click();
    // "Memorizza": the match into both team records and every member of both teams.
    void cmdMemorizzaCartellino_Click();
    void cmdIncontroSuccessivo_Click();
    void cmdIncontroPrecedente_Click();

    FlexGrid *msgInserimentoRisultati() const { return griglia_; }

private:
    GridData &g() const;
    int turnoDelBox() const;
    void caricaLato(bool bianca, int squadra);
    void scegliDallaLista(bool bianca);
    void vaiAIncontro(bool successivo);
    void collocaFormazione(int turno, int bianca, int nera);
    int rigaEvidenziata() const;
    void evidenzia(int riga);
    std::pair<double, double> totali() const;
    void mostraTotali();
    void svuotaLato(bool bianca, int primaRiga);
    bool incontroMemorizzato(int turno, int bianca, int nera) const;

    QComboBox *cmbScegliTurno_, *cmbScegliSquadraBianca_, *cmbScegliSquadraNera_;
    FlexGrid *griglia_;
    QListWidget *lstSquadraBianca_, *lstSquadraNera_;
    QLabel *lblDatiTavolo_;
    QLineEdit *txtRisultatoBianco_, *txtRisultatoNero_;
    QCheckBox *chkOpzioneOrdineFisso_;
};

}  // namespace talmor
