#include "ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {
size_t TrimEnd(std::string_view text, size_t begin, size_t end) {
    while (end > begin && text[end - 1] == ' ') --end;
    return end;
}
}  // namespace

TextLayout TextLayout::Build(std::string_view text, float maxWidth, bool wrap, float lineHeight,
                             const Measure& measure) {
    TextLayout out;
    out.lineHeight = lineHeight;
    auto emit = [&](size_t b, size_t e) {
        e = TrimEnd(text, b, e);
        const float w = e > b ? measure(text.substr(b, e - b)) : 0.f;
        out.lines.push_back({b, e, w});
        out.widest = std::max(out.widest, w);
    };
    size_t paragraph = 0;
    while (true) {
        const size_t nl = text.find('\n', paragraph);
        size_t paraEnd = nl == std::string_view::npos ? text.size() : nl;
        // "\r\n" is one line break, as texts written on other systems end their lines.
        if (nl != std::string_view::npos && paraEnd > paragraph && text[paraEnd - 1] == '\r') --paraEnd;
        size_t lineStart = paragraph;
        if (wrap) {
            // Greedy: take words while the line still fits; a lone word too wide keeps its own line.
            size_t lineEnd = lineStart;  // end of the last word taken
            size_t pos = lineStart;
            while (pos < paraEnd) {
                size_t wordStart = pos;
                while (wordStart < paraEnd && text[wordStart] == ' ') ++wordStart;
                if (wordStart >= paraEnd) break;
                size_t wordEnd = text.find(' ', wordStart);
                if (wordEnd == std::string_view::npos || wordEnd > paraEnd) wordEnd = paraEnd;
                const bool empty = lineEnd == lineStart;
                if (!empty && measure(text.substr(lineStart, wordEnd - lineStart)) > maxWidth) {
                    emit(lineStart, lineEnd);
                    lineStart = wordStart;
                }
                lineEnd = wordEnd;
                pos = wordEnd;
            }
            emit(lineStart, std::max(lineEnd, lineStart));
        } else {
            emit(lineStart, paraEnd);
        }
        if (nl == std::string_view::npos) break;
        paragraph = nl + 1;
    }
    return out;
}

}  // namespace engine
