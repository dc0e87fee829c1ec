#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace scrimo {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha; premultiplied), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Reads a PNG, or an SVG scaled to fit the given size (its own, when that is 0). Throws `std::runtime_error`.
Bitmap LoadBitmap(const std::filesystem::path& file, int width = 0, int height = 0);
/// The width and height of a picture file, read from its header where the format allows. Throws as `LoadBitmap` does.
std::pair<int, int> BitmapSize(const std::filesystem::path& file);
/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace scrimo
