// The player file and the record constructor: the bytes of a new record, and the append that keeps
// the file's length, NumeroGiocatori and the tournament record in step.
#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "core/Stato.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"
#include "core/RecordGiocatore.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Card row -> field, as the registration card's contract fixes it.
const char *const kCampoRiga[kRigheScheda] = {
    "CognomeNome", "Categoria", "FasciaEta", "FasciaGiovanile", "Sesso", "Circolo", "Indirizzo",
    "CodicePostale", "Citta", "SiglaProvincia", "Telefono", "DataNascita", "EloCorrente", "KappaCorrente",
    "EloItalia", "KappaEloItalia", "CodiceIndividualeFSI", "CodiceIndividuale", "CodiceFIDE", "EloFide",
    "NazioneFIDE", "NumeroSquadra", "OrdineScacchiera", "GruppoClassifica", "CodiceScuola"};

// One empty string per card row; recordDaScheda refuses a list with fewer rows.
QStringList schedaVuota() {
    return QStringList(kRigheScheda, QString());
}

QStringList schedaCon(const QString &nome) {
    QStringList s = schedaVuota();
    s[0] = nome;
    return s;
}

// Builds the program state by hand, without starting the window. The count passed in must agree
// with the tournament written by the test, since the append works from it and updates it.
Stato statoProva(int giocatori) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = static_cast<std::int16_t>(giocatori);
    s.TipoAccoppiamento = QStringLiteral("A");
    s.TipoTabellaElo = QStringLiteral("0 - Elo Intero Performance Intera");
    return s;
}

// The four characters of the tournament record that hold the number of players, written with a
// leading blank and padded behind: " 1  " for one player.
QByteArray campoTorneoGiocatori(const InstallazioneTemp &inst) {
    return inst.leggi(QStringLiteral("tornei\\Prova.dt3")).mid(441, 4);
}

}  // namespace

TEST(RecordDaScheda, OnlyTheCardFieldsTheStatusAndTheResultsAreWritten) {
    Record r =
        recordDaScheda(schedaCon(QStringLiteral("ROSSI MARIO")), QStringLiteral("A=Italiano Elo Italia"));
    const LayoutRecord &l = layoutRecordGiocatore();
    // The expected record starts as 512 zero bytes. Card fields become blanks even when their row
    // is empty, and the name is laid over them afterwards; what is not on the card keeps its
    // zeros, the mark of a field never written. Comparing the whole record catches a write to a
    // wrong place.
    QByteArray atteso(512, '\0');
    for (const char *campo : kCampoRiga)
        atteso.replace(l.offset(campo), l.larghezza(campo), QByteArray(l.larghezza(campo), ' '));
    atteso.replace(0, 11, "ROSSI MARIO");
    // Of the status text only the first character, the letter before the equals sign, is stored.
    atteso[413] = 'A';                             // OpzioneElo
    atteso.replace(156, 30, QByteArray(30, '.'));  // Risultato
    EXPECT_EQ(r.byte(), atteso);
}

TEST(RecordDaScheda, EachCardRowFillsItsFieldCutToWidth) {
    // Row i holds a long run of one letter of its own, so each field shows which row it came from.
    QStringList valori;
    // Forty characters are more than the card fields hold, so each is filled to its last byte. Row
    // 0 gives a run of a, row 1 of b, and so on; two swapped rows or a field one byte short would
    // show at once.
    for (int i = 0; i < kRigheScheda; ++i) valori << QString(40, QChar(u'a' + i));
    Record r = recordDaScheda(valori, QStringLiteral("L=Assente (fittizio inserito a pareggio)"));
    const LayoutRecord &l = layoutRecordGiocatore();
    for (int i = 0; i < kRigheScheda; ++i) {
        SCOPED_TRACE(kCampoRiga[i]);
        EXPECT_EQ(r.getByte(kCampoRiga[i]), QByteArray(l.larghezza(kCampoRiga[i]), char('a' + i)));
        // The row table used by the program must list the fields in the same order as the contract
        // above.
        EXPECT_EQ(QString::fromUtf8(righeScheda()[std::size_t(i)].campo), QLatin1String(kCampoRiga[i]));
    }
    EXPECT_EQ(r.get("OpzioneElo"), QStringLiteral("L"));
}

TEST(RecordDaScheda, ValuesAreStoredAsTheCardHoldsThem) {
    struct Caso {
        int riga;
        QString valore;
        const char *campo;
        QByteArray atteso;
    } casi[] = {
        {1, QStringLiteral("VERDI GIUSEPPE FORTUNINO FRANC"), "CognomeNome",
         "VERDI GIUSEPPE FORTUNINO "},  // 30 -> 25
        {13, QStringLiteral("-1"), "EloCorrente", "-1   "},
        {10, QStringLiteral("X"), "SiglaProvincia", "X "},
        {9, QStringLiteral("Città"), "Citta", "Citt\xE0        "},  // no change of case, cp1252
        {15, QStringLiteral(" 1440"), "EloItalia", " 144"},         // no trimming either
    };
    // The row in a case counts from 1 as on the card, the list from 0. The constructor does not
    // tidy its input: " 1440" keeps its leading blank and loses its last digit in the
    // four-character field, giving " 144".
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valore.toStdString());
        QStringList s = schedaVuota();
        s[c.riga - 1] = c.valore;
        EXPECT_EQ(recordDaScheda(s, QStringLiteral("A=Italiano Elo Italia")).getByte(c.campo), c.atteso);
    }
    // An empty status gives a blank, not a zero byte. A list of 24 rows is one short and counts as
    // a programming error, hence logic_error.
    EXPECT_EQ(recordDaScheda(schedaVuota(), QString()).getByte("OpzioneElo"), QByteArray(" "));
    EXPECT_THROW(recordDaScheda(QStringList(24, QString()), QString()), std::logic_error);
}

