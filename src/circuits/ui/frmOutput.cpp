/*
 * Reads the junior table once, in the constructor, using the mode string held at that moment, and
 * leaves the rows in the grid and the outcome in errore_, which tells a caller whether the grid
 * can be used.
 */
#include "circuits/ui/frmOutput.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

frmOutput::frmOutput(Applicazione &app) : Finestra(app, QStringLiteral("frmOutput")) {
    setWindowTitle(QStringLiteral("Output"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(pixel(8940), pixel(3945));
    auto *centro = new QWidget(this);
    setCentralWidget(centro);
    msgOutput_ = controlloTwips(new FlexGrid(centro), "msgOutput", 120, 240, 8535, 3135);
    const ListaJuniores lista = leggiListaJuniores(app.installazione(), app.stato.ModoOperativo);
    errore_ = lista.errore;
    riempiGrigliaJuniores(msgOutput_->dati(), lista);
}

}  // namespace talmor
