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

std::string contenuto(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

TEST(SvizzeroOlandese, GoldenCases) {
    const QDir casi(QStringLiteral(TALMOR_SOURCE_DIR "/tests/engine/casi"));
    const QStringList ingressi = casi.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(ingressi.isEmpty());
    for (const QString &nome : ingressi) {
        SCOPED_TRACE(nome.toStdString());
        const CasoSvizzero caso = leggiCaso(contenuto(casi.filePath(nome)));
        const QString atteso = casi.filePath(nome.chopped(3) + QStringLiteral(".expected"));
        ASSERT_TRUE(QFile::exists(atteso));
        EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero(caso.giocatori, caso.turno, caso.turniTotali)),
                  contenuto(atteso));
    }
}

TEST(SvizzeroOlandese, EmptyAndSinglePlayerFields) {
    EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero({}, 1, 5)), "");
    EXPECT_EQ(testoAccoppiamento(accoppiaTurnoSvizzero({{.numero = 3}}, 1, 5)), "3-0\n");
}

TEST(SvizzeroOlandese, CaseTextReadsBackAsWritten) {
    CasoSvizzero c{.turno = 3, .turniTotali = 7};
    c.giocatori.push_back({.numero = 4,
                           .punti = 1.5,
                           .colori = {Colore::Bianco, Colore::Nero},
                           .avversari = {9, 2},
                           .turniSenzaPartita = 1,
                           .vittoriaForfait = true,
                           .fluttuazioni = {1, -1}});
    c.giocatori.push_back({.numero = 9});
    EXPECT_EQ(scriviCaso(leggiCaso(scriviCaso(c))), scriviCaso(c));
    EXPECT_EQ(scriviCaso(c),
              "turno 3 di 7\n4 punti=1.5 colori=BN avversari=9,2 fluttuazioni=1,-1 senzaPartita=1 forfait=1\n"
              "9 punti=0\n");
}
