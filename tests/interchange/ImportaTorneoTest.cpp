// The import frame shared by the importers, and the header copy FileDt2 with the recovery of the
// tournament record from it.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/FileDt2.h"
#include "interchange/ImportaTorneo.h"
#include "platform/Errore.h"
#include "platform/Record.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

QStringList fileTornei(const InstallazioneTemp &inst) {
    QStringList f = QDir(inst.percorso("tornei")).entryList(QDir::Files, QDir::Name);
    f.removeAll(QStringLiteral("master.mdb"));
    return f;
}

// A tournament "Prova" (its player file spelt PROVA.plr) beside two whose names go on with more
// characters.
void tornei(const InstallazioneTemp &inst) {
    // The old text lets a test tell an untouched file from one rewritten with "nuovo". PROVA.plr
    // requires the deletion to ignore case, while Prova1.plr and Prova_2.dt3 must survive because
    // their names only begin alike.
    for (const char *f : {"Prova.dt3", "Prova.1", "Prova.dt2", "PROVA.plr", "Prova1.plr", "Prova_2.dt3"})
        inst.scrivi(QStringLiteral("tornei\\") + QString::fromLatin1(f), "vecchio");
}

// Steps of an importer whose source is a text file of one line: "rotto" breaks off while it is read.
PassiImportazione passiProva(Sorgente s, bool *scritto) {
    // The request describes the dialog for the source, the reading step may throw or return a
    // message that stops the import, and the writing step comes last. Nothing is opened at the
    // source path: its ending alone picks the outcome.
    return {s,
            RichiestaFile{QStringLiteral("/sorgente"), QStringLiteral("Tutti|*.*"), 2, QStringLiteral("Scelta"), {}},
            [](const QString &percorso) -> std::optional<Messaggio> {
                if (percorso.endsWith(QLatin1String("rotto"))) throw ErroreBasic(62);
                if (percorso.endsWith(QLatin1String("grande"))) return messaggioTroppiGiocatori();
                return std::nullopt;
            },
            [scritto](const FileDelTorneo &nuovo, Stato &s, bool) {
                // The path comes from the file set of the new name, so the listing shows which
                // spelling is in effect: Prova.plr after a replacement, not PROVA.plr.
                QFile f(nuovo.giocatori());
                f.open(QIODevice::WriteOnly);
                f.write("nuovo");
                s.NumeroGiocatori = 1;
                *scritto = true;
            }};
}

}  // namespace

