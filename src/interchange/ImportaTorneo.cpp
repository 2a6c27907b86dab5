/*
 * Drives the import of a foreign tournament from the choice of source to the finished files,
 * leaving the actual reading and writing to two callbacks. importaTorneo looks up the per-source
 * choices in the table behind importatore, asks for the source and the new name, and has
 * passi.leggi load everything. Only then does it delete old files, name the tournament in the
 * state and call passi.scrivi. The helpers around it derive names, list a tournament's files and
 * build the messages. The order of these steps is what lets a cancelled or refused import leave
 * files and state alone.
 */
#include "interchange/ImportaTorneo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"

namespace talmor {

namespace {

const QString kTitoloConversione = QStringLiteral("Conversione dati");
const QString kNonSiPuoProseguire = QStringLiteral("Non si può proseguire");

QString nomeSenzaCartella(const QString &percorso) {
    // lastIndexOf gives -1 when a separator is absent, so a bare name starts at 0 and comes back
    // whole.
    qsizetype i = std::max(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
    return percorso.mid(i + 1);
}

QString nomeProposto(NomeProposto p, const QString &sorgente) {
    switch (p) {
        case NomeProposto::Vuoto: return {};
        case NomeProposto::SenzaEstensione: return nomeDaSalvataggio(sorgente);
        case NomeProposto::ConEstensione: return nomeSenzaCartella(sorgente);
    }
    return {};
}

// A file that is already missing counts as deleted; error 75 is raised only when an existing one
// cannot be removed.
void elimina(const QString &percorso) {
    QFile f(percorso);
    if (f.exists() && !f.remove()) throw ErroreBasic(75);
}

}  // namespace

QString testoFiltroSalvataggio(FiltroSalvataggio f) {
    switch (f) {
        case FiltroSalvataggio::Comune:
            // Descriptions and patterns alternate between the bars, and their order matters
            // because importaTorneo preselects an entry by number.
            return QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|");
        case FiltroSalvataggio::RecordTorneo: return QStringLiteral("File Torneo Morvel (*.dt3)|*.dt3|");
        case FiltroSalvataggio::CopiaIntestazione:
            return QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo Morvel (*.dt2)|*.dt2|");
    }
    return {};
}

const Importatore &importatore(Sorgente s) {
    using enum FiltroSalvataggio;
    // The rows are indexed by the numeric value of Sorgente, with no range check, so they must
    // stay in the order of its enumerators and a new source needs its row at the matching place.
    // Being static, the table outlives the reference handed out.
    static const Importatore righe[] = {
        {Comune, NomeProposto::Vuoto, Icona::Critica, Cancellazione::TuttiIFile, Conclusione::KVT},
        {Comune, NomeProposto::SenzaEstensione, Icona::Domanda, Cancellazione::SoloGiocatori, Conclusione::FormatoFSI},
        {RecordTorneo, NomeProposto::ConEstensione, Icona::Domanda, Cancellazione::SoloGiocatori,
         Conclusione::SwissPetunia},
        {Comune, NomeProposto::SenzaEstensione, Icona::Domanda, Cancellazione::SoloGiocatori,
         Conclusione::OndrelFestival},
        {CopiaIntestazione, NomeProposto::Vuoto, Icona::Critica, Cancellazione::TuttiIFile, Conclusione::OndrelOpen},
        {Comune, NomeProposto::SenzaEstensione, Icona::Critica, Cancellazione::TuttiIFile, Conclusione::ZIRT},
    };
    return righe[static_cast<int>(s)];
}

// The folder goes first, so a dot in a folder name is not mistaken for the extension. Only the
// last dot cuts: "Open.2.dt3" gives "Open.2", and ".dt3" gives an empty name.
QString nomeDaSalvataggio(const QString &percorso) {
    QString nome = nomeSenzaCartella(percorso);
    qsizetype punto = nome.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? nome : nome.left(punto);
}

QStringList fileDelNome(const Installazione &inst, const QString &nome) {
    QStringList trovati;
    const QString prefisso = nome + QLatin1Char('.');
    for (const QString &f : Dir(FileDelTorneo::percorsoCartella(inst), QStringLiteral("*"))) {
        // The length test demands at least one character after the dot, so "Prova." does not
        // belong to "Prova".
        if (f.size() <= prefisso.size() || !f.startsWith(prefisso, Qt::CaseInsensitive)) continue;
        // The search starts after the prefix, so dots inside the tournament's own name do not
        // count: "Open.2" owns "Open.2.plr", while "Open" does not.
        if (f.indexOf(QLatin1Char('.'), prefisso.size()) >= 0) continue;
        trovati << f;
    }
    return trovati;
}

QString cartellaInstallazioneOppureRadice(const Installazione &inst, const QString &nome) {
    QString cartella = inst.percorso(nome);
    // A plain file of that name also fails isDir and leads to the installation folder.
    return QFileInfo(cartella).isDir() ? cartella : inst.cartella();
}

QString tipoDaCodice(long long codice) {
    // The three exact codes must be tested before the general one above 0, which would otherwise
    // claim them.
    if (codice == 997) return QStringLiteral("D - Individuale Eliminazione pura con rientro");
    if (codice == 998) return QStringLiteral("C - Individuale Eliminazione pura senza rientro");
    if (codice == 999) return QStringLiteral("B - Individuale Scheveningen");
    if (codice > 0) return QStringLiteral("A - Italo Svizzero");
    if (codice == 0) return QStringLiteral("S - Svizzero");
    return QStringLiteral("I - Italiana");
}

Messaggio messaggioTroppiGiocatori() {
    return {QStringLiteral("Attenzione: troppi giocatori per questo formato.") + QLatin1Char('\n') + kNonSiPuoProseguire,
            Pulsanti::OK, Icona::Critica, 1, kTitoloConversione};
}

Messaggio messaggioTroppiTurni() {
    return {QStringLiteral("Attenzione: troppi turni per questo formato.") + QLatin1Char('\n') + kNonSiPuoProseguire,
            Pulsanti::OK, Icona::Critica, 1, kTitoloConversione};
}

Messaggio messaggioSorgenteDanneggiata(const Installazione &inst, const ErroreInRiga &e) {
    QString dove = QStringLiteral("File ") + percorsoRelativo(e.percorso(), inst.cartella());
    // A line number of 0 or less means unknown and is left out, as is an empty detail. Str puts a
    // blank before a positive number, hence the two blanks in "n.  62".
    if (e.riga() > 0) dove += QStringLiteral(", riga ") + QString::number(e.riga());
    if (!e.dettaglio().isEmpty()) dove += QStringLiteral(": ") + e.dettaglio();
    return {QStringLiteral("Attenzione - Errore n. ") + basic::Str(e.numero()) + QLatin1Char('\n') + dove +
                QLatin1Char('\n') + kNonSiPuoProseguire,
            Pulsanti::OK, Icona::Critica, 1, QString()};
}

Messaggio domandaSostituzione(Icona icona) {
    return {QStringLiteral("Nome file già presente in archivio") + QLatin1Char('\n') + QStringLiteral("Sostituisco?"),
            Pulsanti::YesNo, icona, 2, kTitoloConversione};
}

void cancellaFileDelNome(const Installazione &inst, const QString &nome) {
    // The list is complete before the first deletion. If one file cannot be removed the loop stops
    // with 75, and those already deleted stay deleted.
    for (const QString &f : fileDelNome(inst, nome)) elimina(FileDelTorneo::percorsoInCartella(inst, f));
}

EsitoImportazione importaTorneo(Ui &ui, const Installazione &inst, Stato &stato, const PassiImportazione &passi) {
    const Importatore &riga = importatore(passi.sorgente);
    RichiestaFile origine = passi.dialogoSorgente;
    // The request is a copy, so clearing its name leaves the caller's steps unchanged.
    origine.nomeFile.clear();
    std::optional<QString> sorgente = ui.fileApri(origine);
    if (!sorgente || sorgente->isEmpty()) return EsitoImportazione::Annullato;

    RichiestaFile salva;
    salva.cartellaIniziale = FileDelTorneo::percorsoCartella(inst);
    salva.titolo = QStringLiteral("Scelta Nome di salvataggio");
    salva.filtro = testoFiltroSalvataggio(riga.filtro);
    salva.indiceFiltro = 3;
    salva.nomeFile = nomeProposto(riga.proposto, *sorgente);
    std::optional<QString> scelto = ui.fileSalva(salva);
    if (!scelto || scelto->isEmpty()) return EsitoImportazione::Annullato;

    // Only the bare name survives: folder and extension picked in the dialog are dropped, and the
    // tournament's paths are built from the installation and this name.
    const QString nome = nomeDaSalvataggio(*scelto);
    if (!nomeFileValido(nome)) {
        ui.msgBox(QStringLiteral("Nome File Torneo irregolare") + QLatin1Char('\n') + kNonSiPuoProseguire);
        return EsitoImportazione::Annullato;
    }
    const FileDelTorneo nuovo(inst, nome);

    bool sostituisci = false, aggiornaAnagrafica = true;
    // The player file alone decides whether the tournament exists; without it no question is asked
    // and nothing is deleted.
    if (QFileInfo(nuovo.giocatori()).isFile()) {
        if (ui.msgBox(domandaSostituzione(riga.iconaSostituzione)) != Risposta::Yes) return EsitoImportazione::Annullato;
        sostituisci = true;
        aggiornaAnagrafica = false;
        // Unlike the question before it, a No here does not cancel: the import goes on with
        // aggiornaAnagrafica false, and the writing step decides what that means.
        if (riga.cancellazione == Cancellazione::SoloGiocatori)
            aggiornaAnagrafica = ui.msgBox(QStringLiteral("Vuoi aggiornare anche la parte anagrafica del torneo?"),
                                           Pulsanti::YesNo, Icona::Domanda, QStringLiteral("Conversione da Ondrel Fe"),
                                           2) == Risposta::Yes;
    }

    // The whole source is read before anything is deleted.
    std::optional<Messaggio> rifiuto;
    // Only ErroreInRiga becomes a message here. Other exceptions pass to the caller, still before
    // any file is deleted.
    try {
        rifiuto = passi.leggi(*sorgente);
    } catch (const ErroreInRiga &e) {
        rifiuto = messaggioSorgenteDanneggiata(inst, e);
    }
    if (rifiuto) {
        ui.msgBox(*rifiuto);
        return EsitoImportazione::Annullato;
    }

    // A deletion that fails leaves here by exception, before the state is given the new name.
    if (sostituisci) {
        if (riga.cancellazione == Cancellazione::TuttiIFile) {
            cancellaFileDelNome(inst, nome);
        } else {
            elimina(nuovo.giocatori());
        }
    }
    // The name must be set before writing, because a writer such as scriviFormatoFSI finds its
    // files through the state. TorneoCaricato follows only when scrivi has returned without an
    // exception.
    stato.NomeFile = nome;
    passi.scrivi(nuovo, stato, aggiornaAnagrafica);
    stato.TorneoCaricato = true;
    return EsitoImportazione::Importato;
}

}  // namespace talmor
