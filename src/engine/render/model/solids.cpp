/*
 * Builds the surfaces of all basic shapes from formulas. Most functions hand Grid a rule that
 * gives the point for a row and a column, and Grid joins neighbours into triangles without caring
 * which way they face or whether they have any area. Many shapes rely on that: they place whole
 * rows on one spot to close an end or to give an edge two normals. Tidy later drops the empty
 * triangles and turns the others to agree with their normals, so the normals must point outwards.
 * Ellipse and Star make outlines, which Slab and Patch fill.
 */
#include "engine/render/model/solids.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

namespace scrimo {
namespace {

constexpr float fullTurn = 2 * pi;
constexpr float quarterTurn = pi / 2;
// Flat marks lie in the xy plane and look along +z, against the direction in which paint is
// projected.
constexpr Vec3 facing{0, 0, 1};

// Converted before dividing, as whole numbers would give 0 for each part short of the whole. The
// whole must not be 0.
float Share(std::size_t part, std::size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }
Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }
/// The exponent of a superellipse.
float Power(float square) { return 2 + 4 * square; }
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// A zero vector comes back unchanged instead of turning into NaN. Stroke relies on this at its
// ends, where one of the two directions is missing.
template <class Vector> Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

/// A sheet of quads between rows x columns points.
template <class PointAt> Surface Grid(std::size_t rows, std::size_t columns, PointAt pointAt) {
    // Needs at least two rows and two columns, since the uv divides by one less. Points are made
    // row by row, an order that Tube depends on. Closed shapes repeat their first column as the
    // last, so that the uv can run from 0 to 1 without jumping back.
    Surface surface;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            Surface::Point point = pointAt(row, column);
            point.uv = {Share(column, columns - 1), 1 - Share(row, rows - 1)};
            surface.points.push_back(point);
            if (row == 0 || column == 0) {
                continue;
            }
            const auto here = static_cast<std::uint32_t>(row * columns + column);
            const auto below = static_cast<std::uint32_t>(here - columns);
            // With 5 columns, the point at row 1, column 1 is number 6 and closes the quad 6, 1,
            // 0, 5 with the triangles 6 1 0 and 6 0 5.
            surface.triangles.insert(surface.triangles.end(), {here, below, below - 1, here, below - 1, here - 1});
        }
    }
    return surface;
}

// A smooth curve through the keys, where a place of 1.5 lies midway between keys 1 and 2. The
// slope at an inner key comes from its two neighbours, and at an end from the one span there. Two
// keys give a straight line and one key a constant.
template <class Value> Value Spline(std::span<const Value> keys, float place) {
    const int last = static_cast<int>(keys.size()) - 1;
    // The last key belongs to the span before it, with t = 1. A place just outside the keys
    // extends the nearest span, which Tube uses to find its direction at the ends.
    const int index = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    const float t = place - static_cast<float>(index);
    const Value from = keys[index];
    const Value to = keys[std::min(index + 1, last)];
    const Value leave = index > 0 ? (to - keys[index - 1]) * 0.5f : to - from;
    const Value arrive = index + 2 <= last ? (keys[index + 2] - from) * 0.5f : to - from;
    return from +
           t * (leave + t * (3.f * (to - from) - 2.f * leave - arrive + t * (2.f * (from - to) + leave + arrive)));
}

// The mean of the corners, around which Slab and Patch spread their triangles. Each corner should
// be visible from it, or the triangles overlap.
Vec2 Centre(std::span<const Vec2> outline) {
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(outline.size());
}

} // namespace

void Surface::Transform(const Mat4& matrix) {
    // Normals need the inverse transpose to stay at right angles to a stretched surface: doubling
    // x turns the normal (1, 1, 0) towards (0.5, 1, 0). The matrix must have an inverse, so no
    // axis may be scaled to 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = Vec3(matrix * glm::vec4(point.position, 1));
        point.normal = Unit(forNormals * point.normal);
    }
}

