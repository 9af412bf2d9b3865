/*
 * Compares the explanation's page with the last one drawn after each update, and on a change swaps
 * the picture and rewrites the dots.
 */
#include "scenes/menu/ModePageLook.h"

#include <string>

#include "art/MenuArt.h"
#include "menus/TutorialPlayMenu2.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace content {

void ModePageLook::LateUpdate() {
    const TutorialPlayMenu2* explanation = pages.get();
    if (!explanation) return;
    // The panel counts the page it will show next.
    const int page = explanation->phase - 1;
    // A phase of 2 means page 1 is on show: the siege picture and the middle dot filled. A phase
    // of 0 gives -1 and is left alone. This range check also guards the index into kPictures,
    // which must keep one entry per page.
    if (page == shown_ || page < 0 || page >= TutorialPlayMenu2::kPages) return;
    shown_ = page;
    if (engine::Image* image = picture.get()) {
        static constexpr MenuArt::Piece kPictures[] = {MenuArt::Piece::Contracts, MenuArt::Piece::Siege,
                                                       MenuArt::Piece::Conquest};
        const MenuArt::Piece piece = kPictures[page];
        const engine::RectF area = image->rect();
        image->generated = [piece, area](engine::Renderer& r) { return MenuArt::Get(r, piece, area.w, area.h); };
    }
    if (engine::Label* label = marks.get()) {
        std::string dots;
        for (int i = 0; i < TutorialPlayMenu2::kPages; ++i) dots += i == page ? "\u25CF " : "\u25CB ";
        // Drops the space after the last dot, so the marks stay centred.
        dots.pop_back();
        label->text = dots;
    }
}

}  // namespace content
