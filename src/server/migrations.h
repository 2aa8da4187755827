#pragma once

#include <pqxx/pqxx>

namespace server {

// Brings the schema up to date: numbered steps, each applied once in its own
// transaction under an advisory lock, so servers starting together against one
// database apply each step exactly once. Returns how many steps were applied.
int runMigrations(pqxx::connection& connection);

}  // namespace server
