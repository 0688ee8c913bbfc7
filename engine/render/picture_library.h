#pragma once

namespace Quorbel {

/// Loads the library of pictures now, on any thread, where it is not loaded yet, so that the first picture decoded or
/// encoded waits for none. Throws Error, in plain words, when it can't; the first picture then tells it.
void LoadPictureLibrary();

}
