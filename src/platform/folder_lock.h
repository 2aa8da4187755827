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
