/*
 * Finds, measures and loads the pictures behind sprites. NaturalSize remembers one size per name,
 * and Load starts from it to choose a size that covers the request, then scales the file to that
 * and cuts out the middle. Failures that throw a runtime error are logged and end as a zero size
 * or an empty bitmap, so callers must expect both.
 */
#include "engine/ui/paint/pictures.h"

#include "engine/asset/assets.h"
#include "engine/log/log.h"
#include "engine/render/model_painter.h"

#include <SDL_surface.h>
#include <filesystem>
#include <memory>

namespace scrimo {
namespace {

constexpr std::string_view flagPrefix = "flags/";
constexpr const char* flagFolder = "/usr/share/iso-flags-png-320x240";

std::filesystem::path FileOf(const Sprite& sprite) {
    const std::string& name = sprite.name;
    if (name.starts_with('/')) {
        return name;
    }
    if (name.starts_with(flagPrefix)) {
        return std::filesystem::path(flagFolder) / (name.substr(flagPrefix.size()) + ".png");
    }
    return AssetPath("art/" + name + ".svg");
}

// The surface borrows the bitmap's pixels and frees only itself, so the bitmap must outlive it and
// keep its buffer meanwhile.
auto SurfaceOver(Bitmap& bitmap) {
    return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
}

/// Shrinks by halves, so that every pixel of the source counts.
Bitmap Resized(Bitmap source, glm::ivec2 size) {
    while (source.width != size.x || source.height != size.y) {
        // From 1000 to 300 the widths are 1000, 500, 300. Enlarging takes a single step, as the
        // wanted size is then the larger.
        const glm::ivec2 step = glm::max(size, glm::ivec2(source.width, source.height) / 2);
        Bitmap next{step.x, step.y, std::vector<std::uint8_t>(static_cast<std::size_t>(step.x * step.y) * 4)};
        SDL_SoftStretchLinear(SurfaceOver(source).get(), nullptr, SurfaceOver(next).get(), nullptr);
        source = std::move(next);
    }
    return source;
}

} // namespace

Vec2 Pictures::NaturalSize(const Sprite& sprite) {
    if (!sprite) {
        return {};
    }
    // The zero is stored before reading, so a picture that fails keeps it and is not tried again.
    const auto [entry, isNew] = sizes_.try_emplace(sprite.name, 0.0f);
    if (!isNew) {
        return entry->second;
    }
    try {
        if (sprite.IsModelShot()) {
            entry->second = ModelSpriteSize(sprite);
        } else {
            const auto [width, height] = BitmapSize(FileOf(sprite));
            entry->second = Vec2(width, height);
        }
    } catch (const std::runtime_error& error) {
        LogError("Cannot read the picture {}: {}", sprite.name, error.what());
    }
    return entry->second;
}

Bitmap Pictures::Load(const Sprite& sprite, int width, int height) {
    const Vec2 natural = NaturalSize(sprite);
    if (natural.x <= 0 || natural.y <= 0) {
        return {};
    }
    const glm::ivec2 wanted(width, height);
    const Vec2 scales = Vec2(wanted) / natural;
    // A 320 by 240 picture wanted at 100 by 100 scales by 0.417 to 133 by 100. The outer maximum
    // keeps rounding from falling short of the request, which would make the copy below run past a
    // row.
    const glm::ivec2 cover = glm::max(wanted, glm::ivec2(glm::round(natural * std::max(scales.x, scales.y))));
    Bitmap whole;
    try {
        // Only the header has been read so far, and the rest of the file may be damaged.
        whole = Resized(LoadBitmap(FileOf(sprite), cover.x, cover.y), cover);
    } catch (const std::runtime_error& error) {
        LogError("Cannot read the picture {}: {}", sprite.name, error.what());
        return {};
    }

    Bitmap bitmap{.width = width, .height = height, .pixels = {}};
    // In that example 33 columns stand over, so each row starts 16 pixels in.
    const glm::ivec2 skipped = (cover - wanted) / 2;
    for (int row = 0; row < height; ++row) {
        const auto first = whole.pixels.begin() + ((row + skipped.y) * whole.width + skipped.x) * 4;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + width * 4);
    }
    return bitmap;
}

} // namespace scrimo
