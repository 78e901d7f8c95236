"""Resources of Windows programs, read and written without Windows.

Reads the resource section of a PE file (a program or DLL) into its entries, and a version
resource (VS_VERSIONINFO) into a tree of (key, value, children), and writes both back the way
Microsoft's PE format and VERSIONINFO reference lay them out. The setup's build gives its
uninstaller its own version block with them (versionsblock.py); the packaging tests read the
programs with them.
"""

import struct

RESOURCE_DIRECTORY = 2  # the index of the resource table among the optional header's directories


def align(value, boundary):
    return (value + boundary - 1) // boundary * boundary


def align4(offset):
    return align(offset, 4)


class Programm:
    """The headers of a PE file that place its sections and its resource table."""

    def __init__(self, data):
        if data[:2] != b"MZ":
            raise ValueError("not a Windows program (no MZ header)")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a Windows program (no PE header)")
        count, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        self.optional = pe + 24
        magic = struct.unpack_from("<H", data, self.optional)[0]
        self.directories = self.optional + (112 if magic == 0x20B else 96)
        self.resource_rva, self.resource_size = struct.unpack_from(
            "<II", data, self.directories + 8 * RESOURCE_DIRECTORY)
        # (header offset, virtual size, address, raw size, raw offset) of each section
        self.sections = []
        for index in range(count):
            header = self.optional + optional_size + 40 * index
            self.sections.append((header,) + struct.unpack_from("<IIII", data, header + 8))

    def offset_of(self, address):
        for _, virtual_size, rva, raw_size, raw in self.sections:
            if rva <= address < rva + max(virtual_size, raw_size):
                return raw + address - rva
        raise ValueError(f"address {address:#x} lies in no section")


