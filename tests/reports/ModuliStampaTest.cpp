// The forms printed straight on the printer: the result slips of the boards of the last paired
// round, the personal-data questionnaire and the player sheet, as recorded print operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/Stato.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"
#include "reports/ModuliStampa.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"
#include "support/OperazioniStampa.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// The forms use two line lengths, 28 underscores for a signature and 29 for a correction, so the
// two constants cannot be swapped.
const QString kFirma = QString(28, u'_');
const QString kCorrezione = QString(29, u'_');
// The trailing blanks belong to the titles. The expected operations use the same constants, so
// code that trimmed a title before printing it would fail the comparison.
const QString kTitolo1 = QStringLiteral("Coppa Estate   ");
const QString kTitolo2 = QStringLiteral("Roma ");
const QString kTitolo3 = QStringLiteral("2026");

// The round file from pairs of numbers, one a line.
void scriviTurno(const InstallazioneTemp &inst, int turno, const std::vector<int> &numeri) {
    // One number a line, White before Black, with 0 for nobody. The file is "Prova" with the round
    // as its extension, the name that statoDi puts in the state.
    QByteArray b;
    for (int n : numeri) b += QByteArray::number(n) + "\r\n";
    inst.scrivi(QStringLiteral("tornei\\Prova.%1").arg(turno), b);
}

// `giocatori` sets how many boards are read, while the player file may hold a different number of
// records; some tests rely on the two differing.
Stato statoDi(int giocatori, int turno) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = static_cast<std::int16_t>(giocatori);
    s.TurnoInCorso = static_cast<std::int16_t>(turno);
    s.Titolo1 = kTitolo1;
    s.Titolo2 = kTitolo2;
    s.Titolo3 = kTitolo3;
    return s;
}

// White of board 1: no national K factor and no FIDE rating.
Record senzaElo(const QString &nome) {
    // The slip leaves out the national rating of this player although 1850 is stored, because his
    // K is 0. His points then start in the place where conElo's FIDE rating is printed.
    return giocatore(nome, [](Record &r) {
        r.set("Categoria", "1N");
        r.set("NazioneFIDE", "ITA");
        // The leading blank is deliberate input: the slip must print "ROMA (RM)" without it.
        r.set("Citta", " ROMA");
        r.set("SiglaProvincia", "RM");
        r.set("KappaCorrente", " 0");
        r.set("EloCorrente", " 1850");
        r.set("TotalePunti", " 2");
    });
}

// Black of board 1: K 20 and FIDE 2105.
Record conElo(const QString &nome) {
    // With both ratings present, the points no longer have a fixed position: they follow the FIDE
    // rating on the same line. The total of 1.5 differs from senzaElo's 2, so the printed text
    // tells which of the two players it belongs to.
    return giocatore(nome, [](Record &r) {
        r.set("Categoria", "2N");
        r.set("NazioneFIDE", "FRA");
        r.set("Citta", "MILANO");
        r.set("SiglaProvincia", "MI");
        r.set("KappaCorrente", "20");
        r.set("EloCorrente", " 1900");
        r.set("EloFide", "2105");
        r.set("TotalePunti", " 1.5");
    });
}

// Players named G1, G2, ... with the data of senzaElo (odd numbers) and conElo (even numbers).
void scriviGiocatoriNumerati(const InstallazioneTemp &inst, int quanti) {
    // With pairs such as {1, 2, 3, 4} the odd numbers have White and the even ones Black, so each
    // White is a senzaElo and each Black a conElo.
    std::vector<Record> g;
    for (int n = 1; n <= quanti; ++n) {
        const QString nome = QStringLiteral("G%1").arg(n);
        g.push_back(n % 2 ? senzaElo(nome) : conElo(nome));
    }
    scriviGiocatori(inst, QStringLiteral("Prova"), g);
}

// Names come out of the player file padded to the 25 characters of their field, and the forms
// print that padding.
QString nome25(const QString &nome) {
    return nome.leftJustified(25, u' ');
}

