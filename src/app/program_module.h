#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace app {

// A module of the program that is missing, does not load or lacks its entry point.
class ModuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A part of the program kept in a shared library of its own, so that runs
// which do not need it never map it nor the libraries it pulls in. It stays
// loaded until the program ends: the runtime may hold objects it made (sound
// clips, the audio backend) until the very end.
class ProgramModule {
  public:
    // Opens the first of these that exists: installed, <prefix>/lib/catball
    // beside <prefix>/bin/catball; in a build tree, the program's own folder.
    // The paths come from the program's location and nothing else: no
    // variable or argument of the caller's chooses code to load. `what` names
    // the module in the error ("the window module was not found at ...").
    static ProgramModule open(std::string_view fileName, std::string_view what);

    // The module's function `name`, of type `Function`.
    template <typename Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

  private:
    ProgramModule(void* handle, std::filesystem::path file) : handle_(handle), file_(std::move(file)) {}
    void* symbol(const char* name) const;

    void* handle_;
    std::filesystem::path file_;
};

}  // namespace app
