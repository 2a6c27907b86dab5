// The Ondrel festival set written from a tournament and read back as one.
#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/frmTorneo.h"
#include "interchange/FestivalOndrel.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/FileCasuale.h"
#include "support/Errori.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"
#include "TorneoOndrel.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QChar kMezzo(0x00BD);

// A player line of a group file: the name padded to 25, a blank, province and category, the rounds.
QByteArray linea(const char *nome, const char *provinciaCategoria, const char *turni) {
    // Without rounds the line is 32 bytes: 25 for the name, the blank, four for province and
    // category, and the two quotes. Each round adds five: a three-digit opponent, a colour letter
    // and a result, as in "005B2". leftJustified pads but does not cut, so a name must not exceed
    // 25 characters.
    return "\"" + QByteArray(nome).leftJustified(25) + " " + provinciaCategoria + turni + "\"";
}

// The tournament of TorneoOndrel.h with a FIDE rating for its first player.
void torneoConFide(const InstallazioneTemp &inst, int turnoInCorso = 3) {
    // The player file is written again below, after the tournament, so the copy holding the FIDE
    // rating is the one that stays.
    scriviTorneoOndrel(inst, "S", 5, turnoInCorso);
    std::vector<Record> g = giocatoriOndrel();
    g[0].set("EloFide", "2105");
    scriviGiocatori(inst, "Prova", g);
}

QString cartellaSet(const InstallazioneTemp &inst) {
    // mkpath also succeeds when the folder exists, so a test may call this again just to get the
    // path.
    QDir().mkpath(inst.percorso("txt") + "/set");
    return inst.percorso("txt") + "/set";
}

Record recordTorneo(const InstallazioneTemp &inst, const char *nome) {
    // The .dt3 file is read directly as 512-byte records, so the checks see what is on disk and
    // not the values held in a Stato.
    FileCasuale f(inst.percorso(QStringLiteral("tornei\\%1.dt3").arg(nome)), 512);
    return f.leggiRecord(1, layoutRecordTorneo());
}

}  // namespace

