// A small played tournament damaged in many ways: every command that reads the damaged input runs
// in-process, no exception escapes, only the command's own outputs are made or changed, and the
// message is the one named.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/Stato.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "rating/EloFIDE.h"
#include "rating/VariazioniElo.h"
#include "standings/Punteggio.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "support/FinestraTorneo.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Four players, three rounds played (1-2, 3-4; 1-3, 2-4; 1-4, 2-3), round 3 the current one.
void torneoGiocato(AppTest &t) {
    scriviTorneo(t.installazione, {.giocatori = 4, .turni = 5, .turnoInCorso = 3, .turnoAttivo = 3, .tipo = "A"});
    const char *risultati[] = {"111", "0½1", "1½0", "000"};
    const char *avversari[] = {"002003004", "001004003", "004001002", "003002001"};
    const char *colori[] = {"bnb", "nbn", "bnn", "nbb"};
    const char *nomi[] = {"UNO", "DUE", "TRE", "QUATTRO"};
    std::vector<Record> g;
    for (int i = 0; i < 4; ++i)
        g.push_back(giocatore(nomi[i], [&](Record &r) {
            r.set("EloCorrente", "1500");
            r.set("EloFide", "1600");
            r.set("Risultato", QString::fromUtf8(risultati[i]) + QString(27, '.'));
            r.set("SorteggioAvversario", QString(avversari[i]) + QString(81, '0'));
            r.set("Colore", QString(colori[i]) + QString(27, '.'));
        }));
    scriviGiocatori(t.installazione, "Prova", g);
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n3\r\n4\r\n");
    t.installazione.scrivi("tornei\\Prova.2", "1\r\n3\r\n2\r\n4\r\n");
    t.installazione.scrivi("tornei\\Prova.3", "1\r\n4\r\n2\r\n3\r\n");
}

// Sets a field of record n of a file of 512-byte records to these bytes, padded with blanks.
void scriviCampo(AppTest &t, const char *file, int n, const LayoutRecord &layout, const char *campo,
                 const QByteArray &valore) {
    QByteArray b = t.installazione.leggi(file);
    const qsizetype at = 512 * (n - 1) + layout.offset(campo);
    b.replace(at, layout.larghezza(campo), valore.leftJustified(layout.larghezza(campo), ' ', true));
    t.installazione.scrivi(file, b);
}

// n bytes of every value, the same at every run.
QByteArray spazzatura(qsizetype n) {
    std::mt19937 g(n);
    QByteArray b(n, '\0');
    for (char &c : b) c = char(g());
    return b;
}

const QString e6 = QStringLiteral("Attenzione - Errore n.  6\nNon si può proseguire");
const QString e75 = QStringLiteral("Attenzione - Errore n.  75\nNon si può proseguire");
const QString e62 = QStringLiteral("Attenzione - Errore n.  62\nNon si può proseguire");
const QString e3343 = QStringLiteral("Attenzione - Errore n.  3343\nNon si può proseguire");
const QString sceltaTorneo = QStringLiteral("file-open|Scelta torneo.");

using Comando = std::function<void(frmTorneo &)>;
Comando menu(const char *nome) {
    return [nome](frmTorneo &f) {
        if (QAction *a = f.azione(QString::fromUtf8(nome)); a && a->isEnabled()) a->trigger();
    };
}

// Every file that changed since `prima` is one of `uscite` (paths inside the folder; one ending in
// "/" stands for the files under it).
void soloUscite(AppTest &t, const std::map<QString, QByteArray> &prima, const QStringList &uscite) {
    for (const QString &d : differenze(prima, fotografia(t.installazione))) {
        const QString p = d.section(u' ', 1);
        bool attesa = false;
        for (QString u : uscite) {
            u.replace(u'\\', u'/');
            attesa = attesa || p == u || (u.endsWith(u'/') && p.startsWith(u));
        }
        EXPECT_TRUE(attesa) << d.toStdString();
    }
}

