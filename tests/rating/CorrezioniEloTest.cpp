// The bulk changes of rating fields: each command on one record (copied text against number text,
// the exchanges and what they give back), the loop over every whole record of the player file, and
// the menu entries with their end message.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/RecordGiocatore.h"
#include "platform/Percorsi.h"
#include "rating/CorrezioniElo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::map<std::string, QString>;
// NUL bytes stand for a field that was never written, unlike one filled with blanks. The lengths
// are the widths of the fields they go into: 4 for EloItalia and EloFide, 5 for EloCorrente.
const QString kNul4(4, QChar(0)), kNul5(5, QChar(0));

// Writes the bytes of each field directly, so a case can put NULs or a sign into it exactly as a
// player file would hold them. Fields that are not named keep what a new Record has.
Record conCampi(const Campi &campi) {
    Record r(layoutRecordGiocatore());
    for (const auto &[campo, testo] : campi) {
        QByteArray b = testo.toLatin1();
        // Fills with blanks up to the field's width: "-1650" already takes the five bytes of
        // EloCorrente and gets none.
        b.append(QByteArray(r.layout().larghezza(campo) - b.size(), ' '));
        r.setByte(campo, b);
    }
    return r;
}

struct Caso {
    const char *nome;
    CorrezioneElo correzione;
    // Only the fields listed in dopo are compared; a change to another field goes unnoticed unless
    // the case names it, as the FIDE clearing does with the country.
    Campi prima, dopo;
    // The value correggiRecordElo must return. It is false where the command leaves the record
    // alone, but true does not mean that the bytes differ: blanks replaced by blanks also count as
    // written.
    bool scritto = true;
};

}  // namespace

TEST(CorrezioniElo, EachCommandOnOneRecord) {
    // The exchange treats its two directions differently. The current field receives the other
    // field's text, so blanks stay blanks, while the other field receives a number: "-1650" needs
    // five characters, does not fit the four of EloItalia and becomes "0   ", whereas "-950" fits.
    // The FIDE copy acts only where the current rating reads 0, which blanks and NULs do and an
    // estimate such as -1650 does not.
    const Caso casi[] = {
        {"clearing writes zeros as number text",
         CorrezioneElo::AzzeramentoDatiElo,
         {{"EloCorrente", "1850 "}, {"KappaCorrente", "20"}, {"CodiceIndividuale", "123456"}},
         {{"EloCorrente", "0    "}, {"KappaCorrente", "0 "}, {"CodiceIndividuale", "0     "}}},
        {"FIDE clearing keeps the country",
         CorrezioneElo::AzzeramentoDatiFIDE,
         {{"EloFide", "2105"}, {"CodiceFIDE", "12345678"}, {"NazioneFIDE", "GER"}},
         {{"EloFide", "    "}, {"CodiceFIDE", "             "}, {"NazioneFIDE", "GER"}}},
        {"an estimate does not fit the national field",
         CorrezioneElo::InversioneItalia,
         {{"EloCorrente", "-1650"}, {"KappaCorrente", "30"}, {"EloItalia", "    "}, {"KappaEloItalia", "  "}},
         {{"EloCorrente", "     "},
          {"KappaCorrente", "  "},
          {"EloItalia", "0   "},
          {"KappaEloItalia", "30"}}},
        {"a three-digit estimate fits",
         CorrezioneElo::InversioneItalia,
         {{"EloCorrente", "-950 "}, {"KappaCorrente", "30"}, {"EloItalia", "1500"}, {"KappaEloItalia", "25"}},
         {{"EloCorrente", "1500 "},
          {"KappaCorrente", "25"},
          {"EloItalia", "-950"},
          {"KappaEloItalia", "30"}}},
        {"national pair copied",
         CorrezioneElo::EloItaliaInCorrente,
         {{"EloCorrente", "1850 "}, {"KappaCorrente", "20"}, {"EloItalia", "1700"}, {"KappaEloItalia", "15"}},
         {{"EloCorrente", "1700 "},
          {"KappaCorrente", "15"},
          {"EloItalia", "1700"},
          {"KappaEloItalia", "15"}}},
        {"empty national rating copied as blanks",
         CorrezioneElo::EloItaliaInCorrente,
         {{"EloCorrente", "1850 "}, {"EloItalia", kNul4}},
         {{"EloCorrente", "     "}}},
        {"estimate made positive",
         CorrezioneElo::CorreggiEloNegativo,
         {{"EloCorrente", "-1650"}},
         {{"EloCorrente", "1650 "}}},
        {"blank current rating becomes 0",
         CorrezioneElo::CorreggiEloNegativo,
         {{"EloCorrente", "     "}},
         {{"EloCorrente", "0    "}}},
        {"never-written current rating becomes 0",
         CorrezioneElo::CorreggiEloNegativo,
         {{"EloCorrente", kNul5}},
         {{"EloCorrente", "0    "}}},
        {"FIDE rating where the current reads 0",
         CorrezioneElo::EloFIDEInCorrente,
         {{"EloCorrente", "0    "}, {"EloFide", "2105"}},
         {{"EloCorrente", "2105 "}}},
        {"an estimate is left alone",
         CorrezioneElo::EloFIDEInCorrente,
         {{"EloCorrente", "-1650"}, {"EloFide", "2105"}},
         {{"EloCorrente", "-1650"}},
         false},
        {"never-written current rating replaced",
         CorrezioneElo::EloFIDEInCorrente,
         {{"EloCorrente", kNul5}, {"EloFide", "2105"}},
         {{"EloCorrente", "2105 "}}},
        {"no FIDE rating gives a blank current one",
         CorrezioneElo::EloFIDEInCorrente,
         {{"EloCorrente", "     "}, {"EloFide", kNul4}},
         {{"EloCorrente", "     "}}},
    };
    for (const Caso &c : casi) {
        Record r = conCampi(c.prima);
        EXPECT_EQ(correggiRecordElo(r, c.correzione), c.scritto) << c.nome;
        // The comparison takes in the whole width, so the blanks after a number are part of what
        // is expected.
        for (const auto &[campo, testo] : c.dopo) EXPECT_EQ(r.get(campo), testo) << c.nome << " " << campo;
    }
}

