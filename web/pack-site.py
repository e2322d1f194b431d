#!/usr/bin/env python3
"""Finishes the browser build's site folder: names the build by its content, writes that name and
the list of its files into the page and the offline worker, and stores every compressible file
beside itself gzipped (.gz) and in brotli (.br), so a server sends them without compressing."""
import argparse
import gzip
import hashlib
import json
import os
import subprocess
from pathlib import Path

# What the build puts in the site besides the page and the worker, in the order the page needs them.
BUILD_FILES = ["index.js", "index.wasm", "index.data", "manifest.webmanifest",
               "icons/icon.svg", "icons/icon-32.png", "icons/icon-180.png", "icons/icon-192.png", "icons/icon-512.png"]
# Pictures are compressed already; everything else shrinks.
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".svg"}
# Brotli's best level takes twenty seconds over the packed assets for a few per cent more: the
# big file gets a quicker level.
QUICKER_ABOVE = 4 << 20


def build_name(site, sources):
    digest = hashlib.sha256()
    for path in [site / name for name in BUILD_FILES] + sources:
        digest.update(path.name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()[:16]


def fill(template, values):
    text = template.read_text()
    for key, value in values.items():
        text = text.replace("@" + key + "@", value)
    return text


def write_compressed(path, brotli):
    data = path.read_bytes()
    # No name or time in the header: the same build gives the same bytes.
    with open(path.with_name(path.name + ".gz"), "wb") as out:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as packed:
            packed.write(data)
    quality = "9" if len(data) > QUICKER_ABOVE else "11"
    subprocess.run([brotli, "-f", "-q", quality, "-o", str(path) + ".br", str(path)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("site", type=Path)
    parser.add_argument("--page", type=Path, required=True, help="the page's template")
    parser.add_argument("--worker", type=Path, required=True, help="the offline worker's template")
    parser.add_argument("--brotli", default="brotli", help="the brotli program")
    args = parser.parse_args()
    site = args.site

    version = build_name(site, [args.page, args.worker])
    page = fill(args.page, {"FS_VERSION": version,
                            "FS_WASM_BYTES": str((site / "index.wasm").stat().st_size),
                            "FS_DATA_BYTES": str((site / "index.data").stat().st_size)})
    (site / "index.html").write_text(page)
    files = ["./", "index.html"] + BUILD_FILES
    worker = fill(args.worker, {"FS_VERSION": version, "FS_FILES": json.dumps(files)})
    (site / "sw.js").write_text(worker)

    for name in BUILD_FILES + ["index.html", "sw.js"]:
        path = site / name
        if path.suffix in COMPRESSED:
            write_compressed(path, args.brotli)
    print(f"web build {version}")


if __name__ == "__main__":
    main()
