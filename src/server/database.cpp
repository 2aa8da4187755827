/*
 * Keeps a worker's connection and the names of the statements prepared on it in step.
 */
#include "server/database.h"

namespace server {

pqxx::connection& Database::connection() {
    if (connection_ && connection_->is_open()) return *connection_;
    // Prepared statements die with their connection, so the remembered names must go before a new
    // one opens.
    forget();
    connection_ = std::make_unique<pqxx::connection>(url_);
    return *connection_;
}

bool Database::forget() {
    const bool had = connection_ != nullptr;
    connection_.reset();
    prepared_.clear();
    return had;
}

bool Database::isOutage(const pqxx::sql_error& error) const {
    const auto state = error.sqlstate();
    return state.starts_with("57") || state.starts_with("08") || lost();
}

void Database::prepare(const Statement& statement) {
    if (prepared_.contains(statement.name)) return;
    connection().prepare(statement.name, statement.sql);
    // Noted only after preparing succeeded; a failure is tried again.
    prepared_.insert(statement.name);
}

}  // namespace server
