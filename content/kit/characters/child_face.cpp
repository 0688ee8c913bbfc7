#include "content/kit/characters/child_making.h"

// The face: flat marks on the front of the head, each a band between an upper and a lower edge across its width. Its
// blend shapes are the same bands in other looks.

namespace Quorbel::Kit {
namespace ChildMaking {
namespace {

// Face units run from -1 to 1 across the head's front.

/// Where a point of the face lies on the head, a little above its skin.
Vec3 OnHead(float u, float v, float lift) {
    const float w = std::sqrt(std::max(1 - u * u - v * v, 0.0f));
    return HEAD_CENTER + Vec3{HEAD_RADII.x * u, HEAD_RADII.y * v, -HEAD_RADII.z * w} * (1 + lift);
}

/// How far the front of the head is flattened, and turned up, for the light (see FaceNormal).
constexpr float FACE_FLATNESS = 3, FACE_LIFT = 2.5f;

/// The normal that lights the head at `place`, on it or on a mark just above it, as a drawn face is lit: the front is
/// shaded as if it were flatter than it is and turned a little up, the more the nearer its middle, so that the key
/// light's tones change near the rim and under the chin, and not in a band across the cheeks and the mouth that
/// would read as a beard's shadow. The back and the rim keep the head's own.
Vec3 FaceNormal(Vec3 place) {
    const Vec3 from = place - HEAD_CENTER;
    const Vec3 normal = Vec3{from.x / (HEAD_RADII.x * HEAD_RADII.x), from.y / (HEAD_RADII.y * HEAD_RADII.y),
                             from.z / (HEAD_RADII.z * HEAD_RADII.z)}
                            .Normalized();
    const float front = std::max(-normal.z, 0.0f);
    return Vec3{normal.x, normal.y + FACE_LIFT * front, normal.z * (1 + (FACE_FLATNESS - 1) * front)}.Normalized();
}

/// Lights the vertices from `first` up to `end` as the face is lit.
void LitAsFace(SkinnedMesh& mesh, int first, int end) {
    for (int vertex = first; vertex < end; ++vertex)
        mesh.normals[vertex] = FaceNormal(mesh.vertices[vertex]);
}

struct Band {
    std::vector<Vec2> upper, lower; ///< In face units, left to right.
};
constexpr int COLUMNS = 11;

float Across(int column) {
    return -1 + 2 * float(column) / float(COLUMNS - 1);
}

/// How an eye looks: open, or shut along a curve that bends down (asleep) or up (laughing).
struct EyeLook {
    float open = 1, bend = -1, width = 1, height = 1, dx = 0, dy = 0, droop = 0;
};
/// How the mouth looks.
struct MouthLook {
    float open = 0, wide = 0, round = 0, up = 0, down = 0, dx = 0, dy = 0, pout = 0;
};
struct BrowLook {
    float dy = 0, inner = 0;
};
struct FaceLook {
    EyeLook right, left; // the child's own: right is on the left of the screen
    MouthLook mouth;
};

constexpr float EYE_X = 0.36f, EYE_Y = -0.02f, EYE_HALF_WIDTH = 0.105f, EYE_HALF_HEIGHT = 0.135f;
constexpr float MOUTH_Y = -0.43f, MOUTH_HALF_WIDTH = 0.15f;

Band EyeBand(const EyeLook& look, float side) {
    Band band;
    const float cx = side * EYE_X + look.dx, cy = EYE_Y + look.dy;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column);
        const float x = cx + t * EYE_HALF_WIDTH * look.width * (1.15f - 0.15f * look.open);
        const float round = std::sqrt(std::max(1 - t * t, 0.0f));
        const float outer = (t * side + 1) / 2; // 0 at the inner corner, 1 at the outer one
        const float openTop = cy + EYE_HALF_HEIGHT * look.height * round * (1 - look.droop * outer * 0.6f);
        const float openBottom = cy - EYE_HALF_HEIGHT * look.height * round;
        const float line = cy + look.bend * 0.06f * (1 - t * t) - look.bend * 0.02f;
        const float thick = 0.024f * (1 - 0.6f * t * t);
        band.upper.push_back({x, std::lerp(line + thick, openTop, look.open)});
        band.lower.push_back({x, std::lerp(line - thick, openBottom, look.open)});
    }
    return band;
}

/// A round spot that shrinks away as the eye shuts.
Band Glint(const EyeLook& look, float side, Vec2 offset, float radius) {
    Band band;
    const Vec2 centre{side * EYE_X + look.dx + offset.x * EYE_HALF_WIDTH * look.width,
                      EYE_Y + look.dy + offset.y * EYE_HALF_HEIGHT * look.height};
    const float r = radius * look.open * std::min(look.width, look.height);
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
        band.upper.push_back({centre.x + t * r, centre.y + round * r});
        band.lower.push_back({centre.x + t * r, centre.y - round * r});
    }
    return band;
}

