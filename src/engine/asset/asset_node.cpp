/*
 * Turns YAML text into a tree of nodes and reads typed values out of it. FromFile passes the text
 * to Parse, whose converter notes file, line and key with each value, so that a later mistake can
 * name its place. A missing key gives an absent node, which acts as an empty list or map and fails
 * once its text is asked for. The ReadAsset overloads build numbers, vectors, colours and curves
 * from nodes, and AssetFields tracks which keys of a map were used.
 */
#include "engine/asset/asset_node.h"

#include "engine/asset/parse_number.h"

#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace scrimo {

// `text` is filled for a scalar and `children` for a list or map. The children of a map have their
// keys set; those of a list have empty ones.
struct AssetNode::Data {
    enum class Kind { Absent, Scalar, List, Map };

    Kind kind = Kind::Absent;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<AssetNode> children;
};

/// Copies the parser's tree into our own, which keeps the parser out of headers and is safe to share among threads.
struct YamlConverter {
    using Kind = AssetNode::Data::Kind;

    // Aliases can make a small file stand for an endless or enormous tree.
    static constexpr int maxDepth = 64;
    static constexpr int maxValues = 500'000;

    std::shared_ptr<const std::string> file;
    // Runs on through the whole conversion and counts an aliased value again at each place where
    // it is used.
    int valueCount = 0;

    AssetNode Convert(const YAML::Node& source, const std::string& key, int line, int depth) {
        const auto data = std::make_shared<AssetNode::Data>(AssetNode::Data{.file = file, .line = line, .key = key});
        // Shares `data`, which is filled in below. Making the node first gives the checks a place
        // to report.
        AssetNode node(data);
        if (depth > maxDepth || ++valueCount > maxValues) {
            node.Fail("the file is nested too deeply or holds too many values");
        }
        // A null value matches none of these and stays Absent, so a key with nothing after it
        // reads as if it were not given. It still counts as an entry for the checks on unknown and
        // repeated keys.
        if (source.IsScalar()) {
            data->kind = Kind::Scalar;
            data->text = source.Scalar();
        } else if (source.IsSequence()) {
            data->kind = Kind::List;
            for (const YAML::Node& item : source) {
                data->children.push_back(Convert(item, "", item.Mark().line + 1, depth + 1));
            }
        } else if (source.IsMap()) {
            data->kind = Kind::Map;
            for (const auto& entry : source) {
                // Takes the line of the key, not of the value, which may start further down. The
                // parser counts lines from 0.
                const AssetNode child =
                    Convert(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1, depth + 1);
                // A lookup by key stops at the first match, so a second value would be ignored
                // without a word.
                if (std::ranges::count(data->children, child.Key(), &AssetNode::Key) > 0) {
                    child.Fail(fmt::format("the key '{}' is given twice", child.Key()));
                }
                data->children.push_back(child);
            }
        }
        return node;
    }
};

namespace {

using Kind = YamlConverter::Kind;

template <class Number> void ReadNumber(const AssetNode& node, Number& value, std::string_view expected) {
    const auto number = ParseNumber<Number>(node.Text());
    if (!number) {
        node.Fail(fmt::format("'{}' is not {}", node.Text(), expected));
    }
    value = *number;
}

// A single number fills all components, so 2 read as a Vec3 gives (2, 2, 2). A list must have
// exactly as many numbers as the vector.
template <glm::length_t Size> void ReadVector(const AssetNode& node, glm::vec<Size, float>& value) {
    if (!node.IsList()) {
        value = glm::vec<Size, float>(node.As<float>());
        return;
    }
    if (node.Items().size() != Size) {
        node.Fail(fmt::format("expected {} numbers", Size));
    }
    for (glm::length_t index = 0; index < Size; ++index) {
        value[index] = node.Items()[static_cast<std::size_t>(index)].As<float>();
    }
}

Curve ReadKeys(const AssetNode& node, Curve::Shape shape) {
    std::vector<Curve::Key> keys;
    for (const Vec2 key : node.As<std::vector<Vec2>>()) {
        keys.push_back({key.x, key.y});
    }
    return {std::move(keys), shape};
}

[[noreturn]] void FailAsUnknown(const AssetNode& entry) { entry.Fail(fmt::format("unknown key '{}'", entry.Key())); }

} // namespace

// Even a default node has data, so the other methods can use it without a null check. It has no
// file, which Where allows for.
AssetNode::AssetNode() : data_(std::make_shared<Data>()) {}

