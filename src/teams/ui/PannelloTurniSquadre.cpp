/*
 * Pairs the next team round, either computed or typed, and stores it through
 * memorizzaTurnoSquadre. The automatic command branches on the computed outcome, writes only a
 * finished pairing and, for the Italo-Swiss type, runs the round list afterwards. The manual
 * command asks for two teams a table, builds the rows in the shared output grid and saves from
 * that grid once the user agrees. Leaving it earlier writes no round.
 */
#include "teams/ui/PannelloTurniSquadre.h"

#include <set>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "teams/AccoppiamentoSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/Squadre.h"
#include "teams/TestiSquadre.h"
#include "teams/ui/PannelloStampeSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {
const QString kTitoloManuale = QStringLiteral("Elaborazione manuale turni.");
const QString kDatoNonValido = QStringLiteral("Dato non valido");
const QString kFormatoManuale =
    QStringLiteral("<n. | |<Sort.|<Squadra bianca                      ||<Sort.|<Squadra nera                        ");
const PosizioneTwips kPosizioneRichiesta{6500, 2000};
}  // namespace

PannelloTurniSquadre::PannelloTurniSquadre(frmSquadre &f) : PannelloSquadre(f) {
    comando(QStringLiteral("mnuElaborazioneAutomaticaTurno"), [this] { mnuElaborazioneAutomaticaTurno_Click(); });
    comando(QStringLiteral("mnuElaborazioneManualeTurno"), [this] { mnuElaborazioneManualeTurno_Click(); });
}

void PannelloTurniSquadre::mnuElaborazioneAutomaticaTurno_Click() {
    Ui &ui = app().ui();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const TurnoAutomatico t = calcolaTurnoAutomatico(app().installazione(), file);
    // Only Pronto leaves the switch by break; the other outcomes show their message and return, so
    // nothing is written for them.
    switch (t.esito) {
    case TurnoAutomatico::Esito::UltimoTurno:
        ui.msgBox(QStringLiteral("Ultimo Turno elaborato\nNon si può proseguire"));
        return;
    case TurnoAutomatico::Esito::TipoIncompatibile:
        ui.msgBox(QStringLiteral("Tipo accoppiamento incompatibile con gare a squadre"));
        return;
    case TurnoAutomatico::Esito::Impossibile:
        // The too-few-teams message goes without a title, and the manual command passes none for
        // it either; other messages carry one.
        ui.msgBox(t.messaggio, Pulsanti::OK, Icona::Critica,
                  t.messaggio == kMenoDiDueSquadre ? QString() : QStringLiteral("Elaborazione automatica turno"));
        return;
    case TurnoAutomatico::Esito::Pronto:
        break;
    }
    memorizzaTurnoSquadre(file, stato(), t.turno, t.tavoli);
    // Must follow the write: the round list reads the round number and the matches back from the
    // files. The call goes past comando's checks, which have already run for this command.
    if (t.italoSvizzero) frm().pannello<PannelloStampeSquadre>().mnuStampaTurno_Click();
    subMessaggioFatto(ui);
}

