/*
 * Turns a saved game into JSON text and back, and loads one from disk. Read looks at the file's
 * kind and size before taking in its bytes, then hands the text to Parse. Parse checks the format
 * mark, then the version, then the fields, so a foreign file is told apart from a damaged one.
 */
#include "platform/SlotFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/StrictJson.h"

namespace engine {

namespace {

// Converts nothing: a number or null under the key fails just as a missing key does, and out is
// then left as it was.
bool ReadString(const nlohmann::json& root, const char* key, std::string& out) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::string SlotFile::Format(const Contents& contents) {
    nlohmann::json root = nlohmann::json::object();
    root["format"] = kFormat;
    root["version"] = kVersion;
    root["name"] = contents.name;
    root["description"] = contents.description;
    root["playedSeconds"] = contents.playedSeconds;
    root["data"] = contents.data;
    // Bytes that are not UTF-8 (never in our ASCII text) are replaced rather than thrown over.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

SlotStatus SlotFile::Parse(const std::string& text, Contents& out, std::string& why) {
    nlohmann::json root;
    StrictJson::Error fault;
    if (!StrictJson::Parse(text, root, fault) || !root.is_object()) {
        why = "not a saved game of ours (not a JSON object)";
        return SlotStatus::NotOurSlot;
    }
    std::string format;
    if (!ReadString(root, "format", format) || format != kFormat) {
        why = "not a saved game of ours (no format mark)";
        return SlotStatus::NotOurSlot;
    }
    auto version = root.find("version");
    // The kind is tested before get, which throws on a string. A version written as 1.0 is a float
    // and is refused too.
    if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
        why = "a saved game of another version";
        return SlotStatus::SlotUnreadable;
    }
    // Filled aside and moved to out only at the end, so a failed parse leaves the caller's
    // contents untouched.
    Contents read;
    auto played = root.find("playedSeconds");
    if (!ReadString(root, "name", read.name) || !ReadString(root, "description", read.description) ||
        !ReadString(root, "data", read.data) || played == root.end() || !played->is_number() ||
        !(played->get<double>() >= 0)) {
        why = "a damaged saved game (a field is missing or of the wrong kind)";
        return SlotStatus::SlotUnreadable;
    }
    read.playedSeconds = played->get<double>();
    out = std::move(read);
    return SlotStatus::Success;
}

SlotStatus SlotFile::Read(const std::filesystem::path& file, Contents& out, std::string& why) {
    std::error_code ec;
    // Looks at the path itself without following a link, so a link is turned away below even when
    // it points to a regular file.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        why = "no such file";
        return SlotStatus::SlotMissing;
    }
    // A link or a folder at the slot's place was not put there by us.
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return SlotStatus::NotOurSlot;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxBytes) {
        why = ec ? "cannot tell its size: " + ec.message() : "bigger than any saved game of ours";
        return SlotStatus::SlotUnreadable;
    }
    // Streaming an empty file into text would set its fail bit and look like a read error. Parse
    // refuses the empty text as not JSON, giving NotOurSlot instead.
    if (size == 0) return Parse("", out, why);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        why = "cannot be read";
        return SlotStatus::SlotUnreadable;
    }
    return Parse(text.str(), out, why);
}

}  // namespace engine
