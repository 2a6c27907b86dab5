// The team file, the team data commands, the draw and the rosters, on files in a temporary
// installation.
#include <gtest/gtest.h>

#include <map>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/MembriUfficiali.h"
#include "teams/RecordSquadra.h"
#include "teams/Rose.h"
#include "teams/Squadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Checks the team, draw and roster commands by running them on real files in a temporary
// installation and comparing the records or raw bytes left behind. This fixture writes a
// tournament called Coppa with numbered teams and optional players, then loads it into the state
// that the commands receive. A test usually calls one command, then rereads the files through the
// accessors here, so it sees what was stored and not what is in memory. The player count lives
// both in the state and in the tournament record, and tests that add or remove players check the
// two together.
struct Torneo {
    InstallazioneTemp inst;
    // Built from the folder of inst, so it has to stay declared after it: members are initialised
    // in declaration order.
    Installazione ins{inst.cartella()};
    Stato stato;
    explicit Torneo(int squadre, std::vector<Record> giocatori = {}, int turnoInCorso = 0) {
        scriviTorneo(inst, {.nome = "Coppa", .giocatori = int(giocatori.size()), .turni = 5, .turnoInCorso = turnoInCorso, .tipo = "F"});
        FileCasuale f(inst.percorso("tornei\\Coppa.sqd"), 512);
        // Record numbers start at 1, so team i is record i and its name carries the same number.
        // Tests rely on this to tell which team ended up where.
        for (int i = 1; i <= squadre; ++i) {
            DatiSquadra d;
            d.NomeSquadra = QStringLiteral("Squadra %1").arg(i);
            f.scriviRecord(i, recordNuovaSquadra(d));
        }
        // Closed before the load and the test bodies open the installation's files again.
        f.chiudi();
        // With no players this step is skipped, so the fixture itself writes no player records.
        if (!giocatori.empty()) scriviGiocatori(inst, "Coppa", giocatori);
        stato.NomeFile = QStringLiteral("Coppa");
        caricaTorneoSquadre(ins, stato);
    }
    FileDelTorneo file() const { return FileDelTorneo(ins, QStringLiteral("Coppa")); }
    std::vector<Record> squadre() const { return leggiSquadre(file()); }
    std::vector<Record> giocatori() const { return leggiGiocatori(inst, "Coppa"); }
    // Reads the stored counter straight from record 1 of the .dt3 file, independently of
    // stato.NumeroGiocatori. The value comes back padded to its field width, so four players read
    // as "4   ".
    QString contatore() const {
        FileCasuale f(inst.percorso("tornei\\Coppa.dt3"), 512);
        return f.leggiRecord(1, layoutRecordTorneo()).get("NumeroGiocatori");
    }
};

// The team is stored as digits and the board as one character counted from 64: board 1 gives "A",
// board 4 gives "D" and board 30 gives "^", so boards above 26 are not letters.
Record membro(const QString &nome, int squadra, int scacchiera) {
    return giocatore(nome, [&](Record &r) {
        r.setCifre("NumeroSquadra", squadra);
        r.set("OrdineScacchiera", basic::Chr(64 + scacchiera));
    });
}

// Condenses each player, in file order, to name:team+board, so "A:1A" is player A in team 1 on
// board 1. The board is not trimmed, so a field that was never written shows up as a zero
// character.
QStringList squadreEScacchiere(const std::vector<Record> &g) {
    QStringList s;
    for (const Record &r : g) s << basic::Trim(r.get("CognomeNome")) + ":" + basic::Trim(r.get("NumeroSquadra")) + r.get("OrdineScacchiera");
    return s;
}

}  // namespace

TEST(Squadre, TheLayoutIs512BytesAndAWithdrawnTeamIsOnlyR) {
    EXPECT_EQ(layoutRecordSquadra().lunghezza(), 512);
    EXPECT_EQ(layoutRecordSquadra().offset("SedeGioco"), 401);
    Record r(layoutRecordSquadra());
    // A fresh record, whose state was never written, counts as not withdrawn.
    EXPECT_FALSE(datiSquadra(r).ritirata);
    r.set("StatoSquadra", "R");
    EXPECT_TRUE(datiSquadra(r).ritirata);
}

