#include "platform/StrictJson.h"

#include <algorithm>
#include <utility>

namespace engine {

using nlohmann::json;

namespace {

// Builds the value as nlohmann's own DOM reader does, refusing what StrictJson refuses.
class StrictSax {
public:
    StrictSax(json& root, StrictJson::Error& error) : root_(root), error_(error) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool b) { return Put(b); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& s) { return Put(std::move(s)); }
    bool binary(json::binary_t& b) { return Put(json::binary(std::move(b))); }

    bool start_object(size_t) { return Open(json::object()); }
    bool start_array(size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& k) {
        Level& level = levels_.back();
        // Fail runs while no key is pending, so its path ends at the object and the repeated key
        // is added after it. For {"a":{"b":1,"b":2}} the path becomes a, then b.
        if (level.value->contains(k)) {
            Fail(StrictJson::Fault::DuplicateKey);
            error_.path.push_back({k, 0, false});
            return false;
        }
        level.key = std::move(k);
        level.hasKey = true;
        return true;
    }

    // The parser calls this for faults it finds itself. When one of the callbacks above returns
    // false, parsing just stops and position_ stays 0.
    bool parse_error(size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // 406 is nlohmann's "number overflow": a number beyond a double's range.
        const bool overflow = dynamic_cast<const json::out_of_range*>(&e) != nullptr && e.id == 406;
        Fail(overflow ? StrictJson::Fault::NumberOutOfRange : StrictJson::Fault::Syntax);
        if (overflow) error_.token = token;
        position_ = position;
        return false;
    }

    size_t position() const { return position_; }

private:
    struct Level {
        // Points into the tree under root_. Only the innermost container grows, so its ancestors'
        // elements do not move and the pointers in the stack stay valid.
        json* value;
        std::string key;
        bool hasKey = false;
    };

    // Where the next value goes: the root, the open object under its last key, or the open list.
    json* Place(json&& value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = levels_.back();
        if (level.value->is_object()) {
            json& slot = (*level.value)[level.key];
            slot = std::move(value);
            // The key text is kept, since Fail still names an enclosing level by it. Only the flag
            // is cleared, so a fault before the next key points at the object rather than at this
            // finished entry.
            level.hasKey = false;
            return &slot;
        }
        level.value->push_back(std::move(value));
        return &level.value->back();
    }

    bool Put(json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(json&& container) {
        // With kMaxDepth at 64, the 65th nested container is refused. The test comes before Place,
        // so that container never enters the tree.
        if (levels_.size() >= StrictJson::kMaxDepth) {
            Fail(StrictJson::Fault::TooDeep);
            return false;
        }
        // Place runs before the push, while the parent is still the last level; the new container
        // then becomes the target for what follows.
        levels_.push_back({Place(std::move(container)), {}, false});
        return true;
    }

    bool Close() {
        levels_.pop_back();
        return true;
    }

    void Fail(StrictJson::Fault fault) {
        error_.fault = fault;
        error_.path.clear();
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            const bool innermost = i + 1 == levels_.size();
            if (level.value->is_object()) {
                // Inside a value under a key, or at a value whose key was just read.
                if (!innermost || level.hasKey) error_.path.push_back({level.key, 0, false});
            } else {
                // An open list holds the value being read as its last element; the innermost
                // one is reading its next.
                const size_t size = level.value->size();
                // For {"a":[[1],[2,x the outer list already holds both inner lists, so its step is
                // 2 - 1 = 1. The inner one holds one finished element, so its step is 1 as well,
                // giving a[1][1].
                if (!innermost) {
                    error_.path.push_back({{}, size - 1, true});
                } else {
                    error_.path.push_back({{}, size, true});
                }
            }
        }
    }

    json& root_;
    StrictJson::Error& error_;
    std::vector<Level> levels_;
    size_t position_ = 0;
};

}  // namespace

std::string StrictJson::Error::Problem() const {
    // Added only to the faults that get a line and column; the other two are located by the path
    // alone.
    const std::string where = " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    switch (fault) {
        case Fault::None:
            return "no fault";
        case Fault::Syntax:
            return "not valid JSON" + where;
        case Fault::DuplicateKey:
            return "key given twice";
        case Fault::NumberOutOfRange:
            return "the number " + token + " is out of range" + where;
        case Fault::TooDeep:
            return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }
    return "no fault";
}

namespace {

// Line and column of the character at `offset`, counted from 1.
void Locate(std::string_view text, size_t offset, StrictJson::Error& error) {
    const size_t upTo = std::min(offset, text.size());
    error.line = 1;
    error.column = 1;
    for (size_t i = 0; i < upTo; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

}  // namespace

bool StrictJson::Parse(std::string_view text, json& out, Error& error) {
    out = json();
    error = Error{};
    // nlohmann's reader takes a NUL byte for the end of the text, so a file that is a document
    // followed by a NUL and anything at all would pass. No JSON text holds one (inside a string it
    // must be escaped), so it ends nothing here: it is a fault where it stands.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error.fault = Fault::Syntax;
        Locate(text, nul, error);
        return false;
    }
    StrictSax sax(out, error);
    const bool ok = json::sax_parse(text.begin(), text.end(), &sax);
    if (ok) return true;
    if (error.fault == Fault::None) error.fault = Fault::Syntax;
    if (error.fault == Fault::Syntax || error.fault == Fault::NumberOutOfRange) {
        // Line and column of the last character read.
        Locate(text, sax.position() == 0 ? 0 : sax.position() - 1, error);
    }
    return false;
}

std::string StrictJson::PathText(const std::vector<Step>& path) {
    std::string out;
    for (const Step& step : path) {
        if (step.isIndex) {
            out += "[" + std::to_string(step.index) + "]";
        } else {
            // No dot at the very start, but one after a bracket: a list at the root gives
            // "[0].name".
            if (!out.empty()) out += '.';
            out += step.key;
        }
    }
    return out;
}

}  // namespace engine
