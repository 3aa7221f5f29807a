#!/usr/bin/env python3
"""Every text the game can show, gathered from its sources, with the glyphs
they need.

    game-texts.py SOURCE_ROOT OUT_DIR

Reads the string and character literals of engine/ and game/ (the texts the
code sets, formats and names keys with), the shown parts of the text assets
(assets/data: JSON string values, tips, credits, the event list;
assets/events: the stills' captions) and adds every printable ASCII
character (digits, signs and Latin letters that numbers, key names and
formatted values are made of). Writes, only where the content changed (so a
build that depends on them does not redo its work for nothing):

  OUT_DIR/texts.json   {"texts": [{"text": ..., "at": "path:line"}, ...]}
  OUT_DIR/glyphs.txt   each needed character once, in code point order

The font subsets of the browser build are made from glyphs.txt
(scripts/font-subset.py) and the font test reads texts.json
(tests/render/RenderGlyphCoverageTest.cpp), so both use the one list.
Standard library only.
"""
import json
import os
import sys
import unicodedata

CODE_DIRS = ("engine", "game")
CODE_EXTS = (".cpp", ".h")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
                  "\\": "\\", "'": "'", '"': '"', "?": "?"}


def decode_escapes(body):
    """The characters a narrow or wide literal's body stands for."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in "uU":
            n = 4 if e == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + n], 16)))
            i += 2 + n
        elif e == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(("\\x", int(body[i + 2:j], 16)))  # a byte: resolved below
            i = j
        elif e in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            out.append(("\\x", int(body[i + 1:j], 8)))
            i = j
        else:
            out.append(SIMPLE_ESCAPES.get(e, e))
            i += 2
    # Byte escapes spell UTF-8 sequences ("\xEF\xBB\xBF"): join runs of them.
    text, run = [], bytearray()
    for part in out + [None]:
        if isinstance(part, tuple):
            run.append(part[1] & 0xFF)
            continue
        if run:
            text.append(run.decode("utf-8", errors="replace"))
            run = bytearray()
        if part is not None:
            text.append(part)
    return "".join(text)


def code_literals(src):
    """(text, line) of every string and character literal of a C++ source."""
    out, i, line, n = [], 0, 1, len(src)
    token_start = -1  # where the identifier or number before the cursor began
    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            i += 1
            token_start = -1
            continue
        if src.startswith("//", i):
            j = src.find("\n", i)
            i = n if j < 0 else j
            continue
        if src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += src.count("\n", i, j)
            i = j
            continue
        if c.isalnum() or c == "_":
            if token_start < 0:
                token_start = i
            i += 1
            continue
        prefix = src[token_start:i] if token_start >= 0 else ""
        if c == "'" and prefix and prefix[0].isdigit():
            i += 1  # a digit separator (1'000): the number goes on
            continue
        token_start = -1
        if c == '"' and prefix in ("R", "u8R", "uR", "UR", "LR"):
            open_paren = src.find("(", i)
            delim = src[i + 1:open_paren]
            end = src.find(")" + delim + '"', open_paren)
            if open_paren < 0 or end < 0:
                raise ValueError(f"line {line}: an unclosed raw string")
            body = src[open_paren + 1:end]
            out.append((body, line))
            line += body.count("\n")
            i = end + len(delim) + 2
            continue
        if c in "\"'":
            j = i + 1
            while j < n and src[j] != c:
                if src[j] == "\\":
                    j += 1
                elif src[j] == "\n":
                    raise ValueError(f"line {line}: a literal runs past the end of its line")
                j += 1
            if j >= n:
                raise ValueError(f"line {line}: an unclosed literal")
            out.append((decode_escapes(src[i + 1:j]), line))
            i = j + 1
            continue
        i += 1
    return out


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from json_strings(v)


def json_texts(path, rel):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    data = json.loads(text)
    # A value is placed at the first line that holds it, for the messages.
    lines = text.split("\n")
    out = []
    for s in json_strings(data):
        quoted = json.dumps(s, ensure_ascii=False)
        at = next((k + 1 for k, l in enumerate(lines) if quoted in l), 1)
        out.append((s, f"{rel}:{at}"))
    return out


def line_texts(path, rel, pick):
    out = []
    with open(path, encoding="utf-8") as f:
        for k, raw in enumerate(f.read().split("\n"), 1):
            for t in pick(raw.rstrip("\r")):
                if t:
                    out.append((t, f"{rel}:{k}"))
    return out


def tips_line(line):
    return [part.replace("<br>", "\n") for part in line.split(",", 1)]


def credits_line(line):
    if line.startswith("# ") or line == "#":
        return []
    return (line[2:] if line.startswith("= ") else line).split("|")


def story_line(line):
    s = line.strip()
    return [s[3:]] if s.startswith(("jp ", "en ")) else []


def gather(root):
    texts = [(chr(c), "printable ASCII") for c in range(0x20, 0x7F)]
    for d in CODE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(root, d)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(CODE_EXTS):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    src = f.read()
                try:
                    texts += [(t, f"{rel}:{k}") for t, k in code_literals(src)]
                except ValueError as e:
                    raise SystemExit(f"game-texts: {rel}: {e}")
    data = os.path.join(root, "assets", "data")
    for name in sorted(os.listdir(data)):
        path, rel = os.path.join(data, name), f"assets/data/{name}"
        if name.endswith(".json"):
            texts += json_texts(path, rel)
        elif name == "tips.txt":
            texts += line_texts(path, rel, tips_line)
        elif name == "credits.txt":
            texts += line_texts(path, rel, credits_line)
        elif name.endswith(".txt"):
            texts += line_texts(path, rel, lambda l: [l])
    events = os.path.join(root, "assets", "events")
    for name in sorted(os.listdir(events)):
        if name.endswith(".story"):
            texts += line_texts(os.path.join(events, name), f"assets/events/{name}", story_line)
    return texts


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, path)


def drawn(c):
    """Whether a character is drawn: line breaks, tabs and format marks (a
    byte order mark) are layout, not glyphs."""
    return unicodedata.category(c) not in ("Cc", "Cf", "Zl", "Zp")


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: game-texts.py SOURCE_ROOT OUT_DIR")
    root, out = sys.argv[1], sys.argv[2]
    # A literal with nothing to draw is a marker the code looks for, not a text.
    texts = [(t, at) for t, at in gather(root) if any(drawn(c) for c in t)]
    glyphs = sorted({c for t, _ in texts for c in t if drawn(c)})
    os.makedirs(out, exist_ok=True)
    listed = [{"text": t, "at": at} for t, at in texts]
    write_if_changed(os.path.join(out, "texts.json"),
                     json.dumps({"texts": listed}, ensure_ascii=False, indent=0) + "\n")
    write_if_changed(os.path.join(out, "glyphs.txt"), "".join(glyphs))


if __name__ == "__main__":
    main()
