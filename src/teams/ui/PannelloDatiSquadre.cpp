/*
 * Runs the team data screen and the roster screen beside it. The constructor builds the input
 * boxes and lists and ties the commands and list events to their handlers. A handler typically
 * gathers the boxes into a DatiSquadra or DatiMembro, hands it to the functions that work on the
 * tournament's files, and then refills the lists from those files. The team chosen in
 * cmbInserimentoSquadra_ decides which roster is shown and where a player is saved. Two fields
 * carry state from one event to the next: membroCaricato_, the player record loaded into the
 * boxes, and codiceArchivio_, the code of the archive entry picked.
 */
#include "teams/ui/PannelloDatiSquadre.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/Geometria.h"
#include "teams/RecordSquadra.h"
#include "teams/Rose.h"
#include "teams/Squadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {

const QString kTitoloDati = QStringLiteral("Inserimento dati squadre");
const QString kTitoloCancellazione = QStringLiteral("Cancellazione dati squadre");
const QString kTitoloRosa = QStringLiteral("Compilazione lista giocatori");

QLineEdit *casella(QWidget *g, const char *nome, const QString &etichetta, int alto, int xCasella, int larghezza,
                   int massimo = 0) {
    // The label starts at 120 and is xCasella - 180 wide, so it ends 60 twips before its box: for
    // a box at 2350 it is 2170 wide and ends at 2290. A larger left edge thus widens the label by
    // itself. With massimo at 0 the box keeps Qt's own length limit.
    auto *l = new QLabel(etichetta, g);
    posizionaTwips(l, 120, alto, xCasella - 180, 285);
    auto *c = controlloTwips(new QLineEdit(g), nome, xCasella, alto, larghezza, 285);
    if (massimo > 0) c->setMaxLength(massimo);
    return c;
}

QPushButton *pulsante(QWidget *g, const char *nome, const QString &testo, int x, int y, int larghezza) {
    return controlloTwips(new QPushButton(testo, g), nome, x, y, larghezza, 375);
}

}  // namespace

