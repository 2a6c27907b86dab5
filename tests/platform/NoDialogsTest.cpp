// Only the Qt implementation of the dialog seam may show Qt's modal dialogs: anywhere else a real
// exec() would block an offscreen test for ever, and a scripted answer could not reach it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

TEST(NoDialogs, OnlyQtUiNamesQtsModalDialogs) {
    const QString src = QStringLiteral(TALMOR_SOURCE_DIR "/src");
    const QString permesso = src + QStringLiteral("/platform/ui/QtUi.cpp");
    const QRegularExpression dialogo(
        QStringLiteral(R"(\bQ(MessageBox|InputDialog|FileDialog|FontDialog|PrintDialog)\b)"));

    QStringList violazioni;
    bool permessoLetto = false;
    QDirIterator it(src, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
        const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (!dialogo.match(righe.at(i)).hasMatch()) continue;
            if (percorso == permesso)
                permessoLetto = true;
            else
                violazioni << percorso.mid(src.size() + 1) + u':' + QString::number(i + 1);
        }
    }
    EXPECT_TRUE(permessoLetto) << "the scan must see the dialogs of " << permesso.toStdString();
    EXPECT_TRUE(violazioni.isEmpty()) << violazioni.join(u'\n').toStdString();
}
