// The validation of an event's homologation data and the final arbiter's report.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "core/RecordTorneo.h"
#include "events/DirittiFSI.h"
#include "events/Festival.h"
#include "events/Omologazione.h"
#include "events/RapportoArbitrale.h"
#include "events/ValidazioneFestival.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/StampaValori.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;
using Operazione = StampanteRegistrata::Operazione;

namespace {

// A member tournament with `n` players GIOCATORE <stem> 01...
void membro(AppTest &t, const QString &stem, int n) {
    // Unlike the players of other event tests, these carry the stem in their names, so a printed
    // line shows which tournament it comes from.
    Record r(layoutRecordTorneo());
    r.set("NomeFile", stem);
    r.set("Denominazione", stem.toUpper());
    r.set("DataInizio", QStringLiteral("10/05/24"));
    r.set("DataFine", QStringLiteral("12/05/24"));
    r.set("Localita", QStringLiteral("MILANO"));
    r.set("Provincia", QStringLiteral("MI"));
    r.set("Arbitro", QStringLiteral("ARBITRO ") + stem.toUpper());
    r.set("QualificaArbitro", QStringLiteral("AN"));
    r.set("TipoAccoppiamento", QStringLiteral("S"));
    r.setCifre("NumeroTurni", 5LL);
    r.setNumero("NumeroGiocatori", static_cast<long long>(n));
    t.installazione.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1 %2").arg(stem.toUpper()).arg(i, 2, 10, QChar('0'))));
    scriviGiocatori(t.installazione, stem, g);
}

// The event Festa of the members, its homologation tables built.
void evento(AppTest &t, const QStringList &membri, int giocatori = 3) {
    // Each member's files are written before it is added, and the tables are built last. Tests
    // then change the tables directly with SQL, which a later build of them would undo.
    creaFestival(t.app().installazione(), QStringLiteral("Festa"));
    for (const QString &m : membri) {
        membro(t, m, giocatori);
        aggiungiMembro(t.app().installazione(), m);
    }
    creaTabelleOmologazione(t.app().installazione(), {}, false);
}

Database db(AppTest &t) { return Database(t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb"))); }

void sql(AppTest &t, const QString &s, const QVariantList &p = {}) { db(t).esegui(s, p); }

const std::vector<Operazione> &stampa(AppTest &t) {
    // The recorder is emptied first, so the operations are those of one report. The result refers
    // to the recorder's own list: a second call changes it, and pointers taken from the first
    // report must not be used after that.
    t.stampante().operazioni.clear();
    stampaRapportoArbitrale(t.stampante(), t.app().installazione(), t.app().orologio());
    return t.stampante().operazioni;
}

// The text operations, each as "page|x|text".
QStringList testi(const std::vector<Operazione> &ops) {
    // Page and x come before the text, so a test can ask for a text in a given column of a given
    // page.
    QStringList l;
    for (const Operazione &o : ops)
        if (o.tipo == Tipo::Testo) l << QStringLiteral("%1|%2|%3").arg(o.pagina).arg(o.x).arg(o.testo);
    return l;
}

// Gives the first match in printing order as a pointer into the list. Tests use two such pointers
// as the ends of a range to count what was printed between two headings.
const Operazione *trova(const std::vector<Operazione> &ops, const QString &inizio) {
    for (const Operazione &o : ops)
        if (o.tipo == Tipo::Testo && o.testo.startsWith(inizio)) return &o;
    return nullptr;
}

// The text printed right after the first one that begins with `inizio` (the next item of its line).
QString dopo(const std::vector<Operazione> &ops, const QString &inizio) {
    // The bound is written as i + 1 < size because size - 1 would wrap round on an empty list. The
    // next operation is taken whatever its kind.
    for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        if (ops[i].tipo == Tipo::Testo && ops[i].testo.startsWith(inizio)) return ops[i + 1].testo;
    return QStringLiteral("<none>");
}

}  // namespace

TEST(ValidazioneFestival, WhatReadsAsANumberAndWhatIsADocument) {
    // Blanks around a number and a decimal comma are accepted, while "12a" is refused: the text
    // must be a number to its end. Null, empty and blank values are not read as 0.
    const struct {
        QVariant v;
        bool numero;
    } numeri[] = {{QVariant(), false},       {QStringLiteral(""), false},   {QStringLiteral("AB12"), false},
                  {QStringLiteral("1234"), true}, {QStringLiteral(" 12 "), true}, {QStringLiteral("12a"), false},
                  {QStringLiteral("-3,5"), true}, {QStringLiteral("   "), false}, {QVariant(7), true}};
    for (const auto &c : numeri) {
        SCOPED_TRACE(c.v.toString().toStdString());
        EXPECT_EQ(leggeComeNumero(c.v), c.numero);
    }
    // A document counts once at least two characters are left after trimming: " A " is missing
    // although it has three, "AB" is present.
    const struct {
        QVariant documento;
        bool manca;
    } documenti[] = {{QStringLiteral("Autocertificazione"), false}, {QStringLiteral(""), true}, {QVariant(), true},
                     {QStringLiteral("A"), true}, {QStringLiteral("   "), true}, {QStringLiteral(" A "), true},
                     {QStringLiteral("AB"), false}};
    for (const auto &c : documenti) {
        SCOPED_TRACE(c.documento.toString().toStdString());
        EXPECT_EQ(mancaDocumento(c.documento), c.manca);
    }
}

TEST(ValidazioneFestival, RowsInOrderArbitersFirst) {
    // VERDI has a numeric card and gives no row. The arbiter without a name still gives one, with
    // an empty name.
    const std::vector<ArbitroDaValidare> arbitri{{QStringLiteral("ROSSI"), QStringLiteral("AB12")},
                                                 {QStringLiteral("BIANCHI"), QVariant()},
                                                 {QStringLiteral("VERDI"), QStringLiteral("1234")},
                                                 {QVariant(), QString()}};
    // A player is reported when both the code and the document are missing. ALFA has a document
    // and EPSILON a code, so neither appears.
    const std::vector<GiocatoreDaValidare> giocatori{
        {QStringLiteral("ALFA"), QString(), QStringLiteral("Autocertificazione")},
        {QStringLiteral("BETA"), QString(), QString()},
        {QStringLiteral("GAMMA"), QVariant(), QStringLiteral("A")},
        {QStringLiteral("DELTA"), QString(), QStringLiteral("   ")},
        {QStringLiteral("EPSILON"), QStringLiteral("123456"), QVariant()}};
    // Arbiters come first, then players, each in the order given. The first cell stays empty, and
    // each player's row carries a charge of 2 euro.
    const std::vector<QStringList> attese{
        {"", "tblArbitri", "ROSSI", "Manca n. tessera FSI", "", ""},
        {"", "tblArbitri", "BIANCHI", "Manca n. tessera FSI", "", ""},
        {"", "tblArbitri", "", "Manca n. tessera FSI", "", ""},
        {"", "tblGiocatori", "BETA", "Manca n. Codice FSI", "Addebito Euro", "2"},
        {"", "tblGiocatori", "GAMMA", "Manca n. Codice FSI", "Addebito Euro", "2"},
        {"", "tblGiocatori", "DELTA", "Manca n. Codice FSI", "Addebito Euro", "2"}};
    EXPECT_EQ(righeValidazione(arbitri, giocatori), attese);
    EXPECT_TRUE(righeValidazione({}, {}).empty());
}

TEST(ValidazioneFestival, TheButtonFillsTheEventWindowsGrid) {
    AppTest t;
    evento(t, {QStringLiteral("open_a")}, 2);
    // With a card for the arbiter and a code for both players nothing is left to report, and the
    // grid shows its header alone.
    sql(t, QStringLiteral("UPDATE tblArbitri SET NumeroTesseraFSI = '1234'"));
    sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET CodiceFSI = '99'"));
    frmGestidatiFestival &w = frmGestidatiFestival::apri(t.app());
    w.findChild<QPushButton *>(QStringLiteral("cmdValidaTorneo"))->click();
    // The button is in the data window but the rows go to a grid of the event window, so the grid
    // is fetched from that form.
    FlexGrid *g = t.app().forms().carica<frmFestival>().pannello<PannelloReportFestival>().msgStampe();
    EXPECT_EQ(g->dati().Rows(), 1);
    EXPECT_EQ(g->dati().Cols(), 6);
    EXPECT_EQ(g->dati().FormatString(), formatoValidazione());
    EXPECT_FALSE(g->isHidden());

    sql(t, QStringLiteral("UPDATE tblArbitri SET NumeroTesseraFSI = Null"));
    // Code and document are both emptied, since a player with either of them is not reported. The
    // other player keeps code 99.
    sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET CodiceFSI = '', Documento = '   ' WHERE Sorteggio = 2"));
    w.findChild<QPushButton *>(QStringLiteral("cmdValidaTorneo"))->click();
    // The header, the arbiter and player 2. The grid is filled afresh at each click.
    ASSERT_EQ(g->dati().Rows(), 3);
    EXPECT_EQ(g->dati().TextMatrix(1, 2).trimmed(), QStringLiteral("ARBITRO OPEN_A"));
    EXPECT_EQ(g->dati().TextMatrix(2, 2).trimmed(), QStringLiteral("GIOCATORE OPEN_A 02"));
    EXPECT_EQ(g->dati().TextMatrix(2, 4), QStringLiteral("Addebito Euro"));
}

TEST(RapportoArbitrale, NotesPromotionsAndValues) {
    // The blanks are given as positions counted from 1, the way the breaking rule below counts.
    auto conBlanchi = [](int lunghezza, std::initializer_list<int> blanchi) {
        QString s(lunghezza, u'x');
        for (int b : blanchi) s[b - 1] = u' ';
        return s;
    };
    QString ogniDieci(250, u'x');
    // A blank at every tenth position: the earlier ones are passed over and the breaks fall at 100
    // and 200. The blank at a break is dropped, hence lines of 99, 99 and 50 characters.
    for (int p = 10; p <= 250; p += 10) ogniDieci[p - 1] = u' ';
    // A line breaks at the first blank at position 100 or later. With blanks at 50, 160 and 180
    // the first line has 159 characters, and 180 is only the 20th of the next line. Without such a
    // blank the line stays whole, even at 300 characters. An empty note still gives one empty
    // line.
    const struct {
        QString nota;
        QStringList righe;
    } note[] = {
        {ogniDieci, {ogniDieci.mid(0, 99), ogniDieci.mid(100, 99), ogniDieci.mid(200)}},
        {conBlanchi(190, {50, 160, 180}), {conBlanchi(190, {50, 160, 180}).left(159), conBlanchi(190, {50, 160, 180}).mid(160)}},
        {conBlanchi(99, {10, 50}), {conBlanchi(99, {10, 50})}},
        {QString(300, u'x'), {QString(300, u'x')}},
        {QString(), {QString()}},
        {QStringLiteral("prima\r\nseconda\nterza"), {"prima", "seconda", "terza"}},
    };
    for (const auto &c : note) {
        SCOPED_TRACE(c.nota.toStdString());
        EXPECT_EQ(righeNote(c.nota), c.righe);
    }
    // The counting starts again after a typed line break.
    const QString due = QString(60, u'x') + QStringLiteral("\n") + conBlanchi(120, {50, 101});
    // In the second line the blank at 50 is too early and the one at 101 breaks it, leaving 100
    // and 19 characters. Had the 60 characters before the line break been counted in, the blank at
    // 50 would have broken it.
    EXPECT_EQ(righeNote(due), (QStringList{QString(60, u'x'), conBlanchi(120, {50, 101}).left(100),
                                           QString(19, u'x')}));

    // The new rating depends on the category reached and not on the one left: 1500 for 3N and 1600
    // for 2N.
    for (const auto &[promozione, elo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"da 2S a 3N", "1500"}, {"da NC a 3N", "1500"}, {"da 1S a 2N", "1600"}, {"da 3N a 2N", "1600"}})
        EXPECT_EQ(nuovoEloPromozione(QLatin1String(promozione)), QLatin1String(elo)) << promozione;

    // The field type decides the form: 0 prints as " 0" in an integer field and as "Falso" in a
    // yes/no field. Numbers that are not negative keep a leading blank in the place of the sign,
    // text keeps its own blanks, and NULL prints as nothing.
    const struct {
        QVariant v;
        TipoCampo tipo;
        const char *testo;
    } valori[] = {{4.5, TipoCampo::Singolo, " 4,5"},     {-3, TipoCampo::Intero, "-3"},
                  {0, TipoCampo::Intero, " 0"},           {QStringLiteral("  A "), TipoCampo::Testo, "  A "},
                  {QDate(2024, 5, 10), TipoCampo::Data, "10/05/2024"}, {-1, TipoCampo::SiNo, "Vero"},
                  {0, TipoCampo::SiNo, "Falso"},          {QVariant(), TipoCampo::Intero, ""}};
    for (const auto &c : valori) EXPECT_EQ(valoreStampato(c.v, c.tipo), QString::fromUtf8(c.testo)) << c.testo;
}

TEST(RapportoArbitrale, TitleEventBlockArbitersAndFees) {
    AppTest t;
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    // The blanks around the town are there to be trimmed; the printed value below puts the
    // province in brackets after it.
    sql(t, QStringLiteral("UPDATE tblDatiFestival SET Denominazione = Null, Localita = '  MILANO  ', Provincia = 'MI'"));
    // This reaches the arbiters of both members. With the two inserted below there are four, three
    // of them with the principal's role in one spelling or the other.
    sql(t, QStringLiteral("UPDATE tblArbitri SET RuoloNelTorneo = 'Arbitro Principale', NumeroTesseraFSI = Null, "
                          "Giudizio = 'Buono'"));
    sql(t, QStringLiteral("INSERT INTO tblArbitri (TitoloArbitro, CognomeNomeArbitro, RuoloNelTorneo) "
                          "VALUES ('AR', 'SALA', 'Arbitro di sala')"));
    // The role is written with a small p, and this is the last arbiter added; the declaration must
    // name this one.
    sql(t, QStringLiteral("INSERT INTO tblArbitri (TitoloArbitro, CognomeNomeArbitro, RuoloNelTorneo) "
                          "VALUES ('AF', 'ULTIMO', 'Arbitro principale')"));
    // The rows before the total are set to 0, not NULL, because zeros and missing values print
    // differently.
    sql(t, QStringLiteral("UPDATE tblOneriOmologazione SET Numero = 0, Quota = 0, Importo = 0 WHERE TipoQuota <> 'Totale'"));
    sql(t, QStringLiteral("UPDATE tblOneriOmologazione SET Importo = 125.5 WHERE TipoQuota = 'Totale'"));
    const std::vector<Operazione> &ops = stampa(t);
    ASSERT_FALSE(ops.empty());
    // The report closes its last page and then the document, so the final operation stands one
    // page beyond the last printed text.
    EXPECT_EQ(ops.back().tipo, Tipo::FineDocumento);
    EXPECT_EQ(ops[ops.size() - 2].tipo, Tipo::NuovaPagina);

    const Operazione &titolo = ops.front();
    EXPECT_EQ(titolo.testo, QStringLiteral("Rapporto Arbitrale torneo FSI "));
    EXPECT_EQ(titolo.x, 500);
    EXPECT_EQ(titolo.y, 500);
    EXPECT_EQ(titolo.dimensione, 18);
    EXPECT_EQ(titolo.font, QStringLiteral("Times New Roman"));
    for (const Operazione &o : ops)
        if (o.testo.startsWith(QStringLiteral("Pag. n. "))) {
            // The address of the element gives its index in the list. The footer prints the title
            // two operations before the page number, so each page number is checked for it.
            EXPECT_EQ(ops[&o - &ops[0] - 2].testo, QStringLiteral("Rapporto Arbitrale torneo FSI "));
        }
    EXPECT_EQ(dopo(ops, QStringLiteral("Località:")), QStringLiteral("MILANO  (MI)"));
    EXPECT_EQ(trova(ops, QStringLiteral("MILANO  (MI)"))->x, 5000);
    // One line step of 250 below the start of the block at 1200.
    EXPECT_EQ(trova(ops, QStringLiteral("Località:"))->y, 1200 + 250);

    const Operazione *parte1 = trova(ops, QStringLiteral("Parte 1 - Tornei Disputati"));
    ASSERT_TRUE(parte1);
    EXPECT_TRUE(parte1->grassetto);
    EXPECT_TRUE(parte1->sottolineato);
    EXPECT_EQ(parte1->dimensione, 10);
    const Operazione *turni = trova(ops, QStringLiteral("Turni"));
    EXPECT_EQ(turni->x, 6900);
    // The column headings follow a bold, underlined heading of size 10, so this checks that size,
    // bold and underline are all set back before they are printed.
    EXPECT_EQ(turni->dimensione, 8);
    EXPECT_FALSE(turni->grassetto);
    EXPECT_FALSE(turni->sottolineato);
    EXPECT_EQ(dopo(ops, QStringLiteral("Tempo")), QStringLiteral("Turni"));

    // The arbiter without card number: its judgement follows its role directly.
    EXPECT_EQ(dopo(ops, QStringLiteral("Arbitro Principale")), QStringLiteral("Buono"));
    EXPECT_EQ(trova(ops, QStringLiteral("Buono"))->x, 5600);
    // Fee rows of zeros: the amount alone; the last row's amount is the total due.
    const QStringList t0 = testi(ops);
    // The filters look for page, x and text together. An amount of zero is printed at 6000, while
    // a zero number at 4000 and a zero fee at 5000 are left out.
    EXPECT_FALSE(t0.filter(QRegularExpression(QStringLiteral("^\\d+\\|6000\\|0,00$"))).isEmpty());
    EXPECT_TRUE(t0.filter(QRegularExpression(QStringLiteral("^\\d+\\|(4000\\| 0|5000\\|0,00)$"))).isEmpty());
    EXPECT_TRUE(trova(ops, QStringLiteral("Io sottoscritto AF ULTIMO arbitro principale della manifestazione FSI ")));
    EXPECT_TRUE(trova(ops, QStringLiteral("Dalla documentazione risulta dovuto alla FSI l'importo complessivo di "
                                          "Euro 125,50")));
    // Six players and four arbiters: no remark; a page count equal to the last page.
    EXPECT_FALSE(trova(ops, QStringLiteral("Segnalo")));
    const Operazione *pagine = trova(ops, QStringLiteral("sottoscrivo questo verbale composto da n. "));
    ASSERT_TRUE(pagine);
    // basic::Str puts a blank before a number that is not negative, so two blanks follow "n."
    // here. The number is the page on which the sentence stands, which the text itself counts in.
    EXPECT_EQ(pagine->testo, QStringLiteral("sottoscrivo questo verbale composto da n. ") + basic::Str(pagine->pagina) +
                                 QStringLiteral(" pagine compresa la presente,"));
    EXPECT_EQ(pagine->dimensione, 12);
    EXPECT_EQ(trova(ops, QStringLiteral("Sottoscrizione del direttore di gara"))->y, 800);
    EXPECT_EQ(trova(ops, QStringLiteral("(AF ULTIMO)"))->x, 5600);
    // The date comes from the test's fixed clock, so the expected text does not change with the
    // day of the run.
    EXPECT_TRUE(t0.contains(QStringLiteral("%1|500|%2").arg(pagine->pagina).arg(basic::CStr(istanteTest().date()))));

    // A fee row after the total: its amount is stated.
    sql(t, QStringLiteral("INSERT INTO tblOneriOmologazione (TipoQuota, Dettaglio, Importo) VALUES ('Altro', 'x', 0)"));
    // Now no arbiter has the principal's role: the declaration and the signature are still
    // printed, with an empty name.
    sql(t, QStringLiteral("UPDATE tblArbitri SET RuoloNelTorneo = 'Vice'"));
    // This is the same list as `ops`, filled again; `ops`, `titolo` and `pagine` no longer
    // describe the first report.
    const std::vector<Operazione> &ops2 = stampa(t);
    EXPECT_TRUE(trova(ops2, QStringLiteral("Dalla documentazione risulta dovuto alla FSI l'importo complessivo di Euro ,00")));
    EXPECT_TRUE(trova(ops2, QStringLiteral("Io sottoscritto  arbitro principale della manifestazione FSI ")));
    EXPECT_TRUE(trova(ops2, QStringLiteral("()")));
}

TEST(RapportoArbitrale, PlayerListsSectionsAndPages) {
    AppTest t;
    // Sixty players in each tournament make the long sections run over more than one page.
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")}, 60);
    const QString a = QStringLiteral("GIOCATORE OPEN_A ");
    // The draw number is added after the values because its placeholder comes last in the
    // statement. The tournament is fixed to OPEN_A, so the players of OPEN_B stay as built.
    auto imposta = [&](const QString &insieme, int n, const QVariantList &valori) {
        QVariantList p = valori;
        p << n;
        sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET ") + insieme +
                   QStringLiteral(" WHERE Sorteggio = ? AND Torneo LIKE 'OPEN_A*'"),
            p);
    };
    // Each of the first eight players stands for one case. The first needs a card and is promoted;
    // the second has the card set to False but is promoted too.
    imposta(QStringLiteral("FareTesseramento = True, Categoria = 'NC', PromozioneOttenuta = 'da NC a 2N'"), 1, {});
    imposta(QStringLiteral("FareTesseramento = False, PromozioneOttenuta = 'da 2S a 3N'"), 2, {});
    // The capital in "Da" has to keep this player out of the promotions, while the document still
    // counts.
    imposta(QStringLiteral("PromozioneOttenuta = 'Da NC a 3N', Documento = ?"), 3, {QStringLiteral("Autocertificazione")});
    imposta(QStringLiteral("PromozioneOttenuta = '   ', Documento = ?"), 4, {QStringLiteral("Ricevuta Circolo")});
    imposta(QStringLiteral("Documento = ?"), 5, {QStringLiteral("Dichiarazione Pres.")});
    imposta(QStringLiteral("Documento = ?"), 6, {QStringLiteral("Straniero")});
    imposta(QStringLiteral("Documento = ?"), 7, {QStringLiteral("Nuova tessera")});
    // Three blanks stand for no document, so this player belongs to the absences and not to the
    // documents.
    imposta(QStringLiteral("Documento = '   ', TurniAssenza = '-- 3- 5'"), 8, {});
    const std::vector<Operazione> &ops = stampa(t);
    const QStringList tutti = testi(ops);

