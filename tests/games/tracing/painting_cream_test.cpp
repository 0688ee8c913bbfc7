/*
 * Paints cream on a small cake by points in the world and reads the masks back pixel by pixel. The
 * fixture builds a mesh whose texture layout is simple enough to work out where each pixel lies in
 * space. AddLayer puts a new cream layer on the cake, and the shared PaintManager then paints into
 * the mask of the layer in use. That manager also holds the painted flag and the command buffer,
 * which the later tests look at.
 */
#include "engine/core/frame.h"
#include "games/tracing/painter/paint_manager.h"

#include <gtest/gtest.h>

namespace Quorbel::Painter {
namespace {

/// A cake's side and top, two units square, that meet at y = 1, z = 0 but lie apart on the texture.
class Cream : public testing::Test {
protected:
    Cream() {
        const Ref<Mesh> mesh = Make<Mesh>();
        // Vertices 0 to 3 are the side and 4 to 7 the top. The shared edge is there twice, since
        // each copy needs its own place on the texture.
        mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, 1, 2}, {1, 1, 2}, {1, 1, 0}};
        // The side gets 0 to 0.25 of the texture and the top 0.5 to 0.75. On a mask of 256 pixels
        // these are pixels 0 to 63 and 128 to 191, or 32 pixels to a unit.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0.5f, 0.5f)})
            for (const Vec2 offset : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
                mesh->uvs.Add(corner + offset / 4);
        mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        renderer->mesh = mesh;
        renderer->materials = {Material::Create(), Material::Create()};
        // Away from the origin, so that mixing up world and local points would show.
        renderer->SetPosition({10, 0, 0});
        cake->m_targetMaterial = Make<Material>();
        cake->m_targetMaterial->name = "Cream";
    }

    // Returns the mask of the layer just added, which a test can keep and read after further
    // layers have come on top.
    Ref<Texture> AddLayer(const Ref<Texture>& cream) {
        cake->CreateTexture();
        cake->getPaintableMaterial()->SetTexture("_MainTexture", cream);
        return cake->getPaintableMaterial()->GetTexture("_MaskTexture");
    }
    // Takes a place on the side in the cake's own units. The radius of 0.25 is 8 mask pixels.
    void Dab(Vec2 place) { PaintManager::Instance()->paint(cake, place + Vec3(10, 0, 0), 0.25f, 1, 1); }

    Engine engine{{}};
    Ref<MeshRenderer> renderer = SceneObject::Create("cake")->Add<MeshRenderer>();
    Ref<Paintable> cake = renderer->Owner()->Add<Paintable>();
};

TEST_F(Cream, ADabIsABallInTheWorldThatCrossesSeamsAndSpillsOnePixel) {
    const Ref<Texture> mask = AddLayer(Texture::White());
    PaintManager::Instance()->paint(cake, {10, 0.75f, 0}, 0.5f, 1, 1);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Both islands start at a multiple of 128, so the remainder is the place within the
            // island. Pixel 32 has its middle at 32.5 / 32 = 1.016, which is 0.016 right of the
            // cake's middle.
            const Vec2 at = Vec2(x % 128 + 0.5f, y % 128 + 0.5f) / 32;
            const bool side = x < 64 && y < 64, top = x >= 128 && x < 192 && y >= 128 && y < 192;
            const Vec3 point = side ? Vec3(at.x - 1, at.y - 1, 0) : Vec3(at.x - 1, 1, at.y);
            const bool inBall = (side || top) && Vec3::Distance(point, {0, 0.75f, 0}) < 0.5f;
            ASSERT_EQ(cake->getMask()->GetPixel(x, y), inBall ? Color::RED : Color::CLEAR) << x << ", " << y;
        }
    }
    // Row 64 is just above the side's island and row 127 just below the top's, so both take paint
    // from their neighbour. Row 65 is two pixels out and stays clear, as does row 39, which is on
    // the cake but 0.52 from the ball's middle.
    EXPECT_TRUE(mask->GetPixel(32, 64) == Color::RED && mask->GetPixel(160, 127) == Color::RED);
    EXPECT_TRUE(mask->GetPixel(32, 65) == Color::CLEAR && mask->GetPixel(32, 39) == Color::CLEAR);
}

