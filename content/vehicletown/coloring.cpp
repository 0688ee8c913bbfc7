#include "content/kit/art/vehicle_pictures.h"
#include "content/kit/kit.h"
#include "engine/ui/inside_fitter.h"
#include "games/vehicletown/shared/color_game_btn.h"
#include "games/vehicletown/shared/color_game_manager.h"
#include "games/vehicletown/shared/color_scene.h"

namespace Quorbel::Kit {
namespace {

using namespace VehicleTown;
using namespace ColoringPictures;

/// By the page's vehicle index, which is the order of the vehicle-town menus.
struct Vehicle {
    const char* key;     ///< The last part of the data key.
    const char* picture; ///< Its name among the kit's vehicles.
    const char* said;
};
constexpr Vehicle VEHICLES[] = {
    {"policecar", "police_car", "police car"},
    {"schoolbus", "school_bus", "school bus"},
    {"firetruck", "fire_truck", "fire truck"},
    {"bulldozer", "bulldozer", "bulldozer"},
    {"excavator", "excavator", "digger"},
    {"garbagetruck", "garbage_truck", "garbage truck"},
    {"sedan", "car", "car"},
    {"helicopter", "helicopter", "helicopter"},
    {"ambulance", "ambulance", "ambulance"},
    {"mailtruck", "mail_truck", "mail truck"},
};

constexpr int PAGE_WIDTH = 1280, PAGE_HEIGHT = 720;
/// Canvas units: the picture's own size, the colour tray below it and the columns of buttons on each side.
constexpr float PAGE_W = 1600, PAGE_H = 900, TRAY = 300, SIDE = 250, TOOL = 190, SWATCH = 200;
/// The least width that the canvases keep: a narrower screen shrinks them, and a square one to three quarters.
constexpr float LEAST_WIDTH = 1440;

constexpr Ink SPRAYS[] = {0xeb1212, 0xff8c1a, 0xffd21f, 0x3cb94b, 0x3fb7f5,
                          0x2f6fe0, 0x9a5be0, 0xff7eb6, 0x9c6238, 0x33303b};
/// White first, beside the vehicle's own colours: it rubs out.
constexpr Ink PAINTS[] = {0xffffff, 0xf0413c, 0xff9226, 0xffd632, 0x4cc247, 0x7fd3fa,
                          0x2f86f0, 0x9a5be0, 0xff8fbf, 0x9c6238, 0x33303b};
constexpr Ink GLITTERS[] = {Inks::GOLD, Inks::PINK, Inks::RED, Inks::PURPLE, Inks::BLUE, Inks::GREEN, Inks::GREY};

std::string Code(Ink ink) {
    return Format("{:06x}", ink.rgb);
}

/// The room that the buttons leave, on a canvas of its own, and in it a rectangle of the picture's shape as large as
/// it fits on any screen.
Node Room(const Node& root, const std::string& name, int order) {
    const Node easel = root.Child(name).CameraCanvas(order).ByHeight(LEAST_WIDTH).Child("Easel").Stretch();
    const Ref<UiRect> room = easel;
    room->SetOffsets({SIDE, TRAY + 40}, {-SIDE, -50});
    return easel.Child("Page").Size(PAGE_W, PAGE_H).With<InsideFitter>();
}

/// The page in its frame, and its lines over it in the same place, drawn after it.
void Easel(const Node& root, const Ref<Sprite>& firstLines, const Ref<Texture>& blank) {
    const Node page = Room(root, "Canvas_Page", 1);
    page.Child("Frame")
        .Picture(Art::Box(PAGE_W + 70, PAGE_H + 70, Inks::WOOD, 40, Finish::Matte), PAGE_W + 70)
        .Untouchable();
    const Node quad = page.Child("Quad").Quad({PAGE_W, PAGE_H}, Material::Create(blank)).MeshTarget();
    quad.Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet()};
    quad.Get<MeshRenderer>()->sortingOrder = 1;
    Room(root, "Canvas_Line", 2).Child("lineImg").Picture(firstLines).Size(PAGE_W, PAGE_H).Untouchable();
}

/// A list of colour buttons across the tray, clear of the toggle button at its right: each cell holds its button as
/// its first child.
Node Swatches(const Node& tray, const std::string& name) {
    const Node row = tray.Child(name);
    const Node list = row.ScrollRow(1560, TRAY, 30);
    const Ref<UiRect> rect = row;
    rect->SetAnchors(Align::BOTTOM_LEFT, Align::TOP_RIGHT);
    rect->SetOffsets({90, 0}, {-270, 0});
    return list;
}

void Swatch(const Node& list, const std::string& name, const Art& picture, const std::string& method,
            const std::string& code) {
    const Node cell = list.Child("cell").Size(SWATCH * 0.75f, TRAY);
    const Node button = cell.Child(name).At(0, -25).Picture(picture, SWATCH);
    button.OnClick(button.Add<ColorGameBtn>(), method, code);
}

void Tray(const Node& ui, const std::string& picture) {
    const Node tray = ui.Child("toggle").Pivot(Align::BOTTOM);
    // As wide as the screen, at its bottom.
    UiRect::Of(tray.Object())->SetAnchors(Align::BOTTOM_LEFT, Align::BOTTOM_RIGHT);
    UiRect::Of(tray.Object())->SetOffsets({0, 0}, {0, TRAY});
    // Wide enough for a screen of 21:9.
    tray.Child("wood").Picture(Art::Box(2640, TRAY + 40, Inks::WOOD.Darker(0.15f), 60, Finish::Matte), 2640).At(0, -20);

    const Node sprays = Swatches(tray, "Scroll ViewSpray");
    for (const Ink ink : SPRAYS)
        Swatch(sprays, "spray_" + Code(ink), SprayCan(ink), "SelectSpray", Code(ink));

    const Node glitters = Swatches(tray, "Scroll ViewGlitter");
    for (int i = 0; i < int(std::size(GLITTERS)); ++i)
        Swatch(glitters, Format("glitter_{}", i), GlitterPot(GLITTERS[i]), "SelectGlitter", std::to_string(i));

    const Node paints = Swatches(tray, "Scroll ViewPaint");
    // The vehicle on a pot of white paint: the paint of its own colours.
    Swatch(paints, "ActivePaint",
           PaintPot(Inks::WHITE).With(VehiclePictures::Side(picture).Trimmed(), {0, -0.45f}, 1.3f), "SelectPaint", "");
    for (const Ink ink : PAINTS)
        Swatch(paints, "paint_" + Code(ink), PaintPot(ink), "SelectPaint", Code(ink));
}

void Buttons(const Node& root, const Ref<ColorGameManager>& manager, const std::string& picture) {
    const Node ui = root.Child("Canvas_UI").CameraCanvas(10, 5).ByHeight(LEAST_WIDTH);
    const auto tool = [&](const std::string& name, const Art& art, float y) {
        ui.Child(name).Anchor(Align::LEFT).At(SIDE / 2, y).PictureButton(art, TOOL, Inks::WHITE);
    };
    tool("SprayBtn", SprayCan(Inks::RED), 380);
    tool("GlitterBtn", GlitterPot(Inks::PURPLE), 160);
    tool("PaintBtn", Paintbrush(Inks::BLUE), -60);
    ui.Child("Reset").Anchor(Align::RIGHT).At(-SIDE / 2, 380).IconButton(Icon::Trash, TOOL);
    ui.Child("Capture")
        .Anchor(Align::RIGHT)
        .At(-SIDE / 2, 160)
        .IconButton(Icon::Camera, TOOL)
        .OnClick(manager, "Capture");
    Tray(ui, picture);
    // Below the tray's list on the right, in a corner of its own, so that its anchored x is its place across that.
    ui.Child("ToggleCorner")
        .Anchor(Align::BOTTOM_RIGHT)
        .Pivot(Align::BOTTOM)
        .At(-SIDE / 2, 0)
        .Child("ToggleBtn")
        .Anchor(Align::BOTTOM)
        .Pivot(Align::BOTTOM)
        .At(0, TRAY + 10)
        .IconButton(Icon::Down, 150);
    manager->ToggleOnSprite = root.GetPack().UiSprite(RoundButton(Icon::Down), 150, "toggle_on");
    manager->ToggleOffSprite = root.GetPack().UiSprite(RoundButton(Icon::Up), 150, "toggle_off");

    const Node flash = root.Child("Canvas_Flash").OverlayCanvas(20);
    flash.Child("Panel").Stretch().Wash(Inks::WHITE.Faded(0)).Untouchable().Hidden();
}

void ColoringPage(Pack& pack, int vehicle) {
    const Vehicle& shown = VEHICLES[vehicle];
    const Node root = pack.Controller();
    root.Backdrop(Theme::Garage);
    root.Child("opening").Plays(Format("Let's color the {}! Pick a color, and paint with your finger.", shown.said));

    const auto scene = root.Add<ColorScene>();
    scene->bgmClip = pack.Clip("bgm", Sound(Tune::Stroll));
    scene->buttonClip = pack.Clip("button", Effect::Click);
    scene->sprayClip = pack.Clip("spray", Sound(Effect::Spray).Louder(-8));
    scene->glitterClip = pack.Clip("glitter", Sound(Effect::Sparkle).Louder(-6));
    scene->paintClip = pack.Clip("paint", Sound(Effect::Scribble).Louder(-6));
    scene->eraseClip = pack.Clip("erase", Sound(Effect::Scrub).Louder(-6));
    scene->cameraClip = pack.Clip("camera", Effect::Shutter);
    scene->eraseAllClip = pack.Clip("erase_all", Effect::Whoosh);
    const Ref<Texture> blank =
        pack.Texture(Sketch(16, 9).Box(0, 0, 17, 10, Inks::WHITE), PAGE_WIDTH, PAGE_HEIGHT, "white_page");
    scene->whiteTexture = blank;

    const Node camera = root.Child("Main Camera").MainCamera();
    const auto painter = camera.Add<VehicleTown::MousePainter>();
    painter->lerpLate = 8;
    const Node spray = root.Child("SprayEffect").Order(50);
    for (const float degrees : {70.0f, 110.0f})
        spray.Child("mist").Spray(degrees, Inks::WHITE, 0.7f).OnCue();
    painter->sprayParticle = spray;

    const auto manager = root.Child("ColorGameManager").Add<ColorGameManager>();
    // A stamp spans the same share of the page's width and height, so this oval comes out round.
    manager->brushTexture = pack.Texture(Sketch(1, 1).Oval(0, 0, 0.56f, 1, Inks::WHITE), 64, 64, "brush");
    manager->sprayTexture = pack.Texture(Sketch(1, 1).Dot(0, 0, 1, Inks::WHITE.Faded(0.5f)), 64, 64, "spray");
    for (const Ink ink : GLITTERS) {
        const Ref<Texture> glitter = pack.Texture(GlitterTile(ink), 128, 128);
        glitter->wrap = TextureWrap::Repeat;
        manager->glitterTextures.Add(glitter);
    }
    for (const Vehicle& each : VEHICLES) {
        manager->targetTextures.Add(pack.Texture(VehiclePictures::Page(each.picture, true), PAGE_WIDTH, PAGE_HEIGHT,
                                                 Format("color_{}", each.picture)));
        const Ref<Texture> lines =
            LinesOf(pack.Texture(VehiclePictures::Page(each.picture, false), PAGE_WIDTH, PAGE_HEIGHT));
        manager->targetLineTextures.Add(Sprite::Whole(lines));
    }

    Easel(root, manager->targetLineTextures[vehicle], blank);
    Buttons(root, manager, shown.picture);
    painter->canvasUI = root.Find("Canvas_UI");

    pack.Asset<ColorData>(Format("coloring_car_{}", shown.key))->carIndex = vehicle;
}

}

RECIPE("lb_coloring_policecar") {
    ColoringPage(pack, 0);
}
RECIPE("lb_coloring_car") {
    ColoringPage(pack, 1);
}
RECIPE("lb_coloring_firetruck") {
    ColoringPage(pack, 2);
}
RECIPE("lb_coloring_bulldozer") {
    ColoringPage(pack, 3);
}
RECIPE("lb_coloring_excavator") {
    ColoringPage(pack, 4);
}
RECIPE("lb_coloring_garbagetruck") {
    ColoringPage(pack, 5);
}
RECIPE("lb_coloring_sedan") {
    ColoringPage(pack, 6);
}
RECIPE("lb_coloring_helicopter") {
    ColoringPage(pack, 7);
}
RECIPE("lb_coloring_ambulance") {
    ColoringPage(pack, 8);
}
RECIPE("lb_coloring_mailtruck") {
    ColoringPage(pack, 9);
}

}