void PannelloTurniSquadre::mnuElaborazioneManualeTurno_Click() {
    frmSquadre &f = frm();
    Ui &ui = app().ui();
    f.cmdPulisciVideo_Click();
    FlexGrid *griglia = f.msgStampe();
    griglia->setGeometriaTwips(60, 80, 6000, 6000);
    GridData &g = griglia->dati();
    g.Clear();
    g.setCols(7);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoManuale);
    griglia->show();

    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    Record rec(layoutRecordTorneo());
    {
        FileCasuale d = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        rec = d.leggiRecord(1, layoutRecordTorneo());
    }
    const int inCorso = int(Int(Val(rec.get("TurnoInCorso"))));
    stato().TurnoInCorso = std::int16_t(inCorso);
    // TurnoInCorso is the last round paired: with 7 rounds, a 6 goes on to pair round 7 and a 7
    // stops here.
    if (inCorso >= int(Int(Val(rec.get("NumeroTurni"))))) {
        ui.msgBox(QStringLiteral("Fine torneo!"), Pulsanti::OK, Icona::Critica, kTitoloManuale);
        return;
    }
    const int r = inCorso + 1;
    const std::vector<Record> squadre = leggiSquadre(file);
    const int n = int(squadre.size());
    if (n < 2) {
        ui.msgBox(kMenoDiDueSquadre, Pulsanti::OK, Icona::Critica);
        return;
    }
    // One proposal a table: with 7 teams n / 2 is 3, so three tables are asked for and one team
    // stays out.
    const std::vector<Scacchiera> proposte = proposteTurnoManuale(file, r, n / 2);
    const QString titolo = QStringLiteral("Scrittura manuale turno n. ") + QString::number(r);
    auto abbandona = [&f] { f.cmdPulisciVideo_Click(); };
    // Asks until the entry is empty (nothing) or a number that `valido` accepts.
    auto chiedi = [&](const QString &prompt, int proposta, auto valido) -> std::optional<int> {
        for (;;) {
            const QString testo = ui.inputBox(prompt, titolo, QString::number(proposta), kPosizioneRichiesta);
            if (testo.isEmpty()) return std::nullopt;
            const std::optional<int> numero = numeroDigitato(testo);
            if (numero && valido(*numero)) return numero;
            ui.msgBox(kDatoNonValido);
        }
    };
    // Teams already seated in this round. If table 1 took 3 and 5, typing 5 at table 2 is refused
    // and the same prompt comes back.
    std::set<int> usate;
    for (int i = 1; i <= n / 2; ++i) {
        const QString tavolo = QString::number(i);
        // 0 is accepted as an entry but ends the command: a white 0 allows only 0 for black, and a
        // black 0 or an empty entry abandons the whole pairing, earlier tables included.
        const auto bianca = chiedi(QStringLiteral("Squadra Bianca Tavolo n. ") + tavolo,
                                   proposte[std::size_t(i - 1)].bianco,
                                   [&](int t) { return t == 0 || (t <= n && !usate.count(t)); });
        if (!bianca) return abbandona();
        // White is not in usate yet, hence the separate comparison with *bianca.
        const auto nera = chiedi(QStringLiteral("Squadra Nera Tavolo n. ") + tavolo, proposte[std::size_t(i - 1)].nero,
                                 [&](int t) {
                                     if (*bianca == 0) return t == 0;
                                     return t == 0 || (t <= n && t != *bianca && !usate.count(t));
                                 });
        if (!nera || *nera == 0) return abbandona();
        usate.insert(*bianca);
        usate.insert(*nera);
        const int riga = g.Rows();
        g.setRows(riga + 1);
        // Team numbers count from 1 in the order of the team records, hence the - 1 when a name is
        // fetched.
        const QStringList celle{tavolo,
                                QString(),
                                QString::number(*bianca),
                                testoCellaSquadre(squadre[std::size_t(*bianca - 1)].get("NomeSquadra")),
                                QStringLiteral("-"),
                                QString::number(*nera),
                                testoCellaSquadre(squadre[std::size_t(*nera - 1)].get("NomeSquadra"))};
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(riga, c, celle[c]);
    }
    // Any answer other than No goes on to the save.
    if (ui.msgBox(QStringLiteral("Fine accoppiamento manuale - eseguo salvataggio?"), Pulsanti::YesNo, Icona::Domanda,
                  kTitoloManuale, 1) == Risposta::No)
        return abbandona();
    // The round file takes the grid's columns 2 and 5, row by row.
    std::vector<Scacchiera> scritte;
    // Row 0 holds the headings. A row with 3 in column 2 and 5 in column 5 becomes the pair 3
    // white, 5 black.
    for (int riga = 1; riga < g.Rows(); ++riga)
        scritte.push_back({int(Val(g.TextMatrix(riga, 2))), int(Val(g.TextMatrix(riga, 5)))});
    memorizzaTurnoSquadre(file, stato(), r, scritte);
}

}  // namespace talmor