TEST(AggiungiGiocatore, ThreePlayersIntoAnEmptyTournamentInConfirmationOrder) {
    InstallazioneTemp inst(true);
    scriviTorneo(inst, {.nome = "Prova"});
    Installazione i(inst.cartella());
    Stato s = statoProva(0);
    const QString nomi[] = {QStringLiteral("BIANCHI ANNA"), QStringLiteral("ROSSI MARIO"),
                            QStringLiteral("ALBA LUCA")};
    // After each append four things must agree: the returned number, the count in the state, the
    // file length of 512 bytes per player, and the count in the tournament record. The second
    // player gives 2, 2, 1024 and " 2  ".
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(aggiungiGiocatore(i, s, recordDaScheda(schedaCon(nomi[k]), QStringLiteral("A"))), k + 1);
        EXPECT_EQ(s.NumeroGiocatori, k + 1);
        EXPECT_EQ(inst.leggi(fileGiocatori(inst, QStringLiteral("Prova"))).size(), 512 * (k + 1));
        EXPECT_EQ(campoTorneoGiocatori(inst), QByteArray(" ") + QByteArray::number(k + 1) + "  ");
    }
    std::vector<Record> g = leggiGiocatori(inst, QStringLiteral("Prova"));
    ASSERT_EQ(g.size(), 3u);
    // The third name comes first in the alphabet, yet the records stay in the order of
    // confirmation: the append does not sort.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g[std::size_t(k)].byte(), recordDaScheda(schedaCon(nomi[k]), QStringLiteral("A")).byte());
    FileGiocatori f(i, QStringLiteral("Prova"));
    EXPECT_EQ(f.numeroGiocatori(), 3);
    EXPECT_EQ(f.leggi(2).get("CognomeNome").trimmed(), QStringLiteral("ROSSI MARIO"));
}

TEST(AggiungiGiocatore, AFailedWriteLeavesCountTournamentRecordAndFileAsTheyWere) {
    // Each case puts an obstacle where the player file should be and names the error number
    // expected from it.
    struct Caso {
        const char *nome;
        std::function<void(const QString &percorso)> prepara;
        int errore;
    } casi[] = {
        // A folder where the player file should be: the file cannot be opened.
        {"cartella", [](const QString &p) { QDir().mkpath(p); }, errn::PathFileAccess},
        // A file that opens but takes no byte: the write itself fails.
        {"scrittura", [](const QString &p) { QFile::link(QStringLiteral("/dev/full"), p); }, errn::DeviceIO},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The device that refuses every byte does not exist on each system; without it the write
        // case is skipped.
        if (c.errore == errn::DeviceIO && !QFile::exists(QStringLiteral("/dev/full"))) continue;
        InstallazioneTemp inst(true);
        scriviTorneo(inst, {.nome = "Prova", .giocatori = 2});
        // The obstacle is set up after the tournament is written, and the tournament record is
        // read before the append, so that the comparison below covers the append alone.
        c.prepara(inst.percorso(fileGiocatori(inst, QStringLiteral("Prova"))));
        const QByteArray torneo = inst.leggi(QStringLiteral("tornei\\Prova.dt3"));
        Stato s = statoProva(2);
        try {
            aggiungiGiocatore(Installazione(inst.cartella()), s, recordDaScheda(schedaCon("NERI ADA"), "A"));
            // Without this line an append that wrongly succeeded would raise nothing and go
            // unnoticed by the error check.
            ADD_FAILURE() << "the append did not fail";
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), c.errore);
        }
        // The count may grow only after the record is on disk; otherwise the state and the
        // tournament would name a player the file does not have.
        EXPECT_EQ(s.NumeroGiocatori, 2);
        EXPECT_EQ(inst.leggi(QStringLiteral("tornei\\Prova.dt3")), torneo);
    }
}

// Opponents are stored as three digits, so a player 1000 could not be written into a game. The
// limit is checked before the file is touched: not even an empty player file may be left behind.
TEST(AggiungiGiocatore, NoPlayerBeyondTheThreeDigitNumbers) {
    InstallazioneTemp inst(true);
    scriviTorneo(inst, {.nome = "Prova", .giocatori = kMassimoGiocatori});
    const QByteArray torneo = inst.leggi(QStringLiteral("tornei\\Prova.dt3"));
    Stato s = statoProva(kMassimoGiocatori);
    try {
        aggiungiGiocatore(Installazione(inst.cartella()), s, recordDaScheda(schedaCon("NERI ADA"), "A"));
        ADD_FAILURE() << "a 1000th player was appended";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::Overflow);
    }
    EXPECT_EQ(s.NumeroGiocatori, kMassimoGiocatori);
    EXPECT_FALSE(inst.esiste(fileGiocatori(inst, QStringLiteral("Prova"))));
    EXPECT_EQ(inst.leggi(QStringLiteral("tornei\\Prova.dt3")), torneo);
}

TEST(FileGiocatori, RefusesANameThatIsNotAFileStem) {
    InstallazioneTemp inst(true);
    // An empty name, the parent folder, and names with either kind of path separator. The
    // constructor itself must throw, before a file outside the tournament folder could be opened.
    for (const char *nome : {"", "..", "a\\b", "../Prova"}) {
        SCOPED_TRACE(nome);
        try {
            FileGiocatori f(Installazione(inst.cartella()), QString::fromUtf8(nome));
            ADD_FAILURE() << "opened";
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), errn::BadFileName);
        }
    }
}
