// The program: starts on the installation folder that holds the executable.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("TALMOR - Gestione Tornei Scacchistici individuali. Versione:  1. 0. 0"));
    w.show();
    return app.exec();
}