TEST(CorrezioniElo, AnExchangeDoneTwiceGivesBackTheNumbers) {
    struct {
        const char *nome;
        // dopoDue is kept apart from prima because the second exchange gives back the numbers but
        // not always the text. An empty second pair moves into the current fields as blanks, and
        // on the way back these are written as the number 0.
        Campi prima, dopoUna, dopoDue;
    } casi[] = {
        {"both pairs set",
         {{"EloCorrente", "1850 "},
          {"KappaCorrente", "20"},
          {"EloSecondario", "1700"},
          {"KappaSecondario", "15"}},
         {{"EloCorrente", "1700 "},
          {"KappaCorrente", "15"},
          {"EloSecondario", "1850"},
          {"KappaSecondario", "20"}},
         {{"EloCorrente", "1850 "},
          {"KappaCorrente", "20"},
          {"EloSecondario", "1700"},
          {"KappaSecondario", "15"}}},
        {"second pair empty",
         {{"EloCorrente", "1850 "},
          {"KappaCorrente", "20"},
          {"EloSecondario", "    "},
          {"KappaSecondario", "  "}},
         {{"EloCorrente", "     "},
          {"KappaCorrente", "  "},
          {"EloSecondario", "1850"},
          {"KappaSecondario", "20"}},
         {{"EloCorrente", "1850 "},
          {"KappaCorrente", "20"},
          {"EloSecondario", "0   "},
          {"KappaSecondario", "0 "}}},
    };
    for (const auto &c : casi) {
        Record r = conCampi(c.prima);
        correggiRecordElo(r, CorrezioneElo::InversioneSecondario);
        for (const auto &[campo, testo] : c.dopoUna) EXPECT_EQ(r.get(campo), testo) << c.nome << " " << campo;
        // Works on the record left by the first call, not on a fresh one.
        correggiRecordElo(r, CorrezioneElo::InversioneSecondario);
        for (const auto &[campo, testo] : c.dopoDue) EXPECT_EQ(r.get(campo), testo) << c.nome << " " << campo;
    }
}