TEST(CorniceImportazione, DialogsReplacementAndTheFilesThatRemain) {
    // The six files tornei() creates. A case that imports nothing must leave exactly these.
    const QStringList tutti = {"PROVA.plr", "Prova.1", "Prova.dt2", "Prova.dt3", "Prova1.plr", "Prova_2.dt3"};
    struct Caso {
        const char *nome;
        Sorgente sorgente;
        bool annullaSorgente, annullaSalva;
        const char *salvataggio;
        // Empty where the question about replacing must not appear; no answer is queued for it
        // then.
        std::optional<Risposta> sostituisci;
        bool importato;
        // Everything in the folder afterwards. Replacing all files of Prova leaves the new
        // Prova.plr and the two similar names, while replacing only the players also keeps
        // Prova.1, Prova.dt2 and Prova.dt3.
        QStringList restano;
    } casi[] = {
        {"nuovo nome", Sorgente::KVT, false, false, "/altrove/Nuovo.dt3", {}, true, tutti + QStringList{"Nuovo.plr"}},
        {"tutti i file, Si", Sorgente::KVT, false, false, "/altrove/Prova.dt3", Risposta::Yes, true,
         {"Prova.plr", "Prova1.plr", "Prova_2.dt3"}},
        {"tutti i file, No", Sorgente::KVT, false, false, "/altrove/Prova.dt3", Risposta::No, false, tutti},
        {"solo giocatori, Si", Sorgente::FormatoFSI, false, false, "/altrove/Prova.dt3", Risposta::Yes, true,
         {"Prova.1", "Prova.dt2", "Prova.dt3", "Prova.plr", "Prova1.plr", "Prova_2.dt3"}},
        {"solo giocatori, No", Sorgente::FormatoFSI, false, false, "/altrove/Prova.dt3", Risposta::No, false, tutti},
        {"sorgente annullata", Sorgente::KVT, true, false, "", {}, false, tutti},
        {"salvataggio annullato", Sorgente::FormatoFSI, false, true, "", {}, false, tutti},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        tornei(t.installazione);
        Stato &s = t.app().stato;
        s.NomeFile = QStringLiteral("Vecchio");
        // Answers are queued in the order the dialogs appear: source, save name, replacement,
        // personal data. A cancelled source ends the import, so no answer for the save dialog
        // follows it.
        if (c.annullaSorgente) t.ui().annullaFile();
        else t.ui().rispondiFile(QStringLiteral("/sorgente/file.svz"));
        if (!c.annullaSorgente) {
            if (c.annullaSalva) t.ui().annullaFile();
            else t.ui().rispondiFile(QString::fromLatin1(c.salvataggio));
        }
        if (c.sostituisci) t.ui().rispondi(*c.sostituisci);
        const bool soloGiocatori = importatore(c.sorgente).cancellazione == Cancellazione::SoloGiocatori;
        // An importer that deletes only the player file asks one more question after a Yes:
        // whether to update the tournament's own data too. The answer tried here is No.
        if (c.sostituisci == Risposta::Yes && soloGiocatori) t.ui().rispondi(Risposta::No);
        bool scritto = false;
        EsitoImportazione e = importaTorneo(t.ui(), t.app().installazione(), s, passiProva(c.sorgente, &scritto));
        EXPECT_EQ(e == EsitoImportazione::Importato, c.importato);
        EXPECT_EQ(scritto, c.importato);
        QStringList attesi = c.restano;
        // Both lists are sorted the same way because they are compared element by element, and the
        // first case simply appends Nuovo.plr at the end.
        attesi.sort(Qt::CaseSensitive);
        QStringList trovati = fileTornei(t.installazione);
        trovati.sort(Qt::CaseSensitive);
        EXPECT_EQ(trovati, attesi);
        // The expected name is the last piece of the path up to its first dot, so
        // "/altrove/Prova.dt3" gives Prova. The chosen folder has no effect, as the new file turns
        // up in tornei. An import that is not carried out must keep the old name.
        EXPECT_EQ(s.NomeFile, c.importato ? QString::fromLatin1(c.salvataggio).section('/', -1).section('.', 0, 0)
                                          : QStringLiteral("Vecchio"));
        // An answer left in the queue would mean that an expected dialog never appeared.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        if (c.sostituisci) {
            // Prompts 0 and 1 are the file dialogs, so the question about replacing is number 2
            // and the one about personal data number 3.
            const Prompt &p = t.ui().prompts()[2];
            EXPECT_EQ(p.testo, QStringLiteral("Nome file già presente in archivio\nSostituisco?"));
            EXPECT_EQ(p.titolo, QStringLiteral("Conversione dati"));
            EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
            EXPECT_EQ(p.predefinito, 2);
            // The critical icon goes with the loss of all the tournament's files, the plain
            // question with that of the player file alone.
            EXPECT_EQ(p.icona, soloGiocatori ? Icona::Domanda : Icona::Critica);
        }
        if (c.sostituisci == Risposta::Yes && soloGiocatori) {
            const Prompt &p = t.ui().prompts()[3];
            EXPECT_EQ(p.testo, QStringLiteral("Vuoi aggiornare anche la parte anagrafica del torneo?"));
            EXPECT_EQ(p.titolo, QStringLiteral("Conversione da Ondrel Fe"));
            EXPECT_EQ(p.icona, Icona::Domanda);
            EXPECT_EQ(p.predefinito, 2);
        }
    }
}

TEST(CorniceImportazione, SaveDialogOfEachFilterAlwaysAtIndexThree) {
    struct Caso {
        Sorgente sorgente;
        const char *filtro;
        const char *proposto;
    } casi[] = {
        {Sorgente::KVT, "Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|", ""},
        {Sorgente::SwissPetunia, "File Torneo Morvel (*.dt3)|*.dt3|", "file.svz"},
        {Sorgente::OndrelOpen, "Tutti i file  (*.*) |*.*|File Torneo Morvel (*.dt2)|*.dt2|", ""},
        {Sorgente::ZIRT, "Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|",
         "file"},
    };
    for (const Caso &c : casi) {
        AppTest t;
        t.ui().rispondiFile(QStringLiteral("/sorgente/file.svz"));
        // Cancelling here ends the import right after the dialog under test.
        t.ui().annullaFile();
        bool scritto = false;
        importaTorneo(t.ui(), t.app().installazione(), t.app().stato, passiProva(c.sorgente, &scritto));
        const Prompt &p = t.ui().prompts().at(1);
        EXPECT_EQ(p.tipo, QStringLiteral("file-save"));
        EXPECT_EQ(p.titolo, QStringLiteral("Scelta Nome di salvataggio"));
        EXPECT_EQ(p.filtro, QString::fromLatin1(c.filtro));
        // The index stays 3 whatever the filter holds: the one for SwissPetunia has a single entry
        // and the one for OndrelOpen has two.
        EXPECT_EQ(p.indiceFiltro, 3);
        // Canonical paths have links and relative parts resolved, so two spellings of the same
        // folder compare equal.
        EXPECT_EQ(QFileInfo(p.cartella).canonicalFilePath(),
                  QFileInfo(t.installazione.percorso("tornei")).canonicalFilePath());
    }
}

