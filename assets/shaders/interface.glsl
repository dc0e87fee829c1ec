// The interface, in screen pixels. Colours are premultiplied. Without TEXTURED it fills with the colour alone, which
// spares a software renderer the sampling of large plain areas.

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 pigment;
uniform vec4 scales; // From pixels to clip space (xy), and from texels to the page (zw).
out vec2 place;
out vec4 color;

void main() {
    gl_Position = vec4(position * scales.xy - 1.0, 0.0, 1.0);
    place = texel * scales.zw;
    color = pigment;
}

#else

in vec4 color;
out vec4 result;

#ifdef TEXTURED
in vec2 place;
uniform sampler2D page;

void main() { result = texture(page, place) * color; }
#else
void main() { result = color; }
#endif

#endif
