#!/usr/bin/env python3
# Writes the seed corpus of the loader's fuzz target: a few start-group files of the shapes
# the tool meets (empty, a few units, all slots taken, short and long files).
import os

HERE = os.path.dirname(os.path.abspath(__file__))
EMPTY_SLOT = bytes([0x19] + [0] * 9)


def base(size=2217, ai=(0x46, 0x28)):
    data = bytearray((i * 7 + 3) & 0xFF for i in range(max(size, 2217)))
    for i in range(30):  # territory records, the unused ones marked 0xFF
        if i >= 12:
            data[30 * i] = 0xFF
    data[1920:1922] = bytes(ai)
    for s in range(26):
        data[1938 + 10 * s:1948 + 10 * s] = EMPTY_SLOT
    data[2207:2211] = bytes([0x0A, 0x06, 0x07, 0x12])
    data[2216] = 0x32
    return data[:size]


def slot(data, i, code, x, y, target, army):
    at = 1938 + 10 * i

    # The coordinate word: first digit n mod 16, then 00, then n div 16.
    def word(n):
        return bytes([(n % 16) << 4, n // 16])

    data[at:at + 2] = bytes([code, 0x01])
    data[at + 2:at + 4] = word(x)
    data[at + 4:at + 6] = word(y)
    data[at + 6:at + 8] = bytes([0x00, target])
    data[at + 8:at + 10] = bytes([army, 0x00])


def write(name, data):
    with open(os.path.join(HERE, "corpus", name), "wb") as f:
        f.write(bytes(data))


os.makedirs(os.path.join(HERE, "corpus"), exist_ok=True)
write("empty_slots", base())

few = base(ai=(0x50, 0x28))
slot(few, 0, 0x0A, 10, 1, 3, 0x01)
slot(few, 1, 0xFF, 20, 20, 1, 0x02)  # an APC, passed over
slot(few, 2, 0x10, 128, 64, 2, 0x00)
slot(few, 3, 0x00, 5, 7, 4, 0x04)  # Neutral
write("few_units", few)

full = base(ai=(0x7F, 0x46))
codes = [0x0A, 0x02, 0x00, 0x08, 0x05, 0x0E, 0x0B, 0x12, 0x07, 0x01, 0x06, 0x11, 0x04, 0x03, 0x10]
for i in range(26):
    slot(full, i, codes[i % len(codes)], 1 + 4 * i, 128 - 3 * i, i % 30, [0x01, 0x02, 0x00, 0x03][i % 4])
write("all_slots", full)

odd = base(ai=(0x05, 0x0A))
slot(odd, 0, 0x0A, 1, 1, 1, 0x05)  # army outside the table
slot(odd, 1, 0x13, 1, 1, 1, 0x01)  # unknown kind
slot(odd, 2, 0x0B, 2, 2, 2, 0x01)
write("odd_units", odd)

short = base(size=2000)
slot(short, 5, 0x0E, 26, 16, 5, 0x01)
write("short_2000", short)
write("short_1000", base(size=1000))

cut = base()
slot(cut, 0, 0x0A, 3, 3, 0, 0x01)
write("cut_in_slot", cut[:1947])  # slot 0 ends inside its army code

long = base(size=4096)
slot(long, 25, 0x03, 100, 100, 29, 0x03)
write("long_4096", long)
