#pragma once

#include <memory>
#include <string>

#include "app/progress_saver.h"
#include "app/window_run_setup.h"
#include "frontend/screen.h"
#include "frontend/window_session.h"

namespace frontend {
class PictureTextures;
}

namespace app {

// The window's size when it opens, and the offscreen picture's.
inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

// The art's pictures for a screen, drawn as the window draws them.
std::unique_ptr<frontend::PictureTextures> GamePictures(frontend::Screen& screen,
                                                        const WindowRunSetup& setup);

// Where the window says that progress could not be stored.
void TellOnStderr(const std::string& line);

// The game in its window, set up on the start scene with its art, sound and
// music, its progress stored after every frame. The desktop's loop and the
// browser's frames drive its session alike. SDL must be open for video and
// audio first. Throws std::runtime_error when the window cannot be made.
class WindowPlay {
  public:
    WindowPlay(engine::Runtime& runtime, platform::SecurePreferences& progress, const WindowRunSetup& setup);
    WindowPlay(const WindowPlay&) = delete;
    WindowPlay& operator=(const WindowPlay&) = delete;
    ~WindowPlay();

    frontend::WindowSession& session() { return *session_; }
    // False once a commit failed: the player was told and the game must stop.
    bool saved() const { return !saver_.failed(); }

  private:
    void silence();

    engine::Runtime& runtime_;
    std::unique_ptr<frontend::Screen> screen_;
    std::unique_ptr<frontend::WindowSession> session_;
    ProgressSaver saver_;
};

}  // namespace app
