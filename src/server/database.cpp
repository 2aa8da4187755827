#include "server/database.h"

namespace server {

pqxx::connection& Database::connection() {
    if (connection_ && connection_->is_open()) return *connection_;
    forget();
    connection_ = std::make_unique<pqxx::connection>(url_);
    return *connection_;
}

void Database::forget() {
    connection_.reset();
    prepared_.clear();
}

void Database::prepare(const Statement& statement) {
    if (prepared_.contains(statement.name)) return;
    connection().prepare(statement.name, statement.sql);
    prepared_.insert(statement.name);
}

}  // namespace server