void Surface::Roughen(float amount) {
    for (Point& point : points) {
        // The shift depends only on the rounded position, so points that coincide move together
        // and seams stay closed. The small addend moves the rounding limits off even coordinates
        // such as 0.01, where noise could split a pair. No axis moves by more than the amount.
        const Vec3 cell = glm::round(point.position * 50.f + 0.013f);
        const Vec3 phase{glm::dot(cell, {1.7f, 9.2f, 4.3f}), glm::dot(cell, {8.3f, 2.8f, 5.1f}),
                         glm::dot(cell, {3.1f, 6.7f, 7.9f})};
        point.position += glm::sin(phase) * amount;
    }
}

void Surface::Facet() {
    // Must come first: the normals below follow the order of the corners, which Tidy makes agree
    // with the old normals.
    Tidy();
    std::vector<Point> corners;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const Vec3 origin = points[triangles[first]].position;
        const Vec3 normal = Unit(
            glm::cross(points[triangles[first + 1]].position - origin, points[triangles[first + 2]].position - origin));
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            // Each triangle gets three points of its own, so that no normal is shared: a quad of 4
            // points becomes 6.
            corners.push_back(points[triangles[corner]]);
            corners.back().normal = normal;
        }
    }
    points = std::move(corners);
    // There are now as many points as there were corners, in the same order, so the triangles
    // simply count up.
    std::iota(triangles.begin(), triangles.end(), 0u);
}

void Surface::Tidy() {
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const std::uint32_t a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
        const Vec3 along = points[b].position - points[a].position;
        const Vec3 across = points[c].position - points[a].position;
        const Vec3 area = glm::cross(along, across);
        // The limit grows with the size of the triangle, so small ones with a good shape survive.
        // With legs of 1 and 0.00005 at a right angle, the area term is 0.00005 against a limit of
        // about 0.0001, and the triangle goes. Points are left in place even if nothing uses them,
        // so indices held elsewhere stay valid.
        if (glm::length(area) <= 1e-4f * (glm::dot(along, along) + glm::dot(across, across)) + 1e-10f) {
            continue;
        }
        const bool agrees = glm::dot(area, points[a].normal + points[b].normal + points[c].normal) >= 0;
        kept.insert(kept.end(), {a, agrees ? b : c, agrees ? c : b});
    }
    triangles = std::move(kept);
}

