#include "audio/SoundOnOff.h"

#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "engine/ui/toggle.h"

namespace {

constexpr int kSoundOff = 1;
constexpr int kSoundOn = 0;

}  // namespace

void SoundOnOff::start() {
    const int stored = Prefs != nullptr ? Prefs->getInt("SoundOn", kSoundOn) : kSoundOn;
    const bool off = stored == kSoundOff;
    runtime().audio().setPaused(off);
    // Without notice: the toggle's change event would store the switch again, and 2 would come back as 0.
    if (engine::ui::Toggle* toggle = soundtoggle.get()) {
        toggle->setIsOnWithoutNotify(!off);
    }
}

void SoundOnOff::SetOnoffSound(bool select) {
    runtime().audio().setPaused(!select);
    if (Prefs != nullptr) {
        Prefs->setInt("SoundOn", select ? kSoundOn : kSoundOff);
    }
}
