/*
 * Copies both picture sources, so nothing of the former flag remains.
 */
#include "conquest/FlagPicture.h"

#include "ui/Image.h"

void FlagPicture::ApplyTo(engine::Image& image) const {
    image.sprite = sprite;
    image.generated = generated;
}
