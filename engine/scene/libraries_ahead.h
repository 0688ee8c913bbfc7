#pragma once

namespace Quorbel {

/// Loads the libraries that are loaded where first needed, the pictures', the lettering's and the settings file's, on a
/// thread beside the game, once for the process; done for the game once a scene has been open half a second. A process
/// forked meanwhile waits for the loading to end, and so finds them whole.
void LoadLibrariesAhead();

}