TEST(EsportaFestival, TheFiveFilesOfATournamentAtRoundThree) {
    InstallazioneTemp inst;
    torneoConFide(inst);
    const QString dir = cartellaSet(inst);
    esportaFestivalOndrel(Installazione(inst.cartella()), statoOndrel(inst), dir + "/Prova");
    // This file carries the base name of the set, not the title of the tournament.
    EXPECT_EQ(inst.leggi("txt\\set\\SIGLA.5"), "\"Prova\"\r\n");
    // The set has room for five groups. The tournament takes the first line with its padded title,
    // and the other four are marked ASSENTE with the same number of rounds.
    EXPECT_EQ(inst.leggi("txt\\set\\Prova.Cfg"), righe({"\"Open di Primavera             \",5", "\"ASSENTE\",5",
                                                         "\"ASSENTE\",5", "\"ASSENTE\",5", "\"ASSENTE\",5"}));
    // The header holds the first ten characters of the title with "-SV", then 5 rounds, round 3
    // and 7 players. The numbers after it are the boards of round 3, White before Black: 1-2, 3-4,
    // 5-6 and 7-0, where 0 fills the place of the absent opponent. In the player lines a win is 2,
    // a draw 1, a loss 0 and a result still open a dot.
    const QByteArray gruppo = righe({"\"Open di Pr-SV\",5,3,7", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 0 "}) +
                              linea("ROSSI MARIO", "MI1N", "005B2006N2002B2") + "\r\n" +
                              linea("BIANCHI LUCA", "MI1N", "006B1004N0001N0") + "\r\n" +
                              linea("VERDI ANNA", "MI1N", "007R2007N1004B.") + "\r\n" +
                              linea("NERI PAOLO", "MI1N", "000R2002B2003N.") + "\r\n" +
                              linea("GIALLI SARA", "MI1N", "001N0000R0006B1") + "\r\n" +
                              linea("NESSUNO DATO", "    ", "002N1001B0005N1") + "\r\n" +
                              linea("STIMATO ELIO", "MI1N", "003R0003B1000R0") + "\r\n";
    EXPECT_EQ(inst.leggi("txt\\set\\Prova.A"), gruppo);
    // One line a player in the order of the group file, with rating and K factor. The order is the
    // only link between the files, as no player number is written.
    EXPECT_EQ(inst.leggi("txt\\set\\Prova.AEL"),
              righe({"2000,20", "1900,20", "1800,20", "1700,20", "1600,20", "1550,20", "1500,25"}));
    // A player without a FIDE rating still gets a line with empty quotes; leaving it out would
    // shift the ratings of those after him.
    EXPECT_EQ(inst.leggi("txt\\set\\Prova.FID"), righe({"\"2105\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""}));
}

TEST(EsportaFestival, BeforeTheFirstPairingOnlyTheHeaderAndThirtyCharacterLines) {
    InstallazioneTemp inst;
    torneoConFide(inst, 0);
    // At round 0 the export must not need a round file, so the one for round 3 is taken away
    // first.
    QFile::remove(inst.percorso("tornei\\Prova.3"));
    esportaFestivalOndrel(Installazione(inst.cartella()), statoOndrel(inst), cartellaSet(inst) + "/Prova");
    const QList<QByteArray> r = inst.leggi("txt\\set\\Prova.A").split('\n');
    // The header and seven players make eight lines, and the split gives an empty ninth piece
    // after the last line end. No board lines stand between them.
    ASSERT_EQ(r.size(), 9);
    EXPECT_EQ(r[0], "\"Open di Pr-SV\",5,0,7\r");
    // 33 is the 30 characters of name, province and category, the two quotes and the carriage
    // return that split leaves in place.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(r[i].size(), 33) << r[i].toStdString();
    EXPECT_EQ(r[1], linea("ROSSI MARIO", "MI1N", "") + "\r");
}

TEST(EsportaFestival, TheProposedNameAndACfgNameGiveTheSameFiveFilesReplacedWhole) {
    AppTest t;
    torneoConFide(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    const QString dir = cartellaSet(t.installazione);
    QFile junk(dir + "/Prova.A");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Longer than the whole group file, so an export that overwrote without truncating would leave
    // some of the x bytes behind and fail the comparison below.
    junk.write(QByteArray(5000, 'x'));
    junk.close();
    // Answers are queued before the click because the handler asks for them while it runs: first
    // the file name, then OK for the closing message. The returned map holds every file of the
    // folder with its bytes, so a stray file or a changed byte shows up when two runs are
    // compared.
    auto esporta = [&](const QString &scelto) {
        t.ui().rispondiFile(scelto);
        t.ui().rispondi(Risposta::OK);
        f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConversioniAondrelFE_Click(); });
        QStringList file = QDir(dir).entryList(QDir::Files, QDir::Name);
        QMap<QString, QByteArray> contenuto;
        for (const QString &n : file) contenuto[n] = t.installazione.leggi("txt\\set\\" + n);
        return contenuto;
    };
    const auto primo = esporta(dir + "/Prova");
    EXPECT_EQ(primo.keys(), (QStringList{"Prova.A", "Prova.AEL", "Prova.Cfg", "Prova.FID", "SIGLA.5"}));
    // The extension is dropped from the chosen name; otherwise the set would be called
    // "Prova.Cfg.A" and so on, beside the first one.
    EXPECT_EQ(esporta(dir + "/Prova.Cfg"), primo);
    // The last prompt is the closing message, so the file dialog of the same run is the one before
    // it.
    const Prompt &d = t.ui().prompts()[t.ui().prompts().size() - 2];
    EXPECT_EQ(d.tipo, "file-save");
    EXPECT_EQ(d.titolo, "Scelta Nome di salvataggio");
    EXPECT_EQ(d.testo, "Prova");
    EXPECT_EQ(d.filtro, "Tutti i file  (*.*) |*.*|File Ondrel Fe (*.Cfg) |*.Cfg|File Torneo Morvel (*.dt2)|*.dt2|");
    EXPECT_EQ(d.indiceFiltro, 2);
    const Prompt &m = t.ui().prompts().back();
    EXPECT_EQ(m.testo, "FATTO!");
    EXPECT_EQ(m.icona, Icona::Esclamazione);
    EXPECT_EQ(m.titolo, "Creazione File utilizzabile da programma Ondrel");
}

TEST(EsportaFestival, TheProposedNameIsTheFirstEightCharactersAndLimitsRefuseFirst) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "PrimaveraOpen", .titolo1 = "Open", .giocatori = 2, .turni = 31});
    scriviGiocatori(t.installazione, "PrimaveraOpen", {giocatore("A"), giocatore("B")});
    frmTorneo &f = avviaFinestraTorneo(t);
    // No file name is queued: 31 rounds are refused before the dialog opens, and the only prompt
    // to answer is the message.
    t.ui().rispondi(Risposta::OK);
    f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConversioniAondrelFE_Click(); });
    EXPECT_EQ(t.ui().ultimoMessaggio(), messaggioTroppiTurni().testo);
    // Changing the count in memory is enough, since the limit is tested against the open
    // tournament's state.
    t.app().stato.NumeroTurni = 5;
    t.ui().rispondiFile(QString());
    f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConversioniAondrelFE_Click(); });
    // The file dialog is still the last prompt, so without a chosen file neither an export nor a
    // closing message follows. The proposed name is "PrimaveraOpen" cut to eight characters.
    EXPECT_EQ(t.ui().prompts().back().testo, "Primaver");
}

