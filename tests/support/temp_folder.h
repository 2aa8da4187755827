#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder for one game test (the stores and the cloud), removed afterwards.
class GameTempFolder {
  public:
    GameTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "catball-game-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    GameTempFolder(const GameTempFolder&) = delete;
    GameTempFolder& operator=(const GameTempFolder&) = delete;
    ~GameTempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
