// A tournament with a damaged player or record file: every command that only reads reports the
// error as any other and makes or changes no file of the installation.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/ui/frmTorneo.h"
#include "events/ui/frmFestival.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/ui/PannelloElo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Every file of the installation folder with its bytes, by its path inside the folder; the lock of
// the running program is left out.
std::map<QString, QByteArray> fotografia(const InstallazioneTemp &inst) {
    // The map is keyed by relative path, so two snapshots of one installation can be compared
    // entry by entry, and its sorted keys give the differences a stable order.
    std::map<QString, QByteArray> r;
    const QDir radice(inst.cartella());
    // Folders and hidden entries are listed too, so a command that leaves behind just an empty
    // directory or a hidden file is still noticed.
    QDirIterator it(inst.cartella(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileName() == QLatin1String("talmor.lck")) continue;
        QFile f(p);
        // A folder has no bytes, so it gets a fixed marker. A file that cannot be opened gets
        // another one, which keeps it distinct from an empty file, whose value is an empty array.
        r[radice.relativeFilePath(p)] = it.fileInfo().isDir() ? QByteArray("<cartella>")
                                        : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                      : QByteArray("<illeggibile>");
    }
    return r;
}

// Compares two snapshots in two passes: the first walks the later one for new and changed paths,
// the second walks the earlier one for vanished paths. An empty list means that both hold the same
// paths with the same bytes.
QStringList differenze(const std::map<QString, QByteArray> &prima, const std::map<QString, QByteArray> &dopo) {
    QStringList d;
    for (const auto &[p, b] : dopo)
        if (!prima.count(p)) d << "nuovo " + p;
        else if (prima.at(p) != b) d << "cambiato " + p;
    // Only this pass can see a removed file, since its path no longer occurs in the later
    // snapshot.
    for (const auto &[p, b] : prima)
        if (!dopo.count(p)) d << "sparito " + p;
    return d;
}

// Four players, round 1 paired 1-2, 3-4 and played.
void torneoGiocato(AppTest &t) {
    scriviTorneo(t.installazione, {.giocatori = 4, .turni = 5, .turnoInCorso = 1, .turnoAttivo = 1, .tipo = "A"});
    std::vector<Record> g;
    // The four tables are read with the same index and must agree pair by pair: entry 0 has White
    // ("b") against "002" and scores "1", so entry 1 has Black ("n") against "001" and scores "0".
    const char *risultati[] = {"1", "0", "1", "0"};
    const char *avversari[] = {"002", "001", "004", "003"};
    const char *colori[] = {"b", "n", "b", "n"};
    const char *nomi[] = {"UNO", "DUE", "TRE", "QUATTRO"};
    for (int i = 0; i < 4; ++i)
        g.push_back(giocatore(nomi[i], [&](Record &r) {
            r.set("EloCorrente", "1500");
            r.set("EloFide", "1600");
            // Result and colour take one character per round and the opponent three digits, each
            // padded to 30 rounds: 1 + 29 characters here, 3 + 87 = 90 for the opponents. A dot or
            // "000" stands for a round not yet played.
            r.set("Risultato", QString(risultati[i]) + QString(29, '.'));
            r.set("SorteggioAvversario", QString(avversari[i]) + QString(87, '0'));
            r.set("Colore", QString(colori[i]) + QString(29, '.'));
        }));
    scriviGiocatori(t.installazione, "Prova", g);
    // The round file lists pairing numbers one per line, the two players of a board in succession,
    // and must match the opponents set above.
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n3\r\n4\r\n");
}

enum class Danno { GiocatoriMancanti, UnGiocatoreInMeno, RecordMancante };

void danneggia(AppTest &t, Danno d) {
    switch (d) {
        case Danno::GiocatoriMancanti:
            QFile::remove(t.installazione.percorso("tornei\\Prova.plr"));
            break;
        case Danno::UnGiocatoreInMeno: {
            // Player records are 512 bytes long, so keeping 3 * 512 = 1536 bytes cuts off the
            // fourth player cleanly, while the tournament record still says four.
            QByteArray b = t.installazione.leggi("tornei\\Prova.plr");
            t.installazione.scrivi("tornei\\Prova.plr", b.left(3 * 512));
            break;
        }
        case Danno::RecordMancante:
            QFile::remove(t.installazione.percorso("tornei\\Prova.dt3"));
            break;
    }
}

