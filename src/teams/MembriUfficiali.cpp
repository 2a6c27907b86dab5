/*
 * Turns the member boxes into player records and passes them to the roster routines. The two
 * accept functions fill DatiMembroUfficiale from a list row, and the record functions then write
 * its fields through scriviCaselle, each adding what its own command needs. scritturaUfficiale
 * bundles the three record functions as callbacks, so that salvaMembro and inserisciMembro get
 * them in one value.
 */
#include "teams/MembriUfficiali.h"

#include "core/RecordGiocatore.h"
#include "platform/Basic.h"
#include "platform/Record.h"
#include "registration/Iscrizione.h"
#include "teams/Rose.h"
#include "teams/Squadre.h"

namespace talmor {

using namespace basic;

namespace {

// The fields that every record of the window takes from the boxes, whatever the command.
void scriviCaselle(Record &g, const DatiMembroUfficiale &d, int t) {
    // Board, birth date and round fields are left alone here: a correction runs this over a stored
    // record and must not lose them.
    g.set("CognomeNome", UCase(d.nome));
    g.set("Categoria", UCase(d.categoria));
    g.set("SiglaProvincia", UCase(d.provincia));
    g.set("NazioneFIDE", UCase(d.nazioneFide));
    g.set("EloCorrente", eloCorrenteUfficiale(d));
    g.set("EloItalia", Trim(d.eloItalia));
    g.set("KappaCorrente", Trim(d.kappaItalia));
    g.set("KappaEloItalia", Trim(d.kappaItalia));
    g.set("CodiceIndividualeFSI", Trim(d.codiceFsi));
    g.set("EloFide", Trim(d.eloFide));
    g.set("CodiceFIDE", Trim(d.idFide));
    g.setCifre("NumeroSquadra", t);
}

ScritturaMembro scritturaUfficiale(const DatiMembroUfficiale &d, int t) {
    // The callbacks hold copies of the boxes. The first two get team and board as arguments, while
    // the correction uses the captured t.
    return {d.nome, [d](int squadra, int b) { return recordNuovoMembroUfficiale(d, squadra, b); },
            [d](int squadra, int b) { return recordMembroUfficialeInserito(d, squadra, b); },
            [d, t](Record &g) { return correggiMembroUfficiale(g, d, t); }};
}

}  // namespace

// An empty column empties its box here, whereas accettaEloFIDE spares name and category. Both
// write eloFide and nascita, so the later accept decides those two.
void accettaEloItalia(DatiMembroUfficiale &d, const CampoLista &riga) {
    d.nome = riga(QStringLiteral("CognomeNome"));
    d.categoria = riga(QStringLiteral("Categoria"));
    d.provincia = riga(QStringLiteral("Provincia"));
    d.eloItalia = riga(QStringLiteral("EloItalia"));
    d.kappaItalia = riga(QStringLiteral("KappaItalia"));
    d.codiceFsi = riga(QStringLiteral("IDElo"));
    d.eloFide = riga(QStringLiteral("EloFide"));
    d.nascita = dataSeiCifre(riga(QStringLiteral("Data di nascita")));
}

void accettaEloFIDE(DatiMembroUfficiale &d, const CampoLista &riga) {
    if (const QString nome = riga(QStringLiteral("NAME")); !Trim(nome).isEmpty()) d.nome = nome;
    if (const QString titolo = riga(QStringLiteral("TITLE")); !Trim(titolo).isEmpty()) d.categoria = titolo;
    d.nazioneFide = riga(QStringLiteral("COUNTRY"));
    d.eloFide = riga(QStringLiteral("RO"));
    d.idFide = riga(QStringLiteral("ID_NUMBER"));
    d.nascita = dataSeiCifre(riga(QStringLiteral("BIRTHDAY")));
}

QString eloCorrenteUfficiale(const DatiMembroUfficiale &d) {
    // With "0" or a blank national rating Val gives 0 and the FIDE rating is used; with both blank
    // the result is empty.
    return Val(d.eloItalia) > 0 ? Trim(d.eloItalia) : Trim(d.eloFide);
}

Record recordNuovoMembroUfficiale(const DatiMembroUfficiale &d, int t, int b) {
    Record g(layoutRecordGiocatore());
    scriviCaselle(g, d, t);
    // Board 1 is stored as "A", board 2 as "B", board 27 as "[".
    g.set("OrdineScacchiera", Chr(64 + b));
    g.set("DataNascita", Trim(d.nascita));
    return g;
}

Record recordMembroUfficialeInserito(const DatiMembroUfficiale &d, int t, int b) {
    Record g(layoutRecordGiocatore());
    scriviCaselle(g, d, t);
    g.set("OrdineScacchiera", Chr(64 + b));
    g.set("ScacchieraTurno", String(30, QLatin1Char('.')));
    g.set("Risultato", Space(30));
    g.set("SorteggioAvversario", Space(90));
    return g;
}

EsitoRosa correggiMembroUfficiale(Record &g, const DatiMembroUfficiale &d, int t) {
    // The stored team must be compared before scriviCaselle, which overwrites NumeroSquadra with
    // t.
    const bool schierato = schieratoInTurni(g);
    if (schierato && squadraDi(g) != t) return EsitoRosa::GiocatoreSchierato;
    scriviCaselle(g, d, t);
    g.set("DataNascita", Trim(d.nascita));
    if (!schierato) g.set("ScacchieraTurno", String(30, QLatin1Char('.')));
    return EsitoRosa::Fatto;
}

EsitoRosa salvaGiocatoreUfficiale(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                                  const DatiMembroUfficiale &d) {
    return salvaMembro(inst, stato, t, b, selezionato, scritturaUfficiale(d, t));
}

EsitoRosa inserimentoIntermedioUfficiale(const Installazione &inst, Stato &stato, int t, int b,
                                         const DatiMembroUfficiale &d) {
    return inserisciMembro(inst, stato, t, b, scritturaUfficiale(d, t));
}

}  // namespace talmor
