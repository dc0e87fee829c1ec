/*
 * Reads a small struct from YAML text and checks both the values and the wording of errors.
 * ReadLamp is the path for both: it parses, reads field by field and lets Finish refuse leftover
 * keys.
 */
#include "engine/asset/assets.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

struct Lamp {
    std::string name;
    int count = 1;
    Vec3 size;
    Color color;
    Curve flicker;
};

Lamp ReadLamp(const std::string& text) {
    Lamp lamp;
    // Only name is required. A field read with Read keeps its default when the key is absent, and
    // Finish must come last, since it can only tell unknown keys once the known ones have been
    // asked for.
    AssetFields(AssetNode::Parse(text, "lamp.yaml"))
        .Require("name", lamp.name)
        .Read("count", lamp.count)
        .Read("size", lamp.size)
        .Read("color", lamp.color)
        .Read("flicker", lamp.flicker)
        .Finish();
    return lamp;
}

TEST(AssetNodes, ReadValuesAndKeepDefaults) {
    const Lamp lamp = ReadLamp("{name: Paper, size: 2, color: '#F80', flicker: [[0, 1], [2, 3]]}");
    EXPECT_EQ(lamp.name, "Paper");
    EXPECT_EQ(lamp.count, 1);
    // A single number fills all three components, '#F80' doubles each digit, and the curve is
    // halfway from 1 to 3 at time 1.
    EXPECT_EQ(lamp.size, Vec3(2));
    EXPECT_EQ(lamp.color, Color::Hex(0xFF8800));
    EXPECT_EQ(lamp.flicker.Evaluate(1), 2);
}

TEST(AssetNodes, AMistakeIsReportedWithFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nsize: [1, 2\n", "lamp.yaml:3: "},
        {"name: a\ncolour: '#FFF'", "lamp.yaml:2: unknown key 'colour'"},
        {"count: 2", "lamp.yaml:1: 'name' is missing"},
        {"name: a\n\ncount: 1.5", "lamp.yaml:3: '1.5' is not a whole number"},
        {"name: a\nsize: [1, 2]", "lamp.yaml:2: expected 3 numbers"},
        {"name: a\nsize: nan", "lamp.yaml:2: 'nan' is not a number"},
        {"name: a\ncolor: red", "lamp.yaml:2: 'red' is not a colour"},
        {"name: [a]", "lamp.yaml:1: 'name' must be a single value"},
        {"name: a\nname: b", "lamp.yaml:2: the key 'name' is given twice"},
        {"name: &loop [*loop]", "nested too deeply"},
        {"- a", "lamp.yaml:1: expected a map"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { ReadLamp(text); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
    EXPECT_THAT([] { ReadAssetFile("nothing.yaml"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("nothing.yaml")));
}

} // namespace
} // namespace scrimo
