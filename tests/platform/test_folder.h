#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// A fresh, empty folder of its own for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Every regular file directly in the folder with its size and a digest of its
// bytes, to prove that a refused open changed nothing. The SQLite shared-memory index is left out: it
// is rebuilt from the log by whoever opens next and holds no data of its own.
std::map<std::string, std::string> snapshotFiles(const std::filesystem::path& folder);
// The same, the shared-memory index included: for what must not write a byte.
std::map<std::string, std::string> snapshotEveryFile(const std::filesystem::path& folder);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// The one line a start of the game on the folder is refused with, or
// "(not refused)".
std::string refusalOf(const std::filesystem::path& folder);

// Sets or unsets an environment variable and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

// Direct access to the database file, the way someone editing it would.
std::vector<unsigned char> readRawBlob(const std::filesystem::path& database, const std::string& sql,
                                       const std::string& key);
// Binds key to ?1 and blob to ?2 where the statement has them.
void executeRaw(const std::filesystem::path& database, const std::string& sql, const std::string& key = "",
                const std::vector<unsigned char>& blob = {});
// Runs the SQL in a process that then dies without closing the database, so
// the change stays in the write-ahead log and its index, as after a crash.
void executeRawLeavingLog(const std::filesystem::path& database, const std::string& sql);

}  // namespace platform::testing
