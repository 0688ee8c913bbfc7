/*
 * Checks two parts of the host's shell on an engine that the tests step by hand: the back key,
 * which goes home and then quits, and the playlist, which is fetched from a local web server. The
 * key tests replace the source of scenes, and the playlist test sets the host's playlist address
 * before it starts the download.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "host/host_settings.h"
#include "host/shell/escape_manager.h"
#include "host/shell/playlist.h"
#include "tests/support/web_server.h"

#include <gtest/gtest.h>

namespace Quorbel {
namespace {

class BackKey : public testing::TestWithParam<int> {
protected:
    ~BackKey() override { Scenes::SetSource(m_source); }

    /// On an odd or an even frame, by the test's parameter.
    static void Press() {
        Engine::Step(GetParam());
        InputFeed::SetKey(Key::Back, true);
        // Down and up come without a frame between them, so a very short press has to count too.
        InputFeed::SetKey(Key::Back, false);
        Engine::Step(2);
    }

    Engine engine;

private:
    // Gives an empty scene for any name, so MainScene needs no content. SetSource returns the
    // former source, which the destructor puts back.
    Scenes::Source m_source = Scenes::SetSource([](const std::string& name) { return SceneObject::CreateInert(name); });
};

TEST_P(BackKey, GoesHomeAndQuitsOnASecondPressWithinTwoSeconds) {
    SceneObject::Create("keys")->Add<EscapeManager>();
    Press();
    Engine::StepSeconds(0.9f);
    EXPECT_TRUE(*EscapeManager::_isLoading);
    EXPECT_NE(Scenes::ActiveName(), "MainScene");
    Engine::StepSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");

    Press();
    Engine::StepSeconds(2.5f);
    // 2.5 seconds after the last press this counts as a first one again; the press about 1.5
    // seconds later is the one that quits.
    Press();
    Engine::StepSeconds(1.5f);
    EXPECT_FALSE(Engine::HasUnloaded());
    Press();
    EXPECT_TRUE(Engine::HasUnloaded());
}

INSTANTIATE_TEST_SUITE_P(OnAnyFrame, BackKey, testing::Values(0, 1));

TEST(Playlist, EntriesAppearWithTheirBannersAndABadListKeepsThem) {
    const Engine engine({.lockstep = true});
    const LogCapture log;
    // Declared before the server, because the handler refers to it and may run as long as the
    // server does.
    const std::string banner(Texture::Create(6, 4)->EncodePng().Text());
    WebServer server;
    server.Get("/banner.png", [&](auto&, auto& response) { response.set_content(banner, "image/png"); });
    // The second entry points to a local file, which must not be read: the icon stays in the list
    // without a texture.
    server.Get("/playlist/v1/streaming/", [&](auto&, auto& response) {
        response.set_content(R"({"icon_list":[{"url":"one","img_banner":{"url":")" + server.Url("/banner.png") +
                                 R"("}},{"url":"two","img_banner":{"url":"file:///etc/hostname"}}]})",
                             "application/json");
    });
    server.Start();
    HostSettings::Current->playlistUrl = server.Url("");

    const Ref<JsonDownloader> downloader = SceneObject::Create("playlist")->Add<JsonDownloader>();
    downloader->StartRoutine(downloader->CorJsonDownload());
    Engine::Step(20);
    // Neither an empty list nor broken text may replace the two icons already loaded, and only the
    // broken text logs an error.
    for (const char* bad : {R"({"icon_list":[]})", "{oops"})
        downloader->StartRoutine(JsonDataParsor::LoadJson(bad));

    const auto& icons = JsonDataParsor::IconList();
    ASSERT_EQ(icons.Count(), 2);
    EXPECT_EQ(icons[0]->TextureIcon->width, 6);
    EXPECT_EQ(icons[1]->ConnectVideoUrl, "two");
    EXPECT_EQ(icons[1]->IconId, 1);
    EXPECT_TRUE(icons[1]->IsAvliable && !icons[1]->TextureIcon);
    EXPECT_EQ(log.Errors().size(), 2u) << "the local file and the broken text";
}

}
}
