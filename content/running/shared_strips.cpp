/*
 * Helps to build games whose scenery is a set of canvas strips of different lengths. Strips are
 * registered in the running data in the order they are added. Positions come in world units and
 * are turned into canvas units here.
 */
#include "content/running/shared_strips.h"

namespace Quorbel::Kit::Runs {

void SetUpStripStage(const Node& root, Running::StripRunner& game) {
    const Art floor = Art::Box(1, 1, Inks::WHITE, 0, Finish::Flat);
    game.FloorSprite = root.Child("Floor").Picture(floor).Scaled({60, 3.2f}).At(0, -3.5f).Order(-10);
    game.LerpCanvas = root.Child("LerpCanvas").CameraCanvas().ByHeight();
}

Node AddStrip(Pack& pack, Running::RunningData& data, const std::string& name, float length) {
    const Node strip = pack.Template(name).Size(length * CANVAS_UNIT, 1080).Anchor(Align::LEFT).Pivot(Align::LEFT);
    data.m_rectGroup.Add(strip.At(0, 0));
    return strip;
}

Band AddScenery(Pack& pack, Running::RunningData& data, Land land, float trackLength) {
    const Landscape landscape = LandscapeOf(land);
    data.m_skyColor = landscape.sky;
    data.m_floorColor = landscape.floor;
    for (const Band& band : landscape.bands) {
        // Only the part of a strip that is longer than the view moves through it.
        const float length = Math::Lerp(Band::WIDTH, trackLength, band.pace);
        // With a track of 124 and a pace of 0.65 the strip is 24 + 65 = 89 long. The last band,
        // the ground, gets no strip and is returned for the caller to place.
        if (&band != &landscape.bands.back())
            Repeated(AddStrip(pack, data, "Rect_" + band.name, length), band, length);
    }
    return landscape.bands.back();
}

Node OnStrip(const Node& strip, const std::string& name, float x, float y) {
    // A negative x counts back from the strip's right end.
    return strip.Child(name).Anchor(x < 0 ? Align::RIGHT : Align::LEFT).At(Vec2{x, y} * CANVAS_UNIT);
}

Node Standing(const Node& parent, const std::string& name, const Art& art, float height) {
    const float unit = parent.OnCanvas() ? CANVAS_UNIT : 1;
    // Trimming first makes `height` apply to the visible picture. At 1.4 its middle lies at 0.6,
    // so its foot sinks 0.1 below the parent.
    const Art trimmed = art.Trimmed();
    return parent.Child(name)
        .Picture(trimmed.Scaled(height * unit / trimmed.Size().y))
        .At(0, (height / 2 - 0.1f) * unit);
}

void TapHint(const Node& node) {
    const float unit = node.OnCanvas() ? CANVAS_UNIT : 1;
    node.Child("arrow").Picture(RoundButton(Icon::Up, Inks::GREEN), 1.5f * unit).Idle(Pulse(0.7f, 0.85f));
    node.Child("hand").Picture(PointingHand(), 1.7f * unit).At(0.3f * unit, -0.3f * unit).Idle(Pulse(0.7f, 0.7f));
}

}
