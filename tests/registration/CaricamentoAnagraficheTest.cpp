// Loading player data from the local archive: the automatic link by exact name, the nearest-name
// proposal, the final copy into each field, and a whole run from the main window's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmProgresso.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "registration/CaricamentoAnagrafiche.h"
#include "registration/ui/PannelloCaricamentoAnagrafiche.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

struct Anagrafica {
    int codice;
    const char *nome;
    const char *codiceFsi;  // nullptr: Null
};

// The archive: D'ANGELO MARIO with every column and a row of list LOC; BIANCHI ANNA with a row of
// another list only; a name in mixed case; two namesakes; a name longer than 25 characters.
void archivio(const InstallazioneTemp &inst) {
    Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    const QString ins = QStringLiteral(
        "INSERT INTO Anagrafe (idCodice, CognomeNome, Sesso, Indirizzo, CAP, Citta, SiglaProvincia, Telefono, "
        "DataDiNascita, FasciaEta, Categoria, idCircolo, idScuola, EloItalia, KappaEloItalia, CodiceFSI) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.esegui(ins, {123, "D'ANGELO MARIO", "M", "Via Roma 1", "00100", "Roma", "RM", "06123", QDate(1990, 3, 5), "S",
                    "1N", "RM", 4567, 1850, 20, "FSI00123"});
    const Anagrafica altri[] = {{45, "BIANCHI ANNA", nullptr},
                                {77, "Rossi Luca", "X"},
                                {50, "VERDI PIERO", "X"},
                                {51, "VERDI PIERO", "X"},
                                {200, "ZANELLA GIOVANNI BATTISTA DI SOTTO", "X"},
                                {300, "ALBERTI ALDO", "X"}};
    for (const Anagrafica &a : altri)
        db.esegui(ins, {a.codice, a.nome, "F", "Via Po 2", "20100", "Milano", "MI", "02", QDate(2001, 12, 24), "U",
                        "NC", "MI", 0, 1440, 30, a.codiceFsi ? QVariant(a.codiceFsi) : QVariant()});
    const QString elo = QStringLiteral(
        "INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente) VALUES (?, ?, ?, ?)");
    db.esegui(elo, {123, "LOC", 1900, 15});
    db.esegui(elo, {45, "ALTRA", 1111, 40});
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
              {"RM", "Scacchi Roma"});
}

Record conCodice(const char *nome, const char *codice) {
    return giocatore(QString::fromUtf8(nome), [codice](Record &r) {
        r.set("CodiceIndividuale", QString::fromLatin1(codice));
        r.set("EloCorrente", "1500");
        r.set("KappaCorrente", "40");
        r.set("EloFide", "2001");
        r.set("CodiceFIDE", "987654");
    });
}

// The tournament: the players the automatic pass links or leaves, as the comments say.
std::vector<Record> giocatoriProva() {
    return {
        conCodice("D'ANGELO MARIO", ""),  // 1: linked to 123
        conCodice("ROSSI LUCA", "0"),     // 2: only a mixed-case namesake: left
        conCodice("VERDI PIERO", "  "),   // 3: the first of two namesakes, 50
        conCodice("VERDI PIERO", ""),     // 4: 50 is taken by 3: left
        conCodice("BIANCHI ANNA", ""),    // 5: 45 is held by 6: left
        conCodice("NERI NESSUNO", "45"),  // 6: linked already
        conCodice("ZZ NESSUNO", ""),      // 7: no namesake, sorts after every archive name
    };
}

Stato statoProva(int giocatori) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = giocatori;
    s.NomeArchivioElo = QStringLiteral("LOC");
    return s;
}

QStringList codici(const InstallazioneTemp &inst) {
    QStringList c;
    for (const Record &r : leggiGiocatori(inst, "Prova")) c << r.get("CodiceIndividuale");
    return c;
}

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

// The archive and the seven players of giocatoriProva() in a tournament with the local list "LOC",
// the main window open on it.
frmTorneo &avviaConIGiocatoriProva(AppTest &t) {
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 7, .archivioElo = "LOC"});
    scriviGiocatori(t.installazione, "Prova", giocatoriProva());
    return avvia(t);
}

}  // namespace

