#include "server/services_fixture.h"

std::unique_ptr<ThrowawayPostgres> ServicesTest::postgres_;
std::unique_ptr<ServerProcess> ServicesTest::server_;

void ServicesTest::SetUpTestSuite() {
    postgres_ = std::make_unique<ThrowawayPostgres>();
    // Limits far above what the tests send; the limits' own test runs a server of its own.
    server_ = std::make_unique<ServerProcess>(
        postgres_->url(),
        std::vector<std::string>{"--limit-per-account", "1000000", "--limit-per-address", "1000000"});
}

void ServicesTest::TearDownTestSuite() {
    server_.reset();
    postgres_.reset();
}
