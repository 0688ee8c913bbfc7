#include "content/kit/kit.h"
#include "games/body/nuvadel/qvx_game_teeth.h"
#include "games/body/nuvadel/tooth_virus.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using Brush = NuvadelToothBrushManager;

/// The toddler's scene is a close look at the mouth: the camera shows this much from top to bottom, over the box that
/// the brush keeps to.
constexpr float VIEW = 0.92f;
/// Mostly from in front and a little from above, so that the face is in the light.
constexpr Vec3 LIGHT{-0.15f, -0.12f, 1};
constexpr float CHILD_HEIGHT = 2.1f;
/// Where the toddler stands, so that its open mouth fills the brush's box.
constexpr Vec3 CHILD_AT{0.325f, 0.06f, 0};
/// Where the brush waits: by the toddler's cheek, with its handle out to the side.
constexpr Vec3 BRUSH_REST{0.56f, 1.12f, Brush::BRUSH_Z};
/// The spawner's units: a thousand to a world unit, so that its places fall on the teeth.
constexpr float SPAWN_SCALE = 0.001f;
/// Its place in the child's own units, from the feet: the places it picks lie on the open mouth, a little in front.
constexpr Vec3 SPAWN_AT{0, 0.775f, -0.24f};
/// The head's bone, which the spawner hangs on, in the same units.
constexpr Vec3 HEAD_JOINT{0, 0.6f, 0};
constexpr float GERM_SIZE = 0.066f, GERM_TRIGGER = 0.026f;
constexpr float BRUSH_REACH = 0.024f;

constexpr Ink SHIRT = 0x45b8a0, HAIR = 0x6b4226;
/// How far behind the opening's toddler its wall stands: past the back of its head, which comes nearer at the end.
constexpr float WALL_BEHIND = 6;

Model Toothbrush() {
    const Ink handle = 0x4f94f0, grip = 0xff8fb3;
    // Bristles up, at the model's origin; the handle goes off to the right, a little down.
    return Model::RoundedBox({0.095f, 0.03f, 0.034f}, 0xf4fbff, "bristles", 0.008f)
        .With(Model::RoundedBox({0.04f, 0.031f, 0.035f}, 0x7fd4f5, "tuft", 0.008f).At({-0.025f, 0.001f, 0}))
        .With(Model::RoundedBox({0.11f, 0.022f, 0.04f}, handle, "head", 0.01f).At({0.005f, -0.024f, 0}))
        .With(Model::Capsule(0.022f, 0.16f, handle, "neck").Turned({0, 0, 84}).At({0.13f, -0.032f, 0}))
        .With(Model::Capsule(0.04f, 0.42f, handle, "handle").Turned({0, 0, 82}).At({0.4f, -0.06f, 0}))
        .With(Model::Capsule(0.046f, 0.14f, grip, "grip").Turned({0, 0, 82}).At({0.44f, -0.066f, 0}));
}

Model Cup() {
    const Ink cup = 0xffcf45;
    return Model::Lathe(
               {{0, 0}, {0.062f, 0}, {0.07f, 0.012f}, {0.078f, 0.19f}, {0.07f, 0.19f}, {0.063f, 0.02f}, {0, 0.02f}},
               cup, "cup", false, 24)
        .With(Model::Cylinder(0.142f, 0.008f, 0x8fd6ff, "water").At({0, 0.16f, 0}))
        .With(Model::Extrusion("star", 0.07f, 0.01f, 0xff8fb3, "star").At({0, 0.09f, -0.078f}))
        .Turned({-22, 0, 0});
}

/// A germ: a round body with bumps all round it.
Art GermBody(Ink ink) {
    Sketch body(1.3f, 1.3f);
    for (const Vec2 at : Around(9, {}, {0.5f, 0.5f}))
        body.Oval(at.x, at.y, 0.26f, 0.26f, ink.Darker(0.12f));
    body.Oval(0, 0, 1, 1, ink);
    body.Oval(-0.18f, 0.22f, 0.22f, 0.14f, ink.Lighter(0.35f));
    return Art(body).Outlined();
}

