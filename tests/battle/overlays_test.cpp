#include "core/records/admissions.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_query.h"
#include "support/battle_test.h"

#include <set>

namespace scrimo {
namespace {

using testing::Contains;
using testing::Not;

constexpr Screen sizes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

/// The controls' help and the question whether to leave, over battles of every mode.
class Overlays : public BattleTest {
protected:
    Overlays() {
        PerWorld<Audio>().eventSoundPlayed.Bind([this](std::string_view sound) { heard.emplace(sound); });
        prefs::SetRecord(
            GlobalPrefKey::PVPModel,
            PVPModel{.leagueName = "STANDARD",
                     .pvpTeam1 = {.leagueName = "STANDARD", .listCharacter = {Slot("Player1", "Korvu", 0)}},
                     .pvpTeam2 = {.leagueName = "STANDARD", .listCharacter = {Slot("AI", "Vosk", 1)}}});
        prefs::SetRecord(GlobalPrefKey::StrPVPAdmission, PVPAdmission{.difficultTier = 1});
    }

    /// Fails for every element outside the overlay that is drawn later than its panel and overlaps it.
    void ExpectNothingOver(const std::string& overlay, std::string_view when) {
        const auto shown = world.Get<Canvases>().Shown();
        const auto panel = std::ranges::find_if(shown, [&](const ShownElement& element) {
            return element.Object().name == "Panel" && element.Object().Parent()->name == overlay;
        });
        ASSERT_NE(panel, shown.end()) << overlay << " is not shown, " << when;
        const SceneObject& root = *panel->Object().Parent();
        for (auto later = std::next(panel); later != shown.end(); ++later) {
            if (later->IsInView() && later->Object().Get<Graphic>() && !later->Object().IsWithin(root)) {
                EXPECT_TRUE(later->OnScreen().Overlap(panel->OnScreen()).IsEmpty())
                    << when << ": " << later->Object().Path() << " is drawn over " << overlay;
            }
        }
    }

    bool HasSwung() const {
        return std::ranges::any_of(heard, [](const std::string& sound) { return sound.starts_with("sfx_swing"); });
    }

    std::set<std::string> heard;
};

TEST_F(Overlays, NothingOfABattleIsDrawnOverTheHelpOrTheQuestion) {
    struct Case {
        const char* scene;
        const char* setUp; ///< What brings the part of the battle to be looked at.
        const char* question;
    };
    const Case cases[] = {
        {"Arcade", "wait 0.5", "Give up?"},
        {"DeathMatch", "wait 0.1", "Give up?"},
        {"DeathMatchDuo", "wait 0.1", "Give up?"},
        {"Pvp", "wait 0.1", "Give up?"},
        {"Tutorial", "until text Moving 5\nwait 1", "Skip the lessons?"},
        {"Tutorial", "until text Moving 5\nwait 1\nkey Q\nuntil text \"Next lesson\" 2", "Skip the lessons?"}};
    for (const Screen screen : sizes) {
        world.Get<Screen>() = screen;
        for (const auto& [scene, setUp, question] : cases) {
            const std::string when = fmt::format("{} at {}x{} after '{}'", scene, screen.width, screen.height, setUp);
            driver.Run(fmt::format("scene {}\n{}\nkey F1\nwait 0.3", scene, setUp));
            ExpectNothingOver("Help", when);
            driver.Run(fmt::format("key F1\nwait 0.3\nkey Escape\nuntil text \"{}\" 1\nwait 0.3", question));
            ExpectNothingOver("Question", when);
        }
    }
}

TEST_F(Overlays, APressThatShowsOrHidesThemDoesNothingElse) {
    driver.Run("pad 1 attach");
    Begin("DeathMatchDuo");
    CalmEveryone();
    const auto isShown = [](const char* text) { return std::ranges::count(VisibleTexts(), text) > 0; };
    const auto isHelpShown = [isShown] { return isShown("Heavy blow"); };
    const auto isAsked = [isShown] { return isShown("Give up?"); };

    // Whatever closes the help, the fighter neither strikes nor asks to leave.
    for (const char* close : {"key Escape", "pad 1 press start", "key J", "pad 1 press x", "pad 1 press y", "tap Help",
                              "pad 1 press back"}) {
        SCOPED_TRACE(close);
        heard.clear();
        driver.Run(fmt::format("key F1\nwait 0.2\n{}\nwait 0.5", close));
        EXPECT_FALSE(isHelpShown());
        EXPECT_FALSE(isAsked());
        EXPECT_FALSE(HasSwung());
    }
    // A finger on a button below the help only closes it.
    driver.Run("key F1\nwait 0.2");
    const Vec2 heavy(FindObject("Heavy")->Position());
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
        world.Get<Input>().Post(PointerEvent{1, phase, heavy});
    }
    driver.Run("wait 0.5");
    EXPECT_FALSE(isHelpShown());
    EXPECT_FALSE(HasSwung());
    heard.clear();
    driver.Run("key J\nwait 0.5");
    EXPECT_TRUE(HasSwung()) << "the next press strikes";

    // While the question is up, the keys of the help leave it alone; and the key that closes it only closes it.
    for (const char* ask : {"key Escape", "pad 1 press start"}) {
        SCOPED_TRACE(ask);
        driver.Run(fmt::format("{}\nwait 0.3", ask));
        ASSERT_TRUE(isAsked());
        for (const char* help : {"key F1", "pad 1 press back"}) {
            driver.Run(fmt::format("{}\nwait 0.2", help));
            EXPECT_FALSE(isHelpShown()) << help;
            EXPECT_TRUE(isAsked()) << help;
        }
        driver.Run(fmt::format("{}\nwait 0.3", ask));
        EXPECT_FALSE(isAsked());
        EXPECT_FALSE(isHelpShown());
    }
    driver.Run("expect /scene == DeathMatchDuo");
}

TEST_F(Overlays, TheHelpGoesWithTheButtonsWhenTheBattleIsOver) {
    Begin("Pvp");
    driver.Run("key F1\nwait 0.2");
    ASSERT_THAT(VisibleTexts(), Contains("Heavy blow"));
    KnockOut(Fighter(1), Fighter(0));
    ASSERT_TRUE(FindFirst<BaseGameLogic>()->isGameEnd);
    EXPECT_THAT(VisibleTexts(), Not(Contains("Heavy blow")));
}

} // namespace
} // namespace scrimo
