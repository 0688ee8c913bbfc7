#pragma once

#include "content/kit/sound/wave.h"

namespace Quorbel::Kit {

/// The kit's sound effects, all level with one another. Most last under a second.
// clang-format off
enum class Effect {
    // Answers to a touch.
    Tap, Click, Pop, Pick, Drop, Snap, Flip, Tick, Beep, Squeak,
    // Right, wrong and well done. Boing and Oops are the gentle "no"; the last five take two to three seconds.
    Chime, Ding, Coin, Sparkle, Magic, PowerUp, Boing, Oops, Fanfare, Cheer, Applause, Sad, Firework,
    // Things that move and meet.
    Whoosh, Jump, Rise, Fall, Thud, Bump, Crash, Crack, Knock, Clang, Step, Twang, Puff, Shutter,
    // Water and the kitchen.
    Splash, Bubble, Drip, Squish, Munch, Gulp, Slice, Snip,
    // Vehicles.
    Horn, Whistle, Brake, Zoom,
    // Creatures.
    Giggle, Yum, Roar, Chirp, Quack, Meow, Woof, Moo, Croak, Heartbeat,
    // Drums.
    BassDrum, Snare, Tom, Bongo, WoodBlock, Cymbal, Maraca, Tambourine, Triangle, DrumRoll,
    // Running sounds: quieter, and seamless loops of two seconds.
    Engine, Motor, Siren, Helicopter, Scribble, Scrub, Pour, Spray, Bubbles, Shake, Sizzle, Fire, Wind,
    Count
};
// clang-format on

/// Whether an effect is one of the running sounds, made to be looped.
constexpr bool IsRunning(Effect effect) {
    return effect >= Effect::Engine;
}

Wave Render(Effect effect);

}
