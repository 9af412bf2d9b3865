#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/Color.h"
#include "render/Renderer.h"

namespace engine {

class Texture;

// One frame's drawing as it was asked of the renderer (Renderer::RecordInto), kept so that a frame
// can be compared with the last one shown and drawn only when the two differ. Textures are
// compared by id, which is never reused, so a texture made anew reads as a change even at the old
// address.
class DrawList {
public:
    void Clear();
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }

    // The frame's start: its clear colour, whether the clear is covered, the output it goes to and
    // the renderer's own switches that change how it draws.
    void Begin(Color clear, bool covered, int outW, int outH, unsigned modes);
    void Fill(RectF rect, Color color);
    void Copy(Texture& texture, RectF rect, Color tint, float angle, bool flipX, bool flipY, const RectF* src);
    void Geometry(Texture* texture, std::span<const VertexF> vertices, std::span<const int> indices);
    void Clip(RectF rect);
    void ClearClip();

    // Draws it all onto a renderer that is not recording; the textures must still live.
    void Play(Renderer& r) const;

    // The same drawing, call for call.
    bool operator==(const DrawList& other) const;

private:
    enum class Kind : uint8_t { Begin, Fill, Copy, Geometry, Clip, ClearClip };
    struct Command {
        Kind kind{};
        bool flag = false;  // Begin: covered; Copy: has a source rectangle
        bool flipX = false, flipY = false;
        uint64_t texture = 0;  // id, 0 for none
        RectF rect;            // Begin: output width and height in x, y, the modes in w
        RectF src;
        Color color;
        float angle = 0;
        uint32_t first = 0, count = 0;            // Geometry: vertices
        uint32_t firstIndex = 0, indexCount = 0;  // Geometry: indices
        bool operator==(const Command&) const = default;
    };
    static Command Make(Kind kind);
    std::vector<Command> commands_;
    std::vector<Texture*> textures_;  // by command, to draw with; never compared
    std::vector<VertexF> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
