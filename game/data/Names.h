/*
 * Folds only the letters A to Z, byte by byte and without the locale, so other bytes must match
 * exactly. Lower and SameIgnoringCase must fold alike, or lowered keys and direct comparisons
 * would disagree.
 */
#pragma once
#include <string>
#include <string_view>

// Tank names join records to their catalogue entries ignoring letter case.
class Names {
public:
    static std::string Lower(std::string_view s) {
        std::string out(s);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        // Folding never changes the length, so different sizes cannot match.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (LowerChar(a[i]) != LowerChar(b[i])) return false;
        }
        return true;
    }

private:
    static char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};
