/*
 * Chooses where printouts go and runs them. The choice lives in the state and is copied to the
 * shared printer before each printout; preparaUscitaStampa does this, or opens the dialog when no
 * output is usable. eseguiStampa then runs the printout and turns an ErroreBasic into a message.
 */
#include "core/ui/UscitaStampa.h"

#include "core/ui/Applicazione.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/Stampante.h"

namespace talmor {

QString filePdfProposto(const Applicazione &app, const QString &nome) {
    const QString stem = basic::Trim(nome);
    return app.installazione().percorso(QStringLiteral("txt\\") +
                                        (nomeFileValido(stem) ? stem : QStringLiteral("Stampa")) +
                                        QStringLiteral(".pdf"));
}

std::optional<SceltaStampante> scegliUscitaStampa(Applicazione &app, const QString &nome, int copie) {
    Stato &s = app.stato;
    Stampante &p = app.stampante();
    SceltaStampante attuale{copie, s.StampanteCorrente, s.FileStampaPdf};
    // The PDF name is proposed only when none is kept and no printer exists; with a printer
    // present the dialog opens on the printer.
    if (attuale.filePdf.isEmpty() && !p.stampanteDisponibile()) attuale.filePdf = filePdfProposto(app, nome);
    std::optional<SceltaStampante> scelta = app.ui().stampante(attuale);
    if (!scelta) return std::nullopt;
    s.StampanteCorrente = scelta->stampante;
    s.FileStampaPdf = scelta->filePdf;
    p.setDispositivo(s.StampanteCorrente);
    p.setFilePdf(s.FileStampaPdf);
    return scelta;
}

bool preparaUscitaStampa(Applicazione &app, const QString &nome) {
    const Stato &s = app.stato;
    Stampante &p = app.stampante();
    // A kept PDF file needs no printer, so the dialog is skipped.
    if (s.FileStampaPdf.isEmpty() && !p.stampanteDisponibile())
        return scegliUscitaStampa(app, nome, s.CopieStampa).has_value();
    p.setDispositivo(s.StampanteCorrente);
    p.setFilePdf(s.FileStampaPdf);
    return true;
}

bool eseguiStampa(Applicazione &app, const std::function<void()> &stampa) {
    try {
        stampa();
        return true;
    } catch (const ErroreBasic &e) {
        // An error without a description is shown by its number.
        const QString cosa = e.descrizione().isEmpty()
                                 ? QStringLiteral("Errore n. ") + basic::Str(e.numero())
                                 : e.descrizione();
        app.ui().msgBox(QStringLiteral("Stampa non riuscita: ") + cosa, Pulsanti::OK, Icona::Critica);
        return false;
    }
}

}  // namespace talmor
