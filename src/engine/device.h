#pragma once

#include <string>

namespace engine {

// What the program knows of the device it runs on, and what it asks of it.
class Device {
  public:
    // An ISO 639-1 code such as "ko", "ja" or "en": the --lang setting, else the locale.
    const std::string& language() const { return language_; }
    void setLanguage(std::string language) { language_ = std::move(language); }
    static std::string languageFromLocale();

    bool keepScreenAwake() const { return keepScreenAwake_; }
    void setKeepScreenAwake(bool awake) { keepScreenAwake_ = awake; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    std::string language_ = languageFromLocale();
    bool keepScreenAwake_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
