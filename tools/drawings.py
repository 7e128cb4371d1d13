"""Tool-bar and button icons, battery gauges, start/stop arrows and the logo.

Shapes are signed distance functions (negative inside, in pixels), which gives
anti-aliased edges from one evaluation per pixel. make_resources.py writes them.
"""
import math
import struct

# ---------------------------------------------------------------- shapes


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
        return outside + min(max(dx, dy), 0.0) - radius
    return distance


def segment(ax, ay, bx, by, width):
    vx, vy = bx - ax, by - ay
    length = vx * vx + vy * vy or 1e-9

    def distance(x, y):
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / length))
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - width / 2
    return distance


def polyline(points, width):
    parts = [segment(*a, *b, width) for a, b in zip(points, points[1:])]
    return union(*parts)


def polygon(points):
    count = len(points)

    def distance(x, y):
        best = float("inf")
        inside = False
        for i in range(count):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return distance


def arc(cx, cy, r, start, end, width, steps=32):
    """Stroke along a circle from angle start to end (degrees, y down)."""
    points = []
    for i in range(steps + 1):
        angle = math.radians(start + (end - start) * i / steps)
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polyline(points, width)


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def arrow_head(tip_x, tip_y, angle, length, spread):
    """Filled triangle pointing along angle (degrees) with its tip at (tip_x, tip_y)."""
    a = math.radians(angle)
    back_x, back_y = tip_x - length * math.cos(a), tip_y - length * math.sin(a)
    nx, ny = -math.sin(a) * spread, math.cos(a) * spread
    return polygon([(tip_x, tip_y), (back_x + nx, back_y + ny), (back_x - nx, back_y - ny)])


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(background) for _ in range(width * height)]

    def fill(self, shape, colour):
        r, g, b = colour[:3]
        alpha = colour[3] / 255 if len(colour) > 3 else 1.0
        for y in range(self.height):
            for x in range(self.width):
                coverage = max(0.0, min(1.0, 0.5 - shape(x + 0.5, y + 0.5))) * alpha
                if coverage <= 0:
                    continue
                pixel = self.pixels[y * self.width + x]
                below = pixel[3] / 255
                out = coverage + below * (1 - coverage)
                for i, c in enumerate((r, g, b)):
                    pixel[i] = (c * coverage + pixel[i] * below * (1 - coverage)) / out
                pixel[3] = out * 255
        return self

    def picture(self):
        def pixel(x, y):
            return tuple(int(round(c)) for c in self.pixels[y * self.width + x])
        return self.width, self.height, pixel


# ---------------------------------------------------------------- icons (64 x 64)

INK = (50, 56, 66)
PAPER = (250, 250, 250)
BLUE = (40, 110, 200)
GREEN = (40, 160, 70)
RED = (205, 45, 40)
AMBER = (235, 170, 40)
GREY = (150, 155, 160)


def page_shape(x0=14, y0=6, x1=50, y1=58, fold=12):
    return polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])


def document(accent, lines=4):
    canvas = Canvas(64, 64)
    canvas.fill(page_shape(), INK)
    canvas.fill(page_shape(16.5, 8.5, 47.5, 55.5, 10.5), PAPER)
    canvas.fill(polygon([(38, 6), (38, 18), (50, 18)]), GREY)
    for i in range(lines):
        canvas.fill(segment(21, 26 + i * 7, 42 - (i % 2) * 6, 26 + i * 7, 3), accent)
    return canvas


def icon_open():
    canvas = Canvas(64, 64)
    canvas.fill(polygon([(4, 14), (22, 14), (27, 19), (52, 19), (52, 52), (4, 52)]),
                (190, 130, 20))
    canvas.fill(polygon([(12, 27), (61, 27), (53, 52), (4, 52)]), AMBER)
    canvas.fill(segment(14, 29, 58, 29, 2), (250, 215, 120))
    return canvas.picture()


def icon_save():
    canvas = Canvas(64, 64)
    canvas.fill(box(6, 6, 58, 58, 6), BLUE)
    canvas.fill(box(16, 6, 48, 26, 2), PAPER)
    canvas.fill(box(36, 10, 43, 22, 1), BLUE)
    canvas.fill(box(14, 35, 50, 58, 3), (215, 225, 240))
    canvas.fill(segment(20, 43, 44, 43, 2.5), GREY)
    canvas.fill(segment(20, 50, 44, 50, 2.5), GREY)
    return canvas.picture()


def icon_text():
    return document(GREY, 5).picture()