// The printed operations of a kind with that text, in order.
std::vector<StampanteRegistrata::Operazione> conTesto(const StampanteRegistrata &p, const QString &inizio) {
    // The match is on the beginning of the text and respects case: "Scacchiera n." finds the
    // heading of each slip whatever its number, and the title "Roma " does not find the city "ROMA
    // (RM)".
    std::vector<StampanteRegistrata::Operazione> v;
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.testo.startsWith(inizio)) v.push_back(o);
    return v;
}

int quante(const StampanteRegistrata &p, Tipo tipo) {
    return static_cast<int>(std::count_if(p.operazioni.begin(), p.operazioni.end(),
                                          [tipo](const auto &o) { return o.tipo == tipo; }));
}

}  // namespace

TEST(ModuliStampa, ListItemsOfTheBoardsOfTheLastPairedRound) {
    InstallazioneTemp inst;
    // The order of this list gives the numbers: Rossi is 1, Bianchi 2 and Verdi 3.
    scriviGiocatori(inst, "Prova", {senzaElo("ROSSI MARIO"), conElo("BIANCHI ANNA"), senzaElo("VERDI LUCA")});
    // Three players: one board; the bye line after it is not read.
    scriviTurno(inst, 2, {3, 1, 2, 0});
    const Installazione i(inst.cartella());
    // The board shows player 3 first because he has White; the names follow the round file and not
    // the players' numbers.
    EXPECT_EQ(vociRefertiTavolo(i, statoDi(3, 2)),
              QStringList{" 1  " + nome25("VERDI LUCA") + " - " + nome25("ROSSI MARIO")});
    // Two boards with one side empty each. Such boards stay in the list, unlike in the printing,
    // so that its positions still match the board numbers; the missing name leaves just the dash.
    scriviTurno(inst, 3, {0, 2, 1, 0});
    EXPECT_EQ(vociRefertiTavolo(i, statoDi(4, 3)),
              (QStringList{" 1   - " + nome25("BIANCHI ANNA"), " 2  " + nome25("ROSSI MARIO") + " - "}));
    // The number has a blank before it and two after it, also with two digits, so the text gets
    // longer instead of staying aligned.
    EXPECT_EQ(testoVoceReferto(12, "A", "B"), " 12  A - B");
}

TEST(ModuliStampa, WithoutTheRoundFileTheListIsError53) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 4);
    const Installazione i(inst.cartella());
    // The state says round 0, and no file Prova.0 has been written. The error reaches the caller,
    // where riempiAccoppiamenti would return false for the same case.
    EXPECT_EQ(numeroErrore([&] { vociRefertiTavolo(i, statoDi(4, 0)); }), errn::FileNotFound);
    // The failed opening must not create the file, or the next call would find an empty round.
    EXPECT_FALSE(inst.esiste("tornei\\Prova.0"));
}

