#include "circuits/ui/frmChallenge.h"

#include <QFileInfo>

#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

frmChallenge::frmChallenge(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmChallenge"), QStringLiteral("Gestione Challenge - Gran Premio")) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
    setAutoFillBackground(true);
}

void frmChallenge::Form_Load() {
    // The restored position and size, from the per-user settings store.
    auto valore = [this](const char *chiave, int predefinito) {
        return int(Val(app().impostazioni().leggi(kTitoloApplicazione, QStringLiteral("Settings"),
                                                  QString::fromUtf8(chiave), QString::number(predefinito))));
    };
    resize(pixel(valore("MainWidth", 6500)), pixel(valore("MainHeight", 6500)));
    spostaTwips(valore("MainLeft", 1000), valore("MainTop", 1000));

    const Installazione &inst = app().installazione();
    QString pt = inst.percorso(QStringLiteral("basi\\ultimo.ch2"));
    if (QFileInfo(pt).isFile()) {
        FileTestoLettura f(pt);
        if (!f.eof()) NomeChallenge = f.leggiVoce();
    }
    QString nome = NomeChallenge.size() > 4 ? NomeChallenge.left(NomeChallenge.size() - 4) : QString();
    if (!nomeFileValido(nome)) return;
    QString dt2 = inst.percorso(QStringLiteral("Challenges\\") + nome + QStringLiteral(".dt2"));
    if (QFileInfo(dt2).isFile()) {
        FileTestoLettura f(dt2);
        QStringList v;
        while (v.size() < 10 && !f.eof()) v << Trim(f.leggiVoce());
        while (v.size() < 10) v << QString();
        NumeroPartecipanti = CInt(Val(v[0]));
        NumeroGareValide = CInt(Val(v[1]));
        NumeroGiocatoriUtiliCircolo = CInt(Val(v[2]));
        Testo1 = v[3];
        Testo2 = v[4];
        Testo3 = v[5];
        ArchivioElo = v[6];
        NumeroTorneiDisputati = CInt(Val(v[7]));
        NumeroPartecipazioni = CInt(Val(v[8]));
        TipoTabellaElo = v[9];
    }
    QString ch2 = inst.percorso(QStringLiteral("Challenges\\") + NomeChallenge);
    if (QFileInfo(QFileInfo(ch2).path()).isDir()) {
        FileCasuale giocatori(ch2, 512);
        NumeroPartecipanti = intero16(giocatori.numeroRecord());
    }
    setTestoStatusBar(Testo1 + QStringLiteral(" | ") + Testo2 + QStringLiteral(" | ") + Testo3);
}

}  // namespace talmor