// The widgets are made first and the handlers tied afterwards, since the handlers use the member
// pointers without testing them. The widgets are children of the window's group boxes, so Qt
// deletes them with those boxes and this class must not.
PannelloDatiSquadre::PannelloDatiSquadre(frmSquadre &f) : PannelloSquadre(f) {
    QGroupBox *d = f.regione(QStringLiteral("fraDatiSquadre"));
    txtNomeSquadra_ = casella(d, "txtNomeSquadra", QStringLiteral("Nome Squadra"), 300, 2350, 2950);
    txtCittaSquadra_ = casella(d, "txtCittaSquadra", QStringLiteral("Citta squadra"), 660, 2350, 2950);
    txtProvinciaSquadra_ = casella(d, "txtProvinciaSquadra", QStringLiteral("Provincia"), 1020, 2350, 600, 2);
    txtCircolo_ = casella(d, "txtCircolo", QStringLiteral("Circolo o ente rappresentato "), 1380, 2350, 2950);
    pulsante(d, "cmdSalvaDatiSquadra", QStringLiteral("Salva correzione"), 120, 1800, 2400);
    pulsante(d, "cmdNuovaSquadra", QStringLiteral("Salva Nuova Squadra"), 120, 2220, 2400);
    pulsante(d, "cmdCancellaSquadra", QStringLiteral("Cancella squadra"), 120, 2640, 2400);
    cmbElencoSquadre_ = controlloTwips(new ComboSemplice(d), "cmbElencoSquadre", 2640, 1800, 2640, 1500);
    auto *prossima = new QLabel(QStringLiteral("Prossima Squadra"), d);
    posizionaTwips(prossima, 120, 3420, 2400, 285);
    txtNumero_ = controlloTwips(new QLineEdit(d), "txtNumero", 120, 3720, 2400, 600);
    txtNumero_->setAlignment(Qt::AlignCenter);
    QFont grande = txtNumero_->font();
    grande.setPointSize(18);
    grande.setBold(true);
    txtNumero_->setFont(grande);
    auto *ritiro = new QGroupBox(QStringLiteral("Gestione Ritiro Squadre"), d);
    posizionaTwips(ritiro, 2640, 3420, 2640, 1000);
    optRitiroSI_ = controlloTwips(new QRadioButton(QStringLiteral("Squadra Ritirata"), ritiro), "optRitiroSI", 120,
                                  300, 2400, 285);
    optRitiroNO_ = controlloTwips(new QRadioButton(QStringLiteral("Squadra Attiva"), ritiro), "optRitiroNO", 120,
                                  620, 2400, 285);
    optRitiroSI_->setStyleSheet(QStringLiteral("color: red"));
    optRitiroNO_->setStyleSheet(QStringLiteral("color: green"));
    // The two radio buttons share the parent "ritiro", so Qt keeps them exclusive: checking one
    // unchecks the other. A new screen starts with the team active.
    optRitiroNO_->setChecked(true);
    txtNomeResponsabile_ = casella(d, "txtNomeResponsabile", QStringLiteral("Responsabile"), 4600, 2000, 3300);
    txtIndirizzoResponsabile_ = casella(d, "txtIndirizzoResponsabile", QStringLiteral("Indirizzo"), 4960, 2000, 3300);
    txtTelefonoResponsabile_ = casella(d, "txtTelefonoResponsabile", QStringLiteral("Telefono"), 5320, 2000, 3300);
    txtCellulareResponsabile_ = casella(d, "txtCellulareResponsabile", QStringLiteral("Cellulare"), 5680, 2000, 3300);
    txtEmailResponsabile_ = casella(d, "txtEmailResponsabile", QStringLiteral("Email"), 6040, 2000, 3300);
    txtSedeGioco_ = casella(d, "txtSedeGioco", QStringLiteral("Sede di gioco"), 6400, 2000, 3300);

    QGroupBox *a = f.regione(QStringLiteral("fraAggiuntaGiocatori"));
    // The length limits keep the input to what the labels ask for. The birth date is six digits,
    // day, month and two-digit year: 050398 is 5 March of year 98.
    txtInserisciNome_ = casella(a, "txtInserisciNome", QStringLiteral("Giocatore"), 300, 1800, 3000, 25);
    txtInserisciCategoria_ = casella(a, "txtInserisciCategoria", QStringLiteral("Categoria"), 660, 1800, 600, 2);
    txtInserisciElo_ = casella(a, "txtInserisciElo", QStringLiteral("Elo principale"), 1020, 1800, 900, 4);
    txtInserisciProvincia_ = casella(a, "txtInserisciProvincia", QStringLiteral("Provincia"), 1380, 1800, 600, 2);
    txtInserisciNascita_ = casella(a, "txtInserisciNascita", QStringLiteral("Nascita GGMMAA"), 1740, 1800, 1200, 6);
    cmbInserimentoSquadra_ = controlloTwips(new QComboBox(a), "cmbInserimentoSquadra", 120, 2160, 2800, 315);
    cmbInserimentoScacchiera_ = controlloTwips(new QComboBox(a), "cmbInserimentoScacchiera", 3000, 2160, 2800, 315);
    // Both lists are editable so that they can show a text that is none of their items: the
    // captions set below before the first load, or a blank when no board is proposed. NoInsert
    // keeps a typed text from becoming an item when Enter is pressed, which would break the tie
    // between an item's position and its team or board number.
    for (QComboBox *c : {cmbInserimentoSquadra_, cmbInserimentoScacchiera_}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    cmbInserimentoSquadra_->setEditText(QStringLiteral("Squadra"));
    cmbInserimentoScacchiera_->setEditText(QStringLiteral("Scacchiera"));
    pulsante(a, "cmdSalvaNuovoGiocatore", QStringLiteral("Salva Giocatore"), 120, 2600, 1900);
    pulsante(a, "cmdInserimentoIntermedio", QStringLiteral("Inserimento Intermedio"), 2080, 2600, 1900);
    pulsante(a, "cmdUsaEloUfficiali", QStringLiteral("Caricamento da archivi"), 4040, 2600, 1850)->setEnabled(false);
    auto *inseriti = new QLabel(QStringLiteral("Giocatori Inseriti"), a);
    posizionaTwips(inseriti, 120, 3100, 2800, 240);
    cmbFormazioneSquadra_ = controlloTwips(new ComboSemplice(a), "cmbFormazioneSquadra", 120, 3350, 2800, 4400);
    auto *archivio = new QLabel(QStringLiteral("Dati Archivio Anagrafico"), a);
    posizionaTwips(archivio, 3000, 3100, 2900, 240);
    cmbArchivioElo_ = controlloTwips(new ComboSemplice(a), "cmbArchivioElo", 3000, 3350, 2900, 4400);

    comando(QStringLiteral("mnuCaricamentoDatiSquadre"), [this] { mnuCaricamentoDatiSquadre_Click(); });
    comando(QStringLiteral("mnuInserimentoGiocatori"), [this] { mnuInserimentoGiocatori_Click(); });
    comando(QStringLiteral("mnuSorteggioCasuale"), [this] { mnuSorteggioCasuale_Click(); });
    comando(QStringLiteral("cmdNuovaSquadra"), [this] { cmdNuovaSquadra_Click(); });
    comando(QStringLiteral("cmdSalvaDatiSquadra"), [this] { cmdSalvaDatiSquadra_Click(); });
    comando(QStringLiteral("cmdCancellaSquadra"), [this] { cmdCancellaSquadra_Click(); });
    comando(QStringLiteral("cmdSalvaNuovoGiocatore"), [this] { cmdSalvaNuovoGiocatore_Click(); });
    comando(QStringLiteral("cmdInserimentoIntermedio"), [this] { cmdInserimentoIntermedio_Click(); });
    // Turns a pointer to a method into a slot that runs it through frm().esegui. The slot takes no
    // argument, so the index sent by activated is dropped and the handler reads the list itself.
    // Qt sends activated when the user chooses an item, not when code calls setCurrentIndex; that
    // is why the methods below call subCaricamentoOrdineScacchiera themselves after changing the
    // team.
    auto evento = [this](auto gestore) { return [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); }; };
    connect(cmbElencoSquadre_, &QComboBox::activated, this, evento(&PannelloDatiSquadre::cmbElencoSquadre_Click));
    connect(cmbInserimentoSquadra_, &QComboBox::activated, this,
            evento(&PannelloDatiSquadre::subCaricamentoOrdineScacchiera));
    connect(cmbFormazioneSquadra_, &QComboBox::activated, this,
            evento(&PannelloDatiSquadre::cmbFormazioneSquadra_Click));
    connect(cmbFormazioneSquadra_, &ComboSemplice::DblClick, this,
            evento(&PannelloDatiSquadre::cmbFormazioneSquadra_DblClick));
    connect(cmbArchivioElo_, &ComboSemplice::DblClick, this, evento(&PannelloDatiSquadre::cmbArchivioElo_DblClick));
}

