/*
 * Checks how the colouring page paints, how its tools and swatches behave, and how its picture is
 * saved and brought back. The tests on saving hand one temporary folder to several plays, so that
 * a later play finds what an earlier one left, and files are changed only while no play is open.
 * One test runs the page in a child process and kills it while it saves. The last test does
 * without Play: it builds a small scene on an engine of its own and feeds the finger in step by
 * step.
 */
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/render/png.h"
#include "engine/store/files.h"
#include "framework/util/qb_list_data_manager.h"
#include "games/vehicletown/shared/color_scene.h"
#include "tests/games/vehicletown/coloring_page.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

struct Shown {
    const char* play;
    // Both the active colour index of the manager and the place of this vehicle's textures in its
    // two lists.
    int vehicle;
    // The file name below the save folder, which ends in the same number as the vehicle field.
    const char* file;
};

TEST(VehicleColoring, EachVehicleShowsItsOwnLinesAndColoursAndKeepsItsOwnPicture) {
    const Shown SHOWN[] = {
        {"host:COLORING/POLICECAR/POLICECAR", 0, "data_color_police_car_0"},
        {"host:COLORING/VEHICLE/SCHOOLBUS", 1, "data_color_school_bus_1"},
        {"entry:Motorvale_ColoringCarFiretruck", 2, "data_color_fire_truck_2"},
        {"host:COLORING/BULLDOZER/BULLDOZER", 3, "data_color_bulldozer_3"},
        {"host:COLORING/EXCAVATOR/EXCAVATOR", 4, "data_color_excavator_4"},
        {"entry:Motorvale_ColoringCarGarbagecar", 5, "data_color_garbage_truck_5"},
        {"host:COLORING/SEDAN/SEDAN", 6, "data_color_car_6"},
        {"host:COLORING/HELICOPTER/HELICOPTER", 7, "data_color_helicopter_7"},
        {"host:COLORING/AMBULANCE/AMBULANCE", 8, "data_color_ambulance_8"},
        {"host:COLORING/MAILTRUCK/MAILTRUCK", 9, "data_color_mail_truck_9"},
    };
    // Shared by all the vehicles, so that two of them using one file would show up as paint on a
    // page that should be white.
    const TempDir folder;
    std::string saves;
    for (const Shown& shown : SHOWN) {
        SCOPED_TRACE(shown.play);
        Play play(shown.play, {.dataDir = folder.Path()});
        const VehiclePage page{play};
        page.WaitForStart();
        const auto manager = page.Manager();
        EXPECT_EQ(manager->activeColorIdx, shown.vehicle);
        EXPECT_EQ(manager->lineImg->sprite, manager->targetLineTextures[shown.vehicle]);
        EXPECT_EQ(manager->texture, manager->targetTextures[shown.vehicle]);
        saves = QBListDataManager::GetLocalSavePath();
        EXPECT_EQ(manager->SavePath(), saves + shown.file);
        // Each starts white: none finds the picture of another.
        EXPECT_EQ(page.PaintedPixels(), 0);
        page.Scribble(0.2f, 0.4f);
        EXPECT_GT(page.PaintedPixels(), 1000);
        play.Close();
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
    }
    // One file for each vehicle and no other, so a save must not leave a temporary file behind
    // either.
    EXPECT_EQ(Files::NamesIn(saves).size(), std::size(SHOWN));
}

int WarningsAbout(const Play& play, const std::string& path) {
    int count = 0;
    // A line counts only if it is a warning and also names the path, so warnings about other
    // things do not disturb the count.
    for (const auto& line : play.Logged().Lines())
        count += line.level == LogLevel::Warning && line.text.find(path) != std::string::npos ? 1 : 0;
    return count;
}

/// A picture of one colour.
std::string PictureOf(int width, int height, Pixel colour) {
    return std::string(EncodePng(Bitmap(width, height, colour)).Text());
}