TEST(ImportaFestival, ExportedAndImportedBackAsAnotherTournament) {
    InstallazioneTemp inst;
    torneoConFide(inst);
    const Installazione in(inst.cartella());
    const QString dir = cartellaSet(inst);
    esportaFestivalOndrel(in, statoOndrel(inst), dir + "/Prova");
    FestivalLetto letto;
    // An empty result means that the set was read and letto is filled; a refusal would come back
    // as a message.
    ASSERT_FALSE(leggiFestivalOndrel(dir + "/Prova.A", letto));
    Stato s;
    s.NomeFile = "Copia";
    scriviFestivalOndrel(in, s, letto, true);
    // The two titles come from different files: Titolo1 from the header of the group file, where
    // it was cut to ten characters, and Titolo2 from the .Cfg line, which kept its padding.
    EXPECT_EQ(s.Titolo1, "Open di Pr-SV");
    EXPECT_EQ(s.Titolo2, "Open di Primavera             ");
    EXPECT_EQ(s.TipoAccoppiamento, "A - Italo Svizzero");  // board 4 is 7-0: White 7
    EXPECT_EQ(s.TipoTabellaElo, "2");
    // The eighth number of the group file, the 0 facing player 7, is not carried over, so the
    // round file ends with an unpaired White.
    EXPECT_EQ(inst.leggi("tornei\\Copia.3"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    const std::vector<Record> prima = giocatoriOndrel(), dopo = leggiGiocatori(inst, "Copia");
    ASSERT_EQ(dopo.size(), 7u);
    // Expected values of the three rounds played. The letter R stays in the colour and changes how
    // the result is read: player 3 has "007R2", "007N1" and "004B.", which give colours "Rnb" and
    // results "a½.", while R with 0 gives "b". With B and N the digits 2, 1 and 0 become 1, ½ and
    // 0.
    const char *colori[] = {"bnb", "bnn", "Rnb", "Rbn", "nRb", "nbn", "RbR"};
    const char *risultati[] = {"111", "\u00BD00", "a\u00BD.", "a1.", "0b\u00BD", "\u00BD0\u00BD", "b\u00BDb"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dopo[i].get("CognomeNome"), prima[i].get("CognomeNome"));
        // The sixth player was exported with four blanks, which come back as blank fields and not
        // as fillers.
        EXPECT_EQ(dopo[i].get("SiglaProvincia"), i == 5 ? "  " : "MI");
        EXPECT_EQ(dopo[i].get("Categoria"), i == 5 ? "  " : "1N");
        EXPECT_EQ(dopo[i].get("Colore"), QString::fromLatin1(colori[i]).leftJustified(30, u'.'));
        EXPECT_EQ(dopo[i].get("Risultato"), QString::fromUtf8(risultati[i]).leftJustified(30, u'.'));
        // Nine characters are three opponents of three digits. The rest of the 90 is filled with
        // blanks, whereas colours and results are filled with dots.
        EXPECT_EQ(dopo[i].get("SorteggioAvversario"), prima[i].get("SorteggioAvversario").left(9).leftJustified(90));
        EXPECT_EQ(dopo[i].get("KappaCorrente"), i == 6 ? "25" : "20");
        // Empty quotes in the FIDE file leave the field at its four zero characters instead of
        // writing blanks or a 0.
        EXPECT_EQ(dopo[i].get("EloFide"), i == 0 ? "2105" : QString(4, QChar(0)));
    }
    EXPECT_EQ(dopo[6].get("EloCorrente").trimmed(), "1500");
    const Record t = recordTorneo(inst, "Copia");
    EXPECT_EQ(t.get("TipoTabellaElo").trimmed(), "2");
    // The record keeps only the leading letter of the text held in Stato.
    EXPECT_EQ(t.get("TipoAccoppiamento"), "A");
    EXPECT_EQ(t.get("NumeroGiocatori"), " 7  ");
    EXPECT_EQ(t.get("DataInizio"), "00/00/00");
    // value gives an empty array when the line is absent, so a short file fails the comparison
    // instead of stopping the test run.
    EXPECT_EQ(inst.leggi("tornei\\Copia.dt2").split('\n').value(9), "2\r");
}

namespace {

// The set txt/set/festa: groups A to C; group C of three players at round 2.
void insiemeFesta(const InstallazioneTemp &inst, const QByteArray &gruppoC = {}) {
    cartellaSet(inst);
    // The title of group C contains a comma, so the line can be split correctly only by respecting
    // the quotes. Its place matters too: the third line belongs to letter C.
    inst.scrivi("txt\\set\\festa.cfg", righe({"\"Gruppo A\",5", "\"Gruppo B\",5", "\"Gruppo C, ragazzi\",5",
                                               "\"ASSENTE\",5", "\"ASSENTE\",5"}));
    inst.scrivi("txt\\set\\festa.C",
                gruppoC.isEmpty() ? righe({"\"Festa C-SV\",5,2,3", " 1 ", " 2 ", " 3 ", " 0 "}) +
                                        linea("rossi mario", "mi1n", "002B2003F2") + "\r\n" +
                                        linea("bianchi luca", "to2n", "001N0000G0") + "\r\n" +
                                        linea("verdi anna", "  nc", "000R0001N0") + "\r\n"
                                  : gruppoC);
    // Two ratings for three players: the third has to be read without one.
    inst.scrivi("txt\\set\\festa.CEL", righe({"1800,20", "1700,20"}));
}

}  // namespace

TEST(ImportaFestival, GroupCTheCombinedCodesAndTheFillers) {
    InstallazioneTemp inst;
    insiemeFesta(inst);
    const Installazione in(inst.cartella());
    FestivalLetto letto;
    // The lower-case extension still selects group C, and the letter is returned in upper case.
    ASSERT_FALSE(leggiFestivalOndrel(inst.percorso("txt") + "/set/festa.c", letto));
    EXPECT_EQ(letto.lettera, u'C');
    EXPECT_EQ(letto.titoloGruppo, "Gruppo C, ragazzi");
    Stato s;
    s.NomeFile = "Festa";
    scriviFestivalOndrel(in, s, letto, true);
    EXPECT_EQ(s.TipoAccoppiamento, "A - Italo Svizzero");  // the last board is 3-0
    const std::vector<Record> g = leggiGiocatori(inst, "Festa");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].get("CognomeNome"), QString("ROSSI MARIO").leftJustified(25));
    EXPECT_EQ(g[0].get("SiglaProvincia") + g[0].get("Categoria"), "MI1N");
    // F and G behave like R: the letter is kept as the colour, and the digit becomes a for 2 or b
    // for 0. So "002B2003F2" gives colours "bF" and results "1a", and "001N0000G0" gives "nG" and
    // "0b".
    EXPECT_EQ(g[0].get("Colore").left(3), "bF.");
    EXPECT_EQ(g[0].get("Risultato").left(3), "1a.");
    EXPECT_EQ(g[1].get("Colore").left(2), "nG");
    EXPECT_EQ(g[1].get("Risultato").left(2), "0b");
    EXPECT_EQ(g[2].get("Risultato").left(2), "b0");
    EXPECT_EQ(g[2].get("EloCorrente"), "0    ");  // the rating file ends after two players
    EXPECT_EQ(g[0].get("EloFide"), QString(4, QChar(0)));
    const QByteArray b = g[0].byte();
    // The exact bytes of fields the set has no data for, compared raw so that dots, blanks and
    // zero bytes stay distinct. A filler shorter than its field is completed with blanks, as in
    // ".... " for ClassImportata.
    struct Riempitivo {
        const char *campo;
        const char *atteso;
    } attesi[] = {
        {"Indirizzo", "........................."}, {"CodicePostale", "....."}, {"Citta", "............."},
        {"Telefono", "............"}, {"DataNascita", "......"}, {"FasciaGiovanile", ".."}, {"EloItalia", "...."},
        {"KappaEloItalia", ".."}, {"FasciaEta", "."}, {"Sesso", "."}, {"Ritirato", "."},
        {"RiservatoConversione", "."}, {"Circolo", ".."}, {"ClassImportata", ".... "}, {"NumeroSquadra", ".. "},
        {"PromozioneOttenuta", ".         "}, {"ScacchieraTurno", "                              "},
        {"CodiceIndividuale", "0     "}, {"PosizioneClassifica", "1  "},
    };
    for (const Riempitivo &r : attesi) EXPECT_EQ(g[0].getByte(r.campo), QByteArray(r.atteso)) << r.campo;
    EXPECT_EQ(g[0].getByte("CodiceFIDE"), QByteArray(13, '\0'));

    // A group at round 0 has no pairs: type code 0.
    insiemeFesta(inst, righe({"\"T\",5,0,1"}) + linea("A", "MI1N", "") + "\r\n");
    // letto and s are reused from the first import, so the type below also shows that the earlier
    // "A" is replaced.
    ASSERT_FALSE(leggiFestivalOndrel(inst.percorso("txt") + "/set/festa.C", letto));
    scriviFestivalOndrel(in, s, letto, true);
    EXPECT_EQ(s.TipoAccoppiamento, "S - Svizzero");
    // Round 0 has no boards, and no round file is created for it.
    EXPECT_FALSE(inst.esiste("tornei\\Festa.0"));
}

