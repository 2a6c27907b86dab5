// A player's round as the tournament's own records count it for the Swiss rules, and the check that
// the records are the exchange file's players before they are used.
#include <gtest/gtest.h>

#include "engine/RegistriTorneo.h"

using namespace talmor::engine;

// Runs a table of single rounds through turnoDaRegistro and compares kind, opponent, colour and
// points. The opponent's number changes the meaning of a code: '1' against 7 is a game won, while
// '1' against 0 is an assigned bye. A '.' against 7 still counts as a game with its colour, worth
// 0 points. The forfeit codes keep the opponent but lose the colour, and their upper and lower
// case forms count alike.
TEST(RegistriTorneo, EachRecordedRoundCountsAsTheRulesSay) {
    // The first three fields are the record as stored, the other four what the conversion must
    // make of it.
    struct Caso {
        int avversario;
        char16_t colore, risultato;
        TipoTurno tipo;
        int avversarioContato;
        std::optional<Colore> coloreContato;
        double punti;
    } casi[] = {
        {7, u'b', u'1', TipoTurno::Partita, 7, Colore::Bianco, 1},
        {7, u'n', u'\u00BD', TipoTurno::Partita, 7, Colore::Nero, 0.5},
        {7, u'n', u'0', TipoTurno::Partita, 7, Colore::Nero, 0},
        {7, u'b', u'.', TipoTurno::Partita, 7, Colore::Bianco, 0},
        {7, u'b', u'a', TipoTurno::VittoriaForfait, 7, std::nullopt, 1},
        {7, u'n', u'A', TipoTurno::VittoriaForfait, 7, std::nullopt, 1},
        {7, u'b', u'b', TipoTurno::SconfittaForfait, 7, std::nullopt, 0},
        {7, u'n', u'B', TipoTurno::SconfittaForfait, 7, std::nullopt, 0},
        {0, u'x', u'A', TipoTurno::RiposoAssegnato, 0, std::nullopt, 1},
        {0, u'x', u'1', TipoTurno::RiposoAssegnato, 0, std::nullopt, 1},
        {0, u'x', u'\u00BD', TipoTurno::RiposoMezzo, 0, std::nullopt, 0.5},
        {0, u'x', u'b', TipoTurno::Assente, 0, std::nullopt, 0},
        {0, u'x', u'B', TipoTurno::Assente, 0, std::nullopt, 0},
    };
    for (const Caso &c : casi) {
        const TurnoStorico t = turnoDaRegistro({c.avversario, QChar(c.colore), QChar(c.risultato)});
        // Names the failing row by result and opponent, as the same code occurs with and without
        // an opponent.
        const std::string nome = QString(QChar(c.risultato)).toStdString() + " against " + std::to_string(c.avversario);
        EXPECT_EQ(t.tipo, c.tipo) << nome;
        EXPECT_EQ(t.avversario, c.avversarioContato) << nome;
        EXPECT_EQ(t.colore, c.coloreContato) << nome;
        EXPECT_EQ(t.punti, c.punti) << nome;
    }
}

