#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "ui/TextLayout.h"
#include "ui/TextMarkup.h"
#include "ui/Widget.h"

namespace engine {

class Texture;

// Text in its rect. It never overflows the box: it wraps at spaces and, with shrinkToFit,
// steps the size down until it fits (never cut inside a word). "<link=ID>shown</link>" shows
// "shown" in linkColor, and LinkAt tells which ID lies under a point.
// The rasterised text is kept and made again only when what it shows changes.
class Label : public Widget {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Label();
    ~Label() override;

    std::string text;
    Color color = Color::Hex(0xF2F0E6);
    int fontSize = 40;  // canvas units
    bool bold = false;
    Align alignment = Align::Center;
    bool wrap = true;
    bool shrinkToFit = true;
    Color linkColor = Color::Hex(0x6FB7E8);
    // Copies of the text in underlayColor beneath it, each moved by an offset in canvas units: a
    // drop shadow, or a ring of them that outlines every letter so the text reads on any ground.
    // They are baked into the label's one texture, so an outlined text costs one copy to draw.
    std::vector<Vec2> underlays;
    Color underlayColor = Color::Hex(0x1E2420);

    // The text as shown: markup taken out.
    std::string plainText() const;
    static std::string StripMarkup(std::string_view text);
    // The ID of the link drawn under the point, if any.
    std::optional<std::string> LinkAt(Vec2 canvasPoint) const;
    // The size actually used after shrinking.
    int shownFontSize() const;
    // Where each line's text starts and how wide it is, in canvas units.
    RectF LineRect(size_t line) const;
    size_t lineCount() const;

    void Draw(UiDrawContext& ctx) override;
    void OnDestroy() override;

private:
    struct Shape {
        // What the shape was made from.
        std::string text;
        int fontSize = 0;
        bool bold = false, wrap = false, shrink = false;
        float boxW = -1, boxH = -1, scale = 0;
        // What it is.
        TextMarkup markup;
        TextLayout layout;
        int size = 0;  // the font size used, canvas units
    };
    struct Raster {
        std::string text;
        int size = 0;
        bool bold = false;
        float r = -1, g = -1, b = -1, lr = -1, lg = -1, lb = -1;
        std::vector<Vec2> underlays;
        Color underlayColor;
        float scale = 0;
        Align alignment = Align::Center;
        float boxW = -1, boxH = -1;
        RectF local;  // texture placement relative to the box
    };

    const Shape& Shaped(float scale) const;
    float LineX(const TextLayout::Line& line, float boxW) const;
    float BlockY(float blockH, float boxH) const;
    TextLayout::Measure MeasureAt(int size, float scale) const;

    mutable Shape shape_;
    mutable float lastScale_ = 1;
    Raster raster_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
