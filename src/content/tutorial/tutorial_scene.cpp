/*
 * Builds the tutorial scene: a stage between two firewalls, a battle set, and six lessons that
 * wait inactive in `logic.listTutorial`. `Syllabus` adds each lesson with its panel and keeps the
 * panel's goal lines until the next lesson replaces them, so a lesson's events have to be bound to
 * its goals before another is added. From then on events do the work: they tick goals, report to
 * analytics, drive the announcer and, at the end or on leaving early, record that the tutorial was
 * played.
 */
#include "content/tutorial/tutorial_scene.h"

#include "battle/tutorial/lessons.h"
#include "battle/tutorial/tutorial_game_logic.h"
#include "content/ai/brains.h"
#include "content/battle/battle_set.h"
#include "content/battle/key_names.h"
#include "content/battle/line_up.h"
#include "content/effects/effect_kit.h"
#include "content/fighters/fighter_feedback.h"
#include "content/items/items.h"
#include "content/stages/stages.h"
#include "content/tutorial/lesson_panel.h"
#include "core/tables/character_lookup.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "fighters/names.h"
#include "fighters/player_control.h"

namespace scrimo {
namespace {

// Has to equal the number of lessons that `Tutorial` adds, since every panel is given it as the
// total beside its own number, 1 to 6.
constexpr int lessonCount = 6;
constexpr float firewallDistance = 9.5f;
// Serves both to ask for the fighter and to recognise it when it is created, where it gets its own
// health. The lessons' texts spell the name out, so a new name has to be changed there too.
constexpr char scarecrow[] = "Morgrath";
/// A few combos' worth.
constexpr float scarecrowHealth = 195;

/// A goal that takes these controls, one after the other.
GoalText Goal(std::string_view icon, std::string task, std::initializer_list<std::string_view> controls) {
    GoalText goal{.icon = icon, .task = std::move(task)};
    for (const std::string_view control : controls) {
        const ControlNames names = NamesOfControl(control);
        // One separator serves both lists, chosen by whether `keys` is still empty. For {"RB",
        // "AttackL"} the first pass adds none, and the second puts ", " before the key and before
        // the gamepad button.
        const char* separator = goal.keys.empty() ? "" : ", ";
        goal.keys += separator + names.key;
        goal.gamepad += separator + names.gamepad;
    }
    return goal;
}

/// A goal that takes one side of an axis.
GoalText Walk(std::string_view icon, std::string task, std::string_view control, float side) {
    const ControlNames names = NamesOfAxisSide(control, side);
    return {.icon = icon, .task = std::move(task), .keys = names.key, .gamepad = names.gamepad};
}

/// Adds the lessons to the tutorial, in the order in which they are played.
class Syllabus {
public:
    Syllabus(Scene& scene, TutorialGameLogic& logic, const BattleSet& set) : scene(scene), logic(logic), set(set) {}

    void AddMoving();
    void AddJumping();
    void AddBlows();
    void AddRunning();
    void AddGuarding();
    void AddSkills();

private:
    template <class Lesson> Lesson& Add(const LessonText& text) {
        SceneObject& object = scene.Add(text.title);
        // Lessons are all built up front, so each one starts out inactive and waits for its turn.
        object.SetActive(false);
        auto& lesson = object.Add<Lesson>();
        logic.listTutorial.emplace_back(lesson);
        // The count is taken after the lesson has joined the list, so the first panel reads 1 and
        // not 0. The assignment drops the previous lesson's lines from `goals`; their panel is not
        // touched.
        goals = AddLessonPanel(scene, lesson, text, static_cast<int>(logic.listTutorial.size()), lessonCount);
        // The title is copied because `text` is a temporary of the caller, long gone when the
        // lesson starts. No handler here captures `this` either, as the syllabus lives only while
        // the scene is being built.
        lesson.eventTutorialStart.Bind([name = text.title] { TutorialGameLogic::TutorialAnalyticStart(name); });
        // The praise for the last lesson would read as praise for this one.
        lesson.eventTutorialStart.Bind(set.announcer, &Announcer::Hush);
        lesson.eventTutorialComplete.Bind(set.announcer, [&announcer = set.announcer, name = text.title] {
            TutorialGameLogic::TutorialAnalyticComplete(name);
            announcer.Say("WELL DONE!", "sfx_reward");
        });
        return lesson;
    }

    // For lessons with an opponent. It fills in the fields while the lesson's object is still
    // inactive. Guarding and Skills go on to give the opponent a brain; Blows and Running set
    // none.
    template <class Lesson> Lesson& AddWithDummy(const char* hero, const LessonText& text) {
        auto& lesson = Add<Lesson>(text);
        lesson.gamelogic = logic;
        lesson.cameraGroupInterface = set.cameraGroup;
        lesson.targetPractice = ComputerFighter(hero, 1);
        lesson.targetSpawn = {2, 0, 0};
        return lesson;
    }