TEST(ModuliStampa, OneSlipWithBothPlayersBlocks) {
    InstallazioneTemp inst;
    scriviGiocatori(inst, "Prova", {senzaElo("ROSSI MARIO"), conElo("BIANCHI ANNA")});
    scriviTurno(inst, 3, {1, 2});
    StampanteRegistrata p;
    // The printer starts in landscape with another font and size, so the test passes only if the
    // slip sets all of these itself.
    p.setOrientamento(Orientamento::Orizzontale);
    p.setFont("Arial", 8);
    // The result is the number of slips printed, and the flags are in board order, the first for
    // board 1.
    EXPECT_EQ(stampaRefertiTavolo(p, Installazione(inst.cartella()), statoDi(2, 3), {true}), 1);

    const QString fide = QStringLiteral("Elo FIDE    2105");
    // Black's points have no fixed column: they begin where the FIDE text ends, so their position
    // is 7300 plus the width of that text in the font and size of the form.
    const double dopoFide = 7300 + larghezzaTestoTwips(fide, kFontModuli, 11);
    auto t = [](double x, double y, const QString &testo) {
        return OperazioneAttesa{Tipo::Testo, x, y, testo, 11, 1};
    };
    // White's block starts at 300 and Black's at 5300, with the same steps of 1000 inside each.
    // White has no ratings, so his points stand at 2300; Black has the national rating at 5300,
    // the FIDE rating at 7300 and his points after it.
    confrontaOperazioni(p.operazioni,
                        {
                            t(300, 300, kTitolo1),
                            t(300, 600, kTitolo2),
                            t(300, 900, kTitolo3),
                            t(300, 1500, "Turno n. 3 "),
                            t(3300, 1500, "Scacchiera n.  1 "),
                            t(300, 2000, " 1  " + nome25("ROSSI MARIO")),
                            t(300, 2300, "1N"),
                            t(1300, 2300, "ITA"),
                            t(2300, 2300, "ROMA (RM)"),
                            t(2300, 2600, " 2     Punti  "),
                            t(5300, 2000, " 2  " + nome25("BIANCHI ANNA")),
                            t(5300, 2300, "2N"),
                            t(6300, 2300, "FRA"),
                            t(7300, 2300, "MILANO (MI)"),
                            t(5300, 2600, "Elo Italia     1900"),
                            t(7300, 2600, fide),
                            t(dopoFide, 2600, " 1.5   Punti  "),
                            t(3300, 3400, "risultato __________ - __________"),
                            t(300, 4000, "Firma Bianco"),
                            t(5300, 4000, "Firma Nero"),
                            t(300, 4500, kFirma),
                            t(5300, 4500, kFirma),
                            {Tipo::FineDocumento, 0, 0, "", 11, 1},
                        },
                        Orientamento::Verticale);
    EXPECT_EQ(p.fontNome(), kFontModuli);
    EXPECT_EQ(p.orientamento(), Orientamento::Verticale);
}

TEST(ModuliStampa, ThreeSlipsAPageAndTheFourthOnTheNextPage) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 8);
    // Eight players make four boards, one more than a page takes.
    scriviTurno(inst, 3, {1, 2, 3, 4, 5, 6, 7, 8});
    StampanteRegistrata p;
    stampaRefertiTavolo(p, Installazione(inst.cartella()), statoDi(8, 3), {true, true, true, true});

    // `alto` is the top of the slip on its page. Slips are 5400 twips apart, so the third starts
    // at 10800, and the fourth starts again from 0 on page 2.
    struct Atteso {
        QString scacchiera;
        double alto;
        int pagina;
    } attesi[] = {
        {"Scacchiera n.  1 ", 0, 1},
        {"Scacchiera n.  2 ", 5400, 1},
        {"Scacchiera n.  3 ", 10800, 1},
        {"Scacchiera n.  4 ", 0, 2},
    };
    const auto scacchiere = conTesto(p, "Scacchiera n.");
    const auto turni = conTesto(p, "Turno n.");
    const auto titoli = conTesto(p, kTitolo2);
    // The sizes are asserted first because the loop indexes all three lists up to 3.
    ASSERT_EQ(scacchiere.size(), 4u);
    ASSERT_EQ(turni.size(), 4u);
    ASSERT_EQ(titoli.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scacchiere[i].testo, attesi[i].scacchiera);
        EXPECT_EQ(scacchiere[i].x, 3300);
        // The board heading lies 1500 below the top of its slip: the third one is at 10800 + 1500
        // = 12300.
        EXPECT_EQ(scacchiere[i].y, attesi[i].alto + 1500);
        EXPECT_EQ(scacchiere[i].pagina, attesi[i].pagina);
        EXPECT_EQ(turni[i].testo, "Turno n. 3 ");
        EXPECT_EQ(turni[i].y, attesi[i].alto + 1500);
        EXPECT_EQ(titoli[i].y, attesi[i].alto + 600);
    }
    // Black's points follow his FIDE rating on each slip.
    for (const auto &o : conTesto(p, " 1.5   Punti  ")) EXPECT_GT(o.x, 7300);
    // Four slips need one page break, between the third and the fourth. None may follow the last
    // slip, which would feed a blank page.
    EXPECT_EQ(quante(p, Tipo::NuovaPagina), 1);
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 1);
    EXPECT_EQ(p.operazioni.back().tipo, Tipo::FineDocumento);
}

