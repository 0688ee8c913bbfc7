#pragma once

#include "content/kit/kit.h"
#include "framework/props/small_props.h"
#include "games/vehicletown/driving/driving_road.h"

#include <functional>
#include <string>
#include <vector>

// The pieces that every first-person drive of the vehicle town is made of: the vehicle's own dashboard, the road tile
// with its little town, the roadside characters, the road's star, the destination and the stamp board. They hold
// pictures, models, sounds and the dashboard's toy panels; each drive adds its own vehicle, wheel, pedal and roadside
// components to what they give.
namespace Quorbel::Kit::Drive {

/// How many drive units a unit of the kit's models is: the road's characters stand 20 from its middle, and the
/// driver's eye is 6.5 above it.
constexpr float SCALE = 2.5f;
constexpr float EYE = 6.5f;
/// Where the rows of roadside objects stand: their objects are this high, their feet on the ground.
constexpr float SIDE_Y = 6.5f;

/// What a destination looks like.
enum class Place { FireStation, PoliceStation, Hospital, Home, Recycling, PostOffice, School, BuildingSite, Helipad };

/// One vehicle's drive.
struct Look {
    std::string topic;   ///< The host's topic: "firetruck".
    std::string vehicle; ///< The kit's vehicle: "fire_truck".
    Ink body, trim;      ///< The dashboard's colours.
    bool siren;          ///< A siren light on the dashboard; else a toy of its own.
    std::string toy;     ///< The toy's picture, for a vehicle without a siren.
    Sound toySound;
    std::string need;       ///< What the roadside characters show in their bubbles.
    std::string help, call; ///< The two call-outs of a reached character.
    std::string verge;      ///< The tint of the road's verges, hexadecimal.
    Place destination;
    std::string arrive; ///< Said at the destination.
};

/// The ten vehicles, in the order of the host's topics.
const std::vector<Look>& Looks();

/// The names that the dashboard's wiring looks for.
struct Dashboard {
    Node canvas, wheel, pedal, start, arrow, stamps;
    List<Node> slots; ///< Seven stamp slots, each with an animator whose "In" shows its child "stamp".
};

/// The dashboard of `look` on an overlay canvas under `root`: the wheel "Handle", the pedal, the start button "Start"
/// with its arrow, the klaxon "Klaxon" and "img_klaxon_right", the turn signals, "img_phone", "img_speedometer", a
/// "Siren" or a toy, the music switch and the stamp board. `game` takes the start button's press (`DoGameStart`);
/// without one, the drive binds the button itself.
Dashboard MakeDashboard(Pack& pack, const Node& root, const Look& look, const Ref<Object>& game);

/// Puts the drive's own wheel and pedal on the dashboard: the wheel is held, turned by a drag and let go, and a tap
/// on the pedal goes.
template <class Wheel, class Pedal>
void AddControls(const Dashboard& dash) {
    const auto wheel = dash.wheel.Add<Wheel>();
    const auto wheelEvents = dash.wheel.Add<PointerEvents>();
    wheelEvents->onDown.Bind(wheel, "HandleDown");
    wheelEvents->onUp.Bind(wheel, "HandleUp");
    wheelEvents->onDrag.Bind(wheel, "TouchMovedEvent");
    const auto pedal = dash.pedal.Add<Pedal>();
    dash.pedal.Add<PointerEvents>()->onClick.Bind(pedal, "TouchEndedEvent");
}

/// A road tile, 25 long: child 0 holds the star, 1 and 2 are the verges, then the road and a bit of town.
void MakeRoadTile(Pack& pack, const Node& tile, const Look& look);

/// A roadside character's variants, each with a bubble as its child 0 and its figure: gives their stamp pictures.
/// The bubble shows the need of the run's vehicle, of `looks`. The node stands `SIDE_Y` above the ground and faces +z.
List<Ref<Sprite>> MakeCharacterVariants(Pack& pack, const Node& character, const std::vector<Look>& looks, int which);
/// A tree or a bush beside the road, for the rows between the characters.
void MakeRoadsideTree(Pack& pack, const Node& node, int which);

/// The destination: a building beside an arch over the road, scaled so that its ground lies `groundBelow` under the
/// node, with hidden children named "fx" that cheer.
void MakeDestination(Pack& pack, const Node& node, const Look& look, float groundBelow);

/// A golden star that spins, `size` times the road's, with states "idle" and "pop". A popped star is gone until it is
/// shown again; one that `returns` comes back each time that it is enabled again, as over a friend who comes back.
void MakeStar(Pack& pack, const Node& star, float size, bool returns = false);
/// The burst of stars at a reached character, whose "tap" plays it.
void MakeBurst(Pack& pack, const Node& burst);
/// The hint over the road: two hands tapping left and right.
void MakeTutorialHands(Pack& pack, const Node& tutorial);

/// The drive's sounds.
Ref<LocSoundData> Voices(Pack& pack, const Look& look);

/// The box beside a roadside character in which the vehicle stops for it, with the drive's `Trigger` on it.
template <class Trigger>
Node MakeZone(Pack& pack) {
    const Node zone = pack.Template("DriveTrigger");
    zone.Add<Trigger>();
    const auto box = zone.Add<BoxCollider3D>();
    box->isTrigger = true;
    box->center = {0, 2, 0};
    // From 5.5 to 14.5 across the road: the vehicle's box, 10 wide, meets it once steered a little towards its side.
    box->size = {9, 8, 4};
    return zone;
}

/// Roadside character `which` with the drive's `Character` on it, stopping in `zone`, and the drive's `Star` on the
/// little star over each variant's bubble, which pops with a burst when the friend is reached and, where the star
/// `returns`, is back with the friend for its next pass. `more` adds what the drive puts on each variant besides.
template <class Character, class Star>
Node MakeCharacter(Pack& pack, const std::vector<Look>& looks, int which, const Node& zone, bool returns = false,
                   const std::function<void(const Node& variant)>& more = {}) {
    const Node character = pack.Template(Format("character_{}", which));
    const auto roadside = character.Add<Character>();
    roadside->DriveTrigger = zone;
    const List<Ref<Sprite>> stamps = MakeCharacterVariants(pack, character, looks, which);
    for (int variant = 0; variant < stamps.Count(); ++variant) {
        character[variant].Add<VehicleTown::CharacterTriggerInfo>()->spriteImg = stamps[variant];
        const Node star = character[variant].Child("sparkle");
        MakeStar(pack, star, 0.5f, returns);
        star->SetLocalPosition({0, character[variant].Find("bubble")->LocalPosition().y + 2.2f, 0});
        star.Add<Star>();
        if (variant == 0)
            roadside->star = star;
        if (more)
            more(character[variant]);
    }
    return character;
}

/// Roadside tree `which`, moved along its row by the drive's `Obj`.
template <class Obj>
Node MakeTree(Pack& pack, int which) {
    const Node tree = pack.Template(Format("roadside_tree_{}", which));
    tree.Add<Obj>();
    MakeRoadsideTree(pack, tree, which);
    return tree;
}

/// The road's star, counted by the drive's `Star` when driven through.
template <class Star>
Node MakeRoadStar(Pack& pack) {
    const Node star = pack.Template("road_star").Tag("star");
    MakeStar(pack, star, 1);
    star.Add<Star>();
    const auto box = star.Add<BoxCollider3D>();
    box->isTrigger = true;
    box->size = {1.6f, 1.6f, 1.6f};
    return star;
}

/// The box under the destination's arch, with the drive's `End` on it, that ends the drive.
template <class End>
void MakeEndTrigger(const Node& destination) {
    const Node end = destination.Child("end_trigger");
    end.Add<End>();
    const auto box = end.Add<BoxCollider3D>();
    box->isTrigger = true;
    box->center = {0, -5, 0};
    box->size = {24, 7, 3};
}

/// The two rows of eight roadside objects on either side of the road.
struct Rows {
    List<Node> right, left;
};

/// Lays the rows of four `characters`: the first two stand at places 0 and 4 on the right, the others at places 2 and 6
/// on the left, and `tree` makes tree number 0, 1, ... for each other place, the right one before the left.
Rows LayRows(const List<Node>& characters, const std::function<Node(int which)>& tree);

}
