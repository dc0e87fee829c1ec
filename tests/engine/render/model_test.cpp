/*
 * Turns short YAML snippets into models and meshes and checks their geometry, paint, bones,
 * colours and error messages. ModelOf parses a snippet and MeshOf bakes it in fine detail, while
 * Volume measures a mesh so that holes and inverted faces show up as wrong numbers. The parse name
 * test.yaml matters, because the error checks expect it with a line number at the start of the
 * message. The last test leaves snippets behind and compares a fighter's drawn bones with its
 * scene objects.
 */
#include "engine/render/draw_queue.h"
#include "engine/render/model/baker.h"
#include "engine/render/model_renderer.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

Model ModelOf(const std::string& yaml) { return {"test", AssetNode::Parse(yaml, "test.yaml")}; }
Mesh MeshOf(const std::string& yaml) { return Bake(ModelOf(yaml), Detail::Fine); }

/// Right only for a mesh that is closed and wound outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](int number) { return mesh.vertices[mesh.indices[first + number]].position; };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a . (b x c) /
        // 6. Corners (1, 0, 0), (0, 1, 0) and (0, 0, 1) give 1/6; in a closed mesh the parts
        // outside the body cancel.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Models, EverySolidIsClosedAndFacesOutwardEvenInAMirror) {
    // Expected volumes follow from the shapes: a ball with radii 1, 2 and 1 has 4/3 * pi * 2, and
    // a box of 2 rounded by 1 is a unit sphere. The tube has round ends, so it is a cylinder of 2
    // * pi plus a sphere of 4/3 * pi.
    const std::pair<std::string, float> solids[] = {{"ball: [1, 2, 1]", 8 * pi / 3},
                                                    {"box: [1, 2, 3]", 6},
                                                    {"box: 2, round: 1", 4 * pi / 3},
                                                    {"cone: [1, 0, 3]", pi},
                                                    {"tube: [[0, 0, 0], [2, 0, 0]], r: 1", 10 * pi / 3},
                                                    {"ring: 2, r: .5", pi * pi},
                                                    {"slab: [[0, 0], [0, 1], [3, 1], [3, 0]], thick: 1", 1}};
    for (const auto& [shape, volume] : solids) {
        // The offset keeps the solid away from the origin and from its mirrored twin. If the twin
        // kept its winding after reflection, its volume would be negative and the sum near 0, not
        // double.
        const Mesh mesh = MeshOf("shapes: [{" + shape + ", at: [5, 6, 7], mirror: true}]");
        EXPECT_NEAR(Volume(mesh), 2 * volume, volume * 0.06f) << shape;
    }
}

TEST(Models, PaintLiesOnTheShapeBeforeItAndVanishesWithItsBlendShape) {
    const Mesh mesh = MeshOf("{proportions: {}, shapes: [{ball: 1}, {spot: .4, at: [.7, 0], hide: hurt}]}");
    // The span runs from the start of the painted indices to the end of the mesh, so it relies on
    // paint being the last section.
    const auto paint = std::span(mesh.indices).subspan(mesh.starts[Mesh::Painted]);
    ASSERT_FALSE(paint.empty());
    const Mesh::Vertex& first = mesh.vertices[paint.front()];
    for (const std::uint32_t index : paint) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        EXPECT_NEAR(Length(vertex.position), 1, 0.02f);
        EXPECT_GE(vertex.position.z, 0);
        // With the morph fully applied, every painted vertex lands on the same point, so the
        // triangles lose their area and nothing is left to draw.
        EXPECT_THAT(vertex.position + Vec3(vertex.morph), IsNear(first.position + Vec3(first.morph)));
    }
}

TEST(Models, OnlyTheOutermostMirrorTradesBones) {
    // The inner mirror puts a ball on either side but keeps FootR for both; the outer one copies
    // the pair and gives the copies to FootL. Each bone therefore ends up on both sides, which
    // makes four combinations.
    const Model model = ModelOf("{proportions: {}, shapes: [{bone: FootR, mirror: true, color: '#FF0000', group: "
                                "[{ball: .1, at: [1, 0, 0], mirror: true}]}]}");
    std::set<std::pair<std::string, float>> toes;
    for (const Mesh::Vertex& vertex : Bake(model, Detail::Game).vertices) {
        // The first trait is the vertex's index into the model's joints.
        toes.emplace(model.Joints()[vertex.traits[0]].name, Sign(vertex.position.x));
    }
    EXPECT_THAT(toes, testing::ElementsAre(std::pair("FootL", -1), std::pair("FootL", 1), std::pair("FootR", -1),
                                           std::pair("FootR", 1)));
}

