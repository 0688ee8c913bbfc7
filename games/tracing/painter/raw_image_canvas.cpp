/*
 * Turns touches into strokes of brush stamps on a copy of an image's texture, and hands each
 * stroke to the history as one step. In every frame the touches open, extend or end a stroke; a
 * screen point becomes a texture coordinate, and stamps are laid evenly from the last one to it.
 * `m_last` doubles as the sign that a stroke is open, so code that opens or ends one has to set or
 * clear it. Painting calls return false until `Initalize` has made the canvas.
 */
#include "games/tracing/painter/raw_image_canvas.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/msg.h"
#include "games/tracing/painter/ink_canvas.h"

#include <algorithm>
#include <cmath>

namespace Quorbel::Painter {
namespace {

/// A long fast drag is still drawn whole, up to this many stamps a frame.
constexpr int MAX_STAMPS_A_MOVE = 256;

}

void RawImageCanvas::Initalize() {
    const Ref<RawImage> image = Get<RawImage>();
    if (!m_original)
        m_original = image->texture;
    if (m_canvas)
        m_canvas->Release();
    if (m_original) {
        m_canvas = RenderTexture::CopyOf(*m_original);
    } else {
        // Rounded to whole pixels and at least one each way: a rectangle of 0.4 by 200.6 gets a
        // canvas of 1 by 201.
        const Vec2 size = UiRect::Of(Owner())->Size();
        m_canvas = RenderTexture::Create(std::max(1, int(std::lround(size.x))), std::max(1, int(std::lround(size.y))));
    }
    image->texture = m_canvas;
    m_history = PaintHistory(historyStates);
    m_last.reset();
    m_finger = -1;
}

void RawImageCanvas::ResetPaint() {
    if (!m_canvas)
        return;
    // Ends the stroke before the picture changes, so a finger still down draws no further until a
    // new touch begins.
    EndStroke();
    Bitmap& pixels = m_canvas->EditPixels();
    if (m_original)
        std::ranges::copy(m_original->Pixels().pixels, pixels.pixels.begin());
    else
        std::ranges::fill(pixels.pixels, Pixel{});
    m_history.Clear();
}

std::optional<Vec2> RawImageCanvas::ScreenToUV(Vec2 screenPoint) const {
    const Ref<UiRect> area = UiRect::Of(Owner());
    const std::optional<Vec2> local = area->ScreenToLocal(screenPoint);
    const Rect rect = area->LocalRect();
    if (!local || rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    // For a rectangle 200 wide from -100, a local x of 50 is a share of 0.75; a `uvRect` 0.5 wide
    // from 0.5 turns that into 0.875.
    const Vec2 share = (*local - rect.Min()) / rect.Size();
    const Rect shown = Get<RawImage>()->uvRect;
    return shown.Min() + share * shown.Size();
}

bool RawImageCanvas::BeginStroke(Vec2 screenPoint) {
    if (!m_canvas)
        return false;
    const std::optional<Vec2> uv = ScreenToUV(screenPoint);
    if (!uv || uv->x < 0 || uv->y < 0 || uv->x > 1 || uv->y > 1)
        return false;
    EndStroke();
    OnStrokeStart(this, brush);
    m_history.BeginStroke({m_canvas});
    StampAt(*uv);
    m_last = uv;
    Painted();
    return true;
}

bool RawImageCanvas::ContinueStroke(Vec2 screenPoint) {
    if (!m_canvas || !m_last)
        return false;
    const std::optional<Vec2> uv = ScreenToUV(screenPoint);
    if (!uv)
        return false;
    // In texture widths, and never under one pixel, so a zero scale or spacing cannot divide by
    // zero. Scale 0.1 and spacing 0.25 give 0.025; a move of 0.06 then takes 3 stamps, the last
    // right at the finger.
    const float step = std::max(brush.Scale() * spacing, 1.0f / float(std::max(m_canvas->width, 1)));
    const Vec2 along = *uv - *m_last;
    const int stamps = std::min(int(std::ceil(along.Length() / step)), MAX_STAMPS_A_MOVE);
    for (int index = 1; index <= stamps; ++index)
        StampAt(*m_last + along * (float(index) / float(stamps)));
    // Without movement `stamps` is 0: nothing is announced, yet the stroke stays open and the call
    // succeeds.
    if (stamps > 0) {
        m_last = uv;
        Painted();
    }
    return true;
}

void RawImageCanvas::EndStroke() {
    m_last.reset();
    m_finger = -1;
    m_history.EndStroke();
}

bool RawImageCanvas::PaintUV(Vec2 uv) {
    if (!m_canvas)
        return false;
    StampAt(uv);
    return true;
}

bool RawImageCanvas::Undo() {
    EndStroke();
    return m_history.Undo();
}

bool RawImageCanvas::Redo() {
    EndStroke();
    return m_history.Redo();
}

void RawImageCanvas::StampAt(Vec2 uv) {
    if (brush.BrushTexture())
        InkCanvas::Stamp(brush, uv, *m_canvas);
}

void RawImageCanvas::Painted() {
    OnPainted(this);
    if (!paintedMessage.empty())
        Msg::Send(paintedMessage);
}

void RawImageCanvas::OnFrame() {
    if (!m_canvas)
        return;
    for (const Touch& touch : Input::Touches()) {
        if (Stroking() && touch.fingerId == m_finger) {
            if (touch.IsOver())
                EndStroke();
            else if (touch.phase == TouchPhase::Moved)
                ContinueStroke(touch.position);
        } else if (!Stroking() && touch.phase == TouchPhase::Began && Get<RawImage>()->raycastTarget &&
                   BeginStroke(touch.position)) {
            // Set only after `BeginStroke`, which calls `EndStroke` and so puts -1 here.
            m_finger = touch.fingerId;
        }
    }
    // A finger that is gone without an ending, as when input is cancelled, ends its stroke.
    if (Stroking() && !Input::Touches().Any([&](const Touch& touch) { return touch.fingerId == m_finger; }))
        EndStroke();
}

void RawImageCanvas::OnDisable() {
    EndStroke();
}

void RawImageCanvas::OnDestroy() {
    if (m_canvas && m_canvas->IsCreated())
        m_canvas->Release();
}

}
