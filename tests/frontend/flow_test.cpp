/*
 * Checks how the menu's router and its command chains work together, in a small world with three
 * routes, a router and an empty second scene. Routing to a path shows the routes along it and
 * hands each its payload, while chains run their commands over several frames and may route, wait
 * or show a message. Stamp commands put frame numbers into a vector of the fixture, so a test can
 * tell whether and when a chain got that far.
 */
#include "content/menu/flow.h"
#include "core/records/prefs.h"
#include "engine/input/input.h"
#include "engine/ui/ui_query.h"
#include "frontend/router/ui_manager.h"
#include "support/profile_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the frame in which it runs.
class Stamp final : public InstantCommand {
public:
    // Has to be set before the command runs, as Perform uses it without a check; Stamped does so
    // for the chains.
    std::vector<std::int64_t>* frames = nullptr;

private:
    void Perform() override { frames->push_back(TheWorld().Frame()); }
};

class MenuFlow : public ProfileTest {
protected:
    MenuFlow() {
        for (const char* path : {"/a", "/a/b", "/b"}) {
            AddRoute(screen, path).onPayload.Bind([this, path](const std::string& payload) {
                // The brackets make the first sum a std::string; without them two character
                // pointers would be added, which does not compile.
                payloads.push_back(path + (":" + payload));
            });
        }
        CreateObject("GameManager", [](SceneObject& object) {
            object.Add<GameManager>();
            AddRouter(object);
        });
        world.scenes.Define("Beside", [](Scene&) {});
        world.Step();
        // The base for the stamps: expected frames are given as distances from here.
        start = world.Frame();
    }

    static UIManager& Router() { return UIManager::Instance(); }

    std::vector<std::string> ShownAfterFades() {
        world.RunFor(0.5f);
        std::vector<std::string> paths;
        for (const UIRoute* route : FindAll<UIRoute>()) {
            paths.push_back(route->Path());
        }
        // Sorted, so that a test does not depend on the order in which the routes are found.
        std::ranges::sort(paths);
        return paths;
    }

    // Takes a chain that is still a temporary, as in Stamped(Chain(screen)). The reference it
    // returns is good until the end of that statement, so Send has to follow in the same one. The
    // named parameter is an lvalue, so this calls the other overload and not itself.
    Chain& Stamped(Chain&& chain) { return Stamped(chain); }
    Chain& Stamped(Chain& chain) {
        return chain.Add<Stamp>([this](Stamp& stamp) { stamp.frames = &stamps; });
    }

    void PressBack() {
        world.Get<Input>().Post(KeyEvent{"Escape", true});
        world.Get<Input>().Post(KeyEvent{"Escape", false});
        world.Step(2);
    }

    // Initialised before the constructor's body, which adds the routes to it.
    SceneObject& screen = AddCanvas(CreateObject("Screen")).Object();
    std::vector<std::string> payloads;
    std::vector<std::int64_t> stamps;
    std::int64_t start = 0;
};

TEST_F(MenuFlow, APathShowsItsRoutesWithTheirPayloadsAndNoOthers) {
    // A payload belongs to the part of the path it follows and ends at the next question mark, so
    // y?z gives y. Without a leading slash the first part is passed over: a/b shows /b alone.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"/a/b?y", {"/a:", "/a/b:y"}}, {"/a?x/b?y?z", {"/a:x", "/a/b:y"}}, {"a/b", {"/b:"}}, {"/b?", {"/b:"}}, {"", {}},
    };
    for (const auto& [path, expected] : cases) {
        payloads.clear();
        Router().Route(path);
        EXPECT_EQ(ShownAfterFades().size(), expected.size()) << path;
        EXPECT_THAT(payloads, testing::UnorderedElementsAreArray(expected)) << path;
        EXPECT_EQ(Router().CurrentPath(), path);
    }
}

TEST_F(MenuFlow, AnUnknownRouteChangesNothing) {
    Router().Route("/b");
    // The first path begins with a known route, yet nothing of it may be applied: /b stays, and
    // each path logs one error.
    for (const char* path : {"/a/nowhere", "/", "/a//b"}) {
        Router().Route(path);
    }
    EXPECT_THAT(ShownAfterFades(), ElementsAre("/b"));
    EXPECT_EQ(Router().CurrentPath(), "/b");
    EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(MenuFlow, OpeningARouteCallsOffItsClose) {
    Router().Route("/a");
    Router().Route("/b");
    const SceneObject& first = *screen.FindDescendant("/a");
    // Two frames are too few for the fade: the old route is still active but takes no input.
    // Opening it now must undo both, or it would vanish when the fade ends.
    world.Step(2);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.Require<PointerGate>().IsEnabled());
    Router().Route("/a");
    EXPECT_THAT(ShownAfterFades(), ElementsAre("/a"));
    EXPECT_TRUE(first.Require<PointerGate>().IsEnabled());
    EXPECT_EQ(first.Require<CanvasGroup>().alpha, 1);
}