void PannelloDatiSquadre::avvisa(const QString &testo) { app().ui().msgBox(testo); }

// ---- Team data screen ----

void PannelloDatiSquadre::mnuCaricamentoDatiSquadre_Click() {
    // Also the common way back for the handlers that add, correct or delete: they call it to blank
    // the team boxes and rebuild the lists from the files. Anything still needed from the screen
    // must be read before this call.
    frm().cmdPulisciVideo_Click();
    cmbElencoSquadre_->clear();
    frm().txtEtichettaStampe()->clear();
    for (QLineEdit *c : {txtNomeSquadra_, txtCittaSquadra_, txtProvinciaSquadra_, txtCircolo_, txtNomeResponsabile_,
                         txtIndirizzoResponsabile_, txtTelefonoResponsabile_, txtCellulareResponsabile_,
                         txtEmailResponsabile_, txtSedeGioco_})
        c->clear();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    try {
        const std::vector<Record> squadre = numeroSquadre(file) > 0 ? leggiSquadre(file) : std::vector<Record>();
        // Without a choice the box proposes the next free number: with 5 teams it shows 6, while
        // the list items carry 1 to 5 as their data. The file is read before the box is written,
        // so a failed read leaves the old number standing.
        txtNumero_->setText(cifre(static_cast<long long>(squadre.size()) + 1));
        for (size_t i = 0; i < squadre.size(); ++i)
            cmbElencoSquadre_->addItem(squadre[i].get("NomeSquadra"), int(i) + 1);
    } catch (const ErroreBasic &) {
        // An unreadable team file leaves the list empty; the rest of the screen still opens.
    }
    cmbArchivioElo_->clear();
    // The archive code travels as the item's data; cmbArchivioElo_DblClick hands it back to
    // membroDaArchivio to find the entry.
    for (const VoceArchivio &v : elencoArchivio(app().installazione())) cmbArchivioElo_->addItem(v.nome, v.codice);
    // The team chosen before is taken from the list's text and chosen again after the refill. The
    // false suppresses the warning, because opening this screen with no teams yet is the normal
    // way to enter the first one.
    apriRosa(numeroDaVoce(cmbInserimentoSquadra_->currentText()), false);
    frm().regione(QStringLiteral("fraDatiSquadre"))->show();
    frm().regione(QStringLiteral("fraAggiuntaGiocatori"))->show();
    txtNomeSquadra_->setFocus();
}

