#!/usr/bin/env python3
"""The browser build's fonts: the game's two Debian fonts cut down to the
glyphs its texts need (the list scripts/game-texts.py writes).

    font-subset.py GLYPHS PRIMARY FALLBACK OUT_DIR [--strict]

The primary font keeps every listed glyph it has; the fallback keeps only
the ones the primary lacks (the game's text layout takes each glyph from the
first face that has it, so this is all it ever draws from the fallback).
Each subset keeps its hinting and its name, copyright and licence records:
it draws the same pixels as the whole font. Made with Debian's fonttools
(pyftsubset, and ttx to read back what a subset holds). Writes
OUT_DIR/<file name of each font> and OUT_DIR/missing.txt (the listed glyphs
neither font has, one U+XXXX a line: empty when all is well). With --strict
a missing glyph fails the run.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What the game does not use: vertical metrics (no vertical text), OpenType
# layout (the browser's text layout has no shaper), the digital signature
# (void once the font is cut).
PYFTSUBSET_OPTIONS = ["--layout-features=", "--drop-tables+=GSUB,GPOS,GDEF,BASE,DSIG,vhea,vmtx,FFTM",
                      "--name-IDs=0,1,2,3,4,5,6,13,14", "--name-languages=*", "--notdef-outline"]


def tool(name):
    path = shutil.which(name)
    if not path:
        raise SystemExit(f"font-subset: {name} is missing: install the Debian package fonttools")
    return path


def subset(font, codepoints, out):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(",".join(f"U+{c:04X}" for c in sorted(codepoints)))
        listed = f.name
    try:
        tmp = out + ".tmp"
        subprocess.run([tool("pyftsubset"), font, f"--unicodes-file={listed}", f"--output-file={tmp}"]
                       + PYFTSUBSET_OPTIONS, check=True, stderr=subprocess.PIPE, text=True)
        os.replace(tmp, out)
    except subprocess.CalledProcessError as e:
        raise SystemExit(f"font-subset: pyftsubset failed on {font}:\n{e.stderr}")
    finally:
        os.unlink(listed)


def covered(font):
    """The code points a font maps to a glyph (its cmap, read back by ttx)."""
    xml = subprocess.run([tool("ttx"), "-q", "-t", "cmap", "-o", "-", font], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    return {int(c, 16) for c in re.findall(r'<map code="(0x[0-9a-fA-F]+)"', xml)}


def main():
    args = [a for a in sys.argv[1:] if a != "--strict"]
    if len(args) != 4:
        raise SystemExit("usage: font-subset.py GLYPHS PRIMARY FALLBACK OUT_DIR [--strict]")
    glyphs_file, primary, fallback, out_dir = args
    with open(glyphs_file, encoding="utf-8") as f:
        wanted = {ord(c) for c in f.read()}
    os.makedirs(out_dir, exist_ok=True)
    primary_out = os.path.join(out_dir, os.path.basename(primary))
    fallback_out = os.path.join(out_dir, os.path.basename(fallback))
    subset(primary, wanted, primary_out)
    rest = wanted - covered(primary_out)
    # pyftsubset keeps .notdef even for an empty list, so the fallback always exists.
    subset(fallback, rest, fallback_out)
    missing = sorted(rest - covered(fallback_out))
    with open(os.path.join(out_dir, "missing.txt"), "w", encoding="utf-8") as f:
        f.write("".join(f"U+{c:04X} {chr(c)}\n" for c in missing))
    if missing:
        listed = " ".join(f"U+{c:04X} ({chr(c)})" for c in missing)
        print(f"font-subset: neither font has {listed}; the font test names the texts", file=sys.stderr)
        if "--strict" in sys.argv:
            sys.exit(1)


if __name__ == "__main__":
    main()
