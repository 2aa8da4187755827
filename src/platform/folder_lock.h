#pragma once

#include <filesystem>

namespace platform {

// Holds an exclusive flock on the data folder's lock file for its lifetime, so
// that only one game uses a folder at a time. flock belongs to the open file
// description, so a second lock from the same process is refused as well.
class FolderLock {
  public:
    // Throws StoreError when another holder has the folder or the lock file
    // cannot be opened.
    static FolderLock acquire(const std::filesystem::path& folder);
    // The lock held shared, for a look at the folder that writes nothing: no
    // game starts while it is held, and a game that is running refuses it.
    // Makes no lock file; without one, no game runs.
    static FolderLock share(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace platform
