/*
 * Looks a key up in the preferences, where a value is an int, a float or a string, and tries the
 * kind asked for first. A value of another kind is converted where possible, and Warn logs what
 * was stored next to what was read. An empty optional therefore means either a missing key or,
 * after a warning, a value that would not convert. Nothing is written back, so a mismatched key
 * warns again on the next read.
 */
#include "data/ProfileReader.h"

#include <cmath>
#include <limits>

#include "core/Log.h"
#include "core/LogValue.h"
#include "data/DecimalText.h"
#include "platform/Prefs.h"

// The text in what follows the key directly, so callers pass the rest of a sentence. Only the key
// goes through LogValue here; stored text must have been through it already.
void ProfileReader::Warn(const std::string& key, const std::string& what) const {
    log_.Warning("Saved value " + engine::LogValue(key) + " " + what);
}

std::optional<int32_t> ProfileReader::Int(const std::string& key) const {
    const engine::PrefsFormat::Value* value = prefs_.Find(key);
    if (!value) return std::nullopt;
    if (const auto* i = std::get_if<int32_t>(value)) return *i;
    if (const auto* f = std::get_if<float>(value)) {
        // Within the 32-bit range the truncation is defined; outside it there is no sound number.
        const double d = std::trunc(static_cast<double>(*f));
        // The limits are compared as doubles, which hold each 32-bit integer exactly; as a float
        // the upper one would round up to 2147483648 and let that value reach an undefined cast. A
        // stored 7.9 reads as 7, while 3e9 falls through to the warning.
        if (std::isfinite(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) {
            const auto read = static_cast<int32_t>(d);
            Warn(key, "holds the real " + DecimalText::Real(*f) + ", not an integer; read as " + std::to_string(read));
            return read;
        }
        Warn(key, "holds the real " + DecimalText::Real(*f) + ", which is no 32-bit integer; not read");
        return std::nullopt;
    }
    const auto& text = std::get<std::string>(*value);
    if (int32_t read = 0; DecimalText::ParseInt(text, read)) {
        Warn(key, "holds the text \"" + engine::LogValue(text) + "\", not an integer; read as " + std::to_string(read));
        return read;
    }
    Warn(key, "holds the text \"" + engine::LogValue(text) + "\", not an integer; not read");
    return std::nullopt;
}

std::optional<float> ProfileReader::Real(const std::string& key) const {
    const engine::PrefsFormat::Value* value = prefs_.Find(key);
    if (!value) return std::nullopt;
    if (const auto* f = std::get_if<float>(value)) return *f;
    if (const auto* i = std::get_if<int32_t>(value)) {
        // A float has 24 significant bits, so a large integer may be rounded: 16777217 becomes
        // 16777216.
        const auto read = static_cast<float>(*i);
        Warn(key, "holds the integer " + std::to_string(*i) + ", not a real; read as " + DecimalText::Real(read));
        return read;
    }
    const auto& text = std::get<std::string>(*value);
    if (float read = 0; DecimalText::ParseReal(text, read)) {
        Warn(key, "holds the text \"" + engine::LogValue(text) + "\", not a real; read as " + DecimalText::Real(read));
        return read;
    }
    Warn(key, "holds the text \"" + engine::LogValue(text) + "\", not a real; not read");
    return std::nullopt;
}

// Fails only on a missing key, since a stored number can be given as text: the integer 12 reads as
// "12".
std::optional<std::string> ProfileReader::Text(const std::string& key) const {
    const engine::PrefsFormat::Value* value = prefs_.Find(key);
    if (!value) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    std::string read;
    if (const auto* i = std::get_if<int32_t>(value)) {
        read = std::to_string(*i);
        Warn(key, "holds the integer " + read + ", not a text; read as \"" + read + "\"");
    } else {
        read = DecimalText::Real(std::get<float>(*value));
        Warn(key, "holds the real " + read + ", not a text; read as \"" + read + "\"");
    }
    return read;
}
