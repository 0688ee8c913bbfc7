// The scenes of a host's launch: the entry scene with its loading screen, the game scene and the empty last one.

#include "content/builtin/host_scene_parts.h"
#include "content/kit/characters/acting.h"
#include "framework/game/game_player.h"
#include "host/choice/game_available_list.h"
#include "host/choice/version_checker.h"
#include "host/launch/sdk_manager.h"
#include "host/loading/loading_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace HostScenes;

Ref<VantorData> AvailableGames() {
    const Ref<VantorData> data = Make<VantorData>();
    data->gameData = GameAvailableList::setupGameDataList();
    // Both fields are filled when the content is built, so the scene carries the list as it was
    // then, with a count that matches it.
    data->gameNum = data->gameData.Count();
    return data;
}

void AddCamera(const Node& scene) {
    scene.Child("Main Camera").MainCamera(5, Inks::SKY);
}

void Friend(const Node& parent, const Figure& figure, float x, const Motion& motion, float lead = 0) {
    // The shadow lies at -1.95, where the figure's lower edge comes: it is 3.6 high around -0.15.
    // Order -1 keeps the shadow behind.
    parent.Child("shadow").Picture(GroundShadow(), 2.4f).At(x, -1.95f).Order(-1);
    parent.Child("friend").Character(figure, 3.6f).At(x, -0.15f).Idle(motion, lead);
}

void DancingFriends(const Node& node) {
    // The three leads differ, so the friends do not dance in step.
    Friend(node, Figure(Who::Rabbit).Hat(Hats::Party(Inks::PINK)), -3.2f, Acting(Act::Dance), 0.2f);
    Friend(node, Figure(Who::Bear).Hat(Hats::Party(Inks::BLUE)), 0, Acting(Act::Dance));
    Friend(node, Figure(Who::Cat).Hat(Hats::Party(Inks::GREEN)), 3.2f, Acting(Act::Dance), 0.4f);
    // The lead, x / 9 + 0.6, comes to 0 for the left notes and 1.2 for the right ones.
    for (const float x : {-5.4f, 5.4f})
        node.Child("notes").Picture("musical-notes", 1.3f).At(x, 1).Idle(Bob(1.2f) + Sway(1.2f, 14), x / 9 + 0.6f);
}

void PandaWithBalloons(const Node& node) {
    Friend(node, Figure(Who::Panda), 0, Acting(Act::Wave));
    int index = 0;
    // One index sets both colour and lead. The leads are 0, 0.6, 1.2 and 1.8, which are quarters
    // of the 2.4 given to the motions.
    for (const Vec2 place : {Vec2{-4.9f, 0.1f}, {-2.9f, 0.9f}, {2.9f, 0.7f}, {4.9f, -0.1f}}) {
        const Art balloon = Art("balloon").Repainted(Inks::Rainbow(index));
        node.Child("balloon").Picture(balloon, 2.5f).At(place).Idle(Bob(2.4f, 0.3f) + Sway(2.4f, 7), 0.6f * index++);
    }
}

void DinoWithChicks(const Node& node) {
    Friend(node, Figure(Who::Dino), 3.4f, Acting(Act::Celebrate));
    int index = 0;
    for (const Vec2 place : Row(3, {-4.2f, -1.15f}, {0.4f, -1.15f})) {
        node.Child("shadow").Picture(GroundShadow(), 1.4f).At(place.x, -1.95f).Order(-1);
        const Node chick = node.Child("chick").Picture("front-facing-baby-chick", 1.8f).At(place);
        // Leads of 0, 0.2 and 0.4 let the chicks hop one after another.
        chick.Idle(Hop(0.5f, 1.3f).Delay(0.5f), 0.2f * index++);
    }
}

}

RECIPE(Pack::BUILT_IN) {
    const Node scene = pack.Scene(SceneNames::ENTRY);
    // `With` gives back the node and `Add` the new component, so the list of games lands in the
    // SDKManager.
    scene.Child("SDKManager").With<KapoGameSceneManager>().Add<SDKManager>()->gameData = AvailableGames();
    scene.Child("Audio Source").Add<SoundSource>();
    AddCamera(scene);

    const Node root = scene.Child("LoadingManager");
    root.Backdrop(Theme::Meadow);
    const Ref<LoadingManager> loading = root.Add<LoadingManager>();
    loading->loadingSounds_en = {pack.Clip("loading_en_1", "Are you ready to play? Here we go!"),
                                 pack.Clip("loading_en_2", "Hold on tight! A fun adventure awaits!")};
    loading->loadingSounds_es = {pack.Clip("loading_es_1", Say("¿Estás listo para jugar? ¡Vamos!", Voice::Spanish)),
                                 pack.Clip("loading_es_2", Say("¡Una aventura divertida te espera!", Voice::Spanish))};

    // The groups start hidden, and the loading manager is handed only their parent, so a further
    // group belongs under this node.
    const Node motions = root.Child("Motions");
    DancingFriends(motions.Child("Dance").Hidden());
    PandaWithBalloons(motions.Child("Balloons").Hidden());
    DinoWithChicks(motions.Child("Chicks").Hidden());
    loading->loadingMotionParent = motions;

    const Node canvas = root.Child("Canvas").OverlayCanvas();
    const Node bar = ProgressBar(canvas.Child("LoadingBar").Hidden(), 1100);
    // ProgressBar has just centred the node through Area, so the anchor must be moved after it,
    // not before.
    bar.Get<UiRect>()->SetAnchor({0.5f, 0.15f});
    loading->loadingBar = bar;
    // Bar and words both start hidden, and the words empty; the loading manager holds a reference
    // to each.
    loading->loadingText = Words(Area(canvas.Child("LoadingText").Hidden(), {1760, 170}, {}, {0.5f, 0.86f}), "", 96,
                                 Align::CENTER, Inks::WHITE);
}

// The game scene has nothing but a camera and the player of the games; the unload scene has the
// camera alone.
RECIPE(Pack::BUILT_IN) {
    const Node activity = pack.Scene(SceneNames::ACTIVITY);
    AddCamera(activity);
    activity.Child("GamePlayer").Add<GamePlayer>();
    AddCamera(pack.Scene(SceneNames::UNLOAD));
}

}
