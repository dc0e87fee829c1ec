#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// The start-up step that brings the profile: the cloud's copy or, when there is none to be read, a new one.
class CheckCloudSaveInitial final : public Component {
public:
    Event<> eventCloudSaveInitComplete;

    void OnCreate() override;

private:
    void CloudSaveInitializeComplete();
};

} // namespace scrimo
