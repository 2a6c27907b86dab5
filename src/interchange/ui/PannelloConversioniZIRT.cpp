// The commands of the pane that speak the ZIRT file family, and the Tango crosstable that becomes a
// tournament through it.
#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "interchange/FileZIRT.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/Tango.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

namespace {

// Moves tournaments to and from the ZIRT files, and brings in a Tango crosstable by first writing
// it as a ZIRT family and then importing that. Export asks for a path and hands the current state
// to esportaZIRT. Import reads the source into a TorneoZIRT in memory before writing the
// tournament, then recalculates the individual parameters and reports success. The Tango command
// collects and checks its inputs first, and ends in subConvertiDaZIRT, so its last steps are those
// of a ZIRT import.
const QString kFiltroZIRT =
    QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt2)|*.dt2|");
const QString kFiltroDaZIRT =
    QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|");
const QString kFiltroTango = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .TXT (*.Txt) |*.txt|");

// A count typed into an input box: a whole number from 0 up, else nothing.
std::optional<int> conteggio(const QString &testo) {
    std::optional<int> n = basic::interoStretto(testo);
    // A negative number becomes nothing, so callers need one test for both bad text and bad range:
    // -3 gives nothing, 0 is kept.
    if (n && *n < 0) return std::nullopt;
    return n;
}

}  // namespace

void PannelloConversioni::collegaZIRT() {
    comando(QStringLiteral("mnuConversioniAZIRT"), [this] { mnuConversioniAZIRT_Click(); });
    // The two commands that open a source file are registered with ErroriComando::ConFile; the
    // export and the last command use the default handling.
    comando(QStringLiteral("mnuConversioniDaZIRT"), [this] { mnuConversioniDaZIRT_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuConvertiDaTango"), [this] { mnuConvertiDaTango_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuUsaZirt"), [this] { mnuUsaZirt_Click(); });
}

void PannelloConversioni::mnuConversioniAZIRT_Click() {
    Applicazione &a = app();
    RichiestaFile r{cartellaInstallazioneOppureRadice(a.installazione(), QStringLiteral("zrt")), kFiltroZIRT, 2,
                    QStringLiteral("Scelta Nome di salvataggio"), stato().NomeFile};
    std::optional<QString> scelto = a.ui().fileSalva(r);
    // A dismissed dialog and an empty path are treated alike: nothing is written and no message
    // appears.
    if (!scelto || scelto->isEmpty()) return;
    // Just ErroreBasic is turned into the message below; another kind of exception leaves this
    // method. The return in the handler keeps the success message from following a failure.
    try {
        subConversioneZIRT(percorsoSenzaEstensione(*scelto));
    } catch (const ErroreBasic &) {
        a.ui().msgBox(QStringLiteral("Attenzione! Manca il File del torneo richiesto") + u'\n' +
                          QStringLiteral("Non si può proseguire."),
                      Pulsanti::OK, Icona::Critica, QStringLiteral("Segnalazione di errore."));
        return;
    }
    subMessaggioFatto(a.ui());
}

void PannelloConversioni::subConversioneZIRT(const QString &NomeTorneoZIRT) {
    esportaZIRT(app().installazione(), stato(), NomeTorneoZIRT);
}

void PannelloConversioni::mnuConversioniDaZIRT_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    frm().subPulisciVideo();
    // Shared by the two lambdas below, which hold it by reference: the first fills it and the
    // second writes from it. It must therefore outlive the importaCon call and be filled before
    // the write step runs.
    TorneoZIRT letto;
    PassiImportazione passi{
        Sorgente::ZIRT,
        RichiestaFile{cartellaInstallazioneOppureRadice(inst, QStringLiteral("zrt")), kFiltroDaZIRT, 2,
                      QStringLiteral("Scelta torneo ZIRT"), QString()},
        [&letto](const QString &percorso) -> std::optional<Messaggio> {
            letto = leggiTorneoDaImportareZIRT(percorso);
            // An empty result means that there is no message to show about the source.
            return std::nullopt;
        },
        [&inst, &letto](const FileDelTorneo &nuovo, Stato &s, bool) { scriviTorneoDaZIRT(inst, s, nuovo.nome(), letto); },
    };
    if (!importaCon(passi)) return;
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    subMessaggioFatto(a.ui());
}