const char *nomeDanno(Danno d) {
    switch (d) {
        case Danno::GiocatoriMancanti: return "player file missing";
        case Danno::UnGiocatoreInMeno: return "player file one record short";
        case Danno::RecordMancante: return "record missing";
    }
    // Reached only by a value outside the enumeration; each enumerator returns above.
    return "";
}

}  // namespace

TEST(FileMancanti, CommandsReportTheErrorAndLeaveTheFolderAsItWas) {
    const QString e53 = QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire");
    const QString e62 = QStringLiteral("Attenzione - Errore n.  62\nNon si può proseguire");
    const QString memorizzo = QStringLiteral("Elaborato turno n.  2\n\nMemorizzo i dati?");
    // The inner lambda copies the name pointer because it runs long after the outer call has
    // returned; a reference to the parameter would dangle by then.
    auto menu = [](const char *nome) { return [nome](frmTorneo &f) { f.azione(nome)->trigger(); }; };
    struct Comando {
        const char *nome;
        // A common call type lets the table mix menu actions, a button click and a direct call
        // into a panel.
        std::function<void(frmTorneo &)> esegui;
        // The boxes shown with each damage: player file missing, one record short, record missing.
        QStringList messaggi[3];
        QStringList nuovi;  // files the command makes with the record missing (none otherwise)
    } comandi[] = {
        {"reset", [](frmTorneo &f) { f.findChild<QToolButton *>("cmdPulisciVideo")->click(); }, {{e53}, {e62}, {}}},
        {"standings", menu("mnuClassifica"), {{e53}, {e62}, {e53}}},
        {"result entry window", menu("mnuInserimentoRisultati"), {{e53}, {e62}, {}}},
        {"FIDE figures", [](frmTorneo &f) { f.esegui([&f] { f.pannello<PannelloElo>().subCalcoliEloFIDE(); }); },
         {{e53}, {e62}, {}}},
        {"rating changes", menu("mnuStampaVariazioniElo"), {{e53}, {e62}, {}}},
        {"entry ratings", menu("mnuCalcoloIngresso"), {{e53}, {e62}, {}}},
        {"list by pairing number", menu("mnuStampeElencoGiocatori"), {{e53}, {e62}, {}}},
        {"alphabetical list", menu("mnuStampeElencoGiocatoriAlfabetico"), {{e53}, {e62}, {}}},
        {"rating list", menu("mnuElencoFIDE"), {{e53}, {e62}, {}}},
        {"pairings list", menu("mnuAccoppiamenti"), {{e53}, {e62}, {}}},
        // Without the record the round is computed and written as its file, and the store stops
        // before any player record changes.
        {"pairing", menu("mnuElaborazioneTurnoAutomatica"), {{e53}, {e62}, {memorizzo, e53}}, {"tornei/Prova.2"}},
    };
    // The order must follow the columns of messaggi, as k indexes both; k == 2, the missing
    // record, also selects the files in nuovi.
    const Danno danni[] = {Danno::GiocatoriMancanti, Danno::UnGiocatoreInMeno, Danno::RecordMancante};
    for (int k = 0; k < 3; ++k)
        for (const Comando &c : comandi) {
            SCOPED_TRACE(std::string(nomeDanno(danni[k])) + ", " + c.nome);
            AppTest t;
            torneoGiocato(t);
            frmTorneo &f = avviaFinestraTorneo(t);
            f.azione("mnuClassifica")->trigger();  // the stored standing values are up to date
            // The damage comes after the window has opened, so the command itself is the first to
            // meet it. The snapshot follows the damage, so the removed file is not reported as
            // vanished, but would be reported as new if a command made it again.
            danneggia(t, danni[k]);
            const auto prima = fotografia(t.installazione);
            // Prompts accumulate from the start of the program; this count separates those of the
            // command from earlier ones.
            const size_t n = t.ui().prompts().size();
            // Answers are queued before the command runs, one per expected box and in the same
            // order. Pairing without the record thus gets Yes to store the round, then OK for
            // error 53.
            for (const QString &m : c.messaggi[k]) t.ui().rispondi(m == memorizzo ? Risposta::Yes : Risposta::OK);
            c.esegui(f);
            QStringList testi;
            for (size_t i = n; i < t.ui().prompts().size(); ++i) testi << t.ui().prompts()[i].testo;
            EXPECT_EQ(testi, c.messaggi[k]);
            QStringList attese;
            for (const QString &p : k == 2 ? c.nuovi : QStringList()) attese << "nuovo " + p;
            EXPECT_EQ(differenze(prima, fotografia(t.installazione)), attese);
        }
}

