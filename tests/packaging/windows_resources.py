"""The resources of Windows files, read without Windows: entries of a compiled .res file or of a
program's resource section, and the version block checked against Microsoft's rules for
VERSIONINFO, which Wine does not enforce.
"""

import json
import pathlib
import re
import struct
import subprocess
import sys

from windows_manifest import check_strict, version_numbers

# The reader and writer of resources that the setup's build uses as well.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "packaging" / "windows"))
from ressourcen import align4, read_block, read_pe, write_block  # noqa: E402

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The strings Microsoft's VERSIONINFO reference marks as required.
REQUIRED_STRINGS = ("CompanyName", "FileDescription", "FileVersion", "InternalName",
                    "OriginalFilename", "ProductName", "ProductVersion")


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


def value_types(block, parent):
    """(path, whether its value is text) for every node with a value and no children below the
    root: the strings and the variables."""
    for child in block[2]:
        where = f"{parent}/{child[0]}"
        if child[2]:
            yield from value_types(child, where)
        else:
            yield where, isinstance(child[1], str)


def check_version_block(payload):
    """Reads a version resource strictly: (faults, fixed-info fields, the strings of each table).

    Every node must be laid out and typed as the reference has it, every string of every table
    must have a value, the required ones must be there, the tables must be the languages
    VarFileInfo names, and FileVersion and ProductVersion must say the numbers of the fixed part.
    """
    faults, fields, tables = [], None, {}
    block, _ = read_block(payload)
    key, fixed, children = block
    if key != "VS_VERSION_INFO":
        faults.append(f"version block key {key!r}")
    # Each node's lengths and padding: written anew from its parts as the reference lays them
    # out, the block must give the same bytes.
    if write_block(block) != payload:
        faults.append("the block's lengths, value lengths or padding are not as Microsoft's "
                      "VERSIONINFO reference lays them out")
    # The strings hold text (wType 1), the variables binary data (wType 0). The nodes that only
    # group them hold no value, so what their wType says is no matter.
    faults += [f"{where} has wType {int(text)}, want {int(not text)}"
               for where, text in value_types(block, key)
               if text == where.startswith(f"{key}/VarFileInfo/")]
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


def compile_resources(windres, cpp, rc, output, form):
    """Compiles the resource script rc with the MinGW resource compiler into output, a .res file
    or a COFF object (form "res" or "coff"); prints why and returns False when it cannot."""
    # The default preprocessor is the MinGW C compiler; Debian's own cpp does as well.
    return run_tool([windres, f"--preprocessor={cpp}", "--preprocessor-arg=-xc",
                     "--preprocessor-arg=-DRC_INVOKED", "-O", form, rc, str(output)])


def run_tool(command):
    """Runs a tool of binutils-mingw-w64-x86-64; prints why and returns False when it fails."""
    try:
        result = subprocess.run(command, capture_output=True, text=True)
    except FileNotFoundError:
        print(f"FAIL: {command[0]} not found: install binutils-mingw-w64-x86-64")
        return False
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        print(f"FAIL: {command[0]} failed")
        return False
    return True
