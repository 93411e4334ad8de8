#include "FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace fulldisk {
namespace {

bool full = false;
// Null until the first setFull, which uses it to tell whether the shim is registered yet.
sqlite3_vfs* real = nullptr;
// Static, because SQLite keeps the pointer it is given at registration.
sqlite3_vfs shim;

// SQLite sees only the leading sqlite3_file, so `base` must stay first for the casts between the
// two to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;  // the real file, allocated after this struct
};

sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

int xClose(sqlite3_file* f) { return in(f)->pMethods ? in(f)->pMethods->xClose(in(f)) : SQLITE_OK; }
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return in(f)->pMethods->xRead(in(f), b, n, o); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return full ? SQLITE_FULL : in(f)->pMethods->xWrite(in(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s) { return full ? SQLITE_FULL : in(f)->pMethods->xTruncate(in(f), s); }
int xSync(sqlite3_file* f, int flags) { return in(f)->pMethods->xSync(in(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return in(f)->pMethods->xFileSize(in(f), s); }
int xLock(sqlite3_file* f, int l) { return in(f)->pMethods->xLock(in(f), l); }
int xUnlock(sqlite3_file* f, int l) { return in(f)->pMethods->xUnlock(in(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return in(f)->pMethods->xCheckReservedLock(in(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return in(f)->pMethods->xFileControl(in(f), op, a); }
int xSectorSize(sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return in(f)->pMethods->xDeviceCharacteristics(in(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    // Growing the -shm file needs blocks the disk does not have.
    if (full && extend) return SQLITE_IOERR_SHMSIZE;
    return in(f)->pMethods->xShmMap(in(f), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int flags) { return in(f)->pMethods->xShmLock(in(f), o, n, flags); }
void xShmBarrier(sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return in(f)->pMethods->xShmUnmap(in(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return in(f)->pMethods->xFetch(in(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return in(f)->pMethods->xUnfetch(in(f), o, p); }

const sqlite3_io_methods methods = {3,
                                    xClose,
                                    xRead,
                                    xWrite,
                                    xTruncate,
                                    xSync,
                                    xFileSize,
                                    xLock,
                                    xUnlock,
                                    xCheckReservedLock,
                                    xFileControl,
                                    xSectorSize,
                                    xDeviceCharacteristics,
                                    xShmMap,
                                    xShmLock,
                                    xShmBarrier,
                                    xShmUnmap,
                                    xFetch,
                                    xUnfetch};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    // Zeroed so that pMethods reads as null below if the real open fails before setting it.
    std::memset(file->inner, 0, static_cast<size_t>(real->szOsFile));
    int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // Without methods of its own the real file was never opened, and SQLite closes nothing.
    file->base.pMethods = file->inner->pMethods ? &methods : nullptr;
    return rc;
}

// The real functions get `real` and not the shim, whose pAppData is cleared.
int xDelete(sqlite3_vfs*, const char* n, int s) { return real->xDelete(real, n, s); }
int xAccess(sqlite3_vfs*, const char* n, int f, int* r) { return real->xAccess(real, n, f, r); }
int xFullPathname(sqlite3_vfs*, const char* n, int size, char* out) { return real->xFullPathname(real, n, size, out); }

}  // namespace

void setFull(bool isFull) {
    if (!real) {
        // Looked up before the shim is registered as the default; afterwards this would find the
        // shim itself and its calls would go round in circles.
        real = sqlite3_vfs_find(nullptr);
        shim = *real;
        shim.zName = "fulldisk";
        // SQLite allocates this many bytes per file: the wrapper and, right behind it, the real
        // file.
        shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        shim.xOpen = xOpen;
        shim.xDelete = xDelete;
        shim.xAccess = xAccess;
        shim.xFullPathname = xFullPathname;
        shim.pAppData = nullptr;
        sqlite3_vfs_register(&shim, 1);
    }
    full = isFull;
}

}  // namespace fulldisk

namespace {
// In front of every file the tests open, so a store opened before the disk fills sees it fill.
const bool registered = (fulldisk::setFull(false), true);
}  // namespace