def icon_excel():
    canvas = document(GREY, 0)
    canvas.fill(box(19, 24, 45, 52, 1), GREEN)
    for i in range(1, 4):
        canvas.fill(segment(19, 24 + i * 7, 45, 24 + i * 7, 1.5), PAPER)
    canvas.fill(segment(30, 24, 30, 52, 1.5), PAPER)
    return canvas.picture()


def icon_pdf():
    canvas = document(GREY, 2)
    canvas.fill(box(10, 38, 54, 54, 3), RED)
    for points in ([(16, 50), (16, 42), (20, 42), (20, 46), (16, 46)],
                   [(26, 42), (26, 50), (29, 50), (31, 46), (29, 42), (26, 42)],
                   [(42, 42), (38, 42), (38, 50)]):
        canvas.fill(polyline(points, 2), PAPER)
    canvas.fill(segment(38, 46, 41, 46, 2), PAPER)
    return canvas.picture()


def icon_sidebar():
    canvas = Canvas(64, 64)
    canvas.fill(box(5, 9, 59, 55, 5), INK)
    canvas.fill(box(8, 17, 56, 52, 2), PAPER)
    canvas.fill(box(8, 17, 25, 52, 2), (120, 165, 220))
    for i in range(3):
        canvas.fill(segment(11, 24 + i * 7, 22, 24 + i * 7, 2.5), PAPER)
    return canvas.picture()


def icon_arrow_cycle():
    canvas = Canvas(64, 64)
    canvas.fill(arc(32, 32, 20, 200, 330, 7), GREEN)
    canvas.fill(arrow_head(55, 30, 80, 14, 9), GREEN)
    canvas.fill(arc(32, 32, 20, 20, 150, 7), BLUE)
    canvas.fill(arrow_head(9, 34, 260, 14, 9), BLUE)
    return canvas.picture()


def gear(cx, cy, outer, inner, teeth, hole):
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = outer if i % 4 in (1, 2) else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return cut(polygon(points), circle(cx, cy, hole))


def icon_config_tools():
    canvas = Canvas(64, 64)
    canvas.fill(gear(26, 28, 22, 16, 8, 7), GREY)
    canvas.fill(segment(36, 38, 56, 58, 7), INK)
    canvas.fill(cut(circle(36, 38, 9), circle(31, 33, 6)), INK)
    return canvas.picture()


def icon_process():
    canvas = Canvas(64, 64)
    canvas.fill(gear(24, 26, 19, 14, 8, 6), BLUE)
    canvas.fill(gear(45, 45, 14, 10, 6, 4), GREY)
    return canvas.picture()


def icon_logout():
    canvas = Canvas(64, 64)
    canvas.fill(box(8, 6, 36, 58, 2), (120, 80, 50))
    canvas.fill(box(12, 10, 32, 58, 1), (170, 120, 80))
    canvas.fill(circle(27, 34, 2.5), AMBER)
    canvas.fill(segment(30, 32, 50, 32, 6), RED)
    canvas.fill(arrow_head(60, 32, 0, 14, 10), RED)
    return canvas.picture()


def icon_ant():
    canvas = Canvas(64, 64)
    legs = [(24, 30, 10, 22), (28, 34, 14, 44), (34, 34, 30, 54), (30, 30, 38, 16),
            (34, 33, 48, 28), (38, 36, 52, 46)]
    for leg in legs:
        canvas.fill(segment(*leg, 2.5), INK)
    canvas.fill(union(circle(16, 20, 7), circle(30, 32, 7), circle(44, 44, 10)), INK)
    canvas.fill(union(segment(12, 15, 6, 5, 2), segment(16, 13, 18, 4, 2)), INK)
    return canvas.picture()


def icon_enable():
    canvas = Canvas(64, 64)
    canvas.fill(circle(32, 32, 28), GREEN)
    canvas.fill(polyline([(18, 33), (28, 43), (47, 22)], 7), PAPER)
    return canvas.picture()


def icon_cancel():
    canvas = Canvas(64, 64)
    canvas.fill(circle(32, 32, 28), RED)
    canvas.fill(union(segment(21, 21, 43, 43, 7), segment(43, 21, 21, 43, 7)), PAPER)
    return canvas.picture()


def icon_edit():
    canvas = Canvas(64, 64)
    canvas.fill(segment(14, 50, 48, 16, 12), AMBER)
    canvas.fill(segment(44, 20, 50, 14, 12), (230, 120, 130))
    canvas.fill(polygon([(6, 58), (10, 44), (20, 54)]), (230, 200, 160))
    canvas.fill(polygon([(6, 58), (7.5, 52.5), (11.5, 56.5)]), INK)
    return canvas.picture()


