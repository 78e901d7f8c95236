"""Application manifests read as strictly as Windows reads them.

Wine starts a program whatever its manifest says; Windows refuses one whose manifest breaks
Microsoft's rules ("Side-by-Side-Konfiguration ungültig", error 14001). check_strict holds any
manifest (the program's, the setup's, the uninstaller's) to the documented schema: the elements
of the application manifest table and the manifest file schema, each in its namespace and under
its parent, with only their attributes, the required ones present and not empty, and the values
Windows parses in their documented form. check_own asks what Taxelwert's own manifest must say,
and check_manifest both.
"""

import re
import xml.etree.ElementTree as ET

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V2 = "urn:schemas-microsoft-com:asm.v2"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2011 = "http://schemas.microsoft.com/SMI/2011/WindowsSettings"
SETTINGS_2013 = "http://schemas.microsoft.com/SMI/2013/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SETTINGS_2017 = "http://schemas.microsoft.com/SMI/2017/WindowsSettings"
SETTINGS_2019 = "http://schemas.microsoft.com/SMI/2019/WindowsSettings"
SETTINGS_2020 = "http://schemas.microsoft.com/SMI/2020/WindowsSettings"
# The one identifier Windows 10 and Windows 11 share.
WINDOWS_10_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def tag(namespace, name):
    return f"{{{namespace}}}{name}"


class Element:
    """What the schema allows of one element: under which parents, which attributes (the
    required ones apart), and whether it holds text or elements."""

    def __init__(self, parents, required=(), optional=(), text=False):
        self.parents, self.required, self.optional, self.text = parents, required, optional, text


ASSEMBLY = tag(ASM_V1, "assembly")
IDENTITY = tag(ASM_V1, "assemblyIdentity")
IDENTITY_ATTRIBUTES = dict(required=("type", "name", "version"),
                           optional=("language", "processorArchitecture", "publicKeyToken"))
DEPENDENT = tag(ASM_V1, "dependentAssembly")
SCHEMA = {
    ASSEMBLY: Element({None}, required=("manifestVersion",)),
    IDENTITY: Element({ASSEMBLY, DEPENDENT}, **IDENTITY_ATTRIBUTES),
    tag(ASM_V1, "description"): Element({ASSEMBLY}, text=True),
    tag(ASM_V1, "noInherit"): Element({ASSEMBLY}),
    tag(ASM_V1, "dependency"): Element({ASSEMBLY}, optional=("optional",)),
    DEPENDENT: Element({tag(ASM_V1, "dependency")}),
    tag(ASM_V1, "bindingRedirect"): Element({DEPENDENT}, required=("oldVersion", "newVersion")),
    tag(ASM_V1, "file"): Element({ASSEMBLY}, required=("name",), optional=("hash", "hashalg")),
    tag(COMPATIBILITY, "compatibility"): Element({ASSEMBLY}),
    tag(COMPATIBILITY, "application"): Element({tag(COMPATIBILITY, "compatibility")}),
    tag(COMPATIBILITY, "supportedOS"): Element({tag(COMPATIBILITY, "application")},
                                               required=("Id",)),
    tag(COMPATIBILITY, "maxversiontested"): Element({tag(COMPATIBILITY, "application")},
                                                    required=("Id",)),
    tag(ASM_V3, "application"): Element({ASSEMBLY}),
    tag(ASM_V3, "windowsSettings"): Element({tag(ASM_V3, "application")}),
}
# The trust information, documented in asm.v3 and, older, in asm.v2.
for namespace in (ASM_V2, ASM_V3):
    SCHEMA[tag(namespace, "trustInfo")] = Element({ASSEMBLY})
    SCHEMA[tag(namespace, "security")] = Element({tag(namespace, "trustInfo")})
    SCHEMA[tag(namespace, "requestedPrivileges")] = Element({tag(namespace, "security")})
    SCHEMA[tag(namespace, "requestedExecutionLevel")] = Element(
        {tag(namespace, "requestedPrivileges")}, required=("level",), optional=("uiAccess",))
