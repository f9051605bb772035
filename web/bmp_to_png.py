#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A trimmer picture (24-bit uncompressed BMP, as resources/ holds them) to a PNG a browser loads
# in a fraction of the bytes, its white background made transparent as the window draws it.
#   bmp_to_png.py in.bmp out.png
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, 'rb').read()
    if data[:2] != b'BM':
        sys.exit(f'{path}: not a BMP file')
    offset, = struct.unpack_from('<I', data, 10)
    width, height, planes, bits, compression = struct.unpack_from('<iiHHI', data, 18)
    if bits != 24 or compression != 0:
        sys.exit(f'{path}: {bits}-bit, compression {compression}; only 24-bit uncompressed is read')
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        # Bottom-up unless the height is negative.
        source = height - 1 - y if height > 0 else y
        line = data[offset + source * stride: offset + source * stride + width * 3]
        out = bytearray()
        for x in range(width):
            b, g, r = line[3 * x: 3 * x + 3]
            out += bytes((r, g, b, 0 if (r, g, b) == (255, 255, 255) else 255))
        rows.append(bytes(out))
    return width, abs(height), rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\x00' + row for row in rows)
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    open(path, 'wb').write(png)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: bmp_to_png.py in.bmp out.png')
    write_png(sys.argv[2], *read_bmp(sys.argv[1]))
