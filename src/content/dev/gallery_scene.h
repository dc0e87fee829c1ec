#pragma once

namespace scrimo {

class World;

/// DevGallery: the heroes in turn on a lit island, among one of every kind of effect and every widget.
void DefineGalleryScene(World& world);

} // namespace scrimo
