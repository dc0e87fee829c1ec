/*
 * Loads pictures through SDL_image into premultiplied RGBA and writes them back as PNG with
 * straight alpha. Surfaces go through `Checked`, which turns a null into an exception and
 * otherwise takes ownership, so they are freed on error paths too. `BitmapSize` tries the PNG
 * header first and decodes the whole picture when that gives no answer.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace scrimo {
namespace {

using SurfaceOwner = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfaceOwner Checked(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) {
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

SDL_Surface* Decode(const std::filesystem::path& file, int width, int height) {
    if (file.extension() != ".svg") {
        return IMG_Load(file.c_str());
    }
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    // The loader leaves the stream open, so its owner here closes it. A file that did not open
    // gives null, with SDL's error still set for `Checked`.
    return stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr;
}

/// A PNG begins with its signature and then its header chunk, which holds the size as two big-endian numbers.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    constexpr std::array<unsigned char, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(start.begin(), start.end(), header.begin())) {
        return std::nullopt;
    }
    const auto number = [&header](std::size_t first) {
        // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. A first byte of 128 or more makes the
        // number negative, which the check below refuses.
        return static_cast<int>(std::uint32_t{header[first]} << 24 | std::uint32_t{header[first + 1]} << 16 |
                                std::uint32_t{header[first + 2]} << 8 | header[first + 3]);
    };
    const int width = number(16);
    const int height = number(20);
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

} // namespace

std::pair<int, int> BitmapSize(const std::filesystem::path& file) {
    if (file.extension() == ".png") {
        if (const auto size = PngSize(file)) {
            return *size;
        }
    }
    // Also reached by a .png whose header did not match, so a mislabelled picture is still
    // measured if SDL_image can read it.
    const SurfaceOwner decoded = Checked(Decode(file, 0, 0), file);
    return {decoded->w, decoded->h};
}

Bitmap LoadBitmap(const std::filesystem::path& file, int width, int height) {
    const SurfaceOwner decoded = Checked(Decode(file, width, height), file);
    const SurfaceOwner surface = Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Bitmap bitmap{surface->w, surface->h,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) * surface->h * 4)};
    std::uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so each one is found by the pitch and not by the width.
        const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, pixel += 4, out += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where
                // plain division would give 50.
                out[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            }
            out[3] = pixel[3];
        }
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::vector<std::uint8_t> straight = bitmap.pixels;
    for (std::size_t first = 0; first < straight.size(); first += 4) {
        const int alpha = straight[first + 3];
        // Alpha 0 has no colour to restore and would divide by 0. Otherwise 51 at alpha 130 comes
        // back as 100, and the cap holds channels that exceed their alpha.
        for (std::size_t channel = first; channel < first + 3 && alpha > 0; ++channel) {
            straight[channel] = static_cast<std::uint8_t>(std::min(255, straight[channel] * 255 / alpha));
        }
    }
    // The surface borrows the pixels of `straight`, which therefore has to outlive it.
    const SurfaceOwner surface =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                   SDL_PIXELFORMAT_RGBA32),
                file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
    }
}

} // namespace scrimo
