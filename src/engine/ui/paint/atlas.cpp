/*
 * Packs rounded corners, glyphs and pictures into shared texture pages and remembers by key where
 * each one lies. A request for an unknown key makes a bitmap and hands it to Store, which puts it
 * on the first page with room. Patches are not freed one by one: BeginFrame drops the whole atlas
 * when it has too many pages, so patches and references from before that call must not be used
 * after it. BeginFrame also sets the time that Picture may spend on new pictures.
 */
#include "engine/ui/paint/atlas.h"

#include "engine/render/model_painter.h"
#include "engine/ui/paint/pictures.h"

namespace scrimo {
namespace {

/// How many screens full of patches are kept, beyond the first page.
constexpr float screensKept = 3;
// Free texels between patches, and before the first on a page, so that smooth sampling at an edge
// does not pick up a neighbour.
constexpr int gutter = 1;

/// How deep a point lies inside a rounded corner whose straight sides are the two axes.
float DepthInCorner(Vec2 point, float radius) {
    // The arc counts only where the point is short of its centre on both axes; elsewhere the
    // nearer side decides. With a radius of 10, point (2, 2) is 11.3 from the centre and so has a
    // depth of -1.3, outside.
    const Vec2 toCenter = radius - point;
    return toCenter.x > 0 && toCenter.y > 0 ? radius - glm::length(toCenter) : std::min(point.x, point.y);
}

// A pixel centred right on the edge is half covered, and the ramp is one pixel wide.
float Coverage(float depth) { return std::clamp(depth + 0.5f, 0.0f, 1.0f); }

Bitmap WhiteWith(std::span<const std::uint8_t> coverage, int width, int height) {
    Bitmap bitmap{.width = width, .height = height, .pixels = {}};
    bitmap.pixels.reserve(coverage.size() * 4);
    for (const std::uint8_t covered : coverage) {
        // Alpha and colour get the same value, which is white with premultiplied alpha.
        bitmap.pixels.insert(bitmap.pixels.end(), 4, covered);
    }
    return bitmap;
}

/// The corner starts one empty pixel in, and has one spare row and column for smooth sampling.
Bitmap CornerBitmap(const CornerKey& key) {
    const int size = key.Reach() + 2;
    std::vector<std::uint8_t> coverage;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Half a pixel forward to the pixel's centre and one back for the empty border make
            // -0.5, so the first row and column get no coverage.
            const float depth = DepthInCorner(Vec2(x, y) - 0.5f, static_cast<float>(key.radius));
            // A ring is the shape less the same shape moved inwards. With 8 quarters, a width of
            // 2, depth 1 stays fully covered, while at depth 5 both terms are 1 and nothing is
            // left.
            const float hole = key.ringQuarters > 0 ? Coverage(depth - static_cast<float>(key.ringQuarters) / 4) : 0;
            coverage.push_back(static_cast<std::uint8_t>(std::lround((Coverage(depth) - hole) * 255)));
        }
    }
    return WhiteWith(coverage, size, size);
}

void RoundOff(Bitmap& bitmap, float radius) {
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, pixel += 4) {
            // Mirrors each pixel into one corner, so a single test rounds all four.
            const Vec2 fromCorner(std::min(x, bitmap.width - 1 - x), std::min(y, bitmap.height - 1 - y));
            const float kept = Coverage(DepthInCorner(fromCorner + 0.5f, radius));
            if (kept == 1) {
                continue;
            }
            // Colour fades along with alpha, as premultiplied pixels need.
            for (auto& channel : std::span(pixel, 4)) {
                channel = static_cast<std::uint8_t>(channel * kept);
            }
        }
    }
}

void TurnGrey(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
        // The weights add up to 10, so white stays 255, while pure green becomes 153. Alpha is
        // left alone.
        const int brightness = (3 * pixel[0] + 6 * pixel[1] + pixel[2]) / 10;
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(brightness));
    }
}

Bitmap PictureBitmap(const PictureKey& key, Pictures& pictures, ModelPainter& models) {
    const Sprite sprite{key.name};
    // The empty bitmap becomes an empty patch, which Picture remembers too, so an unknown name is
    // not looked up again until the atlas is dropped.
    if (pictures.NaturalSize(sprite) == Vec2(0)) {
        return {};
    }
    Bitmap bitmap = sprite.IsModelShot() ? models.Paint(sprite, key.width, key.height)
                                         : pictures.Load(sprite, key.width, key.height);
    if (key.cornerRadius > 0) {
        RoundOff(bitmap, static_cast<float>(key.cornerRadius));
    }
    if (key.grey) {
        TurnGrey(bitmap);
    }
    return bitmap;
}

