#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data_folder.h"
#include "platform/store_error.h"

namespace platform {

namespace {

// Locks the open lock file without waiting, or closes it and says why not.
int lockOrRefuse(int fd, int how, const std::filesystem::path& folder) {
    const auto path = lockFilePath(folder);
    if (fd < 0) {
        throw StoreError(path.string() + ": cannot open the lock file: " + systemErrorText(errno));
    }
    if (::flock(fd, how | LOCK_NB) == 0) return fd;
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) throw StoreError("another Catball is already using " + folder.string());
    throw StoreError(path.string() + ": cannot lock the data folder: " + systemErrorText(error));
}

}  // namespace

FolderLock FolderLock::acquire(const std::filesystem::path& folder) {
    // The lock file is never removed: unlinking it would let a later opener
    // lock a fresh file while an older holder still holds the old one.
    int fd = ::open(lockFilePath(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return FolderLock(lockOrRefuse(fd, LOCK_EX, folder));
}

FolderLock FolderLock::share(const std::filesystem::path& folder) {
    int fd = ::open(lockFilePath(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return FolderLock(-1);
    return FolderLock(lockOrRefuse(fd, LOCK_SH, folder));
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
