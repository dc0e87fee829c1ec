// Tinted pictures: the sky, and all effects. Colours are premultiplied, so one with no alpha adds light.

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 place;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = uv;
    tint = color;
}

#else

in vec2 place;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main() { result = texture(picture, place) * tint; }

#endif
