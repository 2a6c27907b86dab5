/*
 * Converts between the result texts of a match and the one-character codes kept for each round,
 * and reads or writes a whole match in the team and player files. Round data sits in
 * fixed-position fields: round r is character r, or the three characters from 3r - 2 where a
 * number is kept. Rounds run from 1 to 30, and the functions that take a round do nothing or
 * report nothing outside that range. memorizzaIncontro writes what squadraConRisultato and
 * formazioneMemorizzata later read, so their encodings must change together.
 */
#include "teams/IncontroSquadre.h"

#include <QFile>

#include <cmath>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Testo.h"
#include "teams/RecordSquadra.h"
#include "teams/Squadre.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

namespace {

const QString kMezzo = QStringLiteral("½");

// Writes `testo` into field `campo` of `r` from position `posizione` (1-based), leaving the other
// bytes, never-written ones included, as they are.
void scriviPosizione(Record &r, std::string_view campo, int posizione, const QString &testo) {
    QByteArray b = r.getByte(campo);
    const QByteArray nuovo = aCp1252(testo);
    // A text that would run past the end of the field is dropped whole, so the field keeps its
    // length and the neighbouring fields their place.
    if (posizione < 1 || posizione - 1 + nuovo.size() > b.size()) return;
    b.replace(posizione - 1, nuovo.size(), nuovo);
    r.setByte(campo, b);
}

// 7 gives "007". Longer numbers are not cut, so a three-character slot needs n to be at most 999.
QString treCifre(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }

}  // namespace

double valoreRisultato(const QString &testo) {
    // Val would read "½" as 0, since the sign is not a digit.
    if (testo == kMezzo) return 0.5;
    return Val(testo);
}

double totaleDaTesto(const QString &testo) {
    QString t = testo.trimmed();
    // Val takes the point alone as decimal separator; without the replacement "2,5" would read as
    // 2.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(t);
}

// A round has a single character in the record, so the two-character forfeit results need a letter
// of their own. risultatoDaCodice turns those letters back.
QString codiceDaRisultato(const QString &testo) {
    if (testo == QLatin1String("1f")) return QStringLiteral("a");
    if (testo == QLatin1String("0f")) return QStringLiteral("b");
    return testo.left(1);
}

QString risultatoDaCodice(const QString &codice) {
    if (codice == QLatin1String("a")) return QStringLiteral("1f");
    if (codice == QLatin1String("b")) return QStringLiteral("0f");
    return codice;
}

QChar colorePrimaSquadra(int scacchiera, bool biancoPrimaScacchiera) {
    // Comparing the two conditions flips the colours when the option is off: board 2 is odd =
    // false, so it gives "n" with the option on and "b" with it off.
    const bool bianco = (scacchiera % 2 == 1) == biancoPrimaScacchiera;
    return bianco ? QLatin1Char('b') : QLatin1Char('n');
}

bool squadraConRisultato(const Record &squadra, int turno) {
    if (turno < 1 || turno > 30) return false;
    // "A" stands for a total of 0, so even a stored match without points counts as having a
    // result. The unsigned cast keeps bytes above 127 from comparing as negative.
    return quint8(squadra.getByte("PuntiScacchieraTurno").at(turno - 1)) >= 'A';
}

std::vector<MembroIncontro> membriSquadra(const FileDelTorneo &file, int squadra) {
    std::vector<MembroIncontro> membri;
    // Number 0 is what players without a team read as, so it must not collect them as a team. The
    // existence test turns a missing file into an empty list instead of error 53.
    if (squadra <= 0 || !QFile::exists(file.giocatori())) return membri;
    FileCasuale d = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    for (int i = 1; i <= d.numeroRecord(); ++i) {
        Record g = d.leggiRecord(i, layoutRecordGiocatore());
        if (squadraDi(g) == squadra) membri.push_back({i, g});
    }
    return membri;
}

std::vector<PostoMemorizzato> formazioneMemorizzata(const FileDelTorneo &file, int turno, int bianca, int nera,
                                                    int scacchiere) {
    std::vector<PostoMemorizzato> posti;
    if (turno < 1 || turno > 30) return posti;
    // The first-listed team's players come first, then the other team's, each side in record
    // order; the places are not sorted by board.
    for (const bool lato : {true, false}) {
        for (const MembroIncontro &m : membriSquadra(file, lato ? bianca : nera)) {
            const auto b = scacchieraDaCarattere(m.record.get("ScacchieraTurno").at(turno - 1));
            if (!b || *b > scacchiere) continue;
            posti.push_back({*b, lato, m.numero, m.record.get("CognomeNome"),
                             risultatoDaCodice(m.record.get("Risultato").mid(turno - 1, 1))});
        }
    }
    return posti;
}

