/*
 * Holds the loaded scenes and carries out loads. A request waits in loads_ until FinishLoads, run
 * once a frame, passes it to Enter, which for a Single load unloads the old scenes, then runs the
 * recipe inside World::Build and raises eventLoaded. The kept scene lives outside loaded_, so such
 * a load leaves its objects alone.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/component.h"

namespace scrimo {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

// At world frame 600, with 120 frames held, this gives 480, which Time turns into 8 seconds. A
// scene loaded later does not start from 0.
std::int64_t Scene::Frame() const { return TheWorld().Frame() - heldFrames_; }

float Scene::Time() const { return static_cast<float>(static_cast<double>(Frame()) / framesPerSecond); }

SceneObject& Scene::Add(std::string name, Recipe recipe) {
    return SceneObject::Make(*this, nullptr, std::move(name), std::move(recipe));
}

// Active() reads the front of loaded_, so a scene has to be there from the start.
Scenes::Scenes() : kept_(std::make_unique<Scene>("Kept")) { loaded_.push_back(std::make_unique<Scene>("")); }

void Scenes::Define(std::string name, SceneRecipe recipe) { recipes_[std::move(name)] = std::move(recipe); }

std::vector<std::string> Scenes::DefinedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes_) {
        names.push_back(name);
    }
    return names;
}

void Scenes::Define(const Template& source) { templates_[source.Name()] = source; }

Template Scenes::FindTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    return found != templates_.end() ? found->second : Template{};
}

// Starting at readyProgress skips the pass that would only raise the progress, so the scene enters
// at the next FinishLoads and not the one after.
void Scenes::Load(std::string name, LoadMode mode) {
    LoadAsync(std::move(name), mode)->progress = SceneLoad::readyProgress;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name), .mode = mode});
    if (IsDefined(load->name)) {
        loads_.push_back(load);
    } else {
        LogError("There is no scene named '{}'", load->name);
        load->isDone = true;
    }
    return load;
}

bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(loaded_, [name](const auto& scene) { return scene->Name() == name; });
}

bool Scenes::IsAnyHeld() const { return std::ranges::any_of(loaded_, &Scene::IsHeld); }

void Scenes::CountHeldFrame() {
    for (const auto& scene : loaded_) {
        scene->heldFrames_ += scene->IsHeld() ? 1 : 0;
    }
}

SceneObject* Scenes::Search(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
    const auto search = [&](const Scene& scene) -> SceneObject* {
        for (SceneObject* root : scene.Roots()) {
            if (root->IsActive() || (includeInactive && !root->IsDestroyed())) {
                if (SceneObject* found = root->Search(includeInactive, visit)) {
                    return found;
                }
            }
        }
        return nullptr;
    };
    for (const auto& scene : loaded_) {
        if (SceneObject* found = search(*scene)) {
            return found;
        }
    }
    return search(*kept_);
}

void Scenes::FinishLoads() {
    // Loads that the new scenes ask for wait for the next frame.
    for (const auto& load : std::vector(loads_)) {
        if (load->progress < SceneLoad::readyProgress) {
            load->progress = SceneLoad::readyProgress;
        } else if (!load->isHeldBack) {
            // Taken off the list before the recipe runs, so a recipe that throws is not run again
            // for this request. The copied list keeps the load alive meanwhile.
            std::erase(loads_, load);
            Enter(load->name, load->mode);
            load->progress = 1;
            load->isDone = true;
        }
    }
    // Nobody is left to release these.
    std::erase_if(loads_, [](const auto& load) { return load->isHeldBack && load.use_count() == 1; });
}

void Scenes::Enter(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The objects go while their scenes still exist. After the clear, Active() has nothing to
        // return until the new scene is added.
        UnloadAll(false);
        loaded_.clear();
    }
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(name));
    TheWorld().Build([&] { recipes_.at(name)(scene); });
    eventLoaded.Raise(scene, mode);
}

// Roots are gathered into a separate list, so the scenes' own lists may change while Destroy runs.
// The pass that finds no roots is the last.
void Scenes::UnloadAll(bool includeKept) {
    // An object may make another as it goes, so this repeats until nothing is left.
    for (bool hadObjects = true; hadObjects;) {
        std::vector<SceneObject*> roots;
        for (const auto& scene : loaded_) {
            roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
        }
        if (includeKept) {
            roots.insert(roots.end(), kept_->Roots().begin(), kept_->Roots().end());
        }
        for (SceneObject* root : roots) {
            root->Destroy();
        }
        TheWorld().FreeDestroyed();
        hadObjects = !roots.empty();
    }
}

} // namespace scrimo