TEST(FileMancanti, ATournamentWithoutItsPlayerFileOpensAndEveryCommandMakesNoFile) {
    AppTest t;
    torneoGiocato(t);
    danneggia(t, Danno::GiocatoriMancanti);
    const auto prima = fotografia(t.installazione);
    // The error box appears while the window is being opened, so its answer has to be waiting
    // already.
    t.ui().rispondi(Risposta::OK);
    frmTorneo &f = avviaFinestraTorneo(t);
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire"));
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList());
    // Every command of the menus, every question answered with Cancel or No where it can be.
    t.ui().fallimento = [](const QString &) {};
    for (QAction *a : f.findChildren<QAction *>()) {
        const QString nome = a->objectName();
        // Left out are disabled actions, submenu headers, actions without a name and those that
        // would leave this window or open another tournament or event.
        if (!a->isEnabled() || a->menu() || nome.isEmpty() || nome == "mnuEsci" || nome == "mnuFestival" ||
            nome.startsWith("Precedente"))
            continue;
        SCOPED_TRACE(nome.toStdString());
        a->trigger();
        QStringList tornei;
        // Only new paths under tornei/ count, since a command may rightly write its output
        // elsewhere. The comparison is with the state before opening, so a file made by one
        // command also fails the later ones.
        for (const auto &[p, b] : fotografia(t.installazione))
            if (p.startsWith("tornei/") && !prima.count(p)) tornei << p;
        EXPECT_EQ(tornei, QStringList());
    }
}

TEST(FileMancanti, TheEventWindowSkipsAMemberWithoutARecord) {
    AppTest t;
    torneoGiocato(t);
    t.installazione.scrivi("Basi\\Ultimo.fst", "Festa\r\n");
    {
        // The inner block closes the database before the window opens it and before the snapshot
        // is taken.
        Database db = Database::crea(t.installazione.percorso("Festival\\Festa.mdb"));
        db.esegui("CREATE TABLE tblNomeFileTornei (NomeFile TEXT(50))");
        // "Prova" has its files from torneoGiocato; "Fantasma" is listed as a member but has none.
        for (const char *m : {"Prova", "Fantasma"}) db.esegui("INSERT INTO tblNomeFileTornei (NomeFile) VALUES (?)", {m});
    }
    avviaFinestraTorneo(t);
    const auto prima = fotografia(t.installazione);
    auto *w = static_cast<frmFestival *>(t.app().forms().carica(QStringLiteral("frmFestival")));
    ASSERT_NE(w, nullptr);
    GridData &g = w->msgInformazioniTornei()->dati();
    // Row 0 is the heading, followed by one row per member, so two members give three rows.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Prova"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Fantasma"));
    // The member without a record keeps its number and name, and the columns from 2 on stay blank.
    for (int c = 2; c < g.Cols(); ++c) EXPECT_EQ(g.TextMatrix(2, c), QString()) << c;
    // Loading it again (as the base-data window's acceptance does) makes no file either.
    w->subCaricamentoForm();
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList());
    // The list covers the whole run, start-up included, so the missing record must pass without
    // any box.
    EXPECT_TRUE(t.ui().prompts().empty());
}
