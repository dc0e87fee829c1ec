/*
 * Turns the name of a behaviour tree into a template for the object that steers a fighter. The
 * public functions differ only in the tree they name, and HeroBrain first checks that the hero has
 * one.
 */
#include "content/ai/brains.h"

#include "ai/fighter_tasks.h"
#include "ai/team_mate_watcher.h"
#include "engine/asset/assets.h"
#include "engine/behaviour/behaviour_tree.h"

namespace scrimo {
namespace {

std::string TreeFile(const std::string& tree) { return "ai/" + tree + ".yaml"; }

Template Brain(const std::string& tree) {
    return {"AICPU " + tree, [tree](SceneObject& brain) {
                // The file is read when the template is made into an object, so the name is
                // captured by value.
                const AssetNode& file = ReadAssetFile(TreeFile(tree));
                brain.Add<BehaviourTree>(file, FighterTasks());
                // Only trees that declare the watcher's variable get a watcher.
                if (file["variables"][TeamMateWatcher::variable]) {
                    brain.Add<TeamMateWatcher>();
                }
            }};
}

} // namespace

Template HeroBrain(const std::string& hero) {
    // The name may come from a stored team, so it is looked up and never made into a path.
    const std::string tree = "heroes/" + hero;
    // The whole path must match a listed file: "Korvu" needs "ai/heroes/Korvu.yaml", or the
    // fallback is used.
    return std::ranges::count(ListAssets("ai/heroes"), TreeFile(tree)) > 0 ? Brain(tree) : FallbackBrain();
}

Template FallbackBrain() { return Brain("fallback"); }

Template IllusionBrain() { return Brain("illusion"); }

Template GuardLessonBrain() { return Brain("guard_lesson"); }

Template SpecialLessonBrain() { return Brain("special_lesson"); }

} // namespace scrimo
