#pragma once

#include "content/kit/art/art.h"

namespace Quorbel::Kit {

enum class Icon {
    Play,
    Pause,
    Replay,
    Home,
    Close,
    Check,
    Left,
    Right,
    Up,
    Down,
    Plus,
    Minus,
    Sound,
    Music,
    Camera,
    Trash,
    Download,
    Question,
    Star,
    Heart,
    Count
};

/// The bare sign, in a frame of 1 by 1.
Art IconArt(Icon icon, Ink ink = Inks::WHITE);
/// A round button with a white rim, 1 across. With no ink given, each sign has its usual colour.
Art RoundButton(Icon icon, Ink ink = Inks::NONE);
Art RoundButton(const Art& picture, Ink ink = Inks::CREAM);

/// A hand that points up and a little left, about 1 long, with its fingertip at the centre (a sprite's pivot).
Art PointingHand();
/// A soap bubble, 1 across: a pale sky-blue ring `rim` wide round a pale fill of opacity `fill`, with a white gleam at
/// its upper left.
Art SoapBubble(float rim = 0.07f, float fill = 0.7f);
/// A white card with a coloured border, for a picture to sit on.
Art Card(float width, float height, Ink border = Inks::SKY);
/// A soft shadow for something to stand on.
Art GroundShadow();

}
