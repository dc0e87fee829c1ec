#pragma once

#include "core/profile/user_game_model.h"
#include "core/records/admissions.h"
#include "core/tables/hero_art.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/ads/ad_screen.h"
#include "services/analytics.h"

namespace scrimo {

/// What the screens after a battle share. A mode works out its reward when it starts; this counts it up and offers
/// the bonus video. Nothing reaches the profile before the summary, which pays it all, once.
class ResultScreen : public Component {
public:
    Handle<Label> textVictory;
    Handle<Label> textPlayerLevel;
    Handle<Slider> sliderPlayerExp;
    Handle<Label> textExp;
    Handle<Label> textGold;
    Handle<SceneObject> bonusPanel;
    Handle<Label> textBonusGold;
    Handle<SceneObject> buttonDone;
    std::vector<Handle<Image>> listTeamImage;
    Handle<CharacterNameToSprite> charNameToSprite;

    /// The outcome is known, and the counting begins.
    Event<> eventPresented;
    /// Whatever this plays must call `UpdateTextPlayerLevel` and then `ContinueExpBar`.
    Event<> eventLevelup;
    Event<> eventSummaryDone;

    LeagueName leagueName = LeagueName::STANDARD;
    bool isWin = false;
    BattleRewardModel reward;
    int curLevel = 1; ///< The level on display.

    static ChestType ChestOfLevel(int level);

    void UpdateTextPlayerLevel();
    void ContinueExpBar();
    /// The summary follows, however the video ends.
    void ShowRewardedAd();

protected:
    static constexpr float countSeconds = 2;

    explicit ResultScreen(std::string videoPlacement) : videoPlacement(std::move(videoPlacement)) {}

    static PVPResult DefeatIn(LeagueName league) { return {.leagueName = EnumName(league), .winnerTeam = 1}; }
    /// A ranked or arena battle's result. One that is missing, or of a league that the screen does not pay, counts as
    /// a defeat in the fallback league.
    static PVPResult ReadVersusResult(LeagueName fallbackLeague, const std::function<bool(LeagueName)>& isPaidHere);
    /// What a ranked or arena battle is worth at the player's level, before rounding.
    float VersusExp() const;

    void ReportOutcome(std::string name, int index, AnalyticsParameters parameters = {}) const;
    /// Call it once `leagueName`, `isWin` and `reward` are set. A bonus of less than one coin is not offered.
    void Present(float bonus);
    void Count(Label& label, int amount, float delay, std::function<void()> onComplete = {});
    void Summarise();

    /// The bar has stopped, at the end of a level or of the experience gained.
    virtual void CompleteExpBar();
    /// The mode's own part of the summary.
    virtual void PayModeReward(UserGameModel& profile) = 0;

    bool IsLevelUpDue() const { return nextLevelExp < totalExp; }

private:
    enum class Step { Reading, Presenting, WatchingVideo, Paid };

    void ShowTeam() const;
    void RunExpBar(int from, float delay);
    void UpdateExpBar(float twSliderExp) const;
    void HandleShowResult(ShowResult result);
    void PayCurrency(UserGameModel& profile) const;
    void PayLevels(UserGameModel& profile) const;

    std::string videoPlacement;
    Step step = Step::Reading;
    int totalExp = 0;     ///< The profile's, after this battle.
    int nextLevelExp = 0; ///< Where the level on display ends.
    int bonusGold = 0;
    bool isGetDoubleGold = false;
};

} // namespace scrimo
