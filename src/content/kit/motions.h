#pragma once

#include "engine/ui/ui_rect.h"

// Small movements that keep a screen alive. Add one to any element.
namespace scrimo::kit {

/// Springs up to its size whenever it appears.
class PopIn final : public Component {
public:
    float from = 0.7f;
    float delay = 0;

    void OnEnable() override { Start(Pop()); }

private:
    Routine Pop();
};

class Throb final : public Component {
public:
    float amount = 0.07f;

    void OnFrame() override;
};

/// Floats up and down about its place.
class Bob final : public Component {
public:
    float height = 5;
    float phase = 0;

    void OnFrame() override;

private:
    float lift = 0;
};

} // namespace scrimo::kit
