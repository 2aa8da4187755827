#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A fresh folder in the temporary folder for one benchmark's stores, removed
// with everything in it when the benchmark is done.
class BenchFolder {
  public:
    explicit BenchFolder(const std::string& what = "store") {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("catball-bench-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directory(path_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
