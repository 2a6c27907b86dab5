/*
 * Builds the mask's fixed rows of label and box in code, fills them from a list of strings and
 * reads them back as a list to be checked and saved. preparaMaschera sets the layout and keeps its
 * height, and the save handler later takes that height to tell a new circuit from a correction.
 * The list of archives and the two table options only write into boxes 6 and 9, so the boxes alone
 * hold what is saved. After a save the circuit window, when there is one, is told to load the
 * circuit again.
 */
#include "circuits/ui/frmMascheraInput.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "circuits/Challenge.h"
#include "circuits/ui/frmChallenge.h"
#include "platform/ui/Geometria.h"

namespace talmor {

namespace {
// Distance in twips from one row to the next: row 6 starts at 2880 and row 10 at 4800. Controls
// are 420 high, which leaves 60 between rows.
constexpr int kPasso = 480;
// These two texts are both what box 9 holds and what riempi compares with, so a changed spelling
// would make base data already saved as cut select the whole table instead.
const QString kTagliata = QStringLiteral("Tabella Tagliata");
const QString kIntera = QStringLiteral("Tabella Intera");

// Sets the Button and the Window roles alike, because the widget's style decides which of them is
// painted; without the automatic fill the Window colour would not show.
void colora(QWidget *w, const QColor &sfondo) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, sfondo);
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
}  // namespace

frmMascheraInput::frmMascheraInput(Applicazione &app) : Finestra(app, QStringLiteral("frmMascheraInput")) {
    erroriConFile();
    setWindowTitle(QStringLiteral("Dati base Challenge"));
    auto *corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("corpo"));
    setCentralWidget(corpo);
    QFont caratteri(QStringLiteral("MS Sans Serif"));
    caratteri.setPointSizeF(13.5);
    for (int i = 0; i < kRighe; ++i) {
        const QByteArray nl = QStringLiteral("lblInput(%1)").arg(i).toUtf8();
        const QByteArray nt = QStringLiteral("txtInput(%1)").arg(i).toUtf8();
        lblInput_[i] = controlloTwips(new QLabel(corpo), nl.constData(), 0, i * kPasso, 2175, 420);
        lblInput_[i]->setFrameShape(QFrame::Box);
        lblInput_[i]->setWordWrap(true);  // a caption wider than the label goes on to a second line
        txtInput_[i] = controlloTwips(new QLineEdit(corpo), nt.constData(), 2200, i * kPasso, 4935, 420);
        txtInput_[i]->setFont(caratteri);
        // Only rows 0 to 10 are used.
        lblInput_[i]->setVisible(i <= 10);
        txtInput_[i]->setVisible(i <= 10);
    }
    // Read-only stops typing but not setText, so these two boxes change only through code: the
    // list below for box 6, the two options for box 9, and riempi for both.
    txtInput_[6]->setReadOnly(true);
    txtInput_[9]->setReadOnly(true);

    cmbNomeArchivioElo_ = controlloTwips(new QComboBox(corpo), "cmbNomeArchivioElo", 4800, 6 * kPasso, 2335, 420);
    cmbNomeArchivioElo_->addItems({QStringLiteral("vescora"), QStringLiteral("lampo"), QStringLiteral("semilamp"),
                                   QStringLiteral("fideb"), QStringLiteral("giov_crl")});
    cmbNomeArchivioElo_->setPlaceholderText(QStringLiteral("Scelta archivio di appoggio"));
    cmbNomeArchivioElo_->setCurrentIndex(-1);
    // activated comes only from a choice made by the user, so setting the index in code, as on the
    // line above, leaves box 6 alone.
    connect(cmbNomeArchivioElo_, &QComboBox::activated, this,
            [this](int k) { txtInput_[6]->setText(cmbNomeArchivioElo_->itemText(k)); });

    fraTipoTabellaElo_ = controlloTwips(new QGroupBox(QStringLiteral("Tipo Tabella Elo"), corpo), "fraTipoTabellaElo",
                                        7200, 2500, 1335, 1900);
    optSi_ = controlloTwips(new QRadioButton(QStringLiteral("Tagliata"), fraTipoTabellaElo_), "optSi", 100, 300, 1135, 700);
    optNo_ = controlloTwips(new QRadioButton(QStringLiteral("Intera"), fraTipoTabellaElo_), "optNo", 100, 1100, 1135, 700);
    colora(optSi_, QColor(0, 0, 255));
    colora(optNo_, QColor(255, 0, 0));
    // toggled is emitted by the button that goes off as well as by the one that goes on; the test
    // lets only the latter write, otherwise the two could overwrite each other's text. It is also
    // emitted when riempi checks a button that was off.
    connect(optSi_, &QRadioButton::toggled, this, [this](bool si) {
        if (si) txtInput_[9]->setText(kTagliata);
    });
    connect(optNo_, &QRadioButton::toggled, this, [this](bool si) {
        if (si) txtInput_[9]->setText(kIntera);
    });

    cmdScegliFileDati_ = controlloTwips(new QToolButton(corpo), "cmdScegliFileDati", 7200, 10 * kPasso, 420, 420);
    cmdScegliFileDati_->setText(QStringLiteral("..."));

    fraPulsanti_ = controlloTwips(new QGroupBox(corpo), "fraPulsanti", 7200, 0, 1335, 1500);
    cmdSalvaDatiBase_ = controlloTwips(new QPushButton(QStringLiteral("Salva"), fraPulsanti_), "cmdSalvaDatiBase",
                                       100, 150, 1135, 550);
    cmdRinuncia_ = controlloTwips(new QPushButton(QStringLiteral("Rinuncia"), fraPulsanti_), "cmdRinuncia", 100, 800,
                                  1135, 550);

    connect(cmdScegliFileDati_, &QToolButton::clicked, this, [this] { esegui([this] { cmdScegliFileDati_Click(); }); });
    connect(cmdSalvaDatiBase_, &QPushButton::clicked, this, [this] { esegui([this] { cmdSalvaDatiBase_Click(); }); });
    connect(cmdRinuncia_, &QPushButton::clicked, this, [this] { esegui([this] { cmdRinuncia_Click(); }); });
}

