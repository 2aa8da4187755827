#pragma once

#include <memory>
#include <pqxx/pqxx>
#include <set>
#include <string>

namespace server {

// A named statement and its SQL; every query the server runs is one of these,
// with the request's values passed as parameters, never spliced into the text.
struct Statement {
    const char* name;
    const char* sql;
};

// One connection to PostgreSQL for one worker thread. It connects on first
// use and again after the server lost the database, and prepares each
// statement once per connection.
class Database {
  public:
    explicit Database(std::string url) : url_(std::move(url)) {}

    // Throws pqxx::broken_connection when the database cannot be reached.
    pqxx::connection& connection();

    template <class... Args>
    pqxx::result run(pqxx::transaction_base& work, const Statement& statement, Args&&... args) {
        prepare(statement);
        return work.exec_prepared(statement.name, std::forward<Args>(args)...);
    }

    // Whether the connection was open and is no more: a query it broke off may
    // surface as any SQL error.
    bool lost() const { return connection_ && !connection_->is_open(); }

    // The database going down or starting up (SQLSTATE class 57 and 08, or a
    // connection that broke off mid-query) is an outage, not a fault.
    bool isOutage(const pqxx::sql_error& error) const;

    // After a lost connection: the next request connects afresh. True when
    // there was a connection to lose, so an outage is logged once, not per request.
    bool forget();

  private:
    void prepare(const Statement& statement);

    std::string url_;
    std::unique_ptr<pqxx::connection> connection_;
    std::set<std::string> prepared_;
};

}  // namespace server
