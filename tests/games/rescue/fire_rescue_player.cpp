#include "games/rescue/fire_rescue/rescue_stages.h"
#include "tests/support/play/play.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace Quorbel::Testing {

using namespace Rescue;

namespace {

const std::map<std::string, std::string> DROP_TARGETS = {
    {"img_hat", "HatTarget"},
    {"img_shirth", "ClothTarget"},
    {"img_gloves", "GlovesTarget_L"},
    {"img_pants", "PantsTarget"},
    {"img_shoes", "ShoesTarget"},
    {"img_fire_extinguisher", "guide_fire_extinguisher"},
    {"img_hose", "guide_hose"},
    {"img_ladder", "guide_ladder"},
    {"img_shovel", "guide_shovel"},
    {"item_glasses", "glasses_blank"},
    {"item_hat", "hat_blank"},
    {"item_propeller_small", "propeller_small_blank"},
    {"item_propeller_big", "propeller_blank"},
};

template <class Stage>
Ref<Stage> Shown(Play& play) {
    return play.All<Stage>().Find([](const Ref<Stage>& stage) { return stage->IsActive(); });
}

/// Drags the first thing of the stage that still lies at home onto its target; false when there is none.
bool PlaceOne(Play& play, const Ref<SceneObject>& stage) {
    for (const auto& [name, target] : DROP_TARGETS) {
        const Ref<SceneObject> thing = stage->FindDeep(name);
        const Ref<SceneObject> place = stage->FindDeep(target);
        if (!thing || !place || !thing->IsActive() || !play.CanTouch(thing))
            continue;
        play.Drag(thing, Aim::World(place->Position()), 0.6f);
        play.Wait(0.3f);
        return true;
    }
    return false;
}

/// Takes the ladder or tube up to the friend in need, and waits for the rescue.
void Carry(Play& play, const Ref<SceneObject>& carried, const Ref<SceneObject>& friendObj) {
    if (!carried->IsActive() || !friendObj->IsActive() || !play.CanTouch(carried))
        return play.Wait(0.2f);
    const Ref<Collider2D> area = friendObj->GetInChildren<Collider2D>();
    play.Drag(carried, Aim::World(area ? area->Owner()->Position() : friendObj->Position()), 0.8f);
    play.Wait(0.3f);
}

void ShotOnce(Play& play, std::set<std::string>& shown, const std::string& name) {
    if (shown.insert(name).second)
        play.Shot(name);
}

/// What the rescue stage has the child carry next, and to whom.
struct Lift {
    Ref<SceneObject> carried, friendObj;
};

/// Plays a fire story through: the dressing, then the story's `Stage`, whose things are placed as the garments are and
/// which is shot as `stageShot`, then its `Rescue`, where `next` tells the lift to make, or none while the stage is not
/// ready for one.
template <class Stage, class Rescue>
void PlayStory(Play& play, const std::string& stageShot,
               const std::function<std::optional<Lift>(const Ref<Rescue>&)>& next) {
    std::set<std::string> shown;
    while (!play.Ended()) {
        if (const auto dress = Shown<WearingGameManager>(play)) {
            if (PlaceOne(play, dress->Owner())) {
                ShotOnce(play, shown, "dressing");
                continue;
            }
        } else if (const auto stage = Shown<Stage>(play)) {
            if (PlaceOne(play, stage->Owner())) {
                ShotOnce(play, shown, stageShot);
                continue;
            }
        } else if (const auto rescue = Shown<Rescue>(play)) {
            if (const std::optional<Lift> lift = next(rescue)) {
                ShotOnce(play, shown, "rescue");
                Carry(play, lift->carried, lift->friendObj);
                continue;
            }
        }
        play.Wait(0.2f);
    }
}

}

PLAYER("lb_firetruck", Outcome::Success) {
    PlayStory<FTLIGameManager, RescueGameManager>(
        play, "loading", [](const Ref<RescueGameManager>& rescue) -> std::optional<Lift> {
            if (!rescue->isGameStart || rescue->isDetect || rescue->helpCharIndex >= 3)
                return {};
            return Lift{rescue->rescueButtonObj->Child(0), rescue->needHelpSceneObject[rescue->helpCharIndex]};
        });
}

PLAYER("lb_firehelicopter", Outcome::Success,
       .errors = {{"TutorialAnimation Start", "the rescue stage marks the start of its hint at error level"}}) {
    PlayStory<HelicopterItemGameManager, HelicopterRescueGameManager>(
        play, "fixing", [](const Ref<HelicopterRescueGameManager>& rescue) -> std::optional<Lift> {
            if (!rescue->rescueBtnObj->IsActive() || rescue->isDetect || rescue->charIndex >= 3)
                return {};
            return Lift{rescue->rescueBtnObj->Child(0), rescue->needHelpSceneObjects[rescue->charIndex]};
        });
}

}