float MouthHalfWidth(const MouthLook& look) {
    return MOUTH_HALF_WIDTH * (1 + 0.35f * look.wide - 0.45f * look.round - 0.3f * look.pout);
}

Band MouthBand(const MouthLook& look) {
    Band band;
    const float half = MouthHalfWidth(look);
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), middle = 1 - t * t, round = std::sqrt(std::max(middle, 0.0f));
        const float x = look.dx + t * half;
        const float line = MOUTH_Y + look.dy + (look.up - look.down) * 0.08f * t * t - look.up * 0.02f +
                           look.down * 0.03f - look.dx * 0.25f * t;
        const float top =
            line + 0.014f + look.open * 0.02f * middle + look.round * 0.05f * round + look.pout * 0.02f * round;
        const float bottom = line - 0.014f - look.open * 0.2f * std::pow(std::max(middle, 0.0f), 0.7f) -
                             look.round * 0.08f * round - look.wide * 0.025f * middle - look.pout * 0.02f * round;
        band.upper.push_back({x, top});
        band.lower.push_back({x, bottom});
    }
    return band;
}

/// Part of the open mouth, from a share of the way down to its bottom: the tongue lies low in it.
Band InsideMouth(const MouthLook& look, float from, float to, float narrow) {
    const Band mouth = MouthBand(look);
    Band band;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column) * narrow;
        const int at = int(std::lround((t + 1) / 2 * float(COLUMNS - 1)));
        const float top = mouth.upper[size_t(at)].y, bottom = mouth.lower[size_t(at)].y;
        const float x = mouth.upper[size_t(at)].x;
        band.upper.push_back({x, std::lerp(top, bottom, from)});
        band.lower.push_back({x, std::lerp(top, bottom, to)});
    }
    return band;
}

Band BrowBand(const BrowLook& look, float side) {
    Band band;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column);
        const float inner = (1 - t * side) / 2; // 1 at the inner end
        const float y = 0.25f + look.dy + 0.03f * (1 - t * t) + look.inner * 0.07f * inner * inner;
        const float thick = 0.022f * (1 - 0.5f * t * t);
        band.upper.push_back({side * EYE_X + t * 0.1f, y + thick});
        band.lower.push_back({side * EYE_X + t * 0.1f, y - thick});
    }
    return band;
}

/// The vertices and triangles of bands at rest; their shapes are the same bands in other looks.
class Marks {
public:
    explicit Marks(Builder& builder) : m_builder(builder) {}

    void Add(const Band& band, Ink ink, float lift) {
        const int first = m_builder.Mesh().vertices.Count();
        for (size_t column = 0; column < band.upper.size(); ++column) {
            m_builder.Vertex(OnHead(band.upper[column].x, band.upper[column].y, lift), ink, Only(HEAD));
            m_builder.Vertex(OnHead(band.lower[column].x, band.lower[column].y, lift), ink, Only(HEAD));
        }
        for (int column = 0; column + 1 < int(band.upper.size()); ++column) {
            const int a = first + column * 2;
            m_builder.Triangle(a + 1, a, a + 2, HEAD_CENTER);
            m_builder.Triangle(a + 1, a + 2, a + 3, HEAD_CENTER);
        }
        m_lifts.push_back(lift);
        m_firsts.push_back(first);
    }

