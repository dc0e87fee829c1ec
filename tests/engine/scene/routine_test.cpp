/*
 * Runs routines and delayed calls on an Actor and compares the frame numbers it notes with the
 * expected ones. A routine runs at once up to its first wait, then goes on in later frames as the
 * test steps the world. The tests cover each kind of wait, the ways a routine or call can end, and
 * where an exception comes out.
 */
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the frame in which each step of its routines ran.
class Actor final : public Component {
public:
    std::vector<std::string>* notes = nullptr;
    RoutineHandle self;

    void Note(const std::string& what) { notes->push_back(fmt::format("{}@{}", what, TheWorld().Frame())); }

    Routine Waits() {
        Note("begin");
        co_await NextFrame();
        Note("frame");
        co_await EndOfFrame();
        Note("end");
        // The end of this frame has already come, so a second wait for it lasts until the end of
        // the next one.
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(0.5f);
        Note("seconds");
        // Awaiting a routine runs it as part of this one; the line after goes on in the frame of
        // its last tick, with no frame lost.
        co_await Ticks(2);
        Note("back");
    }

    Routine Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            co_await NextFrame();
            Note("tick");
        }
    }

    Routine Await(RoutineHandle other) {
        co_await other;
        Note("after");
    }

    // The function is taken by value, so the suspended routine keeps its own copy across the wait.
    Routine ActOnSelf(std::function<void(Actor&)> act) {
        co_await NextFrame();
        act(*this);
        // Still reads this actor after the act, so even a removed or destroyed one has to live
        // until the next wait.
        Note("rest of the stretch");
        co_await Ticks(1);
    }

    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("from a routine");
    }

    Routine CallsThrower() { co_await Throws(); }
};

class RoutineTest : public WorldTest {
protected:
    Actor& MakeActor() {
        auto& made = CreateObject("Actor").Add<Actor>();
        made.notes = &notes;
        return made;
    }

    std::vector<std::string> notes;
    Actor& actor = MakeActor();
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    actor.Start(actor.Waits());
    world.RunFor(1);
    // Half a second is 30 frames at 60 a second, hence 2 + 30 = 32.
    EXPECT_THAT(notes,
                ElementsAre("begin@0", "frame@1", "end@1", "end@2", "seconds@32", "tick@33", "tick@34", "back@34"));
}

TEST_F(RoutineTest, WaitingForAnotherGoesOnWhenItEndsOrIsStopped) {
    actor.Start(actor.Await(actor.Start(actor.Ticks(1))));
    world.Step();
    EXPECT_THAT(notes, ElementsAre("tick@1", "after@1"));

    notes.clear();
    const RoutineHandle endless = actor.Start(actor.Ticks(1000));
    actor.Start(actor.Await(endless));
    // Stopping does not resume the waiter on the spot. It goes on in the next frame, which is
    // frame 2 because one step was already made.
    endless.Stop();
    EXPECT_THAT(notes, IsEmpty());
    world.Step(2);
    EXPECT_THAT(notes, ElementsAre("after@2"));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButNotCallsAndDisablingStopsNeither) {
    const RoutineHandle ticks = actor.Start(actor.Ticks(100));
    actor.After(0.05f, [&] { actor.Note("call"); });
    actor.SetEnabled(false);
    world.Step();
    actor.Object().SetActive(false);
    EXPECT_FALSE(ticks.IsRunning());
    // On an inactive object the routine does not even begin, so no "begin" is noted.
    EXPECT_FALSE(actor.Start(actor.Waits()).IsRunning());
    world.Step(5);
    // The call was due after 0.05 s, which is 3 frames, and comes although the object is inactive
    // by then.
    EXPECT_THAT(notes, ElementsAre("tick@1", "call@3"));
}

TEST_F(RoutineTest, ARoutineMayEndItselfInAnyWay) {
    const std::function<void(Actor&)> acts[] = {
        [](Actor& self) { self.self.Stop(); },        [](Actor& self) { self.StopRoutines(); },
        [](Actor& self) { self.Remove(); },           [](Actor& self) { self.Object().SetActive(false); },
        [](Actor& self) { self.Object().Destroy(); },
    };
    for (const auto& act : acts) {
        notes.clear();
        Actor& fresh = MakeActor();
        const RoutineHandle handle = fresh.self = fresh.Start(fresh.ActOnSelf(act));
        world.Step(3);
        EXPECT_THAT(notes, ElementsAre(testing::StartsWith("rest of the stretch")));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, RepeatedCallsKeepTheirRateAndEndWhenCancelled) {
    int calls = 0;
    // The interval is one and a half frames. Rounding each wait up to 2 frames would give 300
    // calls in ten seconds; carrying the remainder over gives 400.
    actor.Every(0, 0.025f, [&] { ++calls; });
    world.RunFor(10);
    EXPECT_NEAR(calls, 400, 1);

    actor.CancelCalls();
    actor.Every(0, 0.1f, [&] {
        calls = -1;
        actor.CancelCalls();
    });
    world.Step();
    // Reads the mark and resets it to 0, so that any call after the cancelling would show below.
    EXPECT_EQ(std::exchange(calls, 0), -1);
    world.RunFor(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, AFailureReachesWhoeverRunsTheFrame) {
    // The throw comes after a wait, so it leaves through Step and not through Start, passing the
    // outer routine on its way.
    actor.Start(actor.CallsThrower());
    EXPECT_THROW(world.Step(), std::runtime_error);
}

} // namespace
} // namespace scrimo