TEST(Squadre, TheNameTestIgnoresCaseAndPadding) {
    Torneo t(0);
    DatiSquadra d;
    d.NomeSquadra = QStringLiteral("Scacchi Roma");
    aggiungiSquadra(t.file(), d);
    EXPECT_EQ(squadreConNome(t.squadre(), "scacchi roma"), std::vector<int>{1});
    // The name is 12 characters and 40 spaces follow, so the "x" is the 53rd character and does
    // not affect the match.
    EXPECT_EQ(squadreConNome(t.squadre(), QStringLiteral("SCACCHI ROMA") + QString(40, ' ') + "x"), std::vector<int>{1});
    // The whole name has to match; a leading part of it is not enough.
    EXPECT_TRUE(squadreConNome(t.squadre(), "Scacchi").empty());
}

TEST(Squadre, ANewTeamHasNoRoundsNorVenueAndACorrectionKeepsThem) {
    Torneo t(2);
    {
        FileCasuale f(t.inst.percorso("tornei\\Coppa.sqd"), 512);
        Record r = f.leggiRecord(2, layoutRecordSquadra());
        r.set("AvversarioSquadra", "001002");
        r.set("ColoreSquadra", "bn");
        r.set("ClassificaSquadra", "1");
        f.scriviRecord(2, r);
    }
    DatiSquadra d;
    d.NomeSquadra = QStringLiteral("Nuova");
    d.SedeGioco = QStringLiteral("Palazzo");
    d.ritirata = true;
    // The return value is the new record's number: two teams exist, so the third is added.
    EXPECT_EQ(aggiungiSquadra(t.file(), d), 3);
    Record nuova = t.squadre()[2];
    EXPECT_TRUE(nuova.maiScritto("AvversarioSquadra"));
    // The venue stays unwritten although d carries "Palazzo": adding a team ignores SedeGioco, and
    // only the correction below stores it.
    EXPECT_TRUE(nuova.maiScritto("SedeGioco"));
    EXPECT_EQ(nuova.get("StatoSquadra"), "R");
    d.NomeSquadra = QStringLiteral("Seconda");
    d.ritirata = false;
    // The same data now goes over an existing record. Name, venue and state are replaced, while
    // opponents and standing survive.
    correggiSquadra(t.file(), 2, d);
    Record corretta = t.squadre()[1];
    EXPECT_EQ(basic::Trim(corretta.get("SedeGioco")), "Palazzo");
    EXPECT_EQ(corretta.get("AvversarioSquadra").left(6), "001002");
    // Values come back padded with spaces to the field width, three characters here.
    EXPECT_EQ(corretta.get("ClassificaSquadra"), "1  ");
    EXPECT_EQ(corretta.get("StatoSquadra"), "A");
}

TEST(Squadre, DeletingATeamRemovesItsPlayersAndRenumbersTheLaterOnes) {
    // Players sit on both sides of the deleted team, two are in it, and F has team 0, which means
    // he belongs to none of the teams and must survive.
    Torneo t(5, {membro("A", 1, 1), membro("B", 3, 1), membro("C", 4, 1), membro("D", 5, 2), membro("E", 3, 2),
                 giocatore("F", [](Record &r) { r.set("NumeroSquadra", "0"); })});
    cancellaSquadra(t.ins, t.stato, 3);
    ASSERT_EQ(t.squadre().size(), 4u);
    EXPECT_EQ(basic::Trim(t.squadre()[2].get("NomeSquadra")), "Squadra 4");
    // B and E go with team 3, C moves from team 4 to 3 and D from 5 to 4, with boards unchanged.
    // F's board was never written, hence the zero character.
    EXPECT_EQ(squadreEScacchiere(t.giocatori()), QStringList({"A:1A", "C:3A", "D:4B", QStringLiteral("F:0") + QChar(0)}));
    EXPECT_EQ(t.stato.NumeroGiocatori, 4);
    EXPECT_EQ(t.contatore(), "4   ");
}

TEST(Squadre, DeletingPastTheLastTeamChangesNothing) {
    Torneo t(2, {membro("A", 1, 1), membro("B", 2, 1)});
    // Raw bytes are compared, so even a rewrite that altered only the padding would be noticed.
    const QByteArray squadre = t.inst.leggi("tornei\\Coppa.sqd"), giocatori = t.inst.leggi("tornei\\Coppa.plr");
    cancellaSquadra(t.ins, t.stato, 3);
    EXPECT_EQ(t.inst.leggi("tornei\\Coppa.sqd"), squadre);
    EXPECT_EQ(t.inst.leggi("tornei\\Coppa.plr"), giocatori);
}

