// The export of a tournament's new players into the local archive: the list, the codes, the rows
// and the player records it writes back.
#include <gtest/gtest.h>

#include <QDate>

#include "core/Stato.h"
#include "interchange/EsportaArchivio.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kArchivio = QStringLiteral("archivi\\database.mdb");

// Names are stored and listed padded with blanks to 25 characters, so "PRIMO" is followed by 20 of
// them. leftJustified does not shorten a longer name.
QString nome25(const char *nome) {
    return QString::fromUtf8(nome).leftJustified(25);
}

// A player of the tournament with a code and a rating as stored.
Record iscritto(const char *nome, const char *codice, const char *elo) {
    // Sex and birth date are ordinary values, so tests using this player do not touch the special
    // cases for those fields. The birth date is written as day, month and two-digit year.
    return giocatore(QString::fromUtf8(nome), [&](Record &r) {
        r.set("CodiceIndividuale", QString::fromUtf8(codice));
        r.set("EloCorrente", QString::fromUtf8(elo));
        r.set("KappaCorrente", "20");
        r.set("Sesso", "M");
        r.set("DataNascita", "010180");
    });
}

// A temporary installation with the tournament Prova and the rating list LOC. The helpers build
// their installation and database objects anew on the same folder, so the checks see what the
// export left on disk. Tests may change stato between two exports to switch the rating list.
struct Esportazione {
    InstallazioneTemp inst;
    Stato stato{.NomeFile = QStringLiteral("Prova"), .NomeArchivioElo = QStringLiteral("LOC")};

    Installazione installazione() const { return Installazione(inst.cartella()); }
    Database archivio() const { return Database(inst.percorso(kArchivio)); }
    void giocatori(const std::vector<Record> &g) const { scriviGiocatori(inst, "Prova", g); }
    std::vector<VoceEsportaArchivio> voci() const { return vociEsportaArchivio(installazione(), stato); }
    // The numbers are those given by voci(): a positive one is the record number of a new player,
    // a negative one that of a coded player who needs just a rating row. The fixed instant lets
    // the timestamps be compared exactly.
    void esporta(const std::vector<int> &dati) const {
        esportaNuoviGiocatori(installazione(), stato, dati, istanteTest());
    }
    void codiciInUso(std::initializer_list<int> codici) const {
        // Occupies codes in the archive, so that the choice of a free code can be tested around
        // them.
        Database db = archivio();
        for (int c : codici)
            db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)"),
                      {c, QStringLiteral("GIA PRESENTE %1").arg(c)});
    }
    int righe(const QString &sql, const QVariantList &parametri = {}) const {
        return archivio().apriRecordset(sql, parametri).RecordCount();
    }
};

}  // namespace

TEST(EsportaArchivio, ListsNewPlayersInRecordOrderThenCodedOnesWithoutARating) {
    Esportazione e;
    // A code of 0 or an empty one makes a player new. With a code, a rating of 0 or below puts the
    // player on the list, while " 1" already counts as a rating. Records 2 and 6 are therefore
    // left out.
    e.giocatori({iscritto("NUOVO UNO", "0", " 1500"), iscritto("VALUTATO", "12", " 1800"),
                 iscritto("SENZA ELO", "13", " 0"), iscritto("NUOVO DUE", "", " 1400"),
                 iscritto("STIMATO", "14", "-1500"), iscritto("UNO SOLO", "15", " 1")});
    // New players come first even when their record number is higher, so 4 stands before -3.
    const std::vector<VoceEsportaArchivio> atteso{
        {nome25("NUOVO UNO"), 1},
        {nome25("NUOVO DUE"), 4},
        {nome25("SENZA ELO") + QStringLiteral(" (Solo nuovo tipo Elo)"), -3},
        {nome25("STIMATO") + QStringLiteral(" (Solo nuovo tipo Elo)"), -5},
    };
    EXPECT_EQ(e.voci(), atteso);
}

TEST(EsportaArchivio, ANewPlayerTakesTheFirstFreeCodeElseTheHighestPlusOne) {
    struct Caso {
        std::initializer_list<int> inUso;
        QString primo, secondo;
    };
    // With 1, 2 and 4 in use, the first player fills the gap at 3 and the second gets 4 + 1 = 5.
    // With 2 and 3 in use, they get 1 and then 4. The second choice must take account of the code
    // just given to the first.
    for (const Caso &c : {Caso{{}, "1     ", "2     "}, Caso{{1, 2, 4}, "3     ", "5     "},
                          Caso{{2, 3}, "1     ", "4     "}}) {
        Esportazione e;
        e.codiciInUso(c.inUso);
        e.giocatori({iscritto("PRIMO", "0", " 1500"), iscritto("SECONDO", "0", " 1600")});
        e.esporta({1, 2});
        const std::vector<Record> g = leggiGiocatori(e.inst, "Prova");
        EXPECT_EQ(g[0].get("CodiceIndividuale"), c.primo);
        EXPECT_EQ(g[1].get("CodiceIndividuale"), c.secondo);
        // The archive row must carry the same code as the player record. Val turns the padded "5
        // " into the number 5 for the query.
        EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice = ? AND CognomeNome = ?"),
                          {basic::Val(c.secondo), nome25("SECONDO")}),
                  1);
    }
}

