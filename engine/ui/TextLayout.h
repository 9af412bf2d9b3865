#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Lines of a text broken to a width at spaces and newlines ("\n" or "\r\n"), never inside a word.
struct TextLayout {
    using Measure = std::function<float(std::string_view)>;
    struct Line {
        size_t begin = 0, end = 0;  // bytes of the text, trailing spaces left out
        float width = 0;
    };

    std::vector<Line> lines;
    float lineHeight = 0;
    float widest = 0;

    float height() const { return lineHeight * static_cast<float>(lines.size()); }
    bool FitsIn(float w, float h) const { return widest <= w + 0.01f && height() <= h + 0.01f; }

    // Without wrap only newlines break lines.
    static TextLayout Build(std::string_view text, float maxWidth, bool wrap, float lineHeight, const Measure& measure);
};

}  // namespace engine
