/*
 * Applies one chosen correction to the rating fields of every player in a tournament file.
 * correggiEloGiocatori reads the records one by one, lets correggiRecordElo change each in memory,
 * and writes back those for which it returns true. The rules for a single record therefore stay
 * apart from file access, and vociCorrezioneElo links the menu entries to the same enumeration.
 */
#include "rating/CorrezioniElo.h"

#include <cmath>

#include "platform/Basic.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {

// A field's characters for copying: a never-written field's NUL characters become blanks, so the
// target reads as empty text rather than as a field never written.
QString testoCopiato(const Record &r, std::string_view campo) {
    QString t = r.get(campo);
    t.replace(QChar(0), QChar(' '));
    return t;
}

// The current pair exchanged with (elo, kappa): the other pair's texts into the current fields, the
// current numbers into the other fields as number text.
void scambia(Record &r, std::string_view elo, std::string_view kappa) {
    // Both current values must be read before the fields are overwritten below, or the other pair
    // would receive its own values back.
    const double eloCorrente = r.val("EloCorrente");
    const double kappaCorrente = r.val("KappaCorrente");
    r.set("EloCorrente", testoCopiato(r, elo));
    r.set("KappaCorrente", testoCopiato(r, kappa));
    // An exchange done twice does not always restore the record: an empty rating comes back as
    // "0", and an estimate such as "-1650", five characters long, is replaced by "0" on the first
    // pass.
    const QString numero = cifre(eloCorrente);
    r.set(elo, numero.size() <= r.layout().larghezza(elo) ? numero : QStringLiteral("0"));
    r.setCifre(kappa, kappaCorrente);
}

}  // namespace

// The list is a local static built on the first call, so the returned reference stays valid for
// the rest of the run.
const std::vector<VoceCorrezioneElo> &vociCorrezioneElo() {
    static const std::vector<VoceCorrezioneElo> v = {
        {"mnuAzzeramentoDatiElo", CorrezioneElo::AzzeramentoDatiElo, true},
        {"mnuAzzeramentoDatiFIDE", CorrezioneElo::AzzeramentoDatiFIDE, true},
        {"mnuEloCorrenteEloSecondario", CorrezioneElo::InversioneSecondario, true},
        {"mnuEloCorrenteEloItalia", CorrezioneElo::InversioneItalia, true},
        {"mnuEloItaliaEloCorrente", CorrezioneElo::EloItaliaInCorrente, true},
        {"mnuCorreggiEloNegativo", CorrezioneElo::CorreggiEloNegativo, false},
        {"mnuEloFIDEEloCorrente", CorrezioneElo::EloFIDEInCorrente, true},
    };
    return v;
}

bool correggiRecordElo(Record &r, CorrezioneElo correzione) {
    switch (correzione) {
        case CorrezioneElo::AzzeramentoDatiElo:
            r.setCifre("EloCorrente", 0);
            r.setCifre("KappaCorrente", 0);
            r.setCifre("CodiceIndividuale", 0);
            return true;
        case CorrezioneElo::AzzeramentoDatiFIDE:
            r.set("EloFide", QString());
            r.set("CodiceFIDE", QString());
            return true;
        case CorrezioneElo::InversioneSecondario:
            scambia(r, "EloSecondario", "KappaSecondario");
            return true;
        case CorrezioneElo::InversioneItalia:
            scambia(r, "EloItalia", "KappaEloItalia");
            return true;
        case CorrezioneElo::EloItaliaInCorrente:
            // Unlike the exchange, this discards the previous current pair; the national fields
            // keep their values.
            r.set("EloCorrente", testoCopiato(r, "EloItalia"));
            r.set("KappaCorrente", testoCopiato(r, "KappaEloItalia"));
            return true;
        case CorrezioneElo::CorreggiEloNegativo:
            // Positive ratings are rewritten as well, with the same value, and an empty field
            // becomes "0".
            r.setCifre("EloCorrente", std::fabs(r.val("EloCorrente")));
            return true;
        case CorrezioneElo::EloFIDEInCorrente:
            // Only a rating that reads as 0 is filled in. An estimate such as -1650 is not 0 and
            // is kept, and KappaCorrente is left alone in either case.
            if (r.val("EloCorrente") != 0) return false;
            r.set("EloCorrente", testoCopiato(r, "EloFide"));
            return true;
    }
    return false;
}

void correggiEloGiocatori(const Installazione &inst, const QString &nomeFile, CorrezioneElo correzione) {
    FileGiocatori file(inst, nomeFile);
    const int n = file.numeroGiocatori();
    // Each record is written before the next one is read and nothing is rolled back, so an error
    // leaves the earlier players already changed. This matters most for the exchanges, where a
    // second run swaps those players back.
    for (int i = 1; i <= n; ++i) {
        Record r = file.leggi(i);
        if (correggiRecordElo(r, correzione)) file.scrivi(i, r);
    }
    file.chiudi();
}

}  // namespace talmor
