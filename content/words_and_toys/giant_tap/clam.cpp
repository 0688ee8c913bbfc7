/*
 * Draws the clam and its letter pictures from vector shapes, joins the drawings into a node tree,
 * and defines the motions that play on that tree. Clam hands the parts to the controller on its
 * node, while the motions reach the same parts by path, such as "body/half", so a child must be
 * renamed in both places. The sparkle slots carry the same names under a clam and under the bubble
 * effect, which lets one flight motion serve both.
 */
#include "content/words_and_toys/giant_tap/clam.h"

#include "content/words_and_toys/shared_words.h"

namespace Quorbel::Kit {
namespace {

using namespace GiantTap;

// Seven shallow bumps from x = -2.7 to 2.7; each T mirrors the control point before it, so they
// alternate up and down. The path stays open so that Valve can close it with a dome and also
// stroke it alone.
constexpr const char* LIPS = "M-2.7 0Q-2.31 .5-1.93 0T-1.16 0T-.39 0T.39 0T1.16 0T1.93 0T2.7 0";
// The index also picks the goal in SparklesFlying and the member in AddSparkleSlots, so these
// three orders must change together.
constexpr const char* SPARKLE_SLOTS[] = {"b_white", "s_white", "s_lime", "s_yellow"};

/// One half of the shell: `bulge` is the height of its dome, negative for the lower half.
Art Valve(Ink shell, float bulge) {
    // A cubic curve whose two control points share a height reaches three quarters of it, hence
    // the 1.33: a bulge of 2.1 puts the controls at 2.79 and the peak at about 2.1.
    const std::string outline = Format("{}C2.9 {} -2.9 {} -2.7 0z", LIPS, bulge * 1.33f, bulge * 1.33f);
    Sketch ribs(6, 5);
    ribs.Path(outline, shell.Lighter(bulge > 0 ? 0.35f : 0), shell.Darker(bulge > 0 ? 0 : 0.15f));
    for (const float x : {-2.31f, -1.54f, -0.77f, 0.0f, 0.77f, 1.54f, 2.31f})
        ribs.Line(Format("M{} 0Q{} {} {} {}", x, x * 0.95f, bulge * 0.7f, x * 0.3f, bulge * 1.05f),
                  shell.Darker(0.3f).Faded(0.35f), 0.09f);
    return Sketch(6, 5)
        .Put(ribs.Done().Clipped(outline), 0, 0)
        .Line(outline, shell.Darker(0.4f), 0.11f)
        .Line(LIPS, shell.Lighter(0.7f), 0.2f);
}

Art Lid(Ink shell, Mood mood) {
    return Valve(shell, 2.1f).With(Face(mood), {0, 1.05f}, 2).Tight();
}

/// The lid seen from inside, standing on its hinge.
Art OpenLid(Ink shell) {
    Sketch fan(7, 9);
    // Painted from largest to smallest, so each later layer leaves a border of the one before: a
    // dark rim, the shell colour, then the pale lining.
    for (const auto& [ink, grow] :
         {std::pair{shell.Darker(0.4f), 0.1f}, {shell, 0.0f}, {shell.Lighter(0.75f), -0.4f}}) {
        fan.Oval(0, 1.6f, 4.8f + grow, 3.9f + grow, ink);
        for (int lobe = 0; lobe < 9; ++lobe) {
            const float angle = (lobe * 27.5f - 20) * 3.1416f / 180;
            fan.Dot(2.25f * std::cos(angle), 1.6f + 1.9f * std::sin(angle), 1.45f + 2 * grow, ink);
        }
    }
    for (int lobe = 0; lobe < 9; ++lobe) {
        const float angle = (lobe * 27.5f - 20) * 3.1416f / 180;
        fan.Line({{0, 0}, {2.25f * std::cos(angle), 1.6f + 1.9f * std::sin(angle)}}, shell.Lighter(0.45f), 0.09f);
    }
    return fan.Done().Tight();
}

Art Inside(Ink shell) {
    return Sketch(6, 3)
        .Oval(0, 0.3f, 5.1f, 1.9f, shell.Darker(0.55f))
        .Oval(0, 0.05f, 4.7f, 1.1f, 0xff9db8)
        .Done()
        .Tight();
}

void AddSparkleSlots(const Node& node, SparkleSlots& slots) {
    const auto slot = [&](int index) {
        return node.Child(SPARKLE_SLOTS[index]).Tint(Inks::WHITE).Order(20).At(0, 0.6f);
    };
    slots.m_b_white = slot(0);
    slots.m_s_white = slot(1);
    slots.m_s_lime = slot(2);
    slots.m_s_yellow = slot(3);
}

// Each sparkle flies from 0.6 of its goal to `reach` times it: with a reach of 1.3 the first goes
// from (-0.78, 2.1) to (-1.69, 4.55). The fade takes the last 0.35 seconds, so `seconds` must not
// be shorter than that.
Motion SparklesFlying(float seconds, float reach) {
    constexpr Vec2 GOALS[] = {{-1.3f, 3.5f}, {1.5f, 3.6f}, {-3, 2.1f}, {3.1f, 2.2f}};
    Motion all;
    for (int i = 0; i < 4; ++i) {
        const Motion flight = Slide(seconds, GOALS[i] * 0.6f, GOALS[i] * reach).Eased(Ease::OutQuad) + Pop(0.3f) +
                              Turn(seconds, 0, -GOALS[i].x * 7);
        all = all + Show(SPARKLE_SLOTS[i]) + (flight + FadeOut(0.35f).Delay(seconds - 0.35f)).On(SPARKLE_SLOTS[i]);
    }
    return all;
}

}

Node Clam(const Node& node, Ink shell) {
    const auto clam = node.Add<GiantTap_Obj_Controller>();
    node.Child("shadow").Picture(GroundShadow(), 6).At(0, -1.5f).Order(1);
    // The shadow and the sparkle slots stay outside the body, so squashing or wobbling the body
    // leaves them alone.
    const Node body = node.Child("body");
    clam->m_clamOpen = body.Child("open").Picture(OpenLid(shell)).Order(2).Hidden();
    clam->m_clamElement = body.Child("element").Picture(Inside(shell)).Order(3);
    clam->m_alphbet = body.Child("letter").Tint(Inks::WHITE).At(0, 0.7f).Order(4).Hidden();
    clam->m_clamUnder = body.Child("under").Picture(Valve(shell, -1.5f).Tight()).Order(5);
    clam->m_clamCover = body.Child("cover").Picture(Lid(shell, Mood::Happy)).Order(6);
    clam->m_clamCoverHalf = body.Child("half").Picture(Lid(shell, Mood::Joyful)).Order(6).Hidden();
    clam->m_result = body.Child("result").Tint(Inks::WHITE).At(0, 1.95f).Order(7).Hidden();
    AddSparkleSlots(node, *clam);
    for (const char* slot : SPARKLE_SLOTS)
        node.Find(slot).Hidden();
    return node;
}

// The half lid takes the place of the cover, jumps to 1.3 within 0.08 seconds and is down again at
// 0.42, when the squash ends too. The motion itself brings neither the cover back nor hides the
// letter; a caller that needs this must add it.
Motion ClamPeeping() {
    const Motion gape =
        Keys(Property::Y, {{0, 0.4f}, {0.08f, 1.3f, Ease::OutQuad}, {0.3f, 1.2f}, {0.42f, 0, Ease::InQuad}});
    return Hide("body/cover") + Show("body/half") + Show("body/letter") + gape.On("body/half") +
           Squash(0.42f, 0.1f).On("body");
}

Motion ClamOpen() {
    return Hide("body/cover") + Show("body/open") + Show("body/result");
}

Motion ClamOpening() {
    return Wobble(0.3f, 8).On("body").Then(ClamOpen() + Scale(0.25f, {1, 0.4f}, {1, 1}).On("body/open") +
                                           Pop(0.6f).On("body/result") + SparklesFlying(1.6f, 1.3f));
}

// Each list gains one sprite per letter, in letter order, so an index means the same letter in all
// of them.
void AddClamLetters(Pack& pack, GiantTapData& data) {
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
        const std::string capital = CapitalLetter(letter), small = SmallLetter(letter);
        const Ink ink = Inks::Rainbow(letter).Darker(0.15f);
        const Art pearl = Art::Circle(0xfffaf2)
                              .With(Art::Text(capital + small, ink).Framed(1.7f, 0.9f), {0, 0.2f}, 0.72f)
                              .With(WordsOfLetter(letter)[0].Picture(), {0, -0.22f}, 0.42f);
        data.listAlphabet.Add(pack.Sprite(Art::Letter(capital, Inks::YELLOW, Inks::WHITE), 1.7f, "letter_" + small));
        data.listAlphabetResult.Add(pack.Sprite(pearl, 3.9f, "result_" + small));
        const auto sparkle = [&](const std::string& text, Ink color, float size) {
            return pack.Sprite(Art::Letter(text, color, Inks::NAVY), size, "sparkle_" + small);
        };
        data.listAlphabetParticle_b_white.Add(sparkle(capital, Inks::WHITE, 1.7f));
        data.listAlphabetParticle_s_white.Add(sparkle(small, Inks::WHITE, 1.3f));
        data.listAlphabetParticle_s_lime.Add(sparkle(small, 0xb6f04a, 1.3f));
        data.listAlphabetParticle_s_yellow.Add(sparkle(capital, Inks::YELLOW, 1.2f));
    }

    const Node effect = pack.Template("fx_bubble");
    data.fx_bubble = effect.Add<GiantTap_Fx_Controller>();
    AddSparkleSlots(effect, *data.fx_bubble);
    effect.StartState("fly", SparklesFlying(1.1f, 1.2f));
}

}