TEST(Squadre, APairedRoundIsSeenInTheRecordOrInATeam) {
    // The temporary fixture lives until the end of the full expression, so its folder still exists
    // while the call reads from it.
    EXPECT_FALSE(turnoGiaAbbinato(Torneo(3).file()));
    EXPECT_TRUE(turnoGiaAbbinato(Torneo(3, {}, 1).file()));
    // The round in progress is 0 here, so only the opponent written into team 1's record can make
    // the answer true.
    Torneo t(2);
    {
        FileCasuale f(t.inst.percorso("tornei\\Coppa.sqd"), 512);
        Record r = f.leggiRecord(1, layoutRecordSquadra());
        r.set("AvversarioSquadra", "002");
        f.scriviRecord(1, r);
    }
    EXPECT_TRUE(turnoGiaAbbinato(t.file()));
}

// The draw as the passes do it: every exchange swaps two team records and rewrites the whole
// player file.
void sorteggioLetterale(const Installazione &inst, Casuale &casuale) {
    FileCasuale s(inst.percorso("tornei\\Coppa.sqd"), 512), g(inst.percorso("tornei\\Coppa.plr"), 512);
    const int n = s.numeroRecord();
    for (int k = 0; k < 4 * n; ++k) {
        const int b = basic::CInt(n * casuale.rnd());
        // Records start at 1, so a zero means no exchange. Skipping here also leaves the second
        // number undrawn, which shifts the rest of the sequence; drawing both numbers up front
        // would give a different result.
        if (b == 0) continue;
        const int c = basic::CInt(n * casuale.rnd());
        if (c == 0) continue;
        // Both records are read before either is written, otherwise the first write would destroy
        // one of them. When b equals c the exchange changes nothing.
        const QByteArray rb = s.leggi(b), rc = s.leggi(c);
        s.scrivi(b, rc);
        s.scrivi(c, rb);
        for (int i = 1; i <= g.numeroRecord(); ++i) {
            Record r = g.leggiRecord(i, layoutRecordGiocatore());
            const int t = int(r.val("NumeroSquadra"));
            if (t == b) r.setCifre("NumeroSquadra", c);
            else if (t == c) r.setCifre("NumeroSquadra", b);
            g.scriviRecord(i, r);
        }
    }
}

TEST(Squadre, TheDrawGivesTheBytesOfTheLiteralPasses) {
    // One team can only be exchanged with itself, two is the smallest real exchange, and seven
    // gives longer chains of them.
    for (int squadre : {1, 2, 7}) {
        std::vector<Record> g;
        for (int i = 1; i <= squadre; ++i) g.push_back(membro(QStringLiteral("G%1").arg(i), i, 1));
        // Neither of these two belongs to a team: one has an explicit 0, the other is given no
        // team at all. The draw has to treat their bytes as the literal passes do.
        g.push_back(giocatore("Zero", [](Record &r) { r.set("NumeroSquadra", "0"); }));
        g.push_back(giocatore("Vuoto"));
        Torneo a(squadre, g), b(squadre, g);
        // Equal seeds give both sides the same random sequence, which is what makes a byte
        // comparison meaningful.
        Casuale ca(12345), cb(12345);
        sorteggioSquadre(a.file(), ca);
        sorteggioLetterale(b.ins, cb);
        EXPECT_EQ(a.inst.leggi("tornei\\Coppa.sqd"), b.inst.leggi("tornei\\Coppa.sqd")) << squadre;
        EXPECT_EQ(a.inst.leggi("tornei\\Coppa.plr"), b.inst.leggi("tornei\\Coppa.plr")) << squadre;
        // Every member still sits under his own team's record.
        const std::vector<Record> tutte = a.squadre();
        for (const Record &m : a.giocatori()) {
            const int t = int(m.val("NumeroSquadra"));
            if (t > 0) {
                // mid(8) drops "Squadra " and mid(1) drops "G", so "Squadra 3" and "G3" both
                // reduce to "3". The vector counts from 0 and the team number from 1, hence t - 1.
                EXPECT_EQ(basic::Trim(tutte[t - 1].get("NomeSquadra")).mid(8), basic::Trim(m.get("CognomeNome")).mid(1));
            }
        }
    }
}

