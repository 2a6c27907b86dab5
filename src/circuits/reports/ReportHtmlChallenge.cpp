/*
 * Prepares what the circuit's HTML report needs apart from its window: a link row added to
 * tournament index pages, a usable sort date, the list of pages to publish and the standings by
 * name. righeElencoPagineHtml returns the stored values as they are, Null included, and
 * idStampaPagina decides which of them name a listing.
 */
#include "circuits/reports/ReportHtmlChallenge.h"

#include <QFile>

#include "circuits/Challenge.h"
#include "circuits/reports/SitoChallenge.h"
#include "core/DatabaseTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "reports/SitoTorneo.h"

namespace talmor {

using namespace basic;

QStringList rigaCasaChallenge(const QString &circuito) {
    const QString indice = nomeInLink(nomeIndiceChallenge(circuito));
    return {QStringLiteral(R"(<tr><td><div align="center">)"),
            QStringLiteral(R"(<A HREF= ")") + indice + QStringLiteral(R"(">)"),
            QStringLiteral(R"(<strong><font color="#33FFFF" face="Arial">)"),
            QStringLiteral("Home page Challenge</font></strong></A> </div></td></tr>")};
}

void aggiungiRigaCasaChallenge(const Installazione &inst, const QString &circuito, const QString &nomeFile) {
    const QString pagina = inst.percorso(QStringLiteral("html\\") + nomeIndiceSito(nomeFile));
    // A tournament whose site has no index page yet is passed over without an error.
    if (!QFile::exists(pagina)) return;
    aggiungiRigaIndice(pagina, inst.percorso(QStringLiteral("html\\killfile")), rigaCasaChallenge(circuito));
}

// The fallback reads as a date itself, so a tournament with an empty or unreadable start date can
// still be sorted, as one from 1951.
QString dataOrdinamentoChallenge(const QString &dataInizio) {
    const QString data = Trim(dataInizio);
    return leggiData(data) ? data : QStringLiteral("01/01/51");
}

std::optional<int> idStampaPagina(const QVariant &idStampa) {
    if (idStampa.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong n = idStampa.toLongLong(&ok);
    // The range is checked on the 64-bit value, before narrowing: 4294967297 cast to int first
    // would typically become 1 and pass as a listing.
    if (!ok || n < 1 || n > 17) return std::nullopt;
    return int(n);
}

QList<QVariant> righeElencoPagineHtml(const FileChallenge &fc) {
    const Database db(fc.percorso(FileChallenge::Tipo::Database));
    QList<QVariant> valori;
    // A table's recordset walks its rows by row id: the order in which they were written.
    for (Recordset rs = db.apriRecordset(QStringLiteral("ElencoPagineHTML")); !rs.Eof(); rs.MoveNext())
        valori << rs.campo(QStringLiteral("IdStampa"));
    return valori;
}

void ordinaClassificaPerNome(GridData &griglia) {
    // With one data row or none there is nothing to reorder.
    if (griglia.Rows() <= griglia.FixedRows() + 1) return;
    griglia.setRow(griglia.FixedRows());
    griglia.setRowSel(griglia.Rows() - 1);
    griglia.setCol(1);
    griglia.setColSel(1);
    griglia.setSort(Ordinamento::GeneraleCrescente);
}

}  // namespace talmor