TEST(EsportaArchivio, TheArchiveRowsAndTheRecordOfANewPlayer) {
    Esportazione e;
    // The apostrophe in the name checks that it passes through the database statements unchanged.
    Record r = giocatore("D'ANGELO MARIO", [](Record &r) {
        r.set("Indirizzo", "Via Roma 1");
        r.set("CodicePostale", "00100");
        r.set("Citta", "ROMA");
        r.set("SiglaProvincia", "RM");
        r.set("Telefono", "06123");
        r.set("DataNascita", "050395");
        r.set("Categoria", "1N");
        r.set("FasciaEta", "S");
        r.set("Sesso", "F");
        r.set("Circolo", "RM");
        r.set("EloCorrente", "-1450");
        r.set("KappaCorrente", "20");
        r.set("NazioneFIDE", "ITA");
        r.set("CodiceScuola", "+12");
        r.set("CodiceIndividuale", "0");
    });
    e.giocatori({r});
    e.esporta({1});

    Recordset a = e.archivio().apriRecordset(QStringLiteral("SELECT * FROM Anagrafe"));
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.campo("idCodice").toInt(), 1);
    // Name, address, town and telephone keep the padding of the player record, to 25, 25, 13 and
    // 12 characters. The other values carry none.
    for (auto [colonna, valore] :
         {std::pair{"CognomeNome", nome25("D'ANGELO MARIO")},
          std::pair{"Indirizzo", QStringLiteral("Via Roma 1").leftJustified(25)},
          std::pair{"CAP", QStringLiteral("00100")},
          std::pair{"Citta", QStringLiteral("ROMA").leftJustified(13)},
          std::pair{"SiglaProvincia", QStringLiteral("RM")},
          std::pair{"Telefono", QStringLiteral("06123").leftJustified(12)},
          std::pair{"Categoria", QStringLiteral("1N")}, std::pair{"FasciaEta", QStringLiteral("S")},
          std::pair{"NazioneFIDE", QStringLiteral("ITA")}, std::pair{"idCircolo", QStringLiteral("RM")},
          std::pair{"Sesso", QStringLiteral("F")}})
        EXPECT_EQ(a.campo(QString::fromUtf8(colonna)).toString(), valore) << colonna;
    // The school code is stored as a number, so the sign in "+12" disappears.
    EXPECT_EQ(a.campo("idScuola").toInt(), 12);
    EXPECT_EQ(a.campo("DataDiNascita").toDate(), QDate(1995, 3, 5));
    EXPECT_EQ(a.campo("DataInserimento").toDateTime(), istanteTest());
    EXPECT_EQ(a.campo("DataAggiornamento").toDateTime(), istanteTest());

    Recordset elo = e.archivio().apriRecordset(QStringLiteral("SELECT * FROM ArchivioElo"));
    ASSERT_EQ(elo.RecordCount(), 1);
    EXPECT_EQ(elo.campo("idCodice").toInt(), 1);
    EXPECT_EQ(elo.campo("idArchivio").toString(), "LOC");
    // An estimated rating keeps its minus sign in the archive.
    EXPECT_EQ(elo.campo("EloCorrente").toInt(), -1450);
    // The 20 in the player record is not carried over: exporting a new player sets 45 in the
    // archive and, as checked below, in the record too.
    EXPECT_EQ(elo.campo("KappaCorrente").toInt(), 45);
    for (const char *zero : {"NumeroValutazioni", "NumeroValutazioniPeriodo", "MediaEloAvversari",
                             "NumeroPartiteMedia", "NumeroPuntiMedia"})
        EXPECT_EQ(elo.campo(QString::fromUtf8(zero)), QVariant(0)) << zero;
    EXPECT_EQ(elo.campo("DataInserimento").toDateTime(), istanteTest());
    EXPECT_EQ(elo.campo("DataAggiornamento").toDateTime(), istanteTest());

    // The expected record is the original with two fields changed. Comparing whole records shows
    // that the export altered nothing else.
    Record dopo = r;
    dopo.set("CodiceIndividuale", "1");
    dopo.set("KappaCorrente", "45");
    EXPECT_EQ(leggiGiocatori(e.inst, "Prova")[0], dopo);
    // Coded now, but with an estimated (negative) rating: a list-row entry from now on.
    EXPECT_EQ(e.voci(), (std::vector<VoceEsportaArchivio>{
                            {nome25("D'ANGELO MARIO") + QStringLiteral(" (Solo nuovo tipo Elo)"), -1}}));
}

