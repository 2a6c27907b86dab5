/*
 * Builds Basic errors that may carry the file or database they concern, and words them as the
 * Italian text of the standard report. The two factories record the object, rigaOggettoErrore
 * reads it back to word the middle line with the path shortened by percorsoRelativo, and
 * testoErroreStandard sets that line between the number and the closing sentence. An error made
 * with the plain constructor keeps Oggetto::Nessuno, so its report has no middle line.
 */
#include "platform/Errore.h"

#include "platform/Basic.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace talmor {

// what() gives the number and the text together in UTF-8, while descrizione() keeps the bare text.
ErroreBasic::ErroreBasic(int numero, const QString &descrizione)
    : std::runtime_error(("Errore " + QString::number(numero) + ": " + descrizione).toStdString()),
      numero_(numero), descrizione_(descrizione) {}

ErroreBasic ErroreBasic::suFile(int numero, const QString &descrizione, const QString &percorso, int riga) {
    ErroreBasic e(numero, descrizione);
    e.oggetto_ = Oggetto::File;
    e.percorso_ = percorso;
    e.riga_ = riga;
    return e;
}

ErroreBasic ErroreBasic::suDatabase(int numero, const QString &descrizione, const QString &percorso,
                                    const QString &tabella) {
    ErroreBasic e(numero, descrizione);
    e.oggetto_ = Oggetto::Database;
    e.percorso_ = percorso;
    e.tabella_ = tabella;
    return e;
}

namespace erroriFile {
void errore(int numero, const char *testo, const QString &percorso) {
    // testo is read as Latin-1, so a UTF-8 literal with accents would come out garbled. The path
    // goes in twice: as part of the description, and as the field the report reads.
    throw ErroreBasic::suFile(numero, QLatin1String(testo) + QStringLiteral(": ") + percorso, percorso);
}

void richiediCartella(const QString &percorso) {
    if (!QFileInfo(percorso).absoluteDir().exists())
        errore(errn::PathNotFound, "Impossibile trovare il percorso", percorso);
}
}  // namespace erroriFile

QString testoErroreStandard(int numero) {
    return QStringLiteral("Attenzione - Errore n. ") + basic::Str(numero) + QStringLiteral("\n") +
           QStringLiteral("Non si può proseguire");
}

QString percorsoRelativo(const QString &percorso, const QString &cartellaInstallazione) {
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    auto sotto = [](const QString &cartella, const QString &file) -> std::optional<QString> {
        // QDir of an empty name means the current directory, so an empty folder must be refused.
        // An empty file is what canonicalFilePath gives for a path that does not exist.
        if (cartella.isEmpty() || file.isEmpty()) return std::nullopt;
        const QString r = QDir(cartella).relativeFilePath(file);
        // Not under the folder: the folder itself, a path that climbs out of it, or one that stays
        // absolute, as on another Windows drive.
        if (r.isEmpty() || r == QLatin1String(".") || r == QLatin1String("..") || r.startsWith(QLatin1String("../")) ||
            QDir::isAbsolutePath(r))
            return std::nullopt;
        return QString(r).replace(u'/', u'\\');
    };
    // The database layer keeps canonical paths: the folder and the file through their links too.
    const QString cartellaCanonica = QFileInfo(cartellaInstallazione).canonicalFilePath();
    // The middle pair serves a missing file: it has no canonical path of its own, but its absolute
    // path may already begin with the canonical folder.
    for (const auto &[cartella, file] : {std::pair{QDir::cleanPath(cartellaInstallazione), assoluto},
                                         std::pair{cartellaCanonica, assoluto},
                                         std::pair{cartellaCanonica, QFileInfo(percorso).canonicalFilePath()}})
        if (auto r = sotto(cartella, file)) return *r;
    return QDir::toNativeSeparators(assoluto);
}

QString rigaOggettoErrore(const ErroreBasic &e, const QString &cartellaInstallazione) {
    if (e.oggetto() == ErroreBasic::Oggetto::Nessuno || e.percorso().isEmpty()) return {};
    const QString p = percorsoRelativo(e.percorso(), cartellaInstallazione);
    if (e.oggetto() == ErroreBasic::Oggetto::File) {
        const QString riga = e.riga() > 0 ? QStringLiteral(", riga ") + QString::number(e.riga()) : QString();
        if (e.numero() == errn::Overflow && !riga.isEmpty())
            return QStringLiteral("Numero fuori dai limiti nel file ") + p + riga;
        switch (e.numero()) {
            case errn::FileNotFound:
                return QStringLiteral("Manca il file ") + p;
            case errn::PathNotFound:
                // With /opt/g as installation folder, a missing /opt/g/Dati/a.dat gives "Dati".
                // For /opt/g/a.dat the folder is the installation folder itself, so its full path
                // is shown.
                return QStringLiteral("Manca la cartella ") +
                       percorsoRelativo(QFileInfo(e.percorso()).absolutePath(), cartellaInstallazione);
            case errn::InputPastEnd:
                return QStringLiteral("Il file ") + p + QStringLiteral(" è incompleto");
            default:
                return QStringLiteral("File ") + p + riga;
        }
    }
    switch (e.numero()) {
        case errn::DatabaseNotFound:
            return QStringLiteral("Manca il database ") + p;
        case errn::UnrecognizedFormat:
            return QStringLiteral("Il file ") + p + QStringLiteral(" non è un database");
        case errn::InputTableNotFound:
        case errn::TableNotFound:
            // Without a table name both numbers fall through to the general "Database" line below.
            if (!e.tabella().isEmpty())
                return QStringLiteral("Manca la tabella ") + e.tabella() + QStringLiteral(" nel database ") + p;
            break;
        default:
            break;
    }
    QString riga = QStringLiteral("Database ") + p;
    if (!e.tabella().isEmpty()) riga += QStringLiteral(", tabella ") + e.tabella();
    return riga;
}

QString testoErroreStandard(const ErroreBasic &e, const QString &cartellaInstallazione) {
    const QString riga = rigaOggettoErrore(e, cartellaInstallazione);
    if (riga.isEmpty()) return testoErroreStandard(e.numero());
    return QStringLiteral("Attenzione - Errore n. ") + basic::Str(e.numero()) + u'\n' + riga + u'\n' +
           QStringLiteral("Non si può proseguire");
}

}  // namespace talmor
