/*
 * Fills a small disk so that the game's saves fail, then walks through the menu and checks that
 * the notice raised by this covers nothing the player can see. CoveredByNotice compares the
 * notice's panel with the graphics shown on other screens and returns the names of those it
 * overlaps, so an empty list is a pass. The steps in visits form one continuous walk: an entry
 * starts on the screen that the entry before it left open. The walk is repeated with a new game at
 * three window sizes.
 */
#include "core/profile/user_account_model.h"
#include "core/tables/arena_lookup.h"
#include "drive/driver.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_query.h"
#include "frontend/screens/notices.h"
#include "services/services.h"
#include "services/storage/temporary_folder.h"
#include "support/small_disk.h"

#include <gmock/gmock.h>

namespace scrimo {
namespace {

// Climbs to the topmost ancestor without stopping at the first match, so of nested root canvases
// the outermost wins. The object itself or an ancestor must hold a root canvas, since the result
// is dereferenced.
const Canvas& RootCanvas(const SceneObject& object) {
    const Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->Get<Canvas>(); canvas && canvas->IsRoot()) {
            root = canvas;
        }
    }
    return *root;
}

/// What the notice stands over: everything drawn within the other screens. Veils, backdrops and glows reach out of
/// their screens on purpose, to lie behind all of it.
std::vector<std::string> CoveredByNotice() {
    const std::vector<ShownElement> shown = PerWorld<Canvases>().Shown();
    const SceneObject& notice = *FindObject("SaveNotice");
    const auto panel =
        std::ranges::find_if(shown, [&](const ShownElement& element) { return element.Object().Parent() == &notice; });
    // An empty list would pass the caller's check, so a notice that is not shown has to record a
    // failure of its own.
    if (panel == shown.end()) {
        ADD_FAILURE() << "the notice is not shown";
        return {};
    }
    std::vector<std::string> covered;
    for (const ShownElement& element : shown) {
        const Canvas& canvas = RootCanvas(element.Object());
        const auto screen = std::ranges::find(shown, canvas.Get<UiRect>(), &ShownElement::rect);
        const auto* graphic = element.Object().Get<Graphic>();
        // The last condition keeps only elements that lie wholly within their screen, give or take
        // one unit: cutting such an element to the screen leaves its size unchanged.
        if (&canvas.Object() == &notice || canvas.inWorld || !element.IsInView() || !graphic || !graphic->IsEnabled() ||
            graphic->opacity <= 0 ||
            element.OnScreen().Overlap(screen->OnScreen().Inset(-1)).Size() != element.OnScreen().Size()) {
            continue;
        }
        // Only the part inside the element's clip counts, so a list row scrolled out of sight is
        // not covered.
        if (!panel->OnScreen().Overlap(element.OnScreen().Overlap(element.clip)).IsEmpty()) {
            const std::string text = VisibleText(element);
            covered.push_back(element.Object().name + (text.empty() ? "" : " \"" + text + "\""));
        }
    }
    return covered;
}

/// Steps that lead to each screen of the menu from the one before, and back where that is a dialog.
struct Visit {
    const char* screen;
    const char* steps;
};

// The order matters: StartUnlock, for example, can be tapped only because the entry before opened
// ChestSlot0.
constexpr Visit visits[] = {
    {"Arcade", "tap Arcade"},
    {"Standard", "tap Standard"},
    {"Brawl", "tap Brawl"},
    {"Arena", "tap Arena"},
    {"Death Match", "tap \"Death Match\""},
    {"Tutorial", "tap Tutorial"},
    {"the stamina offer", "tap Stamina"},
    {"the options", "key Escape\nwait 0.6\ntap Options"},
    {"the profile", "key Escape\nwait 0.6\ntap Profile"},
    {"the countries", "tap Country"},
    {"the shop", "key Escape\nwait 0.6\nkey Escape\nwait 0.6\ntap ShopTab"},
    {"a purchase", "tap Offer1"},
    {"a chest for sale", "tap ShopRare"},
    {"the heroes", "key Escape\nwait 0.6\ntap HeroesTab"},
    {"an upgrade", "tap Pelorin"},
    {"the chests", "tap ChestsTab"},
    {"the drop rates", "tap Rates"},
    {"the arenas", "key Escape\nwait 0.6\ntap ArenasTab"},
    {"a chest slot", "tap PlayTab\nwait 0.6\ntap ChestSlot0"},
    {"a chest that unlocks", "tap StartUnlock\nwait 0.6\ntap ChestSlot0"},
    {"a chest that opens", "tap OpenNow\nwait 1.5"},
    {"the cards of a chest", "wait 2"},
    {"the search for an opponent", "key Escape\nwait 2\ntap PlayTab\nwait 0.6\ntap Standard\nwait 0.6\ntap Enter"},
    {"the team", "until scene Team\nwait 1"},
};

TEST(SaveNotice, CoversNothingOnAnyScreenOfTheMenuAtAnyShape) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        const TemporaryFolder folder;
        const SmallDisk disk(folder.Path() / "disk");
        if (!disk.Failure().empty()) {
            GTEST_SKIP() << disk.SkipReason();
        }
        // Declared after the disk and the folder, so the game is destroyed before either of them.
        drive::Driver game(
            {.dataFolder = disk.Path() / "data", .width = width, .height = height, .printFrom = LogLevel::Error});
        game.Run("until text \"Choose your hero\"\nwait 1");
        disk.Fill();
        // Changed only once the disk is full, so that there is something new to save.
        TheProfile().AddDiamond(1000);
        game.Run("wait 1");
        ASSERT_NE(TheServices().SaveFailure(), WriteFailure::None);
        EXPECT_THAT(CoveredByNotice(), testing::IsEmpty()) << "the starter choice";

        game.Run("tap Pelorin\nwait 0.5");
        TheProfile().isEverplayTutorial = true;
        const std::string arena = TheProfile().GetCurrentArena().arenaId;
        // Gives the later visits to ChestSlot0 a chest to open.
        TheProfile().AssignEmptyChest(arena,
                                      ArenaLookup::Instance().GetChestSlotRewardFromArena(arena, ChestType::Rare));
        TheProfile().RemoveStamina(1);
        game.Run("tap Confirm\nuntil text Arcade\nwait 1");
        for (std::size_t visit = 0; visit < std::size(visits); ++visit) {
            game.Run(fmt::format("{}\nwait 1", visits[visit].steps));
            EXPECT_THAT(CoveredByNotice(), testing::IsEmpty()) << visits[visit].screen;
        }
        // Room is back before the game shuts down at the end of this pass.
        disk.Free();
    }
}

} // namespace
} // namespace scrimo
