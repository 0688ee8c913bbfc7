/*
 * Turns a lesson into a playable step and draws its finished picture. StopsOf spreads guide points
 * along a stroke; StepBuilder gives them pictures and touch boxes and binds their events to hidden
 * paint and to the next stroke's guides. One of two engines then takes over the collected points,
 * depending on the pass, and an ending is added. The strokes have to come before the engine, which
 * reads the lists they fill.
 */
#include "content/tracing/lettering/steps.h"

#include "games/tracing/lettering/line_engine.h"
#include "games/tracing/lettering/touch_point_engine.h"

namespace Quorbel::Kit::Boards {
namespace {

using namespace Lettering;

// The distance aimed at between guide points; StopsOf stretches or shrinks it a little so that
// they divide the stroke evenly.
constexpr float POINT_SPACING = 0.9f;
/// How far a finger may stray from a stroke's middle line.
constexpr float TOLERANCE = 0.85f;
/// Shorter than the spacing, so that a trembling finger does not fall back into the point before.
constexpr float POINT_LENGTH = 0.56f;
/// The boxes of a stroke's first and last points are longer, outwards.
constexpr float END_LENGTH = 0.8f;

constexpr Ink ROAD = 0xffffff, ROAD_RIM = 0xb4bed6;

/// A guide point of a stroke.
struct Stop {
    float distance; ///< Along the stroke.
    float shift;    ///< Of its box, forwards.
    float length;   ///< Of its box.
};

/// Whether a finger on another stretch of the stroke could touch the stop's box, as it could where an 8 crosses itself.
bool IsInTheWay(const Stroke& stroke, const Stop& stop, float end) {
    // The offset is split into a part along the stop's direction and a part across it, so the test
    // follows the turned box.
    const Vec2 forward = stroke.DirectionAt(stop.distance), center = stroke.At(stop.distance) + forward * stop.shift;
    for (float distance = 0; distance <= end; distance += 0.05f) {
        const Vec2 offset = stroke.At(distance) - center;
        // The stretch within one spacing of the stop is its own surroundings and does not count.
        // Beyond that the box is tested with a margin: an ordinary stop is in the way of points
        // less than 0.56 / 2 + 0.3 = 0.58 along and 0.85 + 0.35 = 1.2 across.
        if (std::abs(distance - stop.distance) > POINT_SPACING &&
            std::abs(Vec2::Dot(offset, forward)) < stop.length / 2 + 0.3f &&
            std::abs(Vec2::Cross(offset, forward)) < TOLERANCE + 0.35f)
            return true;
    }
    return false;
}

/// The last is the star. On a stroke that closes on itself it comes early, clear of where the finger has been.
List<Stop> StopsOf(const Stroke& stroke) {
    // Moves an end box outwards so that its inner half stays that of an ordinary box. The shift is
    // 0.12, so the box reaches 0.4 + 0.12 = 0.52 outwards and 0.4 - 0.12 = 0.28 inwards.
    constexpr float SHIFT = (END_LENGTH - POINT_LENGTH) / 2;
    // A stroke this short, such as a dot, gets a single square box around its middle. That stop is
    // the first and the last at once, and AddStroke treats it as the star.
    if (stroke.Length() < POINT_SPACING)
        return {{stroke.Length() / 2, 0, 2 * TOLERANCE}};

    const Stop first{0, -SHIFT, END_LENGTH};
    Stop star{stroke.Length(), SHIFT, END_LENGTH};
    // Draws the star back in small steps until its own box is clear of the path before it and the
    // first box is clear of the path up to it. The path tested shrinks along with the star.
    while (star.distance > 0 && (IsInTheWay(stroke, star, star.distance) || IsInTheWay(stroke, first, star.distance)))
        star.distance -= 0.05f;
    // Going back more than 2.7 units would leave too much of the stroke untraced, so the build
    // stops. The coordinates in the message are the placed ones, centred and in world units, not
    // those of the table.
    if (star.distance < stroke.Length() - 3 * POINT_SPACING)
        throw Error(
            Format("the stroke from {}, {} passes its own beginning or end", stroke.points[0].x, stroke.points[0].y));

    List<Stop> stops{first};
    // Rounds up from a fraction of 0.7. A star at 4.0 gives 4.74, so 4 gaps of 1.0; a star at 4.3
    // gives 5.08, so 5 gaps of 0.86. There is at least one gap, which keeps the first point and
    // the star apart.
    const int gaps = Math::Max(1, int(star.distance / POINT_SPACING + 0.3f));
    for (int i = 1; i < gaps; ++i)
        stops.Add({star.distance * i / gaps, 0, POINT_LENGTH});
    stops.Add(star);
    return stops;
}

// Points to the right, which is heading zero; AddStroke turns it along the stroke.
Art Arrow(Ink ink, float size) {
    return Sketch(1, 1).Line({{-0.12f, 0.24f}, {0.16f, 0.0f}, {-0.12f, -0.24f}}, ink, 0.17f).Done().Sized(size);
}

/// Builds one step, stroke by stroke.
class StepBuilder {
public:
    // Members are set up in the order of their declaration at the end of the class. Each node
    // hangs on one made before it, so those declarations must keep their order. The lesson is held
    // by reference and has to outlive the builder.
    StepBuilder(Pack& pack, const Lesson& lesson, Pass pass)
        : m_pack(pack), m_lesson(lesson), m_pass(pass),
          m_root(pack.Template(lesson.item.name + (pass == Pass::Follow ? "_follow" : "_write"))),
          m_opening(m_root.Child("motion_opening").StartState("opening", Pop(0.45f))),
          m_letter(m_opening.Child(LetteringLineRenderHandler::LETTER)), m_guides(m_letter.Add<LetterUIManager>()),
          m_master(m_root.Add<LetteringGameMaster>()) {}