TEST(ImportaFestival, RefusalsAndReadingFaultsBeforeAnythingIsWritten) {
    InstallazioneTemp inst;
    insiemeFesta(inst);
    const QString dir = inst.percorso("txt") + "/set/";
    // Each case ends in one of two ways: a returned message with errore 0, or a thrown error
    // number with messaggio null. A missing group file gives 53, and a file or player line that
    // ends too early gives 62. The short line "002B" lacks only the result, the fifth character of
    // its round. The last case has no player lines at all and still gets the message about too
    // many players, so the count in the header is tested before the lines are read.
    struct Caso {
        const char *nome;
        const char *scelto;
        QByteArray gruppoC;
        const char *messaggio;  // empty: an error number
        int errore;
    } casi[] = {
        {"il .cfg stesso", "festa.cfg", {}, "Attenzione: File selezionato non valido.", 0},
        {"lettera F", "festa.F", {}, "Attenzione: File selezionato non valido.", 0},
        {"gruppo senza file", "festa.D", {}, nullptr, 53},
        {"gruppo corto", "festa.C", righe({"\"T\",5,1,3", " 1 ", " 2 ", " 3 ", " 0 "}) + linea("A", "MI1N", "002B2"), nullptr,
         62},
        {"riga corta", "festa.C", righe({"\"T\",5,1,1", " 1 ", " 0 "}) + linea("A", "MI1N", "002B"), nullptr, 62},
        {"troppi turni", "festa.C", righe({"\"T\",31,1,1", " 1 ", " 0 "}) + linea("A", "MI1N", "000R2"),
         "Attenzione: troppi turni per questo formato.\nNon si può proseguire", 0},
        {"avversario 211", "festa.C", righe({"\"T\",5,1,1", " 1 ", " 0 "}) + linea("A", "MI1N", "211B2"),
         "Attenzione: troppi giocatori per questo formato.\nNon si può proseguire", 0},
        {"211 giocatori", "festa.C", righe({"\"T\",5,0,211"}),
         "Attenzione: troppi giocatori per questo formato.\nNon si può proseguire", 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Restores the whole set, so a case does not inherit the group file of the one before.
        insiemeFesta(inst, c.gruppoC);
        FestivalLetto letto;
        std::optional<Messaggio> m;
        // When the reading throws, m stays empty, and the comparison of texts below then expects
        // an empty string.
        const int errore = numeroErrore([&] { m = leggiFestivalOndrel(dir + c.scelto, letto); });
        EXPECT_EQ(errore, c.errore);
        EXPECT_EQ(m ? m->testo : QString(), c.messaggio ? QString::fromUtf8(c.messaggio) : QString());
    }
    // Group C still holds the header with 211 players from the last case. Getting the message
    // about the missing file instead shows that the .cfg is looked for before that count is
    // judged.
    QFile::remove(dir + "festa.cfg");
    FestivalLetto letto;
    const std::optional<Messaggio> m = leggiFestivalOndrel(dir + "festa.C", letto);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->testo, "Non trovato file da convertire");
    EXPECT_EQ(m->titolo, QString());
}

