#pragma once
#include <string>
#include <string_view>

// The cloud slot holds one byte per character: text is encoded to ASCII with "?" for every
// character outside it (a UTF-8 sequence counts as one character, a stray byte as one too), and
// bytes read back outside ASCII read as "?".
class AsciiText {
public:
    static std::string Encode(std::string_view utf8);
    static std::string Decode(std::string_view bytes);
};
