#include "server/services_fixture.h"

#include <sodium.h>

#include <vector>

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

std::string blobText(unsigned char mark) {
    const std::vector<unsigned char> bytes(1392, mark);
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.find('\0'));
    return text;
}

nlohmann::json commitBody(std::int64_t basedOn, std::int64_t playedTimeMs, unsigned char mark) {
    return {{"basedOnVersion", basedOn},
            {"playedTimeMs", playedTimeMs},
            {"description", "Saved game at 2027-01-04 07:00:00"},
            {"data", blobText(mark)}};
}
