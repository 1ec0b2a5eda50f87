#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
"""The Debian package as a packager and a desktop meet it.

install: builds the .deb with CPack from the build tree, has lintian check
it, lets apt resolve its dependencies against this system, checks that they
bring a sans-serif face, installs it into a throw-away root with dpkg --root
and checks that every file is where a desktop looks for it. remove: purges it from that root and checks that
nothing is left behind.

Usage: package.py install --cpack CPACK --cpack-config FILE --source DIR --workdir DIR
                          [--hardened]
       package.py remove --workdir DIR
"""

import argparse
import configparser
import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

APP_ID = "org.example.rivek"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DOC = "usr/share/doc/rivek"
# Every file the package holds; anything missing or extra fails.
FILES = {
    "usr/bin/rivek",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "usr/share/man/man1/rivek.1.gz",
    f"{DOC}/copyright", f"{DOC}/changelog.gz", f"{DOC}/LICENSE", f"{DOC}/README.md",
} | {f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES}
ADMIN = "var/lib/dpkg"


class Failure(AssertionError):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def log(text):
    print(text, flush=True)


def run(*argv, check_code=True, env=None):
    result = subprocess.run(argv, capture_output=True, text=True, timeout=240, env=env)
    if check_code and result.returncode != 0:
        raise Failure(f"{' '.join(argv)} failed ({result.returncode}):\n"
                      f"{result.stdout}{result.stderr}")
    return result


def dpkg(root, *argv):
    """dpkg on the throw-away root; as a user, under fakeroot. dpkg will not
    start without ldconfig and start-stop-daemon on the PATH, and a user's
    PATH has no sbin folders."""
    wrapper = [] if os.geteuid() == 0 else ["fakeroot"]
    path = os.environ.get("PATH", "").split(os.pathsep)
    path += [d for d in ("/usr/sbin", "/sbin") if d not in path]
    env = dict(os.environ, PATH=os.pathsep.join(filter(None, path)))
    return run(*wrapper, "dpkg", f"--root={root}", "--log=/dev/null", *argv, env=env)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def files_under(root, skip=()):
    found = set()
    for top, dirs, names in os.walk(root):
        rel = os.path.relpath(top, root)
        dirs[:] = [d for d in dirs if os.path.normpath(os.path.join(rel, d)) not in skip]
        found |= {os.path.normpath(os.path.join(rel, n)) for n in names}
        found |= {os.path.normpath(os.path.join(rel, d)) + "/" for d in dirs}
    return found


def build(cpack, cpack_config, workdir):
    out = os.path.join(workdir, "deb")
    run(cpack, "--config", cpack_config, "-G", "DEB", "-B", out)
    debs = glob.glob(os.path.join(out, "*.deb"))
    check(len(debs) == 1, f"cpack made {debs}, expected one .deb")
    log(f"built {debs[0]}")
    return debs[0]


def lint(deb, hardened):
    """No error and no warning, and where the build is hardened no hardening
    tag; the informational tags are shown."""
    result = run("lintian", "--info", "--display-level", ">=info", "--fail-on", "error,warning",
                 deb, check_code=False)
    tags = [line for line in result.stdout.splitlines() if re.match(r"[EWIPX]: ", line)]
    log("lintian: " + ("\n  ".join([""] + tags) if tags else "no tags"))
    check(result.returncode == 0, f"lintian failed ({result.returncode}):\n"
                                  f"{result.stdout}{result.stderr}")
    # The distribution's hardening: shown as info tags only, so looked for.
    hardening = [tag for tag in tags if hardened and " hardening-" in tag]
    check(not hardening, "the binary lacks hardening:\n  " + "\n  ".join(hardening))


def stack_protected(root):
    """The stack protector, which lintian does not check for: the binary
    calls the C library when a guard is overwritten."""
    symbols = run("objdump", "--dynamic-syms", os.path.join(root, "usr/bin/rivek")).stdout
    check(re.search(r"\b__stack_chk_fail\b", symbols), "usr/bin/rivek has no stack protector")