TEST(CaricamentoAnagrafiche, AutomaticPassLinksExactNamesOnceEach) {
    InstallazioneTemp inst;
    archivio(inst);
    scriviGiocatori(inst, "Prova", giocatoriProva());
    const Installazione i(inst.cartella());
    std::vector<int> letti;
    EXPECT_EQ(collegamentoAutomatico(i, statoProva(7), [&](int n) { letti.push_back(n); }), 2);
    EXPECT_EQ(letti, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(codici(inst), (QStringList{"123   ", "0     ", "50    ", "      ", "      ", "45    ", "      "}));

    // The players left are the ones the arbiter is shown, in record order.
    const Stato s = statoProva(7);
    QString nome;
    EXPECT_EQ(primoNonCollegato(i, s, 0, &nome), 2);
    EXPECT_EQ(nome, QStringLiteral("ROSSI LUCA").leftJustified(25));
    EXPECT_EQ(primoNonCollegato(i, s, 2), 4);
    EXPECT_EQ(primoNonCollegato(i, s, 5), 7);
    EXPECT_EQ(primoNonCollegato(i, s, 7), 0);
}

TEST(CaricamentoAnagrafiche, NearestNameInTheSortedList) {
    GridData g;
    g.setCols(7);
    const QStringList nomi = {"ALBERTI ALDO", "D'ANGELO MARIO", "ROSSI LUCA", "ROSSI LUCIA", "VERDI PIERO"};
    g.setRows(int(nomi.size()) + 1);
    for (int r = 1; r <= nomi.size(); ++r) g.setTextMatrix(r, 1, nomi[r - 1]);
    struct Caso {
        const char *nome;
        int riga;
    } casi[] = {
        {"ROSSI LUCA               ", 4},  // the trailing blanks sort the equal name before it
        {"ROSSI LUCA", 3},
        {"rossi l", 3},                    // compared in upper case
        {"B", 2},
        {"", 1},
        {"ZZ NESSUNO", -1},
    };
    ASSERT_TRUE(ordinataPerCodici(g));
    for (const bool ordinata : {false, true})
        for (const Caso &c : casi)
            EXPECT_EQ(rigaPiuVicina(g, QString::fromUtf8(c.nome), ordinata), c.riga) << c.nome << ordinata;

    // A mixed-case name out of order in character codes: the rows are read one by one.
    g.setTextMatrix(2, 1, QStringLiteral("Rossi Aldo"));
    EXPECT_FALSE(ordinataPerCodici(g));
    EXPECT_EQ(rigaPiuVicina(g, QStringLiteral("PIPPO")), 2);
}

TEST(CaricamentoAnagrafiche, FinalLoadCopiesTheArchiveIntoEachField) {
    for (const bool senzaElo : {false, true}) {
        InstallazioneTemp inst;
        archivio(inst);
        scriviGiocatori(inst, "Prova",
                        {conCodice("ROSSI LUCA", "123"), conCodice("B", "45"), conCodice("NON COLLEGATO", "0"),
                         conCodice("SPARITO", "999"), conCodice("LUNGO", "200")});
        const QByteArray prima = inst.leggi("tornei\\Prova.plr");
        Stato s = statoProva(5);
        if (senzaElo) s.ModoOperativo = kModoNonVariareElo;
        caricamentoFinale(Installazione(inst.cartella()), s);
        EXPECT_EQ(s.ModoOperativo, QString());

        const std::vector<Record> g = leggiGiocatori(inst, "Prova");
        ASSERT_EQ(g.size(), 5u);
        const Record &r = g[0];
        const std::pair<const char *, QString> attesi[] = {
            {"CognomeNome", QStringLiteral("D'ANGELO MARIO").leftJustified(25)},
            {"Categoria", "1N"},
            {"Circolo", "RM"},
            {"Citta", "Roma         "},
            {"CodiceIndividuale", "123   "},
            {"CodicePostale", "00100"},
            {"DataNascita", "050390"},
            {"FasciaEta", "S"},
            {"Indirizzo", QStringLiteral("Via Roma 1").leftJustified(25)},
            {"Sesso", "M"},
            {"SiglaProvincia", "RM"},
            {"Telefono", "06123       "},
            {"EloItalia", "1850"},
            {"KappaEloItalia", "20"},
            {"CodiceIndividualeFSI", "FSI00123"},
            {"CodiceScuola", "4567 "},
            {"EloCorrente", senzaElo ? "1500 " : "1900 "},
            {"KappaCorrente", senzaElo ? "40" : "15"},
            {"EloFide", "2001"},
            {"CodiceFIDE", "987654       "},
        };
        for (const auto &[campo, valore] : attesi) EXPECT_EQ(r.get(campo), valore) << campo << " " << senzaElo;

        // No row of the tournament's list: the current rating stays; CodiceFSI Null: the field stays.
        EXPECT_EQ(g[1].get("CognomeNome"), QStringLiteral("BIANCHI ANNA").leftJustified(25));
        EXPECT_EQ(g[1].get("EloCorrente"), QStringLiteral("1500 "));
        EXPECT_EQ(g[1].get("EloItalia"), QStringLiteral("1440"));
        EXPECT_EQ(g[1].get("CodiceIndividualeFSI"), QString(8, QChar(0)));
        EXPECT_EQ(g[1].get("CodiceScuola"), QStringLiteral("0    "));
        // Not linked, or linked to a code the archive no longer has: every byte as it was.
        EXPECT_EQ(inst.leggi("tornei\\Prova.plr").mid(2 * 512, 2 * 512), prima.mid(2 * 512, 2 * 512));
        // A name longer than the field is cut to 25 characters.
        EXPECT_EQ(g[4].get("CognomeNome"), QStringLiteral("ZANELLA GIOVANNI BATTISTA"));
    }
}

TEST(CaricamentoAnagrafiche, RunFromTheMenu) {
    AppTest t;
    frmTorneo &f = avviaConIGiocatoriProva(t);
    PannelloIscrizioni &iscrizioni = f.pannello<PannelloIscrizioni>();
    PannelloCaricamentoAnagrafiche &p = iscrizioni.caricamento();
    const GridData &scheda = iscrizioni.msgAnagrafe()->dati();
    GridData &elenco = p.msgSelezioneCaricamento()->dati();
    QTextEdit *testo = f.pannello<PannelloReport>().txtTesto();

    f.azione("mnuCaricamentoAnagraficheComplete")->trigger();

    // The automatic pass has run, with the progress window at its end.
    frmProgresso *progresso = t.app().forms().trova<frmProgresso>();
    ASSERT_NE(progresso, nullptr);
    EXPECT_TRUE(progresso->isHidden());
    EXPECT_EQ(progresso->windowTitle(), QStringLiteral(" 100%"));
    EXPECT_EQ(progresso->ProgressBar1->value(), progresso->ProgressBar1->maximum());
    EXPECT_EQ(codici(t.installazione)[0], QStringLiteral("123   "));

    // The archive list: every row sorted by name, the six columns.
    ASSERT_EQ(elenco.Rows(), 8);
    EXPECT_EQ(elenco.Cols(), 7);
    EXPECT_EQ(elenco.riga(0), (QStringList{"", "CognomeNome", "Categoria", "Citta", "SiglaProvincia",
                                           "DataDiNascita", "idCodice"}));
    EXPECT_EQ(elenco.riga(1), (QStringList{"", "ALBERTI ALDO", "NC", "Milano", "MI", "24/12/2001", "300"}));
    EXPECT_EQ(elenco.TextMatrix(4, 1), QStringLiteral("Rossi Luca"));
    EXPECT_EQ(elenco.ColWidth(1), 2000);
    EXPECT_EQ(p.msgSelezioneCaricamento()->larghezzaTwips(), 5500);

    // Player 2 is shown; the nearest name is proposed in green.
    EXPECT_EQ(f.Interessato, 2);
    EXPECT_EQ(scheda.TextMatrix(0, 0), QStringLiteral("Sorteggio n.  2"));
    EXPECT_EQ(scheda.TextMatrix(1, 1), QStringLiteral("ROSSI LUCA").leftJustified(25));
    EXPECT_EQ(scheda.TextMatrix(18, 1), QStringLiteral("0     "));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("77 Rossi Luca"));
    EXPECT_EQ(elenco.cellBackColor(4, 1), QColor(0, 255, 0));
    EXPECT_EQ(elenco.cellBackColor(4, 6), QColor(0, 255, 0));
    EXPECT_EQ(p.lblEtichettaGenerica()->text(), QStringLiteral("Giocatore proposto per l'inserimento"));
    for (QWidget *w : std::initializer_list<QWidget *>{p.cmdCaricamentoAnagraficheCarica(),
                                                       p.cmdCaricamentoAnagraficheContinua(), p.msgSelezioneCaricamento(),
                                                       iscrizioni.msgAnagrafe(), testo, p.lblEtichettaGenerica()})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();

    // " &Inserisci" without a click links the proposed row; player 4 comes next.
    p.cmdCaricamentoAnagraficheCarica()->click();
    EXPECT_EQ(codici(t.installazione)[1], QStringLiteral("77    "));
    EXPECT_EQ(f.Interessato, 4);
    EXPECT_EQ(elenco.cellBackColor(4, 1), QColor(255, 255, 255));
    const int proposta = 7;  // ZANELLA: the names equal to VERDI PIERO sort before the blank-padded name
    EXPECT_EQ(testo->toPlainText(), elenco.TextMatrix(proposta, 6) + " " + elenco.TextMatrix(proposta, 1));

    // A click on another row chooses it in red; the proposal stays green; a second click moves the red.
    p.msgSelezioneCaricamento()->clicca(2, 1);
    p.msgSelezioneCaricamento()->clicca(5, 1);
    EXPECT_EQ(elenco.cellBackColor(2, 1), QColor(255, 255, 255));
    EXPECT_EQ(elenco.cellBackColor(5, 1), QColor(255, 0, 0));
    EXPECT_EQ(elenco.cellBackColor(proposta, 1), QColor(0, 255, 0));
    EXPECT_EQ(testo->toPlainText(), elenco.TextMatrix(5, 6) + " " + elenco.TextMatrix(5, 1));
    const QString sceltoCodice = elenco.TextMatrix(5, 6);
    p.cmdCaricamentoAnagraficheCarica()->click();
    EXPECT_EQ(codici(t.installazione)[3], sceltoCodice.leftJustified(6));

    // Player 5 skipped; player 7 sorts after every name: the row at the top of the visible part.
    EXPECT_EQ(f.Interessato, 5);
    p.cmdCaricamentoAnagraficheContinua()->click();
    EXPECT_EQ(f.Interessato, 7);
    const int alto = elenco.TopRow();
    EXPECT_EQ(elenco.cellBackColor(alto, 1), QColor(0, 255, 0));

    // "Continua" on the last one: the final load, the cleared window, no message.
    p.cmdCaricamentoAnagraficheContinua()->click();
    EXPECT_EQ(f.Interessato, 0);
    EXPECT_TRUE(p.msgSelezioneCaricamento()->isHidden());
    EXPECT_TRUE(p.cmdCaricamentoAnagraficheCarica()->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
    EXPECT_EQ(g[0].get("EloCorrente"), QStringLiteral("1900 "));
    EXPECT_EQ(g[1].get("CognomeNome"), QStringLiteral("Rossi Luca").leftJustified(25));
    EXPECT_EQ(g[4].get("CodiceIndividuale"), QStringLiteral("      "));
}

TEST(CaricamentoAnagrafiche, FullRunAfterAnAbandonedRunWithoutRatings) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2, .archivioElo = "LOC"});
    scriviGiocatori(t.installazione, "Prova", {conCodice("D'ANGELO MARIO", ""), conCodice("ZZ NESSUNO", "")});
    frmTorneo &f = avvia(t);
    PannelloCaricamentoAnagrafiche &p = f.pannello<PannelloIscrizioni>().caricamento();

    // Abandoned on player 2: the link of player 1 is kept, no data loaded, the mode still set.
    f.azione("mnuSoloAnagrafe")->trigger();
    EXPECT_EQ(f.Interessato, 2);
    EXPECT_EQ(t.app().stato.ModoOperativo, kModoNonVariareElo);
    EXPECT_EQ(leggiGiocatori(t.installazione, "Prova")[0].get("EloCorrente"), QStringLiteral("1500 "));

    // A full run clears the mode and loads the rating of the tournament's list.
    f.azione("mnuCaricamentoAnagraficheComplete")->trigger();
    p.cmdCaricamentoAnagraficheContinua()->click();
    EXPECT_EQ(f.Interessato, 0);
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
    EXPECT_EQ(g[0].get("EloCorrente"), QStringLiteral("1900 "));
    EXPECT_EQ(g[0].get("EloItalia"), QStringLiteral("1850"));
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(CaricamentoAnagrafiche, EveryPlayerLinkedLoadsAtOnceWithoutRatings) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 1, .archivioElo = "LOC"});
    scriviGiocatori(t.installazione, "Prova", {conCodice("D'ANGELO MARIO", "")});
    frmTorneo &f = avvia(t);
    f.azione("mnuSoloAnagrafe")->trigger();
    EXPECT_EQ(f.Interessato, 0);
    EXPECT_TRUE(f.pannello<PannelloIscrizioni>().caricamento().msgSelezioneCaricamento()->isHidden());
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    const Record g = leggiGiocatori(t.installazione, "Prova")[0];
    EXPECT_EQ(g.get("EloCorrente"), QStringLiteral("1500 "));
    EXPECT_EQ(g.get("EloItalia"), QStringLiteral("1850"));
    EXPECT_EQ(g.get("DataNascita"), QStringLiteral("050390"));
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(CaricamentoAnagrafiche, StoredDataOnTheCard) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 1});
    scriviGiocatori(t.installazione, "Prova", {conCodice("ROSSI", "7")});
    {
        std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
        g[0].set("Circolo", "RM");
        g[0].set("NumeroSquadra", "3");
        scriviGiocatori(t.installazione, "Prova", g);
    }
    frmTorneo &f = avvia(t);
    f.Interessato = 1;
    f.pannello<PannelloIscrizioni>().caricamento().subAnagraficaEsistenteInserimenti(f.Interessato);
    const GridData &c = f.pannello<PannelloIscrizioni>().msgAnagrafe()->dati();
    EXPECT_EQ(c.TextMatrix(0, 0), QStringLiteral("Sorteggio n.  1"));
    EXPECT_EQ(c.TextMatrix(1, 1), QStringLiteral("ROSSI").leftJustified(25));
    EXPECT_EQ(c.TextMatrix(6, 1), QStringLiteral("RM (Scacchi Roma)"));
    EXPECT_EQ(c.TextMatrix(13, 1), QStringLiteral("1500 "));
    EXPECT_EQ(c.TextMatrix(18, 1), QStringLiteral("7     "));
    EXPECT_EQ(c.TextMatrix(19, 1), QStringLiteral("987654       "));
    for (int r = 20; r <= 25; ++r) EXPECT_EQ(c.TextMatrix(r, 1), QString()) << r;
}

