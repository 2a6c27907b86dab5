/*
 * Keeps the members of the teams in the tournament's player file, where a team number and a board
 * letter place each player. Saving goes through salvaMembro or inserisciMembro, which check the
 * request and take the record contents from the functions of a ScritturaMembro. salvaGiocatore
 * adds the move of a member to another team. Inserting, moving and deleting also re-letter the
 * boards of other members, so that a team's boards keep their sequence. A player's number is his
 * record's position in the file, so deleting one renumbers those after him.
 */
#include "teams/Rose.h"

#include <QFileInfo>

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"
#include "teams/RecordSquadra.h"
#include "teams/Squadre.h"

namespace talmor {

using namespace basic;

namespace {

using Tipo = FileDelTorneo::Tipo;

// A missing file gives an empty list. Player n is at index n - 1, which callers use to turn a
// position back into a record number.
std::vector<Record> giocatori(const FileDelTorneo &file) {
    std::vector<Record> r;
    if (!QFileInfo(file.giocatori()).isFile()) return r;
    FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
    for (int i = 1; i <= f.numeroRecord(); ++i) r.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
    return r;
}

// Appends a record to the player file (made when missing); a 1000th player is error 6.
void accoda(const FileDelTorneo &file, const Record &g) {
    FileCasuale f(file.giocatori(), 512);
    if (f.numeroRecord() >= kMassimoGiocatori) throw ErroreBasic(errn::Overflow);
    f.scriviRecord(f.numeroRecord() + 1, g);
}

// No value means that the new member may be written; a missing name is reported before a wrong
// team number.
std::optional<EsitoRosa> controllaNuovo(const FileDelTorneo &file, int t, const QString &nome) {
    if (nome.isEmpty()) return EsitoRosa::NomeAssente;
    if (t < 1 || t > numeroSquadre(file)) return EsitoRosa::SquadraAssente;
    return std::nullopt;
}

// The functions hold their own copy of d, so the result may outlive the argument. This correction
// never refuses.
ScritturaMembro scritturaRosa(const DatiMembro &d) {
    return {d.nome, [d](int t, int b) { return recordNuovoMembro(d, t, b); },
            [d](int t, int b) { return recordMembroInserito(d, t, b); },
            [d](Record &g) {
                correggiMembro(g, d);
                return EsitoRosa::Fatto;
            }};
}

}  // namespace

// Dots, blanks and zero bytes all stand for a round without a board; a single other character, as
// in "..B", is enough to count as fielded.
bool schieratoInTurni(const Record &g) {
    for (QChar c : g.get("ScacchieraTurno"))
        if (c != QLatin1Char('.') && c != QLatin1Char(' ') && c != QChar(0)) return true;
    return false;
}

// Finds the lowest gap, not the board after the last: with boards 1, 2 and 4 taken it gives 3.
// Returns 0 when 1 to 99 are all taken.
int primaScacchieraLibera(const Installazione &inst, const Stato &stato, int t) {
    std::vector<bool> occupata(100, false);
    for (const Record &g : giocatori(FileDelTorneo::corrente(inst, stato))) {
        // The board is checked before it is used as an index, since scacchieraDi can give values
        // below 1.
        const int b = scacchieraDi(g);
        if (squadraDi(g) == t && b >= 1 && b <= 99) occupata[size_t(b)] = true;
    }
    for (int b = 1; b <= 99; ++b)
        if (!occupata[size_t(b)]) return b;
    return 0;
}

QString voceSquadra(int i, const Record &squadra) {
    return Str(i) + QStringLiteral(" - ") + Trim(squadra.get("NomeSquadra"));
}

// The position in the list equals the board number, and position 0 is the correction of an
// existing member, the b == 0 of salvaMembro.
QStringList vociScacchiera() {
    QStringList v{QStringLiteral("Correzione Dati Precedenti")};
    for (int n = 1; n <= 30; ++n) v << Str(n) + QStringLiteral("a - Scacchiera");
    return v;
}

// Reads the number at the start of a list entry: "12a - Scacchiera" gives 12, and "Correzione Dati
// Precedenti" gives 0. Values outside the 16-bit range also give 0, before the conversion to int
// could overflow.
int numeroDaVoce(const QString &testo) {
    const double v = Val(testo);
    return v > 32767 || v < -32768 ? 0 : int(Fix(v));
}

// The board is stored as a character code: "A" (65) is board 1, "C" is board 3. A zero byte gives
// -64.
int scacchieraDi(const Record &g) { return Asc(g.get("OrdineScacchiera")) - 64; }

Rosa rosaSquadra(const Installazione &inst, const Stato &stato, int t) {
    Rosa rosa;
    const std::vector<Record> tutti = giocatori(FileDelTorneo::corrente(inst, stato));
    for (size_t i = 0; i < tutti.size(); ++i) {
        const Record &g = tutti[i];
        if (squadraDi(g) != t) continue;
        const int b = scacchieraDi(g);
        // Pairs the text, such as "003 - ROSSI", with the record number that the saving functions
        // expect as the selection. The entries follow the file, not the boards.
        rosa.voci.push_back({Format(b, QStringLiteral("000")) + QStringLiteral(" - ") + g.get("CognomeNome"), int(i) + 1});
        // Moves past the highest board and ignores gaps: boards 1, 2 and 5 lead to 6.
        if (b >= rosa.prossima) rosa.prossima = b + 1;
    }
    return rosa;
}

// Fatto has no message, so an empty text means success.
QString testoEsito(EsitoRosa e) {
    switch (e) {
    case EsitoRosa::Fatto: return {};
    case EsitoRosa::NomeAssente: return QStringLiteral("Assente dato obbligatorio: nome del giocatore");
    case EsitoRosa::SquadraAssente: return QStringLiteral("Numero di squadra assente");
    case EsitoRosa::ScacchieraOccupata:
        return QStringLiteral("Numero di scacchiera già presente nella squadra prescelta");
    case EsitoRosa::ScacchieraMancante:
        return QStringLiteral("Per fare un inserimento occorre indicare un numero di scacchiera");
    case EsitoRosa::NessunaSelezione: return QStringLiteral("Seleziona il giocatore nell'elenco Giocatori Inseriti");
    case EsitoRosa::TorneoInCorso: return QStringLiteral("Torneo In corso!");
    case EsitoRosa::GiocatoreSchierato:
        return QStringLiteral("Giocatore già schierato in incontri memorizzati: cambio di squadra non consentito");
    }
    return {};
}

// For a member added on a free board. The per-round fields are not set here, whereas
// recordMembroInserito fills them, so the two records are not interchangeable.
Record recordNuovoMembro(const DatiMembro &d, int t, int b) {
    Record g(layoutRecordGiocatore());
    g.set("CognomeNome", UCase(d.nome));
    g.set("Citta", QString());
    g.set("SiglaProvincia", UCase(d.provincia));
    g.set("OrdineScacchiera", Chr(64 + b));
    g.set("DataNascita", d.nascita);
    g.set("Categoria", UCase(d.categoria));
    g.set("Sesso", QStringLiteral("M"));
    g.set("EloCorrente", d.elo);
    g.setCifre("NumeroSquadra", t);
    g.set("CodiceIndividuale", d.codice);
    return g;
}

// The per-round fields start with 30 blank results, 90 blanks for the opponents and 30 dots for
// the boards, which schieratoInTurni reads as not yet fielded.
Record recordMembroInserito(const DatiMembro &d, int t, int b) {
    Record g(layoutRecordGiocatore());
    g.set("CognomeNome", UCase(d.nome));
    g.set("SiglaProvincia", UCase(d.provincia));
    g.set("OrdineScacchiera", Chr(64 + b));
    g.set("Categoria", UCase(d.categoria));
    g.set("EloCorrente", d.elo);
    g.set("Risultato", Space(30));
    g.set("SorteggioAvversario", Space(90));
    g.setCifre("NumeroSquadra", t);
    g.set("ScacchieraTurno", String(30, QLatin1Char('.')));
    if (!d.codice.isEmpty()) g.set("CodiceIndividuale", d.codice);
    return g;
}

// Team and board are left alone; a caller that moves the member sets them afterwards.
void correggiMembro(Record &g, const DatiMembro &d) {
    g.set("CognomeNome", UCase(d.nome));
    g.set("SiglaProvincia", d.provincia);
    g.set("DataNascita", d.nascita);
    g.set("Categoria", d.categoria);
    g.set("EloCorrente", d.elo);
    // A fielded player keeps his boards, as the match reports place him by them; for the others
    // the field is reset to dots.
    if (!schieratoInTurni(g)) g.set("ScacchieraTurno", String(30, QLatin1Char('.')));
    // An empty code keeps the one already stored.
    if (!d.codice.isEmpty()) g.set("CodiceIndividuale", d.codice);
}

// Handles only a correction (b is 0) that names a team other than the member's own; every other
// request goes unchanged to salvaMembro, which also reports the invalid ones.
EsitoRosa salvaGiocatore(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                         const DatiMembro &d) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    ScritturaMembro m = scritturaRosa(d);
    if (b != 0 || selezionato < 1 || t < 1 || t > numeroSquadre(file)) return salvaMembro(inst, stato, t, b, selezionato, m);
    const std::vector<Record> tutti = giocatori(file);
    if (selezionato > int(tutti.size())) return salvaMembro(inst, stato, t, b, selezionato, m);
    const Record &scelto = tutti[size_t(selezionato - 1)];
    // Taken before the save, because afterwards the record holds the new team and board, and the
    // old ones are needed to close the gap.
    const int prima = squadraDi(scelto), lettera = Asc(scelto.get("OrdineScacchiera"));
    if (t == prima) return salvaMembro(inst, stato, t, b, selezionato, m);
    // Another team in the team box: the member moves there, on the board after its highest, unless
    // his games of stored rounds already count for his team.
    if (schieratoInTurni(scelto)) return EsitoRosa::GiocatoreSchierato;
    // Stays 1 for a team without members; with boards 1, 2 and 4 it becomes 5, so no member of the
    // new team has to move.
    int prossima = 1;
    for (size_t i = 0; i < tutti.size(); ++i)
        if (int(i) + 1 != selezionato && squadraDi(tutti[i]) == t) prossima = std::max(prossima, scacchieraDi(tutti[i]) + 1);
    // Replaces the plain correction, so that the new data, team and board reach the file in a
    // single record write.
    m.correggi = [d, t, prossima](Record &g) {
        correggiMembro(g, d);
        g.setCifre("NumeroSquadra", t);
        g.set("OrdineScacchiera", Chr(64 + prossima));
        return EsitoRosa::Fatto;
    };
    const EsitoRosa e = salvaMembro(inst, stato, t, b, selezionato, m);
    // The old team is touched only after a successful save, and a player who had no team leaves no
    // gap.
    if (e != EsitoRosa::Fatto || prima < 1) return e;
    // The later boards of his old team move one up, as when a member is deleted.
    FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
    for (int i = 1; i <= f.numeroRecord(); ++i) {
        if (i == selezionato) continue;
        Record g = f.leggiRecord(i, layoutRecordGiocatore());
        const int codice = Asc(g.get("OrdineScacchiera"));
        // Only codes above the old one change: if B leaves A, B, C, D, then C becomes B and D
        // becomes C.
        if (squadraDi(g) != prima || codice <= lettera) continue;
        g.set("OrdineScacchiera", Chr(codice - 1));
        f.scriviRecord(i, g);
    }
    return e;
}

