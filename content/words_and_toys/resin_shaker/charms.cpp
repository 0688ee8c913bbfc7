#include "content/words_and_toys/resin_shaker/charms.h"

#include "content/words_and_toys/shared_words.h"

#include <numbers>

namespace Quorbel::Kit {
namespace {

using namespace ResinShaker;
using PartsType = Resin_PartsController::PartsType;

constexpr Ink CHARM_INKS[] = {Inks::BLUE, Inks::GREEN, Inks::ORANGE, 0xff6fa8, Inks::GOLD, Inks::PURPLE};
constexpr float RIM = 0.24f;
/// Of a rim that only let-go parts meet.
constexpr int RIM_LAYER = 12;
/// While it is put in, a part is as wide as its bead. The game gives a shaken part a radius of 0.6, which at this scale
/// lets a dozen move about in a charm.
constexpr float PART_SCALE = 0.55f, PART_RADIUS = 0.7f;

/// Its first corner is where the ring hangs.
List<Vec2> CornersOf(int type) {
    List<Vec2> corners;
    switch (static_cast<ShakerType>(type)) {
    case ShakerType::Circle:
        return Around(40, {}, {1.8f, 1.8f});
    case ShakerType::Triangle:
        return {{0, 1.85f}, {-2.3f, -1.7f}, {2.3f, -1.7f}};
    case ShakerType::Rectangle:
        return {{0, 1.45f}, {-2.05f, 1.45f}, {-2.05f, -1.45f}, {2.05f, -1.45f}, {2.05f, 1.45f}};
    case ShakerType::Heart:
        // Full lobes, so that a dozen parts have room in it as in the others.
        corners = {{0, 1.2f}};
        for (int i = 0; i <= 14; ++i) {
            const float angle = (40 + i * 13) * std::numbers::pi_v<float> / 180;
            corners.Add({-1.04f + 1.24f * std::cos(angle), 0.5f + 1.24f * std::sin(angle)});
        }
        corners.Add({0, -2});
        for (int i = 15; i >= 1; --i)
            corners.Add({-corners[i].x, corners[i].y});
        return corners;
    case ShakerType::Star:
        for (int i = 0; i < 10; ++i) {
            const float radius = i % 2 ? 1.3f : 2.1f;
            corners.Add(Around(10, {0, -0.15f}, {radius, radius})[i]);
        }
        return corners;
    default:
        return {{0, 1.9f}, {-2.25f, 0}, {0, -1.9f}, {2.25f, 0}};
    }
}

List<Vec2> Closed(List<Vec2> corners) {
    corners.Add(corners.First());
    return corners;
}

float DistanceToLine(Vec2 point, const List<Vec2>& line) {
    float least = 100;
    for (int i = 1; i < line.Count(); ++i) {
        const Vec2 side = line[i] - line[i - 1];
        const float share = Vec2::Dot(point - line[i - 1], side) / Vec2::Dot(side, side);
        least = Math::Min(least, Vec2::Distance(point, Vec2::Lerp(line[i - 1], line[i], share)));
    }
    return least;
}

/// A part counts as soon as it touches this, and its middle is then well inside the rim, which will hold it.
List<Vec2> DropArea(const List<Vec2>& corners) {
    constexpr float CLEARANCE = PART_SCALE * PART_RADIUS + RIM;
    constexpr Vec2 MIDDLE{0, -0.2f};
    const List<Vec2> rim = Closed(corners);
    List<Vec2> area;
    for (const Vec2 far : Around(20, MIDDLE, {3, 3})) {
        Vec2 point = MIDDLE;
        while (DistanceToLine(point, rim) > CLEARANCE)
            point = Vec2::MoveTowards(point, far, 0.02f);
        area.Add(point);
    }
    return area;
}

std::string PathOf(int type) {
    std::string path;
    for (const Vec2 corner : CornersOf(type))
        path += Format("{}{} {}", path.empty() ? "M" : "L", corner.x, corner.y);
    return path + "z";
}

Node Shaker(Pack& pack, int type) {
    const Node shaker = pack.Template("Shaker");
    const List<Vec2> corners = CornersOf(type);
    const Ink shade(0x2c2a4a);
    shaker.Child("charm").Picture(CharmArt(type)).Order(3);
    // Only seen blurred and faint, so it is drawn small.
    const Art shadow = Sketch(5, 5).Path(PathOf(type), shade).Line(PathOf(type), shade, RIM).Done().Faded(0.16f);
    shaker.Child("shadow").Picture(shadow, 2.5f).Scaled(2).At(0.08f, -0.12f).Order(2);
    shaker.Child("gleam").Picture(CharmGleam()).Order(4);
    shaker.EdgeTrigger(Closed(corners), RIM).Blocking(0.6f, 0).PolygonTrigger(DropArea(corners));
    shaker.Get<EdgeCollider2D>()->SetEnabled(false);
    // The game lets the rim hold parts only when they are shaken; this one holds those let go on each other, which
    // push each other apart, from the start. A held part, on another layer, passes it.
    shaker.Child("inner rim").Layer(RIM_LAYER).EdgeTrigger(Closed(corners), RIM).Blocking(0.6f, 0);

    const auto controller = shaker.Add<Resin_ShakerController>();
    const Node places = shaker.Child("places");
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2 place : Row(3, {4.35f, 1.8f}, {4.35f, -1.8f}))
            controller->listPartsPos.Add(places.Child("place").At(side * place.x, place.y));
        for (const Vec2 place : Row(4, {3.1f, 2.7f}, {3.1f, -2.7f}))
            controller->listPartsPos.Add(places.Child("place").At(side * place.x, place.y));
    }
    return shaker.Reaction("Shake", Shake(0.45f, 0.5f));
}