void frmMascheraInput::preparaMaschera(bool nuovaChallenge, const QString &puntatore) {
    txtInput_[10]->setText(puntatore);
    // The height is the only record of the layout. cmdSalvaDatiBase_Click compares it with
    // kAltezzaCorrezione: 5700 is greater than 5250 and means a new circuit, while 5250 is not and
    // means a correction.
    altezzaTwips_ = nuovaChallenge ? kAltezzaNuova : kAltezzaCorrezione;
    resize(pixel(8655), pixel(altezzaTwips_));
    spostaTwips(1300, 1300);
    // In the correction layout row 10 and its button lie below the visible area.
    lblInput_[10]->setVisible(nuovaChallenge);
    txtInput_[10]->setVisible(nuovaChallenge);
    cmdScegliFileDati_->setVisible(nuovaChallenge);
    fraTipoTabellaElo_->move(pixel(7200), pixel(2500));
}

void frmMascheraInput::riempi(const QStringList &voci, bool nuovaChallenge) {
    // Items after the eleventh are ignored, and a shorter list leaves the remaining boxes as they
    // were. An eleventh item replaces the file name that preparaMaschera put in box 10.
    for (int i = 0; i < voci.size() && i <= 10; ++i) txtInput_[i]->setText(voci[i]);
    for (int i = 0; i < kRigheDatiBase; ++i) lblInput_[i]->setText(etichetteDatiBase()[std::size_t(i)]);
    // Comes after the loop, so that the zero wins over whatever the first item held.
    if (nuovaChallenge) txtInput_[0]->setText(QStringLiteral("0"));
    // The comparison is exact: an empty box or any other text selects the whole table. When the
    // option was off before, its handler then writes the matching text into box 9.
    if (txtInput_[9]->text() == kTagliata) optSi_->setChecked(true);
    else optNo_->setChecked(true);
    if (nuovaChallenge) lblInput_[10]->setText(QStringLiteral("Nome File Challenge"));
}