EsitoRosa inserimentoIntermedio(const Installazione &inst, Stato &stato, int t, int b, const DatiMembro &d) {
    return inserisciMembro(inst, stato, t, b, scritturaRosa(d));
}

// With b at 0 the selected record is changed in place; otherwise a new member is appended on board
// b, which must be free in team t.
EsitoRosa salvaMembro(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                     const ScritturaMembro &m) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    if (b == 0) {
        if (selezionato < 1) return EsitoRosa::NessunaSelezione;
        FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
        Record g = f.leggiRecord(selezionato, layoutRecordGiocatore());
        // The changes are still in memory only, so a refusal leaves the file as it was.
        if (const EsitoRosa e = m.correggi(g); e != EsitoRosa::Fatto) return e;
        f.scriviRecord(selezionato, g);
    } else {
        if (auto rifiuto = controllaNuovo(file, t, m.nome)) return *rifiuto;
        for (const Record &g : giocatori(file))
            if (squadraDi(g) == t && scacchieraDi(g) == b) return EsitoRosa::ScacchieraOccupata;
        accoda(file, m.nuovo(t, b));
    }
    // Reached only after a write; the refusals above return before it.
    allineaNumeroGiocatori(inst, stato);
    return EsitoRosa::Fatto;
}

// Unlike salvaMembro, accepts a taken board: the new member gets b and those from b onwards move
// one down.
EsitoRosa inserisciMembro(const Installazione &inst, Stato &stato, int t, int b, const ScritturaMembro &m) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    if (b == 0) return EsitoRosa::ScacchieraMancante;
    if (auto rifiuto = controllaNuovo(file, t, m.nome)) return *rifiuto;
    // Appended before any board is moved: if the file is full, accoda throws and the team keeps
    // its boards.
    accoda(file, m.inserito(t, b));
    {
        FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
        // Stops before the last record, which is the new member and must keep board b. Inserting
        // on 2 among boards 1, 2, 3 turns the old 2 and 3 into 3 and 4.
        for (int i = 1; i < f.numeroRecord(); ++i) {
            Record g = f.leggiRecord(i, layoutRecordGiocatore());
            if (squadraDi(g) != t || scacchieraDi(g) < b) continue;
            g.set("OrdineScacchiera", Chr(Asc(g.get("OrdineScacchiera")) + 1));
            f.scriviRecord(i, g);
        }
    }
    allineaNumeroGiocatori(inst, stato);
    return EsitoRosa::Fatto;
}

