/*
 * Reads two sets of ad identifiers from JSON text and picks the one to run with. Load hands the
 * file's text to Parse, which checks the JSON and then reads the live and test sets through
 * ReadSet and ReadId. Resolve later lays the preferences over the chosen set. Faults in the text
 * or its fields all go into one error string that the caller supplies and checks.
 */
#include "shell/AdManagerSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Prefs.h"
#include "platform/StrictJson.h"

namespace {

// The first fault found is the one reported.
void Fail(std::string& error, const std::string& message) {
    // The caller must pass error in empty, or a new fault goes unreported.
    if (error.empty()) error = message;
}

std::string ReadId(const nlohmann::json& set, const char* setName, const char* field, const std::string& fileName,
                   std::string& error) {
    auto it = set.find(field);
    // The order matters: reading a number as a string would throw, so the type is tested first. In
    // a file ads.json, a live set with appId 5 reports "ads.json: live.appId: expected a non-empty
    // string".
    if (it == set.end() || !it->is_string() || it->get<std::string>().empty()) {
        Fail(error, fileName + ": " + setName + "." + field + ": expected a non-empty string");
        return {};
    }
    return it->get<std::string>();
}

AdUnitIds ReadSet(const nlohmann::json& root, const char* setName, bool withTestDevice, const std::string& fileName,
                  std::string& error) {
    AdUnitIds ids;
    auto it = root.find(setName);
    if (it == root.end() || !it->is_object()) {
        Fail(error, fileName + ": " + setName + ": expected an object");
        return ids;
    }
    ids.appId = ReadId(*it, setName, "appId", fileName, error);
    ids.rewardedUnitId = ReadId(*it, setName, "rewardedUnit", fileName, error);
    // The live set has no test device, so its absence there is not reported.
    if (withTestDevice) ids.testDeviceId = ReadId(*it, setName, "testDevice", fileName, error);
    return ids;
}

}  // namespace

AdUnitIds AdManagerSettings::Resolve(const engine::Prefs& prefs, bool liveUnits) const {
    AdUnitIds ids;
    if (liveUnits) {
        ids.appId = prefs.GetString(kAppIdKey, live.appId);
        ids.rewardedUnitId = prefs.GetString(kRewardedUnitKey, live.rewardedUnitId);
    } else {
        ids.appId = prefs.GetString(kTestAppIdKey, test.appId);
        ids.rewardedUnitId = prefs.GetString(kTestRewardedUnitKey, test.rewardedUnitId);
        ids.testDeviceId = prefs.GetString(kTestDeviceKey, test.testDeviceId);
    }
    return ids;
}

AdManagerSettings AdManagerSettings::Parse(const std::string& text, const std::string& fileName, std::string& error) {
    AdManagerSettings s;
    nlohmann::json root;
    engine::StrictJson::Error fault;
    if (!engine::StrictJson::Parse(text, root, fault)) {
        // A syntax fault has a line and column; the others have a place.
        const std::string where =
            fault.fault == engine::StrictJson::Fault::Syntax ? "" : engine::StrictJson::PathText(fault.path);
        if (fault.fault == engine::StrictJson::Fault::DuplicateKey) {
            Fail(error, fileName + ": " + where + ": given twice");
        } else {
            // An empty place drops its colon too, so a syntax fault reads as file name, colon,
            // problem.
            Fail(error, fileName + ": " + (where.empty() ? "" : where + ": ") + fault.Problem());
        }
        return s;
    }
    // Text such as [] can be valid JSON and still hold no named sets, so it stops here.
    if (!root.is_object()) {
        Fail(error, fileName + ": not a JSON object");
        return s;
    }
    // Both sets are read even when the first has a fault; the error then still names the live one.
    s.live = ReadSet(root, "live", false, fileName, error);
    s.test = ReadSet(root, "test", true, fileName, error);
    return s;
}

AdManagerSettings AdManagerSettings::Load(const std::filesystem::path& file, std::string& error) {
    // Binary mode hands the parser the file's bytes with no line-ending conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(error, file.string() + ": cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parse faults carry the bare file name, while the message above gives the whole path.
    return Parse(text.str(), file.filename().string(), error);
}
