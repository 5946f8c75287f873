"""What the table generators of localization/ share: reading the data files, the cell
escapes and C++ string literals.

A data file is UTF-8 with LF line ends, fields separated by tabs; its first line is the
header, lines starting with "#" and empty lines are skipped, and every other line has as
many fields as the header. localization/data/README.md describes the files.
"""
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "s": " ", "\\": "\\"}


class DataError(Exception):
    pass


def read_languages(header_path):
    """The names of SupportedLanguages in localization/languages.h, in order."""
    with open(header_path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"SupportedLanguages\s*=\s*\{(.*?)\};", text, re.S)
    if not match:
        raise DataError(f"{header_path}: SupportedLanguages not found")
    return re.findall(r'"([^"]*)"', match.group(1))


def read_int_constant(header_path, name):
    """The value of `inline constexpr int name = N;` in a header."""
    with open(header_path, encoding="utf-8") as f:
        match = re.search(rf"\bconstexpr\s+int\s+{name}\s*=\s*(\d+)\s*;", f.read())
    if not match:
        raise DataError(f"{header_path}: {name} not found")
    return int(match.group(1))


def read_rows(path, expected_header):
    """The data rows of a file as (where, fields), where being "path:line"."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
    except UnicodeDecodeError as e:
        raise DataError(f"{path}: not UTF-8 ({e.reason} at byte {e.start})")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise DataError(f"{path}: empty file")
    rows = []
    for number, line in enumerate(lines, start=1):
        where = f"{path}:{number}"
        if "\r" in line:
            raise DataError(f"{where}: carriage return; save the file with LF line ends")
        fields = line.split("\t")
        if number == 1:
            if fields != expected_header:
                raise DataError(f"{where}: the header must be {' '.join(expected_header)}")
            continue
        if line == "" or line.startswith("#"):
            continue
        if len(fields) != len(expected_header):
            raise DataError(f"{where}: {len(fields)} columns, the header has {len(expected_header)}")
        if line != line.rstrip(" "):
            raise DataError(f"{where}: blank at the end of the line; write a trailing blank as \\s")
        rows.append((where, fields))
    return rows


def unescape(cell, i):
    """The character of the escape at cell[i] (a backslash) and the index after it."""
    escape = cell[i + 1 : i + 2]
    replacement = ESCAPES.get(escape)
    if replacement is None:
        raise DataError(f"unknown escape \\{escape} (use \\n, \\t, \\s or \\\\)")
    return replacement, i + 2


def decode(cell, mark=None):
    """The text of a cell with its escapes resolved; placeholders stay as written. `mark` is an
    escape that may only fill a cell alone."""
    out = []
    i = 0
    while i < len(cell):
        if mark and cell.startswith(mark, i):
            raise DataError(f"{mark} stands alone in its cell, for the empty text")
        if cell[i] == "\\":
            c, i = unescape(cell, i)
        else:
            c, i = cell[i], i + 1
        out.append(c)
    return "".join(out)


def cpp_string(text):
    out = ['"']
    previous = ""
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif c == "?" and previous == "?":
            out.append("\\?")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append(f"\\{ord(c):03o}")
        else:
            out.append(c)
        previous = c
    out.append('"')
    return "".join(out)


def write_generated(output, build):
    """Writes the C++ text that build() returns to output, the exit status of a generator.
    A mistake in the data (DataError) or a file that cannot be read is reported on stderr
    and writes nothing."""
    try:
        text = build()
    except (DataError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0