Node Part(Pack& pack, const std::string& name, PartsType type) {
    const Node part = pack.Template(name).Scaled(PART_SCALE).Layer(LAYER_DECO).Tint(Inks::WHITE);
    // Solid, so that parts let go in the charm push each other apart; the layers keep a held or waiting part from
    // meeting any other part.
    part.Order(type == PartsType::Alphabet ? 7 : 6)
        .CircleTrigger(PART_RADIUS)
        .Blocking(0.6f)
        .Trigger({2.2f, 2.2f})
        .TouchOnly()
        .Touchable();
    // They float in the resin.
    const Ref<Body2D> body = part.Body(0);
    body->linearDrag = 1.2f;
    body->angularDrag = 2;
    body->freezeRotation = type == PartsType::Alphabet;
    // Shaken hard, they would fly through each other.
    body->continuous = true;
    part.Add<Resin_PartsController>()->_partsType = type;
    return part;
}

}

Node PartsMeeting(const Node& root) {
    const auto apart = [&](int first, int second) {
        const Ref<LayersApart> rule = root.Add<LayersApart>();
        rule->firstLayer = first;
        rule->secondLayer = second;
    };
    const int deco = Layers::Named(LAYER_DECO), alphabet = Layers::Named(LAYER_ALPHABET);
    apart(deco, alphabet);
    apart(deco, deco);
    apart(RIM_LAYER, deco);
    // Nor does the rim touch the drop area around which it lies.
    apart(RIM_LAYER, Layers::DEFAULT);
    return root;
}

Art CharmArt(int type) {
    const Ink ink = CHARM_INKS[type];
    const std::string path = PathOf(type);
    // The heart's ring hangs between its lobes, which would hide it.
    const bool heart = static_cast<ShakerType>(type) == ShakerType::Heart;
    Sketch glass(5, 5);
    glass.Path(path, ink.Lighter(0.86f), ink.Lighter(0.6f));
    RandomStream random(type);
    for (int i = 0; i < 70; ++i)
        glass.Dot(random.Float(-2.3f, 2.3f), random.Float(-2, 2), random.Float(0.04f, 0.1f),
                  i % 3 ? Inks::WHITE : ink.Lighter(0.3f));
    return Sketch(5, 5)
        .Put(Art::Ring(0xd9a21b, 0.2f), 0, CornersOf(type).First().y + (heart ? 0.45f : 0.3f), 0.55f)
        .Put(glass.Done().Clipped(path), 0, 0)
        .Line(path, ink.Darker(), RIM + 0.08f)
        .Line(path, ink, RIM)
        .Line(path, ink.Lighter(0.55f), 0.05f);
}

Art CharmGleam() {
    return Sketch(2, 2)
        .Line("M-.75 .1L-.2 .7", Inks::WHITE.Faded(0.8f), 0.13f)
        .Line("M-.45 .05L-.2 .32", Inks::WHITE.Faded(0.8f), 0.08f);
}

void AddCharms(Pack& pack, ResinShakeData& data) {
    // On the last screen a charm is shown at twice its size.
    const float viewHeight = pack.ViewHeight();
    pack.SetViewHeight(viewHeight / 1.8f);
    for (int type = 0; type < 6; ++type)
        data.m_listShakers.Add(Shaker(pack, type));
    pack.SetViewHeight(viewHeight);

    data.m_parts_alphabet = Part(pack, "Parts_Alphabet", PartsType::Alphabet);
    data.m_parts_deco = Part(pack, "Parts_Deco", PartsType::Deco);
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const std::string name = SmallLetter(letter);
        const Ink ink = Inks::Rainbow(letter).Darker(0.12f);
        // Each letter as large as its bead allows: an "e" as large as a "g", since no two stand on one line.
        const Art bead = Art::Circle(ink)
                             .With(Art::Letter(name, Inks::WHITE, ink.Darker(0.4f)).Trimmed(), {}, 0.64f)
                             .Outlined(Inks::WHITE, 0.03f);
        data.m_listSprite_alphabet_100.Add(pack.Sprite(bead, 2.1f, name));
        data.m_listSprite_alphabet_90.Add(pack.Sprite(bead, 2, name));
        data.m_listSprite_alphabet_70.Add(pack.Sprite(bead, 1.45f, name));
    }
    for (const char* name : {"strawberry", "gem-stone", "cherry-blossom", "butterfly", "ribbon", "four-leaf-clover",
                             "candy", "lady-beetle", "star", "red-heart", "spiral-shell", "cherries"}) {
        const Art sticker = Art(name).Outlined();
        data.m_listSprite_deco_100.Add(pack.Sprite(sticker, 2, name));
        data.m_listSprite_deco_80.Add(pack.Sprite(sticker, 1.35f, name));
    }
    data.m_fx_drop = pack.Template("fx_drop").Sparkles();
}

}