TEST(EsportaArchivio, SexAndBirthDateAsTheArchiveStoresThem) {
    struct Caso {
        const char *sesso, *nascita;
        const char *sessoArchivio;
        QDate data;  // invalid: no birth date
    };
    // Just a capital "F" gives F; anything else here gives M. Blank or zero date parts are taken
    // as 11, so an empty date becomes 11/11/2011 and "0103" becomes 1 March 2011. Year 95 means
    // 1995 and 29 means 2029. An impossible day such as 31 February leaves the date empty.
    const Caso casi[] = {
        {" ", "      ", "M", QDate(2011, 11, 11)}, {"f", "000000", "M", QDate(2011, 11, 11)},
        {"F", "050395", "F", QDate(1995, 3, 5)},   {"M", "310295", "M", QDate()},
        {"x", "291229", "M", QDate(2029, 12, 29)}, {"M", "0103", "M", QDate(2011, 3, 1)},
    };
    Esportazione e;
    std::vector<Record> g;
    std::vector<int> dati;
    for (const Caso &c : casi) {
        g.push_back(giocatore("NUOVO", [&c](Record &r) {
            r.set("Sesso", QString::fromUtf8(c.sesso));
            r.set("DataNascita", QString::fromUtf8(c.nascita));
        }));
        // The size is read before the element is added, so the entries run 1, 2, 3 and so on,
        // matching the record numbers.
        dati.push_back(int(dati.size()) + 1);
    }
    e.giocatori(g);
    e.esporta(dati);
    for (int k = 0; k < int(std::size(casi)); ++k) {
        // The archive starts empty and codes are given in entry order, so case k is found under
        // code k + 1.
        Recordset a =
            e.archivio().apriRecordset(QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice = ?"), {k + 1});
        ASSERT_FALSE(a.Eof()) << k;
        EXPECT_EQ(a.campo("Sesso").toString(), casi[k].sessoArchivio) << k;
        if (casi[k].data.isValid())
            EXPECT_EQ(a.campo("DataDiNascita").toDate(), casi[k].data) << k;
        else
            EXPECT_FALSE(a.campo("DataDiNascita").isValid()) << k;
    }
}

TEST(EsportaArchivio, AnUntickedEntryStaysOutAndIsListedAgain) {
    Esportazione e;
    e.giocatori({iscritto("PRIMO", "0", " 1500"), iscritto("SECONDO", "0", " 1600")});
    // Exporting the second entry alone gives it code 1: the code depends on what the archive
    // holds, not on the record number.
    e.esporta({2});
    const std::vector<Record> g = leggiGiocatori(e.inst, "Prova");
    EXPECT_EQ(g[0].get("CodiceIndividuale"), QStringLiteral("0").leftJustified(6));
    EXPECT_EQ(g[1].get("CodiceIndividuale"), QStringLiteral("1").leftJustified(6));
    EXPECT_EQ(e.voci(), (std::vector<VoceEsportaArchivio>{{nome25("PRIMO"), 1}}));
    EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM Anagrafe")), 1);
}

TEST(EsportaArchivio, AListRowEntryExportedTwiceGivesOneRowAndLeavesTheRecord) {
    Esportazione e;
    // With a code and a rating of 0, this player is listed as -1 and needs a rating row alone.
    const Record r = iscritto("CODIFICATO", "77", " 0");
    e.giocatori({r});
    e.esporta({-1});
    e.esporta({-1});
    // The player's code and the rating list together identify a row, so repeating the export does
    // not add another.
    EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 77 AND idArchivio = 'LOC'")),
              1);
    // A negative entry leaves the personal data table alone, even though code 77 is not in it, and
    // the player record keeps its values as well.
    EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM Anagrafe")), 0);
    EXPECT_EQ(leggiGiocatori(e.inst, "Prova")[0], r);
    // Another rating list is another row.
    e.stato.NomeArchivioElo = QStringLiteral("RAPIDO");
    e.esporta({-1});
    EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice = 77")), 2);
}

TEST(EsportaArchivio, AnEntryThatFailsWritesNothingAndStopsTheExport) {
    Esportazione e;
    e.giocatori({iscritto("PRIMO", "0", " 1500"), iscritto("SECONDO", "0", " 1600")});
    // The first export succeeds, so that the checks below can tell its row from anything the
    // failing one might leave.
    e.esporta({1});
    // A rating list name wider than the archive's column: the second entry's ArchivioElo row fails.
    e.stato.NomeArchivioElo = QStringLiteral("NOMETROPPOLUNGO");
    EXPECT_THROW(e.esporta({2}), ErroreBasic);
    // The one row belongs to the first player. The second must have none here either, although the
    // failure concerns the other table: an entry is written whole or not at all.
    EXPECT_EQ(e.righe(QStringLiteral("SELECT * FROM Anagrafe")), 1);
    EXPECT_EQ(leggiGiocatori(e.inst, "Prova")[1].get("CodiceIndividuale"),
              QStringLiteral("0").leftJustified(6));
    // With its code still 0, the failed player is listed again and can be exported later.
    EXPECT_EQ(e.voci(), (std::vector<VoceEsportaArchivio>{{nome25("SECONDO"), 2}}));
}
