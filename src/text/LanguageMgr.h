#pragma once

#include <string>

#include "engine/component.h"
#include "engine/single_instance.h"

// The numbered texts of the game's screens, in the device's language.
class LanguageMgr : public engine::Component {
  public:
    static inline engine::SingleInstance<LanguageMgr> current;

    void awake() override;

    // The device language is read on every call, so a change shows in the next text fetched.
    std::string GetMsg(int iIndex);
    // GetMsg of the registered manager; the empty text while none is registered.
    static std::string MsgOf(int iIndex);
    std::string GetKorean(int iIndex);
    std::string GetJapan(int iIndex);
    std::string GetEnglish(int iIndex);
    std::string GetMyLanguage();
};
