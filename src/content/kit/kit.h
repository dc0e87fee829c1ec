#pragma once

// Everything that a screen's recipe needs:
//
//     const auto dialog = kit::Dialog(screen, "Offer", "More stamina", {560, 360});
//     kit::Amount(dialog.body, "Prize", place::Top(72), "stamina", "+3");
//     const auto watch = kit::PushButton(dialog.body, "Watch", place::Bottom(76), {"Watch", "video"});
//     watch.button.onClick.Bind(offer, &Offer::Accept);

#include "content/kit/controls.h"
#include "content/kit/motions.h"