// Runs the start-up and then the command on the damaged installation: no exception escapes and
// every file that changed is one of `uscite`. Returns the boxes shown, and the other dialogs as
// "kind|title".
QStringList esegui(AppTest &t, const std::function<void(AppTest &)> &danno, const Comando &comando,
                   const QStringList &uscite = {}) {
    torneoGiocato(t);
    danno(t);
    t.ui().fallimento = [](const QString &) {};  // every question answered with its default
    const auto prima = fotografia(t.installazione);
    try {
        frmTorneo &f = avviaFinestraTorneo(t);
        if (comando) comando(f);
    } catch (const std::exception &e) {
        ADD_FAILURE() << "exception: " << e.what();
    }
    soloUscite(t, prima, uscite);
    QStringList testi;
    for (const auto &p : t.ui().prompts()) testi << (p.tipo == QLatin1String("msgbox") ? p.testo : p.tipo + u'|' + p.titolo);
    return testi;
}

// Puts the folder back as the picture holds it: what was made since is removed, what was changed or
// removed is written back.
void ripristina(const InstallazioneTemp &inst, const std::map<QString, QByteArray> &foto) {
    const auto ora = fotografia(inst);
    const QDir radice(inst.cartella());
    for (const auto &[p, b] : ora) {
        if (foto.count(p)) continue;
        if (b == "<cartella>") QDir(radice.filePath(p)).removeRecursively();
        else QFile::remove(radice.filePath(p));
    }
    for (const auto &[p, b] : foto) {
        if (b == "<cartella>") radice.mkpath(p);
        else if (auto i = ora.find(p); i == ora.end() || i->second != b) inst.scrivi(p, b);
    }
}

}  // namespace

