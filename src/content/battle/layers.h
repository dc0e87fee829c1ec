#pragma once

namespace scrimo::layers {

// The order of a battle's screens, back to front. What halts the battle for a word with the player (the controls, a
// question, an offer) lies above everything that the battle shows: no label, banner, marker or lesson is drawn over it.

constexpr int lessonPanel = -1;
constexpr int hud = 0;
constexpr int lessonDone = 1;
constexpr int overlay = 100;
/// The question whether to leave has the last word, over the controls too.
constexpr int question = overlay + 1;

} // namespace scrimo::layers
