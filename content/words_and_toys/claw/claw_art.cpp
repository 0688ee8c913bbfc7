#include "content/words_and_toys/claw/claw_art.h"

#include "content/words_and_toys/shared_capsule.h"
#include "content/words_and_toys/shared_words.h"

namespace Quorbel::Kit::ClawArt {
namespace {

constexpr Ink CASE = 0xff7fa8, STEEL = 0xb9c4d8, DARK_STEEL = 0x66739a;

Art Igloo() {
    constexpr Ink JOINT = 0x5fa8dc;
    return Sketch(1, 1)
        .Pen(JOINT, 0.025f)
        .Path("M-.48 -.32C-.48 .55 .48 .55 .48 -.32Z", Inks::WHITE, 0xcfeaff)
        .Line("M-.45 -.1H.45M-.36 .12H.36M-.12 .12V.31M.14 .12V.3M-.26 -.1V.12M0 0V.12M.26 -.1V.12M-.34 -.32V-.1"
              "M.34 -.32V-.1",
              JOINT, 0.018f)
        .Path("M-.2 -.34V-.16A.2 .2 0 0 0 .2 -.16V-.34Z", Inks::WHITE)
        .Path("M-.12 -.34V-.16A.12 .12 0 0 0 .12 -.16V-.34Z", Inks::NAVY);
}

Art Jam() {
    return Sketch(1, 1)
        .Box(0, -0.08f, 0.7f, 0.76f, 0xd62d4e, 0.16f)
        .Box(0, 0.35f, 0.64f, 0.18f, Inks::GOLD, 0.05f)
        .Box(0, -0.1f, 0.5f, 0.44f, Inks::CREAM, 0.08f)
        .Put("strawberry", 0, -0.1f, 0.38f);
}

Art SeaStar() {
    Art star = Art::Star(0xff8a5c).With(Face(), {0, -0.03f}, 0.34f);
    for (const Vec2 spot : Around(5, {0, -0.03f}, {0.3f, 0.3f}))
        star = star.With(Art::Circle(Inks::CREAM, Finish::Flat), spot, 0.06f);
    return star;
}

}

Art Room() {
    Sketch room(24, 10);
    room.Put(BackdropArt(Theme::Party), 0, 0);
    Sketch machine(16, 12);
    machine.Pen(CASE.Darker(), 0.08f).Box(0, 0, 15.8f, 13, CASE).Pen(Inks::WHITE, 0.14f);
    machine.Path("M-7.5 -4H7.5V5H-7.5Z", 0x8fd8ff, 0xd9c8ff).Pen(Inks::NONE, 0);
    for (int i = 0; i < 21; ++i)
        machine.Put(Art::Star(Inks::WHITE, Finish::Flat).Faded(0.4f), -6.4f + i % 7 * 2.0f + i / 7 % 2,
                    2.7f - i / 7 * 1.5f, 0.6f, i * 25);
    machine.Box(0, RAIL_Y, 14.9f, 0.26f, DARK_STEEL).Box(CHUTE_X + 0.1f, -2.2f, 2.6f, 2.6f, 0x5a4a9c, 0.2f);
    return room.Put(machine.Done().Scaled(10 / VIEW_HEIGHT), 0, 0);
}

Art Marquee() {
    Sketch sign(16, VIEW_HEIGHT);
    sign.Pen(CASE.Darker(), 0.08f).Box(0, 5.4f, 16, 2.5f, CASE, 0.4f);
    sign.Pen(Inks::GOLD, 0.18f).Box(0, 5.03f, 6.4f, 1.6f, Inks::WHITE, 0.5f);
    for (const float side : {-1, 1})
        sign.Put(Art::Triangle(Inks::YELLOW), side * 3.35f, 5.03f, 0.8f, side * 90);
    return sign.Done().Tight();
}

Art Desk() {
    Sketch desk(16, VIEW_HEIGHT);
    desk.Pen(Inks::WHITE, 0.1f).Box(CHUTE_X + 0.1f, -2.3f, 2.7f, 2.8f, Inks::PURPLE.Lighter().Faded(0.5f), 0.2f);
    desk.Put(Art::Shape("arrow", Inks::WHITE), CHUTE_X + 0.1f, -2, 1.3f, -90);
    desk.Pen(CASE.Darker(), 0.08f).Box(0, FLOOR_Y - 1.7f, 16, 3.4f, CASE, 0.4f).Pen(Inks::NONE, 0);
    return desk.Box(0, -4.6f, 15.2f, 2.5f, Inks::CREAM, 1.2f).Done().Tight();
}

Art Bulbs(bool lit) {
    Sketch row(16, 1.2f);
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 ? 1 : -1) * (4.4f + i / 2 * 0.95f);
        if (lit)
            row.Put(Art::Glow(Inks::WHITE), x, 0, 1.2f);
        row.Put(Art::Circle(lit ? Inks::YELLOW : CASE.Darker(0.15f)), x, 0, 0.6f);
    }
    return row;
}