    // Part 5: the first player alone, with the category reached.
    const Operazione *p5 = trova(ops, QStringLiteral("5 - Elenco tesseramenti da effettuare"));
    const Operazione *p6 = trova(ops, QStringLiteral("6 - Elenco documenti"));
    ASSERT_TRUE(p5 && p6);
    EXPECT_EQ(p5->y, 500);
    EXPECT_EQ(dopo(ops, QStringLiteral("Prov.")), QStringLiteral("Nascita"));
    // The pointers mark where two headings were printed, and what lies between them is part 5. Two
    // texts in the last column are its heading and a single row.
    EXPECT_EQ(std::count_if(p5, p6, [](const Operazione &o) { return o.x == 9600; }), 2);
    // The row shows 2N, the end of 'da NC a 2N', and not the stored category NC.
    EXPECT_TRUE(tutti.contains(QStringLiteral("%1|9600|2N").arg(p5->pagina)));
    EXPECT_EQ(std::count_if(p5, p6, [&](const Operazione &o) { return o.testo.startsWith(a); }), 1);
    // Part 6: three documents, counted in the declaration.
    const Operazione *p7 = trova(ops, QStringLiteral("7 - Elenco promozioni ottenute"));
    // Players 3, 4 and 5 are listed. "Straniero", "Nuova tessera" and the blank document are not.
    EXPECT_EQ(std::count_if(p6, p7, [&](const Operazione &o) { return o.testo.startsWith(a); }), 3);
    EXPECT_TRUE(trova(ops, QStringLiteral("Si allegano inoltre n.  3 documenti sostitutivi")));
    // Part 7: "da" in small letters only; header and rows at 8, the footer at 10.
    const Operazione *p8 = trova(ops, QStringLiteral("8 - Elenco assenti"));
    // Three texts: the column heading and the rows of players 1 and 2. The size is tested as well,
    // to tell the rows from text printed at size 10.
    EXPECT_EQ(std::count_if(p7, p8, [](const Operazione &o) { return o.x == 10400 && o.dimensione == 8; }), 3);
    // 1500 belongs to player 2, who reaches 3N, and 1600 to player 1, who reaches 2N.
    EXPECT_TRUE(tutti.contains(QStringLiteral("%1|10400|1500").arg(p7->pagina)));
    EXPECT_TRUE(tutti.contains(QStringLiteral("%1|10400|1600").arg(p7->pagina)));
    EXPECT_EQ(std::find_if(p7, p8, [](const Operazione &o) { return o.testo.startsWith(QStringLiteral("Pag. n.")); })
                  ->dimensione,
              10);
    // Part 8: the absent player only.
    const Operazione *p9 = trova(ops, QStringLiteral("9 - Variazioni Elo Italia relative al torneo: OPEN_A"));
    ASSERT_TRUE(p9);
    EXPECT_EQ(std::count_if(p8, p9, [&](const Operazione &o) { return o.testo.startsWith(a); }), 1);
    // The tournament name is printed as stored, filled up with blanks to 20 characters.
    EXPECT_EQ(dopo(ops, a + QStringLiteral("08")), QStringLiteral("OPEN_A") + QString(14, u' '));
    // Parts 9 and 10: a section a tournament, each on a new page; a section longer than a page goes
    // on after the footer without its heading.
    for (const char *sezione : {"9 - Variazioni Elo Italia relative al torneo: ", "10 - Classifiche finali relative al torneo "}) {
        for (const char *torneo : {"OPEN_A", "OPEN_B"}) {
            const QString testo = QLatin1String(sezione) + QLatin1String(torneo) + QString(14, u' ');
            // The whole text is compared and must occur once: a heading repeated on a continuation
            // page would make the count 2.
            EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [&](const Operazione &o) { return o.testo == testo; }), 1)
                << testo.toStdString();
            EXPECT_EQ(trova(ops, testo)->y, 500);
        }
    }
    const Operazione *p10 = trova(ops, QStringLiteral("10 - Classifiche finali"));
    // More than one page lies between the two headings, so the sixty players of OPEN_A did go on
    // to a further page.
    EXPECT_GT(trova(ops, QStringLiteral("9 - Variazioni Elo Italia relative al torneo: OPEN_B"))->pagina, p9->pagina + 1);
    // Players 1 and 2 again, the same two promotions as in part 7; the rating list states them
    // next to the player.
    EXPECT_EQ(std::count_if(p9, p10, [](const Operazione &o) { return o.testo.startsWith(QStringLiteral("Promosso ")); }),
              2);
    EXPECT_EQ(std::find_if(p9, p10, [](const Operazione &o) { return o.testo == QStringLiteral("Promosso da 2S a 3N"); })
                  ->x,
              7300);
    // Every text above the page-end area or the footer, the declaration on the last page.
    for (const Operazione &o : ops)
        if (o.tipo == Tipo::Testo && o.y != 15500) { EXPECT_LE(o.y, 14500 + 250) << o.testo.toStdString(); }
    // 120 players and 2 arbiters: the ratio remark with 60.
    EXPECT_TRUE(trova(ops, QStringLiteral("Segnalo che il rapporto Giocatori/Arbitri è stato di  60")));
    const Operazione *pagine = trova(ops, QStringLiteral("sottoscrivo questo verbale composto da n. "));
    // The last operation comes after the closing page break, so its page is one more than that of
    // the declaration.
    EXPECT_EQ(pagine->pagina, ops.back().pagina - 1);
}

