"""Reads the files of a datadisk.bin image (for the end-to-end tests): the root directory from sector
65, each file's sectors by its chain in the FAT from sector 1; 256-byte sectors, little-endian."""
import struct

SECTOR = 256
FAT_START = 1
ROOT_START = 65
ROOT_ENTRIES = 2048
FAT_END_MIN = 0xFFF8


def read_files(path):
    """The files of the image: name ("NAME.EXT") -> bytes."""
    with open(path, "rb") as f:
        image = f.read()
    files = {}
    for i in range(ROOT_ENTRIES):
        e = image[ROOT_START * SECTOR + 32 * i:ROOT_START * SECTOR + 32 * (i + 1)]
        if e[0] == 0:
            break
        if e[0] == 0xE5:
            continue
        name = e[0:8].decode("latin-1").rstrip(" ")
        ext = e[8:11].decode("latin-1").rstrip(" ")
        first, size = struct.unpack_from("<HI", e, 26)
        data = bytearray()
        n = first
        while n != 0 and len(data) < size:
            data += image[n * SECTOR:(n + 1) * SECTOR]
            n = struct.unpack_from("<H", image, FAT_START * SECTOR + 2 * n)[0]
            if n >= FAT_END_MIN:
                break
        files[name + ("." + ext if ext else "")] = bytes(data[:size])
    return files


def grow_in_place(path, name, extra):
    """Appends bytes to a file inside the free tail of its last sector (the chain is not changed)."""
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        for i in range(ROOT_ENTRIES):
            at = ROOT_START * SECTOR + 32 * i
            e = image[at:at + 32]
            if e[0] == 0:
                break
            full = e[0:8].decode("latin-1").rstrip(" ") + "." + e[8:11].decode("latin-1").rstrip(" ")
            if e[0] == 0xE5 or full != name:
                continue
            first, size = struct.unpack_from("<HI", e, 26)
            if size % SECTOR == 0 or size % SECTOR + len(extra) > SECTOR:
                raise ValueError("%s has no room for %d bytes in its last sector" % (name, len(extra)))
            n = first
            for _ in range(size // SECTOR):
                n = struct.unpack_from("<H", image, FAT_START * SECTOR + 2 * n)[0]
            offset = n * SECTOR + size % SECTOR
            image[offset:offset + len(extra)] = extra
            struct.pack_into("<I", image, at + 28, size + len(extra))
            f.seek(0)
            f.write(image)
            return
    raise KeyError(name)


def tagged_record(data, tag):
    """The data of a tagged record of a file (tag, version, length, a line feed, the bytes), None when
    the file has no such record."""
    if tag not in data:
        return None
    at = data.index(tag)
    end = data.index(b"\n", at)
    length = int(data[at:end].split()[2])
    return data[end + 1:end + 1 + length]
