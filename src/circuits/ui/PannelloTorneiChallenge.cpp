/*
 * Goes back over the tournaments of the current circuit and gathers what comes out in one grid or
 * one text document. The batch loops read the tournament list, let TorneiNascosti make one
 * tournament at a time current and recompute it, then collect its results before moving on. The
 * internet reports first run listing commands of other panes, which share the msgStampe grid, so
 * each listing has to be written out before the next one replaces it. Documents grow by appending,
 * and a file opened here is closed before another method adds to the same path.
 */
#include "circuits/ui/PannelloTorneiChallenge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>

#include <optional>

#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/reports/ReportInternetChallenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "circuits/standings/TorneiDelCircuito.h"
#include "circuits/ui/PannelloClassificheChallenge.h"
#include "circuits/ui/PannelloElenchiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/TorneiNascosti.h"
#include "circuits/ui/frmChallenge.h"
#include "core/CopiaDiRitorno.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmProgresso.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ui/PannelloStampe.h"

namespace talmor {

using namespace basic;

namespace {

// The progress window of a batch: tournament i of totale done.
class Progresso {
public:
    explicit Progresso(Applicazione &app) : w_(app) {}
    // The loops call this before working on tournament i, counted from 1, so the window shows the
    // one in hand: with 4 in the list, "4 of 4" is reached while the last is still to be read.
    void avanza(int i, int totale) {
        w_.avanza(valoreAvanzamento(i, totale, w_.larghezza()), didascaliaAvanzamento(i, totale));
    }

private:
    ProgressoComando w_;
};

// The circuit's text document set aside while a report uses its path as working file: its bytes
// kept and the file removed at the start, put back (or left absent) at the end, also after an error.
class DocumentoAccantonato {
public:
    // The copy is taken in the initializer list, before the body removes the file. If the removal
    // fails the exception leaves the constructor, but copia_ is already complete and is still
    // destroyed in the normal way.
    explicit DocumentoAccantonato(const QString &percorso) : copia_(statoNonRipristinato_, {percorso}) {
        if (QFileInfo(percorso).isFile() && !QFile::remove(percorso)) throw ErroreBasic(errn::PathFileAccess);
    }

private:
    // Must stay declared before copia_, which is initialized from it: members are built in the
    // order of declaration.
    Stato statoNonRipristinato_;  // only the document goes back
    CopiaDiRitorno copia_;
};

const QString kTrattini = QString(66, u'-');

}  // namespace

PannelloTorneiChallenge::PannelloTorneiChallenge(frmChallenge &f) : PannelloChallenge(f) {
    comando(QStringLiteral("mnuVariazioniElo"), [this] { mnuVariazioniElo_Click(); });
    comando(QStringLiteral("mnuFileTuttiTornei"), [this] { mnuFileTuttiTornei_Click(); });
    comando(QStringLiteral("mnuReportInternet"), [this] { mnuReportInternet_Click(); });
    comando(QStringLiteral("mnuReportInternetRidotto"), [this] { mnuReportInternetRidotto_Click(); });
}

// Finds the grid by object name in the window's body, where frmChallenge::creaControlli put it;
// the result is null if no grid has that name.
FlexGrid *PannelloTorneiChallenge::msgNeutro() const {
    return frm().corpo()->findChild<FlexGrid *>(QStringLiteral("msgNeutro"));
}

void PannelloTorneiChallenge::mnuVariazioniElo_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    report.txtEtichettaStampe()->setText(kEtichettaVariazioniElo);
    const FileChallenge fc = frm().fileCorrente();
    const std::vector<VoceTorneoCircuito> elenco = elencoTorneiCircuito(leggiTorneiChallenge(fc));
    scriviElencoTornei(msgNeutro()->dati(), elenco);

