/*
 * Steps an engine sixty frames for each second and reads which eye and mouth shapes are switched
 * on, to check that acts keep one face showing and give it back when they end.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

namespace Quorbel::Kit {
namespace {

class Characters : public testing::Test {
protected:
    // Runs after each test and before the members go: an error logged during the test fails it.
    ~Characters() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    static void Run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame)
            Engine::Step();
    }

    // Joins the names of the active shapes with nothing between. Two at once would read as one
    // long name and none as an empty one, so neither matches a single known shape.
    static std::string Showing(const Ref<SceneObject>& character, const std::string& path) {
        std::string names;
        for (const Ref<SceneObject>& shape : character->Find(path)->Children())
            names += shape->IsActiveSelf() ? shape->name : "";
        return names;
    }

    LogCapture log;
    Engine engine{{.seed = 1}};
    Pack pack{"test"};
};

TEST_F(Characters, EveryActShowsOneFaceAndThoseThatEndLeadBack) {
    std::vector<Role> roles;
    for (int act = 0; act < int(Act::Count); ++act)
        roles.emplace_back(std::to_string(act), Act(act));
    auto bear = pack.Template("bear").Character(Who::Bear, 4).Reacts(roles)->Copy();
    auto animator = bear->Get<Animator>();

    for (int act = 0; act < int(Act::Count); ++act) {
        SCOPED_TRACE(act);
        animator->SetTrigger(std::to_string(act));
        for (int frame = 0; frame < 120; ++frame) {
            Engine::Step();
            ASSERT_EQ(std::ranges::count(Limb::EYE_SHAPES, Showing(bear, Limb::EYES)), 1);
            ASSERT_EQ(std::ranges::count(Limb::MOUTH_SHAPES, Showing(bear, Limb::MOUTH)), 1);
        }
        // An act that loops is still on; one that ends has led back to act 0.
        EXPECT_EQ(animator->StateName(), std::to_string(Loops(Act(act)) ? act : 0));
    }
}

TEST_F(Characters, ATimedActEndsOnTimeWithItsFaceRestored) {
    auto cat = pack.Template("cat").Character(Who::Cat, 4).SkeletonActs({{"cry", Acting(Act::Cry, 2)}})->Copy();
    auto entry = cat->Get<Skeleton>()->SetAnimation(0, "cry", false);
    // 114 steps, then 12 more: 1.9 s is just short of the act's 2 s and 2.1 s just past it.
    Run(1.9f);
    EXPECT_EQ(Showing(cat, Limb::MOUTH), "frown");
    EXPECT_FALSE(entry->IsComplete());
    Run(0.2f);
    EXPECT_EQ(Showing(cat, Limb::MOUTH), "smile");
    EXPECT_TRUE(entry->IsComplete());
}

}
}