def dependencies_resolve(deb):
    """Every Depends and Recommends names a package apt knows; on a machine
    set up by scripts/setup.sh nothing else needs installing."""
    result = run("apt-get", "--simulate", "install", os.path.abspath(deb))
    installs = re.findall(r"^Inst (\S+)", result.stdout, re.M)
    check(installs == ["rivek"], f"installing the package would also install {installs}")


def sans_serif_with_depends(deb, workdir):
    """On a machine with nothing but what the package depends on, fontconfig's
    sans-serif, the face of the menus and message boxes, is one of its own:
    proportional, and not the serif face standing in for it either."""
    depends = run("dpkg-deb", "--field", deb, "Depends").stdout
    names = {re.split(r"[\s(:]", alternative.strip())[0]
             for part in depends.split(",") for alternative in part.split("|")}
    faces = os.path.join(workdir, "fonts", "faces")
    for name in sorted(names):
        listed = run("dpkg-query", "--listfiles", name).stdout.splitlines()
        files = [f for f in listed
                 if f.startswith("/usr/share/fonts/") and f.endswith((".ttf", ".otf"))]
        if files:
            os.makedirs(os.path.join(faces, name))
            for f in files:
                os.symlink(f, os.path.join(faces, name, os.path.basename(f)))
    check(os.path.isdir(faces), "the package depends on no font")
    config = os.path.join(workdir, "fonts", "fonts.conf")
    with open(config, "w") as f:
        # The system's rules (aliases, preferences), with those faces alone.
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                f"<fontconfig><dir>{faces}</dir>"
                f"<cachedir>{os.path.join(workdir, 'fonts', 'cache')}</cachedir>"
                '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>\n')
    env = dict(os.environ, FONTCONFIG_FILE=config)

    def face(generic):
        shown = run("fc-match", "--format=%{family[0]}|%{spacing}|%{file}", generic, env=env)
        return shown.stdout.split("|")
    family, spacing, file = face("sans-serif")
    log(f"sans-serif: {family} ({file})")
    check(spacing in ("", "0"), f"sans-serif is {family}, which is not proportional")
    check(file != face("serif")[2], f"sans-serif is {family}, the serif face")