TEST(CorniceImportazione, ASourceThatBreaksOffOrIsRefusedLeavesTheOldTournamentWhole) {
    // Both sources fail although the user has agreed to replace Prova, one by an exception and one
    // by a message. The old files may therefore go only after the source has been read
    // successfully; deleted sooner, they would be lost with nothing to take their place.
    for (const char *sorgente : {"/sorgente/rotto", "/sorgente/grande"}) {
        AppTest t;
        tornei(t.installazione);
        t.app().stato.NomeFile = QStringLiteral("Vecchio");
        t.ui().rispondiFile(QString::fromLatin1(sorgente));
        t.ui().rispondiFile(QStringLiteral("/altrove/Prova.dt3"));
        t.ui().rispondi(Risposta::Yes);
        bool scritto = false;
        if (QByteArray(sorgente).endsWith("grande")) {
            // The refusal is shown in a message box, which needs an answer of its own.
            t.ui().rispondi(Risposta::OK);
            EXPECT_EQ(importaTorneo(t.ui(), t.app().installazione(), t.app().stato, passiProva(Sorgente::KVT, &scritto)),
                      EsitoImportazione::Annullato);
            EXPECT_EQ(t.ui().ultimoMessaggio(),
                      QStringLiteral("Attenzione: troppi giocatori per questo formato.\nNon si può proseguire"));
            EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
            EXPECT_EQ(t.ui().prompts().back().titolo, QStringLiteral("Conversione dati"));
        } else {
            // An exception thrown while reading is not swallowed by the import: it reaches the
            // caller with its number.
            EXPECT_EQ(numeroErrore([&] {
                          importaTorneo(t.ui(), t.app().installazione(), t.app().stato, passiProva(Sorgente::KVT, &scritto));
                      }),
                      62);
        }
        EXPECT_FALSE(scritto);
        EXPECT_EQ(fileTornei(t.installazione).size(), 6);
        // Contents are checked as well as names, since a file emptied or rewritten under the same
        // name would pass the count above.
        EXPECT_EQ(t.installazione.leggi("tornei\\PROVA.plr"), QByteArray("vecchio"));
        EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Vecchio"));
    }
}

TEST(CorniceImportazione, NewNameFromTheChosenPath) {
    EXPECT_EQ(nomeDaSalvataggio(QStringLiteral("/a/b/Nuovo")), QStringLiteral("Nuovo"));
    // Only the last extension is cut, so the dot inside Open.2026 stays, and a backslash separates
    // folders just as a slash does. The next line adds a dot in a folder name, which must not
    // count as an extension.
    EXPECT_EQ(nomeDaSalvataggio(QStringLiteral("c:\\tornei\\Open.2026.dt3")), QStringLiteral("Open.2026"));
    EXPECT_EQ(nomeDaSalvataggio(QStringLiteral("/a.b/Copia.dt3")), QStringLiteral("Copia"));

    AppTest t;
    t.ui().rispondiFile(QStringLiteral("/sorgente/file.svz"));
    // Without folder and extension a single blank is left. It is refused as a name with a message,
    // hence the OK queued next.
    t.ui().rispondiFile(QStringLiteral("/altrove/ .dt3"));
    t.ui().rispondi(Risposta::OK);
    bool scritto = false;
    EXPECT_EQ(importaTorneo(t.ui(), t.app().installazione(), t.app().stato, passiProva(Sorgente::KVT, &scritto)),
              EsitoImportazione::Annullato);
    EXPECT_FALSE(scritto);
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Nome File Torneo irregolare\nNon si può proseguire"));
}

TEST(CorniceImportazione, TypeFromTheNumericCode) {
    struct Caso {
        long long codice;
        const char *tipo;
    } casi[] = {{999, "B - Individuale Scheveningen"},
                {998, "C - Individuale Eliminazione pura senza rientro"},
                {997, "D - Individuale Eliminazione pura con rientro"},
                {5, "A - Italo Svizzero"},
                {0, "S - Svizzero"},
                {-1, "I - Italiana"}};
    // Codes 999, 998 and 997 have types of their own. Beside them the table tries one other
    // positive code, zero and a negative one, each giving a different type.
    for (const Caso &c : casi) EXPECT_EQ(tipoDaCodice(c.codice), QString::fromLatin1(c.tipo)) << c.codice;
}

