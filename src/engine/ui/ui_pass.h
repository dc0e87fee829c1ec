#pragma once

#include <memory>

namespace scrimo {

class ModelPainter;
class World;

/// Draws a world's canvases over the picture in the bound framebuffer, with premultiplied blending already on.
class UiPass {
public:
    UiPass();
    ~UiPass();

    /// Returns the number of draw calls. With `spreadsNewPictures`, a screen full of pictures that have never been
    /// shown gets them over several frames, and does not stall one.
    int Draw(World& world, ModelPainter& models, bool spreadsNewPictures);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};

} // namespace scrimo
