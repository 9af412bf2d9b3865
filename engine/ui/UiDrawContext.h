#pragma once
#include <optional>
#include <vector>

#include "render/Renderer.h"

namespace engine {

// What widgets draw through: the renderer plus nested clipping (a scroll view inside a scroll
// view clips to the overlap of both).
class UiDrawContext {
public:
    explicit UiDrawContext(Renderer& renderer) : renderer_(renderer) {}
    ~UiDrawContext();
    UiDrawContext(const UiDrawContext&) = delete;
    UiDrawContext& operator=(const UiDrawContext&) = delete;

    Renderer& renderer() { return renderer_; }
    void PushClip(RectF rect);
    void PopClip();
    std::optional<RectF> clip() const;

    static RectF Intersect(RectF a, RectF b);

private:
    void Apply();
    Renderer& renderer_;
    std::vector<RectF> clips_;
};

}  // namespace engine
