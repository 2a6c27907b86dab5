// talmor-mkdb SCHEMA.sql OUT.mdb: makes a database file of the program from its schema file.
// The schema is Jet SQL, one statement per ";" with "--" comments: CREATE TABLE and CREATE INDEX
// in Jet's DDL, and INSERT rows. It goes through the database layer, so the tables are STRICT and
// keep their Jet column kinds. The file is written in one transaction and removed on any error.
#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/Db.h"
#include "platform/Errore.h"

using namespace talmor;

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: talmor-mkdb SCHEMA.sql OUT.mdb\n");
        return 2;
    }
    const QString schema = QFile::decodeName(argv[1]);
    const QString uscita = QFile::decodeName(argv[2]);
    QFile in(schema);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList istruzioni = jet::dividiIstruzioni(QString::fromUtf8(in.readAll()));
    QFile::remove(uscita);
    int n = 0;
    try {
        Database db = Database::crea(uscita);
        Transazione t(db);
        for (const QString &sql : istruzioni) {
            ++n;
            db.esegui(sql);
        }
        t.conferma();
    } catch (const ErroreBasic &e) {
        std::fprintf(stderr, "%s: statement %d: error %d: %s\n", argv[1], n, e.numero(),
                     e.descrizione().toUtf8().constData());
        QFile::remove(uscita);
        return 1;
    }
    return 0;
}
