/*
 * Shows the circuit's general standings in the report pane's msgStampe grid and derives the
 * narrower views from them. ClassificaGenerale refills that grid from the player file; restringi
 * and migliori then cut down the rows already in it, so a fill has to come first. An age or sex
 * click works on the present rows, which lets the two choices combine, while a rebuild drops both
 * and the option buttons must be put back in step. The qualified players fill the same grid by a
 * path of their own.
 */
#include "circuits/ui/PannelloClassificheChallenge.h"

#include <QGroupBox>
#include <QLineEdit>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "circuits/standings/MiglioriQualificati.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/FileCasuale.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/PulsanteOpzione.h"

namespace talmor {

namespace {
const QString kEtichettaClassifica = QStringLiteral("Classifica Generale");

// The option buttons, left to right in their frames; an empty letter is "Tutti".
struct Opzione {
    const char *nome;
    const char *testo;
    bool sesso;  // in fraSesso, else in fraOpzioniClassifica
    const char *lettera;
};
constexpr Opzione kOpzioni[] = {
    {"optTutti", "Tutti", false, ""},         {"optPulcini", "Pulcini", false, "P"},
    {"optGiovanissimi", "Giovanissimi", false, "G"}, {"optCadetti", "Cadetti", false, "C"},
    {"optAllievi", "Allievi", false, "A"},    {"optSessoTutti", "Tutti", true, ""},
    {"optSessoMaschi", "Maschi", true, "M"},  {"optSessoFemmine", "Femmine", true, "F"},
};

// The frame has to exist in the window's body before the pane is made. The place 0, 0 is
// provisional, as ClassificaGenerale moves both frames below the grid.
QGroupBox *cornice(frmChallenge &f, const char *nome, const char *titolo, int larghezza) {
    auto *c = f.corpo()->findChild<QGroupBox *>(QString::fromUtf8(nome));
    c->setTitle(QString::fromUtf8(titolo));
    posizionaTwips(c, 0, 0, larghezza, 735);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor(0, 255, 0));
    c->setPalette(p);
    c->setAutoFillBackground(true);
    return c;
}
}  // namespace

PannelloClassificheChallenge::PannelloClassificheChallenge(frmChallenge &f) : PannelloChallenge(f) {
    fraOpzioniClassifica_ = cornice(f, "fraOpzioniClassifica", "Opzioni di Classifica -Fascia di Età", 6735);
    fraSesso_ = cornice(f, "fraSesso", "Opzioni di Classifica - Sesso", 5055);
    // Next free place in each frame, indexed by o.sesso: 0 for the age frame, 1 for the sex frame.
    // Cadetti is fourth in its frame, so its left edge is 240 + 1200 * 3 = 3840; Femmine is third
    // in the other, at 2640.
    int colonna[2] = {0, 0};
    for (const Opzione &o : kOpzioni) {
        QGroupBox *padre = o.sesso ? fraSesso_ : fraOpzioniClassifica_;
        auto *b = controlloTwips(new PulsanteOpzione(QString::fromUtf8(o.testo), padre), o.nome,
                                 240 + 1200 * colonna[o.sesso]++, 240, 1215, 375);
        const QString lettera = QString::fromUtf8(o.lettera);
        if (lettera.isEmpty()) {
            // setChecked does not emit clicked, so setting the starting choice here and resetting
            // the buttons later run no handler.
            b->setChecked(true);
            (o.sesso ? optSessoTutti_ : optTutti_) = b;
            connect(b, &QAbstractButton::clicked, this, [this, sesso = o.sesso] {
                frm().esegui([this, sesso] { sesso ? optSessoTutti_Click() : optTutti_Click(); });
            });
            continue;
        }
        connect(b, &QAbstractButton::clicked, this, [this, sesso = o.sesso, lettera] {
            frm().esegui([this, sesso, lettera] { sesso ? sesso_Click(lettera) : fascia_Click(lettera); });
        });
        connect(b, &PulsanteOpzione::DblClick, this, [this, b, sesso = o.sesso, lettera] {
            frm().esegui([this, b, sesso, lettera] { sesso ? sesso_DblClick(b, lettera) : fascia_DblClick(b, lettera); });
        });
    }

    comando(QStringLiteral("mnuStampeClassifica"), [this] { ClassificaGenerale(); });
    comando(QStringLiteral("mnuStampeDatiMiglioriPerAnno"), [this] { mnuStampeDatiMiglioriPerAnno_Click(); });
    comando(QStringLiteral("mnuStampeDatiMigliori"), [this] { mnuStampeDatiMigliori_Click(); });
    comando(QStringLiteral("mnuStampeElencoQualificati"), [this] { mnuStampeElencoQualificati_Click(); });
    collegaStatistiche();
    collegaClassificheCircoli();
}