/// A virus on the teeth, in the spawner's units: its picture stands on a child at world size, which its clips move.
Node Germ(Pack& pack, const std::string& name, Ink ink, const Ref<SoundClip>& pop) {
    const Node germ = pack.Template(name).Tag(Brush::INTERACT_TAG);
    const auto sphere = germ.Add<SphereCollider3D>();
    sphere->isTrigger = true;
    sphere->radius = GERM_TRIGGER / SPAWN_SCALE;
    const Node look = germ.Child("look").Scaled(1 / SPAWN_SCALE);
    look.Puppet(GermBody(ink), GERM_SIZE, 0.62f);
    germ.Child("gone").Scaled(1 / SPAWN_SCALE).Hidden().Sparkles(0.09f);
    germ.StartState("appear", Pop(0.4f).On("look"))
        .State("idle", (Wobble(1.4f, 9) + Pulse(1.4f, 1.07f)).On("look").Loop())
        .Transition("appear", "idle")
        .State("death", (Spin(0.45f, 1) + Shrink(0.45f)).On("look") + Show("gone"))
        .OnTrigger(ToothVirusManager::DeathAnimationKW, "death");
    const auto virus = germ.Add<ToothVirusManager>();
    virus->collider = sphere;
    virus->animator = germ.Get<Animator>();
    virus->virusType = ToothVirusType::VIRUS;
    virus->clip = pop;
    return germ;
}

/// A bit of food stuck on a tooth, which fades away once brushed off.
Node FoodBit(Pack& pack, const std::string& name, const Art& art, const Ref<SoundClip>& pop) {
    const Node food = pack.Template(name).Tag(Brush::INTERACT_TAG);
    const auto sphere = food.Add<SphereCollider3D>();
    sphere->isTrigger = true;
    sphere->radius = GERM_TRIGGER / SPAWN_SCALE;
    const Node look = food.Child("look").Scaled(1 / SPAWN_SCALE).Picture(art, GERM_SIZE * 0.85f);
    look.Idle(Wobble(1.8f, 6));
    const auto virus = food.Add<ToothVirusManager>();
    virus->collider = sphere;
    virus->virusType = ToothVirusType::FOOD;
    virus->foodVirusSR = look.Get<SpriteRenderer>();
    virus->clip = pop;
    return food;
}

/// The faces of the opening, by blend shape: a laugh, then the mouth wide open to show the teeth.
Motion Greeting() {
    using namespace ChildRig;
    const auto shape = [](const char* mesh, int index, std::initializer_list<CurveKey> keys) {
        return Keys(Property::BlendShape, {index}, List<CurveKey>(keys)).On(mesh);
    };
    const auto face = [&](const char* name, std::initializer_list<CurveKey> keys) {
        return shape(FACE, ChildFaceShapes().IndexOf(name), keys);
    };
    constexpr float WIDE = 2.6f;
    return face("e_smile_00", {{0, 0}, {0.35f, 100}, {WIDE - 0.3f, 100}, {WIDE, 0}, {4.4f, 0}, {4.7f, 100}}) +
           face("m_laugh_00", {{0, 0}, {0.35f, 100}, {WIDE - 0.3f, 100}, {WIDE, 0}}) +
           face("m_i_00", {{0, 0}, {WIDE - 0.3f, 0}, {WIDE, 100}}) +
           face("m_open_00", {{0, 0}, {WIDE - 0.3f, 0}, {WIDE, 75}}) +
           face("m_moveup_00", {{0, 0}, {WIDE - 0.3f, 0}, {WIDE, 55}}) +
           shape(GUM, 0, {{0, 0}, {WIDE - 0.3f, 0}, {WIDE, 90}}) + shape(TONGUE, 0, {{0, 0}, {WIDE, 100}}) +
           shape(EYEBROW, 0, {{0, 0}, {0.4f, 60}}) + shape(EYEBROW, 1, {{0, 0}, {0.4f, 60}}) +
           // A wave of the right hand, then a nod.
           Keys(Property::Angle,
                {{0, 0}, {0.4f, -150}, {0.7f, -125}, {1, -150}, {1.3f, -125}, {1.6f, -150}, {2.1f, -20}})
               .On(ARM_R) +
           Keys(Property::Angle, {{0, 0}, {0.6f, 6}, {1.2f, -5}, {1.8f, 4}, {2.4f, 0}}).On(HEAD);
}