void PannelloConversioni::subConvertiDaZIRT(const QString &NomeZIRT, const QString &NomeTorneoInUso) {
    Applicazione &a = app();
    // The source is read while the arguments are evaluated, so a read that throws leaves the write
    // uncalled. TorneoCaricato is set after the write for the same reason: a failure does not mark
    // the tournament as loaded.
    scriviTorneoDaZIRT(a.installazione(), stato(), NomeTorneoInUso, leggiTorneoDaImportareZIRT(NomeZIRT));
    stato().TorneoCaricato = true;
    torneoImportato();
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    subMessaggioFatto(a.ui());
}

void PannelloConversioni::subConvertiDaZrtAMorvel() {
    convertiDaZrtAMorvel(app().installazione(), stato(), frm().Interessato);
}

void PannelloConversioni::mnuConvertiDaTango_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    Ui &ui = a.ui();
    std::optional<QString> crosstable =
        ui.fileApri(RichiestaFile{QString(), kFiltroTango, 2, QStringLiteral("Scelta torneo Tango"), QString()});
    if (!crosstable || crosstable->isEmpty()) return;

    const QString digitato = ui.inputBox(QStringLiteral("inserisci sigla torneo output (8 lettere) "));
    if (digitato.isEmpty()) return;
    // The cut comes before the trim, so spaces left at the end by the cut go too: "ESTATE  2024"
    // is cut to "ESTATE  " and becomes "ESTATE".
    const QString nome = basic::Trim(basic::Left(digitato, 8));
    if (!FileDelTorneo::nomeTorneoValido(nome)) {
        ui.msgBox(QStringLiteral("Nome File Torneo irregolare") + u'\n' + QStringLiteral("Non si può proseguire"));
        return;
    }
    RichiestaTango richiesta;
    std::optional<int> giocatori = conteggio(ui.inputBox(QStringLiteral("Inserisci il numero di giocatori")));
    // Text that is not a count ends the command silently, while a count above the limit gets a
    // message. Zero passes both tests.
    if (!giocatori) return;
    if (*giocatori > kMassimoGiocatoriZIRT) {
        ui.msgBox(messaggioTroppiGiocatori());
        return;
    }
    // The typed text is kept beside the number, since the request carries both to the crosstable
    // reader.
    richiesta.turniDigitati = ui.inputBox(QStringLiteral("Inserisci il numero di turni DISPUTATI"));
    std::optional<int> turni = conteggio(richiesta.turniDigitati);
    if (!turni) return;
    if (*turni > kMassimoTurni) {
        ui.msgBox(messaggioTroppiTurni());
        return;
    }
    richiesta.giocatori = *giocatori;
    richiesta.turni = *turni;

    const FileDelTorneo nuovo(inst, nome);
    // The players' file stands for the whole tournament: if it exists, the name is taken and the
    // user must answer Yes. The answer is only remembered here, and the deletion waits until the
    // new data is ready.
    const bool sostituisci = QFileInfo(nuovo.giocatori()).isFile();
    if (sostituisci && ui.msgBox(domandaSostituzione(Icona::Critica)) != Risposta::Yes) return;
    // The crosstable is read whole and the family written before the old tournament is deleted.
    TorneoZIRT letto;
    try {
        letto = leggiCrosstableTango(*crosstable, richiesta);
    } catch (const ErroreInRiga &e) {
        ui.msgBox(messaggioSorgenteDanneggiata(inst, e));
        return;
    }
    const QString tor = scriviFamigliaTango(inst, letto);
    if (sostituisci) cancellaFileDelNome(inst, nome);
    // The state takes the new name only after reading and writing have succeeded, so an earlier
    // exit leaves the current tournament selected. The family just written is then read back from
    // tor.
    stato().NomeFile = nome;
    subConvertiDaZIRT(tor, nome);
}

void PannelloConversioni::mnuUsaZirt_Click() {
    app().ui().msgBox(QStringLiteral("Attenzione! Manca il programma e/o la directory c:\\zrt"), Pulsanti::OK,
                      Icona::Critica, QStringLiteral("Chiamata di programma Zirt fallita."));
}

}  // namespace talmor
