/*
 * Wraps GL objects so that each is deleted with its owner. Shaders are compiled and linked,
 * bitmaps uploaded, vertex layouts recorded and framebuffers put together in the constructors; a
 * failure of a shader or a framebuffer throws, and the names made so far are released on the way
 * out. The methods work through GL's global bindings and leave them changed, so a caller must bind
 * what it needs before its own next call.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace scrimo::gl {
namespace {

template <auto generate, auto destroy> Name Make() {
    GLuint id = 0;
    generate(1, &id);
    // `destroy` is a template argument, so the lambda captures nothing and can turn into the plain
    // function pointer that `Name` keeps.
    return {id, [](GLuint dead) { destroy(1, &dead); }};
}

Name Compile(GLenum kind, std::string_view source) {
    // GLSL ES demands the version on the very first line, so a source must not bring its own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    Name shader(glCreateShader(kind), glDeleteShader);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

// The buffer is attached to whichever framebuffer is bound, so the caller must bind its own first.
// With 0 samples the storage is an ordinary single-sampled one.
Name AttachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    Name buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// There are four bytes a pixel. Widening comes first, so that the product is not worked out in
// `int`; with a row number as the height it gives that row's offset.
std::size_t ByteCount(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram(), glDeleteProgram) {
    // Both shaders are given up when the constructor ends, but GL keeps an attached shader until
    // its program goes.
    const Name vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(name_, vertex);
    glAttachShader(name_, fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        return;
    }
    char message[1024] = "";
    glGetProgramInfoLog(name_, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("A shader does not link: ") + message);
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : name_(Make<glGenTextures, glDeleteTextures>()) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    // Without data `glTexImage2D` leaves the contents undefined, so the blank is written out.
    if (bitmap.pixels.empty()) {
        // Row by row, since a whole blank page would stay on the heap long after it was freed.
        const Bitmap row{bitmap.width, 1, std::vector<std::uint8_t>(ByteCount(bitmap.width, 1))};
        for (int y = 0; y < bitmap.height; ++y) {
            Write(0, y, row);
        }
    }
    const bool mipmapped = sampling != Sampling::Smooth;
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // A smooth texture has level 0 alone; a filter that asks for mipmaps would make it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling == Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::Write(int x, int y, const Bitmap& part) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes)
    : array_(Make<glGenVertexArrays, glDeleteVertexArrays>()), vertices_(Make<glGenBuffers, glDeleteBuffers>()),
      indices_(Make<glGenBuffers, glDeleteBuffers>()) {
    // The vertex array must be bound first, since it records the index buffer and the attributes
    // that follow.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so binding the array brings the
    // right buffer along. Binding the buffer alone would change whichever array was bound.
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

Target::Target(int width, int height, int samples)
    : width_(width), height_(height), framebuffer_(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 0) {
        color_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        texture_.emplace(Bitmap{.width = width, .height = height}).Attach();
    }
    depth_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("Cannot draw a picture of " + std::to_string(width) + "x" + std::to_string(height));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void Target::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap bitmap{width_, height_, std::vector<std::uint8_t>(ByteCount(width_, height_))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // GL reads no pixels from a framebuffer with several samples, so such a target must first be
    // resolved into another.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.data() + ByteCount(width_, y); };
    for (int y = 0; y < height_ / 2; ++y) {
        // GL's first row is the lowest, the bitmap's the highest. Of 5 rows, 0 and 4 and then 1
        // and 3 change places, and the middle one stays.
        std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    }
    return bitmap;
}

} // namespace scrimo::gl
