/*
 * Checks the error report shown to the user: a line with the number, a line naming the file,
 * database or table concerned when the error carries one, and a closing line. The first tests
 * build errors by hand and compare the wording for each number. The last one provokes real
 * failures in a temporary installation, to show that the file and database classes attach the path
 * and table that the wording needs.
 */
#include "platform/Errore.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;

TEST(Errore, StandardReportHasTwoBlanksBeforeThePositiveNumber) {
    // The second blank comes from basic::Str, which puts one before a positive number in the place
    // of the sign; the fixed text supplies the first.
    EXPECT_EQ(testoErroreStandard(53), QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire"));
    ErroreBasic e(errn::FileNotFound, QStringLiteral("x"));
    EXPECT_EQ(e.numero(), 53);
}

TEST(Errore, TheReportNamesTheFileOrDatabaseRelativeToTheInstallation) {
    const QString cartella = QStringLiteral("/opt/talmor");
    struct Caso {
        ErroreBasic errore;
        // Only the middle line of the report; the loop adds the first and last lines around it.
        const char *riga;
    };
    // The number chooses the wording, and numbers without one of their own, such as 75 or 3265,
    // fall back to plainly naming the object. Paths under the installation lose its folder and
    // take backslashes, while /altrove/a.ch2 lies outside and stays whole. Error 76 names the
    // folder, tornei\sub, and not the file in it.
    const Caso casi[] = {
        {ErroreBasic::suFile(53, "x", "/opt/talmor/Challenges/GP.ch2"), "Manca il file Challenges\\GP.ch2"},
        {ErroreBasic::suFile(76, "x", "/opt/talmor/tornei/sub/a.dt3"), "Manca la cartella tornei\\sub"},
        {ErroreBasic::suFile(62, "x", "/opt/talmor/tornei/a.plr"), "Il file tornei\\a.plr è incompleto"},
        {ErroreBasic::suFile(6, "x", "/opt/talmor/Challenges/GP.dt2", 9),
         "Numero fuori dai limiti nel file Challenges\\GP.dt2, riga 9"},
        {ErroreBasic::suFile(75, "x", "/opt/talmor/basi/Ultimo.plr"), "File basi\\Ultimo.plr"},
        {ErroreBasic::suFile(53, "x", "/altrove/a.ch2"), "Manca il file /altrove/a.ch2"},
        {ErroreBasic::suDatabase(3024, "x", "/opt/talmor/Challenges/GP.mdb"), "Manca il database Challenges\\GP.mdb"},
        {ErroreBasic::suDatabase(3343, "x", "/opt/talmor/archivi/a.mdb"),
         "Il file archivi\\a.mdb non è un database"},
        {ErroreBasic::suDatabase(3078, "x", "/opt/talmor/Challenges/GP.mdb", "Tornei"),
         "Manca la tabella Tornei nel database Challenges\\GP.mdb"},
        {ErroreBasic::suDatabase(3265, "x", "/opt/talmor/Challenges/GP.mdb", "Tornei"),
         "Database Challenges\\GP.mdb, tabella Tornei"},
        {ErroreBasic::suDatabase(3163, "x", "/opt/talmor/Challenges/GP.mdb"), "Database Challenges\\GP.mdb"},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(testoErroreStandard(c.errore, cartella),
                  QStringLiteral("Attenzione - Errore n. ") + basic::Str(c.errore.numero()) + u'\n' +
                      QString::fromUtf8(c.riga) + QStringLiteral("\nNon si può proseguire"))
            << c.riga;
        // The added line belongs to the report alone; the error's own description stays unchanged.
        EXPECT_EQ(c.errore.descrizione(), "x");
    }
    // An error that names nothing keeps the two-line report.
    EXPECT_EQ(testoErroreStandard(ErroreBasic(53, "x"), cartella), testoErroreStandard(53));
}

TEST(Errore, FileAndDatabaseErrorsCarryTheirPath) {
    test::InstallazioneTemp inst;
    const Installazione i(inst.cartella());
    const QString ch2 = i.percorso("Challenges\\GP.ch2");
    try {
        // ADD_FAILURE below is reached only if the constructor does not throw.
        FileCasuale f(ch2, 512, FileCasuale::Apertura::SoloEsistente);
        ADD_FAILURE();
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(testoErroreStandard(e, i.cartella()),
                  "Attenzione - Errore n.  53\nManca il file Challenges\\GP.ch2\nNon si può proseguire");
    }
    // A failed opening must not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(ch2));
    const QString mdb = i.percorso("Challenges\\GP.mdb");
    try {
        Database d(mdb);
        ADD_FAILURE();
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(rigaOggettoErrore(e, i.cartella()), "Manca il database Challenges\\GP.mdb");
    }
    // The database now exists but has no tables, so the failure moves on from the file to the
    // table.
    Database::crea(mdb);
    // A SELECT and a bare table name must both report the missing table by name.
    for (const QString &sql : {QStringLiteral("SELECT * FROM Tornei"), QStringLiteral("Tornei")}) {
        try {
            Database d(mdb);
            d.apriRecordset(sql);
            ADD_FAILURE();
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), errn::InputTableNotFound);
            EXPECT_EQ(rigaOggettoErrore(e, i.cartella()), "Manca la tabella Tornei nel database Challenges\\GP.mdb")
                << sql.toStdString();
        }
    }
    // The file exists but does not begin with SQLite's header, so the error must be 3343 and not
    // the one for a missing database.
    inst.scrivi("Challenges\\rotto.mdb", QByteArray(4096, 'z'));
    try {
        Database d(i.percorso("Challenges\\rotto.mdb"));
        ADD_FAILURE();
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(testoErroreStandard(e, i.cartella()),
                  "Attenzione - Errore n.  3343\nIl file Challenges\\rotto.mdb non è un database\nNon si può proseguire");
    }
}
