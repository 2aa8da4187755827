#include "audio/SoundVolume.h"

#include <string_view>

#include "audio/BGMPlayer.h"
#include "audio/ObjSoundPlayer.h"
#include "engine/ui/slider.h"

namespace {

float StoredVolume(platform::EnginePreferences* prefs, std::string_view key) {
    return prefs != nullptr ? prefs->getFloat(key, 1.0f) : 1.0f;
}

// Without notice: the sliders' change events write the volume back, and
// showing the stored value must not store or apply anything.
void Show(const engine::Handle<engine::ui::Slider>& slider, float volume) {
    if (engine::ui::Slider* widget = slider.get()) {
        widget->setValueWithoutNotify(volume);
    }
}

}  // namespace

void SoundVolume::onEnable() {
    Show(BSlider, StoredVolume(EnginePrefs, "BVolume"));
    Show(ESlider, StoredVolume(EnginePrefs, "EVolume"));
}

void SoundVolume::SetBVolume(float data) {
    if (auto* music = BGMPlayer::current.get()) {
        music->SetVolume(data);
    }
}

void SoundVolume::SetEVolume(float data) {
    if (auto* effects = ObjSoundPlayer::current.get()) {
        effects->SetVolume(data);
    }
}
