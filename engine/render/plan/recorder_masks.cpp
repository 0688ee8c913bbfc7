/*
 * Keeps masks as stencil bits: nested ones stack up from the lowest bit, while all sprite masks
 * share the top one. BeginMask and EndMask bracket the writing of the newest nested mask, and
 * PopMask erases it. ApplyMasks turns the masks in use into a piece's stencil test.
 */
#include "engine/render/plan/recorder.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace Quorbel::Drawing {
namespace {

/// The eighth bit of the stencil belongs to the sprite masks.
constexpr size_t MAX_NESTED_MASKS = 7;
/// A cutoff of zero would let wholly transparent pixels into the mask.
constexpr float LEAST_CUTOFF = 0.5f / 255;

}

void Recorder::BeginMask(float cutoff) {
    // An eighth mask would get 1 << 7, which is 0x80, the sprite masks' bit.
    if (m_masks.size() == MAX_NESTED_MASKS)
        throw Error("Masks are nested too deeply");
    m_masks.push_back({.bit = uint8_t(1 << m_masks.size()), .cutoff = std::max(cutoff, LEAST_CUTOFF)});
    m_writing = &m_masks.back();
}

void Recorder::EndMask() {
    m_writing = nullptr;
}

void Recorder::PopMask() {
    // Comes first because m_writing may point at the mask about to be removed.
    EndMask();
    if (m_masks.empty())
        return;
    Erase(m_masks.back());
    m_masks.pop_back();
}

void Recorder::InvertMask(bool inverted) {
    if (!m_masks.empty())
        m_masks.back().inverted = inverted;
}

void Recorder::UseSpriteMasks(MaskInteraction interaction) {
    m_spriteMask.used = interaction != MaskInteraction::None;
    m_spriteMask.inverted = interaction == MaskInteraction::VisibleOutside;
    if (!m_spriteMask.used)
        return;
    std::vector<SpriteMask*> inReach;
    for (SpriteMask* mask : m_masksInScope)
        if (mask->sprite && mask->Reaches(*m_drawable))
            inReach.push_back(mask);
    // The same masks in the same order are still in the stencil, so they are not written again.
    if (inReach != m_spriteMasks)
        WriteSpriteMasks(std::move(inReach));
}

void Recorder::WriteSpriteMasks(std::vector<SpriteMask*> masks) {
    Erase(m_spriteMask);
    m_spriteMasks = std::move(masks);

    const Mat4 drawableToClip = m_localToClip;
    m_writing = &m_spriteMask;
    for (SpriteMask* mask : m_spriteMasks) {
        m_spriteMask.cutoff = std::max(mask->alphaCutoff, LEAST_CUTOFF);
        SetTransform(mask->OwnerObject().LocalToWorld());
        Picture(*mask->sprite, mask->sprite->LocalRect(), {1, 1, 1, 1});
    }
    m_writing = nullptr;
    m_localToClip = drawableToClip;
}

void Recorder::Erase(Mask& mask) {
    Fill(mask.bounds, {.mix = Mix::Unseen, .stencilWritten = mask.bit}, {});
    mask.bounds = {};
}

// With no sprite masks in use, two nested masks, the second inverted, add 3 to the tested bits but
// 1 to the value. An inverted mask shows what lies outside it, so it cannot narrow the bounds.
PixelRect Recorder::ApplyMasks(PieceState& state, PixelRect bounds) const {
    const auto apply = [&](const Mask& mask) {
        if (!mask.used)
            return;
        state.stencilTested |= mask.bit;
        if (!mask.inverted) {
            state.stencilValue |= mask.bit;
            bounds = bounds.Intersection(mask.bounds);
        }
    };
    apply(m_spriteMask);
    if (!m_unmasked)
        std::ranges::for_each(m_masks, apply);
    return bounds;
}

// Sprite marks outlast their use, so their bounds count too.
bool Recorder::NothingPending() const {
    return !m_depthWritten && m_masks.empty() && !m_spriteMask.used && m_spriteMask.bounds.Empty();
}

}
