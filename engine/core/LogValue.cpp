/*
 * Walks a value once from front to back and copies or escapes one character at a time. ASCII is
 * settled by its byte value; everything else must first decode as a well-formed UTF-8 sequence.
 * What fails to decode, or decodes to a line-ending control, comes out as hex escapes.
 */
#include "core/LogValue.h"

#include <cstdint>

namespace engine {

namespace {

void Hex(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

// Length of the well-formed UTF-8 sequence at s[i] and its code point, or 0 when there is none.
size_t Utf8Sequence(std::string_view s, size_t i, uint32_t& code) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t length = 0;
    uint32_t min = 0;
    // Bytes 0x80 to 0xc1 cannot start a valid sequence, and those above 0xf4 would pass U+10FFFF.
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2, code = c & 0x1fu, min = 0x80;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3, code = c & 0x0fu, min = 0x800;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4, code = c & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3fu);
    }
    // Refuses overlong forms and surrogates: e0 80 80 decodes to 0, below the 0x800 minimum for
    // three bytes, and ed a0 80 decodes to 0xd800.
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

}  // namespace

std::string LogValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                // Doubled so that a backslash followed by n in the value stays distinct from an
                // escaped line feed.
                case '\\':
                    out += "\\\\";
                    break;
                default:
                    if (c < 0x20 || c == 0x7f) {
                        Hex(out, c);
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        uint32_t code = 0;
        const size_t length = Utf8Sequence(value, i, code);
        // The C1 controls and the Unicode line and paragraph separators end lines too.
        if (length == 0 || (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029) {
            // A malformed sequence costs one byte, so decoding restarts at the very next one. A
            // refused but valid character is escaped whole: U+2028 becomes \xe2\x80\xa8.
            for (size_t k = 0; k < (length == 0 ? 1 : length); ++k) Hex(out, static_cast<unsigned char>(value[i + k]));
            i += length == 0 ? 1 : length;
            continue;
        }
        out.append(value.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace engine
