/*
 * Converts numbers with from_chars and to_chars, which ignore the locale, so a save reads the same
 * on every device. Both parsers write the output only on success.
 */
#include "data/DecimalText.h"

#include <charconv>
#include <cmath>

bool DecimalText::ParseInt(std::string_view text, int32_t& out) {
    const char* end = text.data() + text.size();
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Reaching the end matters: "12x" parses as 12 but stops early, so it is refused.
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool DecimalText::ParseReal(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string DecimalText::Real(float value) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "nan";  // only a value no reader takes is this long
    return std::string(buf, ptr);
}
