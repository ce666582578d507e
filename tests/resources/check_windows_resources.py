#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the Windows resources: the manifest as resource 1, the icon group MAINICON in six sizes
and the version block. Either compiles the resource script with the MinGW resource compiler, or
reads the resources back from a built exe with wrestool.
Usage: check_windows_resources.py --script RC_FILE WORK_DIR | --exe EXE_FILE"""
import os
import re
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


def read_id(data, at):
    """A resource type or name: 0xFFFF and a number, or a NUL-ended UTF-16 string."""
    if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    end = at
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def read_res(path):
    """Every resource of a .res file, as {(type, name): data}."""
    data = open(path, "rb").read()
    resources, at = {}, 0
    while at < len(data):
        size, header = struct.unpack_from("<II", data, at)
        kind, after = read_id(data, at + 8)
        name, _ = read_id(data, after)
        if size:
            resources[(kind, name)] = data[at + header:at + header + size]
        at = (at + header + size + 3) & ~3
    return resources


def read_version_node(data, at=0):
    """One node of a version block: (key, value, children)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_bytes]
    if kind == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], (value_at + value_bytes + 3) & ~3
    while child < end:
        node = read_version_node(data, child)
        children.append(node)
        child = (child + struct.unpack_from("<H", data, child)[0] + 3) & ~3
    return key, value, children


class WindowsResources(unittest.TestCase):
    resources = {}

    def test_manifest_is_resource_one(self):
        manifest = ET.fromstring(self.resources[(RT_MANIFEST, 1)])
        ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "c": "urn:schemas-microsoft-com:compatibility.v1",
              "ws05": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
        settings = manifest.find("v3:application/v3:windowsSettings", ns)
        self.assertEqual(settings.find("ws05:dpiAware", ns).text, "true/pm")
        self.assertEqual(settings.find("ws16:dpiAwareness", ns).text, "PerMonitorV2")
        controls = manifest.find("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns).attrib
        self.assertEqual(controls, {"type": "win32", "name": "Microsoft.Windows.Common-Controls",
                                    "version": "6.0.0.0", "processorArchitecture": "*",
                                    "publicKeyToken": "6595b64144ccf1df", "language": "*"})
        level = manifest.find("v3:trustInfo/v3:security/v3:requestedPrivileges/"
                              "v3:requestedExecutionLevel", ns).attrib
        self.assertEqual(level, {"level": "asInvoker", "uiAccess": "false"})
        systems = [os.attrib["Id"] for os in manifest.findall("c:compatibility/c:application/c:supportedOS", ns)]
        self.assertEqual(systems, ["{e2011457-1546-43c5-a5fe-008deee3d3f0}",   # Vista
                                   "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",   # 7
                                   "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",   # 8
                                   "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",   # 8.1
                                   "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"])  # 10

    def test_main_icon_has_six_sizes_with_alpha(self):
        group = self.resources[(RT_GROUP_ICON, "MAINICON")]
        reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 6))
        sizes = []
        for index in range(count):
            width, height, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
            image = self.resources[(RT_ICON, icon_id)]
            self.assertEqual(len(image), size)
            self.assertEqual(bits, 32)
            pixels = width or 256
            if pixels >= 64:
                self.assertTrue(image.startswith(b"\x89PNG\r\n\x1a\n"), f"{pixels} is stored as PNG")
                self.assertEqual(struct.unpack_from(">IIBB", image, 16), (pixels, pixels, 8, 6))  # RGBA
            else:
                header = struct.unpack_from("<IiiHH", image, 0)
                self.assertEqual(header, (40, pixels, 2 * pixels, 1, 32))
            sizes.append(pixels)
        self.assertEqual(sorted(sizes), [16, 32, 48, 64, 128, 256])

    def test_version_block(self):
        key, fixed, children = read_version_node(self.resources[(RT_VERSION, 1)])
        self.assertEqual(key, "VS_VERSION_INFO")
        (signature, _, file_ms, file_ls, product_ms, product_ls, mask, flags, target, kind, subtype,
         date_ms, date_ls) = struct.unpack("<13I", fixed)
        self.assertEqual(signature, 0xFEEF04BD)
        # The version the build gives the program, in four parts ("1.0.0.0").
        version = os.environ["TAVOLEN_VERSION"]
        major, minor, patch, build = (int(part) for part in version.split("."))
        packed = (major << 16 | minor, patch << 16 | build)
        self.assertEqual((file_ms, file_ls, product_ms, product_ls), packed + packed)
        self.assertEqual((mask, flags, target, kind, subtype, date_ms, date_ls),
                         (0x3F, 0, 0x4, 0x1, 0, 0, 0))
        blocks = {child[0]: child for child in children}
        tables = blocks["StringFileInfo"][2]
        self.assertEqual([table[0] for table in tables], ["040904E4"])
        strings = [(name, value) for name, value, _ in tables[0][2]]
        self.assertEqual([name for name, _ in strings],
                         ["FileDescription", "FileVersion", "ProgramID", "ProductName", "ProductVersion"])
        values = dict(strings)
        self.assertEqual(values["FileDescription"], "Tavolen")
        self.assertEqual(values["ProductName"], "Tavolen")
        self.assertEqual(values["FileVersion"], version)
        self.assertEqual(values["ProductVersion"], version)
        self.assertRegex(values["ProgramID"], r"^[a-z]+(\.[A-Za-z]+)+$")
        (translation,) = blocks["VarFileInfo"][2]
        self.assertEqual(translation[0], "Translation")
        self.assertEqual(struct.unpack("<HH", translation[1]), (0x0409, 0x04E4))


def compile_script(script, work):
    os.makedirs(work, exist_ok=True)
    compiled = os.path.join(work, "tavolen.res")
    # The host's C preprocessor stands in for MinGW's, which only the full cross toolchain has.
    subprocess.run(["x86_64-w64-mingw32-windres", "--preprocessor=cpp", "--preprocessor-arg=-P",
                    script, "-O", "res", "-o", compiled], check=True)
    return read_res(compiled)


def read_exe(exe):
    """Every resource of an exe, as {(type, name): data}, through wrestool's listing."""
    listing = subprocess.run(["wrestool", "--list", exe], check=True, capture_output=True,
                             text=True).stdout
    resources = {}
    for line in listing.splitlines():
        kind, name = re.match(r"--type=(\S+) --name=(\S+)", line).groups()
        kind, name = (int(k) if k.isdigit() else k.strip("'") for k in (kind, name))
        resources[(kind, name)] = subprocess.run(
            ["wrestool", "--extract", "--raw", f"--type={kind}", f"--name={name}", exe],
            check=True, capture_output=True).stdout
    return resources


def main():
    if sys.argv[1] == "--exe":
        WindowsResources.resources = read_exe(sys.argv[2])
    else:
        WindowsResources.resources = compile_script(os.path.abspath(sys.argv[2]), sys.argv[3])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