TEST(Squadre, TheRecoveryTurnsDigitBoardsIntoLetters) {
    std::vector<Record> g;
    for (const char *b : {"3", "0", "C"}) g.push_back(giocatore("X", [&](Record &r) { r.set("OrdineScacchiera", b); }));
    g.push_back(Record(layoutRecordGiocatore()));
    Torneo t(0, g);
    // Only the "3" is converted, to the third letter "C", and the result counts that one change.
    // The "0", the existing letter and the unwritten board stay as they were.
    EXPECT_EQ(recuperoVecchiTracciati(t.file()), 1);
    const std::vector<Record> dopo = t.giocatori();
    EXPECT_EQ(dopo[0].get("OrdineScacchiera"), "C");
    EXPECT_EQ(dopo[1].get("OrdineScacchiera"), "0");
    EXPECT_EQ(dopo[2].get("OrdineScacchiera"), "C");
    EXPECT_TRUE(dopo[3].maiScritto("OrdineScacchiera"));
}

TEST(Squadre, ARatingModeOutsideTheDigitsKeepsThePreviousCaption) {
    const struct {
        const char *campo;
        // "7 " is a digit and still leaves the caption alone, just as a blank does; only "2 "
        // among these cases replaces it.
        const char *atteso;
    } casi[] = {{"2 ", "2 - Elo Tagliato Performance Intera"}, {"7 ", "prima"}, {"  ", "prima"}};
    for (const auto &c : casi) {
        InstallazioneTemp inst;
        scriviTorneo(inst, {.nome = "Coppa", .modoElo = c.campo});
        Stato s;
        s.NomeFile = "Coppa";
        // Sets a recognisable caption before loading, so that an untouched value can be told from
        // a rewritten one. The load succeeds in all three cases.
        s.TipoTabellaElo = "prima";
        ASSERT_TRUE(caricaTorneoSquadre(Installazione(inst.cartella()), s));
        EXPECT_EQ(s.TipoTabellaElo, QString::fromUtf8(c.atteso)) << c.campo;
    }
}

// ---- Rosters ----

TEST(Rose, EntriesAndTheNextBoard) {
    Record s(layoutRecordSquadra());
    s.set("NomeSquadra", "  Torre  ");
    // The number is right-aligned to two characters and the name is trimmed.
    EXPECT_EQ(voceSquadra(7, s), " 7 - Torre");
    EXPECT_EQ(vociScacchiera().value(1), " 1a - Scacchiera");
    EXPECT_EQ(vociScacchiera().size(), 31);
    EXPECT_EQ(numeroDaVoce(" 7 - Torre"), 7);
    // An entry that does not begin with a number reads as 0, so callers can tell it from a team
    // entry.
    EXPECT_EQ(numeroDaVoce("Correzione Dati Precedenti"), 0);
    Torneo t(2, {membro("A", 1, 1), membro("B", 1, 2), membro("C", 1, 4), membro("D", 2, 30)});
    const Rosa uno = rosaSquadra(t.ins, t.stato, 1);
    // Boards 1, 2 and 4 are taken and the answer is 5: this is the one after the highest, not the
    // gap at 3.
    EXPECT_EQ(uno.prossima, 5);
    ASSERT_EQ(uno.voci.size(), 3u);
    // The board takes three digits and the name is padded to 25 characters, here "C" and 24
    // spaces.
    EXPECT_EQ(uno.voci[2].testo, QStringLiteral("004 - C") + QString(24, ' '));
    // This is the player's record number in the file, counted from 1; it happens to differ from
    // his board, 4.
    EXPECT_EQ(uno.voci[2].record, 3);
    EXPECT_EQ(rosaSquadra(t.ins, t.stato, 2).prossima, 31);
}

