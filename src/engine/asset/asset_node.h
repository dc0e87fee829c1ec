#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scrimo {

/// A mistake in an asset or a settings file. The text is "FILE:LINE: reason".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a YAML file that knows where it was written, so that whoever reads it can say where a mistake is.
/// Every failure is an `AssetError`. Copies are cheap and share the file's data.
class AssetNode {
public:
    /// An absent value.
    AssetNode();

    /// `fileName` is only for messages.
    static AssetNode Parse(const std::string& text, const std::string& fileName);
    static AssetNode FromFile(const std::string& path);

    /// False for a key that is missing or has no value.
    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// The key under which this value stands in its map.
    const std::string& Key() const;
    /// The values of a list, in order; none when absent.
    std::span<const AssetNode> Items() const;
    /// The values of a map, in order, each with its `Key`; none when absent.
    std::span<const AssetNode> Entries() const;
    /// A value of a map; an absent one when there is no such key.
    AssetNode operator[](std::string_view key) const;
    /// Fails at the first key of the map that is not among these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// The value as any type for which there is a `ReadAsset(const AssetNode&, T&)`. It must be present.
    template <class T> T As() const {
        T value{};
        ReadAsset(*this, value);
        return value;
    }
    template <class T> T Or(T fallback) const { return *this ? As<T>() : fallback; }
    /// The text of a scalar.
    const std::string& Text() const;
    /// The value that a scalar names: `node.OneOf<Shape>({{"box", Shape::Box}, {"ball", Shape::Ball}})`.
    template <class T> T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == Text()) {
                return value;
            }
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Fail("'" + Text() + "' is not one of " + names);
    }

    /// "FILE:LINE".
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    friend struct YamlConverter;
    struct Data;

    explicit AssetNode(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    [[noreturn]] void FailAsNot(std::string_view expected) const;

    std::shared_ptr<const Data> data_;
};

void ReadAsset(const AssetNode& node, bool& value);
void ReadAsset(const AssetNode& node, int& value);
void ReadAsset(const AssetNode& node, float& value);
void ReadAsset(const AssetNode& node, std::string& value);
/// A list of the components, or one number for all of them.
void ReadAsset(const AssetNode& node, Vec2& value);
void ReadAsset(const AssetNode& node, Vec3& value);
/// "#RRGGBB" or "#RRGGBBAA", in quotes.
void ReadAsset(const AssetNode& node, Color& value);
/// One number, a list of [time, value], or such a list under the key `smooth` or `stepped`.
void ReadAsset(const AssetNode& node, Curve& value);
inline void ReadAsset(const AssetNode& node, AssetNode& value) { value = node; }

template <class T> void ReadAsset(const AssetNode& node, std::vector<T>& values) {
    values.clear();
    for (const AssetNode& item : node.Items()) {
        values.push_back(item.As<T>());
    }
}

/// Reads a map key by key and refuses the keys that nobody asked for, so each key is named once:
///
///     AssetFields(node).Require("name", hero.name).Read("speed", hero.speed).Finish();
class AssetFields {
public:
    explicit AssetFields(AssetNode map) : map_(std::move(map)), isTaken_(map_.Entries().size()) {}

    /// The value, which may be absent.
    AssetNode Take(std::string_view key);

    /// Leaves `value` as it is when the key is missing.
    template <class T> AssetFields& Read(std::string_view key, T& value) {
        if (const AssetNode node = Take(key)) {
            ReadAsset(node, value);
        }
        return *this;
    }
    template <class T> AssetFields& Require(std::string_view key, T& value) {
        ReadAsset(TakeRequired(key), value);
        return *this;
    }

    /// Fails at the first key that has not been taken.
    void Finish() const;

    const AssetNode& Node() const { return map_; }

private:
    AssetNode TakeRequired(std::string_view key);

    AssetNode map_;
    std::vector<bool> isTaken_;
};

} // namespace scrimo
