"""The application manifest of Taxelwert.exe, read as Windows reads it.

Shared by the check of the compiled resource script and the check of the program file.
"""

import xml.etree.ElementTree as ET

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
# The one identifier Windows 10 and Windows 11 share.
WINDOWS_10_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def check_manifest(data):
    """The faults of the manifest's bytes, as a list of messages; empty when it is right."""
    try:
        root = ET.fromstring(data)
    except ET.ParseError as error:
        return [f"manifest is not well-formed XML: {error}"]
    faults = []
    if root.tag != f"{{{ASM_V1}}}assembly" or root.get("manifestVersion") != "1.0":
        faults.append(f"manifest root is {root.tag} {root.attrib}, not an asm.v1 assembly 1.0")

    levels = [(e.get("level"), e.get("uiAccess")) for e in root.iter()
              if e.tag.endswith("}requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        faults.append(f"requestedExecutionLevel {levels}, want [('asInvoker', 'false')]")

    systems = [e.get("Id", "").lower() for e in root.iter(f"{{{COMPATIBILITY}}}supportedOS")]
    if systems != [WINDOWS_10_11]:
        faults.append(f"supportedOS {systems}, want [{WINDOWS_10_11!r}] (Windows 10 and 11)")

    awareness = [(e.text or "").strip() for e in root.iter(f"{{{SETTINGS_2016}}}dpiAwareness")]
    if awareness != ["PerMonitorV2"]:
        faults.append(f"dpiAwareness {awareness}, want ['PerMonitorV2'], what Qt 6 sets")
    aware = [(e.text or "").strip() for e in root.iter(f"{{{SETTINGS_2005}}}dpiAware")]
    if aware not in ([], ["true/pm"]):
        faults.append(f"dpiAware {aware}: older Windows would scale the program as a whole")
    for element in root.iter():
        if element.tag.endswith("}dpiAwareness") or element.tag.endswith("}dpiAware"):
            settings = [p for p in root.iter() if element in list(p)]
            if not settings or settings[0].tag != f"{{{ASM_V3}}}windowsSettings":
                faults.append(f"{element.tag} outside asm.v3 windowsSettings: Windows ignores it")
    return faults