TEST(Rose, RefusalsOfSaveAndInsert) {
    Torneo t(2, {membro("A", 1, 2)});
    DatiMembro d{.nome = "rossi"};
    const struct {
        int squadra, scacchiera;
        bool intermedio;
        DatiMembro dati;
        EsitoRosa atteso;
    } casi[] = {
        {1, 1, false, {}, EsitoRosa::NomeAssente},
        {3, 1, false, d, EsitoRosa::SquadraAssente},
        {0, 1, false, d, EsitoRosa::SquadraAssente},
        {1, 2, false, d, EsitoRosa::ScacchieraOccupata},
        {1, 0, false, d, EsitoRosa::NessunaSelezione},
        {1, 0, true, d, EsitoRosa::ScacchieraMancante},
        {0, 1, true, d, EsitoRosa::SquadraAssente},
    };
    // Taken before the loop and compared after it, to show that no refusal wrote anything to the
    // player file.
    const QByteArray prima = t.inst.leggi("tornei\\Coppa.plr");
    for (const auto &c : casi) {
        const EsitoRosa e = c.intermedio ? inserimentoIntermedio(t.ins, t.stato, c.squadra, c.scacchiera, c.dati)
                                         : salvaGiocatore(t.ins, t.stato, c.squadra, c.scacchiera, 0, c.dati);
        EXPECT_EQ(e, c.atteso) << c.squadra << " " << c.scacchiera;
    }
    EXPECT_EQ(t.inst.leggi("tornei\\Coppa.plr"), prima);
}

TEST(Rose, InsertMovesTheLaterBoardsAndDeleteClosesTheGap) {
    Torneo t(2, {membro("A", 1, 1), membro("B", 1, 2), membro("C", 1, 3), membro("X", 2, 2)});
    ASSERT_EQ(inserimentoIntermedio(t.ins, t.stato, 1, 2, {.nome = "n"}), EsitoRosa::Fatto);
    // Inserting at board 2 pushes B to 3 and C to 4. X, on board 2 of the other team, stays put,
    // and the new player is appended at the end of the file with his name in capitals.
    EXPECT_EQ(squadreEScacchiere(t.giocatori()), QStringList({"A:1A", "B:1C", "C:1D", "X:2B", "N:1B"}));
    EXPECT_EQ(t.contatore(), "5   ");
    // The argument is a record number, not a board: record 2 is B, now on board 3. C then drops
    // from 4 to 3 to close the gap.
    cancellaMembro(t.ins, t.stato, 2);
    EXPECT_EQ(squadreEScacchiere(t.giocatori()), QStringList({"A:1A", "C:1C", "X:2B", "N:1B"}));
    EXPECT_EQ(t.stato.NumeroGiocatori, 4);
    EXPECT_EQ(t.contatore(), "4   ");
}

TEST(Rose, GoldenRecordsOfNewInsertedAndCorrectedMembers) {
    const DatiMembro d{"rossi mario", "cm", "1850", "rm", "010280", "42"};
    Record nuovo = recordNuovoMembro(d, 7, 2);
    Record atteso(layoutRecordGiocatore());
    atteso.set("CognomeNome", "ROSSI MARIO");
    // Set explicitly because whole records are compared, and a field written blank is not the same
    // as one never written.
    atteso.set("Citta", "");
    atteso.set("SiglaProvincia", "RM");
    atteso.set("OrdineScacchiera", "B");
    atteso.set("DataNascita", "010280");
    atteso.set("Categoria", "CM");
    atteso.set("Sesso", "M");
    atteso.set("EloCorrente", "1850");
    atteso.set("NumeroSquadra", "7");
    atteso.set("CodiceIndividuale", "42");
    EXPECT_EQ(nuovo, atteso);

    Record inserito = recordMembroInserito({"rossi", "cm", "1850", "rm", "010280", ""}, 7, 2);
    // An inserted member differs from a new one: birth date, city and sex stay unwritten even
    // though a date was passed, while the round fields are filled with spaces or dots.
    Record attesoI(layoutRecordGiocatore());
    attesoI.set("CognomeNome", "ROSSI");
    attesoI.set("SiglaProvincia", "RM");
    attesoI.set("OrdineScacchiera", "B");
    attesoI.set("Categoria", "CM");
    attesoI.set("EloCorrente", "1850");
    attesoI.set("Risultato", QString(30, ' '));
    attesoI.set("SorteggioAvversario", QString(90, ' '));
    attesoI.set("NumeroSquadra", "7");
    attesoI.set("ScacchieraTurno", QString(30, '.'));
    EXPECT_EQ(inserito, attesoI);

    Record corretto = nuovo;
    corretto.set("ScacchieraTurno", ".2" + QString(28, '.'));
    correggiMembro(corretto, {"bianchi", "cm", "1900", "rm", "", ""});
    EXPECT_EQ(basic::Trim(corretto.get("CognomeNome")), "BIANCHI");
    // A correction stores the category as typed, whereas the name is put in capitals and a new
    // record capitalises both.
    EXPECT_EQ(corretto.get("Categoria"), "cm");
    EXPECT_EQ(corretto.get("ScacchieraTurno").left(2), ".2");
    // The blank code passed in leaves the stored one alone. Team, board and round boards are kept
    // as well.
    EXPECT_EQ(basic::Trim(corretto.get("CodiceIndividuale")), "42");
    EXPECT_EQ(corretto.get("NumeroSquadra"), "7  ");
    EXPECT_EQ(corretto.get("OrdineScacchiera"), "B");
}

