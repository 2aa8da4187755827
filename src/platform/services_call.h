#pragma once

#include <utility>

#include "engine/coroutine.h"
#include "platform/services_transport.h"

namespace platform {

// One request, awaited inside a task: `const HttpReply reply = co_await call;`.
// Where the transport answers at once the task goes straight on; where the
// answer comes later the task waits, and the answer's callback resumes it.
class ServicesCall {
  public:
    ServicesCall(ServicesTransport& transport, HttpRequest request)
        : transport_(transport), request_(std::move(request)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(engine::coro::coroutine_handle<> task) {
        task_ = task;
        transport_.send(std::move(request_), [this](HttpReply reply) {
            reply_ = std::move(reply);
            answered_ = true;
            if (waiting_) task_.resume();
        });
        if (answered_) return false;
        waiting_ = true;
        return true;
    }
    HttpReply await_resume() { return std::move(reply_); }

  private:
    ServicesTransport& transport_;
    HttpRequest request_;
    HttpReply reply_;
    engine::coro::coroutine_handle<> task_;
    bool answered_ = false;
    bool waiting_ = false;
};

}  // namespace platform
