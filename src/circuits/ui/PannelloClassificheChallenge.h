#pragma once
// The circuit window's standings (subsystem 14): the general standings ClassificaGenerale with the
// positions it writes back, its views by age class and sex through the option buttons of the frames
// fraOpzioniClassifica and fraSesso, the best players of each group, and the qualified players.
// The computations are in circuits/standings/; this pane places the controls and asks M.
#include <QString>

#include "circuits/ui/PannelloChallenge.h"

class QGroupBox;

namespace talmor {

class FlexGrid;
class PulsanteOpzione;

class PannelloClassificheChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloClassificheChallenge(frmChallenge &f);

    // "Classifica": the general standings in msgStampe, the positions in the player file, the two
    // frames below the grid with the buttons they had.
    void ClassificaGenerale();
    // "I migliori per anno di nascita" / "I migliori per fascia di età".
    void mnuStampeDatiMiglioriPerAnno_Click();
    void mnuStampeDatiMigliori_Click();
    // "Elenco qualificati".
    void mnuStampeElencoQualificati_Click();

    // The option buttons: a letter button narrows the view on a click and shows the full standings
    // narrowed by its letter alone on a double click; "Tutti" shows the full standings.
    void optTutti_Click();
    void optSessoTutti_Click();
    void fascia_Click(const QString &lettera);
    void fascia_DblClick(PulsanteOpzione *pulsante, const QString &lettera);
    void sesso_Click(const QString &lettera);
    void sesso_DblClick(PulsanteOpzione *pulsante, const QString &lettera);

    // The statistics (PannelloClassificheChallengeStatistiche.cpp): each builds its coloured table in
    // msgNeutro (shown) and copies texts and widths into msgStampe (hidden) under its label.
    void mnuStampeDatiAttivitaCircolo_Click();
    void mnuStampeDatiPartecipazione_Click();
    void mnuStatisticheGeograficheProvincie_Click();
    void mnuStatisticheGeograficheRegioni_Click();
    void mnuSuddivisioneRegionieProvincie_Click();

    // The club and school standings and the club detail window (PannelloClassificheCircoli.cpp):
    // "Solo classifica" of the clubs in msgInformazioniCircoli with its hidden copy in msgStampe,
    // "Con giocatori" in msgStampe, the detail of the current row's club in frmInformazioniDettaglio
    // on a double click of msgInformazioniCircoli, and the school standings with and without their
    // players in msgStampe.
    void mnuStampeClassificaCircoli_Click();
    void mnuStampeClassificaCircoliAnalitica_Click();
    void msgInformazioniCircoli_DblClick();
    void mnuClassificaPerScuola_Click();
    void mnuClassificaPerScuoleNoGiocatori_Click();

private:
    void collegaStatistiche();
    FlexGrid *msgNeutro() const;
    // msgNeutro hidden and placed at 20, 800, 12000 x 6000.
    FlexGrid *preparaNeutro();
    // The copy into msgStampe, then msgNeutro and the label shown.
    void mostraStatistica(bool puntoColonna0 = false);
    void geografica(int quale);
    void collegaClassificheCircoli();

    // Narrows the view by the letter in column `colonna`; false after the reset to the full
    // standings with both frames at "Tutti", when no row carries the letter.
    bool restringi(int colonna, const QString &lettera);
    void entrambiTutti();
    void migliori(bool perAnno);

    QGroupBox *fraOpzioniClassifica_ = nullptr;
    QGroupBox *fraSesso_ = nullptr;
    PulsanteOpzione *optTutti_ = nullptr;
    PulsanteOpzione *optSessoTutti_ = nullptr;
};

}  // namespace talmor