def read_pe(data):
    """The resources of a PE file as (type, name, language, payload, code page)."""
    programm = Programm(data)
    base = programm.offset_of(programm.resource_rva)

    def entries_of(directory):
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        for index in range(named + numbered):
            ident, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * index)
            if ident & 0x80000000:
                at = base + (ident & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                ident = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield ident, target

    found = []
    for kind, names in entries_of(0):
        for name, languages in entries_of(names & 0x7FFFFFFF):
            for language, leaf in entries_of(languages & 0x7FFFFFFF):
                rva, size, code_page = struct.unpack_from("<III", data, base + leaf)
                start = programm.offset_of(rva)
                found.append((kind, name, language, data[start:start + size], code_page))
    return found


def _sorted_ids(idents):
    # Names first, in ascending order, then numbers in ascending order: Windows searches each
    # directory by halves.
    return sorted(idents, key=lambda i: (0, i.upper(), i) if isinstance(i, str) else (1, i))


def resource_section(entries, address):
    """The bytes of a resource section at the given address holding the entries (type, name,
    language, payload, code page): all directory tables, then the names, the data entries and
    the payloads, each payload on an 8-byte boundary."""
    tree = {}
    for kind, name, language, payload, code_page in entries:
        tree.setdefault(kind, {}).setdefault(name, {})[language] = (payload, code_page)

    def table_size(count):
        return 16 + 8 * count

    # Where each directory table goes: the root, then one per type, then one per type and name.
    offset = table_size(len(tree))
    type_tables, name_tables = {}, {}
    for kind in _sorted_ids(tree):
        type_tables[kind] = offset
        offset += table_size(len(tree[kind]))
    for kind in _sorted_ids(tree):
        for name in _sorted_ids(tree[kind]):
            name_tables[kind, name] = offset
            offset += table_size(len(tree[kind][name]))
    strings = {}
    for ident in _sorted_ids({i for kind in tree for i in [kind, *tree[kind]]
                              if isinstance(i, str)}):
        strings[ident] = offset
        offset += 2 + 2 * len(ident)
    offset = align4(offset)
    leaves = {}
    for kind in _sorted_ids(tree):
        for name in _sorted_ids(tree[kind]):
            for language in sorted(tree[kind][name]):
                leaves[kind, name, language] = offset
                offset += 16
    payloads = {}
    for key in leaves:
        offset = align(offset, 8)
        payloads[key] = offset
        kind, name, language = key
        offset += len(tree[kind][name][language][0])

    out = bytearray(offset)

    def write_table(at, children):
        idents = _sorted_ids(children)
        named = sum(isinstance(i, str) for i in idents)
        struct.pack_into("<IIHHHH", out, at, 0, 0, 0, 0, named, len(idents) - named)
        for index, ident in enumerate(idents):
            name_field = 0x80000000 | strings[ident] if isinstance(ident, str) else ident
            struct.pack_into("<II", out, at + 16 + 8 * index, name_field, children[ident])

    write_table(0, {kind: 0x80000000 | type_tables[kind] for kind in tree})
    for kind in tree:
        write_table(type_tables[kind],
                    {name: 0x80000000 | name_tables[kind, name] for name in tree[kind]})
        for name in tree[kind]:
            write_table(name_tables[kind, name],
                        {language: leaves[kind, name, language] for language in tree[kind][name]})
    for ident, at in strings.items():
        text = ident.encode("utf-16-le")
        out[at:at + 2 + len(text)] = struct.pack("<H", len(ident)) + text
    for key, at in leaves.items():
        kind, name, language = key
        payload, code_page = tree[kind][name][language]
        struct.pack_into("<IIII", out, at, address + payloads[key], len(payload), code_page, 0)
        out[payloads[key]:payloads[key] + len(payload)] = payload
    return bytes(out)


def pe_checksum(data, checksum_offset):
    """The checksum of the optional header as Windows computes it (CheckSumMappedFile)."""
    total = 0
    padded = data + b"\0" * (len(data) % 2)
    for index, (word,) in enumerate(struct.iter_unpack("<H", padded)):
        if checksum_offset // 2 <= index < checksum_offset // 2 + 2:
            continue
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return ((total & 0xFFFF) + (total >> 16) + len(data)) & 0xFFFFFFFF


def with_resources(data, entries):
    """The PE file with its resource section holding the entries instead, written anew.

    The resource section must be the last section, in the file and in memory, and the file must
    carry no COFF symbols, as the setup tool's stubs; whatever follows the section in the file
    (an installer's data) follows the new section.
    """
    programm = Programm(data)
    if struct.unpack_from("<I", data, programm.optional - 12)[0]:
        raise ValueError("the program carries COFF symbols, whose place would move")
    header, virtual_size, rva, raw_size, raw = max(programm.sections, key=lambda s: s[2])
    if rva != programm.resource_rva or raw != max(s[4] for s in programm.sections):
        raise ValueError("the resource section is not the last section")
    file_alignment, = struct.unpack_from("<I", data, programm.optional + 36)
    section_alignment, = struct.unpack_from("<I", data, programm.optional + 32)
    section = resource_section(entries, rva)
    raw_new = section + b"\0" * (align(len(section), file_alignment) - len(section))
    out = bytearray(data[:raw] + raw_new + data[raw + raw_size:])
    struct.pack_into("<I", out, header + 8, len(section))
    struct.pack_into("<I", out, header + 16, len(raw_new))
    initialised, = struct.unpack_from("<I", out, programm.optional + 8)
    struct.pack_into("<I", out, programm.optional + 8, initialised + len(raw_new) - raw_size)
    struct.pack_into("<I", out, programm.optional + 56, align(rva + len(section), section_alignment))
    struct.pack_into("<II", out, programm.directories + 8 * RESOURCE_DIRECTORY, rva, len(section))
    checksum_offset = programm.optional + 64
    if struct.unpack_from("<I", out, checksum_offset)[0]:
        struct.pack_into("<I", out, checksum_offset, pe_checksum(bytes(out), checksum_offset))
    return bytes(out)


def read_block(data, offset=0):
    """One node of VS_VERSIONINFO: ((key, value, children), where it ends). The value is text
    for a node of type 1 (empty when it has none) and bytes for one of type 0."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    position = align4(key_end + 2)
    if value_type == 1:
        raw = data[position:position + 2 * value_length]
        value = raw.decode("utf-16-le").rstrip("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    children = []
    position = align4(position)
    while position < end:
        child, position = read_block(data, position)
        children.append(child)
        position = align4(position)
    return (key, value, children), end


def write_block(node):
    """The bytes of one node of VS_VERSIONINFO as Microsoft's VERSIONINFO reference lays it out:
    wLength, wValueLength (in words for text, a string's counting its terminating zero), wType,
    the key with its zero, padding to 32 bits, the value, then each child on a 32-bit boundary;
    wLength counts no padding after the node's own end."""
    key, value, children = node
    if isinstance(value, str):
        value_type = 1
        raw = (value + "\0").encode("utf-16-le") if value else b""
        value_length = len(raw) // 2
    else:
        value_type, raw, value_length = 0, bytes(value), len(value)
    out = bytearray(6) + (key + "\0").encode("utf-16-le")
    if raw or children:
        out += b"\0" * (align4(len(out)) - len(out)) + raw
    for child in children:
        out += b"\0" * (align4(len(out)) - len(out)) + write_block(child)
    struct.pack_into("<HHH", out, 0, len(out), value_length, value_type)
    return bytes(out)
