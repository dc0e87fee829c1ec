#pragma once

#include "core/save/check_cloud_save_initial.h"
#include "core/startup/scrimo3_main.h"
#include "core/util/scene_helpers.h"
#include "support/world_test.h"

namespace scrimo {

/// Runs the part of the start-up that brings the main singleton and the profile, without any scene.
inline UserGameModel& LoadProfile() {
    CreateObject("Scrimo3Main", [](SceneObject& object) {
        auto& main = object.Add<Scrimo3Main>();
        main.isFromInitScene = true;
        main.userAccount = object.Add<UserAccountModel>();
        object.Add<DontDestroyThis>();
        object.Add<CheckCloudSaveInitial>();
    });
    TheWorld().Step(2);
    return TheProfile();
}

/// A world in which a new player's profile is live.
class ProfileTest : public WorldTest {
protected:
    UserGameModel& profile = LoadProfile();
};

} // namespace scrimo
