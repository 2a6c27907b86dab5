#include "platform/VfsGiornale.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace talmor {

namespace {

// SQLite hands its files on page by page: each page it saves into the rollback journal as three
// writes (the page number, the page, a checksum), each page of the database as one, each block of a
// sort's working file as one. On a large change (an official list replaced) those are hundreds of
// thousands of system calls. This file system layer gathers consecutive writes of those files in a
// buffer and hands them on in one write; every other call on the file (a read, a sync, its size, a
// truncation, a write elsewhere, a lock released, the shared memory, the close) hands the buffer on
// first. So what is synced is exactly what SQLite wrote, and a write reaches the system before
// SQLite syncs the file, gives up a lock or reads it back: SQLite writes a database page only after
// the journal holding its old content has been synced, so a journal on the disk is whole whenever
// the database file has changed, and no other connection sees a page half handed on (it reads only
// under a lock this one must release first). Other files (temporary databases, statement journals,
// logs) go straight through.
constexpr int kBuffer = 64 * 1024;

struct File {
    sqlite3_file base;        // methods of this layer
    sqlite3_file *reale;      // the file of the layer below, right after this struct
    char *buffer;             // consecutive writes not yet handed on (journals only)
    int pieni;                // bytes in the buffer
    sqlite3_int64 inizio;     // file offset of the buffer's first byte
};

sqlite3_vfs *sotto = nullptr;
sqlite3_vfs vfs;

int scarica(File *f) {
    if (f->pieni == 0) return SQLITE_OK;
    const int rc = f->reale->pMethods->xWrite(f->reale, f->buffer, f->pieni, f->inizio);
    f->pieni = 0;
    return rc;
}

File *di(sqlite3_file *p) {
    return reinterpret_cast<File *>(p);
}

int chiudi(sqlite3_file *p) {
    File *f = di(p);
    const int rc = scarica(f);
    const int rc2 = f->reale->pMethods ? f->reale->pMethods->xClose(f->reale) : SQLITE_OK;
    std::free(f->buffer);
    f->buffer = nullptr;
    return rc != SQLITE_OK ? rc : rc2;
}

int leggi(sqlite3_file *p, void *dati, int n, sqlite3_int64 da) {
    File *f = di(p);
    if (const int rc = scarica(f); rc != SQLITE_OK) return rc;
    return f->reale->pMethods->xRead(f->reale, dati, n, da);
}

int scrivi(sqlite3_file *p, const void *dati, int n, sqlite3_int64 da) {
    File *f = di(p);
    if (f->buffer) {
        if (f->pieni > 0 && da == f->inizio + f->pieni && f->pieni + n <= kBuffer) {
            std::memcpy(f->buffer + f->pieni, dati, size_t(n));
            f->pieni += n;
            return SQLITE_OK;
        }
        if (const int rc = scarica(f); rc != SQLITE_OK) return rc;
        if (n < kBuffer) {
            std::memcpy(f->buffer, dati, size_t(n));
            f->pieni = n;
            f->inizio = da;
            return SQLITE_OK;
        }
    }
    return f->reale->pMethods->xWrite(f->reale, dati, n, da);
}

// The calls below hand the buffer on before they go to the layer below.
#define TALMOR_PRIMA_SCARICA(f)                                         \
    if (const int rc_ = scarica(f); rc_ != SQLITE_OK) return rc_

int tronca(sqlite3_file *p, sqlite3_int64 n) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xTruncate(f->reale, n);
}
int sincronizza(sqlite3_file *p, int flag) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xSync(f->reale, flag);
}
int dimensione(sqlite3_file *p, sqlite3_int64 *n) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xFileSize(f->reale, n);
}
int blocca(sqlite3_file *p, int livello) {
    File *f = di(p);
    return f->reale->pMethods->xLock(f->reale, livello);
}
int sblocca(sqlite3_file *p, int livello) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xUnlock(f->reale, livello);
}
int riservato(sqlite3_file *p, int *esito) {
    File *f = di(p);
    return f->reale->pMethods->xCheckReservedLock(f->reale, esito);
}
int controllo(sqlite3_file *p, int op, void *arg) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xFileControl(f->reale, op, arg);
}
int settore(sqlite3_file *p) {
    File *f = di(p);
    return f->reale->pMethods->xSectorSize(f->reale);
}
int caratteristiche(sqlite3_file *p) {
    File *f = di(p);
    return f->reale->pMethods->xDeviceCharacteristics(f->reale);
}
int shmMappa(sqlite3_file *p, int pagina, int dim, int estendi, void volatile **mappa) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xShmMap(f->reale, pagina, dim, estendi, mappa);
}
int shmBlocca(sqlite3_file *p, int da, int n, int flag) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xShmLock(f->reale, da, n, flag);
}
void shmBarriera(sqlite3_file *p) {
    File *f = di(p);
    scarica(f);
    f->reale->pMethods->xShmBarrier(f->reale);
}
int shmLibera(sqlite3_file *p, int elimina) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xShmUnmap(f->reale, elimina);
}
int prendi(sqlite3_file *p, sqlite3_int64 da, int n, void **pp) {
    File *f = di(p);
    TALMOR_PRIMA_SCARICA(f);
    return f->reale->pMethods->xFetch(f->reale, da, n, pp);
}
int rendi(sqlite3_file *p, sqlite3_int64 da, void *pp) {
    File *f = di(p);
    return f->reale->pMethods->xUnfetch(f->reale, da, pp);
}

