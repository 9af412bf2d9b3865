/*
 * Turns a "|"-separated cloud save text into a Profile, or refuses it whole. Read first compares
 * the field count with ExpectedFields, then walks the fields by position: plain values, contract
 * flags, tank slots, territories. Numbers go through DecimalText, tanks through TankText and
 * territories through TerritoryText. The first fault ends the read with an empty result and a
 * reason, so a caller never gets a half-filled profile.
 */
#include "data/CloudText.h"

#include "data/DecimalText.h"
#include "data/ProfileKeys.h"
#include "data/TankText.h"
#include "data/TerritoryText.h"
#include "data/TextFields.h"

namespace {

// The profile values the cloud text carries, in their order.
std::vector<const ProfileValue*> CloudValues() {
    std::vector<const ProfileValue*> values;
    for (const auto& value : ProfileKeys::kValues) {
        if (value.inCloud) values.push_back(&value);
    }
    return values;
}

// "field 5 (SLS2)": fields count from 0 in reading order.
std::string FieldName(size_t field, size_t contracts) {
    // These boundaries must match the ones in Read, or messages name the wrong field. With 3 plain
    // values, 10 contracts and 24 slots, contracts start at 3, tanks at 13 and territories at 37,
    // so field 14 is "tank 1".
    const size_t firstContract = ProfileKeys::kCloudValues;
    const size_t firstTank = firstContract + contracts;
    const size_t firstTerritory = firstTank + ProfileKeys::kGarageSlots;
    std::string name;
    if (field < firstContract) {
        name = CloudValues()[field]->key;
    } else if (field < firstTank) {
        name = ProfileKeys::ContractKey(field - firstContract);
    } else if (field < firstTerritory) {
        name = "tank " + std::to_string(field - firstTank);
    } else {
        name = "territory " + std::to_string(field - firstTerritory);
    }
    return "field " + std::to_string(field) + " (" + name + ")";
}

// Only validates: the parsed record is dropped, and Read keeps the original text for the territory
// reader.
bool ReadTerritory(std::string_view text, std::string& why) {
    TerritoryText::Record record;
    return TerritoryText::Parse(text, record, why);
}

}  // namespace

size_t CloudText::ExpectedFields(size_t contracts) {
    return contracts + ProfileKeys::kCloudFieldsBesideContracts;
}

size_t CloudText::FieldCount(std::string_view text) {
    return TextFields::SplitTerminated(text, '|').size();
}

std::optional<CloudText::Profile> CloudText::Read(std::string_view text, size_t contracts, std::string& why) {
    const auto fields = TextFields::SplitTerminated(text, '|');
    // Everything below indexes by position, so the count has to be right before any field is
    // touched.
    if (fields.size() != ExpectedFields(contracts)) {
        why = "it has " + std::to_string(fields.size()) + " fields, not " + std::to_string(ExpectedFields(contracts));
        return std::nullopt;
    }
    Profile profile;
    const size_t firstContract = ProfileKeys::kCloudValues;
    const size_t firstTank = firstContract + contracts;
    const size_t firstTerritory = firstTank + ProfileKeys::kGarageSlots;
    const auto values = CloudValues();
    for (size_t f = 0; f < firstTank; ++f) {
        int32_t value = 0;
        if (!DecimalText::ParseInt(fields[f], value)) {
            why = FieldName(f, contracts) + " is not a number";
            return std::nullopt;
        }
        if (f >= firstContract) {
            profile.contracts.push_back(value);
            continue;
        }
        // values[f] relies on CloudValues yielding at least kCloudValues entries, in the order the
        // text was written.
        switch (values[f]->id) {
            case ProfileKeys::Value::Money:
                profile.money = value;
                break;
            case ProfileKeys::Value::Muted:
                profile.muted = value;
                break;
            case ProfileKeys::Value::Tutorial:
                profile.tutorial = value;
                break;
            // Must still be a valid number if present, but its value is not carried into the
            // profile.
            case ProfileKeys::Value::LoggedIn:
                break;
        }
    }
    for (size_t f = firstTank; f < firstTerritory; ++f) {
        // A new Tank per slot, because the list keeps the pointer.
        auto tank = std::make_shared<Tank>();
        std::string part;
        switch (TankText::Parse(fields[f], *tank, part)) {
            // An empty slot adds nothing, so list positions can differ from slot numbers: with
            // slots 0 and 2 filled, slot 2's tank lands at index 1.
            case TankText::Read::None:
                break;
            case TankText::Read::Refused:
                why = FieldName(f, contracts) + " " + part;
                return std::nullopt;
            case TankText::Read::Tank:
                profile.tanks.push_back(std::move(tank));
                break;
        }
    }
    for (size_t f = firstTerritory; f < fields.size(); ++f) {
        std::string part;
        if (!ReadTerritory(fields[f], part)) {
            why = FieldName(f, contracts) + " " + part;
            return std::nullopt;
        }
        profile.territories.emplace_back(fields[f]);
    }
    return profile;
}