void PannelloDatiSquadre::cmbElencoSquadre_Click() {
    // The data is the team's record number, counted from 1. With no current item Qt returns an
    // empty QVariant, which toInt turns into 0, so the test below also covers that case.
    const int n = cmbElencoSquadre_->currentData().toInt();
    if (n < 1) return;
    txtNumero_->setText(cifre(n));
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    // The list holds names and numbers alone, so the other data are read from the team's record at
    // each choice.
    const DatiSquadra d =
        datiSquadra(file.apriEsistente(FileDelTorneo::Tipo::Squadre, 512).leggiRecord(n, layoutRecordSquadra()));
    txtNomeSquadra_->setText(d.NomeSquadra);
    txtCittaSquadra_->setText(d.CittaSquadra);
    txtProvinciaSquadra_->setText(d.ProvinciaSquadra);
    txtCircolo_->setText(d.EnteRappresentato);
    txtNomeResponsabile_->setText(d.ResponsabileSquadra);
    txtIndirizzoResponsabile_->setText(d.IndirizzoSquadra);
    txtTelefonoResponsabile_->setText(d.TelefonoSquadra);
    txtCellulareResponsabile_->setText(d.CellulareSquadra);
    txtEmailResponsabile_->setText(d.EmailSquadra);
    txtSedeGioco_->setText(d.SedeGioco);
    // The active state is set first and then overridden for a withdrawn team. Since one button is
    // unchecked by checking the other, this gives the right state whatever the previous team had
    // left.
    optRitiroNO_->setChecked(true);
    if (d.ritirata) optRitiroSI_->setChecked(true);
    // Teams sit in the list in number order, so team 3 is at index 2. The change of index does not
    // send activated, hence the explicit reload of the roster on the next line.
    cmbInserimentoSquadra_->setCurrentIndex(n - 1);
    subCaricamentoOrdineScacchiera();
}

namespace {
// Gives an empty list when there are no teams, without calling leggiSquadre. The position in the
// result fixes the number: element 0 is team 1.
std::vector<Record> squadreDi(const FileDelTorneo &file) {
    return numeroSquadre(file) > 0 ? leggiSquadre(file) : std::vector<Record>();
}
}  // namespace

// The values are matched to the members of DatiSquadra by position. Ten of them are plain texts,
// so two swapped boxes would still compile and put, say, the town in the place of the province.
// Keep this order in step with the struct.
DatiSquadra PannelloDatiSquadre::datiSchermo() const {
    return {txtNomeSquadra_->text(),          txtCittaSquadra_->text(),          txtProvinciaSquadra_->text(),
            txtCircolo_->text(),              txtNomeResponsabile_->text(),      txtIndirizzoResponsabile_->text(),
            txtTelefonoResponsabile_->text(), txtCellulareResponsabile_->text(), txtEmailResponsabile_->text(),
            txtSedeGioco_->text(),            optRitiroSI_->isChecked()};
}

