/*
 * Writes a small picture to a PNG, loads it back and compares pixels, and checks that BitmapSize
 * agrees with LoadBitmap for a PNG and an SVG; the temporary folder is removed when the fixture is
 * destroyed.
 */
#include "engine/asset/assets.h"
#include "engine/render/bitmap.h"

#include <fstream>
#include <gtest/gtest.h>

namespace scrimo {
namespace {

class Bitmaps : public testing::Test {
protected:
    ~Bitmaps() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("bitmaps-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
};

TEST_F(Bitmaps, AFileTellsTheSizeOfItsPixelsAndKeepsThemPremultiplied) {
    std::filesystem::create_directories(folder);
    Bitmap picture{7, 3, std::vector<std::uint8_t>(7 * 3 * 4, 255)};
    // Byte offsets 0 and 4 are the first two pixels. Their colour channels stay below the alpha of
    // 128, as premultiplied ones must, and the other pixels are opaque white.
    for (const std::size_t first : {0, 4}) {
        std::copy_n(std::array<std::uint8_t, 4>{64, 32, 0, 128}.begin(), 4, picture.pixels.begin() + first);
    }
    SavePng(picture, folder / "picture.png");
    EXPECT_EQ(BitmapSize(folder / "picture.png"), std::pair(7, 3));
    const Bitmap loaded = LoadBitmap(folder / "picture.png");
    EXPECT_EQ(std::pair(loaded.width, loaded.height), std::pair(7, 3));
    EXPECT_EQ(loaded.pixels, picture.pixels);

    const std::filesystem::path drawing = AssetPath("art/icons/gold.svg");
    const Bitmap drawn = LoadBitmap(drawing);
    EXPECT_EQ(BitmapSize(drawing), std::pair(drawn.width, drawn.height));

    // The temporary stream closes at the end of this statement, so the truncated file is on disk
    // before it is read.
    std::ofstream(folder / "damaged.png") << "\x89PNG";
    EXPECT_THROW(BitmapSize(folder / "damaged.png"), std::runtime_error);
}

} // namespace
} // namespace scrimo
