#pragma once

#include <functional>
#include <string_view>

namespace platform {

// How a rewarded video ended.
enum class ShowResult { Finished, Skipped, Failed };

struct ShowOptions {
    // Called once, on the main thread, in a frame after the one that asked to show.
    std::function<void(ShowResult)> resultCallback;
};

// A rewarded-video network as the game sees it: a placement is ready or not,
// and showing it ends in one result. A phone build puts the real network behind this.
class Advertising {
  public:
    virtual ~Advertising() = default;
    virtual bool IsReady(std::string_view placement) const = 0;
    // A placement that is not ready ends in Failed, still in a later frame.
    virtual void Show(std::string_view placement, ShowOptions options) = 0;
};

}  // namespace platform
