#include "engine/ui/paint/pictures.h"

#include "engine/asset/assets.h"
#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace scrimo {
namespace {

constexpr std::string_view flagPrefix = "flags/";
constexpr const char* flagFolder = "/usr/share/iso-flags-png-320x240";
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

std::filesystem::path FileOf(const Sprite& sprite) {
    const std::string& name = sprite.name;
    if (name.starts_with('/'))
        return name;
    if (name.starts_with(flagPrefix))
        return std::filesystem::path(flagFolder) / (name.substr(flagPrefix.size()) + ".png");
    return AssetPath("art/" + name + ".svg");
}

/// An SVG comes at `size`, anything else as it is stored.
Surface Read(const std::filesystem::path& file, glm::ivec2 size) {
    if (file.extension() != ".svg")
        return Surface(IMG_Load(file.c_str()));
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return {};
    Surface surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    SDL_RWclose(stream);
    return surface;
}

Surface Premultiplied(Surface source) {
    Surface result(source ? SDL_ConvertSurfaceFormat(source.get(), pixelFormat, 0) : nullptr);
    if (!result)
        return {};
    const std::span bytes(static_cast<Uint8*>(result->pixels), static_cast<std::size_t>(result->pitch * result->h));
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        for (Uint8& channel : bytes.subspan(i, 3))
            channel = static_cast<Uint8>(channel * bytes[i + 3] / 255);
    }
    return result;
}

/// Shrinks by halves, so that every pixel of the source counts.
Surface Resized(Surface source, glm::ivec2 size) {
    while (source && (source->w != size.x || source->h != size.y)) {
        const glm::ivec2 step = glm::max(size, glm::ivec2(source->w, source->h) / 2);
        Surface next(SDL_CreateRGBSurfaceWithFormat(0, step.x, step.y, 32, pixelFormat));
        if (!next || SDL_SoftStretchLinear(source.get(), nullptr, next.get(), nullptr) != 0)
            return {};
        source = std::move(next);
    }
    return source;
}

} // namespace

Vec2 Pictures::NaturalSize(const Sprite& sprite) {
    if (!sprite)
        return {};
    const auto [entry, isNew] = sizes_.try_emplace(sprite.name, 0.0f);
    if (!isNew)
        return entry->second;
    if (sprite.IsModelShot()) {
        entry->second = Vec2(256);
    } else if (const Surface surface = Read(FileOf(sprite), {0, 0})) {
        entry->second = Vec2(surface->w, surface->h);
    } else {
        LogError("Cannot read the picture {}: {}", sprite.name, SDL_GetError());
    }
    return entry->second;
}

Bitmap Pictures::Load(const Sprite& sprite, int width, int height) {
    const Vec2 natural = NaturalSize(sprite);
    if (natural.x <= 0 || natural.y <= 0)
        return {};
    const glm::ivec2 wanted(width, height);
    const Vec2 scales = Vec2(wanted) / natural;
    const glm::ivec2 cover = glm::max(wanted, glm::ivec2(glm::round(natural * std::max(scales.x, scales.y))));
    const Surface surface = Resized(Premultiplied(Read(FileOf(sprite), cover)), cover);
    if (!surface)
        return {};

    Bitmap bitmap{.width = width, .height = height, .pixels = {}};
    const glm::ivec2 skipped = (cover - wanted) / 2;
    for (int row = 0; row < height; ++row) {
        const auto* first =
            static_cast<const Uint8*>(surface->pixels) + (row + skipped.y) * surface->pitch + skipped.x * 4;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + width * 4);
    }
    return bitmap;
}

} // namespace scrimo
