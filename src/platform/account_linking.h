#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/game_services.h"

namespace platform {

// Moving an account to a second device, where the services hold accounts for
// many devices. Completions arrive on the main thread in a later frame.
class AccountLinking {
  public:
    using CodeMade = std::function<void(ServiceStatus, std::string)>;
    using Linked = std::function<void(bool)>;

    virtual ~AccountLinking() = default;

    // A short-lived, single-use code that signs another device in to this account.
    virtual void createLinkCode(CodeMade done) = 0;
    // Signs this device in to the account that showed `code`.
    virtual void redeemLinkCode(std::string_view code, Linked done) = 0;
};

}  // namespace platform