TEST(Rose, AThousandthPlayerIsRefused) {
    std::vector<Record> g(999, membro("A", 1, 1));
    Torneo t(1, g);
    try {
        // The team exists and board 2 is free, so the roster limit is what stops this save. It
        // arrives as an exception and not as an EsitoRosa value; FAIL() catches the case where
        // nothing is thrown.
        salvaGiocatore(t.ins, t.stato, 1, 2, 0, {.nome = "b"});
        FAIL();
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), 6);
    }
}

TEST(Rose, TheArchiveLookupBindsItsValues) {
    Torneo t(1);
    // The apostrophe would end a quoted SQL literal early, so finding the 1700 rating below
    // depends on the name being passed as a bound value.
    t.stato.NomeArchivioElo = QStringLiteral("L'Aquila");
    {
        Database db(t.inst.percorso("archivi\\database.mdb"));
        db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, Categoria, SiglaProvincia, DataDiNascita) VALUES (?, ?, ?, ?, ?)",
                  {5, "BIANCHI LUCA", "1N", "MI", QDate(1980, 2, 1)});
        // This person has neither birth date nor rating, to exercise the defaults: the date
        // becomes empty and the rating "-1".
        db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)", {6, "VERDI"});
        db.esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)", {5, "L'Aquila", 1700});
    }
    const std::optional<DatiMembro> b = membroDaArchivio(t.ins, t.stato, 5);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->nome, "BIANCHI LUCA");
    // Dates are returned as day, month and two-digit year, so 1 February 1980 becomes "010280".
    EXPECT_EQ(b->nascita, "010280");
    EXPECT_EQ(b->elo, "1700");
    EXPECT_EQ(b->codice, "5");
    const std::optional<DatiMembro> v = membroDaArchivio(t.ins, t.stato, 6);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->elo, "-1");
    EXPECT_EQ(v->nascita, "");
    EXPECT_FALSE(membroDaArchivio(t.ins, t.stato, 7));
    ASSERT_EQ(elencoArchivio(t.ins).size(), 2u);
    EXPECT_EQ(elencoArchivio(t.ins)[0].nome, "BIANCHI LUCA");
}

// ---- Members from the official lists ----

namespace {

// A list row as the window shows it.
CampoLista riga(std::map<QString, QString> valori) {
    // The map is captured by value because the returned function outlives the parameter. A column
    // absent from the row reads as an empty string.
    return [valori](const QString &c) {
        const auto it = valori.find(c);
        return it == valori.end() ? QString() : it->second;
    };
}

// The two rows deliberately disagree on name, title, FIDE rating and birth day (15 against 16
// March), so the test can tell which list supplied a value. Their column names differ too.
const std::map<QString, QString> kRossiFsi = {
    {"CognomeNome", "ROSSI MARIO"}, {"Categoria", "1N"}, {"Provincia", "MI"}, {"EloItalia", "1850"},
    {"KappaItalia", "20"},          {"IDElo", "12345"},  {"EloFide", "2100"}, {"Data di nascita", "15/03/1985"}};
const std::map<QString, QString> kRossiFide = {{"ID_NUMBER", "1234567"}, {"NAME", "Rossi, Mario"}, {"TITLE", "IM"},
                                               {"COUNTRY", "ita"},       {"RO", "2410"},          {"BIRTHDAY", "16/03/1985"}};

}  // namespace

