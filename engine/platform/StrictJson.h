#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// JSON as our own files are read. nlohmann's parser keeps the last of a key given twice and
// throws its own message for a number too large for a double; here either is refused, as is
// nesting no file of ours needs, and the refusal says where it lies.
class StrictJson {
public:
    // Deeper nesting than any of our files has; it would only cost stack in the code that walks it.
    static constexpr size_t kMaxDepth = 64;

    enum class Fault { None, Syntax, DuplicateKey, NumberOutOfRange, TooDeep };

    // One step of the way to a value: a key of an object or a position in a list.
    struct Step {
        std::string key;
        size_t index = 0;
        bool isIndex = false;
    };

    struct Error {
        Fault fault = Fault::None;
        // Where the fault lies, outermost first: for a key given twice it ends with that key.
        std::vector<Step> path;
        // Of the last character read, counted from 1; 0 when not known (a key given twice).
        size_t line = 0;
        size_t column = 0;
        // The number as written, for NumberOutOfRange.
        std::string token;

        // "key given twice", "not valid JSON (line 3, column 19)", ...
        std::string Problem() const;
    };

    // True with `out` filled when the text is one JSON value and nothing else; otherwise false,
    // `error` says why and `out` holds what was read before the fault (for naming an entry).
    static bool Parse(std::string_view text, nlohmann::json& out, Error& error);

    // "tanks[3].Damage": keys joined by ".", positions in brackets.
    static std::string PathText(const std::vector<Step>& path);
};

}  // namespace engine
