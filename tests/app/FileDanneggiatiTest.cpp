// A small played tournament damaged in many ways: every command that reads the damaged input runs
// in-process, no exception escapes, only the command's own outputs are made or changed, and the
// message is the one named.
#include <QDir>
#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/ui/frmTorneo.h"
#include "platform/Record.h"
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

const QString e6 = QStringLiteral("Attenzione - Errore n.  6\nNon si può proseguire");
const QString e75 = QStringLiteral("Attenzione - Errore n.  75\nNon si può proseguire");

using Comando = std::function<void(frmTorneo &)>;
Comando menu(const char *nome) {
    return [nome](frmTorneo &f) {
        if (QAction *a = f.azione(QString::fromUtf8(nome)); a && a->isEnabled()) a->trigger();
    };
}

// Runs the start-up and then the command on the damaged installation: no exception escapes and
// every file that changed is one of `uscite` (paths inside the folder). Returns the boxes shown.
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
    for (const QString &d : differenze(prima, fotografia(t.installazione))) {
        const QString p = d.section(u' ', 1);
        bool attesa = false;
        for (QString u : uscite) {
            u.replace(u'\\', u'/');
            attesa = attesa || p == u || (u.endsWith(u'/') && p.startsWith(u));
        }
        EXPECT_TRUE(attesa) << d.toStdString();
    }
    QStringList testi;
    for (const auto &p : t.ui().prompts()) testi << p.testo;
    return testi;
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
    const QString giocato =
        QStringLiteral("Turno n. 1: i giocatori hanno già risultati di questo turno. Non si può proseguire");
    struct Caso {
        const char *nome;
        std::function<void(AppTest &)> danno;
        Comando comando;
        QStringList messaggi;  // exactly the boxes shown, start-up included
        QStringList uscite;    // the files the command may make or change
    } casi[] = {
        {"five-digit rating at start-up", campoGiocatore("EloCorrente", "99999"), {}, {}, {plr}},
        {"five-digit rating in the standings", campoGiocatore("EloCorrente", "34968"), menu("mnuClassifica"), {},
         {plr, dt3}},
        {"player file a folder", [=](AppTest &t) {
             QFile::remove(t.installazione.percorso(plr));
             QDir().mkpath(t.installazione.percorso(plr));
         }, {}, {e75}, {}},
        {"compaction with no players", campoTorneo("NumeroGiocatori", "0"), menu("mnuCompattamentoFiles"),
         {QStringLiteral("Numero giocatori del torneo (0) non valido per il file dei giocatori (4 record).\n"
                         "Non si può proseguire")},
         {}},
        {"compaction with a count past the file", campoTorneo("NumeroGiocatori", "9"), menu("mnuCompattamentoFiles"),
         {QStringLiteral("Attenzione - Errore n.  62\nNon si può proseguire"), QStringLiteral("Numero giocatori del torneo (9) non valido per il file dei giocatori (4 record).\n"
                         "Non si può proseguire")},
         {plr}},
        {"round in progress unreadable", campoTorneo("TurnoInCorso", "x"), menu("mnuElaborazioneTurnoAutomatica"),
         {giocato}, {plr}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        EXPECT_EQ(esegui(t, c.danno, c.comando, c.uscite), c.messaggi);
        EXPECT_EQ(leggiGiocatori(t.installazione, "Prova").size(), QFileInfo(t.installazione.percorso(plr)).isFile() ? 4u : 0u);
    }
}

// Random bytes over the record, the player file and a round file, a hundred seeds: the start-up
// and the commands that read them never let an exception out, and change only their own outputs.
TEST(FileDanneggiati, RandomDamageNeverEscapesNorTouchesOtherFiles) {
    const char *file[] = {"tornei\\Prova.dt3", "tornei\\Prova.plr", "tornei\\Prova.3"};
    const Comando comandi[] = {{}, menu("mnuClassifica"), menu("mnuAccoppiamenti"), menu("mnuInserimentoRisultati"),
                               menu("mnuCompattamentoFiles")};
    for (unsigned seme = 1; seme <= 100; ++seme) {
        SCOPED_TRACE(seme);
        std::mt19937 g(seme);
        const char *bersaglio = file[g() % std::size(file)];
        const Comando &comando = comandi[g() % std::size(comandi)];
        const int colpi = 1 + int(g() % 8);
        const unsigned semeDanno = g();
        AppTest t;
        esegui(
            t,
            [&](AppTest &t) {
                std::mt19937 d(semeDanno);
                QByteArray b = t.installazione.leggi(bersaglio);
                if (b.isEmpty()) return;
                for (int k = 0; k < colpi; ++k) {
                    const char bytes[] = {'\0', '9', '-', '.', ' ', 'x', '\xFF', '1'};
                    b[qsizetype(d() % b.size())] = bytes[d() % std::size(bytes)];
                }
                if (d() % 4 == 0) b.truncate(qsizetype(d() % b.size()));
                t.installazione.scrivi(bersaglio, b);
            },
            comando, {"tornei/Prova.plr", "tornei/Prova.dt3", "tornei/Prova.4", "html/", "txt/", "scratch"});
    }
}
