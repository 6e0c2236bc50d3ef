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


def add_empty_files(path, names):
    """Adds empty files ("NAME.EXT", no sectors) to the root directory of an image."""
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        todo = list(names)
        for i in range(ROOT_ENTRIES):
            if not todo:
                break
            at = ROOT_START * SECTOR + 32 * i
            if image[at] not in (0, 0xE5):
                continue
            base, _, ext = todo.pop(0).partition(".")
            entry = bytearray(32)
            entry[0:8] = base.ljust(8).encode("latin-1")
            entry[8:11] = ext.ljust(3).encode("latin-1")
            # 2026-03-01 10:00:00 in the packed forms of the directory.
            struct.pack_into("<HH", entry, 22, 10 << 11, (46 << 9) | (3 << 5) | 1)
            image[at:at + 32] = entry
        if todo:
            raise ValueError("the root directory is full")
        f.seek(0)
        f.write(image)


def _free_sectors(image):
    first_data = ROOT_START + ROOT_ENTRIES * 32 // SECTOR
    total = min(len(image) // SECTOR, (ROOT_START - FAT_START) * SECTOR // 2)
    return [n for n in range(first_data, total) if struct.unpack_from("<H", image, FAT_START * SECTOR + 2 * n)[0] == 0]


def add_file(path, name, data):
    """Adds a file of at most one sector to the root directory of an image."""
    if len(data) > SECTOR:
        raise ValueError("one sector at most")
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        n = _free_sectors(image)[0]
        struct.pack_into("<H", image, FAT_START * SECTOR + 2 * n, 0xFFFF)
        image[n * SECTOR:n * SECTOR + len(data)] = data
        f.seek(0)
        f.write(image)
    add_empty_files(path, [name])
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        for i in range(ROOT_ENTRIES):
            at = ROOT_START * SECTOR + 32 * i
            full = image[at:at + 8].decode("latin-1").rstrip(" ") + "." + image[at + 8:at + 11].decode("latin-1").rstrip(" ")
            if full == name:
                struct.pack_into("<HI", image, at + 26, n, len(data))
                break
        f.seek(0)
        f.write(image)


def fill_disk(path):
    """Takes every free sector of an image into one file, FILL.BIN, so that nothing more can be written."""
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        free = _free_sectors(image)
        for a, b in zip(free, free[1:] + [None]):
            struct.pack_into("<H", image, FAT_START * SECTOR + 2 * a, 0xFFFF if b is None else b)
        f.seek(0)
        f.write(image)
    add_empty_files(path, ["FILL.BIN"])
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        for i in range(ROOT_ENTRIES):
            at = ROOT_START * SECTOR + 32 * i
            if image[at:at + 11] == b"FILL    BIN":
                struct.pack_into("<HI", image, at + 26, free[0], len(free) * SECTOR)
                break
        f.seek(0)
        f.write(image)


def patch_file(path, name, offset, data):
    """Overwrites bytes of a file inside its first sector (the size is not changed)."""
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        for i in range(ROOT_ENTRIES):
            at = ROOT_START * SECTOR + 32 * i
            full = image[at:at + 8].decode("latin-1").rstrip(" ") + "." + image[at + 8:at + 11].decode("latin-1").rstrip(" ")
            if image[at] in (0, 0xE5) or full != name:
                continue
            first = struct.unpack_from("<H", image, at + 26)[0]
            if offset + len(data) > SECTOR:
                raise ValueError("the first sector only")
            image[first * SECTOR + offset:first * SECTOR + offset + len(data)] = data
            f.seek(0)
            f.write(image)
            return
    raise KeyError(name)
