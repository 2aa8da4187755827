/*
 * Keeps a secret key on disk as a file of exactly SecretKey::kSize raw bytes. A new key is written
 * under a partial name, synced and renamed to the staged name; publishing then gives it the final
 * name without replacing a key already there. Reading takes the path as it is given and never
 * looks for a staged file. Failures to open, read, write or rename surface as StoreError with the
 * path in the text.
 */
#include "platform/key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/store_error.h"

namespace platform {

namespace {

// Closes its descriptor on every way out, including a throw from fail. The negative number of a
// failed open is held but never closed. Copies are deleted because two owners would close the same
// number twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& doing, int error) {
    throw StoreError(path.string() + ": " + doing + ": " + systemErrorText(error));
}

// write may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. When it returns false, errno holds the reason; a write of 0 bytes sets none, so EIO is put
// there.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A crash right after the first start must not leave a store whose key file
// entry never reached the disk.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. The sync is
    // best effort: a folder that cannot be opened or synced raises no error.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

SecretKey readKeyFile(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) fail(path, "cannot open the key file", errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) fail(path, "cannot read the key file", errno);
    // A folder can be opened read-only too, so the type is checked before the size means anything.
    if (!S_ISREG(info.st_mode)) throw StoreError(path.string() + ": cannot read the key file: not a file");
    if (info.st_size != static_cast<off_t>(SecretKey::kSize)) {
        throw StoreError(path.string() + ": damaged key file: " + std::to_string(info.st_size) +
                         " bytes, expected " + std::to_string(SecretKey::kSize));
    }
    SecretKey key;
    std::size_t got = 0;
    while (got < SecretKey::kSize) {
        ssize_t count = ::read(file.get(), key.data() + got, SecretKey::kSize - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(path, "cannot read the key file", errno);
        // End of file before the key is full: the file shrank after fstat had seen the right size.
        if (count == 0) throw StoreError(path.string() + ": damaged key file: shorter than a key");
        got += static_cast<std::size_t>(count);
    }
    return key;
}

std::filesystem::path stagedKeyFilePath(const std::filesystem::path& path) {
    auto staged = path;
    staged += ".new";
    return staged;
}

SecretKey stageKeyFile(const std::filesystem::path& path) {
    auto staged = stagedKeyFilePath(path);
    auto partial = staged;
    partial += ".part";
    ::unlink(partial.c_str());
    // O_EXCL makes the open fail if the name exists again after the unlink, so the key never goes
    // into an existing file or through a link.
    FileDescriptor file(::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.get() < 0) fail(path, "cannot create the key file", errno);
    SecretKey key;
    crypto_aead_xchacha20poly1305_ietf_keygen(key.data());
    // The umask may have taken away the owner's read bit.
    bool stored = ::fchmod(file.get(), 0600) == 0 && writeAll(file.get(), key.data(), SecretKey::kSize) &&
                  ::fsync(file.get()) == 0 && ::rename(partial.c_str(), staged.c_str()) == 0;
    if (!stored) {
        // The unlink below may overwrite errno, so the reason of the step that failed is kept
        // first.
        int error = errno;
        ::unlink(partial.c_str());
        fail(path, "cannot write the key file", error);
    }
    syncFolder(path.parent_path());
    return key;
}

namespace {

// File systems that have no hard links (the browser's, FAT) say so with one of these.
bool withoutHardLinks(int error) {
    return error == EMLINK || error == EPERM || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

void publishKeyFile(const std::filesystem::path& path) {
    auto staged = stagedKeyFilePath(path);
    // The staged name is removed last. A run cut short between link and unlink leaves both names;
    // the next call then gets EEXIST and only removes the staged one.
    if (::access(staged.c_str(), F_OK) != 0) return;
    // link refuses to replace a key file that is already there.
    if (::link(staged.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        const int error = errno;
        if (!withoutHardLinks(error)) fail(path, "cannot store the key file", error);
        // The folder is locked by this game, so nothing else can put a key there meanwhile.
        if (::access(path.c_str(), F_OK) != 0 && ::rename(staged.c_str(), path.c_str()) != 0) {
            fail(path, "cannot store the key file", errno);
        }
    }
    ::unlink(staged.c_str());
    syncFolder(path.parent_path());
}

SecretKey createKeyFile(const std::filesystem::path& path) {
    SecretKey key = stageKeyFile(path);
    publishKeyFile(path);
    return key;
}

}  // namespace platform
