#pragma once
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Label;
}

// On each shown notification: keeps the whole message and puts a cut version on the label.
class NotificationHolder : public engine::Component {
public:
    static constexpr size_t kWholeUpTo = 83;
    static constexpr size_t kCutTo = 80;

    std::string textToShow;
    std::string fullText;
    engine::Ref<engine::Label> textObj;

    void Update() override;

    // Whole up to 83 characters, else the first 80 and "...". Counts characters, not bytes.
    static std::string ShortText(const std::string& text);
};
