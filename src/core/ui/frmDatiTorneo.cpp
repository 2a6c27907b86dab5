/*
 * Edits a tournament's base data and stores it in the record file, the database and the pointer
 * files. Form_Load fills the lists and then the boxes from the current tournament; apriNuovo or
 * apriCorrezione afterwards sets the entry mode in ingresso_, on which the checks and the writing
 * depend. Acceptance validates first, takes a copy of the files and state it will touch, writes
 * everything, and confirms the copy only at the end. After that the window is unloaded and the
 * other open windows reload the tournament.
 */
#include "core/ui/frmDatiTorneo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/CopiaDiRitorno.h"
#include "core/DatabaseTorneo.h"
#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/TipiTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/frmTorneo.h"
#include "events/ui/frmFestival.h"
#include "teams/ui/frmSquadre.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {

// These lists only offer choices: the combos are editable, so the record can also receive a text
// that is in none of them.
const char *const kValidita[] = {"C - Challenge", "G - Giovanile", "P - Provinciale", "R - Regionale", "N - Nazionale"};
const char *const kComposizione[] = {"Under 10",       "Under 12",       "Under 14",    "Under 16",
                                     "Under 16 open",  "Under 10-12",    "Under 12-14", "Under 14-16",
                                     "Under 12-14-16", "Under 10-12-14", "Under 20",    "Altre"};
const char *const kRegolamento[] = {"Lampo", "Controlli", "Contr.+QPF", "QPF", "Rapid", "Cont+Bonus"};

// A field as the window shows it: empty when it was never written.
// A field as the window shows it: without the zero bytes of what was never written.
QString campo(const Record &r, const char *nome) { return senzaNul(r.get(nome)); }

// The boxes show the record's texts without their characters of code 0; a field whose box gives
// back exactly what it showed keeps its stored bytes, so accepting the window unchanged leaves a
// never-written field as it was (in a correction, where the boxes show this record).
void mantieniNonToccati(const Record &prima, Record &r) {
    const LayoutRecord &l = r.layout();
    for (int i = 0; i < l.numeroCampi(); ++i) {
        const LayoutRecord::Posizione &c = l.campo(i);
        // Positions of the layout without a name cannot be read or set by name, so they are passed
        // over.
        if (c.nome.empty()) continue;
        const QString vecchio = prima.get(c.nome);
        // Only a field that held zero bytes and now differs can need its bytes back; other fields
        // already have the right content.
        if (!vecchio.contains(QChar(u'\0')) || r.get(c.nome) == vecchio) continue;
        // The new value is compared with what the box showed, padded with blanks or cut to the
        // field's width. A field of 4 holding "AB" and two zero bytes shows "AB" and is written
        // back as "AB" and two blanks; the two match, so the original bytes return. Had the user
        // typed "AC", the new text would stay.
        if (r.get(c.nome) == senzaNul(vecchio).leftJustified(c.larghezza, u' ', true))
            r.setByte(c.nome, prima.getByte(c.nome));
    }
}

// The longest date a box takes: dd/mm/yyyy.
constexpr int kLunghezzaData = 10;

// A date as the record holds it: dd/mm/yy. Empty stays empty.
QString dataDelRecord(const QString &testo) {
    // "05/03/2024" becomes "05/03/24". A text that is no date also gives an empty field, but
    // controllaDigitati has refused such a text before the record is written.
    const std::optional<QDate> d = leggiData(testo);
    return d ? d->toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString messaggioNome(const char *problema) {
    return QString::fromUtf8(problema) + QStringLiteral("\n") + QStringLiteral("Non si può proseguire");
}

}  // namespace

