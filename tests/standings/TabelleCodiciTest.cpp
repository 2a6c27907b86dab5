// The two tables of codes that the data carries: the result codes of the player records and the
// tournament type letters. Every value is written here as data, so a changed table entry shows.
#include <gtest/gtest.h>

#include "core/Ricerche.h"
#include "core/TipiTorneo.h"
#include "standings/CodiciRisultato.h"
#include "standings/Punteggio.h"
#include "standings/Risultati.h"

using namespace talmor;

namespace {

const QString kMezzo(QChar(0xBD));

TEST(TabelleCodici, ResultCodes) {
    // The columns are independent facts about a code and cannot be derived from one another: "a"
    // is a win that was not played, and "x" is worth half a point without being a played game.
    struct Caso {
        QString codice;
        double punti;
        bool vittoria, giocata;
        // The share of the opponent's points that the game adds to Sonneborn-Berger. A bye win "A"
        // scores 1 point but adds 0 here, while a forfeit win "a" adds the full share.
        double sonneborn;
        // The sign of the game between two players: +1 for a win, -1 for a loss, 0 for a draw.
        // Byes are 0 as well, because they decide nothing between two players.
        int scontro;
        QString testo, scacchiera;
        bool assenza = false;  // listed among the absences of the homologation tables
    } casi[] = {
        {"1", 1, true, true, 1, +1, "1", "1 - 0"},
        {"0", 0, false, true, 0, -1, "0", "0 - 1"},
        {kMezzo, 0.5, false, true, 0.5, 0, kMezzo, kMezzo + " - " + kMezzo},
        {"a", 1, true, false, 1, +1, "1F", "1 - 0 Forfait"},
        {"b", 0, false, false, 0, -1, "0F", "0 - 1 Forfait", true},
        {"A", 1, true, false, 0, 0, "1B", "1 - 0 Bye"},
        {"B", 0, false, false, 0, 0, "0B", "0 - 1 Bye"},
        {"x", 0.5, false, false, 0.5, 0, kMezzo + "S", kMezzo + " - " + kMezzo + " Aggiorn."},
    };
    // The loop reads both tables by the same index, so the sizes must agree first. A code added to
    // the table fails here until it gets a row above.
    ASSERT_EQ(codiciRisultato().size(), std::size(casi));
    for (size_t i = 0; i < std::size(casi); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(c.codice.toStdString());
        // The order of the entries is checked too, not only their content.
        EXPECT_EQ(codiciRisultato()[i].codice, c.codice[0]);
        const CodiceRisultato *r = codiceRisultato(c.codice);
        ASSERT_NE(r, nullptr);
        // The addresses are compared: a lookup by string and one by character must give the same
        // entry, not just equal ones.
        EXPECT_EQ(r, codiceRisultato(c.codice[0]));
        EXPECT_EQ(r->punti, c.punti);
        EXPECT_EQ(r->vittoria, c.vittoria);
        EXPECT_EQ(r->giocata, c.giocata);
        EXPECT_EQ(r->quotaSonneborn, c.sonneborn);
        EXPECT_EQ(r->scontroDiretto, c.scontro);
        EXPECT_EQ(r->testo, c.testo);
        EXPECT_EQ(r->testoScacchiera, c.scacchiera);
        EXPECT_EQ(r->assenza, c.assenza);
        // The named procedures read the same entries.
        EXPECT_EQ(funCalcolaPuntiDaRisultato(c.codice), c.punti);
        EXPECT_EQ(puntiRisultato(c.codice[0]), c.punti);
        EXPECT_EQ(vittoria(c.codice[0]), c.vittoria);
        EXPECT_EQ(funDecodificaRisultati(c.codice), c.testo);
    }
    // The whole string has to match. "1 " and "ab" begin with a valid code and are still not
    // found, and neither is the NUL of a field never written.
    for (const QString &nessuno : {QString(), QString("."), QString(" "), QString("X"), QString("1 "),
                                   QString("ab"), QString(QChar(0))}) {
        SCOPED_TRACE(nessuno.toStdString());
        EXPECT_EQ(codiceRisultato(nessuno), nullptr);
        // An unknown code has no score at all, which a caller can tell from the 0 points of a
        // loss.
        EXPECT_EQ(funCalcolaPuntiDaRisultato(nessuno), std::nullopt);
        EXPECT_EQ(funDecodificaRisultati(nessuno), QString());
    }
}

TEST(TabelleCodici, TournamentTypes) {
    using A = Accoppiamento;
    using S = Spareggio;
    struct Caso {
        char lettera;
        // The two texts differ only for 'U', where one has "Ind.Svizz." and the other
        // "Ind.Svizzero", so a mix-up of the fields shows in that row alone.
        const char *testo, *descrizione;
        bool squadre;
        Spareggio spareggio;
        // Nessuno and NonSupportato are separate values: 'U' has the first, while 'B' to 'F' have
        // the second, which is also what an unknown letter gets.
        Accoppiamento accoppiamento;
        // Rows that leave this out still check it, since the default is compared as an empty text.
        // 'T' has an icon but no homologation text.
        const char *icona = "";  // the event window's member grid
        const char *omologazione = "";  // the homologation tables' pairing system
    } casi[] = {
        {'A', "A - Individuale Italo Svizzero", "A - Individuale Italo Svizzero", false, S::Buchholz, A::ItaloSvizzero,
         "itasvi.ico", "Individuale Italo Svizzero"},
        {'B', "B - Individuale Scheveningen", "B - Individuale Scheveningen", false, S::Nessuno, A::NonSupportato},
        {'C', "C - Individuale Eliminazione pura senza rientro", "C - Individuale Eliminazione pura senza rientro",
         false, S::Nessuno, A::NonSupportato},
        {'D', "D - Individuale Eliminazione pura con rientro", "D - Individuale Eliminazione pura con rientro", false,
         S::Nessuno, A::NonSupportato},
        {'E', "E - Squadre all'italiana", "E - Squadre all'italiana", true, S::Buchholz, A::NonSupportato},
        {'F', "F - Squadre italo-svizzero", "F - Squadre italo-svizzero", true, S::Buchholz, A::NonSupportato},
        {'I', "I - Individuale Italiana", "I - Individuale Italiana", false, S::SonnebornBerger, A::Italiana,
         "flag_ita.ico", "Individuale Italiana"},
        {'S', "S - Individuale Svizzero", "S - Individuale Svizzero", false, S::Buchholz, A::Svizzero,
         "flag_svi.ico", "Individuale Svizzero"},
        {'T', "T - Ind.Svizzero Accelerato", "T - Ind.Svizzero Accelerato", false, S::Nessuno,
         A::SvizzeroAccelerato, "flag_svi.ico"},
        {'U', "U - Ind.Svizz.Iper-Accelerato", "U - Ind.Svizzero Iper-Accelerato", false, S::Nessuno, A::Nessuno},
    };
    ASSERT_EQ(tipiAccoppiamento().size(), std::size(casi));
    for (size_t i = 0; i < std::size(casi); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(c.lettera);
        // The lookup returns a reference and not a pointer, so it needs no null check. An unknown
        // letter is recognised by the null `lettera` of the entry returned.
        const TipoTorneo &t = tipoTorneo(QString(QChar(c.lettera)));
        EXPECT_EQ(tipiAccoppiamento()[i].lettera, QChar(c.lettera));
        EXPECT_EQ(t.lettera, QChar(c.lettera));
        EXPECT_EQ(t.testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(t.descrizione, QString::fromUtf8(c.descrizione));
        EXPECT_EQ(t.squadre, c.squadre);
        EXPECT_EQ(t.spareggio, c.spareggio);
        EXPECT_EQ(t.accoppiamento, c.accoppiamento);
        EXPECT_EQ(t.icona, QString::fromUtf8(c.icona));
        EXPECT_EQ(t.omologazione, QString::fromUtf8(c.omologazione));
        EXPECT_EQ(testoTipoAccoppiamento(QChar(c.lettera)), QString::fromUtf8(c.testo));
        EXPECT_EQ(funDescrizioneTipoTorneo(QString(QChar(c.lettera))), QString::fromUtf8(c.descrizione));
    }
    // Only the one letter itself names a type: no lower case, no list text, nothing around it.
    for (const QString &ignoto : {QString(), QString("s"), QString("S - Individuale Svizzero"), QString("Z"),
                                  QString("SS"), QString(" S"), QString(QChar(0))}) {
        SCOPED_TRACE(ignoto.toStdString());
        // The entry for an unknown type has neutral values: no text, not a team event, no
        // tie-break and a pairing that is not supported.
        const TipoTorneo &t = tipoTorneo(ignoto);
        EXPECT_TRUE(t.lettera.isNull());
        EXPECT_TRUE(t.testo.isEmpty());
        EXPECT_FALSE(t.squadre);
        EXPECT_EQ(t.spareggio, S::Nessuno);
        EXPECT_EQ(t.accoppiamento, A::NonSupportato);
    }
}

}  // namespace

// These points differ from the player's own in one code only: "A" gives the player 1 and the team
// 0.
TEST(TabelleCodici, WhatAGameAddsToItsTeamOnItsBoard) {
    // Exact and case-sensitive: a forfeit win and an adjourned draw count, a bye win does not.
    const std::pair<QString, double> casi[] = {{"1", 1},   {"a", 1}, {kMezzo, 0.5}, {"x", 0.5},
                                               {"0", 0},   {"b", 0}, {"A", 0},      {"B", 0}};
    for (const auto &[codice, punti] : casi) {
        // The check must come before the next line, which reads through the pointer.
        ASSERT_NE(codiceRisultato(codice), nullptr) << codice.toStdString();
        EXPECT_EQ(codiceRisultato(codice)->puntiScacchieraSquadra, punti) << codice.toStdString();
    }
}
