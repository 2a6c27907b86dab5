// The program: starts on the installation folder that holds the executable.
#include <QApplication>

#include "core/ui/Avvio.h"
#include "core/ui/Applicazione.h"
#include "platform/ui/AspettoProgramma.h"
#include "platform/ui/QtUi.h"

int main(int argc, char **argv) {
    QApplication qapp(argc, argv);
    qapp.setQuitOnLastWindowClosed(false);  // the program ends through Applicazione::termina
    talmor::installaTraduzioniQt();         // standard dialogs and buttons in Italian
    talmor::adottaAspettoProgramma();       // Liberation Sans, wrapped button captions, twips per pixel
    talmor::Applicazione app(QCoreApplication::applicationDirPath());
    if (!talmor::avviaProgramma(app)) return 0;
    if (app.terminata()) return 0;
    return qapp.exec();
}
