#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <pqxx/pqxx>
#include <string>

#include "server/api_client.h"
#include "server/saved_game_body.h"
#include "server/server_process.h"
#include "server/throwaway_postgres.h"

// One PostgreSQL and one server for a test program's suite; tests that kill or
// restart either make their own.
class ServicesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static ThrowawayPostgres& postgres() { return *postgres_; }
    static ServerProcess& server() { return *server_; }
    static ApiClient device() { return ApiClient(server_->url()); }
    // A direct connection, to look behind the API at what was stored.
    static pqxx::connection database() { return pqxx::connection(postgres_->url()); }

  private:
    static std::unique_ptr<ThrowawayPostgres> postgres_;
    static std::unique_ptr<ServerProcess> server_;
};