// Places the controls on a grid measured in twips and gives them object names, but puts no
// tournament data in them; that is left to Form_Load. Length limits are set here, before any text
// goes in.
frmDatiTorneo::frmDatiTorneo(Applicazione &app) : Finestra(app, QStringLiteral("frmDatiTorneo")) {
    setWindowTitle(QStringLiteral("Inserimento-Correzione Dati Base Torneo"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(8385), pixel(7200));
    QPalette pal;
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, Qt::blue);
    pal.setColor(QPalette::Button, Qt::blue);  // a check box fills its background with this role

    auto etichetta = [&](const char *testo, int x, int y, int w) {
        auto *l = new QLabel(QString::fromUtf8(testo), corpo);
        l->setAutoFillBackground(true);
        l->setPalette(pal);
        posizionaTwips(l, x, y, w, 240);
        return l;
    };
    // The label sits at y and its box 250 twips lower. In the first row the label is at 100 and
    // the box at 350, ending at 665; the next row's label starts at 740, so the rows do not touch.
    auto casella = [&](const char *nome, const char *testo, int x, int y, int w) {
        etichetta(testo, x, y, w);
        auto *t = new QLineEdit(corpo);
        t->setObjectName(QString::fromUtf8(nome));
        posizionaTwips(t, x, y + 250, w, 315);
        return t;
    };
    auto combo = [&](const char *nome, const char *testo, int x, int y, int w) {
        etichetta(testo, x, y, w);
        auto *c = new QComboBox(corpo);
        c->setObjectName(QString::fromUtf8(nome));
        c->setEditable(true);
        // Without this, pressing Enter on a typed text would add it to the list of choices.
        c->setInsertPolicy(QComboBox::NoInsert);
        posizionaTwips(c, x, y + 250, w, 315);
        return c;
    };
    auto spunta = [&](const char *nome, const char *testo, int x, int y, int w) {
        auto *c = new QCheckBox(QString::fromUtf8(testo), corpo);
        c->setObjectName(QString::fromUtf8(nome));
        c->setAutoFillBackground(true);
        c->setPalette(pal);
        posizionaTwips(c, x, y, w, 300);
        return c;
    };
    const int r = 640;  // row pitch
    txtTitoloTorneo1 = casella("txtTitoloTorneo1", "Titolo Torneo 1", 100, 100, 4500);
    cmdAccetta = new QPushButton(QStringLiteral("A&ccetta Dati"), corpo);
    cmdAccetta->setObjectName(QStringLiteral("cmdAccetta"));
    posizionaTwips(cmdAccetta, 4800, 250, 1600, 400);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), corpo);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    posizionaTwips(cmdAnnulla, 6500, 250, 1600, 400);
    txtTitoloTorneo2 = casella("txtTitoloTorneo2", "Titolo Torneo 2", 100, 100 + r, 4500);
    txtTitoloTorneo3 = casella("txtTitoloTorneo3", "Titolo Torneo 3", 100, 100 + 2 * r, 3600);
    txtDataInizio = casella("txtDataInizio", "Data Inizio Torneo", 3800, 100 + 2 * r, 1400);
    txtTempoRiflessione = casella("txtTempoRiflessione", "Tempo rifless.", 5300, 100 + 2 * r, 1300);
    cmbRegolamento = combo("cmbRegolamento", "Regolamento", 6700, 100 + 2 * r, 1600);
    txtNomeFileTorneo = casella("txtNomeFileTorneo", "Nome File Torneo", 100, 100 + 3 * r, 3600);
    txtDataFine = casella("txtDataFine", "Data Fine Torneo", 3800, 100 + 3 * r, 1400);
    txtCircoloOrganizzatore = casella("txtCircoloOrganizzatore", "Circolo Organizz.", 5300, 100 + 3 * r, 1300);
    cmbComposizioneTorneo = combo("cmbComposizioneTorneo", "Composizione Torneo", 6700, 100 + 3 * r, 1600);
    txtNumeroTurni = casella("txtNumeroTurni", "Num.Turni", 100, 100 + 4 * r, 900);
    txtNumeroGiocatori = casella("txtNumeroGiocatori", "Num. Gioc.", 1100, 100 + 4 * r, 900);
    txtTurnoInCorso = casella("txtTurnoInCorso", "Turno att.", 2100, 100 + 4 * r, 900);
    txtLuogo = casella("txtLuogo", "Luogo di svolgimento", 3100, 100 + 4 * r, 2700);
    txtProvincia = casella("txtProvincia", "Prov.", 5900, 100 + 4 * r, 600);
    cmbValidita = combo("cmbValidita", "Validita", 6600, 100 + 4 * r, 1700);
    cmbTipoTorneo = combo("cmbTipoTorneo", "Tipo Torneo", 100, 100 + 5 * r, 4500);
    cmbGruppoClassifica = combo("cmbGruppoClassifica", "Gruppo per classifiche", 4700, 100 + 5 * r, 2300);
    txtNumeroGiocatoriGruppo = casella("txtNumeroGiocatoriGruppo", "N. Gioc. Gruppo", 7100, 100 + 5 * r, 1200);
    cmbTipoTabellaElo = combo("cmbTipoTabellaElo", "Tipo Tabella Elo", 100, 100 + 6 * r, 8200);
    cmbArchivioEloInUso = combo("cmbArchivioEloInUso", "Archivio Elo In Uso", 100, 100 + 7 * r, 2500);
    etichetta("Arbitro principale", 2700, 100 + 7 * r, 5600);
    txtQualificaArbitro = new QLineEdit(corpo);
    txtQualificaArbitro->setObjectName(QStringLiteral("txtQualificaArbitro"));
    posizionaTwips(txtQualificaArbitro, 2700, 350 + 7 * r, 800, 315);
    txtArbitro = new QLineEdit(corpo);
    txtArbitro->setObjectName(QStringLiteral("txtArbitro"));
    posizionaTwips(txtArbitro, 3600, 350 + 7 * r, 4700, 315);
    txtTitoloPerStampe = casella("txtTitoloPerStampe", "Titolo per stampe di servizio", 100, 100 + 8 * r, 6000);
    chkAggiornamentoElo = spunta("chkAggiornamentoElo", "Agg.Elo", 6300, 350 + 8 * r, 1200);

    // The team block is row 9, starting at 100 + 9 * 640 = 5860 twips. mostraBloccoSquadre shows
    // or hides its controls together, so a control added to this block has to be added there too.
    lblDatiSquadre = new QLabel(QStringLiteral("Dati per tornei a squadre."), corpo);
    lblDatiSquadre->setObjectName(QStringLiteral("lblDatiSquadre"));
    QPalette rosso;
    rosso.setColor(QPalette::WindowText, Qt::red);
    rosso.setColor(QPalette::Window, Qt::green);
    lblDatiSquadre->setAutoFillBackground(true);
    lblDatiSquadre->setPalette(rosso);
    posizionaTwips(lblDatiSquadre, 100, 100 + 9 * r, 6400, 240);
    chkBiancoPrima = spunta("chkBiancoPrima", "Bianco 1a scacchiera", 100, 380 + 9 * r, 1900);
    chkPuntiSquadra = spunta("chkPuntiSquadra", "Classifica a punti squadra", 2050, 380 + 9 * r, 2200);
    chkElencoOrdinato = spunta("chkElencoOrdinato", "Obbligo rispetto ordine scacchiera", 4300, 380 + 9 * r, 2650);
    lblNumeroGiocatoriSquadra = etichetta("N. Giocatori Squadra ", 6600, 100 + 9 * r, 1700);
    lblNumeroGiocatoriSquadra->setObjectName(QStringLiteral("lblNumeroGiocatoriSquadra"));
    txtNumeroGiocatoriSquadra = new QLineEdit(corpo);
    txtNumeroGiocatoriSquadra->setObjectName(QStringLiteral("txtNumeroGiocatoriSquadra"));
    QFont grande = txtNumeroGiocatoriSquadra->font();
    grande.setPointSize(24);
    txtNumeroGiocatoriSquadra->setFont(grande);
    txtNumeroGiocatoriSquadra->setAlignment(Qt::AlignCenter);
    posizionaTwips(txtNumeroGiocatoriSquadra, 7000, 350 + 9 * r, 1300, 600);

    // Each box takes while typing no more characters than its field of the record holds, so that
    // nothing typed is cut after the acceptance; so do the combos whose entries fit their fields. A
    // date takes a four-digit year too: it is read as a date and stored in the field's form
    // (dd/mm/yy) on acceptance.
    const std::pair<QLineEdit *, const char *> campi[] = {
        {txtTitoloTorneo1, "Titolo1"},
        {txtTitoloTorneo2, "Titolo2"},
        {txtTitoloTorneo3, "Titolo3"},
        {txtTempoRiflessione, "TempoDiRiflessione"},
        {txtNomeFileTorneo, "NomeFile"},
        {txtCircoloOrganizzatore, "CircoloOrganizzatore"},
        {txtNumeroTurni, "NumeroTurni"},
        {txtNumeroGiocatori, "NumeroGiocatori"},
        {txtTurnoInCorso, "TurnoInCorso"},
        {txtLuogo, "Localita"},
        {txtProvincia, "Provincia"},
        {txtNumeroGiocatoriGruppo, "NumeroRisultatiGruppo"},
        {txtQualificaArbitro, "QualificaArbitro"},
        {txtArbitro, "Arbitro"},
        {txtTitoloPerStampe, "Denominazione"},
        {txtNumeroGiocatoriSquadra, "NumeroGiocatoriSquadra"},
    };
    for (const auto &[casella, campo] : campi) casella->setMaxLength(layoutRecordTorneo().larghezza(campo));
    const std::pair<QComboBox *, const char *> combos[] = {
        {cmbRegolamento, "Regolamento"},
        {cmbComposizioneTorneo, "Composizione"},
        {cmbArchivioEloInUso, "NomeArchivioElo"},
    };
    for (const auto &[c, campo] : combos) c->lineEdit()->setMaxLength(layoutRecordTorneo().larghezza(campo));
    for (QLineEdit *data : {txtDataInizio, txtDataFine}) data->setMaxLength(kLunghezzaData);

    // Acceptance runs through esegui so that an exception from a file or the database reaches the
    // window's error handling, after the copy taken in cmdAccetta_Click has gone out of scope.
    connect(cmdAccetta, &QPushButton::clicked, this, [this] { esegui([this] { cmdAccetta_Click(); }); });
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    // The filter lets this window see the start date lose the focus, which eventFilter turns into
    // txtDataInizio_LostFocus.
    txtDataInizio->installEventFilter(this);
}