#undef TALMOR_PRIMA_SCARICA

const sqlite3_io_methods metodi = {
    3,           chiudi,   leggi,    scrivi,      tronca,     sincronizza, dimensione, blocca,   sblocca,
    riservato,   controllo, settore, caratteristiche, shmMappa, shmBlocca, shmBarriera, shmLibera, prendi,
    rendi,
};

int apri(sqlite3_vfs *, sqlite3_filename nome, sqlite3_file *p, int flag, int *flagUscita) {
    File *f = di(p);
    f->reale = reinterpret_cast<sqlite3_file *>(f + 1);
    f->buffer = nullptr;
    f->pieni = 0;
    f->inizio = 0;
    const int rc = sotto->xOpen(sotto, nome, f->reale, flag, flagUscita);
    if (f->reale->pMethods == nullptr) {
        p->pMethods = nullptr;
        return rc;
    }
    p->pMethods = &metodi;
    if (rc == SQLITE_OK && (flag & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_TEMP_JOURNAL))) {
        f->buffer = static_cast<char *>(std::malloc(kBuffer));
        if (!f->buffer) {
            f->reale->pMethods->xClose(f->reale);
            p->pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    return rc;
}

int elimina(sqlite3_vfs *, const char *nome, int sincrono) {
    return sotto->xDelete(sotto, nome, sincrono);
}
int accesso(sqlite3_vfs *, const char *nome, int flag, int *esito) {
    return sotto->xAccess(sotto, nome, flag, esito);
}
int percorsoPieno(sqlite3_vfs *, const char *nome, int n, char *uscita) {
    return sotto->xFullPathname(sotto, nome, n, uscita);
}
void *dlApri(sqlite3_vfs *, const char *nome) {
    return sotto->xDlOpen(sotto, nome);
}
void dlErrore(sqlite3_vfs *, int n, char *msg) {
    sotto->xDlError(sotto, n, msg);
}
void (*dlSimbolo(sqlite3_vfs *, void *h, const char *s))(void) {
    return sotto->xDlSym(sotto, h, s);
}
void dlChiudi(sqlite3_vfs *, void *h) {
    sotto->xDlClose(sotto, h);
}
int casuale(sqlite3_vfs *, int n, char *uscita) {
    return sotto->xRandomness(sotto, n, uscita);
}
int dormi(sqlite3_vfs *, int micro) {
    return sotto->xSleep(sotto, micro);
}
int ora(sqlite3_vfs *, double *t) {
    return sotto->xCurrentTime(sotto, t);
}
int ultimoErrore(sqlite3_vfs *, int n, char *msg) {
    return sotto->xGetLastError ? sotto->xGetLastError(sotto, n, msg) : 0;
}
int ora64(sqlite3_vfs *, sqlite3_int64 *t) {
    return sotto->xCurrentTimeInt64(sotto, t);
}

}  // namespace

const char *vfsGiornale() {
    static std::once_flag una;
    std::call_once(una, [] {
        sotto = sqlite3_vfs_find(nullptr);
        vfs = sqlite3_vfs{};
        vfs.iVersion = 2;
        vfs.szOsFile = int(sizeof(File)) + sotto->szOsFile;
        vfs.mxPathname = sotto->mxPathname;
        vfs.zName = "talmor-giornale";
        vfs.xOpen = apri;
        vfs.xDelete = elimina;
        vfs.xAccess = accesso;
        vfs.xFullPathname = percorsoPieno;
        vfs.xDlOpen = dlApri;
        vfs.xDlError = dlErrore;
        vfs.xDlSym = dlSimbolo;
        vfs.xDlClose = dlChiudi;
        vfs.xRandomness = casuale;
        vfs.xSleep = dormi;
        vfs.xCurrentTime = ora;
        vfs.xGetLastError = ultimoErrore;
        vfs.xCurrentTimeInt64 = ora64;
        sqlite3_vfs_register(&vfs, 0);
    });
    return vfs.zName;
}

}  // namespace talmor
