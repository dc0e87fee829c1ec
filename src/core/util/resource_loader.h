#pragma once

#include "core/util/singletons.h"
#include "engine/render/sprite.h"

#include <map>

namespace scrimo {

/// Pictures and templates by name, for content that knows them by nothing else.
class ResourceLoader final : public SceneSingleton<ResourceLoader> {
public:
    std::map<std::string, Template> dictTemplate;
    std::map<std::string, Sprite> dictSprite;

    /// The picture at that path under assets/art, or none.
    static Sprite LoadTexture(const std::string& path);
    /// The picture at the top of assets/art that has the path's file name, or none.
    Sprite LoadSprite(const std::string& path);
    /// A new object from the template of that name, or null.
    SceneObject* LoadTemplateFromResource(const std::string& name);
};

} // namespace scrimo
