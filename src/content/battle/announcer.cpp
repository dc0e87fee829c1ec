/*
 * Shows one call at a time on a single label that is switched off between calls. Say starts the
 * Play routine afresh, and Hush ends it early.
 */
#include "content/battle/announcer.h"

#include "content/kit/kit.h"
#include "engine/audio/audio.h"
#include "engine/time/ease.h"

namespace scrimo {

void Announcer::Say(std::string words, std::string_view sound) {
    label->SetText(std::move(words));
    PlaySound(sound);
    // This also drops calls that were put off with After, so a follow-up has to be scheduled after
    // Say, not before.
    CancelCalls();
    StopRoutines();
    Start(Play());
}

void Announcer::Hush() {
    CancelCalls();
    StopRoutines();
    // A stopped routine never reaches its own last line, so the label is switched off here.
    label->Object().SetActive(false);
}

Routine Announcer::Play() {
    constexpr float springTime = 0.22f;
    constexpr float fadeStart = 0.8f;
    constexpr float fadeEnd = 1;
    SceneObject& words = label->Object();
    words.SetActive(true);
    for (float time = 0; time < fadeEnd; time += frameTime) {
        const float fade = InverseLerp(fadeStart, fadeEnd, time);
        // The scale springs from 0.4 to 1 within 0.22 seconds. It grows again with the fade: at
        // 0.9 seconds it is 1.1, at half opacity.
        words.SetLocalScale(Vec3(0.4f + 0.6f * Eased(Ease::OutBack, Clamp01(time / springTime)) + 0.2f * fade));
        label->opacity = 1 - fade;
        co_await NextFrame();
    }
    words.SetActive(false);
}

Announcer& AddAnnouncer(SceneObject& screen) {
    auto& announcer = AddElement(screen, "Announcer").Add<Announcer>();
    announcer.label = kit::Text(announcer.Object(), "", place::At(anchor::center, {0, 130}, {900, 150}),
                                kit::text::title.Sized(112).Colored(kit::gold));
    announcer.label->Object().SetActive(false);
    return announcer;
}

} // namespace scrimo