    Node Build() {
        AddRuledLines();
        // Order -10 puts the road above the ruled lines at -20 and below the paint, which starts
        // at 1. AddEnding takes this sprite again for letters and numbers, so it must be set by
        // then.
        m_letter.Picture(m_pack.Sprite(m_lesson.glyph.Drawn(ROAD, ROAD_RIM), 0, m_lesson.item.name)).Order(-10);
        m_guides->letterAnimator = m_opening;
        // Both engines fetch the cursor from here, so it has to exist before they are added.
        m_guides->item = Cursor();
        for (int stroke = 0; stroke < m_lesson.glyph.strokes.Count(); ++stroke)
            AddStroke(stroke);
        m_pass == Pass::Follow ? AddTouchPointEngine() : AddLineEngine();
        AddEnding();
        return m_root;
    }

private:
    void AddRuledLines() const {
        if (m_lesson.board > Board::NUMBERS)
            return;
        const float waist = m_lesson.board == Board::LOWER ? 5 : 4;
        // The heights are in the table's units and go through the glyph's own placing, so the
        // lines fit wherever the glyph was centred. For one that spans 0 to 8 the outer lines come
        // out at y = -3 and y = 3.
        for (const auto& [height, ink] : {std::pair{0.0f, Ink(0xf5a9a0)}, {waist, 0xcfe3f5}, {8.0f, 0xa9cdf0}}) {
            const float y = m_lesson.glyph.Place({0.0f, height}).y;
            // Leaves out a line that would come too near the paper's upper edge. A glyph from -2
            // to 5 has its middle at 1.5, which would put the top line at 6.5 * 0.75 = 4.875.
            if (y < 4.2f)
                m_opening.Child("rule").Line(0.06f, ink, {{-3.9f, y}, {3.9f, y}}).Order(-20);
        }
    }

    Node Cursor() const {
        const Node cursor = m_opening.Child("Cursor").Hidden();
        if (m_pass == Pass::Write) {
            const Art pencil = Art("pencil").Moved({0.42f, 0.42f}).Outlined(Inks::WHITE, 0.025f);
            cursor.Child("pencil").Picture(pencil, 2).Order(2, "Foreground").Idle(Sway(1.2f, 7));
        } else {
            cursor.Child("ladybird")
                .Picture(Art("lady-beetle").Outlined(), 1.4f)
                .Order(2, "Foreground")
                .Idle(Sway(0.8f, 9));
            cursor.Child("hand")
                .Picture(PointingHand(), 1.3f)
                .At(0.3f, -0.35f)
                .Order(3, "Foreground")
                .Idle(Pulse(1).Loop());
        }
        return cursor.StartState("appear", Pop(0.25f));
    }

