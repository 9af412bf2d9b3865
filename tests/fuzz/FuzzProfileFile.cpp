// The profile file (prefs.json) as a bad disk, an old build or an attacker may leave it: the
// format reader, then the profile store loading whatever it accepted.
//  - A refused file changes nothing and says why.
//  - An accepted file written back reads back the same, and the writer's text is its own fixed point.
//  - The store loads any accepted file into a sound profile (money not negative, at most 24 tanks,
//    none twice), logs one line per message, and a profile it saved loads back to itself.
#include <bit>
#include <string>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "platform/Prefs.h"
#include "platform/PrefsFormat.h"

using engine::PrefsFormat;

namespace {

// Floats by their bits, so NaN equals itself and -0 differs from 0.
bool Same(const PrefsFormat::Values& a, const PrefsFormat::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const auto* f = std::get_if<float>(&i->second)) {
            if (std::bit_cast<uint32_t>(*f) != std::bit_cast<uint32_t>(std::get<float>(j->second))) return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

void Store(engine::Prefs& prefs, const PrefsFormat::Values& values) {
    prefs.DeleteAll();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            prefs.SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            prefs.SetFloat(key, *f);
        } else {
            prefs.SetString(key, std::get<std::string>(value));
        }
    }
}

// Loads the values as the store does at start, saves them as it does, and gives what it saved.
PrefsFormat::Values LoadAndSave(fuzz::FuzzWorld& world, const PrefsFormat::Values& values) {
    world.Reset();
    Store(world.engine().prefs(), values);
    world.store().LoadProfile();
    world.CheckGarage();
    world.store().WriteProfileKeys();
    world.CheckLog();
    return world.engine().prefs().values();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const PrefsFormat::Values sentinel{{"kept", 7}};
    PrefsFormat::Values values = sentinel;
    std::string why;
    if (!PrefsFormat::Read(text, values, why)) {
        FUZZ_CHECK(Same(values, sentinel), "a refused file changed the values");
        FUZZ_CHECK(!why.empty(), "a refused file without a reason");
        return 0;
    }
    const std::string written = PrefsFormat::Write(values);
    PrefsFormat::Values back;
    FUZZ_CHECK(PrefsFormat::Read(written, back, why), "the writer's text is refused: " + why);
    FUZZ_CHECK(Same(back, values), "written back, the values read differently");
    FUZZ_CHECK(PrefsFormat::Write(back) == written, "the writer's text is not its own fixed point");

    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get();
    const PrefsFormat::Values saved = LoadAndSave(world, values);
    FUZZ_CHECK(Same(LoadAndSave(world, saved), saved), "a saved profile does not load back to itself");
    return 0;
}
