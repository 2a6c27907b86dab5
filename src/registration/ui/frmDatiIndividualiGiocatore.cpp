/*
 * Collects a new player's data in a window of its own and registers the player through the main
 * window's card. Loading fills the club list from the local archive, and a click there fills the
 * club boxes. Accepting checks the entries, writes them to column 1 of the card and runs the
 * registration pane's confirmation, which reads them from there; this window writes no record
 * itself. The card must be laid out beforehand, since its rows are addressed by number.
 */
#include "registration/ui/frmDatiIndividualiGiocatore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Stato.h"
#include "core/ui/frmTorneo.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Ui.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/Correzioni.h"
#include "registration/Iscrizione.h"
#include "registration/ui/PannelloIscrizioni.h"

namespace talmor {

using namespace basic;

namespace {

// The entries in the order the combo shows them. Some are lower case, so the chosen text must keep
// its case on the way to the card.
const char *const kCategorie[] = {"     ", "g",  "i",  "f",  "wg", "wi", "wf", "-M",
                                  "CM",    "1N", "2N", "3N", "1S", "2S", "NC"};

}  // namespace

frmDatiIndividualiGiocatore::frmDatiIndividualiGiocatore(Applicazione &app)
    : Finestra(app, QStringLiteral("frmDatiIndividualiGiocatore")) {
    setWindowTitle(QStringLiteral("Dati Individuali Giocatore"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(6120), pixel(6330));

    auto etichetta = [&](const char *testo, int x, int y, int w) {
        posizionaTwips(new QLabel(QString::fromUtf8(testo), corpo), x, y, w, 240);
    };
    // Places a label at y and its box 250 twips lower: with y = 120 the box stands at 370, level
    // with the category combo, which is placed by hand. A lunghezza of 0 leaves Qt's own length
    // limit in force. The parent corpo owns both widgets.
    auto casella = [&](const char *nome, const char *testo, int lunghezza, const char *iniziale, int x, int y,
                       int w) {
        etichetta(testo, x, y, w);
        auto *t = new QLineEdit(QString::fromUtf8(iniziale), corpo);
        t->setObjectName(QString::fromUtf8(nome));
        if (lunghezza > 0) t->setMaxLength(lunghezza);
        posizionaTwips(t, x, y + 250, w, 315);
        return t;
    };

    txtCognomeNome = casella("txtCognomeNome", "Cognome e Nome", 25, "", 120, 120, 3600);
    etichetta("Categ", 3840, 120, 900);
    cmbCategoria = new QComboBox(corpo);
    cmbCategoria->setObjectName(QStringLiteral("cmbCategoria"));
    // Text outside the list can be typed, and NoInsert keeps it from becoming a new entry. This is
    // why cmdAccettaDati_Click tests the category as free text.
    cmbCategoria->setEditable(true);
    cmbCategoria->setInsertPolicy(QComboBox::NoInsert);
    for (const char *c : kCategorie) cmbCategoria->addItem(QString::fromUtf8(c));
    // Set after the entries are added, because Qt selects the first entry put into an empty combo
    // and the box would show its blanks.
    cmbCategoria->setEditText(QStringLiteral("NC"));
    posizionaTwips(cmbCategoria, 3840, 370, 900, 315);
    txtFasciaEta = casella("txtFasciaEta", "F.Età", 1, "", 4860, 120, 500);
    txtSesso = casella("txtSesso", "Sesso", 1, "M", 5460, 120, 500);

    txtCircolo = casella("txtCircolo", "Sigla Circolo", 2, "", 120, 780, 1200);
    txtNomeCircolo = casella("txtNomeCircolo", "Nome Circolo", 0, "", 1440, 780, 4500);
    etichetta("Elenco Circoli", 120, 1440, 5820);
    lstElencoCircoli = new QListWidget(corpo);
    lstElencoCircoli->setObjectName(QStringLiteral("lstElencoCircoli"));
    // Each entry begins with the club code, so sorting by text orders the clubs by code.
    lstElencoCircoli->setSortingEnabled(true);
    posizionaTwips(lstElencoCircoli, 120, 1690, 5820, 1200);

    txtIndirizzo = casella("txtIndirizzo", "Indirizzo", 25, "", 120, 3000, 3600);
    txtCAP = casella("txtCAP", "C.A.P.", 5, "00000", 3840, 3000, 900);
    txtProvincia = casella("txtProvincia", "Prov.", 2, "", 4860, 3000, 600);
    txtCitta = casella("txtCitta", "Città", 13, "", 120, 3660, 2000);
    txtTelefono = casella("txtTelefono", "Telefono", 12, "", 2240, 3660, 1800);
    txtDataNascita = casella("txtDataNascita", "Data Nascita", 6, "", 4160, 3660, 1200);
    txtNumeroTesseraFSI = casella("txtNumeroTesseraFSI", "N.Tessera FSI", 6, "", 120, 4320, 1300);
    txtEloItalia = casella("txtEloItalia", "Elo Italia", 4, "1440", 1540, 4320, 900);
    txtKappa = casella("txtKappa", "K Italia", 2, "30", 2560, 4320, 700);
    txtEloFIDE = casella("txtEloFIDE", "Elo FIDE", 4, "0", 3380, 4320, 900);
    txtCodiceElo = casella("txtCodiceElo", "Codice Elo", 6, "0", 4400, 4320, 1200);

    cmdAccettaDati = new QPushButton(QStringLiteral("&Accetta Dati"), corpo);
    cmdAccettaDati->setObjectName(QStringLiteral("cmdAccettaDati"));
    posizionaTwips(cmdAccettaDati, 1200, 5200, 1600, 450);
    cmdRinuncia = new QPushButton(QStringLiteral("&Rinuncia"), corpo);
    cmdRinuncia->setObjectName(QStringLiteral("cmdRinuncia"));
    posizionaTwips(cmdRinuncia, 3200, 5200, 1600, 450);

    connect(lstElencoCircoli, &QListWidget::itemClicked, this,
            [this] { esegui([this] { lstElencoCircoli_Click(); }); });
    connect(cmdAccettaDati, &QPushButton::clicked, this,
            [this] { esegui([this] { cmdAccettaDati_Click(); }); });
    connect(cmdRinuncia, &QPushButton::clicked, this, [this] { esegui([this] { cmdRinuncia_Click(); }); });
}

void frmDatiIndividualiGiocatore::Form_Load() {
    const Database db = apriArchivioLocale(app().installazione());
    for (Recordset rs = db.apriRecordset(QStringLiteral("Circoli")); !rs.Eof(); rs.MoveNext()) {
        const QString sigla = rs.campo(QStringLiteral("SiglaCircolo")).toString();
        // A club without a code is left out, since the click handler takes the code from the start
        // of the entry.
        if (Trim(sigla).isEmpty()) continue;
        // The layout is code, one space, name; lstElencoCircoli_Click cuts the text at fixed
        // positions and must change along with it.
        lstElencoCircoli->addItem(senzaNul(sigla + u' ' + rs.campo(QStringLiteral("DenominazioneCircolo")).toString()));
    }
}

void frmDatiIndividualiGiocatore::lstElencoCircoli_Click() {
    const QListWidgetItem *voce = lstElencoCircoli->currentItem();
    if (!voce) return;
    txtCircolo->setText(Left(voce->text(), 2));
    // Mid counts from 1, so with a two-character code position 3 is the space and the name starts
    // at 4: "AB Torre" gives "AB" and "Torre".
    txtNomeCircolo->setText(Mid(voce->text(), 4));
}

void frmDatiIndividualiGiocatore::cmdAccettaDati_Click() {
    // Done before the checks, so that domandeValidazione receives the letter in capitals.
    txtSesso->setText(UCase(txtSesso->text()));
    // The category and the FSI card number go to the transmission file, where a comma splits a field.
    if (codiceFSIRifiutato(cmbCategoria->currentText()) || codiceFSIRifiutato(txtNumeroTesseraFSI->text())) {
        app().ui().msgBox(QStringLiteral("Attenzione: Dato non valido!"), Pulsanti::OK, Icona::Esclamazione,
                          QStringLiteral("Dati Individuali Giocatore"));
        // The window stays open with the typed data, and nothing has reached the card yet.
        return;
    }
    const QStringList domande =
        domandeValidazione({txtSesso->text(), txtCAP->text(), txtEloItalia->text(), txtEloFIDE->text()});
    // Each text is a doubt the user may overrule. Yes moves on to the next one; the first No goes
    // back to the open window with the card unchanged.
    for (const QString &d : domande)
        if (app().ui().msgBox(d, Pulsanti::YesNo, Icona::Domanda, {}, 2) == Risposta::No) return;

    frmTorneo *f = app().forms().trova<frmTorneo>();
    // With AreaSquadreAttiva set, or without a main window, the data are dropped and the window
    // just closes.
    if (app().stato.AreaSquadreAttiva != 0 || !f) {
        chiudi();
        return;
    }
    GridData &g = f->pannello<PannelloIscrizioni>().msgAnagrafe()->dati();
    auto scrivi = [&g](int riga, const QString &valore) { g.setTextMatrix(riga, 1, valore); };
    scrivi(1, UCase(txtCognomeNome->text()));
    // Not put in capitals, unlike most of the text values, because g and wg are categories in
    // lower case.
    scrivi(2, cmbCategoria->currentText());
    scrivi(3, UCase(txtFasciaEta->text()));
    scrivi(5, UCase(txtSesso->text()));
    // Row 6 takes the club code; the name in txtNomeCircolo is not copied.
    scrivi(6, UCase(txtCircolo->text()));
    scrivi(7, UCase(txtIndirizzo->text()));
    scrivi(8, txtCAP->text());
    scrivi(9, UCase(txtCitta->text()));
    scrivi(10, UCase(txtProvincia->text()));
    scrivi(11, txtTelefono->text());
    scrivi(12, txtDataNascita->text());
    scrivi(13, txtEloItalia->text());
    scrivi(14, txtKappa->text());
    scrivi(17, txtNumeroTesseraFSI->text());
    // Rows 4, 15, 16, 18, 19 and those from 21 on are not written here and keep what the card
    // already held.
    scrivi(20, txtEloFIDE->text());
    // The window closes also when the confirmation stops at its own checks; the card keeps its rows.
    try {
        // Must come after the last scrivi, because the confirmation works from the card and not
        // from these boxes.
        f->pannello<PannelloIscrizioni>().subConfermaIscrizione();
    } catch (...) {
        chiudi();
        // Passed on after closing, so the failure still reaches whatever runs this handler.
        throw;
    }
    chiudi();
}

void frmDatiIndividualiGiocatore::cmdRinuncia_Click() {
    chiudi();
}

// Unloads the window through the form registry. Every caller makes this its last use of the
// window, and new code should keep to that, as the object may not outlive the call.
void frmDatiIndividualiGiocatore::chiudi() {
    app().forms().scarica(this);
}

}  // namespace talmor
