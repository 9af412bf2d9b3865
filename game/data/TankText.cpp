/*
 * Turns a tank into slash-joined text and reads it back. Both directions walk the same part table,
 * so the order of the parts is set in one place: an entry of 0 or more is an index into
 * kTankFields, a negative one marks a health cost. The type of the field's member pointer then
 * picks the conversion. Parse fills the tank as it goes, part by part.
 */
#include "data/TankText.h"

#include <type_traits>

#include "data/DecimalText.h"
#include "data/Tank.h"
#include "data/TextFields.h"

namespace {

// Cost parts must form one unbroken run starting at kTextCosts.textPart, because the code takes a
// cost's index as the part minus that start.
constexpr auto kTextParts = ProfileKeys::TextParts();

// Joins several lambdas into one callable, so std::visit picks the one whose parameter matches the
// member's type; a type without a lambda does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string PartName(int32_t part) {
    const int32_t field = kTextParts[static_cast<size_t>(part)];
    if (field >= 0) return ProfileKeys::kTankFields[static_cast<size_t>(field)].key;
    return std::string(ProfileKeys::kTextCosts.key) + std::to_string(part - ProfileKeys::kTextCosts.textPart);
}

std::string NotANumber(int32_t part) {
    return "part " + std::to_string(part) + " (" + PartName(part) + ") is not a number";
}

}  // namespace

std::string TankText::Write(const Tank& tank, std::string_view name, const Costs& hCosts) {
    std::string text;
    text.reserve(160);
    for (int32_t part = 0; part < ProfileKeys::kTankTextParts; ++part) {
        // The slash goes before each part but the first, since a trailing one would make Split see
        // an extra empty part.
        if (part > 0) text += '/';
        const int32_t field = kTextParts[static_cast<size_t>(part)];
        if (field < 0) {
            text += std::to_string(hCosts[static_cast<size_t>(part - ProfileKeys::kTextCosts.textPart)]);
            continue;
        }
        if (field == ProfileKeys::kNameField) {
            text += name;
            continue;
        }
        std::visit(Overloaded{
                       [&](std::string Tank::*m) { text += tank.*m; },
                       [&](int32_t Tank::*m) { text += std::to_string(tank.*m); },
                       [&](float Tank::*m) { text += DecimalText::Real(tank.*m); },
                       [&](bool Tank::*m) { text += tank.*m ? "True" : "False"; },
                   },
                   ProfileKeys::kTankFields[static_cast<size_t>(field)].member);
    }
    return text;
}

TankText::Read TankText::Parse(std::string_view text, Tank& out, std::string& why) {
    const auto parts = TextFields::Split(text, '/');
    // Split gives at least one piece, so parts[0] exists even for empty text. This test must
    // precede the count, which would refuse a lone "none".
    if (parts[0] == ProfileKeys::kNoTank) return Read::None;
    if (parts.size() != ProfileKeys::kTankTextParts) {
        why = "has " + std::to_string(parts.size()) + " parts, not " + std::to_string(ProfileKeys::kTankTextParts);
        return Read::Refused;
    }
    if (parts[0].empty()) {
        why = "part 0 (name) is empty";
        return Read::Refused;
    }
    // Costs are appended below, so old entries must go first, or a reused tank would keep them
    // ahead of the new ones.
    for (auto* list : {&out.h_upgrade_cost, &out.d_upgrade_cost, &out.p_upgrade_cost, &out.a_upgrade_cost,
                       &out.r_upgrade_cost, &out.aim_upgrade_cost}) {
        if (*list) (*list)->clear();
    }
    for (int32_t part = 0; part < ProfileKeys::kTankTextParts; ++part) {
        const std::string_view piece = parts[static_cast<size_t>(part)];
        const int32_t field = kTextParts[static_cast<size_t>(part)];
        if (field < 0) {
            int32_t cost = 0;
            if (!DecimalText::ParseInt(piece, cost)) {
                why = NotANumber(part);
                return Read::Refused;
            }
            // All six lists get the health costs: the text carries no others.
            for (const auto& track : ProfileKeys::kCostTracks) {
                auto& list = out.*track.member;
                if (!list) list = std::make_shared<std::vector<int32_t>>();
                list->push_back(cost);
            }
            continue;
        }
        // Text and bool fields accept whatever the piece holds, so only a number can fail here;
        // "true" in a bool field reads as false.
        const bool ok = std::visit(Overloaded{
                                       [&](std::string Tank::*m) {
                                           out.*m = std::string(piece);
                                           return true;
                                       },
                                       [&](int32_t Tank::*m) { return DecimalText::ParseInt(piece, out.*m); },
                                       [&](float Tank::*m) { return DecimalText::ParseReal(piece, out.*m); },
                                       // Only the exact text counts as true, as the game always wrote it.
                                       [&](bool Tank::*m) {
                                           out.*m = piece == "True";
                                           return true;
                                       },
                                   },
                                   ProfileKeys::kTankFields[static_cast<size_t>(field)].member);
        if (!ok) {
            why = NotANumber(part);
            return Read::Refused;
        }
    }
    return Read::Tank;
}
