#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "online/ServiceScreen.h"

struct OnlineSession;

// The settings' Link window, both ends of moving an account, and with it the
// saved game, to a second device: on the first it asks the services for a
// code and shows it; on the second the player types that code on the
// window's keys and links. Answers come in a later frame and find the
// component by handle, since the scene may have ended by then.
class AccountLink : public engine::Component {
  public:
    // The letters and digits of a code, the keys of the window.
    static constexpr const char* kKeys = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr std::size_t kCodeLength = 10;

    OnlineSession* Session = nullptr;
    engine::Handle<ServiceScreen> Screen;

    void OnShowCode();
    void OnKey(char key);
    void OnDelete();
    void OnLink();

    const std::string& typed() const { return typed_; }

  private:
    void Refresh();
    TextLanguage Language() const;

    std::vector<std::string> codeLines_;
    std::string typed_;
    LinkOutcome outcome_ = LinkOutcome::None;
};