template <class Key, class Make> const Patch& Remembered(std::map<Key, Patch>& patches, const Key& key, Make make) {
    const auto known = patches.find(key);
    // The map does not move its entries, so the returned reference outlives later insertions.
    return known != patches.end() ? known->second : patches.emplace(key, make()).first->second;
}

} // namespace

const Patch& Atlas::Corner(const CornerKey& key) {
    return Remembered(corners_, key, [&] { return Store(CornerBitmap(key)); });
}

const Patch& Atlas::Glyph(const GlyphKey& key, Fonts& fonts) {
    return Remembered(glyphs_, key, [&] {
        // Keys hold sizes in whole quarters, which compare exactly: 97 stands for 24.25.
        const GlyphBitmap glyph = fonts.Rasterise(key.face, key.index, static_cast<float>(key.sizeQuarters) / 4,
                                                  static_cast<float>(key.outlineQuarters) / 4);
        Patch patch = Store(WhiteWith(glyph.coverage, glyph.width, glyph.height));
        // Set before the patch is remembered, so that later hits have it too.
        patch.bearing = Vec2(glyph.left, glyph.top);
        return patch;
    });
}

Patch Atlas::Picture(const PictureKey& key, Pictures& pictures, ModelPainter& models) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) {
        return known->second;
    }
    if (timeForPictures_.count() < 0) {
        // Finds the first entry of that name, which relies on keys being ordered by name first and
        // on the defaults of the other fields sorting lowest.
        const auto other = pictures_.lower_bound({.name = key.name});
        return other != pictures_.end() && other->first.name == key.name ? other->second : Patch{};
    }
    const auto start = std::chrono::steady_clock::now();
    const Patch patch = Store(PictureBitmap(key, pictures, models));
    timeForPictures_ -= std::chrono::steady_clock::now() - start;
    return pictures_[key] = patch;
}

void Atlas::BeginFrame(std::chrono::duration<float> timeForPictures, Vec2 screenSize) {
    // A screen with half the area of a page allows 1 + 2 pages, 1.5 being rounded up.
    const int mostPages = 1 + CeilToInt(screensKept * screenSize.x * screenSize.y / (pageSize * pageSize));
    if (std::ssize(pages_) > mostPages) {
        *this = Atlas();
    }
    // Has to follow the reset above, which replaces this member as well.
    timeForPictures_ = timeForPictures;
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // Keeps low patches from wasting high shelves: a height of 30 accepts shelves from 30 to
        // 44.
        const bool isSnug = size.y <= candidate.height && candidate.height <= size.y + size.y / 3 + 4;
        return isSnug && candidate.used + size.x <= pageSize;
    });
    if (shelf == shelves.end()) {
        // Shelves are stacked without gaps, since the heights passed in already include the
        // gutter.
        const int top = shelves.empty() ? gutter : shelves.back().top + shelves.back().height;
        if (top + size.y > pageSize) {
            return {};
        }
        shelf = shelves.insert(shelf, {.top = top, .height = size.y, .used = gutter});
    }
    // Returns the old end of the shelf as the patch's x and moves the end past it.
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

Patch Atlas::Store(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    // The limit must leave room for the gutter on an empty page; a patch too high for one would
    // keep the loop below adding pages for ever.
    if (bitmap.pixels.empty() || std::max(size.x, size.y) > largestPatch) {
        return {};
    }
    for (std::size_t page = 0;; ++page) {
        if (page == pages_.size()) {
            pages_.push_back({gl::Texture(Bitmap{pageSize, pageSize, {}}), {}});
        }
        // The gutter is reserved along with the patch but left out of the texels returned.
        if (const auto corner = pages_[page].Reserve(size + gutter)) {
            pages_[page].texture.Write(corner->x, corner->y, bitmap);
            return {.page = static_cast<int>(page), .texels = {Vec2(*corner), Vec2(*corner + size)}};
        }
    }
}

} // namespace scrimo
