#include "events/ui/frmFestival.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <optional>

#include "core/FileDelTorneo.h"
#include "core/Manifestazione.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/TipiTorneo.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
// A day/month/two-digit-year date of a record in the medium date form; the text itself when it
// does not read as a date.
QString dataMedia(const QString &testo) {
    QDate d = QDate::fromString(Trim(testo), QStringLiteral("dd/MM/yy"));
    if (!d.isValid()) return testo;
    if (d.year() < 1930) d = d.addYears(100);
    return Format(d, QStringLiteral("dd-mmm-yy"));
}
}  // namespace

frmFestival::frmFestival(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmFestival"),
                   QStringLiteral("Gestione manifestazioni scacchistiche a gare plurime.")) {
    msgInformazioniTornei_ = new FlexGrid(corpo());
    msgInformazioniTornei_->setObjectName(QStringLiteral("msgInformazioniTornei"));
    msgInformazioniTornei_->setGeometriaTwips(100, 800, 15000, 4000);
    msgScegliTorneo_ = creaStriscia(corpo(), QStringLiteral("msgScegliTorneo"));
    txtTitoloFestival_ = new QLineEdit(corpo());
    txtTitoloFestival_->setObjectName(QStringLiteral("txtTitoloFestival"));
    txtTitoloFestival_->setAlignment(Qt::AlignCenter);
    QFont f = txtTitoloFestival_->font();
    f.setPointSize(24);
    f.setBold(true);
    txtTitoloFestival_->setFont(f);
    posizionaTwips(txtTitoloFestival_, 100, 7000, 15000, 800);
}

void frmFestival::Form_Load() { subCaricamentoForm(); }

void frmFestival::subCaricamentoForm() {
    const Installazione &inst = app().installazione();
    nomefestival = leggiPuntatore(inst, puntatori::kUltimaManifestazione).value_or(QString());
    txtTitoloFestival_->setText(nomefestival);
    GridData &g = msgInformazioniTornei_->dati();
    g.setRows(1);
    g.setCols(15);
    g.setFormatString(QStringLiteral(
        "<n.   |<.NomeFile     |<Data Inizio|<Data Fine  |<.Località          |<.Pr.|<.Denominazione                 "
        "|Sistema |<Elo|<.Arbitro                            |<Part. |<Turni|<Tempo|<M.Elo|<.Vincitore                 "
        "             "));
    GridData &s = msgScegliTorneo_->dati();
    s.setRows(1);
    s.setCols(1);
    s.setColWidth(0, 10);
    std::optional<QStringList> membri = membriManifestazione(inst);
    int n = 0;
    for (const QString &m : membri.value_or(QStringList())) {
        ++n;
        // A member without a record (no file, or an empty one) keeps its row with its name alone;
        // nothing is made for it.
        std::optional<Record> letto;
        if (nomeFileValido(Trim(m))) {
            const FileDelTorneo file(inst, Trim(m));
            if (QFileInfo(file.record()).isFile()) {
                FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
                if (f.numeroRecord() >= 1) letto = f.leggiRecord(1, layoutRecordTorneo());
            }
        }
        g.setRows(g.Rows() + 1);
        int riga = g.Rows() - 1;
        s.setCols(s.Cols() + 1);
        s.setColWidth(s.Cols() - 1, 1000);
        if (!letto) {
            g.setTextMatrix(riga, 0, QString::number(n));
            g.setTextMatrix(riga, 1, m);
            continue;
        }
        const Record &r = *letto;
        QStringList celle = {QString::number(n),
                             m,
                             dataMedia(r.get("DataInizio")),
                             dataMedia(r.get("DataFine")),
                             r.get("Localita"),
                             r.get("Provincia"),
                             r.get("Denominazione"),
                             testoTipoAccoppiamento(r.get("TipoAccoppiamento").at(0)),
                             r.get("TipoTabellaElo"),
                             r.get("Arbitro"),
                             r.get("NumeroGiocatori"),
                             r.get("NumeroTurni"),
                             r.get("TempoDiRiflessione"),
                             r.get("MediaElo"),
                             r.get("Vincitore")};
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(riga, c, celle[c]);
        s.setTextMatrix(0, s.Cols() - 1, r.get("Denominazione"));
    }
    msgScegliTorneo_->setGeometriaTwips(100, 5000, 400 + 1000 * n, 500);
    msgScegliTorneo_->setVisible(n > 0);
}

}  // namespace talmor
