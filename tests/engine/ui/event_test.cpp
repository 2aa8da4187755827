/*
 * Checks who hears an event when its listeners or their owners change. A listener can be tied to a
 * component and is dropped once that component is gone. Listeners may also add and remove others
 * in the middle of an invoke.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace {

struct Listener : engine::Component {
    int calls = 0;
};

TEST(Event, DropsTheListenerOfAnOwnerThatIsGone) {
    engine::Runtime runtime;
    auto& object = runtime.scene().createObject("listener");
    auto& owner = object.addComponent<Listener>();
    engine::Event<int> changed;
    int heard = 0;
    changed.add(owner, [&owner, &heard](int value) {
        ++owner.calls;  // would touch freed memory if called after the removal
        heard = value;
    });
    changed.invoke(3);
    EXPECT_EQ(heard, 3);

    object.destroy();
    changed.invoke(4);
    EXPECT_EQ(heard, 4) << "destroyed, but still there until the frame ends";
    runtime.stepSeconds(1.0 / 60);
    changed.invoke(5);
    EXPECT_EQ(heard, 4);
    // The dead owner's entry is removed, not merely skipped.
    EXPECT_EQ(changed.listenerCount(), 0u);
}

TEST(Event, ListenersChangedDuringAnInvokeWaitOrStaySilent) {
    engine::Event<> clicked;
    std::vector<std::string> heard;
    // Captured by reference and filled in below, so the first listener removes the real id when it
    // runs.
    engine::ListenerId second = 0;
    clicked.add([&] {
        heard.push_back("first");
        clicked.remove(second);
        clicked.add([&] { heard.push_back("added"); });
    });
    second = clicked.add([&] { heard.push_back("second"); });
    clicked.invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

    heard.clear();
    // The first listener adds one more on each invoke, and that one waits for the next. So "added"
    // is heard once here and twice in the third invoke.
    clicked.invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));

    heard.clear();
    // Silences the listener after it within the same invoke, and the one just added by "first"
    // never gets a turn. The second invoke below therefore adds nothing.
    clicked.add([&] { clicked.removeAll(); });
    clicked.add([&] { heard.push_back("after removeAll"); });
    clicked.invoke();
    clicked.invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added", "added"}));
    EXPECT_EQ(clicked.listenerCount(), 0u);
}

TEST(Event, RefusesAnEmptyCall) {
    engine::Event<> clicked;
    // Id 0 stands for a refused listener. Calling an empty std::function would throw, so it must
    // not reach invoke.
    EXPECT_EQ(clicked.add(std::function<void()>{}), 0u);
    clicked.invoke();
    EXPECT_EQ(clicked.listenerCount(), 0u);
}

}  // namespace
