/*
 * Shows and corrects the fields of one player record held in memory: a line of the player's sheet,
 * or the opponent, colour or result of one round. The two correcting functions check the answer
 * first and store it only if it passes; on false the record is unchanged. The player file is not
 * written here, so saving the record is left to the caller.
 */
#include "registration/Correzioni.h"

#include <QFile>
#include <cmath>

#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "platform/Basic.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"

namespace talmor {

using namespace basic;

namespace {

const QString kNazioniFide = QStringLiteral("tabelle\\nazionifide.txt");

// Sheet lines count from 1 and the table from 0; the range is not checked here, so callers must do
// it first.
const char *campoRiga(int riga) {
    return righeScheda()[std::size_t(riga - 1)].campo;
}

// The first item of the FIDE countries table that begins with the country code.
QString voceNazioneFide(const Installazione &inst, const QString &codice) {
    const QString percorso = inst.percorso(kNazioniFide);
    // A missing table gives an empty text, the same as a code that is not found.
    if (!QFile::exists(percorso)) return {};
    FileTestoLettura file(percorso);
    while (!file.eof()) {
        const QString voce = file.leggiVoce();
        if (Left(voce, 3) == codice) return voce;
    }
    return {};
}

}  // namespace

int giocatoreDaIntestazione(const QString &intestazione) {
    // The number is read from the 13th character on; a heading with no number there gives 0.
    return CInt(Val(Mid(intestazione, 13)));
}

QString valoreRigaScheda(const Installazione &inst, const Record &giocatore, int riga) {
    if (riga < 1 || riga > kRigheScheda) return {};
    const QString valore = giocatore.get(campoRiga(riga));
    switch (riga) {
        case 6: {
            QString codice = valore;
            const QString nome = funNomeCircolo(inst, codice);
            return codice + QStringLiteral(" (") + Trim(nome) + QStringLiteral(")");
        }
        case 21:
            return voceNazioneFide(inst, valore);
        case 22:
            return cifre(Val(valore));
        case 23:
            // The field holds a character and the sheet shows its place in the alphabet: "A" (65)
            // is shown as 1. correggiRigaScheda adds the 64 back.
            return cifre(Asc(valore) - 64);
        default:
            return valore;
    }
}

bool rigaElo(int riga) { return riga == 13 || riga == 15 || riga == 20; }

bool rigaCodiceFSI(int riga) { return riga == 2 || riga == 17 || riga == 19; }

bool codiceFSIRifiutato(const QString &codice) { return codice.contains(QLatin1Char(',')); }

bool correggiRigaScheda(Record &giocatore, int riga, const QString &risposta) {
    if (riga < 1 || riga > kRigheScheda) return false;
    if (riga == 23) {
        // The default rounding mode is to nearest, ties to even, as Basic's CInt.
        const double codice = std::nearbyint(Val(risposta)) + 64;
        // Checked before the cast to int, so a huge number cannot overflow it. An answer of 3
        // gives 67, stored as "C"; the negated form refuses NaN as well.
        if (!(codice >= 0 && codice <= 255)) return false;
        giocatore.set(campoRiga(riga), Chr(int(codice)));
        return true;
    }
    if (rigaElo(riga) && !eloValido(risposta)) return false;
    if (rigaCodiceFSI(riga) && codiceFSIRifiutato(risposta)) return false;
    giocatore.set(campoRiga(riga), risposta);
    return true;
}

const QStringList &codiciRisultatoCorreggibili() {
    static const QStringList codici{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("½"),
                                    QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"),
                                    QStringLiteral("B"), QStringLiteral("x"), QStringLiteral(" ")};
    return codici;
}

// Changes this player's side of the game only; the opponent's record is not touched.
bool correggiPartita(Record &giocatore, int turno, DatoPartita dato, const QString &risposta,
                     int numeroGiocatori) {
    if (turno < 1 || turno > 30) return false;
    switch (dato) {
        case DatoPartita::Avversario: {
            const std::optional<int> n = interoStretto(risposta);
            if (!n || *n < 0 || *n > numeroGiocatori) return false;
            QString campo = giocatore.get("SorteggioAvversario");
            // Each round takes three characters, padded with zeros: opponent 7 in round 4 is
            // written as "007" at characters 10 to 12. The padding keeps the later rounds in their
            // places.
            assegnaMid(campo, 3 * turno - 2, 3, Right(QStringLiteral("000") + cifre(*n), 3));
            giocatore.set("SorteggioAvversario", campo);
            return true;
        }
        case DatoPartita::Colore: {
            if (risposta != QLatin1String("b") && risposta != QLatin1String("n") &&
                risposta != QLatin1String("x"))
                return false;
            QString campo = giocatore.get("Colore");
            assegnaMid(campo, turno, 1, risposta);
            giocatore.set("Colore", campo);
            return true;
        }
        case DatoPartita::Risultato: {
            // "=" is accepted as another way to type a half point and must be converted before the
            // check, since the list holds only "½".
            const QString codice = risposta == QLatin1String("=") ? QStringLiteral("½") : risposta;
            if (!codiciRisultatoCorreggibili().contains(codice)) return false;
            QString campo = giocatore.get("Risultato");
            assegnaMid(campo, turno, 1, codice);
            giocatore.set("Risultato", campo);
            return true;
        }
    }
    // Reached only if dato is none of the three values above, as every case returns.
    return false;
}

}  // namespace talmor
