/*
 * Shows the result table of a death match and reports the key press that ends it. OnEnable
 * restarts the timer, hides the template row and calls ShowResult, which sorts a copy of the
 * fighters' records and fills a row for each. Rows are remembered by fighter in listResultItem, so
 * a repeated showing updates them instead of adding a second set. OnFrame raises eventResultDone
 * and leaves closing the panel to its listeners.
 */
#include "frontend/screens/death_match_result.h"

#include "battle/logic/death_match_game_logic.h"
#include "core/tables/character_lookup.h"
#include "core/util/text.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

/// Keys that were meant for the fight must not dismiss the panel.
constexpr float leastShowTime = 1.5f;

/// A person's row bears the mark that stood over their fighter, and a summoned copy says what it is.
std::string Caption(const DeathMatchPlayerModel& record, bool isExtra) {
    const std::string& hero = record.charModel->name;
    // The copy test comes first, so a copy that carries a player's slot still reads "Copy". A
    // fighter that fits none of the cases gets the bare hero name.
    const char* mark = isExtra                           ? "Copy"
                       : record.player == slots::player1 ? "P1"
                       : record.player == slots::player2 ? "P2"
                                                         : nullptr;
    return mark != nullptr ? fmt::format("{} <size=70%>{}", hero, mark) : hero;
}

} // namespace

void DeathMatchResultItem::SetItem(const Sprite& spritePot, const std::string& player, int kill, int dead, float damage,
                                   bool isWin) const {
    potrait->sprite = spritePot;
    textPlayerName->SetText(player);
    textKill->SetText(std::to_string(kill));
    textDead->SetText(std::to_string(dead));
    textDamage->SetText(FormatAmount(damage));
    textStatus->SetText(isWin ? "Win" : "Lose");
    eventItemSet.Raise(isWin);
}

void DeathMatchResultUI::OnEnable() {
    showTime = 0;
    if (!deathmatchLogic) {
        deathmatchLogic = FindFirst<DeathMatchGameLogic>();
    }
    masterItem->Object().SetActive(false);
    ShowResult();
}

void DeathMatchResultUI::ShowResult() {
    const int seconds = ToInt(deathmatchLogic->elapsedTime);
    // 3725 seconds read 01:02:05. The hours wrap at 24, so 90000 seconds read 01:00:00.
    textTime->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));

    // Summoned copies come last, or they would crowd the contestants out of view.
    const auto isExtra = [this](const auto& record) { return deathmatchLogic->IsExtraChar(*record.playerControl); };
    auto records = deathmatchLogic->listDeathMatchPlayer;
    // Greater puts true before false and more kills before fewer. A contestant who lost without a
    // kill, (true, false, 0), thus stands above a copy that won with 9, (false, true, 9). Equal
    // records keep their order.
    std::ranges::stable_sort(records, std::greater{}, [&](const auto& record) {
        return std::tuple(!isExtra(record), record.isWin, record.kill);
    });
    for (int place = 0; const DeathMatchPlayerModel& record : records) {
        const DeathMatchResultItem& row = RowOf(*record.playerControl);
        row.SetItem(InLook(record.charModel->potrait, BaseGameLogic::LookOf(*record.playerControl)),
                    Caption(record, isExtra(record)), record.kill, record.dead, record.damage, record.isWin);
        row.Object().SetSiblingIndex(place++);
    }
}

DeathMatchResultItem& DeathMatchResultUI::RowOf(PlayerControl& fighter) {
    for (const auto& [owner, row] : listResultItem) {
        if (owner == &fighter) {
            return *row;
        }
    }
    // OnEnable has switched the template off, so its copy has to be switched on.
    SceneObject& row = Copy(masterItem->Object(), masterItem->Object().Parent());
    row.SetActive(true);
    return *listResultItem.emplace_back(fighter, row.Require<DeathMatchResultItem>()).second;
}

void DeathMatchResultUI::OnFrame() {
    showTime += frameTime;
    if (showTime >= leastShowTime && PerWorld<Input>().AnyPressed()) {
        eventResultDone.Raise();
    }
}

} // namespace scrimo