void PannelloDatiSquadre::cmdNuovaSquadra_Click() {
    // The boxes are read before anything else because mnuCaricamentoDatiSquadre_Click clears them.
    // Both refusals below go through that call too, so after an empty or duplicate name the typed
    // data are gone and have to be entered again.
    const DatiSquadra d = datiSchermo();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    if (d.NomeSquadra.isEmpty()) {
        app().ui().msgBox(QStringLiteral("Inserisci un nome prima di memorizzare"), Pulsanti::OK, Icona::Nessuna, kTitoloDati);
        mnuCaricamentoDatiSquadre_Click();
        return;
    }
    if (!squadreConNome(squadreDi(file), d.NomeSquadra).empty()) {
        app().ui().msgBox(QStringLiteral("Squadra con denominazione già presente in archivio"), Pulsanti::OK,
                          Icona::Nessuna, kTitoloDati);
        mnuCaricamentoDatiSquadre_Click();
        return;
    }
    aggiungiSquadra(file, d);
    mnuCaricamentoDatiSquadre_Click();
    // The reload has put the earlier team back in the box, so the last item, taken to be the team
    // just added, is chosen here: after a fifth team that is index 4. The roster then shown is the
    // new team's, ready for its players.
    cmbInserimentoSquadra_->setCurrentIndex(cmbInserimentoSquadra_->count() - 1);
    subCaricamentoOrdineScacchiera();
}

void PannelloDatiSquadre::cmdSalvaDatiSquadra_Click() {
    const DatiSquadra d = datiSchermo();
    // An empty name ends the command without a message and leaves the boxes as they are, unlike
    // cmdNuovaSquadra_Click.
    if (d.NomeSquadra.isEmpty()) return;
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const std::vector<Record> squadre = squadreDi(file);
    // Only an existing team, or the next free number, is corrected.
    const std::optional<int> n = interoStretto(txtNumero_->text());
    // With 5 teams the numbers 1 to 6 pass, and 0 or 7 are refused. The test for a missing value
    // stands first, so n is not read when the text gave no number.
    if (!n || *n < 1 || *n > int(squadre.size()) + 1) {
        app().ui().msgBox(QStringLiteral("Scegli una squadra da correggere"), Pulsanti::OK, Icona::Nessuna, kTitoloDati);
        return;
    }
    // Asks once for each stored team that has this name. The list is not filtered for team n
    // itself, so a correction that keeps the name is asked about as well. The first answer other
    // than Yes reloads the screen and leaves before anything is written.
    for (size_t k = 0; k < squadreConNome(squadre, d.NomeSquadra).size(); ++k)
        if (app().ui().msgBox(QStringLiteral("Squadra con denominazione già presente in archivio. Correggo?"),
                              Pulsanti::YesNo, Icona::Nessuna, kTitoloDati) != Risposta::Yes) {
            mnuCaricamentoDatiSquadre_Click();
            return;
        }
    correggiSquadra(file, *n, d);
    mnuCaricamentoDatiSquadre_Click();
    // The reload has just opened the roster of the team previously in the box. This second call
    // moves it to the corrected one, so that the team data saved and the roster shown belong
    // together.
    apriRosa(*n, true);
}

