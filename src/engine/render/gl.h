#pragma once

// Owning wrappers around OpenGL ES objects, for the drawing passes alone. Game code never includes this file.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/bitmap.h"

namespace scrimo::gl {

/// Owns the name of one GL object.
class Name {
public:
    using Deleter = void (*)(GLuint);

    Name() = default;
    Name(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Name() {
        if (id_ != 0) {
            deleter_(id_);
        }
    }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
    Deleter deleter_ = nullptr;
};

/// A linked pair of shaders. The version line and the default precision are put in front of both sources.
/// Throws std::runtime_error with the compiler's message.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    Name name_;
};

enum class Sampling { Smooth, Mipmapped, Repeating };

/// An RGBA texture. Texture coordinate (0, 0) is the bitmap's top left corner.
class Texture {
public:
    /// A bitmap without pixels gives a transparent texture of its size.
    explicit Texture(const Bitmap& bitmap, Sampling sampling = Sampling::Smooth);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
    /// Overwrites the part whose top left corner is at (x, y).
    void Write(int x, int y, const Bitmap& part);
    /// Makes it the colours of the bound framebuffer.
    void Attach() const { glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0); }

private:
    Name name_;
};

/// One input of a vertex shader; its location is its place in the list. Bytes arrive as 0 to 1.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
};

/// Vertices and 32-bit indices with their layout.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    void SetVertices(std::span<const std::byte> vertices, GLenum usage = GL_STREAM_DRAW);
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW);
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Name array_;
    Name vertices_;
    Name indices_;
};

/// A colour and depth buffer to draw into.
class Target {
public:
    Target(int width, int height, int samples = 0);

    /// Binds it for drawing, with the viewport over all of it.
    void Bind() const;
    /// Only one that has a single sample a pixel.
    void BindAsTexture() const { texture_.value().Bind(); }
    /// Copies the colours into another framebuffer of the same size, merging the samples.
    void ResolveInto(GLuint framebuffer) const;
    Bitmap Read() const;

    GLuint Framebuffer() const { return framebuffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    std::optional<Texture> texture_;
    Name color_; ///< In place of the texture, for several samples.
    Name depth_;
    Name framebuffer_;
};

} // namespace scrimo::gl