// Boards without a player on one side are skipped, and the next checked board takes their place;
// an unchecked board gives no slip.
TEST(ModuliStampa, CheckedBoardsWithNobodyOnOneSideGiveNoSlip) {
    // Both cases have five boards and end with three slips, once because a player is missing and
    // once because of the flags.
    struct Caso {
        const char *nome;
        std::vector<int> turno;
        std::vector<bool> spuntate;
        QStringList scacchiere;
    } casi[] = {
        {"white 0 on board 2, black 0 on board 3",
         {1, 2, 0, 3, 4, 0, 5, 6, 7, 8},
         {true, true, true, true, true},
         {"Scacchiera n.  1 ", "Scacchiera n.  4 ", "Scacchiera n.  5 "}},
        {"boards 2 and 4 unchecked",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {true, false, true, false, true},
         {"Scacchiera n.  1 ", "Scacchiera n.  3 ", "Scacchiera n.  5 "}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        InstallazioneTemp inst;
        scriviGiocatoriNumerati(inst, 10);
        scriviTurno(inst, 1, c.turno);
        StampanteRegistrata p;
        // The return value counts the slips printed and not the flags set: in the first case five
        // boards are checked and the result is 3.
        EXPECT_EQ(stampaRefertiTavolo(p, Installazione(inst.cartella()), statoDi(10, 1), c.spuntate), 3);
        QStringList viste;
        std::vector<double> alti;
        for (const auto &o : conTesto(p, "Scacchiera n.")) {
            viste << o.testo;
            alti.push_back(o.y);
            EXPECT_EQ(o.pagina, 1);
        }
        // A slip keeps the number of its own board even when it moves up: in the first case board
        // 4 takes the second place on the page.
        EXPECT_EQ(viste, c.scacchiere);
        // The three slips fill the places at 0, 5400 and 10800 without a gap. A place counted by
        // board number would put board 4 on a second page.
        EXPECT_EQ(alti, (std::vector<double>{1500, 6900, 12300}));
        EXPECT_EQ(quante(p, Tipo::NuovaPagina), 0);
    }
}

TEST(ModuliStampa, NoCheckedBoardStartsNoDocumentButSetsThePrinter) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 4);
    scriviTurno(inst, 1, {1, 2, 3, 4});
    StampanteRegistrata p;
    p.setOrientamento(Orientamento::Orizzontale);
    EXPECT_EQ(stampaRefertiTavolo(p, Installazione(inst.cartella()), statoDi(4, 1), {false, false}), 0);
    // Not even an end of document is recorded, so nothing goes to the printer. Font and
    // orientation are changed all the same, and the sheets printed later depend on that
    // orientation.
    EXPECT_TRUE(p.operazioni.empty());
    EXPECT_EQ(p.orientamento(), Orientamento::Verticale);
    EXPECT_EQ(p.fontNome(), kFontModuli);
    EXPECT_EQ(p.fontDimensione(), 11);
}

// A printer that fails at its n-th text, as a device that stops taking the job.
class StampanteCheCede : public StampanteRegistrata {
public:
    // `n` counts from 1: with 1 the very first text fails, with 30 the first 29 are recorded.
    explicit StampanteCheCede(int n) : restanti_(n) {}

protected:
    void disegnaTesto(double x, double y, const QString &riga) override {
        // The exception comes before the base class is called, so the failing text is not
        // recorded. The counter then drops below zero, so later texts print normally and the
        // printer fails only once.
        if (--restanti_ == 0) throw ErroreBasic(errn::PrinterError);
        StampanteRegistrata::disegnaTesto(x, y, riga);
    }

private:
    int restanti_;
};