# ---------------------------------------------------------------- batteries (96 x 48)


def battery(level):
    """Gauge with level bars of four; red when nearly empty, amber at half."""
    colour = RED if level <= 1 else AMBER if level == 2 else GREEN
    canvas = Canvas(96, 48)
    canvas.fill(cut(box(4, 8, 84, 40, 5), box(8, 12, 80, 36, 2)), INK)
    canvas.fill(box(84, 17, 92, 31, 2), INK)
    for i in range(level):
        canvas.fill(box(11 + i * 17.5, 15, 25 + i * 17.5, 33, 1.5), colour)
    return canvas.picture()


# ---------------------------------------------------------------- start/stop arrows (64 x 106)

START_ROWS = {"H": 18, "M": 53, "T": 88}  # start at time, manual start with delay, temperature
STOP_ROWS = {"H": 18, "M": 53}            # stop at time, recording duration


def start_stop_arrow(starts, stop):
    """Lines from each start option on the left meet and lead to the stop option on the right."""
    canvas = Canvas(64, 106)
    join_y = sum(START_ROWS[code] for code in starts) / len(starts)
    stop_y = STOP_ROWS[stop]
    for code in starts:
        canvas.fill(circle(5, START_ROWS[code], 4), BLUE)
        canvas.fill(polyline([(5, START_ROWS[code]), (24, join_y)], 3), BLUE)
    canvas.fill(polyline([(24, join_y), (36, join_y), (48, stop_y)], 3), BLUE)
    canvas.fill(segment(48, stop_y, 50, stop_y, 3), BLUE)
    canvas.fill(arrow_head(62, stop_y, 0, 13, 7), BLUE)
    return canvas.picture()


ARROW_CODES = ["H_H", "H_M", "M_H", "M_M", "T_H", "T_M", "HM_H", "HM_M", "HT_H", "HT_M",
               "MT_H", "MT_M", "HMT_H", "HMT_M"]

# ---------------------------------------------------------------- logo

# Stroke letters on a 4 x 6 grid.
LETTERS = {
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 3.6), (3, 3.6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
}


def logo(width, height):
    """A thermometer mark in a teal disc beside the name in stroke letters."""
    scale = height / 41
    canvas = Canvas(width, height, (255, 255, 255, 255))
    teal = (0, 128, 140)
    mark = height / 2
    canvas.fill(circle(mark, mark, 17 * scale), teal)
    canvas.fill(segment(mark, mark - 10 * scale, mark, mark + 4 * scale, 5 * scale), PAPER)
    canvas.fill(circle(mark, mark + 7 * scale, 5 * scale), PAPER)
    canvas.fill(circle(mark, mark + 7 * scale, 2.8 * scale), RED)
    canvas.fill(segment(mark, mark + 6 * scale, mark, mark - 6 * scale, 1.6 * scale), RED)
    unit = 1.7 * scale
    left, top = 2 * mark + 4 * scale, height / 2 - 3 * unit
    strokes = []
    for index, letter in enumerate("TALVERIN"):
        x0 = left + index * 5.7 * unit
        for line in LETTERS[letter]:
            strokes.append(polyline([(x0 + px * unit, top + py * unit) for px, py in line],
                                    1.5 * scale))
    canvas.fill(union(*strokes), (40, 48, 60))
    return canvas.picture()


# ---------------------------------------------------------------- dialog pictures


def tick(size):
    """A white tick on a green disc: the password entries match."""
    canvas = Canvas(size, size)
    k = size / 64
    canvas.fill(circle(32 * k, 32 * k, 28 * k), GREEN)
    canvas.fill(polyline([(18 * k, 33 * k), (28 * k, 43 * k), (47 * k, 22 * k)], 7 * k), PAPER)
    return canvas.picture()


def mode_template():
    canvas = Canvas(32, 32)
    for row in range(2):
        for column in range(2):
            x, y = 3 + column * 14, 3 + row * 14
            canvas.fill(box(x, y, x + 12, y + 12, 2.5), BLUE if row == column else GREY)
    return canvas.picture()


def mode_cal_update():
    canvas = Canvas(32, 32)
    canvas.fill(arc(16, 16, 12, 200, 470, 3), GREEN)
    canvas.fill(arrow_head(16 + 12 * math.cos(math.radians(110)),
                           16 + 12 * math.sin(math.radians(110)), 200, 8, 5), GREEN)
    canvas.fill(segment(16, 9, 16, 19, 4), RED)
    canvas.fill(circle(16, 21, 3.5), RED)
    return canvas.picture()


