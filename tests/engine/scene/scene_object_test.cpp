/*
 * Pins down the life of scene objects and their components: the order of callbacks, deferred
 * destruction, handles, searches, placement, copies, messages, events, scene loads and quitting.
 * Most tests put a Witness on an object, which writes its name and each callback into shared
 * notes, then step the world and compare the notes with the expected list. A Witness can also run
 * an action from inside one chosen callback, to disturb the world while it is walking its objects.
 */
#include "engine/scene/pool.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Writes down its callbacks, and does something in one of them.
class Witness final : public Component {
public:
    explicit Witness(Notes& notes) : notes_(notes) {}

    std::string actIn;
    std::function<void()> act;
    float number = 0;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnEarlyFrame() override { Note("early"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    void OnMessage(const Message& message) override {
        // Each route pairs a message name with a method, and the method's parameter sets what the
        // message must carry: a float for one, another Witness for the other.
        message.Route("SetNumber", *this, &Witness::SetNumber);
        message.Route("Meet", *this, &Witness::Meet);
    }
    void SetNumber(float value) { number = value; }
    void Meet(Witness& other) { Note("meets " + other.Name()); }

private:
    void Note(const std::string& callback) {
        notes_.push_back(Name() + " " + callback);
        if (callback == actIn) {
            // Cleared before the action runs, because the action may trigger the same callback
            // again; it then runs once instead of calling itself without end.
            actIn.clear();
            act();
        }
    }

    Notes& notes_;
};

/// A base of the fixture, so that the notes outlive the world.
struct Notebook {
    Notes notes;
};

// Bases are destroyed in reverse of this order, so Notebook has to stay before WorldTest. Notes
// held as a member of this class would be gone before the world, while witnesses still refer to
// them.
class SceneObjects : protected Notebook, public WorldTest {
protected:
    Recipe Witnessed() {
        return [this](SceneObject& object) { object.Add<Witness>(notes); };
    }
    Witness& Make(const std::string& name) { return CreateObject(name, Witnessed()).Require<Witness>(); }
    // Hands over the notes so far and leaves the list empty, so that the next check sees just what
    // came after.
    Notes TakeNotes() { return std::exchange(notes, {}); }
};

TEST_F(SceneObjects, CallbacksComeInFrameOrderAndOrderOfCreation) {
    Witness& first = Make("a");
    Make("b");
    // Turning the component off and on must not move it behind "b" in the order of callbacks.
    first.SetEnabled(false);
    first.SetEnabled(true);
    TakeNotes();
    world.Schedule(Phase::Physics, [&] { notes.emplace_back("physics"); });
    world.Schedule(Phase::Animation, [&] { notes.emplace_back("animation"); });
    // A delay of 0 does not mean at once: the call waits for the next step and comes after the
    // frame callbacks, before the animation phase.
    first.After(0, [&] { notes.emplace_back("call"); });

    world.Step();
    EXPECT_THAT(notes, ElementsAre("a start", "b start", "a step", "b step", "physics", "a early", "b early", "a frame",
                                   "b frame", "call", "animation", "a late", "b late"));
}

TEST_F(SceneObjects, ARecipeFinishesBeforeAnyCreationCallback) {
    SceneObject& parent = CreateObject("parent", [&](SceneObject& object) {
        object.Add<Witness>(notes);
        object.AddChild("hidden", Witnessed()).SetActive(false);
        object.AddChild("off", Witnessed()).Require<Witness>().SetEnabled(false);
        notes.emplace_back("built");
    });
    // A disabled component on an active object is created but not enabled, while one on an
    // inactive object gets neither callback until the object is first activated.
    EXPECT_THAT(TakeNotes(), ElementsAre("built", "parent create", "parent enable", "off create"));

    parent.FindChild("hidden")->SetActive(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(SceneObjects, AComponentMadeInMidFrameStartsBeforeItsFirstCallback) {
    Witness& maker = Make("maker");
    maker.actIn = "frame";
    maker.act = [&] { Make("new"); };
    world.Step();
    // The maker's own notes are dropped to leave the newcomer's. It was made during the frame
    // callbacks, so it gets its start and the late callback of this same step, but no frame
    // callback.
    std::erase_if(notes, [](const std::string& note) { return note.starts_with("maker"); });
    EXPECT_THAT(notes, ElementsAre("new create", "new enable", "new start", "new late"));
}

TEST_F(SceneObjects, DestroyingDeactivatingOrDespawningIsSafeFromEveryCallback) {
    Pool& pool = PoolNamed("FX");
    const Template carrier{"parent", [this](SceneObject& object) { object.AddChild("child", Witnessed()); }};
    for (const char* action : {"destroy", "deactivate", "despawn"}) {
        for (const char* callback : {"enable", "start", "step", "early", "frame", "late", "disable"}) {
            SCOPED_TRACE(fmt::format("{} in {}", action, callback));
            // Handles and not references, because in the destroy rounds both objects are gone by
            // the time they are checked.
            const Handle parent = pool.Spawn(carrier);
            const Handle witness = parent->FindChild("child")->Require<Witness>();
            witness->actIn = callback;
            // The action becomes a string_view so that the comparisons below go by text; two const
            // char pointers would be compared by address. The handle to the parent is copied into
            // the function.
            witness->act = [&pool, parent, action = std::string_view(action)] {
                if (action == "destroy") {
                    parent->Destroy();
                } else if (action == "deactivate") {
                    parent->SetActive(false);
                } else {
                    pool.Despawn(*parent);
                }
            };
            // Off and on again sets off the "disable" and "enable" rounds from inside SetActive;
            // the steps after it reach the other callbacks. After a Destroy in "disable" the
            // handle must still work in the next line, as the object goes only when the world
            // steps.
            parent->SetActive(false);
            parent->SetActive(true);
            world.Step(2);

            if (action == std::string_view("destroy")) {
                EXPECT_FALSE(parent);
                EXPECT_FALSE(witness);
                // However the destruction was set off, the witness is disabled before it is
                // destroyed, and nothing follows.
                EXPECT_THAT(Notes(notes.end() - 2, notes.end()), ElementsAre("child disable", "child destroy"));
            } else {
                ASSERT_TRUE(parent && witness);
                // In the "disable" round the action ran during SetActive(false), so the
                // SetActive(true) after it switched the object on again. In the other rounds the
                // action came last and the object stays off.
                EXPECT_EQ(parent->IsActive(), callback == std::string_view("disable"));
                // Destroyed so that the next round spawns a new object, not one used before, and
                // the count below can be 0.
                parent->Destroy();
                world.Step();
            }
            EXPECT_EQ(world.ObjectCount(), 0u);
        }
    }
}

TEST_F(SceneObjects, AStaleHandleStaysNoneWhenItsSlotIsUsedAgain) {
    const Handle old = CreateObject("old");
    old->DestroyAfter(0.5f);
    // Half a second is 30 frames: after 29 the object is still there, and the next step takes it.
    world.Step(29);
    EXPECT_TRUE(old);
    world.Step();

    const Handle fresh = CreateObject("fresh");
    EXPECT_EQ(old, nullptr);
    EXPECT_NE(old, fresh);
    // Using an empty handle throws instead of touching whichever object came later.
    EXPECT_THROW(old->SetActive(false), std::logic_error);
}

TEST_F(SceneObjects, SearchesSkipWhatIsInactiveOrDestroyed) {
    SceneObject& root = CreateObject("root");
    SceneObject& hidden = root.AddChild("hidden", Witnessed());
    SceneObject& deep = hidden.AddChild("deep", Witnessed());
    deep.tag = "Prize";
    EXPECT_EQ(FindTagged("Prize"), &deep);

    hidden.SetActive(false);
    EXPECT_EQ(FindObject("deep"), nullptr);
    EXPECT_THAT(FindAll<Witness>(), IsEmpty());
    // With true the search includes inactive objects and finds the witnesses of "hidden" and
    // "deep"; the root has no component.
    EXPECT_EQ(FindAll<Component>(true).size(), 2u);
    EXPECT_EQ(root.FindChild("hidden/deep"), &deep);

    deep.Destroy();
    // No step lies between Destroy and this search: a destroyed object is hidden from searches at
    // once, even from those that include inactive ones.
    EXPECT_EQ(root.FindChild("hidden/deep"), nullptr);
    EXPECT_EQ(root.GetAllInChildren<Witness>(true).size(), 1u);
}

TEST_F(SceneObjects, PlacementFollowsTheParentAndSurvivesAChangeOfParent) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 2});
    EXPECT_THAT(child.Position(), IsNear({1, 0, 2}));

    parent.SetLocalPlacement({10, 0, 0}, Yaw(90));
    parent.SetLocalScale({0.1f, 1, 1});
    // The scale comes first and makes {1, 0, 2} into {0.1, 0, 2}. The quarter turn takes forward
    // to right and right to back, giving {2, 0, -0.1}, and the parent's position adds 10 to x.
    EXPECT_THAT(child.Position(), IsNear({12, 0, -0.1f}));
    EXPECT_THAT(child.Forward(), IsNear(axis::right));

    SceneObject& crate = CreateObject("crate");
    // Turned like the child, so the uneven scale of the parent lies along the crate's own axes and
    // can be undone exactly: 0.1 needs a local scale of 10.
    crate.SetLocalPlacement({3, 4, 5}, Yaw(90));
    // The cast gives both entries the same pointer type, which the list needs. The null entry
    // takes the crate back out of its parent.
    for (SceneObject* holder : {&child, static_cast<SceneObject*>(nullptr)}) {
        crate.SetParent(holder);
        EXPECT_THAT(crate.Position(), IsNear({3, 4, 5}));
        EXPECT_THAT(crate.Scale(), IsNear({1, 1, 1}));
        EXPECT_THAT(crate.Forward(), IsNear(axis::right));
    }

    // This would make a loop, as the child already hangs below the parent. It is refused with an
    // error and the parent stays where it was.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(SceneObjects, ACopyIsBuiltAgainFromTheRecipe) {
    SceneObject& list = CreateObject("list");
    SceneObject& master = list.AddChild("row", [&](SceneObject& row) { row.AddChild("label", Witnessed()); });
    // Position and inactive state are set after the recipe ran, so the copy must take them from
    // the master and not from the recipe.
    master.SetLocalPosition({0, 5, 0});
    master.SetActive(false);
    TakeNotes();

    SceneObject& copy = Copy(master, &list);
    // The copy starts inactive like its master, so its label is built without any callback until
    // it is switched on.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(copy.SiblingIndex(), 1);
    EXPECT_THAT(copy.Position(), IsNear({0, 5, 0}));
    copy.SetActive(true);
    EXPECT_THAT(notes, ElementsAre("label create", "label enable"));
}

TEST_F(SceneObjects, MessagesReachActiveObjectsThatKnowThem) {
    Witness& receiver = Make("receiver");
    Witness& sender = Make("sender");
    TakeNotes();
    // A name without a route is passed over and leaves no note.
    receiver.Object().Send("Unknown");
    receiver.Object().Send("SetNumber", 7.0f);
    receiver.Object().Send("Meet", sender);
    EXPECT_THAT(notes, ElementsAre("receiver meets sender"));

    receiver.Object().SetActive(false);
    receiver.Object().Send("SetNumber", 9.0f);
    EXPECT_EQ(receiver.number, 7);
}

TEST_F(SceneObjects, ListenersMayBindUnbindAndDestroyWhileAnEventIsRaised) {
    Event<int> event;
    SceneObject& unbound = CreateObject("unbound");
    SceneObject& doomed = CreateObject("doomed");
    event.Bind([&](int round) {
        if (round == 1) {
            event.Unbind(unbound);
            event.Bind([&] { notes.emplace_back("late"); });
            doomed.Destroy();
        }
    });
    event.Bind(unbound, [&] { notes.emplace_back("unbound"); });
    event.Bind(doomed, [&](int round) { notes.push_back(fmt::format("doomed {}", round)); });

    event.Raise(1);
    world.Step();
    event.Raise(2);
    // In round 1 the listener unbound before its turn is not called, and the one bound meanwhile
    // waits for round 2. The destroyed object still hears round 1, since it goes only with the
    // step, and is silent in round 2.
    EXPECT_THAT(notes, ElementsAre("doomed 1", "late"));
}

TEST_F(SceneObjects, ASingleLoadReplacesAllButWhatIsKept) {
    world.scenes.Define("One", [&](Scene& scene) {
        scene.Add("plain", Witnessed());
        scene.Add("kept", Witnessed()).KeepAcrossLoads();
    });
    world.scenes.Define("Two", [](Scene&) {});
    world.scenes.eventLoaded.Bind([&](Scene& scene, LoadMode) { notes.push_back("loaded " + scene.Name()); });
    world.scenes.Load("One");
    // Both loads are carried out in one step, in order. The additive one leaves "One" loaded and
    // active.
    world.scenes.Load("Two", LoadMode::Additive);
    world.Step();
    EXPECT_EQ(world.scenes.Active().Name(), "One");
    EXPECT_EQ(world.scenes.LoadedCount(), 2);

    const auto load = world.scenes.LoadAsync("Two");
    // Has to be set before the next step, which would otherwise finish the load.
    load->isHeldBack = true;
    world.Step(5);
    EXPECT_EQ(load->progress, SceneLoad::readyProgress);
    EXPECT_NE(FindObject("plain"), nullptr);

    load->isHeldBack = false;
    TakeNotes();
    world.Step();
    EXPECT_TRUE(load->isDone);
    // The change of scene comes at the start of the step: the old objects go first, then the load
    // is announced, and the kept object still gets the whole frame.
    EXPECT_THAT(notes, ElementsAre("plain disable", "plain destroy", "loaded Two", "kept step", "kept early",
                                   "kept frame", "kept late"));

    // An unknown scene gives a load that is done at once, so that nobody waits for it forever, and
    // reports an error.
    EXPECT_TRUE(world.scenes.LoadAsync("Nowhere")->isDone);
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(SceneObjects, QuittingIsAnnouncedOnceAndThenCommitted) {
    Make("a");
    TakeNotes();
    world.Schedule(Phase::Commit, [&] { notes.emplace_back("commit"); });
    world.Quit();
    world.Quit();
    // Quit runs the commit phase itself, with no step needed, and the second Quit adds nothing.
    EXPECT_THAT(notes, ElementsAre("a quit", "commit"));
}

} // namespace
} // namespace scrimo