// To be asked before cancellaMembro, which makes no such checks itself. One positive answer from
// giocatoriConAvversari blocks the deletion of any player, not just of those concerned.
EsitoRosa cancellazioneAmmessa(const Installazione &inst, const Stato &stato, int k) {
    if (k < 1) return EsitoRosa::NessunaSelezione;
    if (giocatoriConAvversari(FileDelTorneo::corrente(inst, stato))) return EsitoRosa::TorneoInCorso;
    return EsitoRosa::Fatto;
}

void cancellaMembro(const Installazione &inst, Stato &stato, int k) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // Copies the records from da to a without the deleted one, through the kill file.
    riscriviTramiteKillFile(file.giocatori(), inst.killFile(), 512, [k](FileCasuale &da, FileCasuale &a) {
        const Record tolto = da.leggiRecord(k, layoutRecordGiocatore());
        // Read first, since the team and board of the deleted member decide which letters change
        // during the copy.
        const int t = squadraDi(tolto), lettera = Asc(tolto.get("OrdineScacchiera"));
        int n = 0;
        for (int i = 1; i <= da.numeroRecord(); ++i) {
            if (i == k) continue;
            Record g = da.leggiRecord(i, layoutRecordGiocatore());
            const int codice = Asc(g.get("OrdineScacchiera"));
            if (squadraDi(g) == t && codice > lettera) g.set("OrdineScacchiera", Chr(codice - 1));
            // n counts the records written, so no hole is left: deleting 3 of 5 makes players 4
            // and 5 into 3 and 4.
            a.scriviRecord(++n, g);
        }
    });
    allineaNumeroGiocatori(inst, stato);
}