def mode_date():
    canvas = Canvas(32, 32)
    canvas.fill(box(4, 6, 28, 29, 3), INK)
    canvas.fill(box(6, 12, 26, 27, 1.5), PAPER)
    canvas.fill(union(segment(10, 3, 10, 9, 3), segment(22, 3, 22, 9, 3)), GREY)
    canvas.fill(union(arc(16, 16.5, 2.8, 0, 360, 1.8), arc(16, 22.5, 3.2, 0, 360, 1.8)), RED)
    return canvas.picture()


def mode_unlock():
    canvas = Canvas(32, 32)
    canvas.fill(arc(22, 12, 6, 180, 360, 3), GREY)
    canvas.fill(segment(16, 12, 16, 15, 3), GREY)
    canvas.fill(box(4, 15, 22, 29, 2.5), AMBER)
    canvas.fill(union(circle(13, 20.5, 2), segment(13, 21, 13, 25, 2)), INK)
    return canvas.picture()


def mode_audit():
    """A shield with a tick: electronic records and signatures are kept."""
    canvas = Canvas(32, 32)
    canvas.fill(polygon([(16, 2), (28, 7), (26, 20), (16, 30), (6, 20), (4, 7)]), BLUE)
    canvas.fill(polyline([(10, 16), (14.5, 20.5), (22, 11)], 3.5), PAPER)
    return canvas.picture()


def alarm_style(filled):
    """A curve between a high and a low alarm level, drawn as lines or as bands."""
    canvas = Canvas(111, 82, PAPER + (255,))
    high, low = 20, 62
    if filled:
        canvas.fill(box(4, 4, 107, high), (255, 190, 190))
        canvas.fill(box(4, low, 107, 78), (190, 200, 255))
    canvas.fill(segment(4, high, 107, high, 2.5), (255, 0, 0))
    canvas.fill(segment(4, low, 107, low, 2.5), (0, 0, 255))
    points = [(6 + i * 3.3, 41 - 27 * math.sin(i / 5.0) * math.exp(-i / 40)) for i in range(31)]
    canvas.fill(polyline(points, 2.5), INK)
    return canvas.picture()


def logger_tak():
    """A flat logger with its display and button, for the firmware dialog."""
    canvas = Canvas(270, 130)
    canvas.fill(box(20, 15, 250, 115, 28), (70, 78, 90))
    canvas.fill(box(26, 21, 244, 109, 23), (225, 228, 232))
    canvas.fill(box(55, 38, 165, 92, 6), INK)
    canvas.fill(box(60, 43, 160, 87, 4), (170, 200, 150))
    canvas.fill(union(segment(75, 65, 95, 65, 4), segment(105, 55, 105, 75, 4),
                      segment(115, 55, 140, 55, 4), segment(140, 55, 140, 75, 4)), INK)
    canvas.fill(circle(205, 65, 17), BLUE)
    canvas.fill(circle(205, 65, 11), (90, 150, 230))
    canvas.fill(box(246, 52, 262, 78, 3), GREY)
    return canvas.picture()


def logger_otub():
    """A round-lidded jar logger with its probe cable."""
    canvas = Canvas(270, 130)
    canvas.fill(box(70, 30, 170, 118, 14), (225, 228, 232))
    canvas.fill(box(62, 12, 178, 34, 8), (70, 78, 90))
    canvas.fill(box(95, 55, 145, 85, 5), INK)
    canvas.fill(box(99, 59, 141, 81, 3), (170, 200, 150))
    canvas.fill(polyline([(170, 90), (200, 95), (225, 80), (250, 60)], 5), INK)
    canvas.fill(segment(248, 62, 262, 44, 7), GREY)
    return canvas.picture()


# ---------------------------------------------------------------- baseline JPEG


def _zigzag():
    order = sorted(((x + y, y if (x + y) % 2 else x, y * 8 + x) for y in range(8)
                    for x in range(8)))
    return [index for _, _, index in order]


ZIGZAG = _zigzag()
QUANT = 2  # one flat table: near lossless and every coefficient fits baseline sizes
COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]


def _fdct(block):
    rows = []
    for y in range(8):
        line = block[y * 8:y * 8 + 8]
        rows.append([sum(line[x] * COS[u][x] for x in range(8)) for u in range(8)])
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            cu = math.sqrt(0.5) if u == 0 else 1.0
            cv = math.sqrt(0.5) if v == 0 else 1.0
            out[v * 8 + u] = 0.25 * cu * cv * sum(rows[y][u] * COS[v][y] for y in range(8))
    return out