bool frmDatiTorneo::eventFilter(QObject *o, QEvent *e) {
    if (o == txtDataInizio && e->type() == QEvent::FocusOut) txtDataInizio_LostFocus();
    // The event is passed on, not consumed, so the box still does its own focus handling.
    return Finestra::eventFilter(o, e);
}

// The lists are filled before the record is read, because adding the first entry to an empty combo
// can select it and change its text; the record's texts must be set last to remain.
void frmDatiTorneo::Form_Load() {
    const Installazione &inst = app().installazione();
    spostaTwips(1500, 1500);
    for (const char *v : kValidita) cmbValidita->addItem(QString::fromUtf8(v));
    for (const TipoTorneo &t : tipiAccoppiamento()) cmbTipoTorneo->addItem(t.testo);
    cmbTipoTabellaElo->addItems(testiTipoTabellaElo());
    for (const char *v : kComposizione) cmbComposizioneTorneo->addItem(QString::fromUtf8(v));
    for (const char *v : kRegolamento) cmbRegolamento->addItem(QString::fromUtf8(v));

    {
        // The inner block closes the recordset and the database as soon as the list is filled,
        // before the tournament's own files are opened.
        Database db = apriArchivioLocale(inst);
        Recordset rs = db.apriRecordset(QStringLiteral("SELECT DISTINCT idArchivio FROM ArchivioElo"));
        for (; !rs.Eof(); rs.MoveNext()) cmbArchivioEloInUso->addItem(rs.campo(0).toString());
    }

    const QStringList gruppi = inst.dir(QStringLiteral("Gruppi_Classifica\\*.txt"));
    for (const QString &g : gruppi) {
        cmbGruppoClassifica->addItem(g);
        cmbGruppoClassifica->setEditText(g);
    }
    if (gruppi.isEmpty()) cmbGruppoClassifica->setEditText(QStringLiteral("Nessun gruppo presente."));

    // The record of the current tournament, when there is one: opening the window creates nothing.
    const Stato &s = app().stato;
    Record r(layoutRecordTorneo());
    QString nome = Trim(s.NomeFile);
    // The name is checked before a path is built from it, and the file must already exist.
    // Otherwise r stays as constructed, and the boxes are filled from that blank record.
    if (nomeFileValido(nome)) {
        const FileDelTorneo file(inst, nome);
        if (QFileInfo(file.record()).isFile())
            r = file.apriEsistente(FileDelTorneo::Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
    }
    txtTitoloTorneo1->setText(campo(r, "Titolo1"));
    txtTitoloTorneo2->setText(campo(r, "Titolo2"));
    txtTitoloTorneo3->setText(campo(r, "Titolo3"));
    txtDataInizio->setText(Trim(campo(r, "DataInizio")));
    txtDataFine->setText(Trim(campo(r, "DataFine")));
    txtTempoRiflessione->setText(campo(r, "TempoDiRiflessione"));
    txtCircoloOrganizzatore->setText(campo(r, "CircoloOrganizzatore"));
    cmbRegolamento->setEditText(campo(r, "Regolamento"));
    cmbComposizioneTorneo->setEditText(campo(r, "Composizione"));
    cmbValidita->setEditText(campo(r, "Validita"));
    txtNumeroTurni->setText(Trim(campo(r, "NumeroTurni")));
    txtNumeroGiocatori->setText(Trim(campo(r, "NumeroGiocatori")));
    txtTurnoInCorso->setText(Trim(campo(r, "TurnoInCorso")));
    txtLuogo->setText(Trim(campo(r, "Localita")));
    txtProvincia->setText(Trim(campo(r, "Provincia")));
    // Only the type's code is looked up; a code without a description leaves the box empty.
    cmbTipoTorneo->setEditText(funDescrizioneTipoTorneo(campo(r, "TipoAccoppiamento")).value_or(QString()));
    // Going through Val and CStr shows a number even for a blank field, which appears as 0.
    txtNumeroGiocatoriGruppo->setText(CStr(Val(campo(r, "NumeroRisultatiGruppo"))));
    int modo = int(Val(campo(r, "TipoTabellaElo")));
    // The number stored at the start of the field is used as the position in the list, so the
    // list's order matters. Values from 0 to 3 are taken as they are; 7 or -1 would select entry
    // 0.
    cmbTipoTabellaElo->setCurrentIndex(modo >= 0 && modo <= 3 ? modo : 0);
    cmbArchivioEloInUso->setEditText(campo(r, "NomeArchivioElo"));
    txtQualificaArbitro->setText(Trim(campo(r, "QualificaArbitro")));
    txtArbitro->setText(Trim(campo(r, "Arbitro")));
    txtTitoloPerStampe->setText(Trim(campo(r, "Denominazione")));
    chkAggiornamentoElo->setChecked(campo(r, "StatusAggiornamentoElo") == QLatin1String("S"));
    chkBiancoPrima->setChecked(Val(campo(r, "SquadreColoreScacchiera")) == 1);
    chkPuntiSquadra->setChecked(Val(campo(r, "SquadrePuntiSquadra")) == 1);
    chkElencoOrdinato->setChecked(Val(campo(r, "SquadreElencoOrdinato")) == 1);
    txtNumeroGiocatoriSquadra->setText(CStr(Val(campo(r, "NumeroGiocatoriSquadra"))));
    // The name comes from the state and not from the record, since it is the one by which the
    // record was found.
    txtNomeFileTorneo->setText(s.NomeFile);
}

frmDatiTorneo &frmDatiTorneo::apri(Applicazione &app) {
    frmDatiTorneo &f = app.forms().carica<frmDatiTorneo>();
    f.show();
    f.raise();
    return f;
}

// Only the counts, the file name and the dates are reset. The other boxes keep what they hold, so
// the titles, place and arbiter of the current tournament serve as a starting point. The name is
// emptied, which forces the user to give one before acceptance.
frmDatiTorneo &frmDatiTorneo::apriNuovo(Applicazione &app) {
    frmDatiTorneo &f = apri(app);
    f.ingresso_ = Ingresso::Nuovo;
    f.txtNumeroTurni->setText(QStringLiteral("0"));
    f.txtTurnoInCorso->setText(QStringLiteral("0"));
    f.txtNumeroGiocatori->setText(QStringLiteral("0"));
    f.txtNomeFileTorneo->clear();
    QString oggi = Format(app.orologio().adesso().date(), QStringLiteral("dd/mm/yy"));
    f.txtDataInizio->setText(oggi);
    f.txtDataFine->setText(oggi);
    return f;
}

// The file name is locked when there is one, because it selects the files to be corrected: another
// name would send the data to another tournament. Hiding the team block also makes
// cmdAccetta_Click leave the team file alone, through bloccoSquadreVisibile.
frmDatiTorneo &frmDatiTorneo::apriCorrezione(Applicazione &app) {
    frmDatiTorneo &f = apri(app);
    f.ingresso_ = Ingresso::Correzione;
    f.mostraBloccoSquadre(false);
    if (!Trim(f.txtNomeFileTorneo->text()).isEmpty()) f.txtNomeFileTorneo->setEnabled(false);
    return f;
}

void frmDatiTorneo::mostraBloccoSquadre(bool visibile) {
    for (QWidget *w : std::initializer_list<QWidget *>{lblDatiSquadre, chkBiancoPrima, chkPuntiSquadra,
                                                       chkElencoOrdinato, lblNumeroGiocatoriSquadra,
                                                       txtNumeroGiocatoriSquadra})
        w->setVisible(visibile);
}

// isHidden tells whether the control itself was hidden; isVisible would also be false whenever the
// whole window is not on screen.
bool frmDatiTorneo::bloccoSquadreVisibile() const { return !txtNumeroGiocatoriSquadra->isHidden(); }

// The end date follows the start date only while it is missing, zero or unreadable. With an end of
// "00/00/00", leaving a start of "12/05/24" sets both to "12/05/24"; an end that reads as a date
// is kept.
void frmDatiTorneo::txtDataInizio_LostFocus() {
    QString fine = txtDataFine->text();
    if (fine == QLatin1String("00/00/00") || !leggiData(fine)) txtDataFine->setText(txtDataInizio->text());
}

void frmDatiTorneo::cmdAnnulla_Click() { app().forms().scarica(this); }

// Runs before anything is written and stops at the first bad entry, with a message. The limits are
// inclusive: 30 rounds pass and 31 are refused. An empty count is taken as 0, the same value the
// record gets for it.
bool frmDatiTorneo::controllaDigitati() {
    struct Conteggio {
        QLineEdit *casella;
        const char *etichetta;
        int massimo;
    } conteggi[] = {{txtNumeroTurni, "Num.Turni", 30},
                    {txtNumeroGiocatori, "Num. Gioc.", 999},
                    {txtTurnoInCorso, "Turno att.", 30}};
    auto rifiuta = [this](const char *etichetta) {
        app().ui().msgBox(QStringLiteral("Dato '") + QString::fromUtf8(etichetta) +
                              QStringLiteral("' non valido") + QStringLiteral("\n") +
                              QStringLiteral("Non si può proseguire"),
                          Pulsanti::OK, Icona::Critica);
        return false;
    };
    for (const Conteggio &c : conteggi) {
        QString t = Trim(c.casella->text());
        std::optional<int> n = t.isEmpty() ? std::optional<int>(0) : interoStretto(t);
        if (!n || *n < 0 || *n > c.massimo) return rifiuta(c.etichetta);
    }
    // A date typed must be a date; an empty box gives no date.
    for (QLineEdit *data : {txtDataInizio, txtDataFine}) {
        // leggiData decides what counts as a date, as it does in dataDelRecord, so a date accepted
        // here can also be stored.
        if (Trim(data->text()).isEmpty() || leggiData(data->text())) continue;
        app().ui().msgBox(QStringLiteral("Data non valida"), Pulsanti::OK, Icona::Critica);
        data->setFocus();
        return false;
    }
    // In a correction the count must equal the players in the file: with 24 registered, 25 is
    // refused. A new tournament skips this, since its count is taken from the file and not from
    // the box.
    if (ingresso_ == Ingresso::Correzione) {
        const int registrati = FileDelTorneo(app().installazione(), Trim(txtNomeFileTorneo->text())).giocatoriRegistrati();
        QString t = Trim(txtNumeroGiocatori->text());
        // The value can be dereferenced because the loop above has already refused any non-empty
        // text that is not a whole number.
        if ((t.isEmpty() ? 0 : *interoStretto(t)) != registrati) return rifiuta("Num. Gioc.");
    }
    return true;
}

// Asks only when the active round would go down: from 5 to 3 needs a Yes, while 5 to 5 or 5 to 6
// passes at once. Without a record file there is no earlier round to compare with, so nothing is
// asked.
bool frmDatiTorneo::confermaTurnoIndietro(const FileDelTorneo &file) {
    if (!QFileInfo(file.record()).isFile()) return true;
    const Record r = file.apriEsistente(FileDelTorneo::Tipo::Record, 512).leggiRecord(1, layoutRecordTorneo());
    const int prima = int(Val(r.get("TurnoInCorso")));
    const int dopo = int(Val(txtTurnoInCorso->text()));
    if (dopo >= prima) return true;
    return app().ui().msgBox(QStringLiteral("Riportare il turno attivo da %1 a %2?").arg(prima).arg(dopo),
                             Pulsanti::YesNo, Icona::Domanda, QStringLiteral("Memorizzazione dati torneo"),
                             2) == Risposta::Yes;
}

// The checks come first and each return among them leaves files and state untouched. From the copy
// onwards the order counts: old files removed, database created, pointers set, record and database
// written, copy confirmed, windows reloaded.
void frmDatiTorneo::cmdAccetta_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    Stato &s = a.stato;
    const QString typed = txtNomeFileTorneo->text();
    if (Trim(typed).isEmpty()) {
        a.ui().msgBox(messaggioNome("Nome File Torneo assente"));
        return;
    }
    // The name becomes the stem of the tournament's files. A dot would confuse the stem with the
    // extension and a backslash would lead into another folder, so "open.2" is refused.
    for (QChar c : typed) {
        if (c == QLatin1Char('.') || c == QLatin1Char('\\') || c == QLatin1Char(',')) {
            a.ui().msgBox(messaggioNome("Nome File Torneo irregolare"));
            return;
        }
    }
    const QString nome = Trim(typed);
    if (!FileDelTorneo::nomeTorneoValido(nome)) {
        a.ui().msgBox(messaggioNome("Nome File Torneo irregolare"));
        return;
    }
    if (!controllaDigitati()) return;

    const FileDelTorneo file(inst, nome);
    // A new tournament skips the question, since its round count owes nothing to a tournament
    // stored under the same name.
    if (ingresso_ != Ingresso::Nuovo && !confermaTurnoIndietro(file)) return;
    const QString plr = file.giocatori();
    // The one way back: when a step below fails (a damaged master.mdb, a file that cannot be
    // written), the tournament's files, the pointer files and the state are put back, so that no
    // new tournament is left behind as the current one.
    QStringList toccati{file.record(), file.database(), file.squadre(), inst.percorso(puntatori::kUltimoTorneo),
                        inst.percorso(puntatori::kUltimoSquadre)};
    // Adds the files that exist now, the round files among them, because the replacement below may
    // delete them and they must be recoverable.
    for (const QString &f : file.dir()) toccati << FileDelTorneo::percorsoInCartella(inst, f);
    toccati.removeDuplicates();
    // Has to be built before the first deletion and before s.NomeFile changes, or there would be
    // no earlier content to go back to. Any exit before conferma leaves the copy unconfirmed.
    CopiaDiRitorno copia(s, toccati);
    // The player file is the sign that the name is in use. The question also appears in a
    // correction, where Yes goes on without deleting anything.
    if (QFileInfo(plr).isFile()) {
        Risposta r = a.ui().msgBox(QStringLiteral("Nome file già presente in archivio") + QStringLiteral("\n") +
                                       QStringLiteral("Sostituisco?"),
                                   Pulsanti::YesNo, Icona::Critica, QStringLiteral("Memorizzazione dati torneo"), 2);
        if (r != Risposta::Yes) return;
        if (ingresso_ == Ingresso::Nuovo) {
            // A new tournament replaces the old one of that name: its players, rounds and database go,
            // so that nothing disagrees with the new record.
            QStringList vecchi = file.dir();
            for (const QString &f : vecchi) {
                // Skips the name and the dot: for "open", the file "open.12" gives "12", all
                // digits, so it is a round file. The test for an empty extension is needed because
                // all_of is true on an empty range.
                QString estensione = f.mid(nome.size() + 1);
                bool turno = !estensione.isEmpty() && std::all_of(estensione.begin(), estensione.end(),
                                                                  [](QChar c) { return c.isDigit(); });
                if (turno || estensione.compare(QLatin1String("plr"), Qt::CaseInsensitive) == 0 ||
                    estensione.compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0)
                    QFile::remove(FileDelTorneo::percorsoInCartella(inst, f));
            }
        }
    }

    // Taken from the state before the tournament is reloaded, so it is still the type of the one
    // that was current. It decides which pointer is written when the chosen type is not a team
    // one.
    const QString tipoPrecedente = Left(s.TipoAccoppiamento, 1);
    s.NomeFile = nome;
    const QString mdb = file.database();
    // A correction normally finds its database and keeps it; after a replacement the old one has
    // been removed above, so a new one is made with the rounds and start date typed.
    if (!QFileInfo(mdb).isFile())
        subCreaDatabaseTorneo(inst, nome, txtNumeroTurni->text(), txtDataInizio->text(), a.orologio().adesso().date());

    // A team tournament (type E or F chosen) becomes the current one of both the team window and the
    // individual window, which the team window uses; otherwise the pointer of the area that was
    // current before this acceptance.
    const bool squadreScelte = tipoTorneo(Left(cmbTipoTorneo->currentText(), 1)).squadre;
    // The type's code is the first letter of the combo's text, so a typed text must also begin
    // with it.
    if (squadreScelte) {
        scriviPuntatore(inst, puntatori::kUltimoSquadre, nome);
        scriviPuntatore(inst, puntatori::kUltimoTorneo, nome);
    } else {
        scriviPuntatore(inst, tipoTorneo(tipoPrecedente).squadre ? puntatori::kUltimoSquadre : puntatori::kUltimoTorneo,
                        nome);
    }

    // Writes an empty box as "0", in agreement with controllaDigitati, which accepted it as zero.
    auto conteggio = [](QLineEdit *e) { return Trim(e->text()).isEmpty() ? QStringLiteral("0") : e->text(); };
    // The number of players is the player file's, whatever the box holds: a new tournament has none
    // until its first registration, and a count above the file's records would have every later
    // command read players that are not there. A correction has checked that the box agrees.
    const QString giocatori = ingresso_ == Ingresso::Correzione ? conteggio(txtNumeroGiocatori)
                                                                 : QString::number(file.giocatoriRegistrati());
    // The players per team decide whether the team fields are written; at 0 the fields already in
    // the record are left as they are.
    bool squadre = Val(txtNumeroGiocatoriSquadra->text()) != 0;
    FileCasuale f(file.record(), 512);
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    // Kept as read, before any set, so that mantieniNonToccati can find the original bytes.
    const Record prima = r;
    r.set("Titolo1", Trim(txtTitoloTorneo1->text()));
    r.set("Titolo2", txtTitoloTorneo2->text());
    r.set("Titolo3", txtTitoloTorneo3->text());
    r.set("NomeFile", typed);
    r.set("DataInizio", dataDelRecord(txtDataInizio->text()));
    r.set("DataFine", dataDelRecord(txtDataFine->text()));
    r.set("TempoDiRiflessione", txtTempoRiflessione->text());
    r.set("CircoloOrganizzatore", UCase(txtCircoloOrganizzatore->text()));
    r.set("Regolamento", cmbRegolamento->currentText());
    r.set("Composizione", cmbComposizioneTorneo->currentText());
    r.set("Validita", cmbValidita->currentText());
    r.set("NumeroTurni", conteggio(txtNumeroTurni));
    r.set("NumeroGiocatori", giocatori);
    r.set("TurnoInCorso", conteggio(txtTurnoInCorso));
    // Both round fields are set from the one box, so after acceptance they agree.
    r.set("TurnoAttivo", conteggio(txtTurnoInCorso));
    r.set("Localita", txtLuogo->text());
    r.set("Provincia", UCase(txtProvincia->text()));
    r.set("TipoAccoppiamento", cmbTipoTorneo->currentText());
    r.set("ConfigurazioneClassificheSpeciali", cmbGruppoClassifica->currentText());
    r.set("NumeroRisultatiGruppo", txtNumeroGiocatoriGruppo->text());
    // Two characters hold the table's number, which Form_Load reads back with Val to choose the
    // entry.
    r.set("TipoTabellaElo", Left(cmbTipoTabellaElo->currentText(), 2));
    r.set("NomeArchivioElo", cmbArchivioEloInUso->currentText());
    r.set("QualificaArbitro", UCase(txtQualificaArbitro->text()));
    r.set("Arbitro", txtArbitro->text());
    r.set("Denominazione", txtTitoloPerStampe->text());
    r.set("StatusAggiornamentoElo", chkAggiornamentoElo->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (squadre) {
        r.set("SquadreColoreScacchiera", chkBiancoPrima->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        r.set("SquadrePuntiSquadra", chkPuntiSquadra->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        r.set("SquadreElencoOrdinato", chkElencoOrdinato->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        r.set("NumeroGiocatoriSquadra", txtNumeroGiocatoriSquadra->text());
    }
    // Must come after the last set and before the write. It is limited to a correction because
    // only there do the boxes show this same record.
    if (ingresso_ == Ingresso::Correzione) mantieniNonToccati(prima, r);
    f.scriviRecord(1, r);
    f.chiudi();

    // Gathers the same data for the database. Most texts go as typed, the dates included, and not
    // in the record's dd/mm/yy form.
    DatiBaseTorneo d;
    d.validita = cmbValidita->currentText();
    d.composizione = cmbComposizioneTorneo->currentText();
    d.regolamento = cmbRegolamento->currentText();
    d.nomeFile = typed;
    d.titolo1 = txtTitoloTorneo1->text();
    d.titolo2 = txtTitoloTorneo2->text();
    d.titolo3 = txtTitoloTorneo3->text();
    d.numeroGiocatori = giocatori;
    d.numeroTurni = txtNumeroTurni->text();
    d.turnoInCorso = txtTurnoInCorso->text();
    d.tipoAccoppiamento = cmbTipoTorneo->currentText();
    d.nomeArchivioElo = cmbArchivioEloInUso->currentText();
    d.tipoTabellaElo = cmbTipoTabellaElo->currentText();
    d.dataInizio = txtDataInizio->text();
    d.dataFine = txtDataFine->text();
    // This and the next four are read back from the record, so the database gets them as the
    // record holds them, with the capitals applied above to the province, the arbiter's title and
    // the club.
    d.localita = r.get("Localita");
    d.provincia = r.get("Provincia");
    d.arbitro = r.get("Arbitro");
    d.qualificaArbitro = r.get("QualificaArbitro");
    d.circoloOrganizzatore = r.get("CircoloOrganizzatore");
    d.denominazione = txtTitoloPerStampe->text();
    d.configurazione = cmbGruppoClassifica->currentText();
    d.numeroRisultatiGruppo = txtNumeroGiocatoriGruppo->text();
    d.tempoDiRiflessione = txtTempoRiflessione->text();
    d.aggiornamentoElo = chkAggiornamentoElo->isChecked();
    d.scriviSquadre = squadre;
    d.biancoPrima = chkBiancoPrima->isChecked();
    d.puntiSquadra = chkPuntiSquadra->isChecked();
    d.elencoOrdinato = chkElencoOrdinato->isChecked();
    d.numeroGiocatoriSquadra = txtNumeroGiocatoriSquadra->text();
    if (Trim(d.validita).isEmpty()) cmbValidita->setEditText(QStringLiteral("N"));
    if (Trim(d.composizione).isEmpty()) cmbComposizioneTorneo->setEditText(QStringLiteral("X"));
    if (Trim(d.regolamento).isEmpty()) cmbRegolamento->setEditText(QStringLiteral("X"));
    scriviDatiBaseTorneo(inst, nome, d);

    if (bloccoSquadreVisibile()) {
        // The team file is opened and closed at once, with no record written to it here.
        FileCasuale sqd(file.squadre(), 512);
        sqd.chiudi();
        scriviPuntatore(inst, puntatori::kUltimoTorneo, nome);
    }
    // The last step that writes the tournament is done, so the copy is released; a failure in the
    // reloading below no longer takes the files back.
    copia.conferma();

    // This window is unloaded here, so the rest uses only local variables and the application
    // reference, not the boxes.
    a.forms().scarica(this);
    frmTorneo *torneo = a.forms().trova<frmTorneo>();
    // An open main window reloads the tournament itself; without one the state is loaded directly,
    // so it matches the new files in both cases.
    if (torneo) torneo->subCaricaFileDT2();
    else s.TorneoCaricato = caricaFileDT2(inst, s);
    // A festival window on screen is refreshed in preference to the main window; a hidden one does
    // not count, and then the main window is refreshed if it exists.
    frmFestival *festival = a.forms().trova<frmFestival>();
    if (festival && !festival->isHidden()) festival->subCaricamentoForm();
    else if ((torneo = a.forms().trova<frmTorneo>())) torneo->subCaricamentoForm();
    // The team window, when it is open, shows the team tournament just made or corrected as its own.
    if (squadreScelte)
        if (frmSquadre *sq = a.forms().trova<frmSquadre>()) sq->caricaTorneoCorrente();
}

}  // namespace talmor
