/*
 * Turns a preferences map into JSON text and back, and hashes such a map. Writing appends the text
 * by hand; reading goes through StrictJson into a document, which is then checked member by member
 * into a fresh map. The two directions must agree: IsUtf8 decides both where the writer puts a key
 * or string and what the reader refuses, and ToHex and FromHex carry the bytes that are not text.
 * The functions share no state, so a change to the written layout needs its match in the reading
 * half.
 */
#include "platform/PrefsFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/StrictJson.h"

namespace engine {

using nlohmann::json;

namespace {

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF): what the JSON
// library accepts as text.
bool IsUtf8(std::string_view s) {
    // The bytes are compared as unsigned, since plain char may be signed and 0x80 and above would
    // then come out negative.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
        // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes and F5
        // upwards would pass U+10FFFF, so none of them may lead.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // After E0 a byte below A0 would be overlong, and after ED one above 9F a surrogate:
            // ED A0 80, which would be U+D800, fails on its second byte.
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Has to come before p[1] is read: E2 82 at the end of the text leaves end - p at 2 with
        // `more` at 2, and is refused instead of read past.
        if (end - p <= more) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        }
        p += more + 1;
    }
    return true;
}

std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that c >> 4 stays within 0 to 15 as an index: 0xC3 gives "c3".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Only the lower-case digits ToHex writes, so each byte string has one spelling.
bool FromHex(const std::string& hex, std::string& out) {
    // Two digits make one byte, so an odd count cannot be whole. When a bad digit turns up later,
    // `out` is left partly filled; callers use it only after true.
    if (hex.size() % 2) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
    }
    return true;
}

// Narrowing that rounds the way the hardware does but stays defined: numbers just past the largest
// float still round to it, anything further would be infinity and is refused.
bool NarrowToFloat(double d, float& out) {
    // The largest float is 2^128 - 2^104, so halfway to 2^128 is 2^128 - 2^103. A tie there rounds
    // to the even neighbour, which is 2^128, hence >= in the test. Between the two a plain cast
    // would be undefined, so the largest float is given with d's sign.
    const double max = std::numeric_limits<float>::max();
    const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);  // halfway past the largest float
    if (!std::isfinite(d) || std::fabs(d) >= overflow) return false;
    out = std::fabs(d) > max ? static_cast<float>(std::copysign(max, d)) : static_cast<float>(d);
    return true;
}

// The shortest decimal that reads back as the same float, so the file shows 0.1 rather than
// 0.10000000149011612; the plain widening is the fallback whenever that would not read back exactly.
json FloatJson(float f) {
    // JSON has no number for NaN or the infinities, so they become the strings that ReadFloat
    // looks for.
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char buf[64];
    auto written = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    double shortest = 0;
    auto read = std::from_chars(buf, written.ptr, shortest);
    float back = 0;
    // The largest float prints as 3.4028235e+38, slightly above its exact value, and passes
    // because NarrowToFloat brings it back down. Comparing bits instead of values keeps -0.0 apart
    // from 0.0.
    if (written.ec == std::errc() && read.ec == std::errc() && NarrowToFloat(shortest, back) &&
        std::bit_cast<uint32_t>(back) == std::bit_cast<uint32_t>(f)) {
        d = shortest;
    }
    return d;
}

