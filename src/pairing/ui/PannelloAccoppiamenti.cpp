#include "pairing/ui/PannelloAccoppiamenti.h"

#include <QLabel>

#include "core/RecordGiocatore.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "pairing/FileTurno.h"
#include "pairing/ItaloSvizzero.h"
#include "pairing/PrimoTurnoSvizzero.h"
#include "pairing/TurnoItaliana.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {

// The main window of the moment: the store step makes it anew, so a command that runs several
// store steps finds it again each time.
frmTorneo *finestraTorneo(Applicazione &app) { return app.forms().trova<frmTorneo>(); }

}  // namespace

PannelloAccoppiamenti::PannelloAccoppiamenti(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuElaborazioneTurnoAutomatica"), [this] { mnuElaborazioneTurnoAutomatica_Click(); });
    comando(QStringLiteral("mnuInteroTorneoItaliana"), [this] { mnuInteroTorneoItaliana_Click(); });
}

bool PannelloAccoppiamenti::subVediTurnoDopoAccoppiamento() {
    Applicazione &a = app();
    Stato &s = stato();
    PannelloReport &report = frm().report();
    report.subApriFinestraStampe(QStringLiteral("Turno da effettuare"));
    FlexGrid *grid = report.msgStampe();
    GridData &g = grid->dati();
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(13);
    const char *intestazioni[] = {"n.", "", "Sort.", "Giocatore Bianco", "ct", "ELO", "", "Sort.", "Giocatore Nero",
                                  "ct", "ELO", "", "Risult."};
    const int larghezze[] = {300, 300, 400, 2000, 350, 500, 200, 400, 2000, 350, 500, 200, 600};
    for (int c = 0; c < 13; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(intestazioni[c]));
        g.setColWidth(c, larghezze[c]);
    }

    TurnoDaMemorizzare t = leggiTurnoDaMemorizzare(a.installazione(), s);
    if (!t.errore.isEmpty()) {
        a.ui().msgBox(t.errore, Pulsanti::OK, Icona::Critica);
        return false;
    }
    {
        FileGiocatori fg(a.installazione(), s.NomeFile);
        g.setRows(int(t.scacchiere.size()) + 1);
        for (int b = 1; b <= int(t.scacchiere.size()); ++b) {
            const Scacchiera &sc = t.scacchiere[b - 1];
            g.setTextMatrix(b, 0, QString::number(b));
            g.setTextMatrix(b, 2, QString::number(sc.bianco));
            g.setTextMatrix(b, 7, QString::number(sc.nero));
            for (auto [numero, colonna] : {std::pair{sc.bianco, 3}, std::pair{sc.nero, 8}}) {
                if (numero <= 0) continue;
                Record r = fg.leggi(numero);
                g.setTextMatrix(b, colonna, r.get("CognomeNome"));
                g.setTextMatrix(b, colonna + 1, r.get("Categoria"));
                g.setTextMatrix(b, colonna + 2, r.get("EloCorrente"));
            }
        }
    }
    report.subControlloAltezzaStampe();
    grid->show();

    Risposta r = a.ui().msgBox(QStringLiteral("Elaborato turno n. ") + Str(t.turno) + QStringLiteral("\n\n") +
                                   QStringLiteral("Memorizzo i dati?"),
                               Pulsanti::YesNo, Icona::Critica, QString(), 2);
    if (r != Risposta::Yes) return false;
    if (!memorizzaTurno(a.installazione(), s)) return false;
    // The main window is made anew: its loading reads the tournament again.
    Forms &forms = a.forms();
    forms.scarica(&frm());
    if (Finestra *w = forms.carica(QStringLiteral("frmTorneo"))) w->showMaximized();
    return true;
}

bool PannelloAccoppiamenti::subAccoppiamentoItaloSvizzero() {
    EsitoItaloSvizzero e = accoppiamentoItaloSvizzero(app().installazione(), stato());
    switch (e.tipo) {
        case EsitoItaloSvizzero::Tipo::FineTorneo:
            app().ui().msgBox(QStringLiteral("Fine torneo!"), Pulsanti::OK, Icona::Critica,
                              QStringLiteral("Elaborazione automatica turni."));
            return false;
        case EsitoItaloSvizzero::Tipo::Impossibile:
            app().ui().msgBox(e.messaggio, Pulsanti::OK, Icona::Critica, QStringLiteral("Elaborazione automatica turni."));
            return false;
        case EsitoItaloSvizzero::Tipo::Accoppiato:
            break;
    }
    return subVediTurnoDopoAccoppiamento();
}

void PannelloAccoppiamenti::mnuElaborazioneTurnoAutomatica_Click() {
    Applicazione &a = app();
    Stato &s = stato();
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    if (s.TurnoInCorso > 0 && mancanoRisultati(a.installazione(), s)) {
        if (a.ui().msgBox(domandaRisultatiMancanti()) == Risposta::Cancel) {
            frm().subPulisciVideo();
            frm().pctSfondo()->show();
            return;
        }
    }
    const QString tipo = s.TipoAccoppiamento;
    auto controllaCampo = [&]() {
        if (std::optional<Messaggio> m = funControlloNumeroGiocatori(s.NumeroGiocatori)) {
            a.ui().msgBox(*m);
            return false;
        }
        return true;
    };
    auto ondrelNonDisponibile = [&]() {
        a.ui().msgBox(QStringLiteral("L'accoppiamento dei turni successivi al primo con il programma Ondrel non è "
                                     "disponibile in questa versione"),
                      Pulsanti::OK, Icona::Esclamazione, QStringLiteral("Elaborazione automatica turni"));
    };
    if (tipo == QLatin1String("I")) {
        if (!controllaCampo()) return;
        if (!scriviTurnoItaliana(a.installazione(), s)) return;
        subVediTurnoDopoAccoppiamento();
    } else if (tipo == QLatin1String("A")) {
        subAccoppiamentoItaloSvizzero();
    } else if (tipo == QLatin1String("S") || tipo == QLatin1String("T")) {
        if (s.TurnoInCorso > 0) {
            ondrelNonDisponibile();
            return;
        }
        if (!controllaCampo()) return;
        int colore = coloreDaRisposta(a.ui().msgBox(domandaColorePrimoTurno()), a.orologio().adesso());
        if (tipo == QLatin1String("S")) scriviPrimoTurnoSvizzero(a.installazione(), s, colore);
        else scriviPrimoTurnoAccelerato(a.installazione(), s, colore);
        subVediTurnoDopoAccoppiamento();
    } else if (tipo == QLatin1String("U")) {
        return;
    } else {
        a.ui().msgBox(QStringLiteral("Tipo di elaborazione non supportata"), Pulsanti::OK, Icona::Nessuna,
                      QStringLiteral("Elaborazione automatica turni"));
    }
}

void PannelloAccoppiamenti::mnuInteroTorneoItaliana_Click() {
    Applicazione &a = app();
    const int turni = stato().NumeroTurni;
    for (int i = 0; i < turni; ++i) {
        frmTorneo *f = finestraTorneo(a);
        if (!f) return;
        f->esegui([f] { f->accoppiamenti().mnuElaborazioneTurnoAutomatica_Click(); });
    }
}

}  // namespace talmor