TEST(Models, MistakesAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{ball: 1, colour: gold}", "colour"},       {"{ball: 1, color: puce}", "puce"},
        {"{ball: 1, bone: Head}", "no bone 'Head'"}, {"{ball: 1, hide: hurt}", "no blend shape"},
        {"{tube: [[0, 0, 0]], r: 1}", "at least 2"}, {"{use: parts/nothing}", "parts/nothing"},
        {"{spot: .1, at: [5, 0]}", "misses"},        {"{at: [1, 2, 3]}", "expected a shape"}};
    for (const auto& [entry, reason] : mistakes) {
        const std::string yaml = "shapes:\n  - {ball: 1}\n  - " + entry;
        EXPECT_THAT([&] { MeshOf(yaml); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                               testing::StartsWith("test.yaml:3:"), testing::HasSubstr(reason))));
    }
}

TEST(Models, ALookChangesColoursByNameInTheModelsThatItUsesToo) {
    const auto node = AssetNode::Parse("proportions: {}\n"
                                       "colors: {skin: '#FF0000'}\n"
                                       "looks:\n"
                                       "  pale: {skin: '#00FF00', gold: '#0000FF'}\n"
                                       "  wrong: {skni: '#00FF00'}\n"
                                       "shapes: [{ball: 1, color: skin}, {use: parts/lamp_eye, at: [0, 0]}]",
                                       "test.yaml");
    const auto colorsOf = [&](const std::string& name) {
        std::set<std::array<std::uint8_t, 3>> colors;
        for (const Mesh::Vertex& vertex : Bake(Model(name, node), Detail::Game).vertices) {
            colors.insert({vertex.color[0], vertex.color[1], vertex.color[2]});
        }
        return colors;
    };
    const std::set<std::array<std::uint8_t, 3>> own = colorsOf("test");
    const std::set<std::array<std::uint8_t, 3>> pale = colorsOf("test:pale");
    EXPECT_TRUE(own.contains({255, 0, 0}));
    EXPECT_TRUE(own.contains({255, 197, 61})); // The eye's shared gold.
    EXPECT_TRUE(pale.contains({0, 255, 0}));
    EXPECT_TRUE(pale.contains({0, 0, 255}));
    EXPECT_FALSE(pale.contains({255, 0, 0}));
    // Equal counts show that the look swaps colours one for one, with no old shade left beside a
    // new one.
    EXPECT_EQ(own.size(), pale.size());

    EXPECT_THAT([&] { Model("test:none", node); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("test has no look 'none'")));
    EXPECT_THAT([&] { Model("test:wrong", node); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::StartsWith("test.yaml:5:"), testing::HasSubstr("skni"))));
}

using Figures = WorldTest;

TEST_F(Figures, AFlattenedFighterIsDrawnRoundAlongWithWhatItHolds) {
    SceneObject& root = CreateObject("Fighter");
    root.SetLocalScale({0.1f, 1, 1});
    SceneObject& figure = root.AddChild("Model");
    const ModelRenderer& renderer = AddModel(figure, "fighters/Korvu");
    SceneObject& hand = *figure.FindDescendant("HandR");
    hand.Parent()->SetLocalRotation(Euler(0, 0, 90));
    // The root squeezes x to a tenth, so multiplying by 10 gives the place the hand would have in
    // an unflattened figure.
    const Vec3 round = hand.Position() * Vec3(10, 1, 1);

    DrawQueue queue({});
    renderer.Submit(queue);
    // Column 3 of a bone's matrix is its translation.
    EXPECT_THAT(Vec3(queue.models.at(0).bones.at(*renderer.GetModel().FindJoint("HandR"))[3]), IsNear(round));
    // The sword is added without an offset, so its drawn place must match the drawn hand and not
    // the squeezed scene position.
    EXPECT_THAT(Vec3(DrawnMatrix(hand.AddChild("Sword"))[3]), IsNear(round));
}

} // namespace
} // namespace scrimo
