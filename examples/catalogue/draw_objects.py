#!/usr/bin/env python3
"""Writes the example catalogue: four text objects, four bitmap objects (their
shapes at twice the size, on coloured or white backgrounds, in 24-bit and
16-colour files) and the two list files with paths relative to this folder, and
the same two lists for the examples folder above it."""
import os
import struct

SHAPES = {
    "cross": ["001100", "001100", "111111", "111111", "001100", "001100"],
    "ring": ["111111", "100001", "100001", "100001", "100001", "111111"],
    "tee": ["111111", "111111", "001100", "001100", "001100", "001100"],
    "corner": ["11000000"] * 6 + ["11111111"] * 2,
}
# Bitmap name, shape, background colour (r, g, b), bits per pixel.
BITMAPS = [
    ("cross", "cross", (255, 255, 255), 24),
    ("ring", "ring", (200, 230, 255), 24),
    ("tee", "tee", (255, 255, 255), 4),
    ("corner", "corner", (255, 255, 160), 4),
]


def doubled(rows):
    out = []
    for row in rows:
        wide = "".join(ch * 2 for ch in row)
        out += [wide, wide]
    return out


def bmp(rows, background, bits):
    height, width = len(rows), len(rows[0])
    palette = b""
    if bits == 24:
        stride = (width * 3 + 3) // 4 * 4
        data = b""
        for row in reversed(rows):
            line = b"".join(bytes((0, 0, 0)) if ch == "1" else bytes(background[::-1]) for ch in row)
            data += line + b"\0" * (stride - len(line))
    else:
        # Index 0 black, 1 the background, the rest grey.
        colours = [(0, 0, 0), background] + [(128, 128, 128)] * 14
        palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in colours)
        stride = ((width + 1) // 2 + 3) // 4 * 4
        data = b""
        for row in reversed(rows):
            idx = [0 if ch == "1" else 1 for ch in row] + [0]
            line = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, width, 2))
            data += line + b"\0" * (stride - len(line))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       16 if bits == 4 else 0, 0)
    return header + info + palette + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    text_lines = []
    for name, rows in SHAPES.items():
        with open(os.path.join(here, "text", name + ".obj"), "w", newline="\n") as f:
            f.write("\n".join(rows) + "\n")
        text_lines.append("text\\" + name + ".obj\n")
    bitmap_lines = []
    for name, shape, background, bits in BITMAPS:
        with open(os.path.join(here, "bitmaps", name + ".bmp"), "wb") as f:
            f.write(bmp(doubled(SHAPES[shape]), background, bits))
        bitmap_lines.append("bitmaps\\" + name + ".bmp\n")
    # The same lists for a start in this folder and in the examples folder above it.
    for folder, prefix in ((here, ""), (os.path.dirname(here), "catalogue\\")):
        with open(os.path.join(folder, "morvek_obj_t.lst"), "w", newline="\n") as f:
            f.writelines(prefix + line for line in text_lines)
        with open(os.path.join(folder, "morvek_obj_b.lst"), "w", newline="\n") as f:
            f.writelines(prefix + line for line in bitmap_lines)


if __name__ == "__main__":
    main()
