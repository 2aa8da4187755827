#include "online/AccountLink.h"

#include "online/OnlineSession.h"
#include "online/ServiceScreen.h"
#include "platform/account_linking.h"

void AccountLink::OnShowCode() {
    auto* linking = Session != nullptr ? Session->linking : nullptr;
    if (linking == nullptr) {
        if (auto* screen = Screen.get()) screen->ShowLinkCode(false, platform::ServiceStatus::Failed, {});
        return;
    }
    linking->createLinkCode([screen = Screen](platform::ServiceStatus status, const std::string& code) {
        if (auto* shown = screen.get()) shown->ShowLinkCode(true, status, code);
    });
}