// The texts are returned as typed, without trimming, and the position in the list is the box
// number; the save handler relies on this when it takes items 3, 4 and 5 for the status bar.
QStringList frmMascheraInput::caselle() const {
    QStringList c;
    for (int i = 0; i < kCaselleMaschera; ++i) c << txtInput_[i]->text();
    return c;
}

// Only chooses a name for box 10; no file is written here, even though the dialog is one for
// saving.
void frmMascheraInput::cmdScegliFileDati_Click() {
    const Installazione &inst = app().installazione();
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(QStringLiteral("Challenges"));
    r.titolo = QStringLiteral("Scelta Nome Archivio Dati");
    r.filtro = QStringLiteral("File Archivio .ch2 (*.ch2) |*.ch2|");
    r.indiceFiltro = 1;
    const std::optional<QString> scelto = app().ui().fileSalva(r);
    if (!scelto || scelto->isEmpty()) return;
    // Keeps what follows the last separator of either kind: in "a/b\c.ch2" they stand at 1 and 3,
    // so the name starts at 4 and is "c.ch2". With no separator both searches give -1 and the
    // whole text is kept.
    const QString nome = scelto->mid(std::max(scelto->lastIndexOf(u'\\'), scelto->lastIndexOf(u'/')) + 1);
    txtInput_[10]->setText(nome);
    const QString conEstensione = nomeDaCasella(nome);
    // Validity is tested first, so no FileChallenge is made from a refused name. The message is
    // just a notice: the name stays in box 10, and whether to replace the circuit is asked when
    // saving.
    if (FileChallenge::nomeChallengeValido(conEstensione) &&
        QFileInfo(FileChallenge(inst, conEstensione).percorso(FileChallenge::Tipo::Giocatori)).isFile())
        app().ui().msgBox(QStringLiteral("Nome file già presente in archivio"));
}

void frmMascheraInput::cmdSalvaDatiBase_Click() {
    Applicazione &a = app();
    const QStringList c = caselle();
    // A refused check leaves the mask open with its texts, so the user can correct them and save
    // again.
    if (const std::optional<QString> errore = controllaMaschera(c)) {
        a.ui().msgBox(*errore, Pulsanti::OK, Icona::Critica);
        return;
    }
    const bool nuova = altezzaTwips_ > kAltezzaCorrezione;
    // The existence test and the question apply to a new circuit alone, as a correction is meant
    // to overwrite its own data. Any answer but Yes returns before anything is written.
    if (nuova && databaseChallengeEsiste(a.installazione(), c) &&
        a.ui().msgBox(QStringLiteral("Nome file già presente in archivio\nSostituisco?"), Pulsanti::YesNo, Icona::Critica,
                      QString(), 2) != Risposta::Yes)
        return;
    txtInput_[10]->setText(salvaMaschera(a.installazione(), c, nuova));
    // The circuit window may not be open, hence the two tests of the pointer.
    frmChallenge *f = a.forms().trova<frmChallenge>();
    if (f) f->setTestoStatusBar(c[3] + QStringLiteral(" | ") + c[4] + QStringLiteral(" | ") + c[5]);
    // From here on only the local f is used and no member of the mask, so the order holds even if
    // unloading destroys it. The circuit is loaded last, and an error in that load is raised after
    // the mask has gone.
    a.forms().scarica(this);
    if (f) f->caricaChallengeCorrente();
}

void frmMascheraInput::cmdRinuncia_Click() { app().forms().scarica(this); }

}  // namespace talmor
