/*
 * Tests language choice, resource paths, tablet detection, time keeping, permissions and vibration
 * against a simulated device. A test builds its own Engine first, some with a given language or
 * screen size, then changes the device facts or swaps in a fake service before calling the code
 * under test. Results are read back from the return value, from what was saved in Store, or from
 * the lines LogCapture gathered. Time and focus move when a test steps the engine or sets the
 * focus, so the order of those calls is part of what is tested.
 */
#include "engine/core/frame.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "framework/permission/qb_permission.h"
#include "framework/util/common_utils.h"
#include "framework/util/qb_language_manager.h"
#include "framework/util/qb_list_data_manager.h"
#include "framework/util/qb_resource_loader.h"
#include "framework/util/time_checker.h"
#include "framework/util/vibration_util.h"
#include "tests/support/test_clips.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorbel {
namespace {

TEST(ContentsLanguage, IsChosenFromTheDeviceAndSaved) {
    // "de" and "hi" both save 10 yet give different codes, so the code for Unknown can't be worked
    // out from the saved number alone.
    for (auto [device, saved, code] :
         {std::tuple{"ko", 23, "ko"}, {"zh-TW", 6, "zh"}, {"de", 10, "de"}, {"hi", 10, "en"}}) {
        const Engine engine({.language = device});
        EXPECT_EQ(static_cast<int>(QBLanguageManager::ContentsLanguage()), saved) << device;
        EXPECT_EQ(Store::GetInt("contentsLanguage"), saved) << device;
        EXPECT_EQ(QBLanguageManager::GetLanguageCode(Language::Unknown), code);
    }
}

TEST(ContentsLanguage, OnlyAUsableOneCanBeSet) {
    const Engine engine;
    const LogCapture log;
    QBLanguageManager::SetContentsLanguage(Language::ChineseSimplified);
    // French is refused: the saved number stays the 6 of the call before, and one error is logged.
    QBLanguageManager::SetContentsLanguage(Language::French);
    EXPECT_EQ(Store::GetInt("contentsLanguage"), 6);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"'French'은 설정할 수 있는 언어가 아닙니다."});
    // Writing to Store directly doesn't change a language already set, so the answer below is
    // still Chinese and not the language of 10.
    Store::SetInt("contentsLanguage", 10);
    EXPECT_EQ(QBLanguageManager::ContentsLanguage(), Language::Chinese);
    // A number outside the enum must still give a usable code, "en".
    EXPECT_EQ(QBLanguageManager::GetLanguageCode(static_cast<Language>(99)), "en");
}

TEST(ContentsLanguage, ASavedOneThatIsNoneOfTheUsableIsChosenAgainFromTheDeviceAfterOneWarning) {
    // Four ways to spoil the saved value: a real language that isn't usable, a number that is no
    // language, and two of the wrong type. The float 23 equals Korean's own number, so there it is
    // the type alone that is wrong.
    const std::function<void()> damages[] = {
        [] { Store::SetInt("contentsLanguage", static_cast<int>(Language::French)); },
        [] { Store::SetInt("contentsLanguage", 12345); },
        [] { Store::SetString("contentsLanguage", "ko"); },
        [] { Store::SetFloat("contentsLanguage", 23); },
    };
    for (const auto& damage : damages) {
        const Engine engine({.language = "ko"});
        // The damage has to come before the first question to this engine, since a language
        // already held would hide it, as the direct write in the test above shows.
        damage();
        const LogCapture log;
        EXPECT_EQ(QBLanguageManager::ContentsLanguage(), Language::Korean);
        // Asked twice on purpose: the first call saves a good value over the bad one, so the
        // second has nothing to warn about.
        EXPECT_EQ(QBLanguageManager::ContentsLanguage(), Language::Korean);
        EXPECT_EQ(Store::GetInt("contentsLanguage"), static_cast<int>(Language::Korean)) << "saved in its place";
        const auto lines = log.Lines();
        // An ASSERT, because the next line would read past the end if nothing had been logged.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning) << lines[0].text;
    }
}

TEST(ResourcePaths, TheEnglishCopyComesFirstWhateverTheLanguage) {
    const Engine engine;
    const LogCapture log;
    // Korean is passed and the path still leads to the English folder.
    EXPECT_EQ(QBResourceLoader::CombineResourcePath("button", Language::Korean), "res-en/button");
    const Ref<SoundClip> plain = ToneClip("plain"), english = ToneClip("english");
    // With just the plain copy in the bundle, that one is found. Once "res-en" holds another, the
    // same request gives the English one: the folder goes in before the last name, so "a/b/a"
    // becomes "a/b/res-en/a".
    QBResourceLoader::Bundle bundle{{"assets/resources/a/b/a", plain}};
    EXPECT_EQ(QBResourceLoader::LoadFormAssetBundle<SoundClip>(bundle, "a/b/a"), plain);
    bundle.Add("assets/resources/a/b/res-en/a", english);
    EXPECT_EQ(QBResourceLoader::LoadFormAssetBundle<SoundClip>(bundle, "a/b/a"), english);
    // When neither copy exists the result is null, and the single error names the plain path, not
    // the English one.
    EXPECT_FALSE(QBResourceLoader::LoadFormAssetBundle<SoundClip>(bundle, "c"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"assets/resources/c 이(가) 존재하지 않습니다."});
}