TEST(RapportoArbitrale, TheRatioRemarkAndTheFirstPageOverflow) {
    const struct {
        // 101 players to 2 arbiters is 50.5, printed as 51, and brings the remark; 100 to 2 is
        // exactly 50 and does not. The ratio has to exceed 50.
        int giocatori, arbitri;
        const char *remark;
    } casi[] = {{101, 2, "Segnalo che il rapporto Giocatori/Arbitri è stato di  51"}, {100, 2, nullptr}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.giocatori);
        AppTest t;
        evento(t, {QStringLiteral("open_a")}, c.giocatori);
        // The tournament brings one arbiter of its own, so the loop starts at 1 and adds one fewer
        // than the case asks for.
        for (int i = 1; i < c.arbitri; ++i)
            sql(t, QStringLiteral("INSERT INTO tblArbitri (CognomeNomeArbitro) VALUES (?)"), {QStringLiteral("ALTRO")});
        const std::vector<Operazione> &ops = stampa(t);
        // Compares presence with expectation, so the case without a remark is checked too.
        EXPECT_EQ(trova(ops, QStringLiteral("Segnalo")) != nullptr, c.remark != nullptr);
        if (c.remark) { EXPECT_TRUE(trova(ops, QString::fromUtf8(c.remark))); }
    }
    // Sixty arbiters overflow the first page in part 2: the footer, then the rest from y 500.
    AppTest t;
    // Few players and many arbiters, so that it is the arbiters' list of part 2 and not a player
    // list that fills the first page.
    evento(t, {QStringLiteral("open_a")});
    for (int i = 1; i <= 60; ++i)
        sql(t, QStringLiteral("INSERT INTO tblArbitri (CognomeNomeArbitro) VALUES (?)"), {QStringLiteral("A%1").arg(i)});
    const std::vector<Operazione> &ops = stampa(t);
    const Operazione *parte3 = trova(ops, QStringLiteral("Parte 3 - Oneri di omologazione."));
    ASSERT_TRUE(parte3);
    EXPECT_EQ(parte3->pagina, 2);
    const Operazione *pie = trova(ops, QStringLiteral("Pag. n.  1"));
    ASSERT_TRUE(pie);
    // The operation right after the page number is stepped over; the one after that is the first
    // text of the new page.
    const Operazione &seguente = *(pie + 2);
    EXPECT_EQ(seguente.pagina, 2);
    EXPECT_EQ(seguente.y, 500);
    // The last line may start at 14500 plus one step of 250. The footer has its own place at 15500
    // and is left out of the check.
    for (const Operazione &o : ops)
        if (o.tipo == Tipo::Testo && o.y != 15500) { EXPECT_LE(o.y, 14500 + 250) << o.testo.toStdString(); }
}

