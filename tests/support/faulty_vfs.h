#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

// Wraps the default SQLite file system so that a test can make the disk fail:
// after a given number of writes, every further write fails (a full disk, an
// I/O error), or the process dies in the middle of that write, leaving half
// of it on disk. While it lives it is the default file system, so a store
// opened meanwhile goes through it; unarmed, it only passes everything on.
class FaultyVfs {
  public:
    enum class Fault { None, Fail, Die };

    FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
        vfs_ = *real_;
        vfs_.zName = "faulty";
        vfs_.pAppData = this;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &FaultyVfs::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }

    // The next `writes` writes go through; the one after that fails with
    // `code` or kills the process.
    void arm(Fault fault, int writes, int code = SQLITE_FULL) {
        fault_ = fault;
        left_ = writes;
        code_ = code;
        hit_ = false;
    }
    void disarm() { fault_ = Fault::None; }
    // True once the armed fault has struck.
    bool hit() const { return hit_; }

  private:
    struct File {
        sqlite3_file base;
        FaultyVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return of(file)->real(); }

    int onWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (fault_ != Fault::None && left_-- <= 0) {
            hit_ = true;
            if (fault_ == Fault::Fail) return code_;
            real(file)->pMethods->xWrite(real(file), data, amount / 2, offset);
            ::_exit(0);
        }
        return real(file)->pMethods->xWrite(real(file), data, amount, offset);
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
        File* wrapped = of(file);
        wrapped->owner = self;
        wrapped->base.pMethods = nullptr;
        int result = self->real_->xOpen(self->real_, name, wrapped->real(), flags, outFlags);
        if (wrapped->real()->pMethods == nullptr) return result;
        self->methods_ = *wrapped->real()->pMethods;
        self->methods_.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        self->methods_.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
            return real(f)->pMethods->xRead(real(f), d, n, o);
        };
        self->methods_.xWrite = [](sqlite3_file* f, const void* d, int n, sqlite3_int64 o) {
            return of(f)->owner->onWrite(f, d, n, o);
        };
        self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            return real(f)->pMethods->xTruncate(real(f), s);
        };
        self->methods_.xSync = [](sqlite3_file* f, int s) { return real(f)->pMethods->xSync(real(f), s); };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return real(f)->pMethods->xFileSize(real(f), s);
        };
        self->methods_.xLock = [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); };
        self->methods_.xUnlock = [](sqlite3_file* f, int l) {
            return real(f)->pMethods->xUnlock(real(f), l);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return real(f)->pMethods->xCheckReservedLock(real(f), r);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return real(f)->pMethods->xFileControl(real(f), op, a);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        self->methods_.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
            return real(f)->pMethods->xShmMap(real(f), p, s, e, m);
        };
        self->methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return real(f)->pMethods->xShmLock(real(f), o, n, fl);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        self->methods_.xShmUnmap = [](sqlite3_file* f, int d) {
            return real(f)->pMethods->xShmUnmap(real(f), d);
        };
        // Memory-mapped reads would bypass the wrapper's view of the file.
        self->methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** p) {
            *p = nullptr;
            return SQLITE_OK;
        };
        self->methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
        wrapped->base.pMethods = &self->methods_;
        return result;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    Fault fault_ = Fault::None;
    int left_ = 0;
    int code_ = SQLITE_FULL;
    bool hit_ = false;
};
