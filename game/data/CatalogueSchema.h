#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/StrictJson.h"

// Every key, type and range of the catalogue files, declared in one place, and the check of a
// parsed file against it. Problems throw CatalogueError naming the file, the entry and the field.
class CatalogueSchema {
public:
    enum class Type { Integer, Real, Text, Bool, Choice, IntegerList, TextList, EntryList, Object };
    struct Entry;
    struct Field {
        std::string_view name = {};
        Type type = Type::Text;
        // Range of a number or of a list's numbers.
        double min = 0;
        double max = 0;
        // Length range of a list.
        int minCount = 0;
        int maxCount = 0;
        std::vector<std::string_view> choices = {};
        // Replaces the generated description of what is expected.
        std::string_view expected = {};
        bool required = true;
        // The shape of each entry of an entry list, or of an object.
        const Entry* entry = nullptr;
    };
    struct Entry {
        // The field that names an entry in messages; without one, entries are named by position.
        std::string_view key = {};
        std::vector<Field> fields = {};
    };

    // The top-level object of a catalogue file; throws std::out_of_range for an unknown file.
    static const Entry& File(std::string_view file);
    // Checks a parsed file against its schema.
    static void Check(std::string_view file, const nlohmann::json& value);
    // "expected ..." text for a field, as the messages use it.
    static std::string Expected(const Field& field);
    // The entry and the field a path into a file leads to, named as the messages name them; `read`
    // is what was read of the file, so an entry goes by its key when that came before the fault.
    static std::pair<std::string, std::string> Locate(std::string_view file,
                                                      const std::vector<engine::StrictJson::Step>& path,
                                                      const nlohmann::json& read);
    // "<file>: entry <entry> field "<field>": <problem>", leaving out an empty entry or field.
    // Control characters from the file are escaped, so the message stays one line.
    static std::string Message(std::string_view file, std::string_view entry, std::string_view field,
                               std::string_view problem);
};