    /// A blend shape that takes every band to its look in `bands`, in the order they were added.
    void Shape(const std::string& name, const std::vector<Band>& bands) { ShapeFrom(name, {}, bands); }
    /// The same, as a change from the looks in `from` rather than from rest: for a shape that is used with another.
    void ShapeFrom(const std::string& name, const std::vector<Band>& from, const std::vector<Band>& bands) {
        BlendShape shape{name, {}, {}, {}};
        SkinnedMesh& mesh = m_builder.Mesh();
        for (size_t index = 0; index < bands.size(); ++index) {
            const Band& band = bands[index];
            for (size_t column = 0; column < band.upper.size(); ++column)
                for (int edge = 0; edge < 2; ++edge) {
                    const Vec2 point = edge == 0 ? band.upper[column] : band.lower[column];
                    const int vertex = m_firsts[index] + int(column) * 2 + edge;
                    const Vec2 base = from.empty() ? Vec2{}
                                      : edge == 0  ? from[index].upper[column]
                                                   : from[index].lower[column];
                    const Vec3 start = from.empty() ? mesh.vertices[vertex] : OnHead(base.x, base.y, m_lifts[index]);
                    const Vec3 offset = OnHead(point.x, point.y, m_lifts[index]) - start;
                    if (offset.SqrLength() > 1e-12f) {
                        shape.indices.Add(vertex);
                        shape.offsets.Add(offset);
                    }
                }
        }
        mesh.blendShapes.Add(shape);
    }

private:
    Builder& m_builder;
    std::vector<float> m_lifts;
    std::vector<int> m_firsts;
};

constexpr Vec2 GLINT_BIG{-0.28f, 0.38f}, GLINT_SMALL{0.34f, -0.4f};
constexpr float SKIN_LIFT = 0.004f, MARK_LIFT = 0.009f, TOP_LIFT = 0.015f;

std::vector<Band> FaceBands(const FaceLook& look) {
    return {EyeBand(look.right, -1),
            EyeBand(look.left, 1),
            Glint(look.right, -1, GLINT_BIG, 0.04f),
            Glint(look.left, 1, GLINT_BIG, 0.04f),
            Glint(look.right, -1, GLINT_SMALL, 0.018f),
            Glint(look.left, 1, GLINT_SMALL, 0.018f),
            MouthBand(look.mouth)};
}

/// Each face shape by name, as the change it makes to the resting face.
struct FaceShape {
    const char* name;
    std::function<void(FaceLook&)> change;
};

void BothEyes(FaceLook& look, const std::function<void(EyeLook&)>& change) {
    change(look.right);
    change(look.left);
}

