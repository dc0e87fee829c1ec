#pragma once

#include "engine/scene/event.h"
#include "engine/scene/template.h"

#include <map>
#include <string_view>

namespace scrimo {

/// A loaded scene: a name and its top-level objects.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return name_; }
    /// Adds a top-level object.
    SceneObject& Add(std::string name, Recipe recipe = {});
    SceneObject& Add(const Template& source) { return Add(source.Name(), source); }
    const std::vector<SceneObject*>& Roots() const { return roots_; }

    /// While it is held, the scene stands still: its components get no per-frame callbacks, their routines, delayed
    /// calls, tweens and animators wait, and the physics does not step. What lies under an object that
    /// `runsWhileHeld` (a question over the scene, say) goes on as ever. Each hold ends with a release of its own.
    void Hold() { ++holds_; }
    void Release() { holds_ = std::max(holds_ - 1, 0); }
    bool IsHeld() const { return holds_ > 0; }
    /// The count of frames that have run while it was not held, from the world's first frame. A timer of the
    /// scene's own reads this, and so stands still with it.
    std::int64_t Frame() const;
    /// The same in seconds: engine time less the time that the scene was held.
    float Time() const;

private:
    friend class SceneObject;
    friend class Scenes;

    std::string name_;
    std::vector<SceneObject*> roots_;
    int holds_ = 0;
    std::int64_t heldFrames_ = 0;
};

using SceneRecipe = std::function<void(Scene&)>;

enum class LoadMode {
    Single,  ///< Takes the place of every loaded scene, and becomes the active one.
    Additive ///< Joins the loaded scenes.
};

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` stays while the scene is ready but held back.
    static constexpr float readyProgress = 0.9f;

    std::string name;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool isHeldBack = false; ///< Set by the caller, to choose the moment of the change.
    bool isDone = false;     ///< Also when there is no such scene.
};

/// The scenes and templates that a world knows by name, and the scenes that it has loaded.
class Scenes {
public:
    Scenes();

    void Define(std::string name, SceneRecipe recipe);
    bool IsDefined(std::string_view name) const { return recipes_.contains(name); }
    std::vector<std::string> DefinedNames() const;

    /// Makes a template known to data that can only name it.
    void Define(const Template& source);
    /// None when there is no template of that name.
    Template FindTemplate(std::string_view name) const;

    /// Loads at the start of the next frame. An unknown name logs an error and changes nothing.
    void Load(std::string name, LoadMode mode = LoadMode::Single);
    /// As `Load`, but it takes a frame more, reports its progress and can be held back.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);

    /// The scene in which new objects are made. Before the first load it is an empty one without a name.
    Scene& Active() const { return *loaded_.front(); }
    int LoadedCount() const { return static_cast<int>(loaded_.size()); }
    bool IsLoaded(std::string_view name) const;
    bool IsAnyHeld() const;

    /// Visits every object, parents before children, those that are kept across loads last, until `visit` returns
    /// true; the result is the object at which it did.
    SceneObject* Search(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

    /// Raised after the creation callbacks of the new scene, before its components start.
    Event<Scene&, LoadMode> eventLoaded;

private:
    friend class SceneObject;
    friend class World;

    void FinishLoads();
    /// Counts a frame in which the held scenes stood still.
    void CountHeldFrame();
    void Enter(const std::string& name, LoadMode mode);
    void UnloadAll(bool includeKept);

    std::map<std::string, SceneRecipe, std::less<>> recipes_;
    std::map<std::string, Template, std::less<>> templates_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> kept_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
};

} // namespace scrimo
