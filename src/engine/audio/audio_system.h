#pragma once

namespace engine {
class Scene;

// The audio sources' shared state: the global pause and the backend.
class AudioSystem {
public:
    void endFrame(Scene& scene);
};

}  // namespace engine
