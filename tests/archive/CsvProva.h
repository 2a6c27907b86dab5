#pragma once
// The reference CSV files of data/source/ as the tests read them (UTF-8, header line, fields with
// commas in double quotes), to compare the built installation data with its sources.
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <vector>

namespace talmor::test {

// Rows as maps from the header's names to the fields.
inline std::vector<std::map<QString, QString>> leggiCsvProva(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + percorso.toStdString());
    const QString t = QString::fromUtf8(f.readAll());
    std::vector<QStringList> righe;
    QStringList riga;
    QString campo;
    bool virgolette = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (virgolette) {
            if (c == u'"' && i + 1 < t.size() && t.at(i + 1) == u'"') {
                campo += c;
                ++i;
            } else if (c == u'"') {
                virgolette = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            virgolette = true;
        } else if (c == u',') {
            riga << campo;
            campo.clear();
        } else if (c == u'\n') {
            riga << campo;
            campo.clear();
            righe.push_back(riga);
            riga.clear();
        } else if (c != u'\r') {
            campo += c;
        }
    }
    if (!campo.isEmpty() || !riga.isEmpty()) righe.push_back(riga << campo);
    std::vector<std::map<QString, QString>> r;
    for (size_t i = 1; i < righe.size(); ++i) {
        std::map<QString, QString> m;
        for (qsizetype j = 0; j < righe[0].size() && j < righe[i].size(); ++j) m[righe[0][j]] = righe[i][j];
        r.push_back(m);
    }
    return r;
}

inline QString fonteDati(const char *file) {
    return QStringLiteral(TALMOR_SOURCE_DIR "/data/source/") + QString::fromLatin1(file);
}

}  // namespace talmor::test
