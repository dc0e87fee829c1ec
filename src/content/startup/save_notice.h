#pragma once

namespace scrimo {

/// Adds the object that tells the player, over any scene, while the game cannot save. It lasts as long as the world.
void AddSaveNotice();

} // namespace scrimo