TEST(CorrezioniElo, EveryWholeRecordOfTheFileIsChangedAndTheTailKept) {
    InstallazioneTemp inst;
    // A withdrawn player and a BYE are among the records because the loop must not pass over them.
    std::vector<Record> g = {
        giocatore("ROSSI MARIO", [](Record &r) { r.set("EloCorrente", "1850"); }),
        giocatore("RITIRATO PIO",
                  [](Record &r) {
                      r.set("EloCorrente", "-1650");
                      r.set("Ritirato", "R");
                  }),
        giocatore("BYE", [](Record &r) { r.set("KappaCorrente", "30"); }),
    };
    scriviGiocatori(inst, "Prova", g);
    const QString file = fileGiocatori(inst, "Prova");
    // Too few bytes to make a whole record: the file still reads back as three players, and the
    // loop has to leave these bytes where they are.
    const QByteArray coda(100, 'x');
    inst.scrivi(file, inst.leggi(file) + coda);

    correggiEloGiocatori(Installazione(inst.cartella()), "Prova", CorrezioneElo::AzzeramentoDatiElo);

    const std::vector<Record> dopo = leggiGiocatori(inst, "Prova");
    // Has to hold before dopo[1] is used below.
    ASSERT_EQ(dopo.size(), 3u);
    // Each record must show all three zeros, also in fields the fixture never set, such as the K
    // of the first player.
    for (const Record &r : dopo) {
        EXPECT_EQ(r.get("EloCorrente"), "0    ");
        EXPECT_EQ(r.get("KappaCorrente"), "0 ");
        EXPECT_EQ(r.get("CodiceIndividuale"), "0     ");
    }
    // A field outside the command's three has to come through the rewriting of the record
    // unchanged.
    EXPECT_EQ(dopo[1].get("Ritirato"), "R");
    EXPECT_EQ(inst.leggi(file).right(100), coda);
}

TEST(CorrezioniElo, TheMenuEntriesEndWithTheirMessageAlsoOnAnEmptyPlayerFile) {
    // Goes through the program's own list of entries, so an entry added there is tested here
    // without further work.
    for (const VoceCorrezioneElo &v : vociCorrezioneElo()) {
        // A new application for each entry, so that no message or unused answer carries over to
        // the next.
        AppTest t;
        scriviTorneo(t.installazione, {.turni = 1});
        scriviGiocatori(t.installazione, "Prova", {});
        frmTorneo &f = avviaFinestraTorneo(t);
        // Only the messages that come after this point are counted, whatever the opening of the
        // window may have shown.
        const size_t prima = t.ui().prompts().size();
        if (v.messaggioFatto) t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, v.voce);
        const auto &p = t.ui().prompts();
        // An entry without an end message must show none at all. The check stops the test before
        // back() is called on what could be an empty list.
        ASSERT_EQ(p.size() - prima, v.messaggioFatto ? 1u : 0u) << v.voce;
        if (v.messaggioFatto) {
            EXPECT_EQ(p.back().testo, "FATTO!") << v.voce;
            EXPECT_EQ(p.back().titolo, "Fine operazione") << v.voce;
        }
        // The queued answer must have been used up by the end message.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u) << v.voce;
    }
}

TEST(CorrezioniElo, CorrectingNegativeRatingsFromTheMenuReachesEveryPlayer) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 1});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("ALFA", [](Record &r) { r.set("EloCorrente", "-1650"); }),
                     giocatore("BETA", [](Record &r) { r.set("EloCorrente", "1700"); })});
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuCorreggiEloNegativo");
    // Read again from the file on disk, so the check does not depend on what the window holds in
    // memory.
    const std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
    EXPECT_EQ(dopo[0].get("EloCorrente"), "1650 ");
    // A positive rating keeps its value, so the command can be run on a file where only some of
    // the ratings are estimates.
    EXPECT_EQ(dopo[1].get("EloCorrente"), "1700 ");
}
