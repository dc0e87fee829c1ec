/*
 * Builds the screen that sets two teams against each other before a battle, with its music, its
 * sound and its way out. One function makes either side and mirrors it by a sign, and a small
 * component then slides that side in from beyond its edge. The figures get no pictures and the
 * plates no text here: the caller fills them through the references and handles that it gets back.
 */
#include "content/battle/face_off.h"

#include "content/kit/kit.h"
#include "content/startup/startup_scenes.h"
#include "engine/audio/audio.h"
#include "engine/time/tween.h"

namespace scrimo {
namespace {

using kit::Tone;

/// Slides its element in from the side when the screen appears.
class SlideIn final : public Component {
public:
    explicit SlideIn(float distance) : distance(distance) {}

    // The offset at the start counts as home, so the place given while building is where the
    // element comes to rest.
    void OnStart() override {
        auto& rect = Require<UiRect>();
        const auto slide = [&rect, home = rect.Offset()](float away) { rect.SetOffset(home + Vec2(away, 0)); };
        // Moves it out at once. The tween starts only after its delay, and until then the element
        // would stand in its final place.
        slide(distance);
        TweenValue(*this, distance, 0, 0.5f, slide, {.delay = 0.25f, .ease = Ease::OutBack});
    }

private:
    float distance;
};

/// Where the fighters of the left team stand, the leader first; those behind are drawn first.
struct Stand {
    // Measured for the left team, with x growing toward the middle of the screen; the right team
    // uses -x.
    Vec2 feet;
    float height;
};
constexpr Stand stands[] = {{{28, -128}, 380}, {{-160, -96}, 300}, {{178, -70}, 270}};

FaceOff::Side AddSide(SceneObject& screen, int team) {
    // The sign that points away from the middle. It mirrors the side's offset, its slide, its
    // stands and its figures.
    const float outward = team == 0 ? -1.0f : 1.0f;
    SceneObject& side =
        AddElement(screen, team == 0 ? "Left" : "Right", {.offset = {outward * 336, 0}, .size = {600, 720}});
    side.Add<SlideIn>(outward * 900);

    std::vector<Handle<Image>> figures;
    // Phases 0, 1 and 2 keep the three from bobbing in step.
    for (float phase = 0; const Stand& stand : stands) {
        const Place place{.pivot = anchor::bottom,
                          .offset = {-outward * stand.feet.x, stand.feet.y - 24},
                          .size = {stand.height * 0.75f, stand.height}};
        Image& figure = kit::Picture(side, "Fighter", place);
        // Each figure goes before those already there, so the leader, added first, ends up last
        // and is drawn over the others.
        figure.Object().SetSiblingIndex(0);
        figure.Object().SetLocalScale({-outward, 1, 1});
        figure.Object().Add<kit::Bob>().phase = phase++;
        figures.emplace_back(figure);
    }
    SceneObject& plate = kit::Panel(side, "Plate", {.offset = {0, -196}, .size = {520, 124}}, TeamTone(team)).Object();
    return {plate, figures};
}

void AddClash(SceneObject& screen) {
    kit::Shape(screen, "Blue", place::Fill(-2), {.top = Color::Hex(0x27418F), .bottom = Color::Hex(0x3FA6EA)});
    const PanelStyle red{
        .top = Color::Hex(0x7C2550), .bottom = Color::Hex(0xF2685A), .edge = 10, .edgeColor = kit::ink};
    // Turned about its left edge, which makes the seam slant; it is oversized so that the turn
    // bares no corner.
    kit::Shape(screen, "Red", {.pivot = anchor::left, .offset = {-5, 0}, .size = {1500, 1500}}, red)
        .Object()
        .SetLocalRotation(Euler(0, 0, -7));
    kit::Rays(screen, {.offset = {0, 30}, .size = {1100, 1100}}, kit::cream.WithAlpha(0.4f));
}

} // namespace

FaceOff AddFaceOff(Scene& scene, std::string title) {
    AddSceneBasics(scene);
    SceneObject& screen = kit::AddScreen(scene, "Face Off");
    screen.Add<SoundEmitter>("sfx_versus");
    screen.Add<SceneMusic>("battle");
    AddClash(screen);
    // The members are initialised in the order written, so both sides are added after the clash
    // and lie over it. The mark and the ribbon below come later still.
    FaceOff faceOff{.screen = screen,
                    .pictures = screen.Add<CharacterNameToBigImage>(),
                    .exit = screen.Add<SceneExit>(),
                    .left = AddSide(screen, 0),
                    .right = AddSide(screen, 1)};

    SceneObject& versus = AddElement(screen, "Versus", {.offset = {0, 150}, .size = {220, 160}});
    versus.Add<kit::Throb>();
    kit::Text(versus, "VS", place::Fill(), kit::text::title.Sized(140).Colored(kit::gold));
    kit::Ribbon(screen, std::move(title), place::At(anchor::top, {0, -24}, {460, 72}), Tone::Dusk);
    return faceOff;
}

} // namespace scrimo