TEST(ResourcePaths, AreBuiltWithEmptyNames) {
    const Engine engine;
    // Nothing has set the names that go between the slashes, so they stay empty and their slashes
    // remain side by side.
    EXPECT_EQ(QBListDataManager::GetResourceContentsPath("prefabs"), "gamescenes///prefabs/");
    EXPECT_EQ(QBListDataManager::GetActivityResourceCommonBasePath("sounds"), "gamescenes//_common/sounds/");
    EXPECT_TRUE(QBListDataManager::GetLocalSavePath().ends_with("my_app_data/SaveData///"));
    EXPECT_TRUE(QBListDataManager::IsGameFirstRun());
    QBListDataManager::SetGameFirstRun();
    EXPECT_FALSE(QBListDataManager::IsGameFirstRun());
    EXPECT_EQ(Store::GetInt("__firstrun"), 1);
}

TEST(CommonUtils, ATabletIsLargeAndNotLong) {
    // By arithmetic the diagonals are about 9.7, 6.6 and 5.5 inches (2048 by 1536 is 2560 dots,
    // and 2560 / 264 is 9.7), and the sides stand at 1.33, 2.22 and 1.78 to 1.
    for (auto [width, height, dots, tablet] :
         {std::tuple{2048, 1536, 264, true}, {2400, 1080, 400, false}, {1920, 1080, 400, false}}) {
        const Engine engine({.width = width, .height = height});
        Device::Facts().dotsPerInch = dots;
        EXPECT_EQ(CommonUtils::IsTablet(), tablet) << width;
    }
}

TEST(TimeChecker, LeavesOutTheTimeWithoutFocus) {
    const Engine engine;
    Util::TimeChecker::SetSavedTime(9);
    // Creating the instance starts the count afresh, so the 9 set before it must be gone.
    Util::TimeChecker::Instance();
    EXPECT_EQ(Util::TimeChecker::savedTime(), 0);
    // Two seconds pass before each change of focus: the first two count, the next two are without
    // focus, the last two count again, which makes 4. The loop ends by losing focus, and the total
    // is read from Store after that.
    for (bool focus : {false, true, false}) {
        Engine::StepSeconds(2);
        Engine::SetFocus(focus);
    }
    EXPECT_NEAR(Store::GetFloat("timechecker_time"), 4, 0.05);
}

TEST(RuntimePermissions, TheAnswerIsRecordedWhenTheDialogCloses) {
    const Engine engine;
    List<std::string> granted, asked;
    // The fake service answers from `granted` and merely notes what was asked, so the test plays
    // the user by changing that list.
    Permissions::SetService({[&](const std::string& name) { return granted.Contains(name); },
                             [&](const std::string& name) { asked.Add(name); }});
    const Ref<QBPermissionOperator> permissions = QBPermissionOperator::Instance();
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Mic), PermissionState::ShouldAsk);

    const RoutineHandle request = permissions->corPermissionRequest(PermissionType::Mic).Start();
    // Losing focus stands for the dialog opening. A second then passes with no answer recorded, so
    // time alone doesn't end the request.
    Engine::SetFocus(false);
    Engine::StepSeconds(1);
    granted = {"android.permission.CAMERA"};
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::Granted);
    EXPECT_FALSE(Store::HasKey("Mic"));
    Engine::SetFocus(true);
    Engine::Step(2);
    EXPECT_FALSE(request.IsRunning());
    // The default of -1 tells a recorded refusal, 0, from no record at all.
    EXPECT_EQ(Store::GetInt("Mic", -1), 0);
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Mic), PermissionState::Denied);

    // Camera is already granted, so the request records 1 within Start, with no frame stepped, and
    // `asked` still holds the microphone alone.
    permissions->corPermissionRequest(PermissionType::Camera).Start();
    EXPECT_EQ(Store::GetInt("Camera"), 1);
    EXPECT_EQ(asked, List<std::string>{"android.permission.RECORD_AUDIO"});
    // A recorded grant doesn't outlive the real one: the service is asked again, and its no gives
    // Denied.
    granted.Clear();
    EXPECT_EQ(permissions->CheckPermission(PermissionType::Camera), PermissionState::Denied);
}

TEST(Vibration, NeedsARecentPhoneAndInit) {
    const Engine engine;
    const LogCapture log;
    std::vector<VibrationPattern> played;
    Vibrator::SetMotor([&](const VibrationPattern& pattern) { played.push_back(pattern); });
    // On a device that isn't a phone the call does nothing and logs nothing.
    VibrationUtil::Vibrate(VibrationType::Default, 1);
    EXPECT_TRUE(log.Lines().empty());

    Device::Facts().isMobile = Device::Facts().isAndroid = true;
    // Init on the older system leaves no vibrator, so that Vibrate logs the message checked below.
    // The newer one plays, and with the call after the loop that makes two patterns.
    for (const char* system : {"Android OS 7.1.2", "Android OS 13"}) {
        Device::Facts().operatingSystem = system;
        VibrationUtil::Init();
        VibrationUtil::Vibrate(static_cast<VibrationType>(1519), 1);
    }
    EXPECT_TRUE(log.Has("Vibration Util : Vibrator is null. Initialize First"));
    VibrationUtil::Vibrate(static_cast<VibrationType>(1529), 0.5f);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], (VibrationPattern{{5, 150}}));
    EXPECT_EQ(played[1].at(3).amplitude, 50);
}

}
}