TEST(RapportoArbitrale, AnEmptyTableStopsTheReportAndAbandonsTheJob) {
    for (const char *svuota : {"DELETE FROM tblArbitri", "DELETE FROM tblDatiFestival", "DELETE FROM tblGiocatoriFestival"}) {
        SCOPED_TRACE(svuota);
        AppTest t;
        evento(t, {QStringLiteral("open_a")});
        // The table is emptied but still exists, so the window opens as usual and the report is
        // what fails.
        sql(t, QLatin1String(svuota));
        frmGestidatiFestival &w = frmGestidatiFestival::apri(t.app());
        t.stampante().operazioni.clear();
        // Counted after the window has opened, so a message shown while opening is not taken for
        // the one from printing.
        const std::size_t prima = t.ui().prompts().size();
        t.ui().rispondi(Risposta::OK);
        w.findChild<QPushButton *>(QStringLiteral("cmdStampaRapporto"))->click();
        // Printing had begun when the empty table was met: operations were recorded, and the last
        // one abandons the job instead of ending it.
        ASSERT_FALSE(t.stampante().operazioni.empty());
        EXPECT_EQ(t.stampante().operazioni.back().tipo, Tipo::AnnullaDocumento);
        ASSERT_EQ(t.ui().prompts().size(), prima + 1);
        // The single message is the error; the message of a finished report must not appear.
        EXPECT_NE(t.ui().prompts().back().testo, QStringLiteral("FATTO!"));
    }
}

