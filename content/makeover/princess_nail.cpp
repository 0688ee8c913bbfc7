/*
 * Builds the nail game's pages, for choosing a princess, decorating her hands and showing the
 * result, along with the sprites they use. The recipe first fills one shared data asset with
 * sprites and only then builds the pages, because the decorating and end pages read their starting
 * pictures from it. One table of left-hand fingers drives the drawing of the hands, the nail sizes
 * and the place of each nail; the right hand is that layout mirrored. Pages are stored under keys,
 * and the images for stickers, bracelets and rings start out transparent.
 */
#include "content/kit/kit.h"
#include "games/makeover/princess/princess_nail_game.h"

namespace Quorbel::Kit {
namespace {

using namespace PrincessNail;

constexpr float HAND_WIDTH = 520, HAND_HEIGHT = 620;
constexpr Vec2 LEFT_HAND_AT{-210, 150}, RIGHT_HAND_AT{350, 150};
constexpr Vec2 END_LEFT_HAND_AT{-600, 60}, END_RIGHT_HAND_AT{600, 60};
constexpr Ink SKIN = 0xffd9bf, SKIN_LINE = 0xd99a7e, NAIL_BED = 0xffe3e6, LINE = 0xff3d8b;

/// The princesses, in the order of their type.
struct Princess {
    PrincessType type;
    const char* name;
    Ink dress, hair;
};
// Loops below pair entry i with the portrait and hand lists of the recipe and with the end page's
// y and scale tables, so a new order here has to be made there too. The name also goes into sprite
// names and into page keys such as SnowWhiteShow.
const Princess PRINCESSES[] = {
    {PrincessType::SnowWhite, "SnowWhite", 0xff6b6b, 0x33303b},
    {PrincessType::Mermaid, "Mermaid", 0x4fcfae, 0x8a5a3c},
    {PrincessType::SleepingBeauty, "SleepingBeauty", 0xff8fc8, 0xd9773b},
    {PrincessType::Cinderella, "Cinderella", 0xa77be0, 0xe8b64c},
};

Figure FigureOf(const Princess& princess) {
    return Figure(Who::Princess).Wearing(princess.dress).Colored(princess.hair);
}

/// A finger of the left hand, seen from the back with its fingers up: where its nail sits, how large and how turned.
struct Finger {
    FingerEnum left, right;
    Vec2 nail;
    Vec2 size;
    // Positive leans the tip to the left: the little finger has 8, and the thumb, which points
    // right, has -38. The right hand takes the opposite sign.
    float degrees;
};
// Other code picks entries by position: 1 is the ring finger in SlotPlace, 4 is the thumb in Room,
// and FingerOfShape maps onto these places.
const Finger FINGERS[] = {
    {FingerEnum::LeftLittleFinger, FingerEnum::RightLittleFinger, {-150, 75}, {46, 58}, 8},
    {FingerEnum::LeftRingFinger, FingerEnum::RightRingFinger, {-68, 150}, {52, 64}, 3},
    {FingerEnum::LeftMiddleFinger, FingerEnum::RightMiddleFinger, {18, 178}, {54, 68}, 0},
    {FingerEnum::LeftIndexFinger, FingerEnum::RightIndexFinger, {102, 148}, {52, 64}, -4},
    {FingerEnum::LeftThumb, FingerEnum::RightThumb, {200, -38}, {60, 70}, -38},
};

/// The finger of that nail, its shape by its number mod 5: little, thumb, index, middle, ring.
const Finger& FingerOfShape(int shape) {
    // Shape 1, the thumb, gives entry 4 and so a size of 60 by 70. The shape has to be 0 to 4,
    // which is why callers pass a loop count below 5 or a remainder mod 5.
    static const int ORDER[] = {0, 4, 3, 2, 1};
    return FINGERS[ORDER[shape]];
}

std::string NailPath(Vec2 size) {
    // Halves, since the path is laid out around the centre: a 54 by 68 nail has w 27 and h 34, and
    // the two curves of its tip meet at (0, 34).
    const float w = size.x / 2, h = size.y / 2;
    return Format("M{} {}L{} {}Q{} {} 0 {}Q{} {} {} {}Q{} {} {} {}Q0 {} {} {}z", -w, -h * 0.7f, -w, h * 0.35f, -w,
                  h * 1.05f, h, w, h * 1.05f, w, h * 0.35f, w, -h * 0.7f, w, -h, -w * 0.2f, -h * 1.05f, -w, -h * 0.7f);
}

Art NailArt(Vec2 size, Ink top, Ink bottom, bool bare) {
    Sketch nail(size.x + 8, size.y + 8);
    nail.Pen(bare ? SKIN_LINE : top.Darker(0.3f), 3).Path(NailPath(size), top, bottom);
    if (bare)
        nail.Pen(Inks::NONE, 0).Box(0, size.y * 0.36f, size.x * 0.8f, size.y * 0.18f, Inks::WHITE.Faded(0.9f), 8);
    else
        nail.Pen(Inks::NONE, 0)
            .Oval(-size.x * 0.2f, size.y * 0.12f, size.x * 0.22f, size.y * 0.48f, Inks::WHITE.Faded(0.55f));
    return nail.Done();
}

/// The ring round the nail that is being decorated: a deep pink edged in white, plain on every polish and on the skin.
Art NailLine(Vec2 size) {
    // 14 more in width and height puts the ring 7 outside the nail's edge. The pink line, 6 wide,
    // lies on a white one of 11, which leaves 2.5 of white showing on both sides.
    const std::string ring = NailPath(size + Vec2{14, 14});
    return Sketch(size.x + 30, size.y + 30).Line(ring, Inks::WHITE, 11).Line(ring, LINE, 6).Done();
}

/// The back of a left hand with its fingers up, and a cuff of `cuff` at the wrist.
Art HandArt(Ink cuff) {
    Sketch hand(HAND_WIDTH, HAND_HEIGHT);
    hand.Pen(SKIN_LINE, 5);
    // Each finger is a thick line from near its nail down into the palm, which is drawn later and
    // covers the lower ends. The middle finger starts at 178 + 17 = 195 and ends at 195 - 260 =
    // -65, below the palm's top at 0. The thumb's line is shorter, as its nail sits lower and to
    // the side.
    for (const Finger& finger : FINGERS) {
        const float length = finger.left == FingerEnum::LeftThumb ? 170 : 260;
        const Vec2 tip = finger.nail + Vec2{0, finger.size.y * 0.25f};
        const float radians = finger.degrees * 3.14159265f / 180;
        const Vec2 down{std::sin(radians), -std::cos(radians)};
        const Vec2 base = tip + down * length;
        // The wider line in the outline colour leaves (30 - 20) / 2 = 5 showing on each side, the
        // same as the hand's pen.
        hand.Line({tip, base}, SKIN_LINE, finger.size.x + 30).Line({tip, base}, SKIN, finger.size.x + 20);
    }
    hand.Box(-5, -150, 350, 300, SKIN, 120);
    hand.Pen(Inks::NONE, 0).Box(-5, -130, 320, 260, SKIN, 110);
    hand.Pen(cuff.Darker(0.3f), 5).Box(-5, -282, 330, 80, cuff, 30);
    for (int i = 0; i < 5; ++i)
        hand.Pen(Inks::NONE, 0).Dot(-125 + 62.5f * i, -250, 26, Inks::WHITE.Faded(0.8f));
    return hand.Done();
}

/// A bottle of polish in its colours.
Art PolishBottle(Ink top, Ink bottom) {
    return Sketch(120, 150)
        .Pen(0x5a3d60, 4)
        .Box(0, 50, 34, 50, 0x4a3a5a, 8)
        .Path("M-40 30Q-50 30-50 10L-50-55Q-50-72-33-72L33-72Q50-72 50-55L50 10Q50 30 40 30z", top, bottom)
        .Pen(Inks::NONE, 0)
        .Oval(-26, -18, 16, 50, Inks::WHITE.Faded(0.6f))
        .Done();
}

struct Polish {
    NailColor color;
    Ink top, bottom;
};
// Equal inks make a plain polish, different ones a gradient. Each colour used here must have an
// entry in the recipe's map of lists, as its at() throws for a missing key.
const Polish POLISHES[] = {
    {NailColor::Pink, 0xff7fb6, 0xff7fb6},       {NailColor::Blue, 0x4d8ff0, 0x4d8ff0},
    {NailColor::Yellow, 0xffd640, 0xffd640},     {NailColor::Green, 0x52c75a, 0x52c75a},
    {NailColor::Purple_Gra, 0xa66cf0, 0xff8fc8}, {NailColor::Orange_Gra, 0xff8a2b, 0xffe066},
    {NailColor::Gra_Green, 0x3fc99a, 0xd8f26b},  {NailColor::Brown, 0xa8683f, 0xa8683f},
};

List<Ref<Sprite>> PolishSprites(Pack& pack, const Polish& polish, const std::string& name) {
    List<Ref<Sprite>> nails;
    for (int shape = 0; shape < 5; ++shape) {
        nails.Add(pack.UiSprite(NailArt(FingerOfShape(shape).size, polish.top, polish.bottom, false), 0,
                                Format("polish_{}_{}", name, shape)));
    }
    return nails;
}

List<Ref<Sprite>> BareNails(Pack& pack, Ink bed, const std::string& name) {
    List<Ref<Sprite>> nails;
    // Ten sprites of five shapes, 0 to 4 and again 5 to 9, which is the layout BareNail counts on.
    for (int index = 0; index < 10; ++index) {
        const Art art = NailArt(FingerOfShape(index % 5).size, bed, bed, true);
        nails.Add(pack.UiSprite(art, 0, Format("{}_{}", name, index)));
    }
    return nails;
}

/// Stickers are drawn large and shown small on a nail.
const std::pair<const char*, const char*> STICKERS[] = {
    {"sticker_heart", "red-heart"},     {"sticker_star", "star"},          {"sticker_flower", "cherry-blossom"},
    {"sticker_butterfly", "butterfly"}, {"sticker_bow", "ribbon"},         {"sticker_crown", "crown"},
    {"sticker_rainbow", "rainbow"},     {"sticker_shell", "spiral-shell"},
};
// 110 * 0.42 = 46.2 units across on a nail, about the width of the little finger's nail, which is
// 46.
constexpr float STICKER_SIZE = 110, STICKER_ON_NAIL = 0.42f;

Art Bangle(Ink ink, const Art& charm) {
    Sketch band(260, 100);
    band.Pen(ink.Darker(0.35f), 5).Box(0, 0, 240, 56, ink, 28);
    band.Pen(Inks::NONE, 0).Box(0, 10, 200, 12, Inks::WHITE.Faded(0.5f), 6);
    for (int i = 0; i < 3; ++i)
        band.Put(charm, -70 + 70.0f * i, 0, 46);
    return band.Done();
}

Art Ring(const Art& gem) {
    return Sketch(80, 60).Pen(0xc98f1c, 4).Box(0, -6, 70, 26, Inks::GOLD, 13).Put(gem, 0, 10, 40).Done();
}

struct Bracelet {
    const char* name;
    NailItemTag tag;
    // The ring stays empty for a plain bracelet; the recipe reads it only under the
    // BraceletAndRing tag.
    Art band, ring;
};

// Each call draws the list anew. The names are the link between calls: the recipe names sprites
// after them and Room finds the sprites by them, so no two entries may share a name.
List<Bracelet> Bracelets() {
    const Art pearl = Art::Circle(0xfff6f0).Outlined(0xd9c8c0, 0.05f);
    const Art bead = Art::Circle(Inks::SKY);
    return {
        {"gold bangle", NailItemTag::Bracelet, Bangle(Inks::GOLD, Art::Shape("diamond", Inks::RED)), {}},
        {"gold hearts", NailItemTag::Bracelet, Bangle(Inks::GOLD, Art::Heart(Inks::PINK)), {}},
        {"shell bracelet", NailItemTag::Bracelet, Bangle(0xfff0f5, Art("spiral-shell")), {}},
        {"pearl shell", NailItemTag::Bracelet, Bangle(0xbfe9ff, pearl), {}},
        {"gorvanti", NailItemTag::BraceletAndRing, Bangle(Inks::PURPLE, Art::Star(Inks::GOLD)),
         Ring(Art::Star(Inks::PURPLE))},
        {"beads", NailItemTag::BraceletAndRing, Bangle(Inks::PINK, bead), Ring(Art::Circle(Inks::PINK))},
    };
}

Node UiTemplate(Pack& pack, const std::string& key) {
    return pack.Keyed(key).With<UiRect>().Stretch();
}

/// An image that is there to be given a picture, unseen until then.
Node EmptyImage(const Node& parent, const std::string& name, Vec2 size) {
    const Node image = parent.Child(name).Size(size.x, size.y).With<Image>();
    // Alpha 0 hides the image even after it has a sprite, so whatever fills it must set the colour
    // too. Being transparent would not stop it from taking taps, hence the raycast flag as well.
    image.Get<Image>()->color = Color(1, 1, 1, 0);
    image.Get<Image>()->raycastTarget = false;
    return image;
}

void Hands(const Node& page, const Ref<Sprite>& left, const Ref<Sprite>& right, Vec2 leftAt, Vec2 rightAt) {
    page.Child("leftHand").Picture(left).At(leftAt).Get<Image>()->raycastTarget = false;
    page.Child("rightHand").Picture(right).At(rightAt).Get<Image>()->raycastTarget = false;
}

Vec2 NailPlace(const Finger& finger, bool right, Vec2 leftAt, Vec2 rightAt) {
    // Negating x mirrors the finger to match the flipped hand picture. In Room the thumb's nail
    // lands at -210 + 200 = -10 on the left hand and at 350 - 200 = 150 on the right, both at a
    // height of 150 - 38 = 112.
    return right ? rightAt + Vec2{-finger.nail.x, finger.nail.y} : leftAt + finger.nail;
}

/// A nail of a pair of hands, named by its finger, placed and turned as the finger lies; and the bare nail drawn there.
Node NailAt(const Node& parent, const Finger& finger, bool right, Vec2 leftAt, Vec2 rightAt) {
    const int index = static_cast<int>(right ? finger.right : finger.left);
    return parent.Child(Format("nail_{}", index))
        .At(NailPlace(finger, right, leftAt, rightAt))
        .Turned(right ? -finger.degrees : finger.degrees);
}

Ref<Sprite> BareNail(const NailData& data, FingerEnum which) {
    const int index = static_cast<int>(which);
    // Folds the finger's value into the ten bare sprites and keeps its remainder mod 5, which is
    // the shape: 5 gives 0, 6 gives 6 and 10 gives 5.
    return data.whiteNailImgs[index < 6 ? index % 5 : index % 5 + 5];
}

/// Where the four bracelet and ring slots of a pair of hands lie.
Vec2 SlotPlace(BraceletEnum slot, Vec2 leftAt, Vec2 rightAt) {
    const Finger& ring = FINGERS[1];
    switch (slot) {
    case BraceletEnum::leftBracelet:
        return leftAt + Vec2{-5, -232};
    case BraceletEnum::rightBracelet:
        return rightAt + Vec2{5, -232};
    case BraceletEnum::leftRing:
        // The ring sits 130 below the ring finger's nail: in Room at (-210 - 68, 150 + 150 - 130)
        // = (-278, 170).
        return leftAt + ring.nail + Vec2{0, -130};
    default:
        return rightAt + Vec2{-ring.nail.x, ring.nail.y - 130};
    }
}

const BraceletEnum SLOTS[] = {BraceletEnum::leftBracelet, BraceletEnum::rightBracelet, BraceletEnum::leftRing,
                              BraceletEnum::rightRing};

/// The empty image of a bracelet or ring slot of a pair of hands, named by its slot and waiting for its picture.
Node SlotImage(const Node& parent, BraceletEnum slot, Vec2 leftAt, Vec2 rightAt) {
    const bool bracelet = slot == BraceletEnum::leftBracelet || slot == BraceletEnum::rightBracelet;
    // The sizes keep the proportions of Bangle's 260 by 100 and Ring's 80 by 60 pictures, closely
    // enough that neither looks stretched.
    return EmptyImage(parent, Format("slot_{}", static_cast<int>(slot)), bracelet ? Vec2{300, 115} : Vec2{84, 63})
        .At(SlotPlace(slot, leftAt, rightAt));
}

void Lobby(Pack& pack) {
    const Node lobby = UiTemplate(pack, PrincessNailGameManager::LOBBY).With<PrincessLobby>();
    lobby.Backdrop(Theme::Palace);
    lobby.Plays(Say("Which princess would you like to make pretty?"));
    for (int i = 0; i < 4; ++i) {
        const Princess& princess = PRINCESSES[i];
        // The centres are -690, -230, 230 and 690. The bob further down is put on this holder,
        // which leaves the button's own place and scale free for other movements.
        const Node holder = lobby.Child(Format("princess{}", i + 1)).At(-690 + 460.0f * i, -40).Size(400, 640);
        const Node button = holder.Child("button").Panel(400, 620, Inks::WHITE.Faded(0.55f)).With<Button>();
        button.Child("figure")
            .At(0, -10)
            .Character(FigureOf(princess), 560)
            .SkeletonActs({{"idle", Act::Idle}, {"wave", Act::Wave}});
        const auto choice = button.Add<PrincessBtn>();
        choice->princessType = princess.type;
        choice->standbyName = "idle";
        holder.Idle(Bob(3 + 0.4f * i, 8));
    }
    const Node guide = lobby.Child("guide").At(-560, -330).Picture(PointingHand(), 360).Scaled(0.5f);
    // The hand lies over the first princess's card; without this it would take the taps meant for
    // her.
    guide.Get<Image>()->raycastTarget = false;
    guide.Add<LobbyGuide>();
}

void Room(Pack& pack, const NailData& data) {
    const Node room = UiTemplate(pack, PrincessNailGameManager::ROOM);
    const auto ctrl = room.Add<PrincessRoomCtrl>();
    ctrl->bgImg = room.Backdrop(Theme::Palace);
    ctrl->pillowImg = room.Child("princess").Picture(data.SnowWhite).At(-735, 90);
    ctrl->pillowImg->raycastTarget = false;
    Hands(room, data.SnowWhiteHands[0], data.SnowWhiteHands[1], LEFT_HAND_AT, RIGHT_HAND_AT);
    ctrl->leftHand = room.Find("leftHand");
    ctrl->rightHand = room.Find("rightHand");

    // One ring sprite serves all ten nails. It is drawn for a nail of 60 by 70, which makes 90 by
    // 100 with NailLine's margin, and is resized below to each nail's size plus 30, so the thumb
    // gets it unscaled.
    const Ref<Sprite> line = pack.UiSprite(NailLine({60, 70}), 0, "nail_line");
    for (const bool right : {false, true}) {
        for (const Finger& finger : FINGERS) {
            const FingerEnum which = right ? finger.right : finger.left;
            const Ref<Sprite> bare = BareNail(data, which);
            const Node nail = NailAt(room, finger, right, LEFT_HAND_AT, RIGHT_HAND_AT).Picture(bare).With<Button>();
            nail.Get<Button>()->pressedScale = 0.92f;
            // The touch area is larger than the nail and shifted down over the finger. For the
            // middle finger it is 88 by 178 and reaches from 49 above the nail's centre to 129
            // below it.
            nail.Child("hit").Size(finger.size.x + 34, finger.size.y + 110).At(0, -40).TouchArea();
            // The polish layer starts with the bare sprite at alpha 0, so the button's own bare
            // nail shows through. The sticker is its child and therefore lies on top of the
            // polish.
            const Node polish = nail.Child("Nail").Picture(bare);
            polish.Get<Image>()->color = Color(1, 1, 1, 0);
            polish.Get<Image>()->raycastTarget = false;
            const Node sticker = EmptyImage(polish, "Dec", {STICKER_SIZE, STICKER_SIZE}).Scaled(STICKER_ON_NAIL);
            sticker.At(0, -4);
            const Node outline = nail.Child("line").Picture(line).Size(finger.size.x + 30, finger.size.y + 30).Hidden();
            outline.Get<Image>()->raycastTarget = false;
            nail.Add<NailCtrl>()->fingerEnum = which;
        }
    }
    for (const BraceletEnum slot : SLOTS) {
        const Ref<Image> shown = SlotImage(room, slot, LEFT_HAND_AT, RIGHT_HAND_AT);
        switch (slot) {
        case BraceletEnum::leftBracelet:
            ctrl->leftBraceletImg = shown;
            break;
        case BraceletEnum::rightBracelet:
            ctrl->rightBraceletImg = shown;
            break;
        case BraceletEnum::leftRing:
            ctrl->leftRingImg = shown;
            break;
        default:
            ctrl->rightRingImg = shown;
            break;
        }
    }

    // The items, a row for each tab.
    const Node bar = room.Child("bar").At(130, -400);
    bar.Child("panel").Panel(1280, 230, Inks::WHITE.Faded(0.75f)).Get<Image>()->raycastTarget = false;
    const Node colours = bar.Child("scroll").ScrollRow(1240, 210, 12);
    // Both rows are copied while the first is still empty; once items are in it, the copies would
    // contain polishes as well. They start hidden, in line with the polish tab being on.
    const Node stickers = colours.Parent().CopyIn(colours).Named("decorContent").Hidden();
    const Node rings = colours.Parent().CopyIn(colours).Named("ringContent").Hidden();
    ctrl->scrollRect = bar.Find("scroll");
    ctrl->nailColotContent = colours;
    ctrl->decorContent = stickers;
    ctrl->ringContent = rings;
    // Children added to the returned button lie above both panels, so the item's picture stays
    // visible when the select panel is shown.
    const auto item = [&](const Node& row, const std::string& name, NailItemTag tag) {
        const Node button = row.Child(name).Size(140, 180).With<Button>();
        button.Child("normal").Panel(140, 176, Inks::WHITE);
        button.Child("select").Panel(140, 176, 0xffe08a).Hidden();
        const auto choice = button.Add<NailItem>();
        choice->itemTag = tag;
        choice->normal = button.Find("normal");
        choice->select = button.Find("select");
        return std::pair(button, choice);
    };
    for (int i = 0; i < 8; ++i) {
        const Polish& polish = POLISHES[i];
        const auto [button, choice] = item(colours, Format("polish_{}", i), NailItemTag::NailPolish);
        choice->nailColor = polish.color;
        button.Child("bottle").Picture(PolishBottle(polish.top, polish.bottom), 140).Get<Image>()->raycastTarget =
            false;
    }
    for (const Ref<Sprite>& sticker : data.stickerImgs) {
        const auto [button, choice] = item(stickers, sticker->name, NailItemTag::Sticker);
        // The button's own picture names the sticker; it shows through a copy drawn on top.
        button.Picture(sticker).Size(140, 180).Get<Image>()->color = Color(1, 1, 1, 0);
        button.Child("sticker").Picture(sticker).Size(STICKER_SIZE, STICKER_SIZE).Get<Image>()->raycastTarget = false;
    }
    for (const Bracelet& bracelet : Bracelets()) {
        const auto [button, choice] = item(rings, bracelet.name, NailItemTag::Bracelet);
        choice->itemTag = bracelet.tag;
        // Whole names are compared, since a set has three sprites: one with its plain name and two
        // with 1_0 and 1_1 after it. Matching a part of the name would meet the pieces first.
        const Ref<Sprite> picture = data.braceletImgs.Find([&](const auto& it) { return it->name == bracelet.name; });
        button.Picture(picture).Size(140, 180).Get<Image>()->color = Color(1, 1, 1, 0);
        // Half the size of the pictures: 260 by 160 for a set and 260 by 100 for a bracelet alone.
        const float height = bracelet.tag == NailItemTag::BraceletAndRing ? 80 : 50;
        button.Child("bracelet").Picture(picture).Size(130, height).Get<Image>()->raycastTarget = false;
    }

    // The tabs.
    const Node tabs = room.Child("tabs").At(-735, -400).With<ToggleGroup>();
    const auto tab = [&](const std::string& name, const Art& icon, float x, bool on) {
        const Node toggle = tabs.Child(name).At(x, 0).Panel(140, 140, Inks::WHITE);
        toggle.Child("icon").Picture(icon, 100).Get<Image>()->raycastTarget = false;
        const Node mark = toggle.Child("mark").Panel(140, 140, 0xffe08a);
        // Moved to the start of the child list, so it is drawn first and lies behind the icon that
        // was added before it.
        mark->SetSiblingIndex(0);
        const auto control = toggle.Add<Toggle>();
        control->group = tabs.Get<ToggleGroup>();
        control->mark = mark.Get<Image>();
        control->SetOnQuietly(on);
        return control;
    };
    ctrl->nailColorTog = tab("tab_polish", PolishBottle(0xff7fb6, 0xff7fb6), -150, true);
    ctrl->decorTog = tab("tab_sticker", Art("butterfly"), 0, false);
    ctrl->ringTog = tab("tab_bracelet", Art("ring"), 150, false);

    // Done, which drops in once something is on, and undo.
    room.Child("suitPos").At(830, 300);
    // The carrier waits 1250 - 300 = 950 units above suitPos, at the same x. The pulse is on its
    // child, so the scaling stays apart from the carrier's movement.
    const Node carrier = room.Child("suit").At(830, 1250);
    ctrl->suitBtnPos = carrier;
    ctrl->suitBtn = carrier.Child("done").Picture(RoundButton(Icon::Check), 210).With<Button>();
    carrier.Find("done").Idle(Pulse(1.2f, 1.06f));
    ctrl->revocationBtn = room.Child("undo").At(850, -390).Picture(RoundButton(Icon::Trash), 150).With<Button>();

    ctrl->blingObj = room.Child("bling")
                         .Picture(Art::Shape("sparkle", Inks::WHITE), 120)
                         .Animation("shiny", Spin(0.8f, 0.5f) + Pulse(0.8f, 1.4f))
                         .Hidden();
    ctrl->nailGuideObj = room.Child("nail_guide")
                             .At(LEFT_HAND_AT + FINGERS[4].nail + Vec2{40, -60})
                             .Picture(PointingHand(), 180)
                             .Hidden();
    ctrl->nailColorGuideObj = room.Child("color_guide").At(-340, -330).Picture(PointingHand(), 180).Hidden();
    ctrl->targetValue = 0;
}

void EndPage(Pack& pack, const NailData& data) {
    const Node page = UiTemplate(pack, PrincessNailGameManager::END);
    page.Add<PrincessEndPage>();
    page.Backdrop(RayBackdrop(0xffb8d9));
    const Ref<Sprite> hand = pack.UiSprite(HandArt(Inks::WHITE), 0, "hand_lace");
    const Ref<Sprite> mirrored = pack.UiSprite(HandArt(Inks::WHITE).FlippedX(), 0, "hand_lace_right");
    Hands(page, hand, mirrored, END_LEFT_HAND_AT, END_RIGHT_HAND_AT);
    for (const bool right : {false, true}) {
        for (const Finger& finger : FINGERS) {
            const FingerEnum which = right ? finger.right : finger.left;
            const Node holder =
                NailAt(page, finger, right, END_LEFT_HAND_AT, END_RIGHT_HAND_AT).Size(finger.size.x, finger.size.y);
            const Node nail = holder.Child("Nail").Picture(BareNail(data, which));
            EmptyImage(nail, "sticker", {STICKER_SIZE, STICKER_SIZE}).Scaled(STICKER_ON_NAIL).At(0, -4);
            holder.Add<NailEndShow>()->fingerEnum = which;
        }
    }
    for (const BraceletEnum slot : SLOTS) {
        const Node image = SlotImage(page, slot, END_LEFT_HAND_AT, END_RIGHT_HAND_AT);
        const auto end = image.Add<BraceletEnd>();
        end->braceletEnum = slot;
        end->img = image;
    }
    page.Child("confetti").At(0, 600).ConfettiRain({1900, 60});
    page.Child("sparkles").At(0, 100).Sparkles(2);

    // The princess between her hands. The page puts her figure's root low and scales it; her middle comes out at
    // the height of the hands.
    constexpr float MIDDLE = -20, HEIGHT = 820;
    for (int i = 0; i < 4; ++i) {
        // A child at c under a root at y with scale s comes out at y + s * c, so c = (MIDDLE - y)
        // / s, and the height is divided by s too. If y were -420 and s 0.8, the child would be at
        // 500 and 1025 high, which shows at -20 and 820 high. The scale must not be 0.
        const float y = PrincessEndPage::Y_DEFAULTS[i], scale = PrincessEndPage::SCALE_DEFAULTS[i];
        const Node show = UiTemplate(pack, Format("{}Show", PRINCESSES[i].name));
        show.Size(100, 100);
        const Node figure =
            show.Child("figure").At(0, (MIDDLE - y) / scale).Character(FigureOf(PRINCESSES[i]), HEIGHT / scale);
        figure.SkeletonActs({{"show", Acting(Act::Celebrate, 2.4f)}});
        // The name must match the act registered just above.
        figure.Add<PrincessEndAniShow>()->aniName = "show";
    }
}

RECIPE("lb_nail_princess") {
    const auto data = pack.Asset<NailData>("nail_princess_default");
    // By the princess: the mermaid does her nails by the sea.
    const Theme rooms[] = {Theme::Party, Theme::Palace, Theme::Beach, Theme::Room};
    for (const Theme theme : rooms) {
        const Art art = BackdropArt(theme);
        data->bgSprites.Add(pack.UiSprite(art.Scaled(1080 / art.Size().y)));
    }
    const std::map<NailColor, List<Ref<Sprite>>*> lists = {
        {NailColor::Green, &data->greenNailPolishImgs},
        {NailColor::Blue, &data->blueNailPolishImgs},
        {NailColor::Pink, &data->pinkNailPolishImgs},
        {NailColor::Yellow, &data->yellowNailPolishImgs},
        {NailColor::Brown, &data->brownNailPolishImgs},
        {NailColor::Gra_Green, &data->gra_GreenNailPolishImgs},
        {NailColor::Orange_Gra, &data->orange_GraNailPolishImgs},
        {NailColor::Purple_Gra, &data->purple_GraNailPolishImgs},
    };
    for (const Polish& polish : POLISHES)
        *lists.at(polish.color) = PolishSprites(pack, polish, std::to_string(static_cast<int>(polish.color)));
    data->whiteNailImgs = BareNails(pack, NAIL_BED, "nail_white");
    data->blackNailImgs = BareNails(pack, 0xf3dcf7, "nail_lilac");
    for (const auto& [name, emoji] : STICKERS)
        data->stickerImgs.Add(pack.UiSprite(Art(emoji), STICKER_SIZE, name));
    // The pieces of the sets go in before the whole pictures: two sets give four pieces, then six
    // pictures follow, ten in all. Room looks up the whole ones by their plain names.
    for (const Bracelet& bracelet : Bracelets()) {
        if (bracelet.tag == NailItemTag::BraceletAndRing) {
            data->braceletImgs.Add(pack.UiSprite(bracelet.band, 0, std::string(bracelet.name) + " 1_0"));
            data->braceletImgs.Add(pack.UiSprite(bracelet.ring, 0, std::string(bracelet.name) + " 1_1"));
        }
    }
    for (const Bracelet& bracelet : Bracelets()) {
        // A set shows as its bracelet with its ring, after the two pictures whose names hold its own.
        const Art picture = bracelet.tag == NailItemTag::BraceletAndRing
                                ? Art::Blank(260, 160).With(bracelet.band, {0, -25}).With(bracelet.ring, {60, 50}, 80)
                                : bracelet.band;
        data->braceletImgs.Add(pack.UiSprite(picture, 0, bracelet.name));
    }
    data->braceletEndImgs = data->braceletImgs;
    Ref<Sprite>* portraits[] = {&data->SnowWhite, &data->Mermaid, &data->SleepingBeauty, &data->Cinderella};
    List<Ref<Sprite>>* hands[] = {&data->SnowWhiteHands, &data->MermaidHands, &data->SleepingBeautyHands,
                                  &data->CinderellaHands};
    for (int i = 0; i < 4; ++i) {
        const Princess& princess = PRINCESSES[i];
        *portraits[i] = pack.UiSprite(Portrait(FigureOf(princess), Mood::Joyful), 520, princess.name);
        // Drawn once per princess with the cuff in her dress colour, then flipped for the other
        // hand. The left goes in first, as Room reads entry 0 as left and 1 as right.
        const Art hand = HandArt(princess.dress);
        hands[i]->Add(pack.UiSprite(hand, 0, Format("hand_{}_left", princess.name)));
        hands[i]->Add(pack.UiSprite(hand.FlippedX(), 0, Format("hand_{}_right", princess.name)));
    }
    data->m_soundData = pack.Sounds({{"nail bgm", Tune::Palace}}, {},
                                    {{"keyboard", Effect::Pop},
                                     {"done", Effect::Sparkle},
                                     {"select princess", Effect::Tap},
                                     {"sticker_select", Effect::Ding},
                                     {"button click", Effect::Click}});
    data->m_locSoundData = pack.Voices({{"nail_will you decorate2", Say("Will you decorate my nails?", Voice::Child)},
                                        {"nail_you are amazing2", Say("You are amazing!", Voice::Child)},
                                        {"nail_wow I love it2", Say("Wow, I love it!", Voice::Child)}});

    const Node root = pack.Controller().With<PrincessNailGameCtrl>();
    const auto game = root.Add<PrincessNailGameManager>();
    game->canvas = root.Child("Canvas").OverlayCanvas();
    Lobby(pack);
    // Has to come after data is filled: Room indexes the hand and bare nail lists and walks the
    // stickers, all of which are filled above. EndPage needs the bare nails too.
    Room(pack, *data);
    EndPage(pack, *data);
}

}
}
