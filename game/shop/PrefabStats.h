#pragma once
#include <optional>

#include "data/TemplateStats.h"

class Tank;

// The stats a record's player-side battle template starts with, as the catalogue the profile
// store loaded describes that template. Nothing without a template, a store or a catalogue kind.
class PrefabStats {
public:
    static std::optional<TemplateStats> Of(const Tank& tank);
};
