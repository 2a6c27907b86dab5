// The team standings, the team crosstable and the team card on the team window's report surface.
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "core/FileDelTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "teams/ClassificheSquadre.h"
#include "teams/ui/PannelloClassificheSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {

// The background of the cells that mnuClassificaSquadre_Click picks out in the standings; the
// crosstable and the card do not use it.
const QColor kCiano(128, 255, 255);

// The report's grid: its columns and format string, a header row and the rows.
void riempiGriglia(GridData &g, const GrigliaSquadre &griglia) {
    // The grid's row 0 stays the header, so report row r lands in grid row r + 1: 8 teams make 9
    // rows, and an empty report leaves the header alone. The row count is set before the texts,
    // because setTextMatrix needs its target row to be there.
    g.setCols(griglia.colonne);
    g.setFormatString(griglia.formato);
    g.setRows(int(griglia.righe.size()) + 1);
    for (int r = 0; r < int(griglia.righe.size()); ++r)
        for (int c = 0; c < griglia.righe[std::size_t(r)].size(); ++c)
            g.setTextMatrix(r + 1, c, griglia.righe[std::size_t(r)][c]);
}

// The button is a child of the group box, which deletes it in Qt's usual way, so nobody has to
// keep the returned pointer. Both arrows share one top and size and differ in their left edge: 120
// + 615 ends at 735, which leaves 105 twips before the second one at 840.
QToolButton *freccia(QGroupBox *g, const char *nome, const char *suggerimento, Qt::ArrowType verso, int sinistra) {
    auto *b = controlloTwips(new QToolButton(g), nome, sinistra, 360, 615, 495);
    b->setArrowType(verso);
    b->setToolTip(QString::fromUtf8(suggerimento));
    return b;
}

}  // namespace

// Runs from the constructor. The names given to the two arrows are the same strings registered
// with comando below, so a rename has to be made in both places.
void PannelloClassificheSquadre::collegaClassificheSquadre() {
    QGroupBox *cartellini = frm().regione(QStringLiteral("fraCartelliniSquadre"));
    freccia(cartellini, "cmdDecrementaCartellinoSquadre", "Diminuisci", Qt::LeftArrow, 120);
    freccia(cartellini, "cmdIncrementaCartellinoSquadre", "Aumenta", Qt::RightArrow, 840);
    comando(QStringLiteral("mnuClassificaSquadre"), [this] { mnuClassificaSquadre_Click(); });
    comando(QStringLiteral("mnuTabelloneSquadre"), [this] { mnuTabelloneSquadre_Click(); });
    comando(QStringLiteral("mnuCartellinoSquadre"), [this] { mnuCartellinoSquadre_Click(); });
    comando(QStringLiteral("cmdDecrementaCartellinoSquadre"), [this] { cmdDecrementaCartellinoSquadre_Click(); });
    comando(QStringLiteral("cmdIncrementaCartellinoSquadre"), [this] { cmdIncrementaCartellinoSquadre_Click(); });
}

// The standings are computed once, and that one result feeds both the stored ranks and the grid,
// so file and screen agree. Running this command therefore writes to the tournament's files as
// well as showing a report.
void PannelloClassificheSquadre::mnuClassificaSquadre_Click() {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(kTitoloClassificaSquadre);
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const ClassificaSquadre c = classificaSquadre(file, stato());
    memorizzaClassificaSquadre(file, c.squadre);
    GridData &g = f.msgStampe()->dati();
    riempiGriglia(g, c.griglia);
    for (int r = 1; r <= int(c.squadre.size()); ++r)
        for (int colonna : {c.colonnaPuntiPrincipali, 15, 5, 2}) {
            // setRow and setCol choose the current cell that setCellBackColor then paints, so both
            // must come first. The loop runs from 1 to the number of teams and leaves the header
            // uncoloured: 3 teams give rows 1 to 3. It counts teams, not grid rows, so the grid
            // must hold one row a team.
            g.setRow(r);
            g.setCol(colonna);
            g.setCellBackColor(kCiano);
        }
    // Called after the fill, so that the columns are sized with the final texts in place.
    report.subLarghezzaColonneStampa();
    f.msgStampe()->show();
}

// Follows the same steps as the standings, but stores nothing and colours no cell.
void PannelloClassificheSquadre::mnuTabelloneSquadre_Click() {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(kTitoloTabelloneSquadre);
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    riempiGriglia(f.msgStampe()->dati(), tabelloneSquadre(file, stato()));
    report.subLarghezzaColonneStampa();
    f.msgStampe()->show();
}

void PannelloClassificheSquadre::mnuCartellinoSquadre_Click() {
    // txtNumero is made by PannelloDatiSquadre, which creaPannelliSquadre builds before this pane;
    // the result of findChild is used without a test, so that order matters. The arrows read the
    // same box, so writing "1" here also resets the place they step from.
    QLineEdit *numero = frm().findChild<QLineEdit *>(QStringLiteral("txtNumero"));
    numero->setText(QStringLiteral("1"));
    subCartelliniSquadre(CInt(Val(numero->text())));
}

void PannelloClassificheSquadre::subCartelliniSquadre(int SquadraInteressata) {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(kTitoloCartellinoSquadra);
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    // Counted before a card is asked for, because without teams the card of number 0 serves for
    // its columns and format string alone.
    const int squadre = numeroSquadreDelFile(file);
    GridData &g = f.msgStampe()->dati();
    if (squadre == 0) {
        // No team: the header row only, and no arrows to step with.
        GrigliaSquadre vuota = cartellinoSquadra(file, stato(), 0).griglia;
        vuota.righe.clear();
        riempiGriglia(g, vuota);
        f.msgStampe()->show();
        report.subControlloAltezzaStampe();
        return;
    }
    const CartellinoSquadra c = cartellinoSquadra(file, stato(), SquadraInteressata);
    // The name is appended to whatever the label already holds. It relies on subApriStampa having
    // run first with the bare title; otherwise the names would pile up with each step of the
    // arrows.
    f.txtEtichettaStampe()->setText(f.txtEtichettaStampe()->text() + QLatin1Char(' ') + c.nome);
    riempiGriglia(g, c.griglia);
    f.msgStampe()->show();
    report.subControlloAltezzaStampe();
    f.regione(QStringLiteral("fraCartelliniSquadre"))->show();
}

// The current team is kept in txtNumero, not in a field of this class. The new number is written
// back before the card is drawn, so the next step starts from the team on show: with 5 teams,
// "Aumenta" at 5 writes 1 and shows the first card.
void PannelloClassificheSquadre::passoCartellino(bool avanti) {
    QLineEdit *numero = frm().findChild<QLineEdit *>(QStringLiteral("txtNumero"));
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    const int n = squadraSuccessiva(CInt(Val(numero->text())), numeroSquadreDelFile(file), avanti);
    numero->setText(QString::number(n));
    subCartelliniSquadre(n);
}

void PannelloClassificheSquadre::cmdDecrementaCartellinoSquadre_Click() { passoCartellino(false); }

void PannelloClassificheSquadre::cmdIncrementaCartellinoSquadre_Click() { passoCartellino(true); }

}  // namespace talmor