TEST(RapportoArbitrale, ScenarioValidateThenPrint) {
    AppTest t;
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")}, 4);
    sql(t, QStringLiteral("UPDATE tblArbitri SET NumeroTesseraFSI = '1234'"));
    // The first update gave each arbiter a card; this takes it from OPEN_B alone, so the output
    // can be checked for one arbiter and for the absence of the other.
    sql(t, QStringLiteral("UPDATE tblArbitri SET NumeroTesseraFSI = Null WHERE DenominazioneGara LIKE 'OPEN_B*'"));
    sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET CodiceFSI = '100', Documento = Null"));
    // The documents are all NULL from the statement above, so removing the code is enough for this
    // player to be reported; the others keep code 100.
    sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET CodiceFSI = Null WHERE CognomeNome LIKE 'GIOCATORE OPEN_A 03*'"));
    sql(t, QStringLiteral("UPDATE tblGiocatoriFestival SET PromozioneOttenuta = 'da NC a 3N' WHERE Sorteggio = 1"));
    // The promotions were written with SQL, so the fees have to be brought up to date before they
    // are printed.
    subCalcolaDirittiFSI(t.app().installazione());
    t.installazione.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");
    // This menu entry opens the data window on the tables already built. The answer OK comes
    // before the print click because the message box appears during that click.
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdFestival\n"
                                                          "click mnuCorreggiArchivioAccess\n"
                                                          "wait-window frmGestidatiFestival\n"
                                                          "choose SSTab1 \"Chisura torneo\"\n"
                                                          "click cmdValidaTorneo\n"
                                                          "dump msgStampe\n"
                                                          "answer OK\n"
                                                          "click cmdStampaRapporto\n"),
                                           t.installazione.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("\ttblArbitri\tARBITRO OPEN_B")));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("\ttblGiocatori\tGIOCATORE OPEN_A 03")));
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("ARBITRO OPEN_A")));

    // The scenario prints to a real PDF, so the text is read back from the file and not from the
    // recorded operations.
    const std::optional<QString> letto = testoPdf(t.installazione.percorso(QStringLiteral("txt\\Stampa.pdf")));
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    const QString testo = *letto;
    qsizetype dove = 0;
    for (const char *parte : {"Parte 1 - Tornei Disputati", "Parte 2 - Collegio Arbitrale.", "Parte 3 - Oneri",
                              "Parte 4 - Annotazioni", "5 - Elenco tesseramenti", "6 - Elenco documenti",
                              "7 - Elenco promozioni", "8 - Elenco assenti", "9 - Variazioni Elo Italia",
                              "10 - Classifiche finali", "Sottoscrizione del direttore di gara"}) {
        // Each search starts where the previous part was found, which checks the order as well as
        // the presence. A part that is not found leaves the start where it was, so the later ones
        // are still looked for.
        const qsizetype i = testo.indexOf(QLatin1String(parte), dove);
        EXPECT_GE(i, 0) << parte;
        if (i >= 0) dove = i;
    }
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("composto da n\\.\\s+(\\d+) pagine")).match(testo);
    ASSERT_TRUE(m.hasMatch()) << testo.toStdString();
    // pdftotext ends each page with a form feed, so their number is the number of pages, and the
    // declaration must state the same.
    const int pagine = testo.count(u'\f');
    EXPECT_EQ(m.captured(1).toInt(), pagine);
}
