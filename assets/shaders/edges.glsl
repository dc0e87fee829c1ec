// Smooths a finished picture by blurring each edge along itself, for renderers that cannot afford several samples.

#ifdef VERTEX

layout(location = 0) in vec2 position;
out vec2 place;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    place = position * 0.5 + 0.5;
}

#else

in vec2 place;
uniform sampler2D picture;
uniform vec4 pixel; // Its size, in the first two.
out vec4 result;

const float leastContrast = 0.08;
const float longestReach = 1.5;

// Each corner is the mean of four pixels. Green stands in for brightness.
float Corner(float x, float y) { return texture(picture, place + vec2(x, y) * pixel.xy).g; }

void main() {
    float rising = Corner(0.5, 0.5) - Corner(-0.5, -0.5);
    float falling = Corner(0.5, -0.5) - Corner(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    // The nearer to level or upright an edge runs, the longer its steps, and the farther the blur has to reach.
    vec2 reach = clamp(along * 0.5 / (min(size.x, size.y) + leastContrast), -longestReach, longestReach);
    reach *= step(leastContrast, max(size.x, size.y)) * pixel.xy;
    result = 0.5 * (texture(picture, place + reach) + texture(picture, place - reach));
}

#endif
