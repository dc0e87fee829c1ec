#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace scrimo {

class World;

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    std::string title = {};
    bool offscreen = false; ///< No window and no need of a display; the pictures are as large as the world's `Screen`.
    bool fullscreen = false;
    /// Speed comes first: sprites that are slow to make may appear some frames late, and a software renderer smooths
    /// edges the quick way. A screenshot takes its time.
    bool isRealTime = !offscreen;
};

/// What `Display` throws when there is no display to open a window on.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The window, or a picture in memory, and everything that needs GL. There is one at a time. It starts and stops SDL's
/// video; the events are for its owner to poll.
class Display {
public:
    /// Throws `std::runtime_error` with one line when there is no display or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// Tells the world the window's size. Call it ahead of a frame, so that the frame is laid out for it.
    void Measure(World& world) const;
    /// Draws the scene and then the interface, and returns the number of draw calls.
    int Draw(World& world);
    /// Shows what was drawn. Offscreen, it waits until the drawing is done.
    void Present();
    /// What was drawn.
    Bitmap Capture() const;
    /// Whether the window's display has gone away, say because its server has ended. Nothing is shown from then on.
    bool IsLost() const;

private:
    struct Context;
    struct Passes;

    std::unique_ptr<Context> context_;
    std::unique_ptr<Passes> passes_;
    bool isRealTime_;
};

} // namespace scrimo