TEST_F(MenuFlow, AScreenInsideAnotherComesBackWhole) {
    SceneObject& inner = *screen.FindDescendant("/a/b");
    inner.SetParent(screen.FindDescendant("/a"));
    for (const char* path : {"/a/b", "/b", "/a/b"}) {
        Router().Route(path);
        world.RunFor(0.5f);
    }
    EXPECT_TRUE(inner.IsActive() && inner.Require<PointerGate>().IsEnabled());
    EXPECT_EQ(inner.Require<CanvasGroup>().alpha, 1);
}

TEST_F(MenuFlow, TheBackKeyStopsTheChainTakesAwayItsMessageAndStepsBack) {
    Router().Route("/a?x");
    Stamped(Chain(screen).Open("/b").Say("Wait")).Sender().Send();
    world.Step(20);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Wait"));
    PressBack();
    PressBack();
    world.RunFor(2);
    EXPECT_EQ(Router().CurrentPath(), "/a?x");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_THAT(stamps, IsEmpty());
    EXPECT_TRUE(CommandManagerSingleton::Instance().IsIdle());
}

TEST_F(MenuFlow, CommandsRunAFrameApartAndTwoFramesAfterAWait) {
    Chain chain(screen);
    Stamped(
        Stamped(Stamped(chain)).Add<WaitForSecondCommand>([](auto& skipped) { skipped.SetEnabled(false); }).Wait(1));
    chain.Sender().Send();
    world.Step(2);
    chain.Sender().Send();
    world.RunFor(3);
    // The second stamp falls on start + 3 and the wait begins at start + 4, so the disabled
    // command costs no frame. One second is 60 frames, and the next command follows two frames
    // later: start + 66.
    EXPECT_THAT(stamps, ElementsAre(start + 2, start + 3, start + 4 + 60 + 2)) << "and the second send was dropped";
}

TEST_F(MenuFlow, ADestroyedChainDoesNotBlockTheQueue) {
    SceneObject& doomed = CreateObject("Doomed");
    Stamped(Chain(doomed).Wait(5)).Sender().Send();
    world.Step(5);
    doomed.Destroy();
    world.Step(5);
    Stamped(Chain(screen)).Sender().Send();
    // Longer than the five seconds of the destroyed chain, so its stamp would make two if it still
    // ran.
    world.RunFor(6);
    EXPECT_EQ(stamps.size(), 1u);
}

TEST_F(MenuFlow, ASceneLoadHidesTheRoutesAndReleasesChainsThatWaitForIt) {
    Router().Route("/a");
    Chain(screen).Wait(1).Route("/b").OnActivation();
    // Twice the chain's own wait, so a chain that did not hold out for a scene load would have
    // reached /b by now.
    world.RunFor(2);
    EXPECT_EQ(Router().CurrentPath(), "/a");
    world.scenes.Load("Beside", LoadMode::Additive);
    EXPECT_THAT(ShownAfterFades(), IsEmpty());
    world.RunFor(1);
    EXPECT_THAT(ShownAfterFades(), ElementsAre("/b"));
}

TEST_F(MenuFlow, PointerEventsSendAndReleaseChains) {
    auto tap = [this] {
        for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
            world.Get<Input>().Post(PointerEvent{1, phase, {640, 360}});
        }
        world.Step(10);
    };
    SceneObject& area = AddElement(screen, "Area");
    area.Add<ByEventCommandSender>();
    auto& wait = area.Add<WaitForEventCommand>();
    wait.target = area;
    wait.eventID = PointerEventKind::Click;
    area.Add<Stamp>().frames = &stamps;
    world.Step();
    // The taps take turns: the first sends the chain, which then waits, the second releases it to
    // its stamp, and the third and fourth do the same again.
    for (const std::size_t expected : {0, 1, 1, 2}) {
        tap();
        EXPECT_EQ(stamps.size(), expected);
    }
}

TEST_F(MenuFlow, TheLastPlayModePicksThePath) {
    Chain chain(screen);
    chain.Add<UIRouteToLastPlayModeCommand>([](auto& command) {
        command.pathPlayRoot = "/a";
        command.pathArena = "/b";
    });
    // The unknown mode comes last so that the path left by ARENA shows that it changes nothing but
    // the log.
    for (const auto& [mode, path] : {std::pair{"", "/a"}, {"ARENA", "/b"}, {"CHESS", "/b"}}) {
        prefs::SetString(GlobalPrefKey::StrSelectPlayMode, mode);
        chain.Sender().Send();
        world.Step(5);
        EXPECT_EQ(Router().CurrentPath(), path);
    }
    EXPECT_THAT(Errors(), ElementsAre("UIRouteToLastPlayModeCommand Unknow playMode CHESS"));
}

} // namespace
} // namespace scrimo
