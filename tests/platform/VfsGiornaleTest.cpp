// The file system layer under the database connections, driven the way SQLite drives a rollback
// journal: what was written is in the file, in the order written, whenever SQLite looks at it or
// syncs it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/VfsGiornale.h"
#include "support/ContenutoFile.h"

using namespace talmor;
using talmor::test::contenutoFile;

namespace {

class FileDelLivello {
public:
    FileDelLivello(const QString &percorso, int tipo) : vfs_(sqlite3_vfs_find(vfsGiornale())) {
        spazio_.resize(size_t(vfs_->szOsFile) + 16);
        f_ = reinterpret_cast<sqlite3_file *>(spazio_.data());
        const QByteArray nome = QFile::encodeName(percorso);
        int uscita = 0;
        rc_ = vfs_->xOpen(vfs_, nome.constData(), f_, tipo | SQLITE_OPEN_CREATE | SQLITE_OPEN_READWRITE, &uscita);
    }
    ~FileDelLivello() {
        if (f_->pMethods) f_->pMethods->xClose(f_);
    }
    int aperto() const { return rc_; }
    int scrivi(const QByteArray &b, qint64 da) { return f_->pMethods->xWrite(f_, b.constData(), int(b.size()), da); }
    QByteArray leggi(int n, qint64 da) {
        QByteArray b(n, '\0');
        EXPECT_EQ(f_->pMethods->xRead(f_, b.data(), n, da), SQLITE_OK);
        return b;
    }
    qint64 dimensione() {
        sqlite3_int64 n = -1;
        EXPECT_EQ(f_->pMethods->xFileSize(f_, &n), SQLITE_OK);
        return n;
    }
    int sincronizza() { return f_->pMethods->xSync(f_, SQLITE_SYNC_NORMAL); }
    int tronca(qint64 n) { return f_->pMethods->xTruncate(f_, n); }
    int sblocca() { return f_->pMethods->xUnlock(f_, SQLITE_LOCK_NONE); }
    void chiudi() {
        f_->pMethods->xClose(f_);
        f_->pMethods = nullptr;
    }

private:
    sqlite3_vfs *vfs_;
    std::vector<char> spazio_;
    sqlite3_file *f_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

}  // namespace

// A journal written as SQLite writes one (a header, then for each page its number, the page and a
// checksum, one after the other; later the header again), with the file looked at after each way
// SQLite has of reaching it.
TEST(VfsGiornale, LoScrittoStaNelFileQuandoSQLiteLoGuardaOLoSincronizza) {
    QTemporaryDir dir;
    // The layer below gives a journal the permissions of its database, which must be there.
    QFile db(dir.filePath("prova.mdb"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    db.close();
    const QString p = dir.filePath("prova.mdb-journal");
    const QByteArray intestazione(512, 'H');
    const auto pagina = [](int n) {
        return QByteArray(4, char('0' + n)) + QByteArray(4096, char('a' + n)) + QByteArray(4, char('A' + n));
    };
    QByteArray atteso = intestazione;
    for (int n = 0; n < 40; ++n) atteso += pagina(n);

    struct Caso {
        const char *come;
        std::function<void(FileDelLivello &)> guarda;
    };
    const std::vector<Caso> casi = {
        {"sync", [](FileDelLivello &f) { EXPECT_EQ(f.sincronizza(), SQLITE_OK); }},
        {"size", [&](FileDelLivello &f) { EXPECT_EQ(f.dimensione(), atteso.size()); }},
        {"read", [&](FileDelLivello &f) { EXPECT_EQ(f.leggi(100, atteso.size() - 100), atteso.right(100)); }},
        {"unlock", [](FileDelLivello &f) { EXPECT_EQ(f.sblocca(), SQLITE_OK); }},
        {"close", [](FileDelLivello &f) { f.chiudi(); }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.come);
        QFile::remove(p);
        FileDelLivello f(p, SQLITE_OPEN_MAIN_JOURNAL);
        ASSERT_EQ(f.aperto(), SQLITE_OK);
        qint64 da = 0;
        ASSERT_EQ(f.scrivi(intestazione, da), SQLITE_OK);
        da += intestazione.size();
        for (int n = 0; n < 40; ++n) {
            const QByteArray pg = pagina(n);
            ASSERT_EQ(f.scrivi(pg.left(4), da), SQLITE_OK);
            ASSERT_EQ(f.scrivi(pg.mid(4, 4096), da + 4), SQLITE_OK);
            ASSERT_EQ(f.scrivi(pg.right(4), da + 4100), SQLITE_OK);
            da += pg.size();
        }
        c.guarda(f);
        EXPECT_EQ(contenutoFile(p), atteso);
    }

    // A write elsewhere (the header's page count) lands after the ones before it, and a truncation
    // cuts what was written, not what the file held before.
    QFile::remove(p);
    {
        FileDelLivello f(p, SQLITE_OPEN_MAIN_JOURNAL);
        ASSERT_EQ(f.scrivi(intestazione, 0), SQLITE_OK);
        ASSERT_EQ(f.scrivi(pagina(1), 512), SQLITE_OK);
        ASSERT_EQ(f.scrivi("0042", 8), SQLITE_OK);
        ASSERT_EQ(f.sincronizza(), SQLITE_OK);
        QByteArray a = intestazione + pagina(1);
        a.replace(8, 4, "0042");
        EXPECT_EQ(contenutoFile(p), a);
        ASSERT_EQ(f.scrivi(pagina(2), a.size()), SQLITE_OK);
        ASSERT_EQ(f.tronca(a.size() + 10), SQLITE_OK);
        EXPECT_EQ(contenutoFile(p), a + pagina(2).left(10));
    }

    // Writes around the size of the buffer, alone and together: every byte reaches the file.
    for (const int n : {1, 60000, 65535, 65536, 65537, 131071}) {
        SCOPED_TRACE(n);
        QFile::remove(p);
        FileDelLivello f(p, SQLITE_OPEN_MAIN_JOURNAL);
        QByteArray tutto;
        for (int k = 0; k < 3; ++k) {
            const QByteArray b(n, char('p' + k));
            ASSERT_EQ(f.scrivi(b, tutto.size()), SQLITE_OK);
            tutto += b;
        }
        ASSERT_EQ(f.sincronizza(), SQLITE_OK);
        EXPECT_EQ(contenutoFile(p), tutto);
    }
}