TEST_F(Cream, SoftDabsFadeOutAndBuildUp) {
    const Ref<Texture> mask = AddLayer(Texture::White());
    // The second dab adds half of what is left: 0.5 + 0.5 / 2 = 0.75. Pixel 44 is 0.39 from the
    // middle of a ball of 0.5 and gets about half as much.
    for (const float expected : {0.5f, 0.75f}) {
        PaintManager::Instance()->paint(cake, {10, 0, 0}, 0.5f, 0.5f, 0.5f, Color::BLUE);
        EXPECT_NEAR(mask->GetPixel(32, 32).b, expected, 0.01f);
        EXPECT_NEAR(mask->GetPixel(44, 32).a, expected / 2, 0.08f);
    }
}

TEST_F(Cream, LayersKeepTheirOwnPaintAndTheOneBelowCanBeResumed) {
    // With no layer there is nothing left to paint, which counts as painted; a fresh layer turns
    // that to false until the first dab.
    EXPECT_TRUE(cake->painted());
    const Ref<Texture> first = AddLayer(Texture::White());
    EXPECT_FALSE(cake->painted() || cake->CheckCreamMaterial(Texture::White()));
    Dab({0, 0});
    EXPECT_TRUE(cake->painted());

    const Ref<Texture> second = AddLayer(Texture::Black());
    Dab({0.3f, 0.3f});
    // The second dab has its middle at pixel 41.6. Pixel (34, 34) is 10 pixels away and lies under
    // the first dab, so it would show paint carried over from the first layer.
    EXPECT_TRUE(second->GetPixel(41, 41).a == 1 && second->GetPixel(34, 34).a == 0 && first->GetPixel(41, 41).a == 0);

    EXPECT_FALSE(cake->CheckCreamMaterial(Texture::Black()));
    // Lowered by hand, so that painted() being true again comes from taking up the first layer.
    PaintManager::Instance()->painted = false;
    EXPECT_TRUE(cake->CheckCreamMaterial(Texture::White()) && cake->painted());
    PaintManager::Instance()->Clear();
    Dab({0.45f, 0});
    // This dab spans pixels 38.4 to 54.4 on row 32, while (40, 39) is 9.5 pixels from its middle
    // and out of the old dab's reach too.
    EXPECT_TRUE(first->GetPixel(46, 32).a == 1 && first->GetPixel(39, 32).a == 1 && first->GetPixel(40, 39).a == 0);

    // A decoration layer does not count among the creams, so the two from AddLayer are still the
    // whole list.
    cake->CreateTextureDeco();
    EXPECT_EQ(cake->GetListCreamMaterial().Count(), 2);
    // Takes off the added layers and leaves the two materials the renderer began with.
    cake->DeleteTexture();
    EXPECT_EQ(renderer->materials.Count(), 2);
}

TEST_F(Cream, EachCallIsRecordedDoneAndForgottenAndALayerCanBeTakenAsOnePicture) {
    const Ref<PaintManager> painter = PaintManager::Instance();
    ASSERT_TRUE(painter->command.has_value());
    EXPECT_EQ(painter->command->name, "CommmandBuffer - " + painter->Owner()->name);
    const Ref<Texture> cream = Texture::FromBitmap(Bitmap(4, 4, {0, 200, 0, 255}));
    AddLayer(cream);
    EXPECT_EQ(painter->command->Count(), 0);
    Dab({0, 0});
    EXPECT_EQ(painter->command->Count(), 0);

    const Ref<Texture> picture = painter->GetTextureMerge(cake, cake->getPaintableMaterial(), {});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixel(32, 32), Color::Bytes(0, 200, 0, 255));
    EXPECT_EQ(picture->GetPixel(2, 2).a, 0);
    // With the island picture passed in, the corner that the dab did not reach is filled as well.
    EXPECT_EQ(painter->GetTextureMerge(cake, cake->getPaintableMaterial(), cake->getUVIslands())->GetPixel(2, 2).a, 1);
}

}
}
