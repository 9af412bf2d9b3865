#pragma once
#include <string_view>
#include <vector>

// Splitting the save texts into their fields; the pieces point into the text.
class TextFields {
public:
    // Every piece between separators, empty ones included: "a|b|" gives "a", "b", "".
    static std::vector<std::string_view> Split(std::string_view text, char separator) {
        std::vector<std::string_view> pieces;
        size_t start = 0;
        for (;;) {
            const size_t end = text.find(separator, start);
            if (end == std::string_view::npos) {
                pieces.push_back(text.substr(start));
                return pieces;
            }
            pieces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // The cloud text's fields: each is followed by the separator, so a final empty piece is no field.
    static std::vector<std::string_view> SplitTerminated(std::string_view text, char separator) {
        auto pieces = Split(text, separator);
        if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
        return pieces;
    }
};
