/*
 * Sends requests through one libcurl handle that lives as long as the object, blocking until each
 * has ended. send passes the request to perform and calls back with its reply on the same thread.
 * A transfer that fails gives a default HttpReply, while an HTTP error such as 500 arrives as an
 * ordinary reply with its status and body.
 */
#include "platform/curl_services_transport.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {

namespace {

// A phone on a bad network: give up soon, the outbox tries again later.
constexpr long kConnectTimeoutMs = 3000;
// Limits the whole transfer, connecting included.
constexpr long kRequestTimeoutMs = 10000;

// libcurl may call this several times for one body, so it appends. Returning any other count than
// it was given would abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

}  // namespace

std::unique_ptr<ServicesTransport> openServicesTransport(std::string baseUrl) {
    return std::make_unique<CurlServicesTransport>(std::move(baseUrl));
}

CurlServicesTransport::CurlServicesTransport(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
    curl_ = curl_easy_init();
}

CurlServicesTransport::~CurlServicesTransport() {
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

void CurlServicesTransport::send(HttpRequest request, Answered answered) { answered(perform(request)); }

HttpReply CurlServicesTransport::perform(const HttpRequest& request) {
    const auto& [method, path, body, token] = request;
    auto* curl = static_cast<CURL*>(curl_);
    if (!curl) return {};
    // Clears the options of the request before but keeps the open connection for reuse.
    curl_easy_reset(curl);
    const std::string url = baseUrl_ + path;
    HttpReply reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string authorization = "Authorization: Bearer " + token;
    if (!token.empty()) headers = curl_slist_append(headers, authorization.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method != "GET") {
        // libcurl does not copy the body, so it must stay alive until the transfer ends. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kRequestTimeoutMs);
    // Keeps libcurl's timeouts from using signals, which are unsuited to a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    // Drops any part of a body that came before the failure.
    if (result != CURLE_OK) return {};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

}  // namespace platform