Art Pile() {
    Sketch pile(13, 3.2f);
    for (int i = 0; i < 17; ++i) {
        const bool back = i < 8;
        pile.Put(ToyCapsule::Closed(Inks::Rainbow(i * 3).Lighter(0.45f)),
                 back ? -4.7f + i * 1.33f : -5.35f + (i - 8) * 1.33f, back ? 0.25f : -0.85f, 1.4f, i * 47 % 100 - 50);
    }
    return pile.Done().Faded(0.65f);
}

Art Head() {
    return Art::Oval(1.7f, 1.25f, Inks::YELLOW).With(Face(), {0, -0.03f}, 0.95f);
}

Art Finger() {
    const std::string curve = "M0 0C.9 -.2 1.05 -1.3 .35 -2";
    return Sketch(2.2f, 4.4f)
        .Line(curve, DARK_STEEL, 0.3f)
        .Line(curve, STEEL, 0.17f)
        .Dot(0.35f, -2, 0.38f, Inks::RED)
        .Done()
        .Tight();
}

Art ClawSign() {
    return Sketch(1, 1)
        .Line("M0 .48V.2M-.18 -.42C-.55 -.1 -.35 .16 0 .16S.55 -.1 .18 -.42", Inks::WHITE, 0.11f)
        .Oval(0, 0.17f, 0.36f, 0.26f, Inks::WHITE)
        .Dot(0, -0.2f, 0.3f, Inks::YELLOW);
}

Art WordPicture(const std::string& word) {
    const Map<std::string, Art> own = {
        {"box", "package"},
        {"glasses", "glasses"},
        {"igloo", Igloo()},
        {"jam", Jam()},
        {"letter", "love-letter"},
        {"nine", Art::Text("9", Inks::PURPLE, Inks::WHITE).Sized(0.9f).Framed(1, 1)},
        {"rose", "rose"},
        {"sea star", SeaStar()},
        {"winter", Art::Box(1, 1, 0x5f9fe8, 0.25f, Finish::Flat).With("snowman", {}, 0.9f)}};
    return own.Contains(word) ? own[word] : WordNamed(word).Picture();
}

Art WheelWord(const std::string& word) {
    constexpr float WIDEST = 5.7f, HIGH = 1.3f, GAP = 0.2f, LARGEST_TEXT = 1.15f;
    const Art text = Art::Letter(word, Inks::NAVY);
    const Art fitted = text.Scaled(std::min(LARGEST_TEXT, (WIDEST - HIGH - GAP) / text.Size().x));
    const float width = HIGH + GAP + fitted.Size().x;
    return Art::Blank(width, HIGH)
        .With(WordPicture(word), {(HIGH - width) / 2, 0}, HIGH)
        .With(fitted, {(width - fitted.Size().x) / 2, 0});
}

Art Splat(Ink ink) {
    Sketch splat(1, 1);
    splat.Dot(0, 0, 0.56f, ink);
    int count = 0;
    for (const Vec2 way : Around(7, {}, {1, 1})) {
        const Vec2 tip = way * (0.3f + ++count % 3 * 0.06f);
        splat.Line({Vec2{}, tip}, ink, 0.11f).Dot(tip.x, tip.y, 0.16f, ink);
    }
    return splat;
}

}
