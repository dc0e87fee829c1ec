#pragma once

#include "core/records/prefs.h"
#include "frontend/commands/command.h"
#include "services/services.h"
#include "support/menu_test.h"

namespace scrimo {

/// The menu, with what the tests of chests and shops need.
class CollectionTest : public MenuTest {
protected:
    void Expect(const std::string& text) { driver.Run(fmt::format("until text \"{}\" 5", text)); }
    /// Waits for a chest's cards, and takes them.
    void Collect() { driver.Run("until text Collect 5\nwait 0.5\ntap Collect\nwait 0.5"); }
    void WatchAd() { driver.Run("until text Close 5\ntap Close\nwait 0.5"); }

    /// The profile's gold, gems and cards, as they would be with those items added.
    static auto Holdings(UserGameModel owner, const std::vector<ItemInChest>& items = {}) {
        for (const ItemInChest& item : items) {
            owner.AddItem(item.cardId, item.quantity);
        }
        return std::tuple(owner.goldAmount, owner.diamondAmount, owner.cards);
    }

    /// Runs one command by itself.
    template <class Command> void RunCommand(const std::function<void(Command&)>& setUp = [](Command&) {}) {
        auto& command = CreateObject("Command").Add<Command>();
        setUp(command);
        CommandManagerSingleton::Instance().AddCommand(command);
        EXPECT_TRUE(world.RunUntil([&] { return command.state == CommandState::Done; }, 1));
    }

    /// The errors so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() {
        auto errors = world.log.Lines(LogLevel::Error);
        world.log.Clear();
        return errors;
    }
};

} // namespace scrimo
