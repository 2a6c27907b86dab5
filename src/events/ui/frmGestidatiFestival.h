#pragma once
// The homologation data window "Gestione dati per omologazione gara": the players, arbiters and
// member tournaments of the event's homologation tables, the event's own data, and the federation
// fees, each page bound to a table of Festival\<event>.mdb through a data control (Data1 players,
// Data2 arbiters, Data3 tournaments, Data4 fees, Data5 the fee detail, Data6 the event's data).
// Bound fields are txtFields(n), numbered from 0 page by page in the order the pages show them; the
// arbiter's "Giudizio" and the event's "Annotazioni a verbale" are boxes of several lines.
#include <QString>

#include <vector>

#include "core/ui/Applicazione.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace talmor {

class ControlloDati;
class FlexGrid;

class frmGestidatiFestival : public Finestra {
    Q_OBJECT
public:
    explicit frmGestidatiFestival(Applicazione &app);
    // Opens the window modeless on the current event, reading its tables again when it is open.
    static frmGestidatiFestival &apri(Applicazione &app);

    void Form_Load() override;
    void Form_Unload() override;

    // The event's name, from Basi\Ultimo.fst at load.
    QString nomefestival;

    // Recounts the fees, refreshes the fees grid and the label "Numero tornei nel festival".
    void subCalcolaDirittiFSI();
    // The number of players holding a substitute document.
    int funCalcolaDocumentiSostitutivi();

    // The official lists' accept buttons: the values go into the current player's fields, the row is
    // stored, the fees recounted and the same player shown again.
    void accettaEloItalia(const QString &categoria, const QString &eloItalia, const QString &kappaItalia);
    void accettaEloFIDE(const QString &codiceFIDE, const QString &eloFIDE, const QString &nazioneFIDE);

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdAvanti_Click();
    void cmdIndietro_Click();
    void cmdEliminaRecord_Click();
    void cmdDatiEloUfficiali_Click();
    void chkNuovaTessera_Click(bool spuntata);
    void chkEsenzioneQuota_Click();
    void msgTasseFSI_Click();

    QTabWidget *SSTab1 = nullptr;
    ControlloDati *Data1 = nullptr, *Data2 = nullptr, *Data3 = nullptr, *Data4 = nullptr, *Data5 = nullptr,
                  *Data6 = nullptr;
    std::vector<QWidget *> txtFields;
    QPlainTextEdit *txtGiudizio = nullptr, *txtNote = nullptr;
    FlexGrid *dbgRicerca = nullptr, *msgTasseFSI = nullptr, *msgDettagli = nullptr;
    QCheckBox *chkEsenzioneQuota = nullptr, *chkNuovaTessera = nullptr, *chkRapportoDisciplinare = nullptr,
              *chkAssenteGiustificato = nullptr;
    QComboBox *cmbCategoria = nullptr, *cmbScegliDocumento = nullptr, *cmbScegliTipoTessera = nullptr,
              *cmbSceltaPromozioni = nullptr, *cmbQualificaArbitro = nullptr, *cmbRuoloArbitro = nullptr,
              *cmbTipoGara = nullptr, *cmbTipoAccoppiamento = nullptr, *cmbTipoRegolamento = nullptr;
    QLineEdit *txtAllegati = nullptr;
    QLabel *lblNumeroTornei = nullptr;

    // The closing page's checks and report (frmGestidatiFestivalChiusura.cpp). "Valida torneo": the
    // arbiters without a card number and the players without a code or document, in the event
    // window's report grid. "Stampa Rapporto Finale": the final arbiter's report on the shared
    // printer, then "FATTO!".
    void cmdValidaTorneo_Click();
    void cmdStampaRapporto_Click();
    void collegaComandiChiusura();

    // The player's bound field of that column (the first of its name, page 0 before page 4).
    QLineEdit *campoGiocatore(const QString &colonna) const;

private:
    struct Campo {
        QLineEdit *casella;  // none for a box of several lines
        QWidget *box;
        ControlloDati *dati;
        QString colonna;
        int lunghezza;  // 0: the column's own width
        bool lista;     // filled from the list beside it only
    };
    QLineEdit *campo(QWidget *pagina, QGridLayout *g, const char *etichetta, ControlloDati *d,
                     const char *colonna, int lunghezza = 0, bool lista = false);
    QPlainTextEdit *campoRighe(QWidget *pagina, QGridLayout *g, const char *etichetta, ControlloDati *d,
                               const char *colonna);
    QComboBox *lista(QWidget *pagina, QGridLayout *g, const char *nome, const QStringList &voci);
    QPushButton *pulsante(QWidget *pagina, const char *nome, const QString &testo, void (frmGestidatiFestival::*gestore)());
    void caricamento();
    // Puts the text into the player's field of that column, as typed.
    void imposta(ControlloDati *d, const QString &colonna, const QString &testo);
    // Notes the player's position, writes the row, reads the players again and shows that position.
    void memorizzaStessoGiocatore();
    // A choice of a list: the item goes into the field, the list's edit text is cleared, then `dopo`.
    void scelta(QComboBox *cmb, ControlloDati *d, const QString &colonna, void (frmGestidatiFestival::*dopo)(const QString &) = nullptr);
    void cmbSceltaPromozioni_Click(const QString &voce);
    void cmbScegliDocumento_Click(const QString &voce);
    void cmbScegliTipoTessera_Click(const QString &voce);

    std::vector<Campo> campi_;
};

}  // namespace talmor
