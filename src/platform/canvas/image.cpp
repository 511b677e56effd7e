#include "platform/canvas/image.h"

namespace {

void PaintSliced(const Painter& painter, const Rect& area, const Sprite& sprite, Color color) {
    const Texture& texture = *sprite.texture;
    const float corner = std::min({sprite.border, area.width / 2, area.height / 2});
    const Rect inner = area.Grown(-corner);
    const Vec2 inset{sprite.border / texture.width, sprite.border / texture.height};
    const Vec2 points[] = {area.Min(), inner.Min(), inner.Max(), area.Max()};
    const Vec2 uvs[] = {{0, 0}, inset, Vec2{1, 1} - inset, {1, 1}};

    const auto slice = [](const Vec2* cuts, int column, int row) {
        return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Picture({slice(points, column, row), slice(uvs, column, row)}, texture, color);
        }
    }
}

}  // namespace

Image::Image(Color color, Sprite sprite) : color(color), sprite(std::move(sprite)) {
    pointerTarget = true;
}

void Image::Paint(const Painter& painter, const Rect& area) {
    if (area.width <= 0 || area.height <= 0 || !painter.Reaches(area, 0)) return;

    const Color tinted = color * Tint();
    if (!sprite.texture) {
        painter.Fill(area, tinted);
    } else if (sprite.border > 0) {
        PaintSliced(painter, area, sprite, tinted);
    } else {
        const Rect shown = preserveAspect ? FitInside(area, *sprite.texture) : area;
        painter.Picture({shown, {0, 0, 1, 1}}, *sprite.texture, tinted);
    }
}