TEST(FileDt2, TenLinesAsTheStateHoldsThem) {
    Stato s;
    s.NumeroGiocatori = 24;
    s.NumeroTurni = 9;
    s.TurnoInCorso = 5;
    s.TurnoAttivo = 4;
    s.Titolo1 = QStringLiteral("Open, Roma   ");
    s.Titolo2 = QStringLiteral("Secondo");
    s.TipoAccoppiamento = QStringLiteral("S - Svizzero");
    s.NomeArchivioElo = QStringLiteral("Lista");
    s.TipoTabellaElo = QStringLiteral("1 - Elo Intero Performance Tagliata");
    // Numbers get a blank in front and none behind. Texts go out as they stand: the blanks after
    // Roma stay, and the third title, never set, gives an empty line so that the lines after it
    // keep their places.
    EXPECT_EQ(testoFileDt2(s), QByteArray(" 24\r\n 9\r\n 5\r\n 4\r\nOpen, Roma   \r\nSecondo\r\n\r\nS - Svizzero\r\n"
                                          "Lista\r\n1 - Elo Intero Performance Tagliata\r\n"));
    AppTest t;
    s.NomeFile = QStringLiteral("Prova");
    scriviFileDt2(t.app().installazione(), s);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt2"), testoFileDt2(s));
}

TEST(FileDt2, RecoverySetsOnlyItsElevenFields) {
    AppTest t;
    t.installazione.scrivi("tornei\\Prova.dt2",
                           " 24\r\n 9\r\n 5\r\n 4\r\nOpen, Roma   \r\nSecondo\r\nTerzo\r\nS - Svizzero\r\nLista\r\n"
                           "1 - Elo Intero Performance Tagliata\r\n");
    const Installazione &inst = t.app().installazione();
    recuperaDt3DaDt2(inst, QStringLiteral("Prova"), leggiFileDt2(inst, QStringLiteral("Prova")));
    QByteArray dt3 = t.installazione.leggi("tornei\\Prova.dt3");
    ASSERT_EQ(dt3.size(), 512);
    Record r(layoutRecordTorneo(), dt3);
    EXPECT_EQ(r.get("NomeFile").trimmed(), QStringLiteral("Prova"));
    // The comma belongs to the title: the line must be taken whole, not split into two values.
    EXPECT_EQ(r.get("Titolo1"), QStringLiteral("Open, Roma").leftJustified(30));
    EXPECT_EQ(r.get("Titolo3"), QStringLiteral("Terzo").leftJustified(30));
    // Values are padded or cut to the width of their field: 24 fills four characters and 9 two,
    // while only "S" remains of "S - Svizzero" and "1 " of the table type.
    EXPECT_EQ(r.get("NumeroGiocatori"), QStringLiteral("24  "));
    EXPECT_EQ(r.get("NumeroTurni"), QStringLiteral("9 "));
    EXPECT_EQ(r.get("TurnoInCorso"), QStringLiteral("5 "));
    EXPECT_EQ(r.get("TurnoAttivo"), QStringLiteral("4 "));
    EXPECT_EQ(r.get("TipoAccoppiamento"), QStringLiteral("S"));
    EXPECT_EQ(r.get("NomeArchivioElo").trimmed(), QStringLiteral("Lista"));
    EXPECT_EQ(r.get("TipoTabellaElo"), QStringLiteral("1 "));
    // The ten values the lines supply, plus NomeFile, which is not in the dt2 text and comes from
    // the argument.
    const std::set<std::string> impostati = {"NomeFile",      "Titolo1",     "Titolo2",           "Titolo3",
                                             "NumeroGiocatori", "NumeroTurni", "TurnoInCorso",      "TurnoAttivo",
                                             "TipoAccoppiamento", "NomeArchivioElo", "TipoTabellaElo"};
    // Walking the layout instead of a fixed list means that a field added later is checked too.
    // Its bytes must be NUL, not blanks, as in a field never written.
    for (int i = 0; i < r.layout().numeroCampi(); ++i) {
        const auto &c = r.layout().campo(i);
        if (impostati.count(c.nome)) continue;
        EXPECT_EQ(dt3.mid(c.offset, c.larghezza), QByteArray(c.larghezza, '\0')) << c.nome;
    }
    // A missing dt2 file must raise error 53 instead of giving empty lines, from which a blank
    // record could be built.
    EXPECT_EQ(numeroErrore([&] { leggiFileDt2(inst, QStringLiteral("Manca")); }), 53);
}
