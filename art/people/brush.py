"""Soft and hard brushes over a patch of texels that each know their place (x, y) in a drawing."""

import numpy as np

from shapes import ramp, spline, vec


class Canvas:
    """Paints into `pixels` in place. Brushes return a coverage from 0 to 1 for every texel;
    `blur` is the width of a hard edge, about one texel."""

    def __init__(self, pixels, x, y, blur, mask=1):
        self.pixels, self.x, self.y, self.blur, self.mask = pixels, x, y, blur, mask

    def paint(self, colour, coverage):
        self.pixels += (vec(*colour) - self.pixels) * (coverage * self.mask)[..., None]

    def inside(self, depth):
        """A hard edge where `depth` passes zero."""
        return ramp(-self.blur, self.blur, depth)

    def glow(self, x, y, half_width, half_height):
        return np.exp(-(((self.x - x) / half_width) ** 2) - ((self.y - y) / half_height) ** 2)

    def disc(self, x, y, radius):
        return self.inside(radius - np.hypot(self.x - x, self.y - y))

    def line(self, knots):
        """A hard stroke through knots of (x, y, radius)."""
        dabs = spline(knots, 24 * len(knots))
        return self.inside(
            np.max([r - np.hypot(self.x - x, self.y - y) for x, y, r in dabs], axis=0)
        )

    def airbrush(self, knots, radius):
        """A soft stroke through knots of (x, y) that fades towards both ends."""
        dabs = spline(knots, 120)
        pressures = np.sin(np.linspace(0.25, np.pi - 0.25, len(dabs))) ** 0.7
        return np.max(
            [self.glow(x, y, radius, radius) * p for (x, y), p in zip(dabs, pressures)], axis=0
        )
