#pragma once

namespace scrimo {

class Scene;

/// Every piece of the kit, down both sides of the screen; the middle stays free for the scene behind.
void AddGalleryWidgets(Scene& scene);

} // namespace scrimo
