/*
 * Runs batch passes over the archive's tables, with the database work of a pass wrapped in
 * inUnaTransazione. Two passes walk Anagrafe row by row, one refreshing age bands and categories,
 * the other copying values from the national list. The offset work goes in steps: calcoloScarti
 * sums the differences, scartoMedio turns them into means, riempiGrigliaScarti shows them, and
 * riallineaArchivi adds the numbers its caller passes. Those steps share the order of
 * kListeLocali, so index i means the same list in the ticks, the sums and the offsets.
 */
#include "archive/CalcoliArchivio.h"

#include <cmath>
#include <vector>

#include "platform/Db.h"
#include "platform/GridData.h"

namespace talmor {

namespace {

// Runs `passi` in one transaction that is committed also when an error stops it.
template <typename F>
auto inUnaTransazione(Database &db, F passi) {
    // `passi` must return a value, which is held until the commit has succeeded. The handler
    // commits before rethrowing, so the caller sees the error with the earlier rows already kept.
    Transazione t(db);
    try {
        auto esito = passi();
        t.conferma();
        return esito;
    } catch (...) {
        t.conferma();
        throw;
    }
}

// Any other type, Null and text included, counts as no date.
std::optional<QDate> dataDi(const QVariant &v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return std::nullopt;
}

// Day, month and the last two digits of the year.
QString seiCifre(const QVariant &v) {
    // 7 March 1985 gives "070385". The century is lost, so 1905 and 2005 compare equal; an empty
    // result means no date.
    const auto d = dataDi(v);
    return d ? d->toString(QStringLiteral("ddMMyy")) : QString();
}

}  // namespace

QString fasciaEta(int annoNascita, int annoCorrente) {
    // Only the years count: someone born in 2000 is 12 throughout 2012 and gets "G", even before
    // the birthday. The tests run upwards, so each needs only its upper limit.
    const int eta = annoCorrente - annoNascita;
    if (eta <= 10) return QStringLiteral("P");
    if (eta <= 12) return QStringLiteral("G");
    if (eta <= 14) return QStringLiteral("C");
    if (eta <= 16) return QStringLiteral("A");
    if (eta <= 20) return QStringLiteral("U");
    return QStringLiteral("S");
}

QString categoriaControllata(const QVariant &categoria) {
    static const QStringList kCategorie = {"GM", "WG", "WI", "WF", "IM", "FM", "-M",
                                           "CM", "1N", "2N", "3N", "1S", "2S", "NC"};
    const QString c = categoria.isValid() ? categoria.toString() : QString();
    return kCategorie.contains(c, Qt::CaseSensitive) ? c : QStringLiteral("NC");
}

int calcoloFasciaEta(Database &archivio, int annoCorrente) {
    return inUnaTransazione(archivio, [&] {
        Recordset rs = archivio.apriRecordset(QStringLiteral("Anagrafe"));
        int righe = 0;
        // The count advances with the move, so rows skipped by `continue` are included.
        for (; !rs.Eof(); rs.MoveNext(), ++righe) {
            const auto nascita = dataDi(rs.campo(QStringLiteral("DataDiNascita")));
            // Without a birth date the stored band is taken again, so only the category can cause
            // a save.
            const QVariant fascia =
                nascita ? QVariant(fasciaEta(nascita->year(), annoCorrente)) : rs.campo(QStringLiteral("FasciaEta"));
            const QString categoria = categoriaControllata(rs.campo(QStringLiteral("Categoria")));
            if (fascia == rs.campo(QStringLiteral("FasciaEta")) && QVariant(categoria) == rs.campo(QStringLiteral("Categoria")))
                continue;  // saving the row would write what it holds
            rs.Edit();
            rs.setCampo(QStringLiteral("FasciaEta"), fascia);
            rs.setCampo(QStringLiteral("Categoria"), categoria);
            rs.Update();
        }
        return righe;
    });
}

int caricamentoEloItalia(Database &archivio, const Database &liste) {
    return inUnaTransazione(archivio, [&] {
        Recordset rs = archivio.apriRecordset(QStringLiteral("Anagrafe"));
        int cambiate = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nome = rs.campo(QStringLiteral("CognomeNome")).toString().trimmed();
            Recordset lista = liste.apriRecordset(
                QStringLiteral("SELECT Categoria, EloItalia, IDElo, [Data di nascita] FROM Elofsi WHERE CognomeNome = ?"),
                {nome});
            if (lista.Eof()) continue;
            if (lista.RecordCount() > 1) {
                // Namesakes: the one born on the archive row's birth date, when exactly one is.
                const QString nascita = seiCifre(rs.campo(QStringLiteral("DataDiNascita")));
                // `quante` tells a unique match from none or several. An archive row without a
                // birth date matches nobody, leaving it at 0.
                int trovata = -1, quante = 0;
                for (; !lista.Eof(); lista.MoveNext()) {
                    if (nascita.isEmpty() || seiCifre(lista.campo(3)) != nascita) continue;
                    trovata = lista.AbsolutePosition();
                    ++quante;
                }
                if (quante != 1) continue;
                // The search has run to the end of the recordset, so it must go back to the match
                // before its fields are read.
                lista.setAbsolutePosition(trovata);
            }
            rs.Edit();
            // Fields are read by their position in the SELECT above, so its column order must not
            // change alone.
            rs.setCampo(QStringLiteral("Categoria"), lista.campo(0));
            rs.setCampo(QStringLiteral("EloItalia"), lista.campo(1));
            rs.setCampo(QStringLiteral("CodiceFSI"), lista.campo(2));
            rs.Update();
            ++cambiate;
        }
        return cambiate;
    });
}

