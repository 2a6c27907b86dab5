// talmor-engine: the pairing engine that the start scripts kvt/kvt.sh and ondrel/callondrel.sh run
// in the roles of KVT and Ondrel (see engine/Motore.h).
#include <QString>
#include <QStringList>

#include <cstdio>

#include "engine/Motore.h"

int main(int argc, char **argv) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    QString errore;
    const int stato = talmor::engine::mainMotore(argomenti, errore);
    if (stato != 0) std::fprintf(stderr, "talmor-engine: %s\n", errore.toLocal8Bit().constData());
    return stato;
}
