#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A FILE* that writes into memory, for code that prints to a stream.
class MemoryFile {
  public:
    MemoryFile() : file_(open_memstream(&buffer_, &size_)) {}
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() {
        close();
        std::free(buffer_);
    }

    std::FILE* file() const { return file_; }
    // Everything written; closes the stream.
    std::string text() {
        close();
        return std::string(buffer_, size_);
    }

  private:
    void close() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};
