/*
 * Runs the tutorial scene through skipped lessons, knockouts, leaving and a change from keys to
 * touch. The fixture loads the scene while it is being built, so each test starts in the first
 * lesson, and its destructor demands an empty error list. Progress is read from the lesson index
 * and from the profile flag that is set when the tutorial is finished or left.
 */
#include "battle/tutorial/lessons.h"
#include "battle/tutorial/tutorial_game_logic.h"
#include "content/tutorial/lesson_panel.h"
#include "core/profile/user_account_model.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_query.h"
#include "support/battle_test.h"

namespace scrimo {
namespace {

class Tutorial : public BattleTest {
protected:
    ~Tutorial() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    void SkipLessons(int count) {
        // Q ends the lesson and Return confirms the way on; the short waits let each press take
        // effect before the next.
        for (int lesson = 0; lesson < count; ++lesson) {
            driver.Run("key Q\nwait 0.1\nkey Return\nwait 0.1");
        }
    }

    TutorialGameLogic& logic = Begin<TutorialGameLogic>("Tutorial");
};

TEST_F(Tutorial, ASkippedLessonWaitsForItsButtonAndTheLastOneLeadsToTheMenu) {
    driver.Run("key Q\nwait 1\nkey Q\nwait 1");
    EXPECT_EQ(logic.tutorialIndex, 0);
    driver.Run("tap \"Next lesson\"\nwait 0.1");
    EXPECT_EQ(logic.tutorialIndex, 1);

    // With the first lesson gone, four more make five and the flag is still unset. The sixth skip
    // ends the tutorial.
    SkipLessons(4);
    EXPECT_FALSE(TheProfile().isEverplayTutorial);
    SkipLessons(1);
    driver.Run("until scene Menu");
    EXPECT_TRUE(TheProfile().isEverplayTutorial);
}

TEST_F(Tutorial, ADummyComesBackOnlyWhileItsLessonRuns) {
    SkipLessons(2);
    PlayerControl& dummy = Fighter(1);
    KnockOut(dummy, Fighter(0));
    driver.Run("wait 4");
    EXPECT_FALSE(dummy.isSick());
    EXPECT_EQ(logic.listTutorial[2]->state, TutorialControlState::Running);

    KnockOut(dummy, Fighter(0));
    // The lesson ends while the dummy is down. Waiting 6 exceeds the 4 that brought it back
    // before, so its absence is not mere lateness.
    driver.Run("key Q\nwait 6");
    EXPECT_FALSE(dummy.Object().IsActive());
}

TEST_F(Tutorial, ThePupilComesBackAndMayLeaveForGood) {
    KnockOut(Fighter(0), Fighter(0));
    driver.Run("wait 4");
    EXPECT_FALSE(Fighter(0).isSick());
    EXPECT_THAT(Fighter(0).Position(), IsNear(logic.listSpawnpoint.front(), 0.1f));

    driver.Run("key Escape\nwait 0.5\ntap \"Confirm Leave\"\nuntil scene Menu");
    EXPECT_TRUE(TheProfile().isEverplayTutorial);
}

TEST_F(Tutorial, AfterATouchNoKeyIsNamedAndEachTaskStandsInTheMiddleOfItsGoal) {
    const auto namedKeys = [] {
        std::vector<std::string> names;
        std::ranges::copy_if(VisibleTexts(), std::back_inserter(names), [](const std::string& text) {
            return text.starts_with("Key ") || text.starts_with("or press") || text.starts_with("F1");
        });
        return names;
    };
    const SceneObject& goal = *FindObject("Goal");
    const auto taskHeight = [&goal] {
        // Measured from the goal's own middle: about 0 means centred, above 5 means raised to make
        // room for the keys.
        return goal.Require<GoalLine>().task->Object().Position().y - goal.Position().y;
    };
    ASSERT_THAT(namedKeys(), testing::Contains("F1: controls"));
    EXPECT_GT(taskHeight(), 5) << "above the keys that do it";

    driver.Run("tap Jump\nwait 0.5");
    EXPECT_THAT(namedKeys(), testing::IsEmpty());
    EXPECT_NEAR(taskHeight(), 0, 0.5f);
    driver.Run("tap Leave\nwait 0.5");
    EXPECT_THAT(VisibleTexts(), testing::Contains("You can take them again from Play, at any time."));
    driver.Run("tap Stay\nwait 0.3\nkey Q\nuntil text \"Next lesson\" 2\ntap Jump\nwait 0.5");
    EXPECT_THAT(namedKeys(), testing::IsEmpty());

    driver.Run("key W\nwait 0.5");
    EXPECT_THAT(namedKeys(), testing::Contains("or press Enter"));
    EXPECT_GT(taskHeight(), 5);
}

} // namespace
} // namespace scrimo
