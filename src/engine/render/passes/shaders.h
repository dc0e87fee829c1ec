#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace scrimo {

/// From assets/shaders/NAME.glsl, which holds both stages and tells them apart by `VERTEX`.
gl::Program LoadProgram(std::string_view name, std::string_view switches = {});

// These set a uniform of the program that is in use.

inline void Set(const gl::Program& program, const char* name, Vec4 value) {
    glUniform4fv(program.Uniform(name), 1, &value[0]);
}

inline void Set(const gl::Program& program, const char* name, Color color) {
    Set(program, name, Vec4(color.r, color.g, color.b, color.a));
}

inline void Set(const gl::Program& program, const char* name, const Mat4& matrix) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &matrix[0][0]);
}

} // namespace scrimo