TEST(RegistriTorneo, RecordsServeOnlyWhenTheyAreTheFilesPlayersAndTheDummyGivesTheBye) {
    // Builds a record with the name padded to 25 characters and 30 round slots. Each opponent
    // given fills one slot as a win with White, and the remaining slots have opponent 0 and dots.
    auto registro = [](const char *nome, std::vector<int> avversari) {
        GiocatoreRegistrato g{.nome = QString::fromLatin1(nome).leftJustified(25)};
        for (int a : avversari) g.turni.push_back({a, u'b', u'1'});
        g.turni.resize(30, {0, u'.', u'.'});
        return g;
    };
    // The same rounds as the exchange file tells them: one point with White each and no kind set,
    // so that the functions under test have to settle it.
    auto storia = [](int numero, std::vector<int> avversari) {
        StoriaGiocatore s{.numero = numero};
        for (int a : avversari) s.turni.push_back({.avversario = a, .punti = 1, .colore = Colore::Bianco});
        return s;
    };
    const std::vector<GiocatoreRegistrato> registri = {registro("ROSSI MARIO", {2}), registro("BIANCHI ANNA", {1}),
                                                       registro("ZZ - FORFAIT", {0})};
    const std::vector<StoriaGiocatore> storie = {storia(1, {2}), storia(2, {1}), storia(3, {0})};
    // Padding after a name does not matter, neither the record's nor the three spaces after the
    // dummy's name here.
    EXPECT_TRUE(stessiGiocatori(registri, storie, {"ROSSI MARIO", "BIANCHI ANNA", "ZZ - FORFAIT   "}, 25));
    // With a width of 8 only the first eight characters count, so "ROSSI MA" matches "ROSSI
    // MARIO".
    EXPECT_TRUE(stessiGiocatori(registri, storie, {"ROSSI MA", "BIANCHI ", "ZZ - FOR"}, 8));
    EXPECT_FALSE(stessiGiocatori(registri, storie, {"ROSSI MARIO", "BIANCHI ANNA", "VERDI"}, 25));
    // The names all match, but the opponents of round 1 differ, and that alone is enough to refuse
    // the records.
    EXPECT_FALSE(stessiGiocatori(registri, {storia(1, {3}), storia(2, {0}), storia(3, {1})},
                                 {"ROSSI MARIO", "BIANCHI ANNA", "ZZ - FORFAIT"}, 25));
    // Two players in the file against three records: a matching beginning is not sufficient.
    EXPECT_FALSE(stessiGiocatori(registri, {storia(1, {2}), storia(2, {1})}, {"ROSSI MARIO", "BIANCHI ANNA"}, 25));

    // Round 1: 1-3 with 3 the dummy, 2 absent. The dummy is not paired; 1 had the bye.
    std::vector<StoriaGiocatore> campo = {storia(1, {3}), storia(2, {0}), storia(3, {1})};
    // Replaces the whole round, because storia gave player 2 a point and a colour that an absent
    // player must not have.
    campo[1].turni[0] = {.punti = 0};
    // Returns the dummy's number, found by its name: the last call of this group, with "VERDI" in
    // its place, returns 0.
    EXPECT_EQ(togliFittizio(campo, {"ROSSI MARIO", "BIANCHI ANNA", "ZZ - FORFAIT"}), 3);
    EXPECT_TRUE(campo[2].ritirato);
    EXPECT_FALSE(campo[0].ritirato);
    // The game against the dummy becomes a bye: opponent and colour go, the point stays.
    EXPECT_EQ(campo[0].turni[0].tipo, TipoTurno::RiposoAssegnato);
    EXPECT_EQ(campo[0].turni[0].avversario, 0);
    EXPECT_EQ(campo[0].turni[0].colore, std::nullopt);
    EXPECT_EQ(campo[0].turni[0].punti, 1);
    EXPECT_EQ(campo[1].turni[0].tipo, std::nullopt);
    EXPECT_EQ(togliFittizio(campo, {"ROSSI MARIO", "BIANCHI ANNA", "VERDI"}), 0);

    // The records complete the file: the withdrawn mark, the forfeit, a half-point bye asked for round 2.
    std::vector<GiocatoreRegistrato> completi = {registro("ROSSI MARIO", {2}), registro("BIANCHI ANNA", {1}),
                                                 registro("VERDI LUCA", {0})};
    completi[0].turni[0].risultato = u'a';
    completi[1].turni[0].risultato = u'b';
    completi[1].ritirato = true;
    // Slots count from 0, so this is round 2, a round the file's histories do not reach yet.
    completi[2].turni[1].risultato = u'\u00BD';
    std::vector<StoriaGiocatore> file = {storia(1, {2}), storia(2, {1}), storia(3, {0})};
    // The last argument is the round about to be paired. A bye recorded for it takes player 3 out
    // as if withdrawn, though his record has no such mark.
    completaDaiRegistri(file, completi, 2);
    EXPECT_EQ(file[0].turni[0].tipo, TipoTurno::VittoriaForfait);
    EXPECT_EQ(file[0].turni[0].colore, std::nullopt);
    EXPECT_EQ(file[1].turni[0].tipo, TipoTurno::SconfittaForfait);
    // The file gave player 2 one point; the forfeit in the records overrides it.
    EXPECT_EQ(file[1].turni[0].punti, 0);
    EXPECT_FALSE(file[0].ritirato);
    EXPECT_TRUE(file[1].ritirato);
    EXPECT_TRUE(file[2].ritirato);
    // Starts from fresh histories, since the call before has already marked player 3 as withdrawn.
    // For round 3 his slot is empty, so he stays in the field.
    completaDaiRegistri(file = {storia(1, {2}), storia(2, {1}), storia(3, {0})}, completi, 3);
    EXPECT_FALSE(file[2].ritirato) << "the half-point bye is for round 2 only";
}