TEST(ImportaFestival, AWrongChoiceLeavesTheOldTournamentWholeAndNoKeepsItsTitles) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Festa", .titolo1 = "Vecchio", .giocatori = 2, .turni = 9, .tipo = "I"});
    scriviGiocatori(t.installazione, "Festa", {giocatore("UNO"), giocatore("DUE")});
    insiemeFesta(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    // Taken before the first import, to show that a refused choice leaves the player file
    // unchanged byte for byte.
    const QByteArray giocatori = t.installazione.leggi("tornei\\Festa.plr");
    // The order of the answers follows the prompts: the file of the set, the tournament to write,
    // Yes to the first question, seconda to the next one, and OK for the final message. The second
    // answer decides whether the titles of the set replace those of the existing tournament.
    auto importa = [&](const char *scelto, Risposta seconda) {
        t.ui().rispondiFile(t.installazione.percorso("txt") + "/set/" + scelto);
        t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Festa.dt3");
        t.ui().rispondi(Risposta::Yes);
        t.ui().rispondi(seconda);
        t.ui().rispondi(Risposta::OK);
        f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConversioniDaOndrelFE_Click(); });
    };
    importa("festa.cfg", Risposta::Yes);
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione: File selezionato non valido.");
    EXPECT_EQ(t.installazione.leggi("tornei\\Festa.plr"), giocatori);
    const Prompt &d = t.ui().prompts()[0];
    EXPECT_EQ(d.titolo, "Scelta torneo Ondrel");
    EXPECT_EQ(d.indiceFiltro, 2);

    importa("festa.C", Risposta::No);
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    const Record r = recordTorneo(t.installazione, "Festa");
    // With No, the title and the pairing type stay, but the data that must agree with the new
    // player file are replaced: 2 players become 3, 9 rounds become 5, and the round in progress
    // becomes 2.
    EXPECT_EQ(r.get("Titolo1").trimmed(), "Vecchio");
    EXPECT_EQ(r.get("TipoAccoppiamento"), "I");
    EXPECT_EQ(r.get("NumeroGiocatori"), " 3  ");
    EXPECT_EQ(r.get("NumeroTurni"), "5 ");
    EXPECT_EQ(r.get("TurnoInCorso"), "2 ");
    EXPECT_EQ(leggiGiocatori(t.installazione, "Festa").size(), 3u);
    EXPECT_EQ(t.installazione.leggi("tornei\\Festa.2"), "1\r\n2\r\n3\r\n");
}

