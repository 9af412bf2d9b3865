#include "shell/NotificationHolder.h"

#include "ui/Label.h"

namespace {
// Byte offset of the character after the first `count` characters of UTF-8 text (or its size).
size_t AfterCharacters(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

std::string NotificationHolder::ShortText(const std::string& text) {
    // A cut inside a multi-byte character would leave text the font cannot draw.
    if (AfterCharacters(text, kWholeUpTo) >= text.size()) return text;
    return text.substr(0, AfterCharacters(text, kCutTo)) + "...";
}

void NotificationHolder::Update() {
    if (!fullText.empty() && textToShow.empty()) textToShow = ShortText(fullText);
    engine::Label* label = textObj.get();
    if (label && label->text != textToShow) label->text = textToShow;
}
