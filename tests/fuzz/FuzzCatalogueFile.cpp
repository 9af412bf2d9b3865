// One catalogue file (KESTRAVA_FUZZ_FILE: tanks.json, premium.json, ...) in place of the authored
// one, the others authored.
//  - A refused file throws only CatalogueError, whose message names a file first (this one, or
//    another that names what this one no longer has) and is one line.
//  - An accepted file written back (as JSON from what was read) loads to the same catalogue.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "CatalogueFingerprint.h"
#include "FuzzCheck.h"
#include "data/Catalogue.h"
#include "data/CatalogueError.h"

using nlohmann::json;

namespace {

constexpr std::string_view kFile = KESTRAVA_FUZZ_FILE;

// The authored files, parsed once.
const std::map<std::string, json, std::less<>>& Authored() {
    static const auto files = [] {
        std::map<std::string, json, std::less<>> out;
        for (std::string_view file : Catalogue::Files) {
            std::ifstream in(std::filesystem::path(KESTRAVA_CONTENT_DIR) / "catalogue" / file, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            out[std::string(file)] = Catalogue::ParseFile(file, text);
        }
        return out;
    }();
    return files;
}

// Parses the text as the file and loads the catalogue with it; false with the message when refused.
bool Load(std::string_view text, json& doc, std::string& fingerprint, std::string& message) {
    try {
        doc = Catalogue::ParseFile(kFile, text);
        const Catalogue cat = Catalogue::Read(
            [&](std::string_view file) -> const json& { return file == kFile ? doc : Authored().find(file)->second; });
        fingerprint = fuzz::CatalogueFingerprint::Of(cat);
        return true;
    } catch (const CatalogueError& e) {
        message = e.what();
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    json doc;
    std::string fingerprint, message;
    if (!Load(fuzz::Text(data, size), doc, fingerprint, message)) {
        // A change to one file may leave another naming what is gone: the message names that one.
        bool named = false;
        for (std::string_view file : Catalogue::Files) named = named || message.rfind(std::string(file) + ": ", 0) == 0;
        FUZZ_CHECK(named, "the message does not name a file: " + message);
        FUZZ_CHECK(fuzz::OneLine(message), "the message breaks its line: " + message);
        return 0;
    }
    json back;
    std::string again;
    FUZZ_CHECK(Load(doc.dump(), back, again, message), "written back, the file is refused: " + message);
    FUZZ_CHECK(back == doc, "written back, the file reads differently");
    FUZZ_CHECK(again == fingerprint, "written back, the catalogue differs");
    return 0;
}
