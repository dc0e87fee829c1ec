/*
 * Finds the assets folder, turns asset names into paths, and keeps what is made from assets for
 * the whole process. `ReadAssetFile` and the header's templates all end in `CachedAssetOfType`,
 * which makes a value under one lock and stores it by type and key.
 */
#include "engine/asset/assets.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

/// The programs are built inside the repository, so the assets are in the nearest folder above that has some.
fs::path FindAssetFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // Built as /repo/build/game, a program looks in /repo/build, then in /repo. The root has no
    // relative path, so the loop ends there.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "assets" / "settings.yaml")) {
            return folder / "assets";
        }
    }
    throw AssetError("there is no assets folder above " + program.string());
}

const fs::path& AssetFolder() {
    static const fs::path folder = FindAssetFolder();
    return folder;
}

} // namespace

std::string AssetPath(std::string_view name) { return AssetFolder() / name; }

bool AssetExists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(AssetPath(name), error);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder), error)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(AssetFolder()));
        }
    }
    std::ranges::sort(names);
    return names;
}

const AssetNode& ReadAssetFile(std::string_view name) {
    return CachedAsset<AssetNode>(name, [name] { return AssetNode::FromFile(AssetPath(name)); });
}

const void* CachedAssetOfType(std::type_index type, std::string_view key,
                              const std::function<std::shared_ptr<const void>()>& make) {
    static std::recursive_mutex mutex; // One asset may load another.
    static std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> caches;

    const std::scoped_lock lock(mutex);
    auto& cache = caches[type];
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second.get();
    }
    // `make` runs before the insertion, so a failure stores nothing and the next use tries again.
    // It may add other entries meanwhile; a map's references survive that.
    return cache.emplace(key, make()).first->second.get();
}

} // namespace scrimo