TEST(MembriUfficiali, AcceptsCombineBothListsAndBlankFideValuesKeepTheBoxes) {
    DatiMembroUfficiale d;
    // The national row has no nation column, so this value must survive the first accept and be
    // replaced only by the second.
    d.nazioneFide = "SUI";
    accettaEloItalia(d, riga(kRossiFsi));
    EXPECT_EQ(d.nome + "|" + d.categoria + "|" + d.provincia + "|" + d.eloItalia + "|" + d.kappaItalia + "|" +
                  d.codiceFsi + "|" + d.eloFide + "|" + d.nascita + "|" + d.nazioneFide + "|" + d.idFide,
              "ROSSI MARIO|1N|MI|1850|20|12345|2100|150385|SUI|");
    // The second accept overwrites what the FIDE row supplies and leaves province, national
    // rating, its K value and national code from the first. The nation stays in lower case at this
    // stage.
    accettaEloFIDE(d, riga(kRossiFide));
    EXPECT_EQ(d.nome + "|" + d.categoria + "|" + d.provincia + "|" + d.eloItalia + "|" + d.kappaItalia + "|" +
                  d.codiceFsi + "|" + d.eloFide + "|" + d.nascita + "|" + d.nazioneFide + "|" + d.idFide,
              "Rossi, Mario|IM|MI|1850|20|12345|2410|160385|ita|1234567");

    // Title and name are blanked in separate copies, to show that each blank keeps its own
    // previous value without holding back the other field.
    std::map<QString, QString> senzaTitolo = kRossiFide, senzaNome = kRossiFide;
    senzaTitolo["TITLE"] = "  ";
    senzaNome["NAME"] = " ";
    DatiMembroUfficiale a{.nome = "A", .categoria = "CM"}, b = a;
    accettaEloFIDE(a, riga(senzaTitolo));
    accettaEloFIDE(b, riga(senzaNome));
    EXPECT_EQ(a.nome + "|" + a.categoria, "Rossi, Mario|CM");
    EXPECT_EQ(b.nome + "|" + b.categoria, "A|IM");
}

TEST(MembriUfficiali, TheCurrentRatingIsTheNationalOneWhenItReadsAboveZero) {
    const struct {
        const char *italia, *fide, *atteso;
    } casi[] = {{"0", "2100", "2100"}, {"", " 2100 ", "2100"}, {" 1850", "2400", "1850"}, {"-5", "", ""}};
    for (const auto &c : casi) {
        DatiMembroUfficiale d{.eloItalia = c.italia, .eloFide = c.fide};
        EXPECT_EQ(eloCorrenteUfficiale(d), c.atteso) << c.italia << "/" << c.fide;
        EXPECT_EQ(basic::Trim(recordNuovoMembroUfficiale(d, 1, 1).get("EloCorrente")), c.atteso);
    }
}

TEST(MembriUfficiali, GoldenRecordsOfANewAndAnInsertedMember) {
    // The values are positional and must follow the declaration order of the struct. The spaces
    // around the rating and the date check that both are trimmed.
    const DatiMembroUfficiale d{"rossi mario", "mi", "ita", "im", " 1850 ", "20", "12345", " 150385 ", "2410", "1234567"};
    Record atteso(layoutRecordGiocatore());
    atteso.set("CognomeNome", "ROSSI MARIO");
    atteso.set("Categoria", "IM");
    atteso.set("SiglaProvincia", "MI");
    atteso.set("NazioneFIDE", "ITA");
    atteso.set("EloCorrente", "1850");
    atteso.set("EloItalia", "1850");
    atteso.set("KappaCorrente", "20");
    atteso.set("KappaEloItalia", "20");
    atteso.set("CodiceIndividualeFSI", "12345");
    atteso.set("EloFide", "2410");
    atteso.set("CodiceFIDE", "1234567");
    atteso.set("NumeroSquadra", "2");
    // Copied before the board and birth date are set, because an inserted member gets a different
    // board and no birth date.
    Record inserito = atteso;
    atteso.set("OrdineScacchiera", "C");
    atteso.set("DataNascita", "150385");
    EXPECT_EQ(recordNuovoMembroUfficiale(d, 2, 3), atteso);
    // These fields must be entirely zero characters, meaning never written. The ordinary roster's
    // new record does write sex and city.
    for (const char *vuoto : {"Sesso", "Citta", "CodiceIndividuale"})
        EXPECT_EQ(atteso.get(vuoto), QString(atteso.get(vuoto).size(), QChar(0))) << vuoto;

    inserito.set("OrdineScacchiera", "B");
    inserito.set("ScacchieraTurno", QString(30, '.'));
    inserito.set("Risultato", QString(30, ' '));
    inserito.set("SorteggioAvversario", QString(90, ' '));
    EXPECT_EQ(recordMembroUfficialeInserito(d, 2, 2), inserito);
}