/// What the opening shows, at any size: the toddler says hello with a laugh and shows its teeth, and a toothbrush
/// pops up beside it.
void GreetingStage(Node stage) {
    // The wall stands behind the toddler: at its depth, it would hide the half of the outlines that lies behind the
    // middle of the head, and leave a broken line around the hair.
    stage.Child("wall").Depth(WALL_BEHIND).Backdrop(Theme::Bathroom);
    stage.Child("key").KeyLight(LIGHT);
    const Node child = stage.Child("toddler")
                           .RiggedChild({.hair = HAIR}, 10.5f)
                           .At(0, -7.6f)
                           .Dress(Outfits::TShirt(SHIRT))
                           .Dress(Outfits::Shorts())
                           .Looking(Mood::Happy);
    // As the toddler opens wide, the film comes close to the mouth, as near as the game will be.
    constexpr float CLOSER = 1.6f;
    const Motion nearer = ScaleTo(0.8f, CLOSER) + Keys(Property::ScaleZ, {{0, 1}, {0.8f, CLOSER}}) +
                          SlideTo(0.8f, {0, -7.4f * (CLOSER - 1)});
    child.StartState("hello", Greeting() + nearer.Delay(2.4f));
    const Node brush = stage.Child("brush").At(4.4f, -3.3f).Depth(-6);
    brush.Child("model").Model3D(Toothbrush().Scaled(9).Turned({0, 0, 45})).StartState("in", Pop(0.5f));
    brush.Child("sparkles").At(-0.6f, 0.6f).Sparkles(1.4f);
    stage.StartState("show", Hide("brush").Then(Hold(2.9f)).Then(Show("brush")));
}

void Opening(Pack& pack, const Ref<TeethData>& data) {
    const Filming filming{.seconds = 5,
                          .music = Sound(Tune::Stroll),
                          .line = Say("Hi! Will you help me brush my teeth?", Voice::Child),
                          .lineAt = 0.6f};
    const Node opening = pack.Template("teeth_qvx_opening");
    const auto intro = opening.Add<GameIntroManager>();
    for (const auto& [name, width] : {std::pair{"intro_4x3", 960}, {"intro_16x9", 1280}, {"intro_21x9", 1680}}) {
        Filming sized = filming;
        sized.width = width;
        intro->introClip.Add(pack.Film(name, sized, GreetingStage));
    }
    const Node camera = opening.Child("VideoCamera").Depth(-10);
    intro->videoCamera = camera.With<Camera>([](Camera& view) {
        view.backgroundColor = GameIntroManager::AFTER_COLOR;
        view.depth = 1;
        view.cullingMask = 0; // it shows the clip alone
    });
    intro->videoPlayer = camera.Child("Screen").Depth(1).With<VideoPlayer>([&](VideoPlayer& player) {
        player.output = VideoOutput::CameraFarPlane;
        player.targetCamera = intro->videoCamera;
        player.fit = VideoFit::Outside;
    });
    const auto sound = camera.Find("Screen").Add<SoundSource>();
    sound->playOnEnable = false;
    intro->videoPlayer->audioSource = sound;
    data->m_openingObj = opening;
}

