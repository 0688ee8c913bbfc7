#pragma once

namespace Quorbel {

/// What a clip is to the listener. It changes nothing about how it plays; a `SoundRecording` measures each kind apart.
enum class SoundKind { Effect, Music, Voice };

}