TEST(FileDanneggiati, EachDamageGivesItsMessageAndTouchesNoOtherFile) {
    const char *plr = "tornei\\Prova.plr";
    const char *dt3 = "tornei\\Prova.dt3";
    auto campoGiocatore = [=](const char *campo, const char *valore) {
        return [=](AppTest &t) { scriviCampo(t, plr, 1, layoutRecordGiocatore(), campo, valore); };
    };
    auto campoTorneo = [=](const char *campo, const char *valore) {
        return [=](AppTest &t) { scriviCampo(t, dt3, 1, layoutRecordTorneo(), campo, valore); };
    };
    // Cut to n bytes; n bytes of garbage added at the end; the whole file replaced by garbage bytes.
    auto tronca = [](const char *file, qsizetype n) {
        return [=](AppTest &t) { t.installazione.scrivi(file, t.installazione.leggi(file).left(n)); };
    };
    auto allunga = [](const char *file, qsizetype n) {
        return [=](AppTest &t) { t.installazione.scrivi(file, t.installazione.leggi(file) + spazzatura(n)); };
    };
    auto rovina = [](const char *file) {
        return [=](AppTest &t) { t.installazione.scrivi(file, spazzatura(4096)); };
    };
    // The opening's check of the player file, naming what it found.
    auto danno = [](const char *cosa) {
        return QStringLiteral("Attenzione: dati non validi nel file dei giocatori: ") + QString::fromUtf8(cosa);
    };
    const QString giocato =
        QStringLiteral("Turno n. 1: i giocatori hanno già risultati di questo turno. Non si può proseguire");
    struct Caso {
        const char *nome;
        std::function<void(AppTest &)> danno;
        Comando comando;
        QStringList messaggi;  // exactly the boxes shown, start-up included
        QStringList uscite;    // the files the command may make or change
        size_t giocatori = 4;  // the records of the player file at the end
    } casi[] = {
        {"five-digit rating at start-up", campoGiocatore("EloCorrente", "99999"), {}, {}, {plr}},
        {"five-digit rating in the standings", campoGiocatore("EloCorrente", "34968"), menu("mnuClassifica"), {},
         {plr, dt3}},
        {"player file a folder", [=](AppTest &t) {
             QFile::remove(t.installazione.percorso(plr));
             QDir().mkpath(t.installazione.percorso(plr));
         }, {}, {e75}, {}},
        {"compaction with no players", campoTorneo("NumeroGiocatori", "0"), menu("mnuCompattamentoFiles"),
         {danno("giocatore 1, turno 1, oltre il numero giocatori 0"), QStringLiteral("Numero giocatori del torneo (0) non valido per il file dei giocatori (4 record).\n"
                         "Non si può proseguire")},
         {}},
        {"compaction with a count past the file", campoTorneo("NumeroGiocatori", "9"), menu("mnuCompattamentoFiles"),
         {danno("numero giocatori 9, record 4"), QStringLiteral("Attenzione - Errore n.  62\nNon si può proseguire"), QStringLiteral("Numero giocatori del torneo (9) non valido per il file dei giocatori (4 record).\n"
                         "Non si può proseguire")},
         {plr}},
        {"round in progress unreadable", campoTorneo("TurnoInCorso", "x"), menu("mnuElaborazioneTurnoAutomatica"),
         {giocato}, {plr}},
        // A record that does not load: the chooser is offered (and cancelled), the standings stay off.
        {"tournament record truncated", tronca(dt3, 100), menu("mnuClassifica"), {sceltaTorneo}, {}},
        {"tournament record empty", tronca(dt3, 0), menu("mnuClassifica"), {sceltaTorneo}, {}},
        // Bytes past the record are not read.
        {"tournament record oversized", allunga(dt3, 3 * 512 + 7), menu("mnuClassifica"), {}, {plr, dt3}},
        // The last record cut short is read blank-padded, and the scoring run writes it whole.
        {"player file truncated", tronca(plr, 3 * 512 + 200), menu("mnuClassifica"), {}, {plr, dt3}},
        {"player file empty", tronca(plr, 0), menu("mnuClassifica"), {danno("numero giocatori 4, record 0"), e62, e62}, {}, 0},
        // Bytes past the players the record counts: no message, and they stay in the file.
        {"player file oversized", allunga(plr, 700), menu("mnuClassifica"), {}, {plr, dt3}, 5},
        {"player file oversized, compaction", allunga(plr, 700), menu("mnuCompattamentoFiles"), {},
         {plr, dt3, "scratch"}},
        {"tournament database garbage", rovina("tornei\\Prova.mdb"), menu("mnuCreaDatabaseAccess"), {e3343}, {plr}},
        {"archive database garbage", rovina("archivi\\database.mdb"), menu("mnuAggiornamentoEloArchivio"),
         {QStringLiteral("Aggiornamento dell'archivio Elo"), e3343}, {plr}},
        {"official lists garbage", rovina("archivi\\EloUfficiali.mdb"), menu("mnuVediEloUfficiali"), {e3343}, {plr}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        EXPECT_EQ(esegui(t, c.danno, c.comando, c.uscite), c.messaggi);
        EXPECT_EQ(leggiGiocatori(t.installazione, "Prova").size(),
                  QFileInfo(t.installazione.percorso(plr)).isFile() ? c.giocatori : 0u);
    }
}

// A round file that the round store would refuse: result entry, the pairings list and the correction
// of the last round refuse it too, with the store's message, and store nothing.
TEST(FileDanneggiati, EveryReaderOfTheRoundRefusesWhatTheStoreRefuses) {
    const struct {
        const char *nome;
        const char *turno;
        const char *messaggio;
    } danni[] = {
        {"a player against himself", "4\r\n4\r\n2\r\n3\r\n",
         "Turno n. 3: riga 2 non valida (4): giocatore già presente alla riga 1"},
        {"a player on two boards", "1\r\n4\r\n1\r\n3\r\n",
         "Turno n. 3: riga 3 non valida (1): giocatore già presente alla riga 1"},
        {"a number beyond the player file", "1\r\n9\r\n2\r\n3\r\n",
         "Turno n. 3: riga 2 non valida (9): nessun giocatore ha questo numero"},
        {"a line that is not a number", "1\r\n4\r\nx2\r\n3\r\n",
         "Turno n. 3: riga 3 non valida (x2): non è un numero"},
    };
    const char *comandi[] = {"mnuInserimentoRisultati", "mnuAccoppiamenti", "mnuCorrezioneTurnoEsistente"};
    for (const auto &d : danni)
        for (const auto &c : comandi) {
            SCOPED_TRACE(std::string(d.nome) + " / " + c);
            AppTest t;
            const QByteArray turno(d.turno);
            // The player file changes by the scoring run of the start-up only. The opening names the
            // damage once, and the command refuses the round.
            EXPECT_EQ(esegui(t, [&](AppTest &t) { t.installazione.scrivi("tornei\\Prova.3", turno); },
                             menu(c), {"tornei/Prova.plr"}),
                      (QStringList{QStringLiteral("Attenzione: dati non validi nel file del turno: ") +
                                       QString::fromUtf8(d.messaggio),
                                   QString::fromUtf8(d.messaggio)}));
        }
}

// Random bytes over the record, the player file and a round file, four hundred seeds: the load and
// the commands that read them never let an exception out, and change only their own outputs. One
// program runs them all, each on a fresh copy of the played tournament reloaded as the chooser does.
TEST(FileDanneggiati, RandomDamageNeverEscapesNorTouchesOtherFiles) {
    const char *file[] = {"tornei\\Prova.dt3", "tornei\\Prova.plr", "tornei\\Prova.3"};
    const Comando comandi[] = {{}, menu("mnuClassifica"), menu("mnuAccoppiamenti"), menu("mnuInserimentoRisultati"),
                               menu("mnuCompattamentoFiles")};
    const QStringList uscite = {"tornei/Prova.plr", "tornei/Prova.dt3", "tornei/Prova.4", "html/", "txt/", "scratch"};
    AppTest t;
    torneoGiocato(t);
    t.ui().fallimento = [](const QString &) {};  // every question answered with its default
    const auto integro = fotografia(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    for (unsigned seme = 1; seme <= 400; ++seme) {
        SCOPED_TRACE(seme);
        std::mt19937 g(seme);
        const char *bersaglio = file[g() % std::size(file)];
        const Comando &comando = comandi[g() % std::size(comandi)];
        const int colpi = 1 + int(g() % 8);
        std::mt19937 d(g());
        ripristina(t.installazione, integro);
        QByteArray b = t.installazione.leggi(bersaglio);
        for (int k = 0; k < colpi; ++k) {
            const char bytes[] = {'\0', '9', '-', '.', ' ', 'x', '\xFF', '1'};
            b[qsizetype(d() % b.size())] = bytes[d() % std::size(bytes)];
        }
        if (d() % 4 == 0) b.truncate(qsizetype(d() % b.size()));
        t.installazione.scrivi(bersaglio, b);
        const auto prima = fotografia(t.installazione);
        t.ui().azzera();
        try {
            f.subCaricamentoForm();
            if (comando) comando(f);
        } catch (const std::exception &e) {
            ADD_FAILURE() << "exception: " << e.what();
        }
        soloUscite(t, prima, uscite);
    }
}

// A player recorded as his own opponent: that round counts as no game in every computation, so
// every figure is the one of the same tournament with the round left unplayed by him.
TEST(FileDanneggiati, AGameAgainstHimselfCountsAsNoGame) {
    auto stato = [](const char *tipo) {
        Stato s;
        s.NomeFile = QStringLiteral("Prova");
        s.NumeroGiocatori = 4;
        s.NumeroTurni = 5;
        s.TurnoInCorso = s.TurnoAttivo = 3;
        s.TipoAccoppiamento = QString::fromLatin1(tipo);
        s.TorneoCaricato = true;
        return s;
    };
    auto righe = [](const GridData &g) {
        QStringList r;
        for (int i = 0; i < g.Rows(); ++i) r << g.riga(i).join(u'|');
        return r;
    };
    auto spareggi = [](AppTest &t) {
        QStringList r;
        for (const Record &g : leggiGiocatori(t.installazione, "Prova"))
            r << g.get("TotalePunti") + u'|' + g.get("NumeroVittorie") + u'|' + g.get("Buholz") + u'|' +
                     g.get("Scarto");
        return r;
    };
    using Figure = std::function<QStringList(AppTest &, const Installazione &)>;
    struct Caso {
        const char *nome;
        Figure figure;
    } casi[] = {
        {"points, wins, Buchholz and lowest score",
         [&](AppTest &t, const Installazione &inst) {
             Stato s = stato("A");
             calcolaParametriIndividuali(inst, s);
             return spareggi(t);
         }},
        {"Sonneborn-Berger",
         [&](AppTest &t, const Installazione &inst) {
             Stato s = stato("I");
             calcolaParametriIndividuali(inst, s);
             return spareggi(t);
         }},
        {"national rating changes",
         [&](AppTest &, const Installazione &inst) {
             GridData g;
             subCalcolaVariazioniElo(inst, stato("A"), g);
             return righe(g);
         }},
        {"FIDE figures",
         [&](AppTest &, const Installazione &inst) {
             GridData g;
             std::int16_t interessato = 0;
             subCalcoliEloFIDE(inst, stato("A"), g, interessato);
             return righe(g);
         }},
    };
    // Player 1's round 2 (against player 3, won): his opponent and result.
    auto secondoTurno = [](AppTest &t, const char *avversario, const char *risultato) {
        torneoGiocato(t);
        std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
        QString avversari = g[0].get("SorteggioAvversario"), risultati = g[0].get("Risultato");
        basic::assegnaMid(avversari, 4, QString::fromLatin1(avversario));
        basic::assegnaMid(risultati, 2, QString::fromLatin1(risultato));
        g[0].set("SorteggioAvversario", avversari);
        g[0].set("Risultato", risultati);
        scriviGiocatori(t.installazione, "Prova", g);
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest danneggiato, libero;
        secondoTurno(danneggiato, "001", "1");
        secondoTurno(libero, "000", ".");
        const QStringList figure = c.figure(danneggiato, Installazione(danneggiato.installazione.cartella()));
        EXPECT_EQ(figure, c.figure(libero, Installazione(libero.installazione.cartella())));
    }
    // The figures themselves: two points of three rounds; Buchholz over players 2 (1.5) and 4 (0);
    // the round without a game makes the lowest score 0.
    AppTest t;
    secondoTurno(t, "001", "1");
    Stato s = stato("A");
    calcolaParametriIndividuali(Installazione(t.installazione.cartella()), s);
    EXPECT_EQ(spareggi(t).value(0), QStringLiteral(" 2  | 2 | 1.5  | 0    "));
}

// A tournament that did not load (its record missing, the chooser cancelled): the commands that need
// one are disabled, and run anyway they refuse with a message and make no file; the commands that
// work without a tournament stay enabled.
TEST(FileDanneggiati, WithoutATournamentTheCommandsThatNeedOneAreOffAndRefused) {
    AppTest t;
    torneoGiocato(t);
    QFile::remove(t.installazione.percorso("tornei\\Prova.dt3"));
    t.ui().fallimento = [](const QString &) {};
    const auto prima = fotografia(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    ASSERT_FALSE(t.app().stato.TorneoCaricato);
    for (const char *nome : {"mnuClassifica", "mnuInserimentoRisultati", "mnuAccoppiamenti", "mnuCompattamentoFiles",
                             "mnuElaborazioneTurnoAutomatica", "mnuCreaSito", "cmdSitoInternet", "cmdApriClipboard"}) {
        SCOPED_TRACE(nome);
        QAction *a = f.azione(QString::fromUtf8(nome));
        QAbstractButton *b = a ? nullptr : f.findChild<QAbstractButton *>(QString::fromUtf8(nome));
        ASSERT_TRUE(a || b);
        EXPECT_FALSE(a ? a->isEnabled() : b->isEnabled());
        t.ui().azzera();
        if (a) a->setEnabled(true), a->trigger();
        else b->setEnabled(true), b->click();
        QStringList testi;
        for (const auto &p : t.ui().prompts()) testi << p.testo;
        EXPECT_EQ(testi, QStringList{QStringLiteral("Nessun torneo caricato.\nNon si può proseguire")});
    }
    for (const char *nome : {"mnuDatiNuovoTorneo", "mnuSceltaStampante", "mnuScegliFileTorneo"})
        EXPECT_TRUE(f.azione(QString::fromUtf8(nome))->isEnabled()) << nome;
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
}

// Tournament stems as the record's NomeFile field holds them: a longer name (a damaged pointer file)
// is no tournament.
TEST(FileDanneggiati, ATournamentStemFitsTheRecordsNameField) {
    const struct {
        QString nome;
        bool valido;
    } casi[] = {{QString(40, u'a'), true}, {QString(41, u'a'), false}, {QStringLiteral("Prova"), true},
                {QString(), false}};
    for (const auto &c : casi) EXPECT_EQ(FileDelTorneo::nomeTorneoValido(c.nome), c.valido) << c.nome.size();
    AppTest t;
    torneoGiocato(t);
    t.installazione.scrivi("basi\\Ultimo.plr", QByteArray(41, 'a') + "\r\n");
    EXPECT_FALSE(leggiPuntatore(Installazione(t.installazione.cartella()), puntatori::kUltimoTorneo));
}
