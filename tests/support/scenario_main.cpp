// talmor-scenario SCRIPT INSTALLATION_FOLDER: runs a scenario script against the program started
// offscreen on that installation folder; prints what the script asks for and exits non-zero on an
// unknown command or control, an unexpected prompt, or answers left unused.
#include <QApplication>
#include <QFile>

#include <cstdio>

#include "support/Scenario.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: talmor-scenario SCRIPT INSTALLATION_FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    qapp.setQuitOnLastWindowClosed(false);
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QString script = QString::fromUtf8(f.readAll());
    talmor::test::EsitoScenario e = talmor::test::eseguiScenario(script, QString::fromLocal8Bit(argv[2]));
    std::fputs(e.uscita.toUtf8().constData(), stdout);
    return e.codice;
}
