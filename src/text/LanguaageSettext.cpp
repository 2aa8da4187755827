#include "text/LanguaageSettext.h"

#include "engine/ui/text.h"
#include "text/LanguageMgr.h"

void LanguaageSettext::awake() { filled_ = Fill(); }

// A label woken before the manager of its own scene (or before its text widget)
// gets a second chance here, when the whole scene is awake; without a manager
// it keeps the text it was built with.
void LanguaageSettext::start() {
    if (!filled_) {
        filled_ = Fill();
    }
}

bool LanguaageSettext::Fill() {
    auto* mgr = LanguageMgr::current.get();
    auto* label = getComponent<engine::ui::Text>();
    if (mgr == nullptr || label == nullptr) {
        return false;
    }
    label->setText(mgr->GetMsg(index));
    return true;
}