void PannelloDatiSquadre::cmdCancellaSquadra_Click() {
    if (app().ui().msgBox(QStringLiteral("Confermi cancellazione?"), Pulsanti::YesNo, Icona::Critica, QString(), 2) !=
        Risposta::Yes)
        return;
    // Val gives 0 for a blank or non-numeric text, so a box without a usable number ends in the
    // message below.
    const int a = CInt(Val(txtNumero_->text()));
    if (a <= 0) {
        app().ui().msgBox(QStringLiteral("Scegli una squadra da eliminare"), Pulsanti::OK, Icona::Nessuna,
                          kTitoloCancellazione);
        return;
    }
    // Once a round has been paired, deleting a team is refused; mnuSorteggioCasuale_Click makes
    // the same test and shows the same text. The test must come before cancellaSquadra, as nothing
    // afterwards would bring the team back.
    if (turnoGiaAbbinato(FileDelTorneo::corrente(app().installazione(), stato()))) {
        app().ui().msgBox(testoEsito(EsitoRosa::TorneoInCorso), Pulsanti::OK, Icona::Nessuna, kTitoloCancellazione);
        return;
    }
    cancellaSquadra(app().installazione(), stato(), a);
    mnuCaricamentoDatiSquadre_Click();
}

void PannelloDatiSquadre::mnuSorteggioCasuale_Click() {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    // The draw is meant for the time before the first pairing, so the files are checked before
    // sorteggioSquadre may touch them. The random source is the application's own, handed in
    // rather than made here.
    if (turnoGiaAbbinato(file)) {
        app().ui().msgBox(testoEsito(EsitoRosa::TorneoInCorso), Pulsanti::OK, Icona::Nessuna,
                          QStringLiteral("Sorteggio Casuale"));
        return;
    }
    sorteggioSquadre(file, app().casuale());
    subMessaggioFatto(app().ui());
}

// ---- Roster screen ----

bool riempiSquadreEScacchiere(const FileDelTorneo &file, QComboBox *squadre, QComboBox *scacchiere, int scelta) {
    // Clearing the list also clears its text, so a caller that wants to keep the current team must
    // have read its number beforehand; the calls in this class pass it by value as scelta.
    squadre->clear();
    const std::vector<Record> elenco = squadreDi(file);
    // Without teams the result is false, the team list is left empty and the board list keeps what
    // it had.
    if (elenco.empty()) return false;
    for (size_t i = 0; i < elenco.size(); ++i) squadre->addItem(voceSquadra(int(i) + 1, elenco[i]), int(i) + 1);
    scacchiere->clear();
    const QStringList voci = vociScacchiera();
    // Board n is put at index n and carries n as data. subCaricamentoOrdineScacchiera relies on
    // this when it uses a board number directly as an index.
    for (int n = 0; n < voci.size(); ++n) scacchiere->addItem(voci[n], n);
    scacchiere->setCurrentIndex(1);
    // A choice outside the list falls back to the first team: with 4 teams, 3 gives index 2, while
    // 0 or 5 gives index 0. Callers may therefore pass a number that no longer exists.
    squadre->setCurrentIndex(scelta >= 1 && scelta <= int(elenco.size()) ? scelta - 1 : 0);
    return true;
}

void PannelloDatiSquadre::mnuInserimentoGiocatori_Click() {
    apriRosa(numeroDaVoce(cmbInserimentoSquadra_->currentText()), true);
}

void PannelloDatiSquadre::apriRosa(int squadra, bool avvisaSenzaSquadre) {
    // The roster lines are about to be replaced, so the link to the player loaded earlier is
    // dropped first. Otherwise the next save would still be taken as a correction of that record.
    membroCaricato_ = 0;
    if (!riempiSquadreEScacchiere(FileDelTorneo::corrente(app().installazione(), stato()), cmbInserimentoSquadra_,
                                  cmbInserimentoScacchiera_, squadra)) {
        if (avvisaSenzaSquadre) avvisa(QStringLiteral("Inserisci prima le squadre"));
        return;
    }
    // An archive code picked earlier must not go along with the first player saved after the
    // roster is opened.
    codiceArchivio_.clear();
    subCaricamentoOrdineScacchiera();
    frm().regione(QStringLiteral("fraAggiuntaGiocatori"))->show();
}

