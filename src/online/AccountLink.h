#pragma once

#include "engine/component.h"
#include "engine/handle.h"

class ServiceScreen;
struct OnlineSession;

// The settings' Link button: asks the services for a link code and shows it,
// so the player can take the account, and with it the saved game, to a
// second device. The code's answer comes in a later frame; the screen is held
// by handle, since the scene may have ended by then.
class AccountLink : public engine::Component {
  public:
    OnlineSession* Session = nullptr;
    engine::Handle<ServiceScreen> Screen;

    void OnShowCode();
};
