#!/usr/bin/env python3
"""Draws the bundled pictures and synthesises the bundled sounds.

Run from the project root; writes into resources/Pictures and resources/Sound.
"""
import math
import os
import struct
import wave
import zlib

import drawings

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a)"""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def led(colour):
    """A round lamp with a soft highlight, 150 x 150."""
    size = 150
    centre = size / 2 - 0.5
    radius = size * 0.42

    def pixel(x, y):
        d = math.hypot(x - centre, y - centre)
        if d > radius + 1:
            return (0, 0, 0, 0)
        edge = max(0.0, min(1.0, radius + 1 - d))
        glow = math.hypot(x - centre + radius * 0.35, y - centre + radius * 0.35) / (radius * 1.6)
        shade = max(0.35, 1.0 - glow * 0.65)
        r, g, b = (min(255, int(c * shade + 60 * (1 - glow) ** 3)) for c in colour)
        if d > radius - 6:
            r, g, b = (int(c * 0.55) for c in (r, g, b))
        return (r, g, b, int(255 * edge))

    return size, size, pixel


PICTURES = {
    "LedOff.png": led((120, 120, 120)),
    "LedGreen.png": led((40, 200, 60)),
    "LedRed.png": led((220, 40, 40)),
    "LedBlue.png": led((50, 110, 230)),
}
PICTURES.update(drawings.PICTURES)

# (file, [(frequency Hz, seconds)]): a short rising chime, a falling one, a triple beep.
SOUNDS = {
    "Connected.wav": [(660, 0.12), (880, 0.18)],
    "Diconnect.wav": [(880, 0.12), (660, 0.18)],
    "Configuration.wav": [(990, 0.08), (0, 0.05), (990, 0.08), (0, 0.05), (1320, 0.16)],
}


def write_wav(path, notes, rate=22050):
    frames = bytearray()
    for frequency, seconds in notes:
        count = int(rate * seconds)
        for i in range(count):
            fade = min(1.0, i / (rate * 0.01), (count - i) / (rate * 0.02))
            value = math.sin(2 * math.pi * frequency * i / rate) * 0.45 * fade if frequency else 0
            frames += struct.pack("<h", int(value * 32767))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def main():
    os.makedirs(os.path.join(ROOT, "Pictures"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Sound"), exist_ok=True)
    for name, (width, height, pixel) in PICTURES.items():
        write_png(os.path.join(ROOT, "Pictures", name), width, height, pixel)
    for name, (width, height, pixel) in drawings.JPEGS.items():
        drawings.write_jpeg(os.path.join(ROOT, "Pictures", name), width, height, pixel)
    for name, notes in SOUNDS.items():
        write_wav(os.path.join(ROOT, "Sound", name), notes)


if __name__ == "__main__":
    main()