    /// Each event ticks one goal of the lesson that was added last.
    void TickOn(std::initializer_list<Event<>*> events) const {
        // Events and goals are paired by position: in Skills the first event ticks "Throw a bolt"
        // and the second "Do the triple kick". There must be no more events than goals, or the
        // iterator would run past the end.
        for (auto goal = goals.begin(); Event<> * event : events) {
            event->Bind(**goal++, &GoalLine::Tick);
        }
    }

    Scene& scene;
    TutorialGameLogic& logic;
    const BattleSet& set;
    std::vector<GoalLine*> goals;
};

/// A shining spot that goes out when the player walks onto it.
Event<>& AddWaypoint(TutorialControlMove& lesson, Vec3 position) {
    SceneObject& spot = lesson.Object().AddChild("Waypoint");
    spot.SetLocalPosition(position);
    // The box is 3 high and its centre is raised by half of that, so it stands on the spot's
    // ground instead of sinking halfway into it.
    auto& box = spot.Add<BoxCollider>(Vec3{1, 3, 1}, axis::up * 1.5f);
    box.isTrigger = true;
    lesson.listMoveTrigger.emplace_back(box);
    SceneObject& light = AddEffect(spot, "tutorial/waypoint").Object();

    auto& trigger = spot.Add<TriggerEvent>();
    trigger.enterTag = tags::player;
    // The trigger goes off with the first entry, so that walking over the spot again does not
    // repeat the effect.
    trigger.eventEnterTrigger.Bind(trigger, &TriggerEvent::Disable);
    trigger.eventEnterTrigger.Bind(box, [&box, &light] {
        box.SetEnabled(false);
        light.SetActive(false);
        PlayEffect(OneShotEffect("kit/pickup", {.tint = Color::Hex(0xFFC53D)}), box.Position() + axis::up);
    });
    // The caller binds the goal's tick to this event, so the entry that puts out the light also
    // strikes out its line.
    return trigger.eventEnterTrigger;
}

// The braced list in the `TickOn` call is evaluated from left to right, so the waypoints are made
// in the order of the goals: right, back (z = 2), front (z = -1.5). Each spot ticks its own goal,
// so the player may visit them in any order.
void Syllabus::AddMoving() {
    auto& lesson = Add<TutorialControlMove>(
        {"Moving",
         "Walk onto the three lights. On a touch screen, drag the pad.",
         {Walk("next", "Walk to the right", "Horizontal", 1), Walk("away", "Step to the back", "Vertical", 1),
          Walk("toward", "Come to the front", "Vertical", -1)}});
    // Near enough to the start that the camera shows them all clear of the touch controls, at any shape of screen:
    // the front one, which stands lowest in the picture, least far to the right.
    TickOn({&AddWaypoint(lesson, {-1, 0, 0}), &AddWaypoint(lesson, {-1, 0, 2}), &AddWaypoint(lesson, {-2, 0, -1.5f})});
}

void Syllabus::AddJumping() {
    auto& lesson = Add<TutorialJump>(
        {"Jumping",
         "You can steer and strike in the air, and leap over what is thrown.",
         {Goal("up", "Jump", {"Jump"}), Goal("up", "Jump again", {"Jump"}), Goal("up", "And once more", {"Jump"})}});
    // Each handler keeps its own copy of the number, 1, 2 or 3, and ticks only on an exact match:
    // an event that passes 2 strikes out "Jump again" and leaves the other two lines alone.
    for (int number = 1; GoalLine * goal : goals) {
        lesson.eventLanded.Bind(*goal, [goal, wanted = number++](int landings) {
            if (landings == wanted) {
                goal->Tick();
            }
        });
    }
}

// The controls on the third goal are a suggestion for the panel. The line is ticked by the enemy's
// defeat, and nothing here checks that the combo was used.
void Syllabus::AddBlows() {
    auto& lesson = AddWithDummy<TutorialAttack>(
        scarecrow, {"Blows",
                    "Stand level with Morgrath the scarecrow. Keep pressing for a combo.",
                    {Goal("glove", "Land a light blow", {"AttackL"}), Goal("smash", "Land a heavy blow", {"AttackH"}),
                     Goal("skull", "Knock it out", {"AttackL", "AttackL", "AttackH"})}});
    TickOn({&lesson.eventLightAttackComplete, &lesson.eventHardAttackComplete, &lesson.eventEnemyDefeat});
}

void Syllabus::AddRunning() {
    auto& lesson =
        AddWithDummy<TutorialRunAttack>(scarecrow, {"Running",
                                                    "Tap left or right twice to run at Morgrath. Pull back to stop.",
                                                    {Walk("next", "Tap twice to run", "Horizontal", 1),
                                                     Goal("glove", "Land a running punch", {"AttackL"}),
                                                     Goal("smash", "Land a flying kick", {"AttackH"})}});
    TickOn({&lesson.eventRunComplete, &lesson.eventRunPunchComplete, &lesson.eventRunKickComplete});
}

void Syllabus::AddGuarding() {
    auto& lesson = AddWithDummy<TutorialGuard>(
        "Korvu", {"Guarding",
                  "Korvu the bear swings at you: hold the guard, then strike out of it.",
                  {Goal("shield", "Block three blows", {"RB"}), Goal("glove", "Land an uppercut", {"RB", "AttackL"}),
                   Goal("smash", "Land a counter", {"RB", "AttackH"})}});
    // The guard goals need an opponent that attacks, so this lesson sets a brain where the
    // scarecrow's lessons leave the field as it is.
    lesson.aicpu = GuardLessonBrain();
    TickOn({&lesson.eventGuardComplete, &lesson.eventUppercutComplete, &lesson.eventCounterComplete});
}

void Syllabus::AddSkills() {
    auto& lesson = AddWithDummy<TutorialSpecial>(
        "Taglo", {"Skills",
                  "Try them on Taglo. They cost mana: the blue bar on your card.",
                  {Goal("star", "Throw a bolt", {"Shoot"}), Goal("star", "Do the triple kick", {"Special2nd"})}});
    lesson.aicpu = SpecialLessonBrain();
    TickOn({&lesson.eventSpecial1Complete, &lesson.eventSpecial2Complete});
}

/// That far above the middle of the screen.
void PlaceAnnouncer(const BattleSet& set, float height) {
    set.announcer.label->Require<UiRect>().SetPlace(place::At(anchor::center, {0, height}, {900, 110}));
}

// Covers both ways out, leaving early and finishing. Each records that the tutorial was played;
// only leaving reports a skip, and only finishing reports the whole scene complete.
void BindEndings(TutorialGameLogic& logic, const BattleSet& set) {
    set.leave.heading->SetText("Skip the lessons?");
    NameControlByDevice(
        *set.leave.warning, "Help",
        [](const std::string& name) { return name + " shows the controls in every battle in which you steer a hero."; },
        "You can take them again from Play, at any time.");
    set.leave.stayCaption->SetText("Carry on");
    set.leave.eventLeave.Bind(TutorialGameLogic::SaveTutorialEverPlay);
    set.leave.eventLeave.Bind(TutorialGameLogic::TutorialSkip);
    logic.eventEndGame.Bind(TutorialGameLogic::SaveTutorialEverPlay);
    // `set` is captured by value because it is a local of `Tutorial`, which has returned long
    // before the last lesson ends. A reference would dangle.
    logic.eventEndGame.Bind(logic, [&logic, set] {
        TutorialGameLogic::TutorialAnalyticComplete("TutorialScene");
        PlaceAnnouncer(set, 180);
        set.announcer.Say("YOU ARE READY!", "sfx_victory");
        logic.tutorialPlayerControl->DoFly();
        PlayEffect(OneShotEffect("kit/confetti"), logic.tutorialPlayerControl->Position());
        // The delay leaves time to see the confetti and the flight before the menu replaces the
        // scene. `set` is copied once more, as the wait outlasts this handler.
        logic.After(2, [set] { set.exit.GoTo("Menu"); });
    });
}

void Tutorial(Scene& scene) {
    AddStage(scene, Stage::TrainingGarden);
    AddFirewall(scene, axis::left * firewallDistance);
    AddFirewall(scene, axis::right * firewallDistance);

    auto& logic = scene.Add("Logic").Add<TutorialGameLogic>();
    const BattleSet set = AddBattleSet(scene, logic);
    logic.tutorialPlayer = DefaultPlayer();
    // Runs for every fighter the logic reports, the player's included: all get the arrival effect,
    // and only the scarecrow has its health changed.
    logic.eventFighterCreated.Bind([](PlayerControl& fighter, const CharacterModel& hero) {
        if (hero.name == scarecrow) {
            fighter.hitObject->SetMaxHealth(scarecrowHealth);
        }
        PlayEffect(ArrivalEffect(), fighter.Position());
    });
    BindEndings(logic, set);
    // Clear of the lesson's panel.
    PlaceAnnouncer(set, 85);

    // The order of these calls is the order of play and gives the panels their numbers.
    Syllabus syllabus(scene, logic, set);
    syllabus.AddMoving();
    syllabus.AddJumping();
    syllabus.AddBlows();
    syllabus.AddRunning();
    syllabus.AddGuarding();
    syllabus.AddSkills();
}

} // namespace

void DefineTutorialScene(World& world) { world.scenes.Define("Tutorial", Tutorial); }

} // namespace scrimo
