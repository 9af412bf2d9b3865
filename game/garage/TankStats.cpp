/*
 * Paints a bar segment by segment; an unset segment still counts, so the ones after it keep their
 * position.
 */
#include "garage/TankStats.h"

#include "ui/Image.h"

void TankStats::SetFill(int _value) {
    int i = 1;
    for (const auto& segment : fills) {
        const Picture& shown = _value >= i++ ? Sprite_Filled : Sprite_Empty;
        engine::Image* image = segment.get();
        if (!image) continue;
        if (!shown.sprite.empty()) image->sprite = shown.sprite;
        image->color = shown.color;
    }
}
