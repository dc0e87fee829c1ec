/*
 * Builds the DevGallery scene, which plays by itself once it is loaded. Gallery lays down the
 * island and the camera, then adds the parade in the middle, the single effects around it and the
 * widgets on top. Parade runs on a routine that swaps one hero for the next, while Wisp works out
 * its place from the clock in each frame; the two share no state.
 */
#include "content/dev/gallery_scene.h"

#include "content/dev/gallery_widgets.h"
#include "content/effects/effect_kit.h"
#include "content/fighters/show_figure.h"
#include "content/kit/kit.h"
#include "content/kit/theme.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "core/tables/character_lookup.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/effects/ribbons.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/canvas.h"

namespace scrimo {
namespace {

/// Brings on one hero after another, each for a cheer.
class Parade final : public Component {
public:
    void OnStart() override { Start(Run()); }

private:
    // A turn takes about four seconds: two standing, then two cheering under confetti. The
    // remainder starts the list again at its end, so with three heroes the turns 0, 1, 2, 3 show
    // heroes 0, 1, 2, 0. The list needs at least one hero, since a remainder by zero is undefined.
    Routine Run() {
        const auto& heroes = CharacterLookup::Instance().listCharacterTemplate;
        for (std::size_t turn = 0;; ++turn) {
            const Handle<SceneObject> figure = BringOn(heroes[turn % heroes.size()].name);
            co_await Seconds(2);
            figure->Require<Animator>().CrossFade("Victory", 0.1f);
            Instantiate(OneShotEffect("kit/confetti", {.scale = 0.6f}), Position());
            co_await Seconds(2);
            // The puff is made at the parade's own position and not under the figure, so it can
            // play on after the figure is destroyed.
            Instantiate(OneShotEffect("kit/poof"), Position() + axis::up);
            figure->Destroy();
        }
    }

    // The figure is a child of the parade and so shares its place and its turn of 130 degrees. The
    // name serves both as the end of the asset path and as the text on the plate.
    SceneObject& BringOn(const std::string& hero) {
        return Object().AddChild("Figure", [hero](SceneObject& figure) {
            AddShowFigure(figure, "fighters/" + hero);
            // Relies on AddShowFigure having given the figure its shadow, just as Run relies on
            // its Animator.
            figure.Require<BlobShadow>().marker = kit::sky;
            SceneObject& plate = figure.AddChild("Name Plate");
            plate.SetLocalPosition({0, 2.55f, 0});
            AddWorldCanvas(plate, {240, 48});
            kit::Text(plate, hero, place::Fill(), kit::text::label.Colored(kit::gold));
        });
    }
};

/// Circles the parade, rising and falling.
class Wisp final : public Component {
public:
    void OnFrame() override {
        const float angle = EngineTime() * 3;
        // The place follows from the time alone, so the frame rate does not change the path. The
        // height swings between 0.5 and 1.5 at 0.7 times the pace of the circle, so the path
        // repeats only after ten laps.
        Object().SetLocalPosition(
            {1.25f * std::cos(angle), 1 + 0.5f * std::sin(angle * 0.7f), 1.25f * std::sin(angle)});
    }
};

void Sights(SceneObject& sights) {
    SceneObject& wisp = sights.AddChild("Wisp");
    wisp.Add<Wisp>();
    wisp.Add<LensFlare>().size = 1.4f;
    auto& trail = wisp.Add<Trail>();
    trail.material.color = kit::mint;
    trail.width = 0.16f;
    trail.seconds = 0.5f;

    SceneObject& ball = sights.AddChild("Ball");
    ball.SetLocalPlacement({-1.1f, 0.22f, -0.8f}, Euler(-30, 0, 25));
    // Has to be a reference, so that the changes reach the ball's own material and not a copy.
    Material& stripes = AddModel(ball, "props/ball").material;
    stripes.texture = "art/textures/stripes.svg";
    stripes.tiling = {3, 1};
    ball.Add<BlobShadow>().radius = 0.28f;

    SceneObject& brazier = sights.AddChild("Brazier");
    brazier.SetLocalPosition({1.35f, 0, -0.5f});
    brazier.SetLocalScale(Vec3(0.5f));
    AddModel(brazier, "props/brazier");
    AddEffect(brazier, "kit/flame", axis::up, {.scale = 0.55f});

    SceneObject& coil = sights.AddChild("Lightning");
    coil.SetLocalPosition({-0.9f, 2.5f, 1});
    auto& beam = coil.Add<Beam>();
    // The tip is a child of the coil, so moving the coil moves both ends. From the coil at x =
    // -0.9 the beam reaches to -0.9 + 2 = 1.1.
    beam.target = coil.AddChild("Tip", [](SceneObject& tip) { tip.SetLocalPosition({2, 0, 0}); });
    beam.material.color = kit::sky;
    beam.width = 0.13f;
    beam.jitter = 0.14f;
}

void Gallery(Scene& scene) {
    AddSceneBasics(scene);
    AddMenuIsland(scene);
    scene.Add("Camera Rig", AddCameraRig);
    scene.Add("View", [](SceneObject& view) {
        // The position comes before LookAt, because the direction to the target depends on where
        // the view stands.
        view.SetPosition({0, 2.8f, -10});
        view.LookAt({0, 1, 0});
        view.Add<VirtualCamera>();
    });
    scene.Add("Parade", [](SceneObject& parade) {
        parade.SetRotation(Yaw(130));
        parade.Add<Parade>();
    });
    scene.Add("Sights", Sights);
    AddGalleryWidgets(scene);
}

} // namespace

void DefineGalleryScene(World& world) { world.scenes.Define("DevGallery", Gallery); }

} // namespace scrimo
