/*
 * Wires the parts of one game together: members are built in declaration order, then the
 * constructor body fills in the services and registers the scenes with them.
 */
#include "app/playing_game.h"

#include "app/program_stores.h"
#include "autoplay/AutoPlayer.h"
#include "platform/account_linking.h"
#include "platform/preference_database.h"

namespace app {

namespace {

platform::LocalAdvertising::Settings AdSettings(const Options& options) {
    platform::LocalAdvertising::Settings settings;
    settings.enabled = !options.noAds;
    return settings;
}

// Called from the initializer list so that the language is set before openGameServices receives
// the runtime.
engine::Runtime& InLanguage(engine::Runtime& runtime, const Options& options) {
    if (options.language) {
        runtime.device().setLanguage(*options.language);
    }
    return runtime;
}

}  // namespace

// The services hold pointers to sibling members (record, online, ads), which is why the struct
// cannot be copied. The member order in the header matters: the runtime must exist before the game
// services and ads that take it.
PlayingGame::PlayingGame(const Options& options, platform::PreferenceDatabase& stores, std::uint64_t seed,
                         const scenes::Rules& rules)
    : runtime(seed),
      gameServices(openGameServices(options, InLanguage(runtime, options))),
      online{gameServices.get()},
      ads(runtime, AdSettings(options)),
      services{stores.secure(), stores.engine(), &record} {
    // The server's account can be moved to another device; the local one cannot.
    online.linking = dynamic_cast<platform::AccountLinking*>(gameServices.get());
    // The remaining fields are set before registerScenes, which has to see them complete.
    services.online = &online;
    services.showFrameRate = options.showFps;
    services.rules = rules;
    if (options.autoplay) {
        services.joinBattle = autoplay::JoinEveryBattle(tally);
    }
    services.ads = &ads;
    scenes::registerScenes(runtime, services);
}

}  // namespace app
