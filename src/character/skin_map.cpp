/*
 * Finds out which part of the body each texel of a skin texture paints. `Unwrap` rasterises the
 * mesh's triangles in texture space and records a body point for each texel they cover, then
 * widens the covered area a little. `SkinMap::Chart` averages the upper arms' texels into a
 * reference skin colour, and sorts all texels into patches by their body points. One texel index
 * serves pixels, points and patches alike, which is why the texture must be square.
 */
#include "character/skin_map.h"

#include "platform/core/lists.h"

namespace {

/// How far outside a triangle a texel may lie, in barycentric terms. It closes the seams.
constexpr float SeamTolerance = 0.02f;
constexpr int DilatePasses = 2;
constexpr int MinSkinTexels = 20;

// Brings coordinates from a repeated texture back into the range from 0 up to 1: (1.25, -0.25)
// becomes (0.25, 0.75), and exactly 1 becomes 0.
Vec2 Wrap(Vec2 uv) {
    return {uv.x - std::floor(uv.x), uv.y - std::floor(uv.y)};
}

/// The body point on which each texel of a square texture is painted.
class TexelPoints {
public:
    struct Corner {
        Vec2 uv;
        Vec3 point;
    };

    explicit TexelPoints(int texW) : texW(texW), pos(texW * texW), covered(texW * texW) {}

    // Each texel in the triangle's bounding box gets three corner weights that add up to 1, and
    // its body point is the corners' points mixed by them. Where triangles overlap, the last one
    // drawn wins.
    void Raster(const Corner& first, const Corner& second, const Corner& third) {
        const Vec2 a = Wrap(first.uv) * texW;
        const Vec2 b = Wrap(second.uv) * texW;
        const Vec2 c = Wrap(third.uv) * texW;
        // Twice the signed area. Dividing by it cancels the sign, so both winding orders work, and
        // a triangle with almost no area is skipped before the division.
        const float area = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::abs(area) < 1e-6f) return;

        const auto [left, right] = Span(a.x, b.x, c.x);
        const auto [bottom, top] = Span(a.y, b.y, c.y);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                // Measured from the texel's centre. For a = (4, 0), b = (0, 4), c = (0, 0) the
                // area is 16, and texel (0, 0) gets the weights 0.125, 0.125 and 0.75.
                const Vec2 d = Vec2{column + 0.5f, row + 0.5f} - c;
                const float wa = ((b.y - c.y) * d.x + (c.x - b.x) * d.y) / area;
                const float wb = ((c.y - a.y) * d.x + (a.x - c.x) * d.y) / area;
                const float wc = 1 - wa - wb;
                if (std::min({wa, wb, wc}) < -SeamTolerance) continue;

                const int texel = row * texW + column;
                pos[texel] = first.point * wa + second.point * wb + third.point * wc;
                covered[texel] = true;
            }
        }
    }

    /// Grows the covered area by one texel, so that filtering at an island's edge finds its paint.
    void Dilate() {
        constexpr std::pair<int, int> Neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

        // Only texels covered before this pass may spread. Without the copy, a newly filled texel
        // would feed the next one and paint would run across the whole row.
        const std::vector<bool> before = covered;
        for (int row = 0; row < texW; ++row) {
            for (int column = 0; column < texW; ++column) {
                const int texel = row * texW + column;
                for (const auto& [across, up] : Neighbours) {
                    if (covered[texel]) break;
                    // Checked by column and row, because index arithmetic alone would step from a
                    // row's first texel to the end of the row before.
                    if (!Inside(column + across) || !Inside(row + up)) continue;

                    const int neighbour = texel + up * texW + across;
                    // The point counts only once `covered` is set. An uncovered neighbour leaves
                    // the flag false, and the next neighbour overwrites the point.
                    pos[texel] = pos[neighbour];
                    covered[texel] = before[neighbour];
                }
            }
        }
    }

    /// Null for a texel that is on no part of the body.
    const Vec3* At(int texel) const { return covered[texel] ? &pos[texel] : nullptr; }

private:
    bool Inside(int line) const { return line >= 0 && line < texW; }

    // Clamped to the texture. At a width of 8, corners at 3.2, 7.6 and 5 span 3 to 8, cut to 3 to
    // 7.
    std::pair<int, int> Span(float a, float b, float c) const {
        return {std::max(0, FloorToInt(std::min({a, b, c}))),
                std::min(texW - 1, CeilToInt(std::max({a, b, c})))};
    }

    int texW;
    std::vector<Vec3> pos;
    std::vector<bool> covered;
};

TexelPoints Unwrap(const Mesh& mesh, const std::vector<Vec3>& points, int texW) {
    const auto corner = [&](std::size_t i) {
        return TexelPoints::Corner{mesh.uvs[mesh.indices[i]], points[mesh.indices[i]]};
    };

    TexelPoints texels(texW);
    // Indices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        texels.Raster(corner(i), corner(i + 1), corner(i + 2));
    }
    for (int pass = 0; pass < DilatePasses; ++pass) texels.Dilate();
    return texels;
}

std::optional<Color> UpperArmColor(const Texture& base, const TexelPoints& texels,
                                   const Landmarks& marks) {
    // Both ends of the upper arm are left out. With `shX` at 0.2 and an arm 0.5 long, texels
    // between 0.26 and 0.425 from the middle count, on either side.
    const float inner = marks.shX + 0.06f;
    const float outer = marks.shX + 0.45f * marks.ArmLength();
    int red = 0, green = 0, blue = 0, count = 0;
    for (int texel = 0; texel < Count(base.pixels); ++texel) {
        const Vec3* point = texels.At(texel);
        if (!point || point->y < marks.hipY) continue;
        if (std::abs(point->x) < inner || std::abs(point->x) > outer) continue;

        red += base.pixels[texel].r;
        green += base.pixels[texel].g;
        blue += base.pixels[texel].b;
        ++count;
    }
    if (count < MinSkinTexels) return std::nullopt;
    // Averages and maps bytes to the range 0 to 1 in one step: a red sum of 5100 over 25 texels
    // gives 5100 / 6375 = 0.8.
    return Color{float(red), float(green), float(blue)} * (1 / (255.0f * count));
}

}  // namespace

std::optional<SkinMap> SkinMap::Chart(Texture base, const Mesh& mesh,
                                      const std::vector<Vec3>& points, const Landmarks& marks) {
    if (base.width != base.height) return std::nullopt;
    const TexelPoints texels = Unwrap(mesh, points, base.width);
    const std::optional<Color> refSkin = UpperArmColor(base, texels, marks);
    if (!refSkin) return std::nullopt;

    // `base` is moved from here, so the loop reads `map.basePx`. The first patch is the default
    // one, which gives texels off the body a place and the first comparison something to compare
    // with.
    SkinMap map{.basePx = std::move(base), .refSkin = *refSkin, .patches = {Patch{}}};
    int place = 0;
    for (int texel = 0; texel < Count(map.basePx.pixels); ++texel) {
        const Vec3* point = texels.At(texel);
        const Patch patch = point ? Patch::At(*point, marks) : Patch{};
        // Adjacent texels often share a patch, so the list is searched only when the patch
        // changes. The run off, torso, torso, off yields the places 0, 1, 1, 0.
        if (patch != map.patches[place]) place = IndexIn(map.patches, patch);
        if (place < 0) {
            place = Count(map.patches);
            map.patches.push_back(patch);
        }
        map.patchOf.push_back(place);
    }
    return map;
}
