#!/usr/bin/env python3
"""Draws the sample service's pictures (flat shapes over gradients) as small PNG files.

Run from this folder: ./make-images.py. Output is deterministic, so re-running changes nothing.
"""
import hashlib
import struct
import zlib

PALETTE = [(77, 184, 158), (255, 192, 66), (236, 104, 86), (88, 132, 220), (150, 102, 204),
           (46, 160, 200), (240, 140, 60), (110, 170, 80)]


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def seed_of(name):
    return int(hashlib.sha1(name.encode()).hexdigest(), 16)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def scene(name, width, height, kind):
    seed = seed_of(name)
    top = PALETTE[seed % len(PALETTE)]
    bottom = mix(PALETTE[(seed // 8) % len(PALETTE)], (255, 255, 255), 0.35)
    sun = (width * (0.2 + (seed % 60) / 100), height * 0.35, min(width, height) * 0.16)
    towers = [((seed >> (4 * i)) % 7 + 2) / 10 for i in range(12)]

    def pixel(x, y):
        colour = mix(top, bottom, y / height)
        if kind == "icon":
            cx, cy, r = width / 2, height / 2, width * 0.42
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d > r * r:
                return (255, 255, 255)
            if abs(x - cx) < r * 0.45 and abs(y - cy) < r * 0.12 + (seed % 3) * r * 0.1:
                return (255, 255, 255)
            return colour
        if kind == "qr":
            cell = width // 20
            gx, gy = x // cell, y // cell
            corner = (gx < 6 and gy < 6) or (gx > 13 and gy < 6) or (gx < 6 and gy > 13)
            if corner:
                ring = max(abs(gx % 14 - 2.5), abs(gy % 14 - 2.5))
                return (0, 0, 0) if ring > 2 or ring < 1.5 else (255, 255, 255)
            bit = seed_of("%s-%d-%d" % (name, gx, gy)) & 1
            return (0, 0, 0) if bit else (255, 255, 255)
        if (x - sun[0]) ** 2 + (y - sun[1]) ** 2 < sun[2] ** 2:
            return (255, 236, 170)
        column = int(x / width * len(towers))
        if y > height * (1 - towers[column] * 0.7) and (x % (width // len(towers))) > 3:
            return mix(colour, (40, 50, 70), 0.55)
        if y > height * 0.88:
            return mix((40, 90, 140), (255, 255, 255), ((x + y) % 9) / 30)
        return colour

    write_png(name + ".png", width, height, pixel)


def main():
    for i in range(1, 13):
        scene("banner-%d" % i, 300, 150, "scene")
    for icon in ["show", "hotel", "shopping", "travel", "card", "transport", "web", "food", "visa",
                 "translate", "money", "medical", "lost", "car", "heritage", "night"]:
        scene("icon-" + icon, 64, 64, "icon")
    for item, count in [("show", 3), ("food", 2), ("hotel", 3), ("shop", 2), ("travel", 2),
                        ("special", 2), ("expo", 2), ("venue", 2), ("rule", 1), ("person", 2)]:
        for i in range(1, count + 1):
            scene("item-%s-%d" % (item, i), 160, 120, "scene")
    for cate in ["501", "502", "503", "504"]:
        scene("card-" + cate, 64, 64, "icon")
    scene("qr", 160, 160, "qr")


if __name__ == "__main__":
    main()