namespace solids {

Surface Ball(Vec3 radii, float square, float taper, int sides) {
    const float power = Power(square);
    const std::size_t bands = std::max(2, (sides * 5 + 4) / 8);
    Surface ball = Grid(bands + 1, sides + 1, [&](std::size_t row, std::size_t column) {
        // Rows climb from the lower pole to the upper one, and all the points of a pole row
        // coincide.
        const Vec2 rise = OnCircle((2 * Share(row, bands) - 1) * quarterTurn);
        const Vec2 around = OnCircle(Share(column, sides) * fullTurn);
        const Vec3 direction{around.y * rise.x, rise.y, around.x * rise.x};
        const Vec3 powers = glm::pow(glm::abs(direction), Vec3(power));
        // Pushes the direction out to where the powers of x, y and z sum to 1. At square 0 this is
        // a sphere, with 0.58 for each coordinate on the diagonal; at square 1 the power is 6 and
        // they reach 0.83, close to a cube's corner.
        const Vec3 point = direction / std::pow(powers.x + powers.y + powers.z, 1 / power);
        const Vec3 slope = glm::sign(point) * glm::pow(glm::abs(point), Vec3(power - 1));
        // A positive taper narrows the top: 0.3 gives a girth of 0.7 at the top and 1.3 at the
        // bottom. The normal's y below makes up for that slant.
        const float girth = 1 - taper * point.y;
        return Surface::Point{point * Vec3(girth, 1, girth),
                              {slope.x, slope.y * girth + taper * (slope.x * point.x + slope.z * point.z), slope.z}};
    });
    // Scaling comes last and also brings the normals to unit length, which they do not have until
    // here.
    ball.Transform(glm::scale(Mat4(1), radii));
    return ball;
}

Surface Box(Vec3 size, float rounding, int steps) {
    // Limited to half the shortest side, or the core would turn negative and the corners would
    // cross. A box of 2 x 1 x 1 with a rounding of 0.8 uses 0.5 and keeps a core of 0.5 along x.
    rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.f - rounding;
    const std::size_t perCorner = steps + 1;
    // Eight octants of a ball pulled apart, closed by a first and a last row at the centres of the two lids.
    const std::size_t rows = 2 * perCorner + 2;
    return Grid(rows, 4 * perCorner + 1, [&](std::size_t row, std::size_t column) {
        const float side = row < rows / 2 ? -1.f : 1.f;
        const std::size_t fromLid = std::min(row, rows - 1 - row);
        if (fromLid == 0) {
            return Surface::Point{{0, side * size.y / 2, 0}, {0, side, 0}};
        }
        // The last column wraps round to corner 0 and closes the box. The flat sides are the quads
        // between the last column of one corner and the first of the next.
        const std::size_t corner = column / perCorner % 4;
        const Vec2 rise = OnCircle(side * Share(perCorner - fromLid, steps) * quarterTurn);
        const Vec2 around = OnCircle((static_cast<float>(corner) + Share(column % perCorner, steps)) * quarterTurn);
        const Vec3 normal{around.x * rise.x, rise.y, around.y * rise.x};
        const Vec3 octant{corner == 0 || corner == 3 ? 1 : -1, side, corner < 2 ? 1 : -1};
        // With no rounding, the points of a corner share one place but keep their separate
        // normals, which gives sharp edges.
        return Surface::Point{core * octant + normal * rounding, normal};
    });
}

Surface Lathe(std::span<const Vec2> profile, float square, int sides) {
    constexpr float sharpBend = 0.55f; // The cosine of the largest bend that is still smoothed over.
    std::vector<std::pair<Vec2, Vec2>> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // Profile points are radius and height, and the outside lies to the right of the path.
        // Looking one point ahead requires at least two points.
        const auto normalAfter = [&](std::size_t at) { return RightOf(Unit(profile[at + 1] - profile[at])); };
        const Vec2 before = normalAfter(i > 0 ? i - 1 : 0);
        const Vec2 after = i + 1 < profile.size() ? normalAfter(i) : before;
        // A bend of 45 degrees has a cosine of 0.71 and gets one ring with a blended normal. A
        // right angle has 0 and gets two rings in the same place, one for each side of the edge.
        if (glm::dot(before, after) > sharpBend) {
            rings.emplace_back(profile[i], Unit(before + after));
        } else {
            rings.emplace_back(profile[i], before);
            rings.emplace_back(profile[i], after);
        }
    }
    return Grid(rings.size(), sides + 1, [&](std::size_t row, std::size_t column) {
        const auto [point, normal] = rings[row];
        // Half a side is added so that flats, not corners, face the axes: with 4 sides the corners
        // stand at 45 degrees.
        const Vec2 around = OnCircle((Share(column, sides) + Share(1, 2 * sides)) * fullTurn);
        const Vec2 powers = glm::pow(glm::abs(around), Vec2(Power(square)));
        const Vec2 place = around * point.x / std::pow(powers.x + powers.y, 1 / Power(square));
        const Vec2 outward = Unit(glm::sign(around) * glm::pow(glm::abs(around), Vec2(Power(square) - 1))) * normal.x;
        return Surface::Point{{place.y, point.y, place.x}, {outward.y, normal.y, outward.x}};
    });
}

