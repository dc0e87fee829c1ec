#pragma once

#include "engine/render/camera/virtual_camera.h"

namespace scrimo {

enum class Stage { TrainingGarden, LanternMarket, MushroomForest, MoonlitTemple, Forge };

/// Every stage's floor has its top at y = 0 and reaches this far from the origin.
inline constexpr float stageHalfWidth = 12;
inline constexpr float stageHalfDepth = 4;

/// The hole at the back of the forge; the top of this box is the molten metal in it.
inline constexpr Vec3 forgePitCentre{0, -0.95f, 2.8f};
inline constexpr Vec3 forgePitSize{4, 1, 2.4f};

/// Adds a stage's looks, light and bend, its floor with the twin on the ground layer, and the unseen walls along its
/// fences. Only the lantern market is open, at both ends. Rules, hazards and items are the battle's to add.
SceneObject& AddStage(Scene& scene, Stage stage);

/// Gives the object a virtual camera that frames a target group of its own, from the angle that the stages are made
/// for. Until the group has members it shows the middle of the stage.
VirtualCamera& AddStageCamera(SceneObject& object);

/// Adds the menus' backdrop: the evening sky and a small island, with room for a figure at the origin. It is made to be
/// seen from about (0, 2, -8), looking at (0, 1, 0).
SceneObject& AddMenuIsland(Scene& scene);

} // namespace scrimo