# Each window setting in the namespace that introduced it; the same name in another namespace is
# not the setting, and Windows ignores it.
SETTINGS = {
    SETTINGS_2005: ("autoElevate", "disableTheming", "dpiAware"),
    SETTINGS_2011: ("disableWindowFiltering", "printerDriverIsolation"),
    SETTINGS_2013: ("highResolutionScrollingAware", "ultraHighResolutionScrollingAware"),
    SETTINGS_2016: ("dpiAwareness", "longPathAware"),
    SETTINGS_2017: ("gdiScaling",),
    SETTINGS_2019: ("activeCodePage",),
    SETTINGS_2020: ("heapType",),
}
for namespace, names in SETTINGS.items():
    for name in names:
        SCHEMA[tag(namespace, name)] = Element({tag(ASM_V3, "windowsSettings")}, text=True)

# Organization.Division.Name, each part letters, digits, '-' or '_'.
ASSEMBLY_NAME = re.compile(r"[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+){2,}")
GUID = re.compile(r"\{[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}\}")
ARCHITECTURES = {"x86", "amd64", "arm", "arm64", "*"}
EXECUTION_LEVELS = {"asInvoker", "highestAvailable", "requireAdministrator"}
DPI_AWARE = {"true", "false", "true/pm", "per monitor"}
DPI_AWARENESS = {"unaware", "system", "permonitor", "permonitorv2"}
ON_OFF = {"true", "false"}


def version_numbers(text):
    """The four numbers a version string stands for: "1.00" is 1.0.0.0; None if it is none."""
    if not re.fullmatch(r"[0-9]{1,5}(\.[0-9]{1,5}){0,3}", text):
        return None
    numbers = [int(part) for part in text.split(".")]
    return tuple(numbers + [0] * (4 - len(numbers)))


def version_fault(version):
    """What is wrong with a manifest version: four numbers, each from 0 to 65535."""
    parts = version.split(".")
    if len(parts) != 4 or not all(re.fullmatch(r"[0-9]{1,5}", p) for p in parts):
        return f"version {version!r} is not four numbers"
    if any(int(p) > 65535 for p in parts):
        return f"version {version!r} has a part above 65535"
    return None


def check_values(element, faults):
    name = element.tag.split("}")[1]
    value = (element.text or "").strip()
    if element.tag == IDENTITY:
        if element.get("type") not in (None, "win32"):
            faults.append(f"assemblyIdentity type {element.get('type')!r}, want 'win32'")
        if element.get("name") and not ASSEMBLY_NAME.fullmatch(element.get("name")):
            faults.append(f"assemblyIdentity name {element.get('name')!r} is not of the form "
                          "Organization.Division.Name")
        if element.get("version") and version_fault(element.get("version")):
            faults.append(f"assemblyIdentity {version_fault(element.get('version'))}")
        architecture = element.get("processorArchitecture")
        if architecture is not None and architecture.lower() not in ARCHITECTURES:
            faults.append(f"processorArchitecture {architecture!r} is none of {ARCHITECTURES}")
    elif name in ("supportedOS", "maxversiontested") and element.get("Id"):
        if name == "supportedOS" and not GUID.fullmatch(element.get("Id")):
            faults.append(f"supportedOS Id {element.get('Id')!r} is not a GUID")
    elif name == "requestedExecutionLevel":
        if element.get("level") and element.get("level") not in EXECUTION_LEVELS:
            faults.append(f"requestedExecutionLevel level {element.get('level')!r}")
        if element.get("uiAccess") not in (None, "true", "false"):
            faults.append(f"requestedExecutionLevel uiAccess {element.get('uiAccess')!r}")
    elif name == "dpiAware" and value.lower() not in DPI_AWARE:
        faults.append(f"dpiAware {value!r} is none of {sorted(DPI_AWARE)}")
    elif name == "dpiAwareness" and not all(
            v.strip().lower() in DPI_AWARENESS for v in value.split(",")):
        faults.append(f"dpiAwareness {value!r} names a mode outside {sorted(DPI_AWARENESS)}")
    elif name in ("longPathAware", "gdiScaling", "disableWindowFiltering",
                  "printerDriverIsolation", "autoElevate", "highResolutionScrollingAware",
                  "ultraHighResolutionScrollingAware") and value.lower() not in ON_OFF:
        faults.append(f"{name} {value!r} is neither true nor false")


