#include "engine/render/display.h"

#include "engine/log/log.h"
#include "engine/render/camera/camera.h"
#include "engine/render/model_painter.h"
#include "engine/render/passes/edge_pass.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_pass.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <optional>
#include <string>

namespace scrimo {
namespace {

[[noreturn]] void FailWith(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Without a runtime folder or a socket of its own, the Wayland driver cannot connect, and its library says so on
/// the standard error, ahead of the game's own line.
bool CanReachWayland() {
    const char* folder = SDL_getenv("XDG_RUNTIME_DIR");
    const char* name = SDL_getenv("WAYLAND_DISPLAY");
    return (folder != nullptr && *folder != 0) || (name != nullptr && *name == '/') ||
           SDL_getenv("WAYLAND_SOCKET") != nullptr;
}

/// Leaves out the drivers that cannot work here, unless the user has chosen one.
void ChooseVideoDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || CanReachWayland()) {
        return;
    }
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") {
            drivers.append(drivers.empty() ? "" : ",").append(driver);
        }
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool isLost = false;

/// Xlib calls both when the connection to the server is lost, and ends the process at once unless the second returns;
/// then it goes on without the connection, and the game ends as a quit does.
int NoteLostConnection(void* /*display*/) {
    if (!std::exchange(isLost, true)) {
        LogWarning("The display has gone away, so the game quits");
    }
    return 0;
}
void GoOnWithoutConnection(void* /*display*/, void* /*data*/) {}

/// On X, SDL's library would end the process at once when the connection to the server is lost.
void CatchLostConnection(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // SDL loads Xlib itself, so it is found among the loaded libraries rather than linked.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) {
        return;
    }
    using Handler = int (*)(void*);
    using ExitHandler = void (*)(void*, void*);
    auto* setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"));
    auto* setExitHandler = reinterpret_cast<void (*)(void*, ExitHandler, void*)>(dlsym(xlib, "XSetIOErrorExitHandler"));
    if (setHandler != nullptr && setExitHandler != nullptr) {
        setHandler(NoteLostConnection);
        setExitHandler(system.info.x11.display, GoOnWithoutConnection, nullptr);
    }
    dlclose(xlib); // still loaded by SDL
}

class Video {
public:
    explicit Video(bool isOffscreen) {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            ChooseVideoDrivers();
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw NoDisplay(std::string("There is no display: ") + SDL_GetError());
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (!isLost) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    /// Without a display, SDL falls back on drivers whose windows nobody sees.
    bool IsVisible() const {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy";
    }
};

} // namespace

struct Display::Context {
    explicit Context(const DisplayOptions& options) : video(options.offscreen), isOffscreen(options.offscreen) {
        if (!isOffscreen && !video.IsVisible()) {
            throw NoDisplay("There is no display to open a window on");
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        const Uint32 flags = SDL_WINDOW_OPENGL | (isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE) |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
        if (!window) {
            FailWith("Cannot open a window with OpenGL ES 3");
        }
        gl.reset(SDL_GL_CreateContext(window.get()));
        if (!gl) {
            FailWith("OpenGL ES 3 is not available");
        }
        if (!isOffscreen) {
            SDL_SetWindowMinimumSize(window.get(), 480, 270);
            SDL_GL_SetSwapInterval(1);
            CatchLostConnection(window.get());
        }
    }

    Video video;
    bool isOffscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> gl{nullptr, SDL_GL_DeleteContext};
};

struct Display::Passes {
    explicit Passes(bool isRealTime) {
        if (isRealTime && IsSoftwareRenderer()) {
            edges.emplace();
        }
    }

    void Resize(const Screen& screen) {
        if (!picture || picture->Width() != screen.width || picture->Height() != screen.height) {
            stage.emplace(screen.width, screen.height, edges ? 0 : ScenePass::samples);
            picture.emplace(screen.width, screen.height);
        }
    }

    int DrawScene(const Camera& camera, Color background) {
        const int calls = scene.Draw(DrawQueue::Gather(camera), *stage, background);
        if (edges) {
            return calls + edges->Draw(*stage, *picture);
        }
        stage->ResolveInto(picture->Framebuffer());
        picture->Bind();
        return calls;
    }

    ScenePass scene;
    ModelPainter painter{scene};
    UiPass interface;
    std::optional<EdgePass> edges;   ///< Without it, the scene has several samples a pixel.
    std::optional<gl::Target> stage; ///< What the scene is drawn into.
    std::optional<gl::Target> picture;
};

Display::Display(const DisplayOptions& options)
    : context_(std::make_unique<Context>(options)), passes_(std::make_unique<Passes>(options.isRealTime)),
      isRealTime_(options.isRealTime) {
    passes_->Resize({options.width, options.height});
}

Display::~Display() {
    // Once the server has gone, SDL would wait for ever for the window to close: it is left to the end of the process.
    passes_.reset();
    if (isLost) {
        static_cast<void>(context_->gl.release());
        static_cast<void>(context_->window.release());
    }
}

void Display::Measure(World& world) const {
    if (!context_->isOffscreen) {
        Screen size;
        SDL_GL_GetDrawableSize(context_->window.get(), &size.width, &size.height);
        world.Get<Screen>() = {std::max(size.width, 1), std::max(size.height, 1)};
    }
}

int Display::Draw(World& world) {
    world.MakeCurrent();
    passes_->Resize(world.Get<Screen>());
    const Color ink = Atmosphere::Current().ink;
    int calls = 0;
    if (const Camera* camera = Camera::Main()) {
        calls += passes_->DrawScene(*camera, ink);
    } else {
        passes_->scene.Draw(DrawQueue({}), *passes_->picture, ink);
    }
    return calls + passes_->interface.Draw(world, passes_->painter, isRealTime_);
}

void Display::Present() {
    if (context_->isOffscreen) {
        glFinish();
        return;
    }
    passes_->picture->ResolveInto(0);
    SDL_GL_SwapWindow(context_->window.get());
}

Bitmap Display::Capture() const { return passes_->picture->Read(); }

bool Display::IsLost() const { return isLost; }

} // namespace scrimo
