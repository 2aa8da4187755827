// What the browser build has in place of the parts of the program it cannot
// hold: a browser opens no shared libraries and starts no threads, so there
// is no window module to open (the page links the front end in) and no
// balance report.
#include <cstdio>

#include "app/balance_command.h"
#include "app/program_module.h"

namespace app {

ProgramModule ProgramModule::open(std::string_view fileName, std::string_view what) {
    throw ModuleError("the " + std::string(what) + " (" + std::string(fileName) +
                      ") is not part of the browser build");
}

void* ProgramModule::symbol(const char*) const { return nullptr; }

int RunBalance(const BalanceOptions&) {
    std::fprintf(stderr, "catball: the balance report is not part of the browser build\n");
    return 1;
}

}  // namespace app
