# SPDX-License-Identifier: MIT
"""A picture of part of the screen, as ImageMagick's import gives it."""

# A pixel is ink, part of a caption or an outline, when its channels
# average darker than this.
INK_LEVEL = 110


class Shot:
    """The place of the picture on the screen and its RGB pixels."""

    def __init__(self, left, top, ppm):
        magic, size, depth, pixels = ppm.split(b"\n", 3)
        if magic != b"P6" or depth != b"255":
            raise ValueError("not an 8-bit binary PPM picture")
        self.left, self.top = left, top
        self.width, self.height = map(int, size.split())
        self.pixels = pixels
        self.ppm = ppm

    def pixel(self, x, y):
        """The colour at (x, y) from the picture's top-left corner."""
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def differing_pixels(self, other):
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        return sum(1 for i in range(0, len(self.pixels), 3) if self.pixels[i:i + 3] != other.pixels[i:i + 3])

    def ink_runs(self, vertical=False, span=None, gap=5):
        """Runs of columns (or, vertical, of rows) that hold ink, as (first,
        last) from the picture's corner. Runs closer than gap are one run, so
        that a caption comes out as one run. span, (first, last), limits the
        rows (or columns) looked at."""
        length, across = (self.height, self.width) if vertical else (self.width, self.height)
        first_across, last_across = span or (0, across - 1)
        runs = []
        for i in range(length):
            inked = any(sum(self.pixel(j, i) if vertical else self.pixel(i, j)) < 3 * INK_LEVEL
                        for j in range(first_across, last_across + 1))
            if not inked:
                continue
            if runs and i - runs[-1][1] <= gap:
                runs[-1][1] = i
            else:
                runs.append([i, i])
        return [tuple(run) for run in runs]
