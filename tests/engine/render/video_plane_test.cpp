#include "engine/render/texture_store.h"
#include "engine/video/video.h"
#include "tests/engine/render/drawing_fixture.h"
#include "tests/support/test_videos.h"

#include <thread>

namespace Quorbel {
namespace {

/// In lockstep, so that a step waits for the picture of its place: otherwise, on a busy machine, the clip's place may
/// move on by a picture or two before the decoder's thread has run, and a picture is skipped.
class VideoPlanes : public DrawingTest {
protected:
    VideoPlanes() : DrawingTest({.width = 200, .height = 100, .lockstep = true}) {}
};

TEST_F(VideoPlanes, APlaneFillsItsCameraBehindOrInFrontOfWhatItDraws) {
    const Ref<VideoPlayer> player = SceneObject::Create("video")->Add<VideoPlayer>();
    player->output = VideoOutput::CameraFarPlane;
    player->targetCamera = camera;
    player->SetClip(VideoClip::FromBytes("numbers", NumberedClip(3, false)));
    player->Prepare();
    for (int step = 0; step < 1000 && !player->IsPrepared(); ++step) {
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(player->IsPrepared());
    Square(RED, {}, 2);
    // The clip is 4:3 on a screen of 2:1: inside, it leaves the background at the sides; outside, it is cut.
    const Color first = Numbered(0).At(32, 16).ToColor();
    const Bitmap decoded = player->Texture()->Pixels();
    EXPECT_TRUE(Shows({{{0, 0}, RED}, {{3, 0}, first}, {{8, 0}, BLUE}}));
    // Once drawn, the picture is the device's alone, and comes back from there the same.
    EXPECT_FALSE(player->Texture()->Store()->inMemory);
    EXPECT_TRUE(player->Texture()->Store()->pixels.Empty());
    EXPECT_EQ(player->Texture()->Pixels(), decoded);
    player->fit = VideoFit::Outside;
    EXPECT_TRUE(Shows({{{0, 0}, RED}, {{8, 0}, first}}));
    player->output = VideoOutput::CameraNearPlane;
    Engine::Step();
    EXPECT_TRUE(Shows({{{0, 0}, first}, {{8, -3}, first}}));
}

TEST_F(VideoPlanes, ThePictureAfterOneThatTheDeviceHasIsDecodedIntoItsMemory) {
    const Ref<VideoPlayer> player = SceneObject::Create("video")->Add<VideoPlayer>();
    player->output = VideoOutput::CameraFarPlane;
    player->targetCamera = camera;
    player->SetClip(VideoClip::FromBytes("numbers", NumberedClip(12, false)));
    player->Play();
    const TextureStore* store = nullptr;
    const auto stepUntilShown = [&] {
        for (int step = 0; step < 1000 && !(store && store->inMemory); ++step) {
            Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            store = player->Texture() ? player->Texture()->Store().get() : nullptr;
        }
        return store && store->inMemory ? NumberOf(store->pixels) : -1;
    };
    ASSERT_EQ(stepUntilShown(), 0);
    Display::Draw();
    const int shown = stepUntilShown();
    ASSERT_GT(shown, 0);
    const Pixel* memory = store->pixels.pixels.data();
    // Were the next picture decoded meanwhile, it would be in other memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Display::Draw();
    EXPECT_TRUE(store->pixels.Empty());
    EXPECT_EQ(stepUntilShown(), shown + 1);
    EXPECT_EQ(store->pixels.pixels.data(), memory);
}

}
}
