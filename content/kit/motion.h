#pragma once

#include "engine/animation/animation_clip.h"

#include <string>
#include <vector>

namespace Quorbel::Kit {

/// A description of movement, for `Node::State`, `Node::Idle` and `Node::Animation`:
///
///     bear.State("cheer", (Hop(0.5f) + Wobble(0.5f, 25).On("arm")).Repeat(2).AtEnd("OnCheered"));
///
/// Motions are relative to the pose in which the recipe, or later the game, leaves each object. Every maker takes its
/// seconds first. Distances are in the units of `Node::At`; the default ones are made to suit a canvas too.
class Motion {
public:
    /// Moves the descendant at that path ("body/tail") in place of the node itself. Events stay with the node.
    Motion On(const std::string& path) const;
    /// Repeats without end. Looping parts of one motion each keep their own beat.
    Motion Loop() const;
    Motion Repeat(int times) const;
    /// Starts later. Before `Loop` it is a pause in every round; after it, a wait before the first.
    Motion Delay(float seconds) const;
    /// `next` starts when this ends, and goes on from where this left off.
    Motion Then(const Motion& next) const;
    /// Both at once; it lasts as long as the longer one.
    Motion With(const Motion& other) const;
    Motion operator+(const Motion& other) const { return With(other); }
    /// Faster or slower, so that it takes that long in all.
    Motion Lasting(float seconds) const;
    /// Gives every smooth stretch this ease.
    Motion Eased(Ease ease) const;

    /// Calls that content method on the animator's object, or tells a skeleton's listeners, `seconds` in.
    Motion Event(float seconds, const std::string& name, const std::string& argument = {}) const;
    Motion Event(float seconds, const std::string& name, float argument) const;
    Motion Event(float seconds, const std::string& name, int argument) const;
    Motion EventWithFlag(float seconds, const std::string& name, bool argument) const;
    Motion AtEnd(const std::string& name, const std::string& argument = {}) const;

    float Seconds() const { return m_seconds; }
    /// `unit` multiplies the default distances: 1 in the world, 100 on a canvas.
    Ref<AnimationClip> ToClip(const std::string& name, float unit = 1) const;

    /// How a track gets on with others for the same property.
    enum class Role {
        Accent,  ///< Rides on top of them.
        FromTo,  ///< Takes over at its first key. If it is the first, its first value also holds before that.
        Onwards, ///< Takes over from wherever they left off; its first key gives only the time.
        Switch,  ///< Takes over at its first key, and does nothing before it.
    };
    struct Part {
        ClipTrack track;
        Role role = Role::Accent;
        bool defaultDistance = false;
    };
    explicit Motion(float seconds = 0, std::vector<Part> parts = {});

private:
    Motion WithOwnLoops() const;
    Motion Shifted(float seconds) const;

    std::vector<Part> m_parts;
    std::vector<ClipEvent> m_events;
    float m_seconds = 0;
    bool m_loops = false;   ///< The whole repeats, and the tracks do not know it yet.
    bool m_endless = false; ///< It ends in tracks that repeat by themselves.
};

/// Stands for a distance that suits a thing about a fifth of the screen high.
constexpr float USUAL = -1;

// Accents: they end where they began, so they loop well and go with anything else.

Motion Bob(float seconds = 2, float height = USUAL);      ///< Floats up and down.
Motion Drift(float seconds = 4, float width = USUAL);     ///< Floats right and left.
Motion Sway(float seconds = 2.5f, float degrees = 5);     ///< Leans one way and the other, evenly.
Motion Wobble(float seconds = 0.6f, float degrees = 12);  ///< Rocks and settles.
Motion Shake(float seconds = 0.4f, float width = USUAL);  ///< Says no.
Motion Hop(float seconds = 0.5f, float height = USUAL);   ///< Jumps once, with squash and stretch.
Motion Pulse(float seconds = 0.5f, float scale = 1.15f);  ///< Swells and goes back.
Motion Squash(float seconds = 0.4f, float amount = 0.2f); ///< Like jelly that is poked.
Motion Breathe(float seconds = 2.4f, float amount = 0.03f);
Motion Spin(float seconds = 1, float turns = 1);        ///< Evenly; clockwise for positive turns.
Motion Flip(float seconds = 0.4f);                      ///< Turns edge-on halfway and opens again, like a card.
Motion Twinkle(float seconds = 1, float lowest = 0.3f); ///< Dims and brightens.
Motion Flash(float seconds, Color color);               ///< Takes on a tint and loses it.

// Changes: their last pose stays until the state is left. Those named "To" start from where the motion has got to.

Motion Pop(float seconds = 0.4f);    ///< Grows from nothing, with an overshoot.
Motion Shrink(float seconds = 0.3f); ///< To nothing.
Motion Scale(float seconds, float from, float to);
Motion Scale(float seconds, Vec2 from, Vec2 to);
Motion ScaleTo(float seconds, float to);
Motion ScaleTo(float seconds, Vec2 to);
Motion Slide(float seconds, Vec2 from, Vec2 to); ///< Both are offsets from the rest position.
Motion SlideIn(float seconds, Vec2 from);        ///< Arrives at the rest position.
Motion SlideTo(float seconds, Vec2 to);
Motion Turn(float seconds, float fromDegrees, float toDegrees); ///< Anticlockwise.
Motion TurnTo(float seconds, float degrees);
Motion Fade(float seconds, float from, float to); ///< Multiplies the alpha of the object and all below it.
Motion FadeIn(float seconds = 0.3f);
Motion FadeOut(float seconds = 0.3f);
Motion Alpha(float seconds, float from, float to); ///< Sets the alpha of one sprite, graphic or canvas group.
Motion TintTo(float seconds, Color color);         ///< Multiplies the colour of one sprite or graphic.
Motion Fill(float seconds, float from, float to);  ///< Of a filled UI image.
Motion Resize(float seconds, Vec2 from, Vec2 to);  ///< Sets the size of a UI rectangle.

// Switches take no time. A node that hides itself stops its animator, so use `Hide()` on it only at the very end.

Motion Show(const std::string& path = {});
Motion Hide(const std::string& path = {});
Motion Swap(const Ref<Sprite>& sprite); ///< Shows another picture.
Motion Set(Property property, float value);

/// Shows the pictures one after another, `seconds` for them all.
Motion Frames(float seconds, const List<Ref<Sprite>>& sprites);
/// Nothing moves.
Motion Hold(float seconds = 1);
/// Raw keys, as {seconds, value, ease}. Position and angle are offsets, scale and opacity are factors, and the rest
/// are set as they stand.
Motion Keys(Property property, const List<CurveKey>& keys);
/// The same for a property that needs a slot: a blend shape, or a material's number or colour.
Motion Keys(Property property, const PropertySlot& slot, const List<CurveKey>& keys);

}
