#pragma once

#include "engine/render/gl.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text/fonts.h"

#include <chrono>
#include <compare>
#include <map>
#include <vector>

namespace scrimo {

class ModelPainter;
class Pictures;
struct Sprite;

/// A rectangle of an atlas page.
struct Patch {
    int page = 0;
    Area texels;    ///< Counted from the page's top left corner; empty when there is nothing to draw.
    Vec2 bearing{}; ///< Of a glyph: from the pen to the top left corner.
};

/// One corner of a rounded rectangle; its straight sides run on from its last row and column. Lengths are pixels.
struct CornerKey {
    int radius = 0;
    int ringQuarters = 0; ///< Width of the ring in quarter pixels; 0 is solid.

    auto operator<=>(const CornerKey&) const = default;
    /// How far the corner reaches into the rectangle.
    int Reach() const { return std::max(radius, ringQuarters / 4 + 1); }
};

struct GlyphKey {
    FaceId face = 0;
    std::uint32_t index = 0;
    int sizeQuarters = 0;
    int outlineQuarters = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct PictureKey {
    std::string name;
    int width = 0;
    int height = 0;
    int cornerRadius = 0;
    bool grey = false;

    auto operator<=>(const PictureKey&) const = default;
};

/// Glyphs, corners and pictures, each rasterised once at the size at which it is shown and kept in a few large
/// textures.
class Atlas {
public:
    static constexpr int pageSize = 2048;
    static constexpr int largestPatch = pageSize - 2;

    const Patch& Corner(const CornerKey& key);
    const Patch& Glyph(const GlyphKey& key, Fonts& fonts);
    /// Once the time for new pictures is used up, it gives the picture in another size, or else nothing.
    Patch Picture(const PictureKey& key, Pictures& pictures, ModelPainter& models);

    void Bind(int page) const { pages_[static_cast<std::size_t>(page)].texture.Bind(); }

    /// Allows that long for new pictures, though always one. When too much has gathered it forgets everything; what
    /// is still shown comes back by itself.
    void BeginFrame(std::chrono::duration<float> timeForPictures, Vec2 screenSize);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        gl::Texture texture;
        std::vector<Shelf> shelves;

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    };

    Patch Store(const Bitmap& bitmap);

    std::chrono::duration<float> timeForPictures_{};
    std::vector<Page> pages_;
    std::map<CornerKey, Patch> corners_;
    std::map<GlyphKey, Patch> glyphs_;
    std::map<PictureKey, Patch> pictures_;
};

} // namespace scrimo
