/*
 * Builds the cards, boards, sounds and scene for a game of finding pairs, in five topics. The
 * recipe makes the scene's root and hands each topic to TopicData, which makes a board, two rows
 * of slots and, through CardTemplate, a card for each face. A face's name serves its card, its
 * front sprite and, outside the rotating set, its voice. The rotating set has its own voices,
 * volumes and motion for a wrong try. Numbers, Colors and Families compute their faces, while the
 * other topics list theirs.
 */
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/puzzle/memory/game_flip_card.h"

namespace Quorbel::Kit {
namespace {

using namespace FlipCard;

constexpr Vec2 CARD_SIZE{2.3f, 3};

struct CardFace {
    std::string name;
    Art picture;
    // Stays empty in Families, whose lines TopicData adds by family member.
    std::string spoken;
};

struct Topic {
    std::string name;
    Theme theme;
    Ink ink;
    // Pairs laid out at once, not faces to choose from: "toy" has 4 pairs and 8 faces. It is also
    // the number of columns, so 4 pairs make two rows of four slots.
    int pairs;
    List<CardFace> faces;
    Art emblem; ///< On the back of every card, in the card's own colour, so that the backs belong to the topic.
};

Node CardTemplate(Pack& pack, const CardFace& face, const Topic& topic, bool rotating) {
    const Ink ink = topic.ink;
    // Only the emblem's shape counts here, as the silhouette replaces its colours with a tint of
    // the card's ink.
    const Art emblem = topic.emblem.Silhouette(ink.Lighter()).Outlined(ink.Lighter(0.55f), 0.03f);
    const Art backArt =
        Art::Box(CARD_SIZE.x, CARD_SIZE.y, ink)
            .With(Art::Box(CARD_SIZE.x - 0.3f, CARD_SIZE.y - 0.3f, ink.Darker(0.08f), 0.3f, Finish::Flat))
            .With(emblem, {}, 1.5f)
            .Outlined()
            .Shadowed();
    const auto back = pack.Sprite(backArt, 0, "back");
    const auto front = pack.Sprite(Card(CARD_SIZE.x, CARD_SIZE.y).With(face.picture, {}, 1.9f), 0, face.name);
    // The picture changes 0.15 into the 0.3 of the flip, when the card is edge on and the change
    // can't be seen.
    const auto turn = [](const auto& from, const auto& to) { return Swap(from) + Flip(0.3f) + Swap(to).Delay(0.15f); };
    // The intro enters "wrong" at nine tenths, so the turn comes last in it.
    const Motion shakeAndTurn = (Swap(front) + Shake(0.5f)).Then(Hold(0.7f)).Then(turn(front, back).Lasting(0.2f));

    const Node card = pack.Template(face.name).Picture(back).Order(2).With<FlipCard_CardSound>();
    // "right" and "wrong" swap to the front first, whatever the card showed before. In the
    // rotating set "wrong" leaves the card face up and raises its sound as an event, and "flip"
    // turns it back; elsewhere "wrong" ends with the turn itself.
    return card.State("tap", turn(back, front))
        .State("right", Swap(front) + Hop(0.6f) + Wobble(0.9f))
        .State("wrong", rotating ? (Swap(front) + Shake(0.5f)).Event(0, "PlayWrongSound") : shakeAndTurn)
        .State("flip", turn(front, back));
}

void TopicData(Pack& pack, const Topic& topic) {
    const bool rotating = topic.name == "nuvadel";
    auto data = pack.Asset<FlipCardData>("flipcard_" + topic.name + "_default");
    data->m_flipCardName = "flipcard_" + topic.name + "_1";

    const Node slots = pack.Template("Slots"), board = pack.Template("Board");
    board.Backdrop(topic.theme);
    const Node right = board.Child("Right_particles"), touch = board.Child("Touch_particles");
    // Slots, confetti and sparkles are made in step, so one index means the same place in all
    // three. Cards are 2.3 wide: up to four columns stand 3 apart, while five stand 2.55 apart and
    // take 12.5 across instead of 14.3.
    for (const Vec2 place : Grid(topic.pairs, 2, {topic.pairs < 5 ? 3.0f : 2.55f, 3.5f})) {
        slots.Child("slot").At(place).Trigger(CARD_SIZE).TouchOnly();
        right.Child("confetti").At(place).Confetti();
        touch.Child("sparkles").At(place).Sparkles();
    }
    data->m_cardPosRoot = slots;
    data->m_cardBoard = board;

    // The rotating set plays its opening through the mixer, 10 dB up.
    const Sound opening = "Look at the cards. Can you find two that are the same?";
    SoundList voices = {{"opening", opening.Louder(rotating ? -10 : 0)}};
    for (const CardFace& face : topic.faces) {
        data->m_lstCard.Add(CardTemplate(pack, face, topic, rotating));
        if (!rotating)
            voices.push_back({face.name, face.spoken});
    }
    if (rotating) {
        // The first entry spells out its type so that the list's type can be deduced; the others
        // can then be plain braces.
        for (const auto& [member, line] : {std::pair{"baby", "It's the baby!"},
                                           {"sister", "It's big sister!"},
                                           {"brother", "It's big brother!"},
                                           {"mom", "It's Mommy!"},
                                           {"daddy", "It's Daddy!"}})
            voices.push_back({Format("card_{}", member), line});
    }
    // The cards' names are short and often fall on the tune's louder bars: it sits 3 dB lower under them. The rotating
    // set's music goes through the mixer with its lines.
    data->m_soundData = pack.Sounds({{"bgm", Sound(Tune::Puzzle).Louder(rotating ? 0 : -3)}},
                                    {{"tap", Effect::Flip}, {"right", Effect::Chime}, {"wrong", Effect::Boing}});
    data->m_locSoundData = pack.Voices(voices);
}

/// Five dots, as on a die.
Art Dots() {
    Sketch dots(2, 2);
    for (const Vec2 dot : {Vec2(-0.6f, 0.6f), {0.6f, 0.6f}, {0, 0}, {-0.6f, -0.6f}, {0.6f, -0.6f}})
        dots.Dot(dot.x, dot.y, 0.55f, Inks::WHITE);
    return dots.Done();
}

/// Three bows, as in a rainbow.
Art Bows() {
    Sketch bows(2.2f, 1.3f);
    // A bow peaks halfway between its ends and the control point: at size 1 the ends are at -0.5
    // and the point at 1.8, so the peak is at 0.65.
    for (const float size : {1.0f, 0.72f, 0.44f})
        bows.Line(Format("M{} -.5Q0 {} {} -.5", -size, 2.3f * size - 0.5f, size), Inks::WHITE, 0.2f);
    return bows.Done();
}

List<CardFace> Numbers() {
    // Nine colours, so that no two numbers look alike.
    using namespace Inks;
    constexpr Ink INKS[] = {RED, ORANGE, YELLOW, GREEN, SKY, BLUE, PURPLE, PINK, BROWN};
    List<CardFace> faces;
    for (int number = 1; number <= 9; ++number) {
        const Ink ink = INKS[number - 1];
        Art face = Art::Blank(2, 2).With(Art::Letter(std::to_string(number), ink.Darker()), {0, 0.45f}, 2);
        for (int dot = 0; dot < number; ++dot) {
            // Up to five dots make a row, and each row is centred: 7 gives five above and two
            // below, at -0.19 and 0.19. Dividing by 2.0 keeps the half; whole division would shift
            // rows with an even number of dots.
            const int inRow = dot < 5 ? Math::Min(number, 5) : number - 5;
            face = face.With(Art::Circle(ink), {(dot % 5 - (inRow - 1) / 2.0) * 0.38, dot < 5 ? -0.6 : -1.0}, 0.34f);
        }
        faces.Add({Format("number_{}", number), face, Format("{}!", number)});
    }
    return faces;
}

List<CardFace> Colors() {
    List<CardFace> faces;
    // The word is the face's name, the key to its ink and the spoken line at once, so a new one
    // must be known to Inks::Named.
    for (const std::string color : {"red", "orange", "yellow", "green", "blue", "purple"})
        faces.Add({color, Art::Heart(Inks::Named(color)), color + "!"});
    return faces;
}

/// Three families, each in the order that the game's table of voices expects.
List<CardFace> Families() {
    const auto member = [](Who who, char role) {
        const Art head = HeadOf(Figure(who));
        const Art frame = Art::Blank(2, 2);
        switch (role) {
        case 'b':
            return frame.With(head, {-0.2f, 0.2f}, 1.4f).With("baby-bottle", {0.55f, -0.6f}, 1);
        case 's':
            return frame.With(head, {}, 1.8f).With("ribbon", {0.45f, 0.75f}, 0.9f);
        case 'r':
            return frame.With(head, {}, 1.8f).With("billed-cap", {0, 0.8f}, 1.2f);
        case 'm':
            return frame.With(head, {0, -0.1f}, 2).With("womans-hat", {0, 0.85f}, 1.6f);
        default:
            return frame.With(head, {0, 0.25f}, 2).With("necktie", {0, -0.9f}, 0.9f);
        }
    };
    List<CardFace> faces;
    for (const auto& [set, who, roles] :
         {std::tuple{'A', Who::Bear, "bsrmd"}, {'B', Who::Cat, "bmdrs"}, {'C', Who::Panda, "bdmsr"}}) {
        // A letter's position becomes the card's number: in set B, 'm' comes second and makes
        // "card_B_2". Each string needs five letters.
        for (int i = 0; i < 5; ++i)
            faces.Add({Format("card_{}_{}", set, i + 1), member(who, roles[i])});
    }
    return faces;
}

RECIPE("lb_flipcard") {
    const Node root = pack.Controller().Touches();
    root.Add<GameFlipCard>()->m_playableRoot = root.Child("Playable");

    TopicData(pack, {"habit",
                     Theme::Bathroom,
                     Inks::BLUE,
                     3,
                     {{"teeth", "toothbrush", "Brush your teeth!"},
                      {"hands", "soap", "Wash your hands!"},
                      {"bath", "bathtub", "Take a bath!"},
                      {"potty", "toilet", "Go to the potty!"},
                      {"sleep", "bed", "Go to bed!"},
                      {"greens", "broccoli", "Eat your greens!"}},
                     Art("bubbles")});
    TopicData(pack, {"toy",
                     Theme::Room,
                     Inks::ORANGE,
                     4,
                     {{"teddy", "teddy-bear", "A teddy bear!"},
                      {"train", "locomotive", "A train!"},
                      {"ball", "soccer-ball", "A ball!"},
                      {"kite", "kite", "A kite!"},
                      {"drum", "drum", "A drum!"},
                      {"robot", "robot", "A robot!"},
                      {"car", "automobile", "A car!"},
                      {"yoyo", "yo-yo", "A yo-yo!"}},
                     Art("teddy-bear")});
    TopicData(pack, {"number", Theme::Sky, Inks::PURPLE, 4, Numbers(), Dots()});
    TopicData(pack, {"color", Theme::Party, Inks::PINK, 3, Colors(), Bows()});
    // TopicData recognises the rotating set by this very name.
    TopicData(pack, {"nuvadel", Theme::Meadow, Inks::RED, 5, Families(), Art::Heart(Inks::RED)});
    // Laid out for 4:3: a narrower screen sees more height instead of less of the sides.
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>();
}

}
}