TEST(CaricamentoAnagrafiche, MissingArchiveIsReportedAndChangesNothing) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 1, .archivioElo = "LOC"});
    scriviGiocatori(t.installazione, "Prova", {conCodice("D'ANGELO MARIO", "")});
    QFile::remove(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
    frmTorneo &f = avvia(t);
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuCaricamentoAnagraficheComplete")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione - Errore n.  3024\nNon si può proseguire"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);
    EXPECT_EQ(t.app().forms().trova<frmProgresso>(), nullptr);
    EXPECT_TRUE(f.pannello<PannelloIscrizioni>().caricamento().cmdCaricamentoAnagraficheCarica()->isHidden());
}

TEST(CaricamentoAnagrafiche, ThePassKeepsItsConnectionsFromStartToFinalLoadOrReset) {
    AppTest t;
    frmTorneo &f = avviaConIGiocatoriProva(t);
    PannelloCaricamentoAnagrafiche &p = f.pannello<PannelloIscrizioni>().caricamento();
    ASSERT_EQ(ConnessioniDelComando::trattenute(), 0);

    // Between the steps of the pass, each its own command, the archive stays open.
    f.azione("mnuCaricamentoAnagraficheComplete")->trigger();
    EXPECT_GE(ConnessioniDelComando::trattenute(), 1);
    p.cmdCaricamentoAnagraficheContinua()->click();
    EXPECT_GE(ConnessioniDelComando::trattenute(), 1);
    while (f.Interessato != 0) p.cmdCaricamentoAnagraficheContinua()->click();
    EXPECT_EQ(ConnessioniDelComando::trattenute(), 0);  // the final load ended the pass

    // An abandoned pass ends with the window's next reset.
    f.azione("mnuSoloAnagrafe")->trigger();
    ASSERT_NE(f.Interessato, 0);
    EXPECT_GE(ConnessioniDelComando::trattenute(), 1);
    f.subPulisciVideo();
    EXPECT_EQ(ConnessioniDelComando::trattenute(), 0);
}
