#pragma once

#include "engine/ui/fonts/text_layout.h"
#include "engine/ui/graphic.h"

#include <string>

namespace Quorbel {

/// Shows UTF-8 text in its rectangle; what does not fit runs over the edge. It costs nothing until drawn or measured.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40; ///< Canvas units; a capital is about 0.7 of it high.
    bool bold = false;
    Vec2 alignment = Align::CENTER;
    bool wrap = true;
    float lineSpacing = 1;
    float minFontSize = 0; ///< Above 0, the text shrinks as far as this to fit its rectangle.
    float outlineWidth = 0;
    Color outlineColor = {0, 0, 0, 1};
    CONTENT_FIELDS(Text, text, fontSize, bold, alignment, wrap, lineSpacing, minFontSize, outlineWidth, outlineColor)

    /// The width without wrapping, and the height when wrapped at the present width.
    Vec2 PreferredSize() const override;
    void DrawGraphic(DrawList& out, Color tint) override;

private:
    /// All that the setting of the text depends on.
    struct Request {
        std::string text;
        TextStyle style;
        Rect box;
        float minSize = 0;
        bool operator==(const Request&) const = default;
    };
    struct Setting {
        Request request;
        TextLayout layout;
        float size = 0;
        Vec2 preferredSize;
    };

    const Setting& CurrentSetting() const;

    mutable Setting m_setting;
};

}
