#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace testing_support {

// The text of the label at path, or a note that nothing is shown there (so a comparison fails
// with the path in its message).
inline std::string LabelText(engine::Engine& engine, const std::string& path) {
    engine::GameObject* o = engine.Find(path);
    return o ? o->GetComponent<engine::Label>()->text : "<not shown: " + path + ">";
}

// Clicks the button at path as a tap would; a fatal failure when it is not shown or refuses.
inline void ClickButton(engine::Engine& engine, const std::string& path) {
    engine::GameObject* o = engine.Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
}

}  // namespace testing_support
