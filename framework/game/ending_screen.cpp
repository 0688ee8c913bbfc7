/*
 * Chooses an ending and builds the paths of its screen and sound, which share one name in two
 * folders.
 */
#include "framework/game/ending_screen.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/packages/built_in.h"

namespace Quorbel::EndingScreen {

std::string ChooseName(bool isCompleted) {
    // The upper bound is exclusive: 1 or 2 gives "Ending_01" or "Ending_02". A failure uses up a
    // draw too.
    std::string success = Format("Ending_{:02}", Random::Int(1, 3));
    return isCompleted ? success : "Ending_fail";
}

std::string TemplatePath(const std::string& name) {
    return "Activity/Ending/" + name;
}

std::string SoundPath(const std::string& name) {
    return "Activity/Ending/Sounds/" + name;
}

// Assets that don't load are left out, so a position in the list doesn't identify one.
List<Ref<Object>> LoadAll() {
    List<Ref<Object>> loaded;
    for (const char* name : {"Ending_01", "Ending_02", "Ending_fail"})
        for (const std::string& path : {TemplatePath(name), SoundPath(name)})
            if (const Ref<Object> object = BuiltIn::LoadObject(path))
                loaded.Add(object);
    return loaded;
}

}