    /// Each stroke's paint lies over its own guides and under the next one's.
    Node Paint(int stroke, float from, float to) const {
        // The paint is made in advance and stays hidden until an event calls Show on its mark.
        return m_letter.Child("paint")
            .Line(STROKE_WIDTH, m_lesson.ink, m_lesson.glyph.strokes[stroke].Between(from, to))
            .Order(stroke + 1)
            .With<PaintMark>()
            .Hidden();
    }

    // Adds all that one stroke needs: a body along its whole length, a guide for each stop and the
    // paint. Guides take in every stop, while the ordered list leaves out those that are free.
    void AddStroke(int index) {
        const Stroke& stroke = m_lesson.glyph.strokes[index];
        // The boxes of neighbouring stops can leave gaps, in which the finger still touches this
        // body. It is free, so it has no place in the order.
        const Node body = m_letter.Child("body").Tag(POINT_TAG).EdgeTrigger(stroke.points, TOLERANCE).TouchOnly();
        body.Add<TracingPoint>()->order = TracingPoint::FREE;

        const List<Stop> stops = StopsOf(stroke);
        GuidePointList guides;
        TracingPointList ordered;
        // How far along the stroke the paint already bound reaches. Only the Follow pass moves it
        // on; in the Write pass it stays 0, so the star shows the whole stroke at once.
        float painted = 0;
        // Declared outside the loop because the star's point is needed after it. The last stop
        // never takes the early way out below, so this is then the star.
        Ref<TracingPoint> point;
        for (int i = 0; i < stops.Count(); ++i) {
            const Stop& stop = stops[i];
            const bool isStar = i == stops.Count() - 1;
            const Node guide = m_letter.Child("guide").At(stroke.At(stop.distance)).Hidden();
            const Node dot = guide.Child("motion").Child("point").Tag(POINT_TAG);
            guides.points.Add(guide);
            point = dot.Add<TracingPoint>();
            const float heading = stroke.DirectionAt(stop.distance).Heading();
            if (isStar) {
                dot.Picture(Art::Star(Inks::YELLOW).Outlined(), 1.15f, "star").Order(1, "Foreground");
                guide.State("motion_target", Pulse(0.7f, 1.2f).On("motion"));
            } else {
                const Art start = Art::Circle(Inks::GREEN, Finish::Flat).With(Arrow(Inks::WHITE, 1)).Sized(0.8f);
                dot.Picture(i == 0 ? start : Arrow(0x6a7cb0, 0.8f), 0, i == 0 ? "start" : "arrow");
            }
            // Turns picture and box together, so a box's length runs along the stroke and its
            // width across it.
            dot.Turned(heading);

            point->willDisabled = true;
            // A middle stop where the stroke passes a second time would be touched out of turn. It
            // becomes free, with a small box behind the ordered ones, and gets no paint of its
            // own; the next paint covers its stretch too. The first stop and the star always stay
            // in the order.
            if (i > 0 && !isStar && IsInTheWay(stroke, stop, stops.Last().distance)) {
                point->order = TracingPoint::FREE;
                dot.Depth(-0.5f).Trigger(Vec2::ONE * POINT_LENGTH).TouchOnly();
                continue;
            }
            // Where boxes overlap, the earlier is in front.
            const float length = m_pass == Pass::Follow ? Math::Max(stop.length, POINT_SPACING) : stop.length;
            // In the Follow pass a box is at least one spacing long, so that neighbours meet or
            // nearly do. The camera looks from the negative side, so each later box lies 0.02
            // farther back.
            dot.Depth(-2 + 0.02f * i).Trigger({length, 2 * TOLERANCE}, {stop.shift, 0.0f}).TouchOnly();
            ordered.tracingPoints.Add(dot);
            // Counts from 1 and skips free stops without a gap: if the third of four is free, the
            // others get 1, 2 and 3.
            point->order = ordered.tracingPoints.Count();
            // Each middle stop shows the stretch since the last one painted. With stops at 1 and 2
            // and the star at 3, the paints run from 0 to 1, from 1 to 2 and, bound after the
            // loop, from 2 to 3.
            if (m_pass == Pass::Follow && i > 0 && !isStar)
                point->collapseEvent.Bind(
                    Paint(index, std::exchange(painted, stop.distance), stop.distance).Get<PaintMark>(), "Show");
        }

        // The finished stroke is made whole, however the finger went.
        const bool isLast = index == m_lesson.glyph.strokes.Count() - 1;
        (m_pass == Pass::Follow ? point->collapseEvent : point->startGuideEvent)
            .Bind(Paint(index, painted, stroke.Length()).Get<PaintMark>(), "Show");
        // Only the last stroke's star ends the step. In the Follow pass that star is also the only
        // one that does not count as goaled.
        point->isFinishGame = isLast;
        point->isGoaled = !isLast || m_pass == Pass::Write;
        // The next stroke's guides are named by their place in guidePointList, so the strokes must
        // be added in the glyph's order.
        if (!isLast)
            point->startGuideEvent.Bind(m_guides, "StartGuidePoints", index + 1);
        m_guides->guidePointList.Add(guides);
        m_ordered.Add(ordered);
    }

