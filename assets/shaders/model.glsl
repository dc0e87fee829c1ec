// Models: cel shading, or with INK their outline. BONES is the size of the skeleton; TEXTURED adds the material's picture.

uniform vec4 tint;
uniform vec4 emission; // Its w is the rim bias.
uniform vec4 fog;

#ifdef VERTEX
#define BETWEEN out
#else
#define BETWEEN in
#endif

BETWEEN vec4 paint; // Premultiplied.
#ifndef INK
BETWEEN vec4 normalAndGlow;
BETWEEN vec4 toEyeAndShine;
BETWEEN vec2 hazeAndCover;
#endif
#ifdef TEXTURED
BETWEEN vec2 place;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 outline;
layout(location = 3) in vec4 morph;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 color;
layout(location = 6) in vec4 traits; // Bone, glow, shine, additiveness.

uniform mat3x4 bones[BONES];
uniform vec4 weights;
uniform mat4 viewProjection;
uniform vec4 eye; // Its w is the size of a pixel at a distance of 1.
uniform vec4 bend;
uniform vec4 fogRange;
uniform vec4 ink;
uniform vec4 tiling;

const float inkWidth = 0.02;
const float thinnestInkInPixels = 1.5;

void main() {
#if BONES > 1
    mat3x4 bone = bones[int(traits.x * 255.0 + 0.5)];
#else
    mat3x4 bone = bones[0];
#endif
    float weight = dot(weights, vec4(equal(vec4(morph.w), vec4(0.0, 1.0, 2.0, 3.0))));
    // Half an eye is no expression, so shapes change over quickly.
    vec3 point = vec4(position + morph.xyz * smoothstep(0.3, 0.45, weight), 1.0) * bone;
    float haze = clamp(max((point.z - fogRange.x) * fogRange.y, -point.y * fogRange.z), 0.0, 1.0);
    haze *= 1.0 - 0.6 * traits.y;
    float depth = max(point.z, 0.0);
    point.y -= bend.x * point.x * point.x + bend.y * depth * depth;

#ifdef INK
    float width = max(inkWidth, thinnestInkInPixels * eye.w * distance(point, eye.xyz));
    vec3 outward = vec4(outline, 0.0) * bone;
    point += outward * (width * length(outline) / max(length(outward), 1e-6));
    paint = vec4(mix(ink.rgb + color.rgb * 0.08 + emission.rgb * 0.4, fog.rgb, haze), 1.0);
#else
    paint = color * tint;
    normalAndGlow = vec4(normalize(vec4(normal, 0.0) * bone), traits.y);
    toEyeAndShine = vec4(normalize(eye.xyz - point), traits.z);
    hazeAndCover = vec2(haze, 1.0 - traits.w);
#endif
#ifdef TEXTURED
    place = uv * tiling.xy + tiling.zw;
#endif
    gl_Position = viewProjection * vec4(point, 1.0);
}

#else

out vec4 result;

#ifdef INK

void main() { result = paint; }

#else

uniform vec4 toSun;
uniform vec4 sun;
uniform vec4 shade;
uniform vec4 rim;
#ifdef TEXTURED
uniform sampler2D picture;
#endif

float Edge(float at, float value) { return clamp((value - at) * 22.0 + 0.5, 0.0, 1.0); }

void main() {
    vec3 normal = normalize(normalAndGlow.xyz);
    float shine = toEyeAndShine.w;
    float light = dot(normal, toSun.xyz);
    vec3 tone = mix(shade.rgb, sun.rgb, Edge(0.14, light)) * (0.95 + 0.05 * light);
    vec3 color = paint.rgb * mix(tone, vec3(1.0), normalAndGlow.w);
    color += (1.0 - color) * (0.2 * shine * Edge(0.9, light)) * sun.rgb;

    // The rim lies on the side away from the sun, and spreads over everything as the bias falls.
    float flood = 1.0 - emission.w;
    float grazing = 1.0 - abs(dot(normal, toEyeAndShine.xyz));
    float rimLight = Edge(0.66 + 0.22 * light - 0.5 * flood, grazing) * min(0.3 * shine + 0.8 * flood, 1.0);
    color = mix(color, rim.rgb, rimLight) + emission.rgb;

    color = mix(color, fog.rgb * hazeAndCover.y, hazeAndCover.x);
    result = vec4(color, hazeAndCover.y) * paint.a;
#ifdef TEXTURED
    result *= texture(picture, place);
#endif
}

#endif
#endif