void PannelloClassificheChallenge::ClassificaGenerale() {
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    posizionaTwips(fraOpzioniClassifica_, 5000, 7000, 6735, 735);
    posizionaTwips(fraSesso_, 10, 7000, 5055, 735);
    report.txtEtichettaStampe()->setText(kEtichettaClassifica);
    FlexGrid *griglia = report.msgStampe();
    griglia->hide();
    griglia->setGeometriaTwips(20, 800, 12000, 6000);
    const Installazione &inst = app().installazione();
    FileCasuale giocatori = frm().fileCorrente().apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    RicercaRicordata circoli([&inst](const QString &sigla) {
        QString codice = sigla;
        return funNomeCircolo(inst, codice);
    });
    // std::ref passes this lookup object itself, not a copy with a state of its own. The fill also
    // writes the positions to the player file, so a rebuild is more than a read.
    riempiClassificaGenerale(griglia->dati(), giocatori, frm().NumeroGareValide, std::ref(circoli));
    giocatori.chiudi();
    griglia->show();
    fraOpzioniClassifica_->show();
    fraSesso_->show();
    report.txtEtichettaStampe()->show();
}

bool PannelloClassificheChallenge::restringi(int colonna, const QString &lettera) {
    FlexGrid *griglia = frm().pannello<PannelloReportChallenge>().msgStampe();
    griglia->hide();
    // When no row has the letter, the full standings come back, with ClassificaGenerale showing
    // the grid again, and false tells the double-click handlers not to check their button.
    if (!restringiVista(griglia->dati(), colonna, lettera)) {
        ClassificaGenerale();
        entrambiTutti();
        return false;
    }
    griglia->show();
    return true;
}

void PannelloClassificheChallenge::entrambiTutti() {
    optTutti_->setChecked(true);
    optSessoTutti_->setChecked(true);
}

void PannelloClassificheChallenge::fascia_Click(const QString &lettera) {
    frm().setCursor(Qt::WaitCursor);
    PuntatoreNormale puntatore{frm()};
    restringi(kColonnaFascia, lettera);
}

void PannelloClassificheChallenge::sesso_Click(const QString &lettera) {
    frm().setCursor(Qt::WaitCursor);
    PuntatoreNormale puntatore{frm()};
    restringi(kColonnaSesso, lettera);
}

void PannelloClassificheChallenge::fascia_DblClick(PulsanteOpzione *pulsante, const QString &lettera) {
    // With the sex frame at "Tutti" there is no sex narrowing to undo, so the rebuild is skipped.
    if (!optSessoTutti_->isChecked()) ClassificaGenerale();
    if (!restringi(kColonnaFascia, lettera)) return;
    // The marks are set to match a view by the age letter alone; the first click of the pair may
    // have moved them to "Tutti".
    optSessoTutti_->setChecked(true);
    pulsante->setChecked(true);
}