    // The engine of the Follow pass, which leads the cursor by the ordered boxes.
    void AddTouchPointEngine() const {
        const auto engine = m_letter.Add<LetterGameManager>();
        engine->gameMaster = m_master;
        engine->cursor = m_guides->item;
        engine->colliders = m_ordered;
    }

    // The engine of the Write pass, which gets templates for the line and its round points.
    void AddLineEngine() const {
        const Node line = m_pack.Template("Line");
        line.Child("mask").MaskShape({});
        line.With<LineRendererAttribute>([&](auto& attribute) {
            attribute.material = Material::Create();
            attribute.colors = {m_lesson.ink};
        });

        const auto engine = m_letter.Add<LetteringLineRenderHandler>();
        engine->gameManager = m_root;
        engine->lineRendererPrefab = line;
        engine->circlePointPrefab =
            m_pack.Template("Dot").Picture(Art::Circle(Inks::WHITE, Finish::Flat), 1.3f).Masked();
        engine->totalLine = m_lesson.glyph.strokes.Count();
        // One starting place for each stroke, that of its first guide. The guides are children of
        // the letter node, so these positions are relative to it.
        for (const GuidePointList& guides : m_guides->guidePointList)
            engine->initPos.Add(guides.points.First()->LocalPosition());
        engine->cursorMoveHandler = m_opening.Add<CursorMoveHandler>();
        engine->cursorMoveHandler->cursorClicker = m_guides->item;
    }

    /// What the item stands for: a word that begins with the letter, that many things, a thing of that shape.
    void AddExample(const Node& example) const {
        if (m_lesson.board == Board::NUMBERS) {
            // Index 4 is the number 5: two columns and (5 + 1) / 2 = 3 rows, with the last place
            // left empty. A single thing is drawn at twice the size.
            const int count = m_lesson.index + 1, columns = count == 1 ? 1 : 2, rows = (count + 1) / 2;
            const float size = count == 1 ? 3 : 1.5f;
            const List<Vec2> places = Grid(columns, rows, {1.6f, 1.55f});
            for (int i = 0; i < count; ++i)
                example.Child("thing").Picture(m_lesson.item.emoji, size).At(places[i]).Idle(Bob(1, 0.08f), i * 0.2f);
        } else if (m_lesson.board == Board::SHAPES) {
            example.Picture(m_lesson.item.emoji, 3);
        } else {
            example.Picture(ExampleOf(m_lesson.index).emoji, 3);
        }
    }