TEST(ModuliStampa, AFailureWhilePrintingEndsTheDocumentAndGoesOn) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 4);
    scriviTurno(inst, 1, {1, 2, 3, 4});
    const Installazione i(inst.cartella());
    const Stato s = statoDi(4, 1);
    {
        // A slip with these players has 22 texts, so the 30th is the eighth of the second slip.
        // The board heading is the fifth, which is why two headings are found below.
        StampanteCheCede p(30);  // inside the second slip
        EXPECT_EQ(numeroErrore([&] { stampaRefertiTavolo(p, i, s, {true, true}); }), errn::PrinterError);
        ASSERT_FALSE(p.operazioni.empty());
        // The error goes on to the caller only after the document has been ended, so the last
        // operation is the end and not a text.
        EXPECT_EQ(p.operazioni.back().tipo, Tipo::FineDocumento);
        EXPECT_EQ(conTesto(p, "Scacchiera n.").size(), 2u);
    }
    {
        // A questionnaire has at least 7 heading texts, 12 captions and 11 correction lines, so
        // the 30th text still falls on the first page and the document is ended there.
        StampanteCheCede p(30);
        EXPECT_EQ(numeroErrore([&] { stampaQuestionari(p, i, s, {1, 2}); }), errn::PrinterError);
        EXPECT_EQ(p.operazioni.back().tipo, Tipo::FineDocumento);
    }
    {
        // A sheet has 6 heading texts and 15 rows of at most two texts, 36 in all, so the 40th
        // belongs to the second player.
        StampanteCheCede p(40);  // inside the second sheet, after the first sheet's document
        EXPECT_EQ(numeroErrore([&] { stampaSchedeGiocatori(p, i, s, {1, 2}); }), errn::PrinterError);
        EXPECT_EQ(p.operazioni.back().tipo, Tipo::FineDocumento);
        // One end comes from the first sheet, which was complete, and one from the sheet that
        // failed.
        EXPECT_EQ(quante(p, Tipo::FineDocumento), 2);
    }
}

namespace {

QString campo(const QString &testo, int larghezza) {
    return testo.leftJustified(larghezza, u' ');
}

// A player with every personal field, club "RM" and school 7 of the archive.
Record completo() {
    return giocatore("ROSSI MARIO", [](Record &r) {
        // Text fields are stored here without padding and expected on the forms at their full
        // width, such as 25 characters for the address and 12 for the telephone.
        r.set("Indirizzo", "Via Roma 1");
        r.set("CodicePostale", "00100");
        r.set("Citta", "ROMA");
        r.set("SiglaProvincia", "RM");
        // Day, month and year in two digits each: "050390" is printed as "05/03/90".
        r.set("DataNascita", "050390");
        r.set("Telefono", "06123");
        // The club and the school are stored as codes. The forms print the names found under them
        // in the archive, "Scacchi Roma" for RM and "Liceo Galilei" for 7.
        r.set("Circolo", "RM");
        r.set("CodiceScuola", "7");
        // The sheet prints opponents, results and colours just as they are stored, padded to 90,
        // 30 and 30 characters.
        r.set("SorteggioAvversario", "002003");
        r.set("Risultato", "10");
        r.set("Colore", "bn");
        // These three values share one line of the sheet, and their leading blanks are part of its
        // spacing.
        r.set("TotalePunti", " 1");
        r.set("Buholz", " 2.5");
        r.set("Scarto", " 1");
        r.set("PosizioneClassifica", "  3");
    });
}

void archivioConCircoloEScuola(const InstallazioneTemp &inst) {
    // The tables must already exist in the archive of the installation, since rows are only
    // inserted. The keys RM and 7 have to match the codes in completo(), or the forms would print
    // the texts for an unknown club and no school.
    Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
              {"RM", "Scacchi Roma"});
    db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {7, "Liceo", "Galilei", "Roma", "RM"});
}

