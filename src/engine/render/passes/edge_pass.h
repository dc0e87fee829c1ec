#pragma once

#include "engine/render/gl.h"

namespace scrimo {

/// Smooths the edges of a picture that was drawn with one sample a pixel. On a software renderer this takes a fraction
/// of the time that four samples would.
class EdgePass {
public:
    EdgePass();

    /// Covers `target` with the smoothed picture, and returns the number of draw calls.
    int Draw(const gl::Target& rough, const gl::Target& target) const;

private:
    gl::Program program_;
    gl::Geometry cover_;
};

} // namespace scrimo