void PannelloDatiSquadre::subCaricamentoOrdineScacchiera() {
    // The team comes from the number in the list's text. This method does not touch
    // membroCaricato_: choosing another team refills the roster but keeps the loaded player, which
    // is what lets a save move him.
    const Rosa rosa = rosaSquadra(app().installazione(), stato(), numeroDaVoce(cmbInserimentoSquadra_->currentText()));
    cmbFormazioneSquadra_->clear();
    // The data of a line is the player's record number in the tournament's file, not his place in
    // the roster, so it can be passed straight on to the record functions.
    for (const VoceRosa &v : rosa.voci) cmbFormazioneSquadra_->addItem(v.testo, v.record);
    // The next board is proposed by index. If the list has 7 items, 0 to 6, and prossima is 7,
    // there is no item for it: the choice is removed and the text blanked, so that no earlier
    // board stays on show.
    if (rosa.prossima < cmbInserimentoScacchiera_->count()) {
        cmbInserimentoScacchiera_->setCurrentIndex(rosa.prossima);
    } else {
        cmbInserimentoScacchiera_->setCurrentIndex(-1);
        cmbInserimentoScacchiera_->setEditText(QString());
    }
}

void PannelloDatiSquadre::cmbFormazioneSquadra_Click() {
    // A line's data is a record number from 1 up; no current line yields 0 and the boxes stay as
    // they were.
    const int k = cmbFormazioneSquadra_->currentData().toInt();
    if (k < 1) return;
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const Record g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512).leggiRecord(k, layoutRecordGiocatore());
    txtInserisciNome_->setText(Trim(g.get("CognomeNome")));
    txtInserisciCategoria_->setText(g.get("Categoria"));
    txtInserisciProvincia_->setText(g.get("SiglaProvincia"));
    txtInserisciElo_->setText(g.get("EloCorrente"));
    txtInserisciNascita_->setText(g.get("DataNascita"));
    // Set after the record has been read, so a read that fails does not mark k as loaded. From
    // here cmdSalvaNuovoGiocatore_Click corrects record k, until svuotaMembro or apriRosa resets
    // the field.
    membroCaricato_ = k;
    txtInserisciNome_->setFocus();
}

DatiMembro PannelloDatiSquadre::membro() const {
    // Matched to DatiMembro by position, with the Elo before the province. The values are texts,
    // so a wrong order would go unnoticed by the compiler. The last one is not in a box: it is the
    // code left by the archive list.
    return {txtInserisciNome_->text(),      txtInserisciCategoria_->text(), txtInserisciElo_->text(),
            txtInserisciProvincia_->text(), txtInserisciNascita_->text(),   codiceArchivio_};
}

void PannelloDatiSquadre::svuotaMembro() {
    for (QLineEdit *c : {txtInserisciNome_, txtInserisciCategoria_, txtInserisciElo_, txtInserisciProvincia_,
                         txtInserisciNascita_})
        c->clear();
    // Empty boxes no longer stand for a stored player, so the record number goes with them.
    // codiceArchivio_ is not touched here; the two save commands clear it themselves.
    membroCaricato_ = 0;
    txtInserisciNome_->setFocus();
}

// Passes on the record to correct, or 0 for none. The loaded player comes first, then the current
// roster line, then 0: with record 12 loaded and the list since refilled for another team, 12 is
// still the one passed.
void PannelloDatiSquadre::cmdSalvaNuovoGiocatore_Click() {
    // The correction acts on the member whose data the boxes show, also when another team has been
    // chosen in the team box since: that moves him to that team.
    const int selezionato = membroCaricato_ > 0                           ? membroCaricato_
                            : cmbFormazioneSquadra_->currentIndex() >= 0 ? cmbFormazioneSquadra_->currentData().toInt()
                                                                         : 0;
    const EsitoRosa e = salvaGiocatore(app().installazione(), stato(), numeroDaVoce(cmbInserimentoSquadra_->currentText()),
                                       numeroDaVoce(cmbInserimentoScacchiera_->currentText()), selezionato, membro());
    // A refusal shows its reason and leaves the boxes, the loaded record and the archive code
    // alone, so the user can change one value and save again.
    if (e != EsitoRosa::Fatto) {
        avvisa(testoEsito(e));
        return;
    }
    // Rereading the roster adds the saved player to the list and proposes the next board. The
    // boxes are then emptied and the archive choice dropped, so the next player starts with
    // nothing left over from this one.
    subCaricamentoOrdineScacchiera();
    svuotaMembro();
    cmbArchivioElo_->setCurrentIndex(-1);
    cmbArchivioElo_->setEditText(QString());
    codiceArchivio_.clear();
}