void PannelloClassificheChallenge::sesso_DblClick(PulsanteOpzione *pulsante, const QString &lettera) {
    // Rebuilt in every case, so no earlier letter limits the result: with Pulcini chosen, a double
    // click on Femmine gives the female players of all age classes.
    ClassificaGenerale();
    if (!restringi(kColonnaSesso, lettera)) return;
    pulsante->setChecked(true);
    optTutti_->setChecked(true);
}

void PannelloClassificheChallenge::optTutti_Click() {
    frm().setCursor(Qt::WaitCursor);
    ClassificaGenerale();
    // The rebuild drops the sex narrowing too, so the sex frame must not go on showing a letter.
    optSessoTutti_->setChecked(true);
}

void PannelloClassificheChallenge::optSessoTutti_Click() {
    frm().setCursor(Qt::WaitCursor);
    ClassificaGenerale();
    optTutti_->setChecked(true);
}

void PannelloClassificheChallenge::migliori(bool perAnno) {
    // Starts from the full standings, then hides the frames that ClassificaGenerale has just
    // shown, because their letters would act on the reduced table.
    ClassificaGenerale();
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    FlexGrid *griglia = report.msgStampe();
    fraOpzioniClassifica_->hide();
    fraSesso_->hide();
    griglia->hide();
    report.txtEtichettaStampe()->setText(perAnno ? QStringLiteral("I migliori per anno di nascita e sesso")
                                                 : QStringLiteral("I migliori per fascia di eta e sesso"));
    // In "Report" mode no question is asked and the count stays at one per group.
    int m = 1;
    if (app().stato.ModoOperativo != QLatin1String("Report"))
        m = numeroMigliori(app().ui().inputBox(QStringLiteral("Inserisci il numero di classificati da vedere"),
                                               QStringLiteral("Classifica primi per fascia di età"),
                                               QStringLiteral("1")));
    // A count below 1 ends the command with the grid and both frames still hidden.
    if (m < 1) return;
    QStringList chiavi;
    if (perAnno) {
        // The birth-year groups depend on the players in the file, so it is opened again after
        // ClassificaGenerale has closed its own handle; the age-class groups are made without it.
        FileCasuale giocatori = frm().fileCorrente().apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
        chiavi = chiaviAnnoSesso(giocatori);
    } else {
        chiavi = chiaviSessoFascia();
    }
    tieniMigliori(griglia->dati(), perAnno ? GruppoMigliori::AnnoSesso : GruppoMigliori::SessoFascia, chiavi, m);
    griglia->show();
    report.txtEtichettaStampe()->show();
}

void PannelloClassificheChallenge::mnuStampeDatiMiglioriPerAnno_Click() { migliori(true); }
void PannelloClassificheChallenge::mnuStampeDatiMigliori_Click() { migliori(false); }

void PannelloClassificheChallenge::mnuStampeElencoQualificati_Click() {
    // Fills the grid straight from the player file without going through ClassificaGenerale, so
    // the option frames are not shown by this command.
    PannelloReportChallenge &report = frm().pannello<PannelloReportChallenge>();
    report.subApriFinestraStampe();
    PuntatoreNormale puntatore{frm()};
    report.txtEtichettaStampe()->setText(kEtichettaQualificati);
    FlexGrid *griglia = report.msgStampe();
    griglia->hide();
    griglia->setGeometriaTwips(20, 800, 12000, 6000);
    const Installazione &inst = app().installazione();
    FileCasuale giocatori = frm().fileCorrente().apriEsistente(FileChallenge::Tipo::Giocatori, kLunghezzaRecordChallenge);
    RicercaRicordata circoli([&inst](const QString &sigla) {
        QString codice = sigla;
        return funNomeCircolo(inst, codice);
    });
    RicercaRicordata regioni([&inst](const QString &provincia) { return funRegioneProvincia(inst, provincia); });
    riempiElencoQualificati(griglia->dati(), giocatori, std::ref(circoli), std::ref(regioni));
    giocatori.chiudi();
    griglia->show();
    report.txtEtichettaStampe()->show();
}

}  // namespace talmor