// The text printed at (x, y) on `pagina`, or nothing.
std::optional<QString> testoIn(const StampanteRegistrata &p, double x, double y, int pagina = 1) {
    // Positions are compared exactly, which works for the fixed whole numbers of the form rows but
    // would be fragile for one computed from a text width. An absent text gives nullopt, which
    // differs from a text of blanks.
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.x == x && o.y == y && o.pagina == pagina) return o.testo;
    return std::nullopt;
}

}  // namespace

namespace {

// The three texts of a row have fixed columns, caption at 300, value at 5000 and correction line
// at 9000, so the height is the only position stored.
struct RigaAttesa {
    int y;
    QString didascalia, valore;
    bool correzione;
};

// The operations of one form page of completo() in "MS Serif" 12 on page 1, ended as a document:
// the titles, the heading at 1500, the column headings (with "Correzione" when the form has that
// column), then each row's caption, its value unless empty and its correction line.
std::vector<OperazioneAttesa> paginaAttesa(const QString &intestazione, bool colonnaCorrezione,
                                           const std::vector<RigaAttesa> &righe) {
    auto t = [](double x, double y, const QString &testo) {
        return OperazioneAttesa{Tipo::Testo, x, y, testo, 12, 1};
    };
    std::vector<OperazioneAttesa> attese = {
        t(300, 300, kTitolo1),      t(300, 600, kTitolo2),       t(300, 900, kTitolo3),
        t(300, 1500, intestazione), t(300, 2000, "Descrizione"), t(5000, 2000, "Dato in archivio"),
    };
    // The order of the list is the order of printing: this heading comes after the other two and
    // before the first row.
    if (colonnaCorrezione) attese.push_back(t(9000, 2000, "Correzione"));
    for (const RigaAttesa &r : righe) {
        attese.push_back(t(300, r.y, r.didascalia));
        // An empty value gives no print operation at all, as for the email rows. A value made of
        // blanks is not empty and would be expected as a text.
        if (!r.valore.isEmpty()) attese.push_back(t(5000, r.y, r.valore));
        if (r.correzione) attese.push_back(t(9000, r.y, kCorrezione));
    }
    // The end of the document carries no position or text, but still the font size and the page in
    // use at that moment.
    attese.push_back({Tipo::FineDocumento, 0, 0, "", 12, 1});
    return attese;
}

// The operations of `stampa` on completo(), with club "RM" and school 7 in the archive.
std::vector<StampanteRegistrata::Operazione> moduloDelCompleto(
    void (*stampa)(Stampante &, const Installazione &, const Stato &, const std::vector<int> &)) {
    // Both printing functions have the same signature, so one helper serves the two page tests.
    // The installation lasts only for this call, so the archive and the player file must be
    // written before `stampa` runs.
    InstallazioneTemp inst;
    archivioConCircoloEScuola(inst);
    scriviGiocatori(inst, "Prova", {completo()});
    StampanteRegistrata p;
    stampa(p, Installazione(inst.cartella()), statoDi(1, 1), {1});
    // The operations are returned by value because the printer ends with this function.
    return p.operazioni;
}

}  // namespace

TEST(ModuliStampa, QuestionnairePageOfAPlayerWithClubAndSchool) {
    // The rows are 300 twips apart. The birth date is the one row without a correction line, and
    // the two email rows have a caption and a line but no value. The expected orientation is
    // landscape although the printer was not set to it beforehand.
    confrontaOperazioni(moduloDelCompleto(stampaQuestionari),
                        paginaAttesa("Preghiamo di voler controllare i dati anagrafici indicati e di "
                                     "indicare le eventuali correzioni.",
                                     true,
                                     {
                                         {2500, "Cognome e Nome", campo("ROSSI MARIO", 25), true},
                                         {2800, "Indirizzo", campo("Via Roma 1", 25), true},
                                         {3100, "Codice Postale", "00100", true},
                                         {3400, "Citta di residenza", campo("ROMA", 13), true},
                                         {3700, "Provincia", "RM", true},
                                         {4000, "Data di nascita", "05/03/90", false},
                                         {4300, "Telefono", campo("06123", 12), true},
                                         {4600, "Indirizzo email", "", true},
                                         {4900, "Circolo di appartenenza", "Scacchi Roma", true},
                                         {5200, "Scuola di appartenenza", "Liceo Galilei", true},
                                         {5500, "Città scuola di appartenenza", "Roma  RM", true},
                                         {5800, "Indirizzo email", "", true},
                                     }),
                        Orientamento::Orizzontale);
}

