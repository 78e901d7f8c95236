"""The resources of Windows files, read without Windows: entries of a compiled .res file or of a
program's resource section, and the version block checked against Microsoft's rules for
VERSIONINFO, which Wine does not enforce.
"""

import json
import re
import struct

from windows_manifest import check_strict, version_numbers

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The strings Microsoft's VERSIONINFO reference marks as required.
REQUIRED_STRINGS = ("CompanyName", "FileDescription", "FileVersion", "InternalName",
                    "OriginalFilename", "ProductName", "ProductVersion")


def align4(offset):
    return (offset + 3) & ~3


def read_id(data, offset):
    """A resource type or name: 0xFFFF and a number, or a zero-terminated UTF-16 string."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_res(data):
    """The entries of a .res file as (type, name, language, payload)."""
    entries, offset = [], 0
    while offset + 8 <= len(data):
        size, header_size = struct.unpack_from("<II", data, offset)
        kind, position = read_id(data, offset + 8)
        name, position = read_id(data, position)
        position = align4(position)
        language = struct.unpack_from("<H", data, position + 6)[0]
        payload = data[offset + header_size:offset + header_size + size]
        # The file starts with an empty entry that only marks the format.
        if size or kind or name:
            entries.append((kind, name, language, payload))
        offset = align4(offset + header_size + size)
    return entries


def read_pe(data):
    """The resources of a PE file (program or DLL) as (type, name, language, payload)."""
    if data[:2] != b"MZ":
        raise ValueError("not a Windows program (no MZ header)")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a Windows program (no PE header)")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
    table = []
    for index in range(sections):
        header = optional + optional_size + 40 * index
        virtual_size, rva, raw_size, raw = struct.unpack_from("<IIII", data, header + 8)
        table.append((rva, max(virtual_size, raw_size), raw))

    def offset_of(address):
        for rva, size, raw in table:
            if rva <= address < rva + size:
                return raw + address - rva
        raise ValueError(f"address {address:#x} lies in no section")

    base = offset_of(resource_rva)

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
                rva, size = struct.unpack_from("<II", data, base + leaf)
                start = offset_of(rva)
                found.append((kind, name, language, data[start:start + size]))
    return found


def read_block(data, offset=0):
    """One node of VS_VERSIONINFO: (key, value bytes or text, children), and where it ends."""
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


def check_version_block(payload):
    """Reads a version resource strictly: (faults, fixed-info fields, the strings of each table).

    Every string of every table must have a value, the required ones must be there, the tables
    must be the languages VarFileInfo names, and FileVersion and ProductVersion must say the
    numbers of the fixed part.
    """
    faults, fields, tables = [], None, {}
    (key, fixed, children), _ = read_block(payload)
    if key != "VS_VERSION_INFO":
        faults.append(f"version block key {key!r}")
    if len(fixed) == 52:
        fields = struct.unpack("<13I", fixed)
        if fields[0] != 0xFEEF04BD:
            faults.append("bad VS_FIXEDFILEINFO signature")
    else:
        faults.append("no VS_FIXEDFILEINFO")
    blocks = {child[0]: child for child in children}
    if sorted(blocks) != ["StringFileInfo", "VarFileInfo"]:
        faults.append(f"blocks {sorted(blocks)}, want StringFileInfo and VarFileInfo")

    translations = []
    for name, raw, _ in blocks.get("VarFileInfo", ("", b"", []))[2]:
        if name == "Translation":
            translations += [struct.unpack_from("<HH", raw, i)
                             for i in range(0, len(raw) - len(raw) % 4, 4)]
    for table_key, _, strings in blocks.get("StringFileInfo", ("", b"", []))[2]:
        table = {name: value for name, value, _ in strings}
        tables[table_key] = table
        if not re.fullmatch(r"[0-9A-Fa-f]{8}", table_key) or (
                int(table_key[:4], 16), int(table_key[4:], 16)) not in translations:
            faults.append(f"string table {table_key!r} is not a language of Translation "
                          f"{[(hex(a), b) for a, b in translations]}")
        for name, value in table.items():
            if not value:
                faults.append(f"{table_key}: {name} is empty")
        for name in REQUIRED_STRINGS:
            if name not in table:
                faults.append(f"{table_key}: the required string {name} is missing")
        if fields is not None:
            for name, high, low in (("FileVersion", 2, 3), ("ProductVersion", 4, 5)):
                numbers = (fields[high] >> 16, fields[high] & 0xFFFF,
                           fields[low] >> 16, fields[low] & 0xFFFF)
                said = version_numbers(table.get(name, ""))
                if table.get(name) and said != numbers:
                    faults.append(f"{table_key}: {name} {table[name]!r} is not the fixed "
                                  f"version {'.'.join(map(str, numbers))}")
    if not tables:
        faults.append("no string table")
    return faults, fields, tables


def load_values(path):
    """What the build defines and the checks expect: version, app_id, publisher, copyright."""
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def check_windows_file(data, strings):
    """The faults of a Windows program of ours as Windows reads it: one manifest, strictly valid,
    and one version block, strictly valid, that holds the strings given; returns the faults and
    the manifest's bytes."""
    faults, manifest = [], None
    try:
        entries = read_pe(data)
    except (ValueError, struct.error) as error:
        return [f"cannot read the resources: {error}"], None
    manifests = [e for e in entries if e[0] == RT_MANIFEST]
    if len(manifests) == 1 and manifests[0][1] == 1:
        manifest = manifests[0][3]
        faults += check_strict(manifest)
    else:
        faults.append(f"{len(manifests)} manifests {[e[1] for e in manifests]}, want one named 1")
    versions = [e for e in entries if e[0] == RT_VERSION]
    if len(versions) != 1:
        return faults + [f"{len(versions)} version resources, want 1"], manifest
    block_faults, _, tables = check_version_block(versions[0][3])
    faults += block_faults
    for key, table in tables.items():
        for name, value in strings.items():
            if table.get(name) != value:
                faults.append(f"{key}: {name} is {table.get(name)!r}, want {value!r}")
    return faults, manifest