std::vector<VoceArchivio> elencoArchivio(const Installazione &inst) {
    std::vector<VoceArchivio> voci;
    Database db = apriArchivioLocale(inst);
    for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT CognomeNome, idCodice FROM Anagrafe")); !rs.Eof();
         rs.MoveNext())
        voci.push_back({testoCampo(rs.campo(0)), rs.campo(1)});
    // Upper and lower case count as equal, and equal names keep the order of the query.
    std::stable_sort(voci.begin(), voci.end(), [](const VoceArchivio &a, const VoceArchivio &b) {
        return QString::compare(a.nome, b.nome, Qt::CaseInsensitive) < 0;
    });
    return voci;
}

// No value means that the archive has no such code. The personal data come from Anagrafe, the
// rating from the ArchivioElo rows of the rating list chosen in stato.
std::optional<DatiMembro> membroDaArchivio(const Installazione &inst, const Stato &stato, const QVariant &idCodice) {
    Database db = apriArchivioLocale(inst);
    Recordset a = db.apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE IDCodice = ?"), {idCodice});
    if (a.Eof()) return std::nullopt;
    DatiMembro d;
    d.nome = testoCampo(a.campo(QStringLiteral("CognomeNome")));
    d.categoria = testoCampo(a.campo(QStringLiteral("Categoria")));
    d.provincia = testoCampo(a.campo(QStringLiteral("SiglaProvincia")));
    d.codice = testoCampo(a.campo(QStringLiteral("idCodice")));
    const QString nascita = testoCampo(a.campo(QStringLiteral("DataDiNascita")));
    if (!nascita.isEmpty()) d.nascita = dataSeiCifre(nascita);
    Recordset e = db.apriRecordset(QStringLiteral("SELECT EloCorrente FROM ArchivioElo WHERE IDCodice = ? AND idArchivio = ?"),
                                   {idCodice, stato.NomeArchivioElo});
    const QVariant elo = e.Eof() ? QVariant() : e.campo(0);
    // A player missing from the rating list and one with a Null rating both get "-1".
    d.elo = elo.isNull() || !elo.isValid() ? QStringLiteral("-1") : testoCampo(elo);
    return d;
}

}  // namespace talmor
