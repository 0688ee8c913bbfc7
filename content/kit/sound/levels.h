#pragma once

/// How loud each kind of sound is made, in LUFS. A voice must be understood over everything else.
namespace Quorbel::Kit::Levels {

inline constexpr float VOICE = -18;
inline constexpr float EFFECT = -22;
inline constexpr float RUNNING_EFFECT = -26;
inline constexpr float MUSIC = -31;

}