/// The toddler, with its face, its moods and the spawner of the germs on its head; returns the spawner.
Node Toddler(const Node& scene, const Ref<Brush>& manager) {
    const Node child = scene.Child("toddler")
                           .RiggedChild({.hair = HAIR}, CHILD_HEIGHT)
                           .At(CHILD_AT.x, CHILD_AT.y)
                           .Dress(Outfits::TShirt(SHIRT))
                           .Dress(Outfits::Shorts());
    const auto face = child.Add<NuvadelFaceController>();
    face->nuvadelFaceSMR = child.Find(ChildRig::FACE);
    face->nuvadelGumSMR = child.Find(ChildRig::GUM);
    face->nuvadelTongueSMR = child.Find(ChildRig::TONGUE);
    face->nuvadelEyeBrowSMR = child.Find(ChildRig::EYEBROW);
    manager->qvxFaceController = face;

    // While the child brushes, the clips leave the shapes that the controller sets alone: the waiting looks up with
    // the eyes only, and the smile at the end comes once the controller has let go of the face.
    using ChildRig::CHEST, ChildRig::HEAD;
    const auto events = child.Add<NuvadelAnimationEvent>();
    const auto lookUp = ChildFaceShapes().IndexOf("e_lookup_00");
    child.StartState("idle", (Sway(3.2f, 1.5f).On(HEAD) + Breathe(2.6f, 0.015f).On(CHEST)).Loop())
        .State("wait", (Keys(Property::Angle, {{0, 0}, {0.8f, 9}, {2.2f, 9}, {3, -7}, {4.4f, -7}, {5, 0}}).On(HEAD) +
                        Keys(Property::BlendShape, {lookUp}, {{0, 0}, {0.6f, 100}}).On(ChildRig::FACE))
                           .Event(0.3f, "StartToWait")
                           .Event(4.7f, "WillEndToWait")
                           .Loop())
        .State("complete", (ChildFaceTo(0.4f, Mood::Joyful) +
                            Keys(Property::Angle, {{0, 0}, {0.5f, -6}, {1.2f, 5}, {1.8f, 0}}).On(HEAD) +
                            Keys(Property::Angle, {{0, 0}, {0.5f, -150}, {0.8f, -125}, {1.1f, -150}, {1.4f, -125}})
                                .On(ChildRig::ARM_R)))
        .OnBool(Brush::QVXNoTouchAnimatorParameter, true, "wait", "idle")
        .OnBool(Brush::QVXNoTouchAnimatorParameter, false, "idle", "wait")
        .OnBool(Brush::QVXCompleteGameAnimatorParameter, true, "complete");
    manager->qvxAnimator = child.Get<Animator>();

    // Question marks over the head while the toddler waits for the brush.
    const Node wondering = scene.Child("QuestionMarks").Depth(-0.9f);
    const Art mark = Art::Bubble(1, 0.9f).With(Art::Text("?", 0x4f94f0), {0, 0.05f}, 0.7f);
    for (const auto& [at, size, delay] :
         {std::tuple{Vec2{-0.1f, 1.64f}, 0.13f, 0.0f}, std::tuple{Vec2{0.76f, 1.6f}, 0.16f, 0.4f},
          std::tuple{Vec2{0.64f, 1.73f}, 0.1f, 0.8f}})
        wondering.Child("mark").At(at).Picture(mark, size).Order(20).Idle(Bob(1.6f, 0.015f) + Pulse(1.6f, 1.1f), delay);
    events->_qmBubbleParticleObj = wondering;
    manager->_qmBubbleParticleObj = wondering;

    // The germs sit on the teeth and nod with the head.
    const Node spawner = child.Find(HEAD).Child("VirusSpawner").With<VirusSpawnManager>();
    spawner->SetLocalPosition(SPAWN_AT - HEAD_JOINT);
    spawner->SetLocalScale(SPAWN_SCALE * 1.05f / CHILD_HEIGHT);
    return spawner;
}