// The text is written directly, laid out exactly as the JSON library's dump(2) lays it out (members
// in key order, two spaces a level), at a fraction of the cost of building a document first.
void AppendQuoted(std::string& out, std::string_view text) {
    static const char digits[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // With a signed char, the bytes of multi-byte UTF-8 would count as below 0x20 and be
        // escaped one by one; unsigned, they pass through as they are. The text must already be
        // UTF-8.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += digits[c >> 4];
                    out += digits[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendInt(std::string& out, int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits and its
    // error code needs no check.
    char buf[16];
    auto written = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, written.ptr);
}

// One value's typed members at the given indent ("int": 5), then, for a byte key, its "key"
// member in its sorted place.
void AppendValueMembers(std::string& out, const PrefsFormat::Value& value, const std::string* hexKey,
                        std::string_view indent) {
    auto member = [&](std::string_view name) {
        out += indent;
        out += '"';
        out += name;
        out += "\": ";
    };
    // Writes nothing for an entry of "values", which has no hex key. `before` and `after` put the
    // comma on the side where the typed member stands.
    auto keyMember = [&](const char* before, const char* after) {
        if (!hexKey) return;
        out += before;
        member("key");
        AppendQuoted(out, *hexKey);
        out += after;
    };
    if (auto* i = std::get_if<int32_t>(&value)) {
        member("int");
        AppendInt(out, *i);
        keyMember(",\n", "");
    } else if (auto* f = std::get_if<float>(&value)) {
        member("float");
        out += FloatJson(*f).dump();
        keyMember(",\n", "");
    } else {
        const auto& text = std::get<std::string>(value);
        if (IsUtf8(text)) {
            // "key" sorts before "string".
            keyMember("", ",\n");
            member("string");
            AppendQuoted(out, text);
        } else {
            member("bytes");
            AppendQuoted(out, ToHex(text));
            keyMember(",\n", "");
        }
    }
    out += '\n';
}

bool ReadFloat(const json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (s == "inf") {
            out = std::numeric_limits<float>::infinity();
        } else if (s == "-inf") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    // Whole numbers are taken too, so {"float": 1} reads as 1.0; a number that would round to
    // infinity fails in NarrowToFloat.
    if (!j.is_number()) return false;
    return NarrowToFloat(j.get<double>(), out);
}

bool ReadInt(const json& j, int32_t& out) {
    // The parser stores non-negative integers as unsigned. They are tested first because
    // 18446744073709551615 fetched as int64_t would turn into -1 and pass the range check below.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
}

// One entry: an object with exactly one typed member (and, when `skip` is given, that member too).
bool ReadValue(const json& entry, const char* skip, PrefsFormat::Value& out) {
    // The count refuses {"int": 1, "float": 2} before either is read. With `skip`, the caller has
    // already checked that this member is present, so the other one must be the typed value.
    if (!entry.is_object() || entry.size() != (skip ? 2u : 1u)) return false;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& type = it.key();
        if (skip && type == skip) continue;
        if (type == "int") {
            int32_t i = 0;
            if (!ReadInt(*it, i)) return false;
            out = i;
        } else if (type == "float") {
            float f = 0;
            if (!ReadFloat(*it, f)) return false;
            out = f;
        } else if (type == "string") {
            if (!it->is_string()) return false;
            out = it->get<std::string>();
        } else if (type == "bytes") {
            // The writer keeps UTF-8 text under "string"; "bytes" holds only what is not.
            std::string bytes;
            // "6869" decodes to "hi" and is refused, and so is an empty "bytes", because the empty
            // string counts as UTF-8.
            if (!it->is_string() || !FromHex(it->get<std::string>(), bytes) || IsUtf8(bytes)) return false;
            out = std::move(bytes);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string PrefsFormat::Write(const Values& values) {
    std::string out;
    out.reserve(64 + values.size() * 48);
    out += "{\n";
    // Holds pointers into `values`, which stays unchanged for the whole call.
    std::vector<std::pair<std::string, const Value*>> byteKeys;
    bool first = true;
    // Gathered apart because "byteKeys" sorts before "values" and has to be written first, yet is
    // complete only once the loop has seen each key.
    std::string members;  // of "values"
    for (const auto& [key, value] : values) {
        if (!IsUtf8(key)) {
            byteKeys.emplace_back(ToHex(key), &value);
            continue;
        }
        members += first ? "\n" : ",\n";
        first = false;
        members += "    ";
        AppendQuoted(members, key);
        members += ": {\n";
        AppendValueMembers(members, value, nullptr, "      ");
        members += "    }";
    }
    if (!byteKeys.empty()) {
        out += "  \"byteKeys\": [";
        for (size_t i = 0; i < byteKeys.size(); ++i) {
            out += i == 0 ? "\n" : ",\n";
            out += "    {\n";
            AppendValueMembers(out, *byteKeys[i].second, &byteKeys[i].first, "      ");
            out += "    }";
        }
        out += "\n  ],\n";
    }
    out += "  \"values\": {";
    out += members;
    // With no text keys `first` is still true and the object closes at once as {}, the way dump(2)
    // writes an empty one.
    out += first ? "}" : "\n  }";
    out += ",\n  \"version\": ";
    AppendInt(out, kVersion);
    out += "\n}\n";
    return out;
}

uint64_t PrefsFormat::Digest(const Values& values) {
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    };
    auto mixLength = [&mix](size_t n) { mix(std::to_string(n) + ":"); };
    // The map iterates in key order, so the order of insertion does not affect the result. Key "a"
    // feeds in "1:ai5" for the int 5 and "1:as2:bc" for the string "bc"; the letter keeps an int 5
    // from hashing like the string "5".
    for (const auto& [key, value] : values) {
        mixLength(key.size());
        mix(key);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            mix("i" + std::to_string(*i));
        } else if (const auto* f = std::get_if<float>(&value)) {
            // Going by the bits makes 0.0 and -0.0 differ; 1.0 is mixed in as "f1065353216".
            mix("f" + std::to_string(std::bit_cast<uint32_t>(*f)));
        } else {
            const auto& s = std::get<std::string>(value);
            mix("s");
            mixLength(s.size());
            mix(s);
        }
    }
    return h;
}

bool PrefsFormat::Read(std::string_view text, Values& values, std::string& why) {
    json doc;
    StrictJson::Error error;
    if (!StrictJson::Parse(text, doc, error)) {
        // Problem() does not say which key was repeated, so the path is spelled out here.
        why = error.fault == StrictJson::Fault::DuplicateKey
                  ? "the key \"" + StrictJson::PathText(error.path) + "\" is given twice"
                  : error.Problem();
        return false;
    }
    // Each test guards the next, since operator[] on a missing member would add a null to the
    // document. A version of 1.0 is refused as not an integer. Checking this before the member
    // names lets a file of another version be reported as such.
    if (!doc.is_object() || !doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<int64_t>() != kVersion) {
        why = "no \"version\": " + std::to_string(kVersion);
        return false;
    }
    if (!doc.contains("values") || !doc["values"].is_object()) {
        why = "no \"values\" object";
        return false;
    }
    for (const auto& item : doc.items()) {
        if (item.key() != "version" && item.key() != "values" && item.key() != "byteKeys") {
            why = "unknown member \"" + item.key() + "\"";
            return false;
        }
    }
    // Entries collect here, so a failure further down leaves the caller's `values` as it was.
    Values read;
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
        Value value;
        if (!ReadValue(*it, nullptr, value)) {
            why = "bad value for key \"" + it.key() + "\"";
            return false;
        }
        read[it.key()] = std::move(value);
    }
    // Optional, as the writer leaves the list out when every key is text.
    if (doc.contains("byteKeys")) {
        const json& list = doc["byteKeys"];
        if (!list.is_array()) {
            why = "\"byteKeys\" is not a list";
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string where = "entry " + std::to_string(i) + " of \"byteKeys\"";
            std::string key;
            Value value;
            // The order matters: ReadValue relies on "key" being present, and `key` is usable only
            // once FromHex has succeeded.
            if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
                !FromHex(entry["key"].get<std::string>(), key) || !ReadValue(entry, "key", value)) {
                why = "bad " + where;
                return false;
            }
            // Only keys the writer could not put in "values" belong here; anything else would
            // override or shadow a value read there.
            if (IsUtf8(key)) {
                why = where + " holds a key that is UTF-8 text (\"" + key + "\"), which belongs in \"values\"";
                return false;
            }
            // StrictJson catches repeats within one object, but these keys sit in separate list
            // entries. Keys from "values" are UTF-8 and cannot match here.
            if (read.count(key)) {
                why = where + " repeats an earlier key";
                return false;
            }
            read[key] = std::move(value);
        }
    }
    values = std::move(read);
    return true;
}

}  // namespace engine
