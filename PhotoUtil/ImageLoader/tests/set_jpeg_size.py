#!/usr/bin/env python3
"""Copies a JPEG file, making its frame header declare another size. The
compressed data stays that of the small picture, so the copy is a few hundred
bytes that claim an enormous picture, as a crafted file does.

    set_jpeg_size.py <input.jpg> <output.jpg> <width> <height>
"""
import sys


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    source, target, width, height = argv[1], argv[2], int(argv[3]), int(argv[4])
    with open(source, 'rb') as stream:
        data = bytearray(stream.read())
    # Marker segments from the start of image up to the first frame header
    # (SOF0 to SOF15 without DHT, JPG and DAC): FF, code, length, contents.
    pos = 2
    while pos + 9 <= len(data):
        if data[pos] != 0xFF:
            sys.exit(f'{source}: no marker at byte {pos}')
        code = data[pos + 1]
        if 0xC0 <= code <= 0xCF and code not in (0xC4, 0xC8, 0xCC):
            # Length (2), precision (1), height (2), width (2).
            data[pos + 5:pos + 7] = height.to_bytes(2, 'big')
            data[pos + 7:pos + 9] = width.to_bytes(2, 'big')
            with open(target, 'wb') as stream:
                stream.write(data)
            return
        pos += 2 + int.from_bytes(data[pos + 2:pos + 4], 'big')
    sys.exit(f'{source}: no frame header')


if __name__ == '__main__':
    main(sys.argv)
