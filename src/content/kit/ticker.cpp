/*
 * Ticks and bounces a picture when the label's text differs from that of the frame before.
 */
#include "content/kit/ticker.h"

#include "engine/audio/audio.h"
#include "engine/time/tween.h"

namespace scrimo::kit {

void Ticker::OnFrame() {
    constexpr float shortestGap = 0.11f;
    const std::string& text = Require<Label>().Text();
    // The first text seen makes no tick, and a change inside the gap is dropped, not delayed.
    if (lastText && text != *lastText && EngineTime() >= nextTickTime) {
        nextTickTime = EngineTime() + shortestGap;
        PlaySound("sfx_tick");
        StopTweens(*bouncing);
        bouncing->SetLocalScale(Vec3(1.15f));
        TweenScale(*bouncing, Vec3(1), 0.25f);
    }
    lastText = text;
}

} // namespace scrimo::kit
