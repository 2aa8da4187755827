#include "scenes/Labels.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/ScreenLayout.h"
#include "scenes/WidgetPlacing.h"
#include "text/LanguaageSettext.h"
#include "text/LanguageMgr.h"

namespace scenes {

engine::ui::Text& MakeLabel(engine::Scene& scene, engine::Transform& parent, const engine::ui::WidgetDef& def,
                            int index, int fontSize) {
    auto& label = engine::ui::makeText(scene, parent, def, "", fontSize);
    label.setAlignment(engine::ui::TextAlignment::MiddleCenter);
    SetLabelIndex(label, index);
    return label;
}

void SetLabelIndex(engine::ui::Text& label, int index) {
    engine::GameObject& object = label.gameObject();
    auto* setter = object.getComponent<LanguaageSettext>();
    if (setter == nullptr) {
        setter = &object.addComponent<LanguaageSettext>();
    }
    setter->index = index;
    // Careful: outside a scene's construction the setter woke inside addComponent,
    // before it had its index, and filled the label with row 0.
    if (auto* texts = LanguageMgr::current.get()) {
        label.setText(texts->GetMsg(index));
    }
}

engine::ui::Button& MakeLabelledButton(engine::Scene& scene, engine::Transform& parent,
                                       const engine::ui::WidgetDef& def, int index, int fontSize,
                                       glm::vec4 colour) {
    auto& button = engine::ui::makeButton(scene, parent, def, colour);
    MakeLabel(scene, button.transform(), engine::ui::WidgetDef::stretched(def.name + "Label"), index,
              fontSize);
    return button;
}

engine::ui::Button& MakeCloseButton(engine::Scene& scene, engine::Transform& window,
                                    engine::ui::WidgetDef def, glm::vec4 colour) {
    def.name = layout::kCloseButtonName;
    auto& button = engine::ui::makeButton(scene, window, def, colour);
    Label(scene, button.transform(), engine::ui::WidgetDef::stretched(def.name + "Label"), 30).setText("X");
    return button;
}

}  // namespace scenes
