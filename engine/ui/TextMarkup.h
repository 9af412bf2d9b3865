#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Label text with its link tags taken out: "<link=ID>shown</link>" (or <link="ID">) becomes
// "shown", remembered as a span of the plain text carrying ID.
struct TextMarkup {
    struct Link {
        size_t begin = 0, end = 0;  // bytes of plain
        std::string id;
    };
    std::string plain;
    std::vector<Link> links;

    static TextMarkup Parse(std::string_view text);
    // The link covering a byte of the plain text.
    const Link* LinkAtByte(size_t index) const;
};

}  // namespace engine