const std::vector<FaceShape>& FaceShapeList() {
    static const std::vector<FaceShape> shapes = {
        {"e_smile_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0, e.bend = 1; }); }},
        {"e_smileR_00", [](FaceLook& l) { l.right.open = 0, l.right.bend = 1; }},
        {"e_smileL_00", [](FaceLook& l) { l.left.open = 0, l.left.bend = 1; }},
        {"e_sad_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.droop = 1, e.height = 0.85f; }); }},
        {"e_sadR_00", [](FaceLook& l) { l.right.droop = 1; }},
        {"e_sadL_00", [](FaceLook& l) { l.left.droop = 1; }},
        {"e_wide_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 1.2f, e.height = 1.25f; }); }},
        {"e_narrow_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.height = 0.5f; }); }},
        {"e_lookR_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dx = -0.05f; }); }},
        {"e_lookL_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dx = 0.05f; }); }},
        {"e_lookup_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dy = 0.04f; }); }},
        {"e_lookdown_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.dy = -0.04f; }); }},
        {"e_angry_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.droop = -0.8f, e.height = 0.8f; }); }},
        {"e_sleepy_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0.45f; }); }},
        {"e_blinkR_00", [](FaceLook& l) { l.right.open = 0; }},
        {"e_blinkL_00", [](FaceLook& l) { l.left.open = 0; }},
        {"e_small_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 0.75f, e.height = 0.75f; }); }},
        {"e_big_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.width = 1.12f, e.height = 1.12f; }); }},
        {"e_upR_00", [](FaceLook& l) { l.right.dy = 0.04f; }},
        {"e_upL_00", [](FaceLook& l) { l.left.dy = 0.04f; }},
        {"e_io_half_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0.5f; }); }},
        {"e_io_blink_00", [](FaceLook& l) { BothEyes(l, [](EyeLook& e) { e.open = 0; }); }},
        {"m_close_00", [](FaceLook& l) { l.mouth.wide = -0.3f; }},
        {"m_smile_00", [](FaceLook& l) { l.mouth.up = 1; }},
        {"m_open_00", [](FaceLook& l) { l.mouth.open = 1; }},
        {"m_a_00", [](FaceLook& l) { l.mouth.open = 1.3f, l.mouth.wide = 0.3f; }},
        {"m_o_00", [](FaceLook& l) { l.mouth.round = 1; }},
        {"m_i_00", [](FaceLook& l) { l.mouth.wide = 1, l.mouth.open = 0.15f; }},
        {"m_u_00", [](FaceLook& l) { l.mouth.pout = 1; }},
        {"m_e_00", [](FaceLook& l) { l.mouth.open = 0.5f, l.mouth.wide = 0.6f; }},
        {"m_laugh_00", [](FaceLook& l) { l.mouth.open = 0.9f, l.mouth.up = 0.8f; }},
        {"m_grin_00", [](FaceLook& l) { l.mouth.wide = 0.8f, l.mouth.up = 1, l.mouth.open = 0.3f; }},
        {"m_pout_00", [](FaceLook& l) { l.mouth.pout = 1, l.mouth.down = 0.4f; }},
        {"m_sad_00", [](FaceLook& l) { l.mouth.down = 1.3f, l.mouth.wide = -0.2f; }},
        {"m_cry_00", [](FaceLook& l) { l.mouth.open = 0.8f, l.mouth.down = 1, l.mouth.wide = 0.4f; }},
        {"m_opensad_00", [](FaceLook& l) { l.mouth.open = 0.7f, l.mouth.down = 0.8f; }},
        {"m_surprise_00", [](FaceLook& l) { l.mouth.round = 1.4f; }},
        {"m_frown_00", [](FaceLook& l) { l.mouth.down = 1; }},
        {"m_smileR_00", [](FaceLook& l) { l.mouth.up = 0.5f, l.mouth.dx = -0.03f; }},
        {"m_smileL_00", [](FaceLook& l) { l.mouth.up = 0.5f, l.mouth.dx = 0.03f; }},
        {"m_frownR_00", [](FaceLook& l) { l.mouth.down = 0.5f, l.mouth.dx = -0.03f; }},
        {"m_frownL_00", [](FaceLook& l) { l.mouth.down = 0.5f, l.mouth.dx = 0.03f; }},
        {"m_wide_00", [](FaceLook& l) { l.mouth.wide = 0.6f; }},
        {"m_narrow_00", [](FaceLook& l) { l.mouth.wide = -0.5f; }},
        {"m_down_00", [](FaceLook& l) { l.mouth.dy = -0.05f; }},
        {"m_moveup_00", [](FaceLook& l) { l.mouth.up = 0.7f, l.mouth.dy = 0.02f; }},
        {"m_movedown_00", [](FaceLook& l) { l.mouth.dy = -0.03f, l.mouth.down = 0.3f; }},
        {"m_moveR_00", [](FaceLook& l) { l.mouth.dx = -0.08f; }},
        {"m_moveL_00", [](FaceLook& l) { l.mouth.dx = 0.08f; }},
        {"e_winkR_00", [](FaceLook& l) { l.right.open = 0, l.right.bend = 1; }},
        {"e_winkL_00", [](FaceLook& l) { l.left.open = 0, l.left.bend = 1; }},
    };
    return shapes;
}

constexpr const char* BROW_SHAPES[] = {"eb_up_r_01",   "eb_up_l_01",    "eb_down_r_01",
                                       "eb_down_l_01", "eb_midup_r_01", "eb_midup_l_01"};

/// A mark that lies flat along a line of the closed mouth at rest, and opens into its shapes. Each shape after the
/// first changes the first, which it is used with.
Ref<SkinnedMesh> InsideMesh(const char* name, Ink ink, const std::vector<std::pair<const char*, Band>>& shapes,
                            const Band& rest) {
    Builder builder(name);
    Marks marks(builder);
    marks.Add(rest, ink, TOP_LIFT);
    for (size_t index = 0; index < shapes.size(); ++index)
        marks.ShapeFrom(shapes[index].first, index == 0 ? std::vector<Band>{} : std::vector{shapes[0].second},
                        {shapes[index].second});
    const Ref<SkinnedMesh> mesh = builder.Done();
    LitAsFace(*mesh, 0, mesh->vertices.Count());
    return mesh;
}

}

Ref<SkinnedMesh> FaceMesh(const ChildLooks& looks) {
    Builder builder(ChildRig::FACE);
    const Weigh head = [](Vec3) { return Only(HEAD); };
    builder.Ellipsoid(HEAD_CENTER, HEAD_RADII, looks.skin, head, {}, 22, 40);
    const int ears = builder.Mesh().vertices.Count();
    builder.Details(true);
    for (float side : {-1.0f, 1.0f})
        builder.Ellipsoid(HEAD_CENTER + Vec3{side * 0.265f, -0.02f, 0.01f}, {0.055f, 0.075f, 0.045f}, looks.skin, head,
                          {}, 8, 16);
    builder.Details(false);
    builder.EndOutline();
    const int marksFrom = builder.Mesh().vertices.Count();
    for (float side : {-1.0f, 1.0f}) {
        const Ink blush = looks.skin.Mixed(0xff6f8a, 0.4f);
        // Cheeks are plain bands that no shape moves.
        Band cheek;
        for (int column = 0; column < COLUMNS; ++column) {
            const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
            cheek.upper.push_back({side * 0.56f + t * 0.12f, -0.27f + round * 0.075f});
            cheek.lower.push_back({side * 0.56f + t * 0.12f, -0.27f - round * 0.075f});
        }
        Marks(builder).Add(cheek, blush, SKIN_LIFT);
    }
    Band nose;
    for (int column = 0; column < COLUMNS; ++column) {
        const float t = Across(column), round = std::sqrt(std::max(1 - t * t, 0.0f));
        nose.upper.push_back({t * 0.05f, -0.2f + round * 0.032f});
        nose.lower.push_back({t * 0.05f, -0.2f - round * 0.032f});
    }
    Marks(builder).Add(nose, 0xf5ad8c, SKIN_LIFT);

    Marks marks(builder);
    const FaceLook rest;
    const std::vector<Band> bands = FaceBands(rest);
    const Ink inks[] = {DARK, DARK, WHITE, WHITE, WHITE, WHITE, MOUTH};
    const float lifts[] = {MARK_LIFT, MARK_LIFT, TOP_LIFT, TOP_LIFT, TOP_LIFT, TOP_LIFT, MARK_LIFT};
    for (size_t index = 0; index < bands.size(); ++index)
        marks.Add(bands[index], inks[index], lifts[index]);
    for (const FaceShape& shape : FaceShapeList()) {
        FaceLook look;
        shape.change(look);
        marks.Shape(shape.name, FaceBands(look));
    }
    // The outline is pushed out along the head's own normals; the head and its marks are then lit as a face.
    const int marksEnd = builder.Mesh().vertices.Count();
    const Ref<SkinnedMesh> mesh = builder.Done(RIM);
    LitAsFace(*mesh, 0, ears);
    LitAsFace(*mesh, marksFrom, marksEnd);
    return mesh;
}

Ref<SkinnedMesh> GumMesh() {
    MouthLook open;
    open.open = 1;
    const Band closed = InsideMouth({}, 0, 0, 0.75f);
    return InsideMesh(ChildRig::GUM, WHITE, {{"m_open_02", InsideMouth(open, 0.02f, 0.2f, 0.75f)}}, closed);
}

Ref<SkinnedMesh> TongueMesh() {
    MouthLook open;
    open.open = 0.6f;
    const Band closed = InsideMouth({}, 1, 1, 0.6f);
    return InsideMesh(
        ChildRig::TONGUE, TONGUE,
        {{"m_open_01", InsideMouth(open, 0.55f, 0.97f, 0.6f)}, {"m_a_01", InsideMouth(open, 0.45f, 0.97f, 0.66f)}},
        closed);
}

Ref<SkinnedMesh> BrowMesh(Ink hair) {
    Builder builder(ChildRig::EYEBROW);
    Marks marks(builder);
    marks.Add(BrowBand({}, -1), hair, MARK_LIFT);
    marks.Add(BrowBand({}, 1), hair, MARK_LIFT);
    const BrowLook looks[] = {{0.05f, 0}, {-0.035f, -0.6f}, {0, 1}};
    for (int kind = 0; kind < 3; ++kind)
        for (int side = 0; side < 2; ++side) {
            const BrowLook moved = looks[kind];
            marks.Shape(BROW_SHAPES[kind * 2 + side], {side == 0 ? BrowBand(moved, -1) : BrowBand({}, -1),
                                                       side == 1 ? BrowBand(moved, 1) : BrowBand({}, 1)});
        }
    const Ref<SkinnedMesh> mesh = builder.Done();
    LitAsFace(*mesh, 0, mesh->vertices.Count());
    return mesh;
}

}

using namespace ChildMaking;

const List<std::string>& ChildFaceShapes() {
    static const List<std::string> names = [] {
        List<std::string> all;
        for (const FaceShape& shape : FaceShapeList())
            all.Add(shape.name);
        return all;
    }();
    return names;
}

ChildFace ChildFaceFor(Mood mood) {
    const auto at = [](const char* name) { return ChildFaceShapes().IndexOf(name); };
    switch (mood) {
    case Mood::Happy:
        return {{{at("m_smile_00"), 100}, {at("m_moveup_00"), 30}}, {}};
    case Mood::Joyful:
        return {{{at("e_smile_00"), 100}, {at("m_laugh_00"), 100}}, {{0, 60}, {1, 60}}};
    case Mood::Talking:
        return {{{at("m_open_00"), 45}, {at("m_moveup_00"), 60}}, {{0, 30}, {1, 30}}};
    case Mood::Surprised:
        return {{{at("e_wide_00"), 100}, {at("m_surprise_00"), 100}}, {{0, 100}, {1, 100}}};
    case Mood::Hungry:
        return {{{at("m_a_00"), 100}, {at("e_big_00"), 100}}, {{0, 40}, {1, 40}}};
    case Mood::Sad:
        return {{{at("e_sad_00"), 100}, {at("m_sad_00"), 100}}, {{4, 100}, {5, 100}}};
    case Mood::Asleep:
        return {{{at("e_io_blink_00"), 100}, {at("m_o_00"), 40}}, {}};
    }
    return {};
}

Motion ChildFaceTo(float seconds, Mood mood) {
    const ChildFace face = ChildFaceFor(mood);
    Motion motion = Hold(seconds);
    const auto add = [&](const char* path, int count, const List<std::pair<int, float>>& weights) {
        for (int index = 0; index < count; ++index) {
            float weight = 0;
            for (const auto& [shape, value] : weights)
                weight = shape == index ? value : weight;
            motion = motion + Keys(Property::BlendShape, {index}, {{0, 0}, {seconds, weight, Ease::OutQuad}}).On(path);
        }
    };
    add(ChildRig::FACE, ChildFaceShapes().Count(), face.face);
    add(ChildRig::EYEBROW, int(std::size(BROW_SHAPES)), face.eyebrows);
    return motion;
}

}
