/*
 * Checks fixed-length records whose fields are found by name in a layout table. A LayoutRecord
 * turns a list of names and widths into offsets, and a Record lays that table over a block of
 * bytes, padding or cutting each text to its field. The tests write fields, pass the bytes to a
 * second Record and read them back, so the byte format is checked along with the values. The
 * layout is constant and shared; each Record is local to its test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Record.h"

using namespace talmor;

namespace {

// A 512-byte record of many fields, as a layout table.
const LayoutRecord Torneo("RecordTorneo",
                          {{"idTorneo", 3},
                           {"DataInizio", 8},
                           {"DataFine", 8},
                           {"OrarioInizio", 5},
                           {"Localita", 20},
                           {"Provincia", 2},
                           {"CircoloOrganizzatore", 2},
                           {nullptr, 5},
                           {nullptr, 13},
                           {"Denominazione", 20},
                           {"Responsabile", 20},
                           {"TelResponsabile", 14},
                           {"Arbitro", 20},
                           {"Status", 1},
                           {"NumPartecipanti", 4},
                           {"MediaElo", 4},
                           {"TipoGara", 12},
                           {"Validita", 1},
                           {"Vincitore", 25},
                           {"VincitoreP", 25},
                           {"VincitoreG", 25},
                           {"VincitoreC", 25},
                           {"VincitoreA", 25},
                           {"NomeFile", 40},
                           {"TempoDiRiflessione", 10},
                           {"NumeroTurni", 2},
                           {"Regolamento", 10},
                           {"EloItalia", 2},
                           {"Titolo1", 30},
                           {"Titolo2", 30},
                           {"Titolo3", 30},
                           {"NumeroGiocatori", 4},
                           {"TurnoInCorso", 2},
                           {"TurnoAttivo", 2},
                           {"TipoTorneo", 3},
                           {"NomeArchivioElo", 20},
                           {"TipoTabellaElo", 2},
                           {"SquadreColoreScacchiera", 1},
                           {"SquadrePuntiSquadra", 1},
                           {"NumeroGiocatoriSquadra", 2},
                           {"SquadreElencoOrdinato", 1},
                           {"ConfigurazioneClassificheSpeciali", 7},
                           {"NumeroRisultatiGruppo", 1},
                           {"StatusAggiornamentoElo", 1},
                           {"QualificaArbitro", 3},
                           {"DataOmologazione", 6},
                           {"Composizione", 14},
                           {"TipoAccoppiamento", 1}},
                          512);

// What get returns for a field of width `n` that was never written: `n` NUL characters, which is
// not the same as an empty string.
QString nul(int n) {
    return QString(n, QChar(0));
}

}  // namespace

TEST(Record, LayoutComputesOffsetsFromTheTable) {
    EXPECT_EQ(Torneo.lunghezza(), 512);
    EXPECT_EQ(Torneo.numeroCampi(), 48);
    // The seven fields before it take 48 bytes and the two unnamed ones 5 and 13 more, which makes
    // 66. Unnamed fields therefore move the offsets although nobody can ask for them by name.
    EXPECT_EQ(Torneo.offset("Denominazione"), 66);
    EXPECT_EQ(Torneo.offset("NomeFile"), 287);
    EXPECT_EQ(Torneo.offset("NumeroGiocatori"), 441);
    // The last field is one byte wide at 511, so the record ends exactly at 512.
    EXPECT_EQ(Torneo.offset("TipoAccoppiamento"), 511);
    EXPECT_EQ(Torneo.larghezza("Composizione"), 14);
    EXPECT_TRUE(Torneo.contiene("Titolo1"));
    EXPECT_FALSE(Torneo.contiene("titolo1"));  // exact names
    EXPECT_THROW(Torneo.campo("titolo1"), std::logic_error);
}

TEST(Record, LayoutMistakesAreProgrammingErrors) {
    // The widths add up to 7 where 8 is declared. The declared total is optional, as the next two
    // layouts show, but when given it must agree.
    EXPECT_THROW(LayoutRecord("X", {{"a", 3}, {"b", 4}}, 8), std::logic_error);
    EXPECT_THROW(LayoutRecord("X", {{"a", 3}, {"a", 4}}), std::logic_error);
    EXPECT_THROW(LayoutRecord("X", {{"a", 0}}), std::logic_error);
    // A record accepts only a block of exactly its layout's length; 511 bytes are one short.
    EXPECT_THROW(Record(Torneo, QByteArray(511, '\0')), std::logic_error);
}

TEST(Record, FiveHundredTwelveBytesWrittenAndReadBackFieldByField) {
    Record r(Torneo);
    // A new record is all NUL bytes, and this is what later tells an unwritten field from a blank
    // one.
    EXPECT_EQ(r.byte(), QByteArray(512, '\0'));
    r.set("DataInizio", QStringLiteral("01/02/24"));
    r.set("Localita", QStringLiteral("Città"));
    r.set("Provincia", QStringLiteral("MI"));
    r.set("Arbitro", QStringLiteral("ROSSI MARIO"));
    r.set("NomeFile", QStringLiteral("Prova"));
    r.setCifre("NumeroTurni", 9);
    // Longer than the 30 bytes of the field, so it is cut after "titolo t" with no error.
    r.set("Titolo1", QStringLiteral("Torneo ½ lampo con un titolo troppo lungo"));
    // Writing an empty text still counts as writing: the field becomes 30 blanks and is no longer
    // NUL.
    r.set("Titolo2", QString());
    // setNumero puts a blank where a minus sign would stand, giving " 24 " in four bytes. setCifre
    // leaves that blank out, so 9 becomes "9 " in two.
    r.setNumero("NumeroGiocatori", 24);
    r.setCifre("TurnoInCorso", 0);
    // Only the first two characters fit, so the code "0 " is stored and the description is lost.
    r.set("TipoTabellaElo", QStringLiteral("0 - Elo Intero Performance Intera"));
    r.set("Composizione", QStringLiteral("Under 12-14-16"));
    r.set("TipoAccoppiamento", QStringLiteral("S"));

    // Through the bytes, as a file would hold them.
    const Record letto(Torneo, r.byte());
    // The fields written above as they must read back, at full width with their padding. A named
    // field missing from this map is expected to be still NUL.
    const std::map<std::string, QString> scritti = {
        {"DataInizio", QStringLiteral("01/02/24")},
        {"Localita", QStringLiteral("Città") + QString(15, u' ')},
        {"Provincia", QStringLiteral("MI")},
        {"Arbitro", QStringLiteral("ROSSI MARIO") + QString(9, u' ')},
        {"NomeFile", QStringLiteral("Prova") + QString(35, u' ')},
        {"NumeroTurni", QStringLiteral("9 ")},
        {"Titolo1", QStringLiteral("Torneo ½ lampo con un titolo t")},
        {"Titolo2", QString(30, u' ')},
        {"NumeroGiocatori", QStringLiteral(" 24 ")},
        {"TurnoInCorso", QStringLiteral("0 ")},
        {"TipoTabellaElo", QStringLiteral("0 ")},
        {"Composizione", QStringLiteral("Under 12-14-16")},
        {"TipoAccoppiamento", QStringLiteral("S")},
    };
    int totale = 0;
    for (int i = 0; i < Torneo.numeroCampi(); ++i) {
        const auto &c = Torneo.campo(i);
        totale += c.larghezza;
        // An unnamed field cannot be reached through get, so its raw bytes are checked: writing
        // the neighbours must not have spilled into it.
        if (c.nome.empty()) {
            EXPECT_EQ(letto.byte().mid(c.offset, c.larghezza), QByteArray(c.larghezza, '\0'));
            continue;
        }
        const auto it = scritti.find(c.nome);
        const QString atteso = it != scritti.end() ? it->second : nul(c.larghezza);
        EXPECT_EQ(letto.get(c.nome), atteso) << c.nome;
        EXPECT_EQ(letto.get(c.nome).size(), c.larghezza) << c.nome;
        EXPECT_EQ(letto.maiScritto(c.nome), it == scritti.end()) << c.nome;
    }
    // The loop has visited all the fields, so this sum shows that no byte of the record went
    // unchecked.
    EXPECT_EQ(totale, 512);
    // Titolo1 starts at 351 and "Torneo " takes 7 bytes, so the sign is at 358. In UTF-8 it would
    // take two bytes and shift the rest of the field.
    EXPECT_EQ(letto.byte().mid(351 + 7, 1), QByteArray("\xBD"));  // "½" is one byte
    EXPECT_EQ(letto.byte().mid(441, 4), QByteArray(" 24 "));
    EXPECT_EQ(letto.byte()[511], 'S');
}

TEST(Record, NumbersReadLenientlyOrStrictly) {
    Record r(Torneo);
    // val reads a field without a number as 0, so it cannot tell that from a stored zero.
    // interoStretto gives no value in that case, for NUL bytes and for blanks alike.
    EXPECT_EQ(r.val("NumeroGiocatori"), 0);  // NUL bytes: 0
    EXPECT_EQ(r.interoStretto("NumeroGiocatori"), std::nullopt);
    r.set("NumeroGiocatori", QStringLiteral("    "));
    EXPECT_EQ(r.interoStretto("NumeroGiocatori"), std::nullopt);
    r.setNumero("NumeroGiocatori", 24);
    // The strict reading still accepts the blanks around the digits in " 24 ".
    EXPECT_EQ(r.interoStretto("NumeroGiocatori"), 24);
    r.setNumero("MediaElo", -3);
    // The minus sign takes the place of the leading blank, so the digit stays in the same column
    // as for a positive number.
    EXPECT_EQ(r.get("MediaElo"), QStringLiteral("-3  "));
    r.setNumero("TipoGara", 4.5);
    EXPECT_EQ(r.get("TipoGara"), QStringLiteral(" 4.5") + QString(8, u' '));
    EXPECT_EQ(r.val("TipoGara"), 4.5);
    r.setCifre("TurnoAttivo", -3);
    EXPECT_EQ(r.get("TurnoAttivo"), QStringLiteral("-3"));
    // The leading digits are the ones kept: 123 in two bytes becomes 12, with no error.
    r.setCifre("NumeroTurni", 123);  // cut to the width
    EXPECT_EQ(r.get("NumeroTurni"), QStringLiteral("12"));
}

TEST(Record, RawFieldBytes) {
    Record r(Torneo);
    // The length is given because a QByteArray built from a plain C string would stop at the NUL.
    r.setByte("Provincia", QByteArray("\x00X", 2));
    // The field counts as never written even though its second byte is "X": not all of its bytes
    // need to be NUL.
    EXPECT_TRUE(r.maiScritto("Provincia"));
    EXPECT_EQ(r.get("Provincia"), QString(QChar(0)) + QStringLiteral("X"));
    EXPECT_EQ(r.getByte("Provincia"), QByteArray("\x00X", 2));
    // Raw bytes are neither padded nor cut, so one byte for a field of two is refused, unlike a
    // short text given to set.
    EXPECT_THROW(r.setByte("Provincia", QByteArray("X")), std::logic_error);
    QByteArray tutto(512, 'z');
    // Without a field name the call replaces the whole record, and the fields then read from the
    // new bytes.
    r.setByte(tutto);
    EXPECT_EQ(r.get("Status"), QStringLiteral("z"));
}
