#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Log;
class Prefs;
}  // namespace engine

// Reads the profile's preference keys. A key stored as another kind is still read when it
// converts (a real with a whole value, a decimal text, a number as text); each such key, and each
// that cannot be read, is named in a warning. A missing key reads as empty without a word: on a
// fresh profile that is normal, and the caller knows when it is not.
class ProfileReader {
public:
    ProfileReader(const engine::Prefs& prefs, engine::Log& log) : prefs_(prefs), log_(log) {}

    std::optional<int32_t> Int(const std::string& key) const;
    std::optional<float> Real(const std::string& key) const;
    std::optional<std::string> Text(const std::string& key) const;

private:
    void Warn(const std::string& key, const std::string& what) const;

    const engine::Prefs& prefs_;
    engine::Log& log_;
};