def check_strict(data):
    """The faults of any manifest's bytes against Microsoft's documented rules; empty when none."""
    try:
        root = ET.fromstring(data)
    except ET.ParseError as error:
        return [f"manifest is not well-formed XML: {error}"]
    faults = []
    parents = {child: parent for parent in root.iter() for child in parent}
    for element in root.iter():
        rule = SCHEMA.get(element.tag)
        parent = parents.get(element)
        if rule is None:
            faults.append(f"element {element.tag} is not in the documented schema")
            continue
        if (parent.tag if parent is not None else None) not in rule.parents:
            faults.append(f"element {element.tag} under "
                          f"{parent.tag if parent is not None else 'nothing'}")
        for attribute, value in element.attrib.items():
            if attribute not in rule.required + rule.optional:
                faults.append(f"attribute {attribute!r} of {element.tag} is not documented")
        for attribute in rule.required:
            if not element.get(attribute, "").strip():
                faults.append(f"{element.tag} lacks the required attribute {attribute!r}, "
                              f"or it is empty")
        if rule.text and len(element):
            faults.append(f"{element.tag} holds elements, not text")
        if not rule.text and (element.text or "").strip():
            faults.append(f"{element.tag} holds text {element.text.strip()!r}")
        check_values(element, faults)

    if root.tag == ASSEMBLY and root.get("manifestVersion") not in (None, "1.0"):
        faults.append(f"manifestVersion {root.get('manifestVersion')!r}, want '1.0'")
    identities = [child for child in root if child.tag == IDENTITY]
    if len(identities) != 1 or len(root) == 0 or root[0].tag != IDENTITY:
        faults.append("the assembly's first element is not its one assemblyIdentity")
    return faults


def check_manifest(data, app_id, version):
    """The faults of Taxelwert's own manifest: strictly valid, and saying what check_own asks."""
    return check_strict(data) + check_own(data, app_id, version)


def check_own(data, app_id, version):
    """What Taxelwert's own manifest must say beyond the rules: the program's id and version (the
    project's, such as "1.00", which the manifest writes as four numbers), run as the user who
    starts it, for Windows 10 and 11, at each monitor's scale. Empty for bytes that are no XML,
    which check_strict reports."""
    try:
        root = ET.fromstring(data)
    except ET.ParseError:
        return []
    faults = []
    identity = root.find(IDENTITY)
    dotted = ".".join(map(str, version_numbers(version) or ()))
    wanted = {"type": "win32", "name": app_id, "version": dotted,
              "processorArchitecture": "amd64"}
    found = dict(identity.attrib) if identity is not None else {}
    if found != wanted:
        faults.append(f"assemblyIdentity {found}, want {wanted}")

    levels = [(e.get("level"), e.get("uiAccess")) for e in root.iter()
              if e.tag.endswith("}requestedExecutionLevel")]
    if levels != [("asInvoker", "false")]:
        faults.append(f"requestedExecutionLevel {levels}, want [('asInvoker', 'false')]")

    systems = [e.get("Id", "").lower() for e in root.iter(tag(COMPATIBILITY, "supportedOS"))]
    if systems != [WINDOWS_10_11]:
        faults.append(f"supportedOS {systems}, want [{WINDOWS_10_11!r}] (Windows 10 and 11)")

    awareness = [(e.text or "").strip() for e in root.iter(tag(SETTINGS_2016, "dpiAwareness"))]
    if awareness != ["PerMonitorV2"]:
        faults.append(f"dpiAwareness {awareness}, want ['PerMonitorV2'], what Qt 6 sets")
    aware = [(e.text or "").strip() for e in root.iter(tag(SETTINGS_2005, "dpiAware"))]
    if aware not in ([], ["true/pm"]):
        faults.append(f"dpiAware {aware}: older Windows would scale the program as a whole")
    return faults