TEST(VehicleColoring, ADamagedPictureStartsThePageAfreshAfterOneWarningAndIsReplacedWhole) {
    struct Damage {
        const char* play;
        const char* what;
        /// From the bytes of a picture saved there before.
        std::function<std::string(const std::string&)> bytes;
    };
    const Damage damages[] = {
        {"host:COLORING/AMBULANCE/AMBULANCE", "no picture at all",
         [](const std::string&) { return "\x89PNG not a picture at all"; }},
        {"host:COLORING/POLICECAR/POLICECAR", "an empty file", [](const std::string&) { return ""; }},
        {"host:COLORING/SEDAN/SEDAN", "cut short",
         [](const std::string& saved) { return saved.substr(0, saved.size() / 2); }},
        {"host:COLORING/HELICOPTER/HELICOPTER", "garbage bytes inside",
         [](std::string saved) {
             // Changes the bytes at 200, 701, 1202 and so on. The start of the file stays as it
             // was, so it still looks like a PNG and the damage is met only further in.
             for (size_t at = 200; at < saved.size(); at += 501)
                 saved[at] = char(saved[at] ^ 0x5a);
             return saved;
         }},
        {"host:COLORING/MAILTRUCK/MAILTRUCK", "a picture of another size",
         [](const std::string&) { return PictureOf(64, 48, {200, 0, 0, 255}); }},
        {"host:COLORING/EXCAVATOR/EXCAVATOR", "a picture too large to take",
         [](const std::string&) { return PictureOf(MAX_IMAGE_SIDE + 1, 2, {200, 0, 0, 255}); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const TempDir folder;
        std::string path;
        {
            // The block ends this play before the file is damaged, so its own saving cannot write
            // over the damage.
            Play play(damage.play, {.dataDir = folder.Path()});
            const VehiclePage page{play};
            page.WaitForStart();
            // Gives the damages that work on saved bytes a real picture to spoil.
            page.Scribble(0.3f, 0.6f);
            path = page.Manager()->SavePath();
        }
        ASSERT_TRUE(Files::Write(path, damage.bytes(Files::Read(path).value_or(""))));
        Play play(damage.play, {.dataDir = folder.Path()});
        const VehiclePage page{play};
        page.WaitForStart();
        EXPECT_EQ(page.PaintedPixels(), 0);
        EXPECT_EQ(WarningsAbout(play, path), 1);
        page.Scribble(0.5f, 0.7f);
        // Copied while the play is open, to be compared with the file once it has closed.
        const Bitmap painted = page.Painting()->Pixels();
        play.Close();
        EXPECT_THAT(play.Errors(), testing::IsEmpty());
        // A file that cannot be read becomes an empty blob, so the assertion below catches a
        // missing picture as well as a broken one.
        const std::optional<Bitmap> saved = DecodeImage(Blob(Files::Read(path).value_or("")));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->pixels, painted.pixels);
        EXPECT_EQ(Files::NamesIn(Files::FolderOf(path)).size(), 1u) << "nothing beside it";
    }
}

TEST(VehicleColoring, AKillWhileThePictureIsSavedLeavesTheOldPictureOrTheNewOneWhole) {
    const TempDir folder;
    // Each saved picture has a single colour, so a file that mixes two saves gives itself away by
    // holding both.
    const Pixel colours[] = {{200, 30, 30, 255}, {30, 30, 200, 255}};
    std::string path;
    for (int round = 0; round < 5; ++round) {
        // Two pipes lead from the child to the test: named carries the path of the picture, and
        // saved carries one byte once both colours have been saved.
        int saved[2], named[2];
        ASSERT_EQ(pipe(saved), 0);
        ASSERT_EQ(pipe(named), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The page's own save, over and over, with the picture of one colour and then of the other.
            Play play("host:COLORING/SEDAN/SEDAN", {.dataDir = folder.Path()});
            const VehiclePage page{play};
            page.WaitForStart();
            const auto manager = page.Manager();
            const std::string own = manager->SavePath();
            const Ref<Texture> painting = page.Painting();
            // The child has its own memory, so the path has to travel through the pipe. If that
            // fails, _exit ends the child at once and keeps it from running on into the rest of
            // the tests.
            if (write(named[1], own.data(), own.size()) != ssize_t(own.size()))
                _exit(1);
            // The loop has no end of its own: the child saves until it is killed, so the kill can
            // fall at any point of a save.
            for (int generation = 0;; ++generation) {
                manager->quadMaterial->SetMainTexture(
                    Texture::FromBitmap(Bitmap(painting->width, painting->height, colours[generation % 2])));
                manager->SaveRenderTexture();
                // Generations 0 and 1 are one save of each colour. From here on there is a
                // finished picture for the later saves to replace.
                if (generation == 1 && write(saved[1], "!", 1) != 1)
                    _exit(1);
            }
        }
        // The test closes its copies of the writing ends. Otherwise a child that died early would
        // leave the reads below waiting for ever instead of finding the end of the pipe.
        close(saved[1]);
        close(named[1]);
        char text[4096] = {};
        const ssize_t length = read(named[0], text, sizeof text);
        ASSERT_GT(length, 0);
        path.assign(text, size_t(length));
        char signal = 0;
        EXPECT_EQ(read(saved[0], &signal, 1), 1);
        close(saved[0]);
        close(named[0]);
        // The delays are 3, 10, 17, 24 and 31 milliseconds, so that the rounds cut the saving off
        // at different moments.
        usleep(3000 + round * 7000);
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Waiting for
        // it makes sure that it is gone before the file is read.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::optional<Bitmap> left = DecodeImage(Blob(Files::Read(path).value_or("")));
        ASSERT_TRUE(left) << "round " << round;
        const Pixel first = left->pixels.front();
        EXPECT_TRUE(first == colours[0] || first == colours[1]);
        // Every pixel has to match the first one, so a picture that is half old and half new fails
        // here.
        EXPECT_EQ(std::ranges::count(left->pixels, first), std::ssize(left->pixels)) << "round " << round;
    }
}

TEST(VehicleColoring, ThePictureFileTakesOnlyTheLettersDigitsAndDashesOfTheContentsName) {
    Play play("host:COLORING/SEDAN/SEDAN");
    const VehiclePage page{play};
    page.WaitForStart();
    // Dots, slashes, spaces and brackets drop out, which leaves garagemycar-1Instance, and the
    // sedan's number 6 is added at the end. Without its slashes the name cannot lead to another
    // folder.
    page.Manager()->texture->name = "../../garage/my car-1 (Instance)";
    EXPECT_EQ(page.Manager()->SavePath(), QBListDataManager::GetLocalSavePath() + "data_garagemycar-1Instance_6");
}

TEST(VehicleColoring, EachToolStartsWithItsFirstColourAndAColourChosenAgainIsIgnored) {
    Play play("host:COLORING/MAILTRUCK/MAILTRUCK");
    const VehiclePage page{play};
    page.WaitForStart();
    const auto manager = page.Manager();
    // Reads the painter's brush anew at each call, so that a check sees it as the latest tap left
    // it.
    const auto brush = [&] { return manager->mousePainter->brush; };
    EXPECT_EQ(brush().ColorBlending(), Painter::ColorBlendType::UsePattern);
    EXPECT_EQ(brush().PatternTexture(), manager->texture) << "the first paint is the vehicle's own colours";
    EXPECT_TRUE(play.Find("Scroll ViewPaint"));

    play.Tap(manager->SprayBtn);
    EXPECT_EQ(Pixel::From(brush().Color()), Pixel::From(Color::Hex(0xeb1212)));
    EXPECT_EQ(brush().BrushTexture(), manager->sprayTexture);
    play.Tap(manager->GlitterBtn);
    EXPECT_EQ(brush().PatternTexture(), manager->glitterTextures[0]);

    const std::string click = QBSoundManager::Instance()->buttonClip->name;
    page.Choose(manager->GlitterBtn, "glitter_3");
    EXPECT_EQ(brush().PatternTexture(), manager->glitterTextures[3]);
    // Counted after the first choice, so only the tap that follows could add a click.
    const int clicks = play.Heard(click);
    // Tapped directly, because Choose leaves out the tap on a swatch that is chosen already.
    play.Tap(play.Find("glitter_3"));
    EXPECT_EQ(play.Heard(click), clicks) << "the colour in use, chosen again";

    page.Choose(manager->PaintBtn, "paint_ffffff");
    // White paint works as the eraser and has its sound, while any other paint goes back to the
    // painting sound.
    EXPECT_EQ(ColorScene::Instance->curColorClip, ColorScene::Instance->eraseClip);
    page.Choose(manager->PaintBtn, "paint_ff9226");
    EXPECT_EQ(ColorScene::Instance->curColorClip, ColorScene::Instance->paintClip);
    // A change to the spray and back must not return the paint to its first colour.
    play.Tap(manager->SprayBtn);
    play.Tap(manager->PaintBtn);
    EXPECT_EQ(Pixel::From(brush().Color()), Pixel::From(Color::Hex(0xff9226))) << "a tool comes back with its colour";
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
}

TEST(VehicleColoring, OnlyAMovingFingerOffTheButtonsPaintsAndSounds) {
    Play play("host:COLORING/HELICOPTER/HELICOPTER");
    const VehiclePage page{play};
    page.WaitForStart();
    const auto manager = page.Manager();
    const std::string drawing = ColorScene::Instance->paintClip->name;

    play.Press(play.Find("paint_2f86f0"));
    // The finger moves from one swatch to another, so it is the buttons under it that keep it from
    // painting, not a lack of movement.
    play.MoveTo(play.Find("paint_4cc247"), 0.5f);
    play.Release();
    EXPECT_EQ(page.PaintedPixels(), 0);
    EXPECT_EQ(play.Heard(drawing), 0) << "a finger on the buttons";
    // This time the finger is on the picture but does not move, which is the other half of the
    // rule.
    play.Hold(page.At({0.5f, 0.5f}), 1);
    EXPECT_EQ(page.PaintedPixels(), 0) << "a finger that stays where it came down";

    // Kept to compare after the tap: the same handle means that the running routine was left alone
    // and not started again.
    const RoutineHandle painting = manager->mousePainter->DrawCroutine;
    play.Tap(manager->PaintBtn);
    EXPECT_EQ(manager->mousePainter->DrawCroutine, painting) << "the tool in use, chosen again";

    play.Press(page.At({0.3f, 0.5f}));
    play.MoveTo(page.At({0.6f, 0.5f}), 0.5f);
    // Checked while the finger is still down, since the buttons come back after it lifts.
    EXPECT_FALSE(manager->canvasUIObj->IsActive()) << "the buttons make way while a finger paints";
    play.Release();
    // The buttons are looked for one frame after the finger has lifted, not at once.
    play.Frame();
    EXPECT_TRUE(manager->canvasUIObj->IsActive());
    EXPECT_GT(page.PaintedPixels(), 1000);
    EXPECT_GT(play.Heard(drawing), 0);
}

TEST(VehicleColoring, TheBinWipesThePageAndWhatIsPaintedAfterIsWhatIsSaved) {
    const TempDir folder;
    Bitmap painted;
    {
        Play play("host:COLORING/BULLDOZER/BULLDOZER", {.dataDir = folder.Path()});
        const VehiclePage page{play};
        page.WaitForStart();
        page.Scribble(0.1f, 0.9f);
        play.Close();
    }
    Play play("host:COLORING/BULLDOZER/BULLDOZER", {.dataDir = folder.Path()});
    const VehiclePage page{play};
    page.WaitForStart();
    // The old picture has to be back on the page first, or the empty page after the bin would
    // prove nothing.
    EXPECT_GT(page.PaintedPixels(), 10000);
    play.Tap(page.Manager()->ResetBtn);
    EXPECT_EQ(page.PaintedPixels(), 0);
    // This band lies inside the one painted before, from 0.1 to 0.9, so old paint that came back
    // would show on both sides of it.
    page.Scribble(0.45f, 0.55f);
    // A copy of the pixels, taken before the reopening replaces the page.
    painted = page.Painting()->Pixels();
    play.Reopen();
    page.WaitForStart();
    EXPECT_EQ(page.Painting()->Pixels().pixels, painted.pixels);
}

/// The floor of the garbage-truck game: a page with no colouring around it.
TEST(VehicleColoring, APlainCanvasPaintsItsPictureOnlyWhileItsPainterIsLetAndSavesNothing) {
    // Made before the engine, so that errors from its start are caught too.
    LogCapture log;
    const TempDir folder;
    const Engine engine{
        {.width = 800, .height = 600, .dataDir = folder.Path(), .builtinPath = BuildDir() + "/builtin.zip"}};
    const Ref<SceneObject> eye = SceneObject::Create("Main CameraColor");
    eye->tag = Camera::MAIN_TAG;
    eye->SetPosition({0, 0, -10});
    eye->Add<Camera>();
    const Ref<MousePainter> painter = eye->Add<MousePainter>();
    painter->lerpLate = 4;
    bool held = false;
    // The painter asks this while it runs. It holds a reference to held, so changing the variable
    // is enough to let it paint.
    painter->paintsWhile = [&] { return held; };

    const Ref<SceneObject> floor = SceneObject::Create("floor");
    floor->SetLocalScale({4, 4, 1});
    const Ref<MeshRenderer> renderer = floor->Add<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->materials = {Material::Create(Texture::FromBitmap(Bitmap(100, 100, {100, 100, 100, 255})))};
    floor->Add<MeshCollider3D>()->mesh = renderer->mesh;
    floor->Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet()};

    // Its fields set before it is made, as content sets them.
    const Ref<SceneObject> holder = SceneObject::Create("manager");
    holder->SetActive(false);
    const Ref<ColorGameManager> manager = holder->Add<ColorGameManager>();
    manager->brushTexture = Texture::FromBitmap(Bitmap(4, 4, {255, 255, 255, 255}));
    manager->texture = Texture::FromBitmap(Bitmap(100, 100, {0, 200, 0, 255}));
    holder->SetActive(true);
    // Counts the exact green of the manager's texture. The floor starts as plain grey, so the
    // count is 0 until that texture is painted onto it.
    const auto green = [&] {
        const auto& pixels = renderer->materials[0]->MainTexture()->Pixels().pixels;
        return std::ranges::count(pixels, Pixel{0, 200, 0, 255});
    };
    // Draws from x 300 to 500 in eleven moves, with an engine step after each, so that the painter
    // sees a finger under way and not a jump.
    const auto stroke = [&] {
        InputFeed::FingerDown(0, {300, 300});
        Engine::Step();
        for (int x = 300; x <= 500; x += 20) {
            InputFeed::FingerMove(0, {float(x), 300});
            Engine::Step();
        }
        InputFeed::FingerUp(0, {500, 300});
        Engine::Step();
    };
    stroke();
    EXPECT_EQ(green(), 0);
    held = true;
    stroke();
    EXPECT_GT(green(), 200);
    // A manager on a plain canvas does not put itself forward as the shared instance.
    EXPECT_FALSE(*ColorGameManager::Instance);
    // The test never hands the painter over, so the manager has to find the one on the camera
    // itself.
    EXPECT_EQ(manager->mousePainter, painter);
    // The canvas is taken down and given a step before the folder is checked, so that a picture
    // saved on its way out would be found as well.
    floor->Destroy();
    Engine::Step();
    EXPECT_TRUE(Files::NamesIn(folder.Path()).empty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}
}
