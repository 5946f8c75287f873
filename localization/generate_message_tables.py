#!/usr/bin/env python3
"""Compiles the message tables of localization/data/*.tsv into C++.

Each data file starts with the header row "accessor", "parameters" and the language names
in the order of SupportedLanguages (read from languages.h), then holds one row per accessor.
The cell syntax is described in localization/data/README.md. Any mistake in the data (a
missing or extra column, an unknown placeholder, a parameter used twice or not at all, an
unknown escape) stops the build with the file and line at fault.

The output is included by localization/message_catalogue.cpp, which supplies Piece, Template,
Decimal, Pick and Fill; it defines every accessor declared in message_catalogue.h.
"""
import argparse
import re
import sys

IDENTIFIER = re.compile(r"[A-Z][A-Za-z0-9]*\Z")
PARAMETER = re.compile(r"(int|text) ([a-z][a-z0-9]*)\Z")
ENGLISH_BY_DESIGN = "-"


class DataError(Exception):
    pass


def read_languages(header_path):
    with open(header_path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"SupportedLanguages\s*=\s*\{(.*?)\};", text, re.S)
    if not match:
        raise DataError(f"{header_path}: SupportedLanguages not found")
    return re.findall(r'"([^"]*)"', match.group(1))


def parse_parameters(text):
    """'int n, int m' -> [('int', 'n'), ('int', 'm')]."""
    if text == "":
        return []
    params = []
    for part in text.split(","):
        match = PARAMETER.match(part.strip())
        if not match:
            raise DataError(f"bad parameter {part.strip()!r}; write 'int name' or 'text name'")
        if any(name == match.group(2) for _, name in params):
            raise DataError(f"parameter {match.group(2)!r} declared twice")
        params.append((match.group(1), match.group(2)))
    return params


def parse_cell(cell, params):
    """A template cell -> list of pieces, each a str (literal) or an int (parameter index)."""
    names = [name for _, name in params]
    pieces = []
    literal = []
    used = []
    i = 0

    def flush():
        if literal:
            pieces.append("".join(literal))
            literal.clear()

    while i < len(cell):
        c = cell[i]
        if c == "\\":
            escape = cell[i + 1 : i + 2]
            replacement = {"n": "\n", "t": "\t", "s": " ", "\\": "\\"}.get(escape)
            if replacement is None:
                raise DataError(f"unknown escape \\{escape} (use \\n, \\t, \\s or \\\\)")
            literal.append(replacement)
            i += 2
        elif cell.startswith("{{", i) or cell.startswith("}}", i):
            literal.append(c)
            i += 2
        elif c == "{":
            end = cell.find("}", i)
            name = cell[i + 1 : end] if end > 0 else ""
            if name not in names:
                raise DataError(f"unknown placeholder {cell[i:end + 1] if end > 0 else cell[i:]!r}"
                                f"; this row takes {', '.join(names) or 'no parameter'}")
            flush()
            pieces.append(names.index(name))
            used.append(name)
            i = end + 1
        elif c == "}":
            raise DataError("a lone '}' (write '}}' for the character)")
        else:
            literal.append(c)
            i += 1
    flush()
    for name in names:
        if used.count(name) != 1:
            raise DataError(f"{{{name}}} must occur exactly once, occurs {used.count(name)} times")
    if not pieces:
        raise DataError("empty template")
    return pieces


def read_table(path, languages, rows, seen):
    expected_header = ["accessor", "parameters"] + languages
    try:
        with open(path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
    except UnicodeDecodeError as e:
        raise DataError(f"{path}: not UTF-8 ({e.reason} at byte {e.start})")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        raise DataError(f"{path}: empty file")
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
        name, signature, cells = fields[0], fields[1], fields[2:]
        try:
            if not IDENTIFIER.match(name):
                raise DataError(f"bad accessor name {name!r}")
            if name in seen:
                raise DataError(f"accessor {name} already defined at {seen[name]}")
            seen[name] = where
            params = parse_parameters(signature)
            if cells[0] in ("", ENGLISH_BY_DESIGN):
                raise DataError("every row needs its English text")
            templates = []
            for language, cell in zip(languages, cells):
                try:
                    templates.append(None if cell in ("", ENGLISH_BY_DESIGN) else parse_cell(cell, params))
                except DataError as e:
                    raise DataError(f"{language}: {e}")
        except DataError as e:
            raise DataError(f"{where}: {e}")
        rows.append((name, params, templates))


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


def emit(rows, languages):
    out = ["// Generated by localization/generate_message_tables.py from localization/data/*.tsv.",
           "// Do not edit; change the data files instead.", "", "namespace {", ""]
    for name, params, templates in rows:
        if not params:
            out.append(f"constexpr std::string_view k{name}[kLanguageCount] = {{")
            for language, pieces in zip(languages, templates):
                value = "{}" if pieces is None else cpp_string(pieces[0])
                out.append(f"    {value},  // {language}")
            out.append("};")
        else:
            for language, pieces in zip(languages, templates):
                if pieces is None:
                    continue
                items = ", ".join(f"{{{{}}, {p}}}" if isinstance(p, int) else f"{{{cpp_string(p)}}}"
                                  for p in pieces)
                out.append(f"constexpr Piece k{name}_{language}[] = {{{items}}};")
            out.append(f"constexpr Template k{name}[kLanguageCount] = {{")
            for language, pieces in zip(languages, templates):
                value = "{}" if pieces is None else f"k{name}_{language}"
                out.append(f"    {value},  // {language}")
            out.append("};")
        out.append("")
    out += ["}  // namespace", ""]
    for name, params, _ in rows:
        if not params:
            out.append(f"std::string MessageCatalogue::{name}() const {{ return Pick(k{name}, language); }}")
            continue
        signature = ", ".join(("int " if kind == "int" else "std::string_view ") + p for kind, p in params)
        out.append(f"std::string MessageCatalogue::{name}({signature}) const {{")
        args = []
        for kind, p in params:
            if kind == "int":
                out.append(f"    const Decimal {p}_text({p});")
                args.append(f"{p}_text.view()")
            else:
                args.append(p)
        out.append(f"    return Fill(k{name}, language, {{{', '.join(args)}}});")
        out.append("}")
    out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", required=True, help="path of localization/languages.h")
    parser.add_argument("--output", required=True)
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()
    try:
        languages = read_languages(args.languages)
        rows, seen = [], {}
        for path in args.tables:
            read_table(path, languages, rows, seen)
    except (DataError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    text = emit(rows, languages)
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