    TorneiNascosti servizio(a);
    FlexGrid *griglia = report.msgStampe();
    {
        servizio.caricaNascosta();
        Progresso progresso(a);
        // The lookup works on a local copy of the code, so the caller's sigla cannot be changed by
        // it.
        RicercaRicordata circolo([&inst](const QString &sigla) {
            QString codice = sigla;
            return funNomeCircolo(inst, codice);
        });
        // std::ref hands over this very lookup and not a copy, so circolo has to be declared first
        // and outlive the table.
        VariazioniElo tabella(std::ref(circolo));
        tabella.scrivi(griglia->dati());  // the header row alone while the tournaments are read
        const int totale = int(elenco.size());
        for (int i = 0; i < totale; ++i) {
            const VoceTorneoCircuito &v = elenco[std::size_t(i)];
            progresso.avanza(i + 1, totale);
            // A scheduled tournament has nothing to recompute, but it still counts in the total,
            // so the progress runs over the whole list.
            if (v.programmato()) continue;
            if (!servizio.carica(v.codice, v.nomeFile, v.nomeMemorizzato)) continue;
            // The title is asked for after carica, because it takes the round from the application
            // state, which by then describes this tournament.
            servizio.ricalcola(servizio.titoloClassificaAlTurno());
            tabella.aggiungiTorneo(leggiGiocatoriTorneo(inst, v.nomeFile));
        }
        tabella.scrivi(griglia->dati());
        griglia->setGeometriaTwips(20, 800, 12000, 6000);
        griglia->show();
    }
    // Unloaded here and not left to the destructor, so that the hidden window is gone before the
    // warning appears; the destructor then finds no window to unload.
    servizio.scarica();
    frm().setCursor(Qt::ArrowCursor);
    servizio.avvisaSaltati();
}

void PannelloTorneiChallenge::mnuFileTuttiTornei_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    const FileChallenge fc = frm().fileCorrente();
    const std::vector<VoceTorneoCircuito> elenco = elencoTorneiCircuito(leggiTorneiChallenge(fc));
    const QString documento = inst.percorso(QStringLiteral("txt\\Riepilogo") + fc.stemPagine() + QStringLiteral(".txt"));

    TorneiNascosti servizio(a);
    frmTorneo &torneo = servizio.caricaNascosta();
    // Held in an optional so that the progress window can be closed by reset() before the closing
    // messages, while the loop still has it in scope.
    std::optional<Progresso> progresso(std::in_place, a);
    // Taken once for the whole loop: carica keeps the same window loaded, so the reference stays
    // good. With caricaDaPuntatore, which unloads the window, it would have to be fetched again
    // each time.
    PannelloReport &vista = torneo.pannello<PannelloReport>();
    // Turns false only after a tournament has been written. If the first two entries are scheduled
    // or passed over, the third still creates the document afresh instead of appending to an old
    // one.
    bool primo = true;
    const int totale = int(elenco.size());
    for (int i = 0; i < totale; ++i) {
        const VoceTorneoCircuito &v = elenco[std::size_t(i)];
        progresso->avanza(i + 1, totale);
        if (v.programmato()) continue;
        if (!servizio.carica(v.codice, v.nomeFile, v.nomeMemorizzato)) continue;
        servizio.ricalcola(servizio.titoloClassificaAlTurno());
        if (primo) QDir().mkpath(QFileInfo(documento).absolutePath());
        {
            // This block closes the file before the wall chart is prepared. Both parts go out
            // through the same vista.subPreparaFileASCII, so the standings must be written before
            // subTabelloneSorteggio runs.
            FileTestoScrittura f(documento, primo ? FileTestoScrittura::Modo::Nuovo : FileTestoScrittura::Modo::Accoda);
            if (!primo) {
                f.scriviRiga();
                f.scriviRiga();
            }
            f.scriviRiga(QStringLiteral("Nome File Torneo:         ") + v.nomeFile);
            f.scriviRiga(QStringLiteral("Codice Torneo assegnato:  ") + v.codice);
            f.scriviRiga();
            f.scriviRiga();
            vista.subPreparaFileASCII(f);
            f.chiudi();
        }
        primo = false;
        torneo.pannello<PannelloStampe>().subTabelloneSorteggio();
        vista.txtTesto()->setPlainText(QStringLiteral("Tabellone per sorteggio"));
        FileTestoScrittura f(documento, FileTestoScrittura::Modo::Accoda);
        f.scriviRiga();
        f.scriviRiga();
        vista.subPreparaFileASCII(f);
        f.scriviRiga(kTrattini);
        f.chiudi();
    }
    servizio.scarica();
    progresso.reset();
    servizio.avvisaSaltati();
    subMessaggioFatto(a.ui());
}

void PannelloTorneiChallenge::mnuReportInternet_Click() { reportInternet(false); }
void PannelloTorneiChallenge::mnuReportInternetRidotto_Click() { reportInternet(true); }