Surface Tube(std::span<const Vec3> path, std::span<const float> radii, Vec2 section, int sides) {
    const auto spans = static_cast<float>(path.size() - 1);
    // A path of two points is straight and needs no rows between its ends. Other paths get rows by
    // the number of sides: 8 sides give 2 for each span.
    const std::size_t stretches = path.size() == 2 ? 1 : (path.size() - 1) * std::max(1, (sides + 2) / 4);
    const std::size_t capRows = std::max(1, sides / 4);
    // Carried from row to row and only straightened against the new direction, so the tube does
    // not twist along its path. This works because Grid asks for the rows in order.
    Vec3 across{1, 0, 0};
    return Grid(stretches + 1 + 2 * capRows, sides + 1, [&](std::size_t row, std::size_t column) {
        const std::size_t station = std::clamp(row, capRows, capRows + stretches) - capRows;
        const float along = Share(station, stretches);
        const float place = along * spans;
        const Vec3 ahead = Unit(Spline(path, place + 0.01f) - Spline(path, place - 0.01f));
        // Nearly parallel to the path, it would leave almost nothing after the projection below,
        // so another axis takes over.
        if (std::abs(glm::dot(across, ahead)) > 0.99f) {
            across = {0, 0, 1};
        }
        across = Unit(across - ahead * glm::dot(across, ahead));
        const Vec3 up = glm::cross(ahead, across);

        // Zero along the path, and counting outwards in the caps. With a path of two points and 8
        // sides, the six rows give -2, -1, 0, 0, 1, 2, and the outermost ones meet in a tip one
        // radius beyond the end.
        const float overEnd = static_cast<float>(row) - static_cast<float>(station + capRows);
        const Vec2 cap = OnCircle(overEnd / static_cast<float>(capRows) * quarterTurn);
        const Vec2 around = OnCircle(Share(column, sides) * fullTurn);
        const Vec2 offset = around * section;
        // Divided where the offset is multiplied, so that the normal fits an oval section. Neither
        // side of the section may be 0.
        const Vec2 outward = Unit(around / section);
        // The radii are spread evenly over the path, whatever its number of points. Their curve
        // can swing below 0 between keys, hence the limit.
        const float radius = std::max(0.f, Spline(radii, along * static_cast<float>(radii.size() - 1)));
        return Surface::Point{Spline(path, place) +
                                  ((across * offset.x + up * offset.y) * cap.x + ahead * cap.y) * radius,
                              (across * outward.x + up * outward.y) * cap.x + ahead * cap.y};
    });
}

Surface Ring(float radius, Vec2 thickness, int sides, int tubeSides) {
    return Grid(tubeSides + 1, sides + 1, [&](std::size_t row, std::size_t column) {
        const Vec2 tube = OnCircle(Share(row, tubeSides) * fullTurn);
        const Vec2 around = OnCircle(Share(column, sides) * fullTurn);
        const Vec2 normal = Unit(tube / thickness);
        // The radius runs to the middle of the tube: with 1 and a thickness of 0.2, the ring
        // reaches from 0.8 to 1.2.
        const float reach = radius + tube.x * thickness.x;
        return Surface::Point{{around.y * reach, tube.y * thickness.y, around.x * reach},
                              {around.y * normal.x, normal.y, around.x * normal.x}};
    });
}

Surface Slab(std::span<const Vec2> outline, float thickness) {
    const Vec2 centre = Centre(outline);
    return Grid(3, outline.size() + 1, [&](std::size_t row, std::size_t column) {
        // The first and last rows gather at the centre of the back and the front, and the middle
        // row is the rim at z = 0. The slab is thus thickest at its centre and thins out towards
        // the rim.
        const float side = static_cast<float>(row) - 1;
        if (side != 0) {
            return Surface::Point{{centre, side * thickness / 2}, {0, 0, side}};
        }
        const std::size_t count = outline.size();
        const Vec2 point = outline[column % count];
        const Vec2 normal = RightOf(
            Unit(Unit(outline[(column + 1) % count] - point) + Unit(point - outline[(column + count - 1) % count])));
        // Flipped if it points inwards, so the outline may run either way round.
        return Surface::Point{{point, 0}, {glm::dot(normal, point - centre) < 0 ? -normal : normal, 0}};
    });
}