TEST(ModuliStampa, PlayerSheetOfAPlayerWithClubAndSchool) {
    // The sheet has no email rows, so from the club on its rows stand higher than on the
    // questionnaire: 4600 here against 4900 there. It does not choose an orientation, and a new
    // recording printer is in portrait.
    confrontaOperazioni(moduloDelCompleto(stampaSchedeGiocatori),
                        paginaAttesa("Scheda individuale giocatore sorteggio n.  1 ", false,
                                     {
                                         {2500, "Cognome e Nome", campo("ROSSI MARIO", 25), false},
                                         {2800, "Indirizzo", campo("Via Roma 1", 25), false},
                                         {3100, "Codice Postale", "00100", false},
                                         {3400, "Citta di residenza", campo("ROMA", 13), false},
                                         {3700, "Provincia", "RM", false},
                                         {4000, "Data di nascita", "05/03/90", false},
                                         {4300, "Telefono", campo("06123", 12), false},
                                         {4600, "Circolo di appartenenza", "Scacchi Roma", false},
                                         {4900, "Scuola di appartenenza", "Liceo Galilei", false},
                                         {5200, "Città scuola di appartenenza", "Roma  RM", false},
                                         {5500, "Avversari", campo("002003", 90), false},
                                         {5800, "Risultati", campo("10", 30), false},
                                         {6100, "Colori", campo("bn", 30), false},
                                         {6400, "Punti - Buholz - Scarto", " 1    2.5    1    ", false},
                                         {6700, "Posizione classifica", "  3", false},
                                     }),
                        Orientamento::Verticale);
}

// The derived texts of a player whose club and school nobody has, and of a blank birth date.
TEST(ModuliStampa, UnknownClubNoSchoolAndBirthDates) {
    // A blank date is cut into the same three pairs as a real one, so six blanks still give the
    // two slashes.
    struct Caso {
        QString nascita, dataStampata;
    } casi[] = {{"050390", "05/03/90"}, {"      ", "  /  /  "}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nascita.toStdString());
        InstallazioneTemp inst;
        scriviGiocatori(inst, "Prova", {giocatore("ROSSI MARIO", [&](Record &r) {
                            r.set("DataNascita", c.nascita);
                            r.set("Circolo", "ZZ");
                            r.set("CodiceScuola", "0");
                        })});
        const Installazione i(inst.cartella());
        // Two printers keep the forms apart: both would otherwise have texts at the same
        // positions, and testoIn returns the first it finds.
        StampanteRegistrata q, s;
        stampaQuestionari(q, i, statoDi(1, 1), {1});
        stampaSchedeGiocatori(s, i, statoDi(1, 1), {1});
        EXPECT_EQ(testoIn(q, 5000, 4000), c.dataStampata);
        EXPECT_EQ(testoIn(s, 5000, 4000), c.dataStampata);
        // A club code missing from the archive is shown as twelve dashes and raises no error.
        EXPECT_EQ(testoIn(q, 5000, 4900), "------------");
        // With no school only the separators are left: one blank between kind and name here, two
        // between city and province in the next row.
        EXPECT_EQ(testoIn(q, 5000, 5200), " ");
        EXPECT_EQ(testoIn(q, 5000, 5500), "  ");
        EXPECT_EQ(testoIn(s, 5000, 4600), "------------");
        EXPECT_EQ(testoIn(s, 5000, 4900), " ");
        EXPECT_EQ(testoIn(s, 5000, 5200), "  ");
    }
}

