#pragma once
#include "core/SdlPtr.h"

namespace engine {

// A picture's pixels in the order textures are made from (straight-alpha ARGB8888), taken over
// from a surface of another 32-bit order by swapping its channels in place, so a large picture is
// never held twice on its way to a texture. Made and dropped on any thread.
class ArgbImage {
public:
    ArgbImage() = default;
    // Takes the surface over; one of another pixel layout is converted into a copy.
    explicit ArgbImage(SurfacePtr surface);
    // A transparent w x h picture (at least 1 x 1).
    static ArgbImage Transparent(int w, int h);

    // ARGB8888, or null for an empty image (the surface could not be made).
    SDL_Surface* surface() const { return view_ ? view_.get() : pixels_.get(); }
    explicit operator bool() const { return surface() != nullptr; }

    // Hands the memory of the rows above y back to the system, in whole pages: a large picture
    // copied into its texture band by band is never held twice. Those rows are not to be read again.
    void ReleaseRowsAbove(int y);

private:
    SurfacePtr pixels_;  // owns the memory
    SurfacePtr view_;    // ARGB8888 over pixels_' memory, when that surface was of another order
    long released_ = 0;  // bytes from the start of the rows given back
};

}  // namespace engine