    void AddEnding() const {
        const Node ending = m_root.Child("motion_ending").Hidden();
        const Node figure = ending.Child("figure");
        // A letter is its own road, tinted: a board has too many to keep two pictures of each.
        if (m_lesson.board <= Board::NUMBERS)
            figure.Picture(m_letter.Get<SpriteRenderer>()->sprite).Tint(m_lesson.ink);
        else
            figure.Picture(m_lesson.Finished());

        // An animal's finished drawing moves first and the animal itself appears in a second
        // ending. The other boards show an example beside the figure instead.
        if (m_lesson.board == Board::ANIMALS) {
            ending.StartState("ending", (Squash(0.6f).Then(Sway(1.2f, 6))).On("figure"));
            const Node alive = m_root.Child("extraMotionEnding").Hidden();
            alive.Child("animal").Picture(m_lesson.item.emoji, 6);
            alive.Child("hearts").Hearts(2);
            m_master->extraEnding = true;
            m_master->extraMotionEnding =
                alive.StartState("alive", Pop(0.5f).Then(Hop(0.7f, 0.8f).Then(Wobble(0.9f)).Repeat(2)).On("animal"));
            m_master->extraMotionEndingAnimator = alive;
        } else {
            AddExample(ending.Child("example").At(2, 0));
            // The figure becomes at most 3.7 wide and never keeps more than 0.8 of its size: a
            // width of 5 gives 0.74, a width of 4 gives 0.8. Moved 1.85 to the left, it then ends
            // at the middle and leaves the right side to the example.
            const float scale = Math::Min(0.8f, 3.7f / m_lesson.glyph.size.x);
            const Motion stepAside = (SlideTo(0.4f, {-1.85f, 0.0f}) + ScaleTo(0.4f, scale)).Then(Hop(0.6f, 0.5f));
            const Motion comeIn = Pop(0.5f).Delay(0.3f).Then(Wobble(0.9f));
            ending.StartState("ending", stepAside.On("figure") + comeIn.On("example") + Hold(2.4f));
        }
        m_master->motion_opening = m_opening;
        m_master->motion_ending = ending;
        m_master->endingAnimator = ending;
        m_master->fx_ending = {m_root.Child("fx_sparkles").Sparkles(3).Hidden(),
                               m_root.Child("fx_confetti").Confetti(2).Hidden()};
        // The two passes end with different particles.
        m_master->particleMotion = m_pass == Pass::Follow ? ParticleEnding::ending_01 : ParticleEnding::ending_02;
    }

    Pack& m_pack;
    const Lesson& m_lesson;
    Pass m_pass;
    Node m_root, m_opening, m_letter;
    Ref<LetterUIManager> m_guides;
    Ref<LetteringGameMaster> m_master;
    List<TracingPointList> m_ordered;
};

// An ink with no alpha counts as not given, and the item takes one of the seven by its index,
// starting over after the last: index 9 gets orange.
Ink InkOf(const Item& item, int index) {
    constexpr Ink INKS[] = {Inks::RED, Inks::BLUE, Inks::ORANGE, Inks::GREEN, Inks::PURPLE, 0xf25fa5, 0x1fb5b0};
    return item.ink.alpha > 0 ? item.ink : INKS[index % std::size(INKS)];
}

}

// The glyph and the ink are made from the item member, so the item must stay declared before them.
Lesson::Lesson(int board, int index)
    : board(board), index(index), item(ItemsOf(board)[index]), glyph(item.strokes), ink(InkOf(item, index)) {}

Art Lesson::Finished() const {
    const Art outline = glyph.Drawn(ink, ink.Darker());
    if (board <= Board::NUMBERS)
        return outline;

    // Strokes that go on from one another enclose one area.
    std::vector<std::vector<Vec2>> areas;
    for (const Stroke& stroke : glyph.strokes) {
        // Only the end of the stroke before is compared, so strokes that enclose an area together
        // must follow one another in the table. A triangle drawn as three joined strokes becomes
        // one polygon.
        const bool goesOn = !areas.empty() && Vec2::Distance(areas.back().back(), stroke.points.First()) < 0.1f;
        if (!goesOn)
            areas.emplace_back();
        areas.back().insert(areas.back().end(), stroke.points.begin(), stroke.points.end());
    }
    Sketch fill(glyph.size.x, glyph.size.y);
    for (const auto& area : areas) {
        // Filling closes an area with a straight edge from its end to its start. In an animal, an
        // open line whose ends are more than 5 apart would get a patch of colour across the
        // drawing, so it stays unfilled.
        const bool isLimb = board == Board::ANIMALS && Vec2::Distance(area.front(), area.back()) > 5;
        if (!isLimb)
            fill.Pen(ink.Lighter(0.5f), 0.1f).Polygon(area, ink.Lighter(0.5f));
    }
    // The fill lies under the outline and the face on top. The face's position is given in the
    // table's units and has to be placed like the strokes.
    return fill.Done().With(outline).With(Face(), glyph.Place(item.face), item.faceWidth);
}

Node StepTemplate(Pack& pack, const Lesson& lesson, Pass pass) {
    return StepBuilder(pack, lesson, pass).Build();
}

}
