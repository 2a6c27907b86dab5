// The Swiss core over plain data: the golden cases beside this file (casi/<case>.in paired as in
// casi/<case>.expected), one test for all of them, so that a case is added without C++.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/CasoSvizzero.h"
#include "engine/SvizzeroOlandese.h"

using namespace talmor::engine;
using namespace talmor::engine::test;

namespace {

// A file that can't be opened gives an empty string, just as an empty file does, so a caller that
// needs the difference checks that the file exists first. Without the text flag, line endings
// reach the comparison unchanged.
std::string contenuto(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

TEST(SvizzeroOlandese, GoldenCases) {
    const QDir casi(QStringLiteral(TALMOR_SOURCE_DIR "/tests/engine/casi"));
    const QStringList ingressi = casi.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
    // An empty folder would make the loop run zero times and the test pass without checking a
    // single case.
    ASSERT_FALSE(ingressi.isEmpty());
    for (const QString &nome : ingressi) {
        SCOPED_TRACE(nome.toStdString());
        const CasoSvizzero caso = leggiCaso(contenuto(casi.filePath(nome)));
        // Dropping three characters removes ".in": "x.in" becomes "x", then "x.expected".
        const QString atteso = casi.filePath(nome.chopped(3) + QStringLiteral(".expected"));
        // A missing file would read as empty text and could match an empty pairing.
        ASSERT_TRUE(QFile::exists(atteso));
        EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero(caso.giocatori, caso.turno, caso.turniTotali, caso.coloreIniziale)),
                  contenuto(atteso));
    }
}

TEST(SvizzeroOlandese, EmptyAndSinglePlayerFields) {
    EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero({}, 1, 5)), "");
    // The lone player appears by number, not by position, with 0 in the opponent's place.
    EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero({{.numero = 3}}, 1, 5)), "3-0\n");
}

TEST(SvizzeroOlandese, CaseTextReadsBackAsWritten) {
    const std::string testo = "turno 3 di 7 iniziale N\n4 punti=1.5 turni=9w=,2b1,0-U,5-+,6--,0-F,0-H,0-Z\n"
                              "9 punti=0 fuori=1\n";
    const CasoSvizzero c = leggiCaso(testo);
    EXPECT_EQ(scriviCaso(c), testo);
    ASSERT_EQ(c.giocatori.size(), 2u);
    const GiocatoreSvizzero &g = c.giocatori[0];
    ASSERT_EQ(g.turni.size(), 8u);
    EXPECT_EQ(g.colori(), (std::vector<Colore>{Colore::Bianco, Colore::Nero}));
    EXPECT_TRUE(g.haGiocatoCon(2));
    EXPECT_FALSE(g.haGiocatoCon(5));  // a forfeit is not a game
    // Entries count from 0: index 3 is "5-+" and index 6 is "0-H".
    EXPECT_EQ(g.turni[3].tipo, TipoTurno::VittoriaForfait);
    EXPECT_EQ(g.turni[6].punti, 0.5);
    EXPECT_FALSE(c.giocatori[1].daAccoppiare);
}
