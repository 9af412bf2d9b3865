/*
 * Scans the text once, copying bytes to plain and recording each link as offsets into plain, not
 * into the source. A tag that does not fit the current state is copied as ordinary text: an
 * opening tag inside an open link, a closing tag without one, or an opening tag with no '>' after
 * it.
 */
#include "ui/TextMarkup.h"

namespace engine {

TextMarkup TextMarkup::Parse(std::string_view text) {
    TextMarkup out;
    constexpr std::string_view kOpen = "<link=";
    constexpr std::string_view kClose = "</link>";
    std::optional<Link> open;
    size_t i = 0;
    while (i < text.size()) {
        if (!open && text.substr(i, kOpen.size()) == kOpen) {
            const size_t end = text.find('>', i + kOpen.size());
            if (end != std::string_view::npos) {
                std::string_view id = text.substr(i + kOpen.size(), end - i - kOpen.size());
                // Quotes come off only as a matching pair; the size check keeps a lone quote from
                // counting as both ends.
                if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
                    id = id.substr(1, id.size() - 2);
                }
                open = Link{out.plain.size(), 0, std::string(id)};
                i = end + 1;
                continue;
            }
        }
        if (open && text.substr(i, kClose.size()) == kClose) {
            open->end = out.plain.size();
            // A link showing "bc" after a plain "a" spans 1 to 3; one that shows nothing is
            // dropped.
            if (open->end > open->begin) out.links.push_back(*open);
            open.reset();
            i += kClose.size();
            continue;
        }
        out.plain += text[i++];
    }
    // An unclosed link runs to the end, as written.
    if (open && out.plain.size() > open->begin) {
        open->end = out.plain.size();
        out.links.push_back(*open);
    }
    return out;
}

const TextMarkup::Link* TextMarkup::LinkAtByte(size_t index) const {
    for (const Link& l : links) {
        if (index >= l.begin && index < l.end) return &l;
    }
    return nullptr;
}

}  // namespace engine