void Playable(Pack& pack, const Ref<TeethData>& data) {
    const Node scene = pack.Template("teeth_qvx_playable");
    const auto manager = scene.Add<Brush>();

    scene.Child("key").KeyLight(LIGHT);

    const Node spawner = Toddler(scene, manager);

    const Node brush = scene.Child("Toothbrush").Tag(Brush::INTERACT_TAG);
    brush->SetPosition(BRUSH_REST);
    brush.Child("model").Model3D(Toothbrush().Scaled(0.85f));
    const auto reach = brush.Add<BoxCollider3D>();
    // The bristles, and deep enough to meet the germs on the teeth behind them.
    reach->size = {BRUSH_REACH * 2.6f, BRUSH_REACH * 1.6f, 1.2f};
    reach->center = {0, 0, 0.3f};
    manager->_movableObj = brush;
    manager->_bubbleParticleObj = brush.Child("Foam").At(0, 0.02f).Depth(-0.05f).Bubbles({0.12f, 0.05f}, 0.1f);

    manager->_finishingBubbleParticleObj =
        scene.Child("CleanBubbles").At(CHILD_AT.x, 1.4f).Depth(-0.9f).Bubbles({0.9f, 0.5f}, 0.14f);
    scene.Find("CleanBubbles").Child("sparkles").At(0, 0.0f).Sparkles(0.15f);

    const Node cup = scene.Child("Cup").At(0.6f, 1.02f).Depth(-0.7f);
    cup.Child("model").Model3D(Cup()).StartState("in", Pop(0.5f));
    cup.Child("sparkles").At(0, 0.22f).Sparkles(0.12f);
    manager->cupObj = cup;

    const Ref<SoundClip> pop = pack.Clip("germ_pop", Sound(Effect::Pop).With(Effect::Giggle, 0.08f));
    const Ref<SoundClip> crumb = pack.Clip("crumb_off", Sound(Effect::Pop).Pitched(-3).With(Effect::Sparkle, 0.05f));
    spawner.Get<VirusSpawnManager>()->virusTransform = {
        Germ(pack, "virus_green", 0x7ad64f, pop), FoodBit(pack, "food_greens", "broccoli", crumb),
        Germ(pack, "virus_purple", 0xb57be0, pop), FoodBit(pack, "food_crumb", "cookie", crumb),
        Germ(pack, "virus_orange", 0xffa245, pop)};
    data->m_gameObj = scene;
}

}

/// The scene's own camera, which the touches go through: it looks straight at the mouth, and in parallel, so that a
/// finger's point on the screen is a point in front of the face.
void MainCamera(Pack& pack, const Node& root) {
    pack.SetViewHeight(VIEW);
    const Node camera = root.Child("Main Camera").MainCamera(VIEW / 2).With<QVXMainCameraManager>();
    camera->SetLocalPosition({CHILD_AT.x, QVXMainCameraManager::HEIGHT, -10});
    camera.Child("wall").Depth(11.5f).Backdrop(Theme::Bathroom);
}

RECIPE("lb_teeth_qvx") {
    const Node root = pack.Controller();
    const auto game = root.Add<QVXGameTeeth>();
    game->openingRoot = root.Child("OpeningRoot");
    game->playableRoot = root.Child("PlayableRoot");
    root.Child(QVXGameTeeth::UI_CAMERA).TopCamera(Layers::Mask("UI"), 5, 2);

    const auto data = pack.Asset<TeethData>("teeth_qvx_1");
    data->m_teethName = "qvx";
    Opening(pack, data);
    MainCamera(pack, root);
    Playable(pack, data);
    data->m_soundData = pack.Sounds({{QVXTeethSoundNames::BGM, Tune::Lullaby}},
                                    {{QVXTeethSoundNames::SFX_DONGGG, Effect::Ding},
                                     {QVXTeethSoundNames::SFX_CLEAN, Sound(Effect::Sparkle).With(Effect::Cheer, 0.2f)},
                                     {QVXTeethSoundNames::SFX_TOOTHBRUSH, Effect::Scrub}});
    data->m_locSoundData = pack.Voices(
        {{QVXTeethSoundNames::SFX_THANKYOU, Say("Thank you! My teeth are all clean and shiny!", Voice::Child)}});
}

}