def metainfo(root):
    return ET.parse(os.path.join(root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")).getroot()


def versions_agree(deb, root):
    """The package, the metainfo's newest release, the changelog and the man
    page name one version."""
    version = run("dpkg-deb", "--field", deb, "Version").stdout.strip()
    release = metainfo(root).find("releases/release").get("version")
    with gzip.open(os.path.join(root, DOC, "changelog.gz"), "rt") as f:
        changelog = re.match(r"rivek \(([^)]+)\)", f.readline()).group(1)
    with gzip.open(os.path.join(root, "usr/share/man/man1/rivek.1.gz"), "rt") as f:
        manual = re.search(r'^\.TH RIVEK 1 "[^"]*" "Rivek! ([^"]+)"', f.read(), re.M).group(1)
    named = {"package": version, "metainfo": release, "changelog": changelog, "man page": manual}
    check(len(set(named.values())) == 1, f"the versions differ: {named}")


def screenshots_shipped(root, source):
    """Each screenshot of the metainfo has a caption and is a picture in
    docs/screenshots of the size it states."""
    shots = metainfo(root).findall("screenshots/screenshot")
    check(shots, "the metainfo has no screenshots")
    for shot in shots:
        image = shot.find("image")
        name = image.text.rsplit("/", 1)[-1]
        check((shot.findtext("caption") or "").strip(), f"screenshot {name} has no caption")
        path = os.path.join(source, "docs", "screenshots", name)
        check(os.path.exists(path), f"screenshot {name} is not in docs/screenshots")
        stated = (int(image.get("width")), int(image.get("height")))
        check(png_size(path) == stated, f"{name} is {png_size(path)}, the metainfo says {stated}")


def where_a_desktop_looks(root):
    found = {f for f in files_under(root, skip={ADMIN}) if not f.endswith("/")}
    check(found == FILES, f"missing: {sorted(FILES - found)}; unexpected: {sorted(found - FILES)}")

    binary = os.path.join(root, "usr/bin/rivek")
    check(os.stat(binary).st_mode & 0o777 == 0o755, "usr/bin/rivek is not mode 755")
    entry_path = os.path.join(root, f"usr/share/applications/{APP_ID}.desktop")
    run("desktop-file-validate", entry_path)
    entry = configparser.ConfigParser(interpolation=None)
    entry.read(entry_path)
    entry = entry["Desktop Entry"]
    command = entry["Exec"].split()[0]
    check(os.path.exists(os.path.join(root, "usr/bin", command)),
          f"Exec={command} is not in /usr/bin")
    check(entry["Icon"] == APP_ID, f"Icon={entry['Icon']}, the icons are named {APP_ID}")
    # The menus and the software centre speak German and Hungarian too.
    about = metainfo(root)
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for language in ("de", "hu"):
        for key in ("Name", "GenericName", "Comment"):
            check(entry.get(f"{key}[{language}]"), f"the desktop entry has no {key}[{language}]")
        for text in ("summary", "description/p"):
            check(about.find(f"{text}[@{lang}='{language}']") is not None,
                  f"the metainfo has no {text} in {language}")
    for n in ICON_SIZES:
        png = os.path.join(root, f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png")
        check(png_size(png) == (n, n), f"the {n}x{n} icon is {png_size(png)}")

    # The metainfo against the tree: its desktop entry is there.
    result = run("appstreamcli", "validate-tree", "--pedantic", "--no-net", root,
                 check_code=False)
    check(result.returncode == 0 and not re.search(r"^\s*[EWIP]: ", result.stdout, re.M),
          f"appstreamcli validate-tree:\n{result.stdout}{result.stderr}")
    for binary_name in metainfo(root).findall("provides/binary"):
        check(os.path.exists(os.path.join(root, "usr/bin", binary_name.text)),
              f"the metainfo provides {binary_name.text}, which is not in /usr/bin")

    with open(os.path.join(root, DOC, "LICENSE")) as shipped, \
            open("/usr/share/common-licenses/GPL-3") as common:
        check(shipped.read() == common.read(), "LICENSE is not the GPL-3 text Debian ships")


def install(args):
    root = os.path.join(args.workdir, "root")
    shutil.rmtree(args.workdir, ignore_errors=True)
    os.makedirs(os.path.join(root, ADMIN, "info"))
    os.makedirs(os.path.join(root, ADMIN, "updates"))
    open(os.path.join(root, ADMIN, "status"), "w").close()
    deb = build(args.cpack, args.cpack_config, args.workdir)
    lint(deb, args.hardened)
    dependencies_resolve(deb)
    sans_serif_with_depends(deb, args.workdir)
    # The root holds no other package, so nothing there can satisfy them.
    dpkg(root, "--force-depends", "--install", deb)
    where_a_desktop_looks(root)
    if args.hardened:
        stack_protected(root)
    versions_agree(deb, root)
    screenshots_shipped(root, args.source)
    log(f"installed into {root}")


def remove(args):
    root = os.path.join(args.workdir, "root")
    check(os.path.isdir(os.path.join(root, "usr")), f"nothing installed in {root}")
    dpkg(root, "--purge", "rivek")
    left = files_under(root, skip={ADMIN})
    check(left <= {"var/", "var/lib/"}, f"left behind: {sorted(left)}")
    records = [n for n in os.listdir(os.path.join(root, ADMIN, "info")) if n.startswith("rivek.")]
    check(not records, f"dpkg still keeps {records}")
    status = run("dpkg-query", f"--admindir={os.path.join(root, ADMIN)}", "--show",
                 "--showformat=${db:Status-Status}", "rivek", check_code=False).stdout
    check(status in ("", "not-installed"), f"dpkg still lists rivek as {status!r}")
    log(f"purged; {root} holds only dpkg's records")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("stage", choices=("install", "remove"))
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--cpack-config")
    parser.add_argument("--source")
    parser.add_argument("--hardened", action="store_true",
                        help="built with the distribution's flags: check the hardening")
    parser.add_argument("--workdir", required=True)
    args = parser.parse_args()
    try:
        install(args) if args.stage == "install" else remove(args)
    except Failure as why:
        log(f"FAILED: {why}")
        return 1
    log("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