TEST(MembriUfficiali, SaveInsertAndTheLowestFreeBoard) {
    Torneo t(2, {membro("A", 1, 1), membro("B", 1, 2), membro("C", 1, 4)});
    // The lowest free board is the gap at 3, while the next board offered by the roster is 5, one
    // after the highest.
    EXPECT_EQ(primaScacchieraLibera(t.ins, t.stato, 1), 3);
    EXPECT_EQ(primaScacchieraLibera(t.ins, t.stato, 2), 1);
    EXPECT_EQ(rosaSquadra(t.ins, t.stato, 1).prossima, 5);

    const DatiMembroUfficiale n{.nome = "nuovo", .nascita = "010190"};
    const QByteArray prima = t.inst.leggi("tornei\\Coppa.plr");
    EXPECT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 1, 1, 0, {}), EsitoRosa::NomeAssente);
    EXPECT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 3, 1, 0, n), EsitoRosa::SquadraAssente);
    EXPECT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 1, 2, 0, n), EsitoRosa::ScacchieraOccupata);
    EXPECT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 1, 0, 0, n), EsitoRosa::NessunaSelezione);
    EXPECT_EQ(inserimentoIntermedioUfficiale(t.ins, t.stato, 1, 0, n), EsitoRosa::ScacchieraMancante);
    EXPECT_EQ(t.inst.leggi("tornei\\Coppa.plr"), prima);

    ASSERT_EQ(inserimentoIntermedioUfficiale(t.ins, t.stato, 1, 2, n), EsitoRosa::Fatto);
    // All boards from 2 up move by one, so C goes from 4 to 5 and the gap moves along with it
    // instead of being filled.
    EXPECT_EQ(squadreEScacchiere(t.giocatori()), QStringList({"A:1A", "B:1C", "C:1E", "NUOVO:1B"}));
    // The insert leaves the birth date unwritten although n has one; the plain save further down
    // stores it.
    EXPECT_EQ(t.giocatori()[3].get("DataNascita"), QString(6, QChar(0)));
    EXPECT_EQ(t.contatore(), "4   ");
    ASSERT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 2, 1, 0, n), EsitoRosa::Fatto);
    EXPECT_EQ(t.giocatori()[4].get("DataNascita"), "010190");
    EXPECT_EQ(t.stato.NumeroGiocatori, 5);
    EXPECT_EQ(t.contatore(), "5   ");
}

TEST(MembriUfficiali, ACorrectionMovesAMemberOnlyBeforeHeHasPlayed) {
    Record giocato = membro("G", 1, 2);
    // A digit in the first position means he played round 1 on board 2; dots stand for rounds
    // without a board.
    giocato.set("ScacchieraTurno", "2" + QString(29, '.'));
    Torneo t(2, {membro("A", 1, 3), giocato});
    const DatiMembroUfficiale d{.nome = "bianchi", .eloItalia = "1700", .nascita = "010180"};

    // The fifth argument is the record to correct, where 0 would add a new player. Board 0 is
    // accepted for a correction: he changes team but keeps board 3.
    ASSERT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 2, 0, 1, d), EsitoRosa::Fatto);
    std::vector<Record> g = t.giocatori();
    EXPECT_EQ(squadreEScacchiere(g), QStringList({"BIANCHI:2C", "G:1B"}));
    EXPECT_EQ(g[0].get("ScacchieraTurno"), QString(30, '.'));
    EXPECT_EQ(g[0].get("DataNascita"), "010180");
    EXPECT_EQ(t.contatore(), "2   ");

    const QByteArray prima = t.inst.leggi("tornei\\Coppa.plr");
    // The same move is refused for record 2, because he has a board stored for a round.
    EXPECT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 2, 0, 2, d), EsitoRosa::GiocatoreSchierato);
    EXPECT_EQ(testoEsito(EsitoRosa::GiocatoreSchierato),
              "Giocatore già schierato in incontri memorizzati: cambio di squadra non consentito");
    EXPECT_EQ(t.inst.leggi("tornei\\Coppa.plr"), prima);
    // In his own team the correction stands, and his round boards are kept.
    ASSERT_EQ(salvaGiocatoreUfficiale(t.ins, t.stato, 1, 0, 2, d), EsitoRosa::Fatto);
    g = t.giocatori();
    EXPECT_EQ(squadreEScacchiere(g), QStringList({"BIANCHI:2C", "BIANCHI:1B"}));
    EXPECT_EQ(g[1].get("ScacchieraTurno").left(2), "2.");
}