AssetNode AssetNode::Parse(const std::string& text, const std::string& fileName) {
    try {
        return YamlConverter{std::make_shared<std::string>(fileName)}.Convert(YAML::Load(text), "", 1, 0);
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

AssetNode AssetNode::FromFile(const std::string& path) {
    std::ifstream file(path);
    file.peek(); // A folder opens, and only fails when it is read.
    // An empty file gets through, since peeking at its end does not count as a failure. It then
    // parses to an absent node.
    if (file.fail()) {
        throw AssetError(path + ": the file cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

AssetNode::operator bool() const { return data_->kind != Kind::Absent; }
bool AssetNode::IsScalar() const { return data_->kind == Kind::Scalar; }
bool AssetNode::IsList() const { return data_->kind == Kind::List; }
bool AssetNode::IsMap() const { return data_->kind == Kind::Map; }
const std::string& AssetNode::Key() const { return data_->key; }

// An absent node gives an empty span, so callers can loop over an optional list without asking
// first. The span points into the node's data and needs some node that shares it to stay alive.
std::span<const AssetNode> AssetNode::Items() const {
    if (*this && !IsList()) {
        FailAsNot("a list");
    }
    return data_->children;
}

std::span<const AssetNode> AssetNode::Entries() const {
    if (*this && !IsMap()) {
        FailAsNot("a map");
    }
    return data_->children;
}

AssetNode AssetNode::operator[](std::string_view key) const {
    const auto entries = Entries();
    if (const auto found = std::ranges::find(entries, key, &AssetNode::Key); found != entries.end()) {
        return *found;
    }
    return AssetNode(std::make_shared<Data>(Data{.file = data_->file, .line = data_->line, .key = std::string(key)}));
}

void AssetNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const AssetNode& entry : Entries()) {
        if (std::ranges::find(keys, entry.Key()) == keys.end()) {
            FailAsUnknown(entry);
        }
    }
}

const std::string& AssetNode::Text() const {
    if (!IsScalar()) {
        FailAsNot("a single value");
    }
    return data_->text;
}

std::string AssetNode::Where() const { return fmt::format("{}:{}", data_->file ? *data_->file : "", data_->line); }

void AssetNode::Fail(const std::string& reason) const { throw AssetError(Where() + ": " + reason); }

// List items and the top of a file have no key to name, so their message tells just what was
// expected.
void AssetNode::FailAsNot(std::string_view expected) const {
    if (Key().empty()) {
        Fail(fmt::format("expected {}", expected));
    }
    Fail(*this ? fmt::format("'{}' must be {}", Key(), expected) : fmt::format("'{}' is missing", Key()));
}

void ReadAsset(const AssetNode& node, bool& value) { value = node.OneOf<bool>({{"true", true}, {"false", false}}); }
void ReadAsset(const AssetNode& node, int& value) { ReadNumber(node, value, "a whole number"); }
void ReadAsset(const AssetNode& node, float& value) { ReadNumber(node, value, "a number"); }
void ReadAsset(const AssetNode& node, std::string& value) { value = node.Text(); }
void ReadAsset(const AssetNode& node, Vec2& value) { ReadVector(node, value); }
void ReadAsset(const AssetNode& node, Vec3& value) { ReadVector(node, value); }

void ReadAsset(const AssetNode& node, Color& value) {
    const auto color = Color::Parse(node.Text());
    if (!color) {
        node.Fail(fmt::format("'{}' is not a colour", node.Text()));
    }
    value = *color;
}

// The form decides the shape: 2 is a constant, [[0, 1], [10, 3]] is linear between its keys, and a
// map picks smooth or stepped for such a list. An absent node ends up in the last branch, where
// reading the number fails.
void ReadAsset(const AssetNode& node, Curve& value) {
    if (node.IsList()) {
        value = ReadKeys(node, Curve::Shape::Linear);
    } else if (node.IsMap()) {
        node.AllowKeys({"smooth", "stepped"});
        value = node["smooth"] ? ReadKeys(node["smooth"], Curve::Shape::Smooth)
                               : ReadKeys(node["stepped"], Curve::Shape::Stepped);
    } else {
        value = Curve::Constant(node.As<float>());
    }
}

// Marks the entry by its position, as `isTaken_` runs parallel to the map's entries. Asking for a
// key that is not there marks nothing and gives an absent node.
AssetNode AssetFields::Take(std::string_view key) {
    const auto entries = map_.Entries();
    if (const auto found = std::ranges::find(entries, key, &AssetNode::Key); found != entries.end()) {
        isTaken_[static_cast<std::size_t>(found - entries.begin())] = true;
    }
    return map_[key];
}

AssetNode AssetFields::TakeRequired(std::string_view key) {
    AssetNode node = Take(key);
    if (!node) {
        // Also reached when the key is there but its value is null.
        node.Fail(fmt::format("'{}' is missing", key));
    }
    return node;
}

// Belongs after the last Take, because an entry not yet taken by then is reported as unknown. The
// first such entry in the file's order is the one named.
void AssetFields::Finish() const {
    for (std::size_t index = 0; index < isTaken_.size(); ++index) {
        if (!isTaken_[index]) {
            FailAsUnknown(map_.Entries()[index]);
        }
    }
}

} // namespace scrimo
