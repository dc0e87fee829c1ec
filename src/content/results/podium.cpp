/*
 * Sets up the 3D part of a result screen: the island, its camera and, once the result is
 * presented, the player's team. The figures wait for eventPresented because both their league and
 * their mood come from the screen.
 */
#include "content/results/podium.h"

#include "content/effects/effect_kit.h"
#include "content/fighters/show_figure.h"
#include "content/stages/stages.h"
#include "core/profile/user_account_model.h"
#include "core/tables/character_lookup.h"
#include "engine/animation/animator.h"
#include "engine/render/camera/camera.h"

namespace scrimo {
namespace {

// Indexed by team slot. The camera looks from negative z, so the first member stands nearest to
// it.
constexpr Vec3 spots[] = {{0, 0, -0.6f}, {-1.45f, 0, 0.3f}, {1.05f, 0, 0.6f}};
constexpr float facing = 128;       ///< The poses turn the chest the rest of the way to the camera.
constexpr float encoreSeconds = 12; ///< Both moods end in the stance a little later.

void AddFigure(SceneObject& island, const std::string& hero, Vec3 spot, NameHash mood) {
    SceneObject& figure = island.AddChild(hero, [hero, spot](SceneObject& object) {
        object.SetLocalPlacement(spot, Euler(0, facing, 0));
        AddShowFigure(object, "fighters/" + hero);
    });
    auto& animator = figure.Require<Animator>();
    // The distance from the centre serves as the offset: 0.06, 0.15 and 0.12 seconds for the three
    // spots.
    animator.Play(mood, 0.1f * Length(spot)); // a little out of step with one another
    animator.Every(encoreSeconds, encoreSeconds, [&animator, mood] { animator.CrossFade(mood, 0.3f); });
}

void AddTeam(SceneObject& island, const ResultScreen& screen) {
    const TeamModel* team = TheProfile().GetTeam(screen.leagueName);
    // Stops at the shorter of team and spots. Without a team no figure is added, yet a win still
    // brings confetti.
    for (std::size_t slot = 0; team != nullptr && slot < std::min(team->listCharacter.size(), std::size(spots));
         ++slot) {
        // A member missing from the character table leaves its spot empty, and the others keep
        // theirs.
        if (const auto* hero = CharacterLookup::Instance().GetCharacterModel(team->listCharacter[slot].characterName)) {
            AddFigure(island, hero->name, spots[slot], screen.isWin ? NameHash("Dance") : NameHash("Sulk"));
        }
    }
    if (screen.isWin) {
        for (const float side : {-1.0f, 1.0f}) {
            AddEffect(island, "kit/confetti", {side * 1.4f, 0, 1});
        }
    }
}

} // namespace

void AddPodium(Scene& scene, ResultScreen& screen) {
    SceneObject& island = AddMenuIsland(scene);
    screen.eventPresented.Bind(island, [&island, &screen] { AddTeam(island, screen); });

    SceneObject& camera = scene.Add("Camera");
    // Camera and target share an x of 2.15, so the view runs straight ahead and the island at 0
    // lands left of the middle.
    camera.SetLocalPosition({2.15f, 2.2f, -9.3f});
    camera.LookAt({2.15f, 1.1f, 0});
    camera.Add<Camera>();
}

} // namespace scrimo