Surface Sheet(Vec2 size) {
    constexpr float largestCell = 3;
    // At least one cell each way, and none larger than 3 units: a sheet of 7 x 2 gets 3 x 1 cells.
    const glm::ivec2 cells = glm::max(glm::ceil(size / largestCell), 1.f);
    return Grid(cells.y + 1, cells.x + 1, [&](std::size_t row, std::size_t column) {
        const Vec2 place = (Vec2(Share(column, cells.x), Share(row, cells.y)) - 0.5f) * size;
        return Surface::Point{{place.x, 0, place.y}, axis::up};
    });
}

Surface Patch(std::span<const Vec2> outline, int rings) {
    const Vec2 centre = Centre(outline);
    return Grid(rings + 1, outline.size() + 1, [&](std::size_t row, std::size_t column) {
        // Row 0 lies entirely on the centre and the last row on the outline; the extra column
        // repeats the first corner to close the patch.
        return Surface::Point{{glm::mix(centre, outline[column % outline.size()], Share(row, rings)), 0}, facing};
    });
}

Surface Stroke(std::span<const Vec2> path, float width) {
    const std::size_t last = path.size() - 1;
    // One more row beyond each end narrows to a blunt tip.
    return Grid(path.size() + 2, 2, [&](std::size_t row, std::size_t column) {
        const std::size_t at = std::clamp<std::size_t>(row, 1, path.size()) - 1;
        const Vec2 arriving = Unit(path[at] - path[at > 0 ? at - 1 : 0]);
        const Vec2 leaving = Unit(path[std::min(at + 1, last)] - path[at]);
        const Vec2 ahead = Unit(arriving + leaving);
        // Widens the stroke at a bend to keep its breadth: a right angle gives 1 / 0.71 = 1.41,
        // and the limit of 0.5 stops sharper bends at twice the width. At the two ends it is 1.
        const float mitre = 1 / std::max({0.5f, glm::dot(ahead, arriving), glm::dot(ahead, leaving)});
        const float overEnd = static_cast<float>(row) - static_cast<float>(at + 1);
        // A stroke 0.02 wide ends in a tip 0.009 wide, 0.008 beyond its last point.
        const float side = (column == 0 ? -0.5f : 0.5f) * (overEnd == 0 ? mitre : 0.45f);
        return Surface::Point{{path[at] + (RightOf(ahead) * side + ahead * overEnd * 0.4f) * width, 0}, facing};
    });
}

Surface Haze(Vec2 radii, float core, int sides) {
    // Solid out to the core, then fading to nothing at the edge. A core of 0.2 puts the third ring
    // at 0.2 + 0.8 * 0.45 = 0.56, where the opacity is 0.3.
    const float reach[] = {0, core, glm::mix(core, 1.f, 0.45f), 1};
    const float opacity[] = {1, 1, 0.3f, 0};
    return Grid(4, sides + 1, [&](std::size_t row, std::size_t column) {
        return Surface::Point{
            {OnCircle(Share(column, sides) * fullTurn) * radii * reach[row], 0}, facing, {}, opacity[row]};
    });
}

std::vector<Vec2> Ellipse(Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    // The first point is not repeated at the end, because the functions that fill an outline wrap
    // round by themselves.
    for (int i = 0; i < sides; ++i) {
        outline.push_back(OnCircle(Share(i, sides) * fullTurn) * radii);
    }
    return outline;
}

std::vector<Vec2> Star(int rays, float outer, float inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * rays; ++i) {
        // Starts at a quarter turn, so that the first ray points up. Five rays give 10 points, 36
        // degrees apart, with the outer and inner radius in turn.
        outline.push_back(OnCircle(quarterTurn + Share(i, 2 * rays) * fullTurn) * (i % 2 == 0 ? outer : inner));
    }
    return outline;
}

} // namespace solids
} // namespace scrimo