void PannelloTorneiChallenge::reportInternet(bool ridotto) {
    const FileChallenge fc = frm().fileCorrente();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    PannelloElenchiChallenge &elenchi = frm().pannello<PannelloElenchiChallenge>();
    PannelloClassificheChallenge &classifiche = frm().pannello<PannelloClassificheChallenge>();
    const QString lavoro = fc.percorso(FileChallenge::Tipo::DocumentoTesto);
    // Must come before the first section, which creates its document on this same path; being a
    // local object, it puts the circuit's own document back only after the result has been copied
    // away.
    DocumentoAccantonato accantonato(lavoro);

    struct Sezione {
        std::function<void()> elenco;
        // The columns cut in the reduced report; null means that the section is printed in full
        // there too.
        const QStringList *ridotte;
    };
    // The order of the rows is the order of the sections in the document.
    const Sezione sezioni[] = {
        {[&] { elenchi.mnuStampaElencoTornei_Click(); }, &colonneRidotteTornei()},
        {[&] { classifiche.mnuStampeDatiPartecipazione_Click(); }, nullptr},
        {[&] { classifiche.mnuStampeDatiMigliori_Click(); }, &colonneRidotteMiglioriFascia()},
        {[&] { classifiche.mnuStampeDatiMiglioriPerAnno_Click(); }, &colonneRidotteMiglioriAnno()},
        {[&] { classifiche.ClassificaGenerale(); }, &colonneRidotteClassifica()},
        {[&] { classifiche.mnuStampeClassificaCircoli_Click(); }, nullptr},
        {[&] { classifiche.mnuSuddivisioneRegionieProvincie_Click(); }, nullptr},
        {[&] { classifiche.mnuStampeDatiAttivitaCircolo_Click(); }, nullptr},
    };
    bool primo = true;
    for (const Sezione &s : sezioni) {
        s.elenco();
        // The cut is made on the grid, between the listing and its writing. In the reduced report
        // the first row is cut and creates the document, while the second has a null list and is
        // appended whole.
        if (ridotto && s.ridotte) riduciColonne(report.msgStampe()->dati(), *s.ridotte);
        if (primo) report.subCreaDocumentoTesto();
        else report.subAggiungiTestoDocumento();
        primo = false;
    }
    // Appends to the working file, so it has to run before the copy below.
    if (ridotto) classificheTornei();

    const QString destinazione = app().installazione().percorso(
        (ridotto ? QStringLiteral("txt\\Report_Ridotto_") : QStringLiteral("txt\\Report_")) + fc.stemPagine() +
        QStringLiteral(".txt"));
    if (QFileInfo(lavoro).isFile()) {
        FileCopy(lavoro, destinazione);
        QFile::remove(lavoro);
    }
    frm().PulisciVideo();
}

void PannelloTorneiChallenge::classificheTornei() {
    Applicazione &a = app();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.txtEtichettaStampe()->clear();
    const FileChallenge fc = frm().fileCorrente();
    const QString lavoro = fc.percorso(FileChallenge::Tipo::DocumentoTesto);
    TorneiNascosti servizio(a);
    for (const Record &r : leggiTorneiChallenge(fc)) {
        // A record without a tournament code is left out silently: it does not join the list of
        // those passed over.
        if (Trim(r.get("idTorneo")).isEmpty()) continue;
        const QString nome = Trim(r.get("NomeFile"));
        if (!servizio.caricaDaPuntatore(r.get("idTorneo"), nome, nome)) continue;
        servizio.ricalcola(kTitoloClassificaFinale);
        // Fetched again for each tournament, since caricaDaPuntatore has just replaced the window
        // that owned the previous pane.
        PannelloReport &vista = servizio.torneo().pannello<PannelloReport>();
        // The standings move from the hidden window's grid to the circuit's own, the one that
        // subAggiungiTestoDocumento below works from.
        copiaClassificaTorneo(vista.msgStampe()->dati(), report.msgStampe()->dati());
        {
            // The headings are written by hand and the file closed before
            // subAggiungiTestoDocumento appends the table under them.
            FileTestoScrittura f(lavoro, FileTestoScrittura::Modo::Accoda);
            f.scriviRiga();
            f.scriviRiga(a.stato.Titolo1);
            f.scriviRiga(a.stato.Titolo2);
            f.scriviRiga(a.stato.Titolo3);
            f.scriviRiga();
            f.scriviRiga(vista.testoTitolo());
            f.chiudi();
        }
        report.subAggiungiTestoDocumento();
        servizio.scarica();
    }
}

}  // namespace talmor
