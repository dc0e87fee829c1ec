/*
 * Loads pictures and templates by name and remembers them in the loader's two maps, so that
 * repeated requests skip the search.
 */
#include "core/util/resource_loader.h"

#include <filesystem>

namespace scrimo {

Sprite ResourceLoader::LoadTexture(const std::string& path) {
    return AssetExists("art/" + path + ".svg") ? Sprite{path} : Sprite{};
}

Sprite ResourceLoader::LoadSprite(const std::string& path) {
    // Only the stem is the key: "ui/gem.png" and "gem" share one entry. A missing picture is
    // remembered too, as an empty Sprite.
    const auto [entry, isNew] = dictSprite.try_emplace(std::filesystem::path(path).stem());
    if (isNew) {
        entry->second = LoadTexture(entry->first);
    }
    return entry->second;
}

SceneObject* ResourceLoader::LoadTemplateFromResource(const std::string& name) {
    if (!dictTemplate.contains(name)) {
        const Template found = TheWorld().scenes.FindTemplate(name);
        if (!found) {
            LogError("There is no template named '{}'", name);
            return nullptr;
        }
        // Stored only once found, so a missing name is searched for and logged again at each
        // request.
        dictTemplate[name] = found;
    }
    return &Instantiate(dictTemplate[name]);
}

} // namespace scrimo