def _category(value):
    magnitude = abs(value)
    size = magnitude.bit_length()
    bits = value if value >= 0 else value + (1 << size) - 1
    return size, bits


# Flat Huffman tables: every DC size gets a 4-bit code, every AC symbol an 8-bit one.
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]


def _table(symbols, length):
    return {symbol: (code, length) for code, symbol in enumerate(symbols)}


def write_jpeg(path, width, height, pixel):
    dc_codes, ac_codes = _table(DC_SYMBOLS, 4), _table(AC_SYMBOLS, 8)
    planes = [[], [], []]
    for y in range(-(-height // 8) * 8):
        for x in range(-(-width // 8) * 8):
            r, g, b = pixel(min(x, width - 1), min(y, height - 1))[:3]
            planes[0].append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            planes[1].append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            planes[2].append(0.5 * r - 0.418688 * g - 0.081312 * b)
    stride = -(-width // 8) * 8
    out = bytearray()
    acc, count = 0, 0

    def put(code, length):
        nonlocal acc, count
        acc, count = (acc << length) | code, count + length
        while count >= 8:
            byte = (acc >> (count - 8)) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
            count -= 8

    previous = [0, 0, 0]
    for by in range(0, -(-height // 8) * 8, 8):
        for bx in range(0, stride, 8):
            for component in range(3):
                plane = planes[component]
                block = [plane[(by + y) * stride + bx + x] for y in range(8) for x in range(8)]
                coefficients = _fdct(block)
                values = [max(-1023, min(1023, int(round(coefficients[i] / QUANT))))
                          for i in ZIGZAG]
                size, bits = _category(values[0] - previous[component])
                previous[component] = values[0]
                put(*dc_codes[size])
                if size:
                    put(bits, size)
                run = 0
                for value in values[1:]:
                    if value == 0:
                        run += 1
                        continue
                    while run > 15:
                        put(*ac_codes[0xF0])
                        run -= 16
                    size, bits = _category(value)
                    put(*ac_codes[(run << 4) | size])
                    put(bits, size)
                    run = 0
                if run:
                    put(*ac_codes[0x00])
    if count:
        put((1 << (8 - count)) - 1, 8 - count)

    def segment_bytes(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def huffman(table_class, table_id, symbols, length):
        counts = [0] * 16
        counts[length - 1] = len(symbols)
        return bytes([table_class << 4 | table_id] + counts + symbols)

    with open(path, "wb") as file:
        file.write(b"\xff\xd8")
        file.write(segment_bytes(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"))
        file.write(segment_bytes(0xDB, bytes([0] + [QUANT] * 64)))
        file.write(segment_bytes(0xC0, struct.pack(">BHHB", 8, height, width, 3)
                                 + bytes([1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0])))
        file.write(segment_bytes(0xC4, huffman(0, 0, DC_SYMBOLS, 4)
                                 + huffman(1, 0, AC_SYMBOLS, 8)))
        file.write(segment_bytes(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0])))
        file.write(out)
        file.write(b"\xff\xd9")


# ---------------------------------------------------------------- catalogue

PICTURES = {
    "open.png": icon_open(),
    "save.png": icon_save(),
    "text.png": icon_text(),
    "excel.png": icon_excel(),
    "pdf.png": icon_pdf(),
    "sidebar.png": icon_sidebar(),
    "arrow_cycle.png": icon_arrow_cycle(),
    "config_tools.png": icon_config_tools(),
    "process.png": icon_process(),
    "logout.png": icon_logout(),
    "ant.png": icon_ant(),
    "enable.png": icon_enable(),
    "cancel.png": icon_cancel(),
    "edit.png": icon_edit(),
    "check.png": tick(24),
    "template.png": mode_template(),
    "calUpdate.png": mode_cal_update(),
    "date8.png": mode_date(),
    "unlock.png": mode_unlock(),
    "fda.png": mode_audit(),
    "alarmLine.png": alarm_style(False),
    "alarmFill.png": alarm_style(True),
    "TakLcd.png": logger_tak(),
    "oTub.png": logger_otub(),
}
PICTURES.update({"batt%d.png" % level: battery(level) for level in range(5)})
PICTURES.update({"confArrow_%s.png" % code: start_stop_arrow(*code.split("_"))
                 for code in ARROW_CODES})

JPEGS = {
    "TalverinLogo128.jpg": logo(128, 41),
    "logo-talverin2016.jpg": logo(250, 80),
    "VorixLogo_002_small.jpeg": logo(160, 51),
}
