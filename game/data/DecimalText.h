#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the save texts write them: plain decimal integers ("-" for negatives) and reals
// with "." as the decimal point, whatever the locale.
class DecimalText {
public:
    // The whole text must be the number, within 32 bits.
    static bool ParseInt(std::string_view text, int32_t& out);
    // The whole text must be a finite real.
    static bool ParseReal(std::string_view text, float& out);
    // The shortest fixed-point text that reads back as the same real ("2.5", "3.88").
    static std::string Real(float value);
};
