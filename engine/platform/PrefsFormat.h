#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The preferences file's text. Every value carries its type so a float 1.0 stays a float:
//   {"version":1,"values":{"money":{"int":5500},"x":{"float":0.5},"s":{"string":"hi"}}}
// Strings that are not UTF-8 are kept as {"bytes":"<hex>"}, and keys that are not UTF-8 go to
// "byteKeys": [{"key":"<hex>", <value>}], so any bytes survive. Floats are written with enough
// digits to read back bit for bit; NaN and the infinities as "nan", "inf", "-inf".
class PrefsFormat {
public:
    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value>;

    static constexpr int kVersion = 1;

    static std::string Write(const Values& values);
    // False with `why` set when the text is not a preferences file of this version.
    static bool Read(std::string_view text, Values& values, std::string& why);
    // A fingerprint of the keys, their kinds and their values (FNV-1a, floats by their bits): two
    // stores hold the same state exactly when their digests match, barring a collision.
    static uint64_t Digest(const Values& values);
};

}  // namespace engine
