#pragma once

#include "engine/asset/asset_node.h"

#include <functional>
#include <typeindex>

namespace scrimo {

// Assets are named by their path from assets/, such as "tables/ArenaLookup.yaml".

/// Where that asset is on this machine.
std::string AssetPath(std::string_view name);
bool AssetExists(std::string_view name);
/// The names of the files in that folder and below it, sorted.
std::vector<std::string> ListAssets(std::string_view folder);
/// Parses a YAML asset, once.
const AssetNode& ReadAssetFile(std::string_view name);

const void* CachedAssetOfType(std::type_index type, std::string_view key,
                              const std::function<std::shared_ptr<const void>()>& make);

/// The `T` that `make` returns, made on the first use of that key. What is made from assets never changes, so all
/// worlds and threads share it until the process ends.
template <class T, class Make> const T& CachedAsset(std::string_view key, Make make) {
    return *static_cast<const T*>(CachedAssetOfType(typeid(T), key, [&] { return std::make_shared<const T>(make()); }));
}

/// A YAML asset as any type for which there is a `ReadAsset`, read on first use.
template <class T> const T& LoadAsset(std::string_view name) {
    return CachedAsset<T>(name, [name] { return ReadAssetFile(name).As<T>(); });
}

} // namespace scrimo
