/*
 * Builds the boards of a first round from pairing numbers alone, and answers the questions asked
 * before a round is paired. The two pairing functions are pure: they take the number of players
 * and the colour choice and return the boards, while the two writing functions feed them from the
 * tournament state and save the result as round TurnoInCorso + 1. The colour choice has to be
 * settled before either kind is called. The checks on field size and missing results only report,
 * so the caller decides whether to go on.
 */
#include "pairing/PrimoTurnoSvizzero.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "pairing/TurnoItaliana.h"
#include "pairing/Sorteggi.h"
#include "platform/Basic.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {

// Board b (from 1) of the pair (p, q), p < q: p has White when c + b is even.
Scacchiera scacchiera(int b, int p, int q, int colore) {
    // With colore 1, p has White on board 1 and q on board 2; with colore 0 the two are swapped.
    return (colore + b) % 2 == 0 ? Scacchiera{p, q} : Scacchiera{q, p};
}

void scriviScacchiere(const Installazione &inst, const Stato &stato, const std::vector<Scacchiera> &s) {
    scriviFileTurno(inst, stato.NomeFile, stato.TurnoInCorso + 1, s);
}

}  // namespace

Messaggio domandaColorePrimoTurno() {
    return Messaggio{QStringLiteral("Bianco sulla prima scacchiera? (Annulla => sorteggio)."),
                     Pulsanti::YesNoCancel, Icona::Nessuna, 1, QStringLiteral("Primo turno svizzero")};
}

int coloreDaRisposta(Risposta risposta, const QDateTime &adesso) {
    if (risposta == Risposta::Yes) return 1;
    if (risposta == Risposta::No) return 0;
    // Cancel is not an abort here: any answer other than Yes or No reaches this draw.
    return adesso.time().second() % 2;
}

std::vector<Scacchiera> primoTurnoSvizzero(int giocatori, int colore, int fittizio) {
    std::vector<int> campo;
    for (int i = 1; i <= giocatori; ++i)
        if (i != fittizio) campo.push_back(i);
    // Integer division leaves the last of an odd campo out of the halves. For 20 players with
    // dummy 20, campo holds 19 numbers and meta is 9, so the loop makes 1-10 to 9-18 and 19
    // remains.
    const int meta = int(campo.size()) / 2;
    std::vector<Scacchiera> s;
    for (int b = 1; b <= meta; ++b)
        s.push_back(scacchiera(b, campo[std::size_t(b - 1)], campo[std::size_t(b - 1 + meta)], colore));
    // An odd campo without a dummy gives its last player no board, so callers check that the field
    // is even first.
    if (campo.size() % 2 != 0 && fittizio > 0) s.push_back({campo.back(), fittizio});
    return s;
}

std::vector<Scacchiera> primoTurnoAccelerato(int giocatori, int colore) {
    std::vector<Scacchiera> s;
    // For 10 players k is 2: the top group gives 1-3 and 2-4, then sotto is 6 and the bottom group
    // gives 5-8, 6-9 and 7-10. Taking s.size() + 1 as the board number lets the colours go on
    // alternating from one group into the next.
    const int k = giocatori / 4;
    for (int j = 1; j <= k; ++j) s.push_back(scacchiera(int(s.size()) + 1, j, j + k, colore));
    const int sotto = giocatori - 2 * k;  // the bottom group: 2k players, or 2k + 2
    for (int j = 1; j <= sotto / 2; ++j)
        s.push_back(scacchiera(int(s.size()) + 1, 2 * k + j, 2 * k + sotto / 2 + j, colore));
    return s;
}

int numeroFittizio(const Installazione &inst, const Stato &stato) {
    const int n = stato.NumeroGiocatori;
    if (n % 2 != 0 || !QFileInfo::exists(FileDelTorneo::corrente(inst, stato).giocatori())) return 0;
    FileGiocatori file(inst, stato.NomeFile);
    // The smaller count keeps the loop within the records the file holds and within the players of
    // the tournament.
    const int registrati = std::min(n, file.numeroGiocatori());
    int fittizio = 0;
    for (int i = 1; i <= registrati; ++i)
        if (nomeFittizio(file.leggi(i).get("CognomeNome"))) {
            // A second dummy makes the choice ambiguous, so the result is 0 and every number is
            // paired as an ordinary player.
            if (fittizio) return 0;
            fittizio = i;
        }
    return fittizio;
}

void scriviPrimoTurnoSvizzero(const Installazione &inst, const Stato &stato, int colore) {
    scriviScacchiere(inst, stato, primoTurnoSvizzero(stato.NumeroGiocatori, colore, numeroFittizio(inst, stato)));
}

void scriviPrimoTurnoAccelerato(const Installazione &inst, const Stato &stato, int colore) {
    // No dummy is looked up for this round: its number is paired by position like the others.
    scriviScacchiere(inst, stato, primoTurnoAccelerato(stato.NumeroGiocatori, colore));
}

std::optional<Messaggio> funControlloNumeroGiocatori(int giocatori) {
    QString testo;
    // This test comes before the parity test, so a single player gets the message about two
    // players and not the one about an odd field.
    if (giocatori < 2)
        testo = QStringLiteral("Accoppiamento impossibile: servono almeno due giocatori.");
    else if (giocatori % 2 != 0)
        return Messaggio{QStringLiteral("Accoppiamento impossibile: il numero dei giocatori è dispari.\n"
                                        "Non si può proseguire\n") +
                             kUscitaCampoDispari,
                         Pulsanti::OK, Icona::Critica, 1, QStringLiteral("Elaborazione automatica turni")};
    else
        return std::nullopt;
    return Messaggio{testo + QStringLiteral("\nNon si può proseguire"), Pulsanti::OK, Icona::Critica, 1,
                     QStringLiteral("Elaborazione automatica turni")};
}

bool risultatoPresente(QChar codice) {
    return QStringLiteral("1\u00BD0aAbB").contains(codice);
}

bool mancanoRisultatiTra(const Installazione &inst, const Stato &stato, const QString &presenti) {
    const int turno = stato.TurnoInCorso;
    if (turno <= 0) return false;
    FileGiocatori file(inst, stato.NomeFile);
    const int n = file.numeroGiocatori();
    for (int i = 1; i <= n; ++i) {
        // Mid counts from 1, so the code of round r is character r of Risultato. A string shorter
        // than that gives an empty codice, which counts as missing.
        const QString codice = Mid(file.leggi(i).get("Risultato"), turno, 1);
        if (codice.isEmpty() || !presenti.contains(codice[0])) return true;
    }
    return false;
}

bool mancanoRisultati(const Installazione &inst, const Stato &stato) {
    return mancanoRisultatiTra(inst, stato, QStringLiteral("1\u00BD0aAbB"));
}

Messaggio domandaRisultatiMancanti() {
    return Messaggio{QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"), Pulsanti::OKCancel,
                     Icona::Nessuna, 1, QStringLiteral("Accoppiamento automatico.")};
}

}  // namespace talmor