// Stores in three steps: the two team records, then blanks for the round in every member's record,
// then the placed players. The blanking must precede the placing, or it would erase the new
// line-up; it also clears a member who was placed in an earlier store of this round and now is
// not.
void memorizzaIncontro(const FileDelTorneo &file, const IncontroDaMemorizzare &m) {
    const int r = m.turno;
    if (r < 1 || r > 30) return;
    {
        FileCasuale d = file.apriEsistente(FileDelTorneo::Tipo::Squadre, 512);
        auto scriviSquadra = [&](int n, double totale, const QString &colore, int avversario) {
            Record s = d.leggiRecord(n, layoutRecordSquadra());
            // A total of 2.5 gives 65 + 5 = 70, "F". Doubling makes half points whole, and
            // rounding absorbs small floating-point errors.
            scriviPosizione(s, "PuntiScacchieraTurno", r, QChar(65 + int(std::lround(2 * totale))));
            scriviPosizione(s, "ColoreSquadra", r, colore);
            // Round 5 starts at position 13 and takes 13 to 15.
            scriviPosizione(s, "AvversarioSquadra", 3 * r - 2, treCifre(avversario));
            d.scriviRecord(n, s);
        };
        scriviSquadra(m.bianca, m.totaleBianca, QStringLiteral("b"), m.nera);
        scriviSquadra(m.nera, m.totaleNera, QStringLiteral("n"), m.bianca);
    }
    FileCasuale d = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    for (int i = 1; i <= d.numeroRecord(); ++i) {
        Record g = d.leggiRecord(i, layoutRecordGiocatore());
        const int t = squadraDi(g);
        if (t != m.bianca && t != m.nera) continue;
        scriviPosizione(g, "Colore", r, QStringLiteral(" "));
        scriviPosizione(g, "Risultato", r, QStringLiteral(" "));
        scriviPosizione(g, "ScacchieraTurno", r, QStringLiteral("."));
        scriviPosizione(g, "SorteggioAvversario", 3 * r - 2, QStringLiteral("   "));
        d.scriviRecord(i, g);
    }
    auto scriviPosto = [&](const PostoScacchiera &p, int altro, int b, QChar colore) {
        // Number 0 is an empty place, and a number beyond the file has no record to write.
        if (p.numero <= 0 || p.numero > d.numeroRecord()) return;
        Record g = d.leggiRecord(p.numero, layoutRecordGiocatore());
        const QString codice = codiceDaRisultato(p.risultato);
        // An empty result text leaves the blank set by the clearing loop, while colour, board and
        // opponent are still stored.
        if (!codice.isEmpty()) scriviPosizione(g, "Risultato", r, codice);
        scriviPosizione(g, "Colore", r, colore);
        scriviPosizione(g, "ScacchieraTurno", r, carattereScacchiera(b));
        scriviPosizione(g, "SorteggioAvversario", 3 * r - 2, treCifre(std::max(altro, 0)));
        d.scriviRecord(p.numero, g);
    };
    // The sides may differ in length. The shorter one is filled with empty places, so the player
    // opposite still gets his board and colour, with "000" as opponent.
    const std::size_t n = std::max(m.bianchi.size(), m.neri.size());
    for (std::size_t k = 0; k < n; ++k) {
        const PostoScacchiera bianco = k < m.bianchi.size() ? m.bianchi[k] : PostoScacchiera{};
        const PostoScacchiera nero = k < m.neri.size() ? m.neri[k] : PostoScacchiera{};
        const int b = int(k) + 1;
        const QChar colore = colorePrimaSquadra(b, m.biancoPrimaScacchiera);
        const QChar opposto = colore == QLatin1Char('b') ? QLatin1Char('n') : QLatin1Char('b');
        scriviPosto(bianco, nero.numero, b, colore);
        scriviPosto(nero, bianco.numero, b, opposto);
    }
}

}  // namespace talmor