void PannelloDatiSquadre::cmdInserimentoIntermedio_Click() {
    // No record number is passed, unlike in the normal save: the boxes are handed over as a player
    // to insert at the chosen board, even if a stored player is loaded in them.
    const EsitoRosa e =
        inserimentoIntermedio(app().installazione(), stato(), numeroDaVoce(cmbInserimentoSquadra_->currentText()),
                              numeroDaVoce(cmbInserimentoScacchiera_->currentText()), membro());
    if (e != EsitoRosa::Fatto) {
        avvisa(testoEsito(e));
        return;
    }
    subCaricamentoOrdineScacchiera();
    svuotaMembro();
    codiceArchivio_.clear();
}

void PannelloDatiSquadre::cmbFormazioneSquadra_DblClick() {
    const int k = cmbFormazioneSquadra_->currentIndex() >= 0 ? cmbFormazioneSquadra_->currentData().toInt() : 0;
    const Installazione &inst = app().installazione();
    // With no current line k is 0, and this check has to settle that case as well. Any answer but
    // Fatto ends the method before record k is read.
    const EsitoRosa ammessa = cancellazioneAmmessa(inst, stato(), k);
    if (ammessa != EsitoRosa::Fatto) {
        app().ui().msgBox(testoEsito(ammessa), Pulsanti::OK, Icona::Nessuna,
                          ammessa == EsitoRosa::TorneoInCorso ? kTitoloRosa : QString());
        return;
    }
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato());
    // The record is read before the question, since the name is needed for its text and the team
    // number for returning to the same roster. After the deletion record k can no longer be
    // counted on to hold this player.
    const Record g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512).leggiRecord(k, layoutRecordGiocatore());
    const int squadra = int(Val(g.get("NumeroSquadra")));
    if (app().ui().msgBox(QStringLiteral("Eliminerò il giocatore ") + g.get("CognomeNome"), Pulsanti::YesNo,
                          Icona::Critica, kTitoloRosa, 2) == Risposta::Yes)
        cancellaMembro(inst, stato(), k);
    // From here on the steps are the same whether the answer was Yes or not: the boxes are emptied
    // and the lists rebuilt, so a No also drops what was loaded.
    svuotaMembro();
    mnuCaricamentoDatiSquadre_Click();
    // The rebuilt list may be empty, or the record may hold no valid team number, so the range is
    // checked first: team 3 of 5 gives index 2. Setting the index does not reload the roster,
    // hence the call that follows.
    if (squadra >= 1 && squadra <= cmbInserimentoSquadra_->count()) cmbInserimentoSquadra_->setCurrentIndex(squadra - 1);
    subCaricamentoOrdineScacchiera();
    frm().regione(QStringLiteral("fraAggiuntaGiocatori"))->show();
}

void PannelloDatiSquadre::cmbArchivioElo_DblClick() {
    if (cmbArchivioElo_->currentIndex() < 0) return;
    // An entry that cannot be turned into a player gives no value, and the boxes then keep their
    // contents.
    const std::optional<DatiMembro> d = membroDaArchivio(app().installazione(), stato(), cmbArchivioElo_->currentData());
    if (!d) return;
    txtInserisciNome_->setText(d->nome);
    txtInserisciCategoria_->setText(d->categoria);
    txtInserisciProvincia_->setText(d->provincia);
    txtInserisciNascita_->setText(d->nascita);
    txtInserisciElo_->setText(d->elo);
    // The code has no box of its own. It is kept here and goes out with the next save through
    // membro(), which is why the save commands clear it once they succeed.
    codiceArchivio_ = d->codice;
}

}  // namespace talmor
