#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui/widget_factory.h"
#include "screens/Toast.h"

// The battle's short message on a canvas of its own, registered, for tests of
// what answers a press with it.
inline Toast& AddMessageToast(engine::Scene& scene) {
    namespace ui = engine::ui;
    auto& canvas = ui::makeCanvas(scene, "ToastCanvas");
    auto& holder = ui::makeWidget(scene, canvas.transform(), ui::WidgetDef::stretched("Toast"));
    auto& backing = ui::makeImage(scene, holder.transform(),
                                  ui::WidgetDef::centred("ToastBox", {520.0f, 72.0f}, {0.0f, 0.0f}));
    auto& text =
        ui::makeText(scene, backing.transform(), ui::WidgetDef::stretched("ToastText"), std::string(), 28);
    auto& toast = holder.addComponent<Toast>();
    toast.Backing = engine::Handle<ui::Image>(backing);
    toast.MessageText = engine::Handle<ui::Text>(text);
    return toast;
}
