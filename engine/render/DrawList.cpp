/*
 * Records a frame's draw calls as a flat list of commands and replays them in the same order. Each
 * call adds one entry to commands_ and one to textures_, null where there is no texture, so one
 * index serves both. Geometry also copies its vertices and indices into two shared arrays, which
 * its command refers to by offset and count.
 */
#include "render/DrawList.h"

#include <algorithm>

#include "render/Texture.h"

namespace engine {

namespace {

bool SameVertex(const VertexF& a, const VertexF& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

}  // namespace

DrawList::Command DrawList::Make(Kind kind) {
    Command c;
    c.kind = kind;
    return c;
}

void DrawList::Clear() {
    // The four go together: commands hold offsets into the last two and share their index with
    // textures_.
    commands_.clear();
    textures_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Begin(Color clear, bool covered, int outW, int outH, unsigned modes) {
    Command c = Make(Kind::Begin);
    c.color = clear;
    c.flag = covered;
    // Size and modes ride in rect so that comparing commands notices a resize or a changed switch;
    // Play does not read them.
    c.rect = {static_cast<float>(outW), static_cast<float>(outH), static_cast<float>(modes), 0};
    commands_.push_back(c);
    textures_.push_back(nullptr);
}

void DrawList::Fill(RectF rect, Color color) {
    Command c = Make(Kind::Fill);
    c.rect = rect;
    c.color = color;
    commands_.push_back(c);
    textures_.push_back(nullptr);
}

void DrawList::Copy(Texture& texture, RectF rect, Color tint, float angle, bool flipX, bool flipY, const RectF* src) {
    Command c = Make(Kind::Copy);
    c.texture = texture.id();
    c.rect = rect;
    c.color = tint;
    c.angle = angle;
    c.flipX = flipX;
    c.flipY = flipY;
    // Without a source, src keeps its default, so two such copies can compare equal, and the flag
    // has Play pass null.
    c.flag = src != nullptr;
    if (src) c.src = *src;
    commands_.push_back(c);
    textures_.push_back(&texture);
}

void DrawList::Geometry(Texture* texture, std::span<const VertexF> vertices, std::span<const int> indices) {
    Command c = Make(Kind::Geometry);
    c.texture = texture ? texture->id() : 0;
    // Offsets are taken before the append: after a first call with 4 vertices and 6 indices, the
    // next gets first 4 and firstIndex 6. Indices are stored unshifted, since Play hands over just
    // this call's vertices.
    c.first = static_cast<uint32_t>(vertices_.size());
    c.count = static_cast<uint32_t>(vertices.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
    textures_.push_back(texture);
}

void DrawList::Clip(RectF rect) {
    Command c = Make(Kind::Clip);
    c.rect = rect;
    commands_.push_back(c);
    textures_.push_back(nullptr);
}

void DrawList::ClearClip() {
    commands_.push_back(Make(Kind::ClearClip));
    textures_.push_back(nullptr);
}

void DrawList::Play(Renderer& r) const {
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Begin:
                r.ClearOutput(c.color, c.flag);
                break;
            case Kind::Fill:
                r.FillRect(c.rect, c.color);
                break;
            case Kind::Copy:
                // The texture is non-null here because Copy takes it by reference.
                r.DrawTextureEx(*textures_[i], c.rect, c.color, c.angle, c.flipX, c.flipY, c.flag ? &c.src : nullptr);
                break;
            case Kind::Geometry:
                r.DrawGeometry(textures_[i], std::span(vertices_).subspan(c.first, c.count),
                               std::span(indices_).subspan(c.firstIndex, c.indexCount));
                break;
            case Kind::Clip:
                r.SetClip(c.rect);
                break;
            case Kind::ClearClip:
                r.ClearClip();
                break;
        }
    }
}

bool DrawList::operator==(const DrawList& other) const {
    // Offsets and counts are part of the commands, so equal commands divide the shared arrays
    // alike and these can be compared whole. This form of std::equal also returns false when the
    // lengths differ.
    return commands_ == other.commands_ && indices_ == other.indices_ &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(), SameVertex);
}

}  // namespace engine
