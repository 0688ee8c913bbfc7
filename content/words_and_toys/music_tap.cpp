/*
 * Turns four descriptions of a musical cast into data assets for the tapping game. Each topic
 * function returns a plain Topic value, and TopicData builds the same set from any of them: a
 * backdrop, a band of performers, two groups of particles, and the sounds. A performer's name ties
 * these together, since its seat, its burst, its sparkles and its sound are all filed under it;
 * names must therefore be unique within a topic.
 */
#include "content/kit/kit.h"
#include "framework/props/camera_props.h"
#include "games/words_and_toys/music_tap/game_music_tap.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;

constexpr float TAP_SECONDS = 1.3f;

// The topics fill this by position, so the order of the fields matters. An empty {} in fourth
// place means there is no figure, and the picture after it is used: the chick has one, while the
// dog gives a figure and stops there.
struct Performer {
    std::string name;
    Sound sound;
    Art thrown;
    /// A member of the cast, or else a picture.
    std::optional<Figure> figure;
    Art picture = {};
    float faceWidth = 0;
};

struct Topic {
    std::string key;
    Art backdrop;
    Art stand; ///< What each performer stands on.
    Tune tune;
    std::string opening;
    List<Performer> performers;
    // Sends the performers' sounds to the voices, which are given the Spanish texts, instead of to
    // the effects.
    bool spoken = false;
    Map<std::string, std::string> spanish = {};
};

/// Two rows, the back one set between the heads of the front one.
Vec2 PlaceOf(int index) {
    // Three seats at the back, at x = -3.3, 0 and 3.3, and four in front, at -4.95, -1.65, 1.65
    // and 4.95. The rows are made for seven performers: an eighth would continue the front row at
    // 8.25.
    constexpr int BACK_ROW = 3;
    if (index < BACK_ROW)
        return {(index - 1) * 3.3f, 0.6f};
    return {(index - BACK_ROW - 1.5f) * 3.3f, -2.8f};
}

void AddPerformer(const Node& seat, const Performer& performer, int index, const Art& stand) {
    const Node body = seat.Child("body");
    if (performer.figure)
        body.Character(*performer.figure, 3);
    else
        body.Puppet(performer.picture, 2.7f, performer.faceWidth);
    body.Order(2).Idle(Sway(2.2f, 3), 0.37f * index);
    // The dance and the two hops of half its length end together, at TAP_SECONDS.
    body.Reacts({{"idle", Act::Idle},
                 {"tap", Acting(Act::Dance, TAP_SECONDS) + Hop(TAP_SECONDS / 2, 0.6f).Repeat(2) + Pulse(0.5f, 1.2f)}});
    // Hung on the seat and not on the body, so it stays put while the performer sways and hops.
    seat.Child("stand").Picture(stand).At(0, -1.45f);
    // Slightly smaller than the spacing of the seats, 3.3 across and 3.4 between the rows, so the
    // touch areas of neighbours do not overlap.
    seat.Trigger({3, 3.2f}).TouchOnly();
}

void TopicData(Pack& pack, const Topic& topic) {
    auto data = pack.Asset<MusicTapData>("musictap_" + topic.key);
    data->m_musicTapName = topic.key;
    const Node background = pack.Template("Background"), band = pack.Template("Band");
    const Node thrown = pack.Template("Thrown"), sparkles = pack.Template("Sparkles");
    background.Backdrop(topic.backdrop);

    // The opening line is a voice in every topic, so "opening" is not free as a performer's name.
    // When the topic is spoken, the effects stay empty and the music is the only entry in the
    // sound data.
    SoundList effects, voices = {{"opening", topic.opening}};
    for (int i = 0; i < topic.performers.Count(); ++i) {
        const Performer& performer = topic.performers[i];
        const Vec2 place = PlaceOf(i);
        AddPerformer(band.Child(performer.name).At(place), performer, i, topic.stand);
        const Art note = Art("musical-note").Recolored(Inks::Rainbow(i));
        thrown.Child(performer.name).At(place + Vec2{0, 0.8f}).Burst({performer.thrown, note}, 1.3f, 10);
        sparkles.Child(performer.name).At(place).Sparkles();
        (topic.spoken ? voices : effects).push_back({performer.name, performer.sound});
    }
    data->m_bgGroup = background;
    data->m_tapGroup = band;
    data->m_lstTouchParticleGroup = {thrown, sparkles};
    data->m_soundData = pack.Sounds({{"bgm", topic.tune}}, effects);
    data->m_locSoundData = pack.Voices(voices, topic.spanish);
}

/// A round stage in front of which feet look right.
Art Podium(Ink ink) {
    // Painted from the bottom up: lower rim, side wall, top, lighter inlay. The wall is 0.28 high
    // around y = -0.08, so it spans exactly from the centre of the lower oval to that of the upper
    // one.
    return Sketch(3, 1.1f)
        .Oval(0, -0.22f, 2.9f, 0.62f, ink.Darker())
        .Box(0, -0.08f, 2.9f, 0.28f, ink.Darker())
        .Oval(0, 0.06f, 2.9f, 0.62f, ink)
        .Oval(0, 0.06f, 2.3f, 0.4f, ink.Lighter());
}

