#pragma once

#include "content/kit/art/art.h"

#include <optional>

namespace Quorbel::Kit {

/// Our cast. All stand facing the child, but for the shark, which swims to the right.
enum class Who {
    Bear,
    Rabbit,
    Cat,
    Dog,
    Pig,
    Panda,
    Fox,
    Monkey,
    Frog,
    Penguin,
    Dino,
    Boy,
    Girl,
    Princess,
    Shark,
    Grandpa,
    Grandma,
    Mouse,
    Turtle,
    Count
};

enum class Mood { Happy, Joyful, Talking, Surprised, Hungry, Sad, Asleep };
enum class Eyes { Open, Laughing, Sad, Closed };
enum class Mouth { Smile, Laugh, Round, Wide, Frown };

/// One of the cast, dressed: `Who::Bear`, or `Figure(Who::Cat).Wearing(Inks::RED).Hat(Hats::Cook())`.
struct Figure {
    Who who;
    std::optional<Ink> clothes, fur;
    std::optional<Art> hat, held;
    std::optional<Ink> mask;

    Figure(Who who) : who(who) {}
    Figure Wearing(Ink ink) const;
    /// The colour of the fur, or of a child's hair.
    Figure Colored(Ink ink) const;
    /// Any picture, such as "crown" or "top-hat".
    Figure Hat(const Art& art) const;
    /// In the hand on the right of the screen.
    Figure Holding(const Art& art) const;
    /// A band across the eyes, as a cartoon robber wears.
    Figure Masked(Ink ink = 0x2b2b36) const;
};

/// The whole figure as one still picture, 1 high with its feet on the frame's lower edge. Long ears and hats stick out.
Art Portrait(const Figure& figure, Mood mood = Mood::Happy);
/// The head alone, in a frame of 1 by 1.
Art HeadOf(const Figure& figure, Mood mood = Mood::Happy);
/// Eyes, cheeks and mouth, 1 wide, to bring anything to life: `Art::Star(Inks::YELLOW).With(Face(), {}, 0.45f)`.
Art Face(Mood mood = Mood::Happy);
/// The parts of Face, each 1 wide around its own middle.
Art EyesArt(Eyes eyes);
Art MouthArt(Mouth mouth);
Eyes EyesFor(Mood mood);
Mouth MouthFor(Mood mood);

namespace Hats {
Art Cook();
Art Party(Ink ink = Inks::PURPLE);
/// Yellow for a builder, red for a firefighter.
Art Helmet(Ink ink = Inks::YELLOW);
/// Navy for the police, white for a doctor or a captain.
Art Cap(Ink ink = Inks::NAVY);
}

}