std::optional<int> scartoMedio(qint64 somma, int conteggio) {
    if (conteggio == 0) return std::nullopt;
    // A cast alone would cut towards zero. With floor, -38 over 3 is -12.67, plus 0.5 is -12.17,
    // giving -13; 25 over 2 gives 13.
    return int(std::floor(double(somma) / double(conteggio) + 0.5));
}

Scarti calcoloScarti(const Database &archivio) {
    // The transaction helper needs a non-const Database, hence this copy.
    Database db(archivio);
    return inUnaTransazione(db, [&] {
        Scarti s;
        Recordset rs = db.apriRecordset(QStringLiteral(
            "SELECT Anagrafe.EloItalia, ArchivioElo.idArchivio, ArchivioElo.EloCorrente FROM Anagrafe "
            "INNER JOIN ArchivioElo ON Anagrafe.idCodice = ArchivioElo.idCodice WHERE Anagrafe.EloItalia > 0"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString id = rs.campo(1).toString();
            for (size_t i = 0; i < kListeLocali.size(); ++i) {
                if (id.compare(QLatin1String(kListeLocali[i].id), Qt::CaseInsensitive) != 0) continue;
                // A national 1500 against a local 1450 adds 50, so a positive offset is what the
                // local list lacks.
                s[i].somma += rs.campo(0).toLongLong() - rs.campo(2).toLongLong();
                ++s[i].conteggio;
            }
        }
        for (ScartoLista &l : s) l.scarto = scartoMedio(l.somma, l.conteggio);
        return s;
    });
}

void riempiGrigliaScarti(GridData &g, const Scarti &scarti) {
    g.Clear();
    // The format begins with an empty column 0, so the data starts at column 1; row 0 holds the
    // headings.
    g.setFormatString(QStringLiteral("|<Archivio      |<Scarto      |<Interessati|<Media Scarto"));
    g.setRows(int(kListeLocali.size()) + 1);
    for (size_t i = 0; i < kListeLocali.size(); ++i) {
        const int r = int(i) + 1;
        g.setTextMatrix(r, 1, QString::fromUtf8(kListeLocali[i].nome));
        g.setTextMatrix(r, 2, QString::number(scarti[i].somma));
        g.setTextMatrix(r, 3, QString::number(scarti[i].conteggio));
        g.setTextMatrix(r, 4, scarti[i].scarto ? QString::number(*scarti[i].scarto) : QString());
    }
}

int riallineaArchivi(Database &archivio, const std::array<bool, 5> &spuntate, const std::array<int, 5> &scarti) {
    return inUnaTransazione(archivio, [&] {
        qint64 mosse = 0;
        for (size_t i = 0; i < kListeLocali.size(); ++i) {
            if (!spuntate[i]) continue;
            // The offset is added to the current value, so running this twice moves the ratings
            // twice.
            mosse += archivio.esegui(
                QStringLiteral("UPDATE ArchivioElo SET EloCorrente = EloCorrente + ? WHERE idArchivio = ?"),
                {scarti[i], QString::fromUtf8(kListeLocali[i].id)});
        }
        return int(mosse);
    });
}

}  // namespace talmor
