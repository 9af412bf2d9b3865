// One conquest territory as the cloud text carries it ("power/health/tier/owner/index").
//  - A refused text names its fault and leaves the record it was given alone.
//  - An accepted text written back parses to the same record, and the writer's text is its own
//    fixed point.
//  - Repaired, an accepted record lies within its bounds, with one warning per value changed, and a
//    second repair changes nothing.
#include <string>

#include "FuzzCheck.h"
#include "core/Log.h"
#include "data/TerritoryText.h"

namespace {

bool Same(const TerritoryText::Record& a, const TerritoryText::Record& b) {
    return a.power == b.power && a.health == b.health && a.tier == b.tier && a.owner == b.owner && a.index == b.index;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    const TerritoryText::Record untouched{-7, -7, -7, "untouched", -7};
    TerritoryText::Record record = untouched;
    std::string why;
    if (TerritoryText::Parse(text, record, why)) {
        FUZZ_CHECK(record.index >= 0 && record.index <= 8, "an index outside 0..8 was taken: " + text);
        const std::string written = TerritoryText::Write(record);
        TerritoryText::Record back;
        FUZZ_CHECK(TerritoryText::Parse(written, back, why), "the writer's text is refused: " + why);
        FUZZ_CHECK(Same(back, record), "written back, the territory reads differently: " + written);
        FUZZ_CHECK(TerritoryText::Write(back) == written, "the writer's text is not its own fixed point: " + written);

        engine::Log log;
        log.SetEchoToStderr(false);
        size_t warnings = 0;
        auto listener = log.Subscribe([&](const engine::LogEntry&) { ++warnings; });
        size_t outside = 0;
        for (const auto& f : TerritoryText::kFields) outside += record.*f.member < f.low || record.*f.member > f.high;
        TerritoryText::Repair(record, "Cloud save value", log);
        FUZZ_CHECK(warnings == outside, "a warning for each value repaired, none for the rest: " + written);
        for (const auto& f : TerritoryText::kFields) {
            FUZZ_CHECK(record.*f.member >= f.low && record.*f.member <= f.high, "repaired out of bounds: " + written);
        }
        const TerritoryText::Record repaired = record;
        TerritoryText::Repair(record, "Cloud save value", log);
        FUZZ_CHECK(Same(record, repaired) && warnings == outside, "a second repair changed something: " + written);
    } else {
        FUZZ_CHECK(!why.empty(), "a refused text without a reason");
        FUZZ_CHECK(Same(record, untouched), "a refused text changed the record: " + text);
    }
    return 0;
}