Art CloudSeat(Ink ink) {
    // Stretched to 3 by 1.1, the size of the podium's sketch, so that either stand fits the same
    // offset under a performer.
    return Scenery::Cloud(ink).Trimmed().Stretched(3, 1.1f);
}

Topic FarmChoir() {
    const auto twice = [](Effect call) { return Sound(call).Then(Sound(call).Pitched(4)); };
    return {"animal_group01",
            BackdropArt(Theme::Farm),
            Podium(Inks::GOLD),
            Tune::Stroll,
            "Tap the animals, and hear them sing!",
            {{"chick", twice(Effect::Chirp), "egg", {}, "front-facing-baby-chick"},
             {"cow", Effect::Moo, "glass-of-milk", {}, "cow"},
             {"duck", twice(Effect::Quack), "droplet", {}, "duck"},
             {"dog", twice(Effect::Woof), "bone", Who::Dog},
             {"cat", Effect::Meow, "fish", Who::Cat},
             {"frog", twice(Effect::Croak), "four-leaf-clover", Who::Frog},
             {"monkey", Effect::Giggle, "banana", Who::Monkey}}};
}

Topic JungleBand() {
    // One instrument name serves twice: as the picture thrown on a tap and as the thing the figure
    // holds.
    const auto player = [](const char* name, Who who, const char* instrument, const Sound& sound) {
        return Performer{name, sound, instrument, Figure(who).Holding(Art(instrument))};
    };
    return {"animal_group02",
            BackdropArt(Theme::Jungle),
            Podium(Inks::WOOD),
            Tune::Jungle,
            "Tap the animals, and play in the band!",
            {player("panda", Who::Panda, "bell", Melody(Instrument::Bell, "G5 E5 C6")),
             player("dino", Who::Dino, "trumpet", Melody(Instrument::Trumpet, "C4 G4 E4 G4")),
             player("rabbit", Who::Rabbit, "flute", Melody(Instrument::Flute, "E5 G5 A5 G5")),
             player("bear", Who::Bear, "drum", Sound(Effect::Tom).With(Effect::Tom, 0.2f).With(Effect::Cymbal, 0.4f)),
             player("fox", Who::Fox, "guitar", Melody(Instrument::Guitar, "C4 E4 A4 G4")),
             player("pig", Who::Pig, "musical-keyboard", Melody(Instrument::Piano, "A4 G4 D5 C5")),
             player("monkey", Who::Monkey, "maracas",
                    Sound(Effect::Maraca).With(Effect::Maraca, 0.25f).With(Effect::Maraca, 0.5f))}};
}

Topic Colors() {
    Topic topic{"color_default", BackdropArt(Theme::Sky), CloudSeat(Inks::WHITE), Tune::Party,
                "Tap a color, and hear its name!"};
    topic.spoken = true;
    // The keys must match the names in the loop below, because a voice is filed under its
    // performer's name.
    topic.spanish = {{"red", "¡Rojo!"},  {"orange", "¡Naranja!"}, {"yellow", "¡Amarillo!"}, {"green", "¡Verde!"},
                     {"blue", "¡Azul!"}, {"purple", "¡Morado!"},  {"pink", "¡Rosa!"}};
    for (const std::string name : {"red", "orange", "yellow", "green", "blue", "purple", "pink"}) {
        const Ink ink = Inks::Named(name);
        topic.performers.Add({name, name + "!", Art::Star(ink), {}, Art::Shape("drop", ink), 0.42f});
    }
    return topic;
}

Topic Halloween() {
    const Figure witch = Figure(Who::Cat).Wearing(Inks::PURPLE).Hat(Hats::Party(Inks::NAVY)).Holding("broom");
    // The topic is not marked as spoken, so "Boo!" and "Ho ho ho!" go to the effects with the
    // animal calls and get no Spanish text.
    return {"halloween_default",
            BackdropArt(Theme::Halloween),
            CloudSeat(0xc9b6f2),
            Tune::Sneak,
            "Happy Halloween! Tap our spooky friends!",
            {{"bat", Sound(Effect::Squeak).Then(Effect::Squeak), "crescent-moon", {}, Art("bat").Outlined()},
             {"ghost", Say("Boo!", Voice::Child), "star", {}, "ghost"},
             {"owl", Melody(Instrument::Flute, "A4 E4 - E4"), "fallen-leaf", {}, "owl"},
             {"pumpkin", Say("Ho ho ho!", Voice::Deep), "candy", {}, "jack-o-lantern"},
             {"cat", Effect::Meow, "sparkles", witch},
             {"wolf", Melody(Instrument::Organ, "A3 C4 E4 D4"), "lollipop", {}, Art("wolf").Outlined()},
             {"spider", Melody(Instrument::Xylophone, "E5 C5 A4 C5"), "spider-web", {}, Art("spider").Outlined()}}};
}

RECIPE("lb_musictap") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<GameMusicTap>();
    game->m_bgRoot = root.Child("Background");
    game->m_playableRoot = root.Child("Playable");
    // Each key becomes part of an asset name, as in "musictap_color_default", so two topics must
    // not share one.
    for (const Topic& topic : {FarmChoir(), JungleBand(), Colors(), Halloween()})
        TopicData(pack, topic);
    // Laid out for 4:3: a narrower screen sees more height instead of less of the sides.
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>();
}

}
}