TEST(ModuliStampa, ThreeQuestionnairesAreOneDocumentAndThreeSheetsThreeDocuments) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 4);
    const Installazione i(inst.cartella());
    StampanteRegistrata p;
    // Player 2 is left out on purpose, to show that the numbers choose the records: page 2 must
    // hold G3.
    stampaQuestionari(p, i, statoDi(4, 1), {1, 3, 4});
    // Page breaks stand only between the questionnaires, so three of them need two.
    EXPECT_EQ(quante(p, Tipo::NuovaPagina), 2);
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 1);
    EXPECT_EQ(p.operazioni.back().tipo, Tipo::FineDocumento);
    EXPECT_EQ(testoIn(p, 5000, 2500, 1), campo("G1", 25));
    EXPECT_EQ(testoIn(p, 5000, 2500, 2), campo("G3", 25));
    EXPECT_EQ(testoIn(p, 5000, 2500, 3), campo("G4", 25));
    for (const auto &o : p.operazioni) EXPECT_EQ(o.orientamento, Orientamento::Orizzontale);

    // The sheets keep the landscape the questionnaire left.
    p.operazioni.clear();
    // Clearing the list of operations leaves the printer settings alone, so this call starts in
    // the landscape set by the questionnaires.
    stampaSchedeGiocatori(p, i, statoDi(4, 1), {1, 3, 4});
    // Each sheet ends its own document, so no page break is needed and the page number starts
    // again from 1.
    EXPECT_EQ(quante(p, Tipo::NuovaPagina), 0);
    EXPECT_EQ(quante(p, Tipo::FineDocumento), 3);
    QStringList intestazioni;
    for (const auto &o : conTesto(p, "Scheda individuale")) {
        intestazioni << o.testo;
        EXPECT_EQ(o.pagina, 1);
    }
    EXPECT_EQ(intestazioni, (QStringList{"Scheda individuale giocatore sorteggio n.  1 ",
                                         "Scheda individuale giocatore sorteggio n.  3 ",
                                         "Scheda individuale giocatore sorteggio n.  4 "}));
    for (const auto &o : p.operazioni) EXPECT_EQ(o.orientamento, Orientamento::Orizzontale);

    // After the slips, portrait.
    scriviTurno(inst, 1, {1, 2, 3, 4});
    // The slips are printed here for their effect on the orientation; the flag covers board 1
    // alone.
    stampaRefertiTavolo(p, i, statoDi(4, 1), {true});
    p.operazioni.clear();
    stampaSchedeGiocatori(p, i, statoDi(4, 1), {2});
    // Without this check the loop would also pass on an empty list.
    ASSERT_FALSE(p.operazioni.empty());
    for (const auto &o : p.operazioni) EXPECT_EQ(o.orientamento, Orientamento::Verticale);
}

TEST(ModuliStampa, QuestionnaireItemsAreEveryRecordOfThePlayerFile) {
    InstallazioneTemp inst;
    scriviGiocatoriNumerati(inst, 3);
    // One record more than the tournament counts: it is listed too.
    const std::vector<VoceQuestionario> voci =
        vociQuestionario(Installazione(inst.cartella()), statoDi(2, 1));
    // The file has three records and the state says two players: the list follows the length of
    // the file.
    ASSERT_EQ(voci.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(voci[n - 1].testo, campo(QStringLiteral("G%1").arg(n), 25));
        // `numero` is the record number counted from 1, the same kind of number that
        // stampaQuestionari and stampaSchedeGiocatori take, while the position in the vector
        // counts from 0.
        EXPECT_EQ(voci[n - 1].numero, n);
    }
    StampanteRegistrata p;
    // An empty choice must record nothing, not even the end of a document, on either form.
    stampaQuestionari(p, Installazione(inst.cartella()), statoDi(2, 1), {});
    stampaSchedeGiocatori(p, Installazione(inst.cartella()), statoDi(2, 1), {});
    EXPECT_TRUE(p.operazioni.empty());
}
