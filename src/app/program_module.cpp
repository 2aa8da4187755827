/*
 * Finds a shared library by the running program's location, loads it and looks up functions in it
 * by name. The candidate paths are tried in order, and each failure becomes a ModuleError that
 * says which module and which path.
 */
#include "app/program_module.h"

#include <dlfcn.h>

#include <system_error>
#include <vector>

#include "app/program_file.h"

namespace app {

namespace {

std::string listed(const std::vector<std::filesystem::path>& candidates) {
    std::string text;
    for (const auto& candidate : candidates) {
        text += (text.empty() ? "" : " or ") + candidate.string();
    }
    return text;
}

std::vector<std::filesystem::path> moduleCandidates(const std::filesystem::path& program,
                                                    std::string_view fileName) {
    const auto folder = program.parent_path();
    // lexically_normal folds away any `..` that the module folder brings in, so the error messages
    // show a plain path.
    return {(folder / CATBALL_MODULE_FOLDER / fileName).lexically_normal(), folder / fileName};
}

}  // namespace

ProgramModule ProgramModule::open(std::string_view fileName, std::string_view what) {
    const auto program = runningProgramFile();
    if (program.empty()) {
        throw ModuleError("cannot find the " + std::string(what) +
                          ": /proc/self/exe does not tell where the program is");
    }
    const auto candidates = moduleCandidates(program, fileName);
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The error_code form makes an unreadable path count as absent, so the next candidate
        // still gets its turn.
        if (!std::filesystem::is_regular_file(candidate, error)) {
            continue;
        }
        // Every symbol at once, so a module that does not fit this program fails here, not mid-game.
        if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return ProgramModule(handle, candidate);
        }
        // A file that exists but does not load ends the search; falling through to the next
        // candidate would hide the reason.
        throw ModuleError("the " + std::string(what) + " at " + candidate.string() +
                          " does not load: " + ::dlerror());
    }
    throw ModuleError("the " + std::string(what) + " was not found at " + listed(candidates));
}

void* ProgramModule::symbol(const char* name) const {
    ::dlerror();
    void* found = ::dlsym(handle_, name);
    // A null address counts as missing, so function() never returns a null pointer for the caller
    // to call.
    if (found == nullptr) {
        throw ModuleError(file_.string() + " has no " + name + "; it belongs to another build of catball");
    }
    return found;
}

}  // namespace app