TEST(ScenarioFestival, ASetUnderTxtImportedAndListed) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = 0});
    cartellaSet(inst);
    inst.scrivi("txt\\set\\festa.Cfg", righe({"\"Festa di prova\",3", "\"ASSENTE\",3", "\"ASSENTE\",3", "\"ASSENTE\",3",
                                              "\"ASSENTE\",3"}));
    // Four players fill both boards, 1-3 and 2-4, so no 0 closes the list. The names are
    // deliberately out of alphabetical order, which lets the check on the listing tell file order
    // from sorted order.
    inst.scrivi("txt\\set\\festa.A", righe({"\"Festa-SV\",3,1,4", " 1 ", " 3 ", " 2 ", " 4 "}) +
                                         linea("ZETA ALDO", "MI1N", "003B2") + "\r\n" +
                                         linea("ALFA BRUNO", "TO2N", "004B1") + "\r\n" +
                                         linea("MEDI CARLO", "RM3N", "001N0") + "\r\n" +
                                         linea("BETA DINO", "NC  ", "002N1") + "\r\n");
    inst.scrivi("txt\\set\\festa.AEL", righe({"2000,20", "1900,20", "1800,20", "1700,20"}));
    inst.scrivi("txt\\set\\festa.FID", righe({"\"2050\"", "\"\"", "\"\"", "\"\""}));
    // The two file lines answer the choice of the set and then the name of the tournament. No Yes
    // or No is supplied, since Festa is new here, and the OK closes the final message.
    EsitoScenario e = eseguiScenario(QStringLiteral("file txt/set/festa.A\n"
                                                    "file tornei/Festa.dt3\n"
                                                    "answer OK\n"
                                                    "click mnuConversioniDaOndrelFE\n"
                                                    "click mnuStampeElencoGiocatori\n"
                                                    "dump msgStampe\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("PROMPT msgbox Fine operazione | FATTO!")) << e.uscita.toStdString();
    // Each name is searched from the position of the one before, so the loop checks order as well
    // as presence.
    qsizetype da = 0;
    for (const char *nome : {"Zeta Aldo", "Alfa Bruno", "Medi Carlo", "Beta Dino"}) {
        const qsizetype p = e.uscita.indexOf(QString::fromLatin1(nome), da);
        EXPECT_GT(p, da) << nome << e.uscita.toStdString();
        // A name that is not found gives -1, which indexOf would take as a start counted from the
        // end. Keeping the larger position lets the remaining names still be tested properly.
        da = std::max(da, p);
    }
    // The import also records the new tournament as the last one used.
    EXPECT_EQ(inst.leggi("basi\\Ultimo.plr").trimmed(), "Festa");
    EXPECT_EQ(leggiGiocatori(inst, "Festa")[0].get("EloFide"), "2050");
}
