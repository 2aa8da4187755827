/*
 * Tests the block pool first by itself and then through scenes that draw on it. The direct test
 * writes to raw blocks to prove alignment, separation and reuse. The others build object trees,
 * remove them by destroying, by changing scene or by ending the frame by hand, and compare block
 * counts or callback counts with the expected numbers.
 */
#include "engine/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(ObjectPool, BlocksAreAlignedApartAndReusedBySize) {
    engine::ObjectPool pool;
    // The size is kept beside the address because release has to be told it again.
    struct Made {
        void* block;
        std::size_t size;
    };
    std::vector<Made> made;
    // The pairs 16 and 17, and 1024 and 1025, lie one byte apart, so a block rounded down instead
    // of up would show as an overlap.
    for (std::size_t size : {1u, 8u, 16u, 17u, 100u, 250u, 1024u, 1025u, 5000u}) {
        for (int copy = 0; copy < 3; ++copy) {
            made.push_back({pool.allocate(size), size});
        }
    }
    for (const Made& block : made) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.block) % engine::ObjectPool::kAlignment, 0u);
        auto* bytes = static_cast<unsigned char*>(block.block);
        for (std::size_t at = 0; at < block.size; ++at) {
            // The cast keeps the low byte of the size: 5000 fills its blocks with 136.
            bytes[at] = static_cast<unsigned char>(block.size);
        }
    }
    // Filled one after another, each block still holds its own pattern: none overlaps another.
    for (const Made& block : made) {
        auto* bytes = static_cast<unsigned char*>(block.block);
        EXPECT_EQ(bytes[0], static_cast<unsigned char>(block.size));
        EXPECT_EQ(bytes[block.size - 1], static_cast<unsigned char>(block.size));
    }

    void* freed = made[4].block;  // one of the 8-byte blocks
    pool.release(freed, 8);
    // A request for 12 bytes gets the freed 8-byte block, so both sizes are served from the same
    // class. The next request must then receive a different block.
    EXPECT_EQ(pool.allocate(12), freed);
    EXPECT_NE(pool.allocate(8), freed);
    for (const Made& block : made) {
        if (block.block != freed) {
            pool.release(block.block, block.size);
        }
    }
}

// Counts destructor runs, which shows that removal destroys the component as well as returning its
// memory.
struct Ends : engine::Component {
    int* ended = nullptr;
    ~Ends() override {
        if (ended != nullptr) ++*ended;
    }
};

// A component whose Component part does not start its block.
struct Unrelated {
    virtual ~Unrelated() = default;
    double padding[3] = {};
};
// Ends is the second base, so a Component pointer into a Mixed lies beyond the block's start.
// Removal has to give back the block's own address, not that pointer.
struct Mixed : Unrelated, Ends {};

TEST(ObjectPool, EveryBlockOfARemovedTreeGoesBack) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    const std::size_t before = scene.objectPool().blocksInUse();
    int ended = 0;
    auto& root = scene.createObject("root");
    root.addComponent<Ends>().ended = &ended;
    for (int child = 0; child < 5; ++child) {
        auto& made = scene.createObject("child", &root.transform());
        made.addComponent<Mixed>().ended = &ended;
        made.addComponent<Ends>().ended = &ended;
    }
    auto& kept = scene.createObject("kept");
    auto& loose = kept.addComponent<Mixed>();
    loose.ended = &ended;
    // Seven objects, each with its list of components, and twelve components.
    EXPECT_EQ(scene.objectPool().blocksInUse(), before + 7 + 7 + 12);

    root.destroy();
    scene.destroy(loose);
    runtime.stepSeconds(kFrame);

    EXPECT_EQ(ended, 12);
    // What is left is the kept object and its list, empty now.
    EXPECT_EQ(scene.objectPool().blocksInUse(), before + 2);
    EXPECT_NE(scene.findObject("kept"), nullptr);
}

TEST(ObjectPool, ASceneGivesEveryBlockBackAsItEnds) {
    engine::Runtime runtime;
    runtime.registerScene("busy", [](engine::Scene& scene) {
        auto& root = scene.createObject("root");
        for (int child = 0; child < 40; ++child) {
            auto& made = scene.createObject("child", &root.transform());
            // Children get from none to six components, so lists of differing length, including
            // empty ones, are given back.
            for (int component = 0; component < child % 7; ++component) {
                made.addComponent<Mixed>();
            }
        }
    });
    runtime.registerScene("empty", [](engine::Scene&) {});
    runtime.loadScene("busy");
    // The 41 objects alone would make 41 blocks; anything above that comes from what they carry.
    EXPECT_GT(runtime.objectPool().blocksInUse(), 41u);
    runtime.loadScene("empty");
    EXPECT_EQ(runtime.objectPool().blocksInUse(), 0u);
}

// start uses the pointer unchecked, so it must be set after addComponent and before the first
// step.
struct CountsStarts : engine::Component {
    int* starts = nullptr;
    void start() override { ++*starts; }
};

TEST(ObjectPool, AComponentRemovedBeforeItsStartIsNeverStarted) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    int starts = 0;
    auto& doomed = scene.createObject("doomed");
    doomed.addComponent<CountsStarts>().starts = &starts;
    scene.createObject("kept").addComponent<CountsStarts>().starts = &starts;
    doomed.destroy();
    // Removed between frames: a start queue still naming it would call into a freed block.
    scene.endOfFrame();

    // Both components share one counter, so a result of 2 would mean the doomed one was started as
    // well.
    runtime.stepSeconds(kFrame);
    EXPECT_EQ(starts, 1);
}

}  // namespace
