/*
 * Builds the window in code and ends a late registration in one of two ways. Both insertion
 * buttons go through concludi, which copies the tournament files, adds the late players, closes
 * the window and keeps the result only if the pairing panel reports success. The third button sets
 * the player count back and drops the late registrations. Either way starts from the count in a
 * hidden text box, which this window reads but does not fill.
 */
#include "registration/ui/frmInserimentoRitardatari.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "archive/ui/frmEloUfficiali.h"
#include "core/CopiaDiRitorno.h"
#include "core/ui/frmTorneo.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "platform/Basic.h"
#include "platform/ui/Geometria.h"
#include "registration/Ritardatari.h"
#include "registration/ui/PannelloManutenzione.h"

namespace talmor {

frmInserimentoRitardatari::frmInserimentoRitardatari(Applicazione &app)
    : Finestra(app, QStringLiteral("frmInserimentoRitardatari")) {
    setWindowTitle(QStringLiteral("Inserimento Giocatori Ritardatari"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(3225), pixel(2670));

    lblAvviso = new QLabel(QStringLiteral("Attenzione: fare sempre copie dei dati esistenti prima di avviare questa "
                                          "procedura. Eventuali dispari verranno aggiunti automaticamente in coda."),
                           corpo);
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    lblAvviso->setAlignment(Qt::AlignCenter);
    lblAvviso->setWordWrap(true);
    lblAvviso->setAutoFillBackground(true);
    lblAvviso->setStyleSheet(QStringLiteral("color: #ff0000; background-color: #ffffc0; font-weight: bold;"));
    posizionaTwips(lblAvviso, 120, 120, 2865, 1500);

    // The buttons share height, width and top, so only x differs: 915 wide at steps of 975 leaves
    // gaps of 60, and the last one ends at 2985, level with the right edge of the notice. Their
    // parent is corpo, which deletes them.
    auto pulsante = [&](const char *nome, const char *testo, int x) {
        auto *b = new QPushButton(QString::fromUtf8(testo), corpo);
        b->setObjectName(QString::fromUtf8(nome));
        posizionaTwips(b, x, 1800, 915, 375);
        return b;
    };
    cmdInserimentoSvizzero = pulsante("cmdInserimentoSvizzero", "Svizzero", 120);
    cmdInserimentoItaloSvizzero = pulsante("cmdInserimentoItaloSvizzero", "Italo Svizzero", 1095);
    cmdRinuncia = pulsante("cmdRinuncia", "Rinuncia", 2070);
    txtNumeroGiocatoriPrima = new QLineEdit(corpo);
    txtNumeroGiocatoriPrima->setObjectName(QStringLiteral("txtNumeroGiocatoriPrima"));
    txtNumeroGiocatoriPrima->hide();

    connect(cmdInserimentoSvizzero, &QPushButton::clicked, this,
            [this] { esegui([this] { cmdInserimentoSvizzero_Click(); }); });
    connect(cmdInserimentoItaloSvizzero, &QPushButton::clicked, this,
            [this] { esegui([this] { cmdInserimentoItaloSvizzero_Click(); }); });
    connect(cmdRinuncia, &QPushButton::clicked, this, [this] { esegui([this] { cmdRinuncia_Click(); }); });
}

void frmInserimentoRitardatari::Form_Unload() { app().stato.ModoOperativo = QString(); }

// The count travels as text; Val reads the leading number, so an empty box gives 0 and not an
// error.
int frmInserimentoRitardatari::numeroPrima() const { return int(basic::Val(txtNumeroGiocatoriPrima->text())); }

void frmInserimentoRitardatari::concludi(bool svizzero) {
    Applicazione &a = app();
    // Taken into a local, like the application reference, because after scarica(this) below
    // nothing may rely on this window's members.
    const int m = numeroPrima();
    // The copy has to come before the insertion: it holds the state that ripristina brings back.
    CopiaDiRitorno prima(a.stato, fileDeiRitardatari(a.installazione(), a.stato));
    if (svizzero)
        inserisciRitardatariSvizzero(a.installazione(), a.stato, m);
    else
        inserisciRitardatariItaloSvizzero(a.installazione(), a.stato, m);
    a.forms().scarica(this);
    frmTorneo *f = a.forms().trova<frmTorneo>();
    // Without an open frmTorneo the right-hand call is not made and the round counts as not
    // stored, so the insertion is undone as well.
    if (f && f->pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento()) prima.conferma();
    else prima.ripristina();
}

void frmInserimentoRitardatari::cmdInserimentoSvizzero_Click() { concludi(true); }

void frmInserimentoRitardatari::cmdInserimentoItaloSvizzero_Click() { concludi(false); }

void frmInserimentoRitardatari::cmdRinuncia_Click() {
    Applicazione &a = app();
    const int m = numeroPrima();
    // The count goes back before the other steps: with 20 players before and 3 late ones, the
    // state says 20 again when the display is cleared and rinunciaRitardatari runs.
    a.stato.NumeroGiocatori = static_cast<std::int16_t>(m);
    if (frmTorneo *f = a.forms().trova<frmTorneo>()) f->subPulisciVideo();
    if (frmEloUfficiali *v = a.forms().trova<frmEloUfficiali>()) a.forms().scarica(v);
    rinunciaRitardatari(a.installazione(), a.stato, m);
    a.forms().scarica(this);
}

}  // namespace talmor
