#!/usr/bin/env python3
"""Worksheets for translators, one language each, and their way back into the data files.

  translations.py export --language French --out French.tsv
  translations.py import French.tsv
  translations.py status [--list]

A worksheet holds one row per text that needs the language's own text, so translators of
different languages never edit the same file; `import` checks every text and writes nothing
while any is at fault. localization/data/README.md describes the worksheet and the workflow.
"""
import argparse
import os
import sys

import translation_data as td
from generate_message_tables import parse_cell, parse_parameters
from tsv_tables import DataError, decode, read_languages, read_rows

HERE = os.path.dirname(os.path.abspath(__file__))
GLOSSARY_FILE = "glossary.tsv"
GLOSSARY_HEADER = ["language", "term", "English", "word", "note"]
SAME_COLUMN = "same_as_english"


def worksheet_header(language):
    return ["file", "row", "English", language, SAME_COLUMN, "note"]


class Data:
    """The data folder: its translatable tables, notes and allowed list."""

    def __init__(self, data_dir, languages_header):
        self.dir = data_dir
        self.languages = read_languages(languages_header)
        self.tables = td.read_tables(data_dir, self.languages)
        self.by_name = {t.name: t for t in self.tables}
        self.notes = td.read_notes(self.path(td.NOTES_FILE), self.languages)
        self.allowed = td.read_allowed(self.path(td.ALLOWED_FILE), self.languages)

    def path(self, name):
        return os.path.join(self.dir, name)

    def language_index(self, language):
        if language not in self.languages[1:]:
            raise DataError(f"{language!r} is not one of the languages other than English")
        return self.languages.index(language)

    def state(self, table, row, index):
        return td.cell_state(table, row, index, self.languages, self.notes, self.allowed)

    def messages(self):
        """Accessor -> parameters, of every message table (for =Name cells of labels)."""
        return {row.key: row.params for t in self.tables if t.header[0] == "accessor" for row in t.rows}


def visible_edges(cell):
    """A cell with the blanks at its ends written as \\s, which no editor trims."""
    core = cell.strip(" ")
    if not core:
        return cell.replace(" ", "\\s")
    start = cell.index(core)
    return "\\s" * start + core + "\\s" * (len(cell) - start - len(core))


# ---- export ----

def glossary_lines(data, language):
    path = data.path(GLOSSARY_FILE)
    if not os.path.exists(path):
        return []
    lines = [f"# Glossary ({GLOSSARY_FILE}): keep these words across every text."]
    for _, (lang, term, english, word, note) in read_rows(path, GLOSSARY_HEADER):
        if lang == language:
            lines.append(f"#   {term}: {english} = {word or '(to be chosen)'}" + (f"  ({note})" if note else ""))
    return lines


def export(data, language, out):
    index = data.language_index(language)
    lines = ["\t".join(worksheet_header(language))]
    lines += glossary_lines(data, language)
    count = 0
    for table in data.tables:
        for row in table.rows:
            if data.state(table, row, index) not in td.NEEDS_TEXT:
                continue
            note = data.notes.get((table.name, row.key))
            reason = data.allowed.get((language, table.name, row.key), "")
            lines.append("\t".join([table.name, row.key, visible_edges(row.cells[0]),
                                    visible_edges(row.cells[index]), reason, note.text if note else ""]))
            count += 1
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return count


# ---- import ----

def edges(text):
    """The blanks and line breaks at the start and at the end of a text."""
    core = text.strip(" \n")
    if not core:
        return text, ""
    start = text.index(core)
    return text[:start], text[start + len(core):]


def check_text(data, table, row, cell):
    """The faults of a worksheet text for one row, as a list of messages."""
    english = td.english_text(table, row)
    if table.is_labels and cell.startswith("="):
        params = data.messages().get(cell[1:])
        if params is None:
            return [f"{cell!r} names no message"]
        return [f"{cell!r}: that message takes parameters"] if params else []
    if table.is_labels and cell == td.EMPTY_TEXT:
        return ["\\e, the empty text, is not a translation"]
    try:
        text = decode(cell, td.EMPTY_TEXT if table.is_labels else None)
    except DataError as e:
        return [str(e)]
    faults = []
    if not table.is_labels:
        if cell == td.ENGLISH_BY_DESIGN:
            faults.append("'-' marks English by design; write the text itself")
        else:
            try:
                parse_cell(cell, parse_parameters(row.params))
            except DataError as e:
                faults.append(str(e))
    note = data.notes.get((table.name, row.key))
    if not (note and note.breaks == td.FREE_BREAKS) and text.count("\n") != english.count("\n"):
        faults.append(f"{text.count(chr(10))} line breaks, the English text has {english.count(chr(10))}")
    if edges(text) != edges(english):
        faults.append(f"blanks and line breaks at the ends must be the English text's: "
                      f"{edges(english)[0]!r} before, {edges(english)[1]!r} after")
    if any(ord(c) < 0x20 and c != "\n" for c in text):
        faults.append("a control character (tab or other)")
    return faults


def read_worksheet(path):
    """(line number, fields) of a worksheet's lines, and the faults of its encoding."""
    with open(path, "rb") as f:
        raw = f.read().split(b"\n")
    if raw and raw[-1] == b"":
        raw.pop()
    lines, faults = [], []
    for number, line in enumerate(raw, start=1):
        try:
            text = line.decode("utf-8")
        except UnicodeDecodeError as e:
            faults.append(f"{path}:{number}: not UTF-8 ({e.reason} at byte {e.start})")
            continue
        if text.endswith("\r"):
            text = text[:-1]  # spreadsheets may save CRLF line ends
        lines.append((number, text.split("\t")))
    return lines, faults


def import_worksheet(data, path):
    """Writes the worksheet's texts into the tables; returns (count written, faults). Nothing
    is written while there is a fault."""
    lines, faults = read_worksheet(path)
    if not lines:
        return 0, faults or [f"{path}: empty"]
    header = lines[0][1]
    language = header[3] if len(header) > 3 else ""
    if language not in data.languages[1:] or header != worksheet_header(language):
        return 0, faults + [f"{path}:1: the header must be {' '.join(worksheet_header('<Language>'))}"]
    index = data.language_index(language)
    changes, seen = [], {}
    for number, fields in lines[1:]:
        if not fields or fields == [""] or fields[0].startswith("#"):
            continue
        where = f"{path}:{number}"
        fields += [""] * (6 - len(fields))
        if len(fields) > 6:
            faults.append(f"{where}: {len(fields)} columns, the worksheet has 6 (a tab inside a text?)")
            continue
        file, key, english, cell, reason = fields[0], fields[1], fields[2], fields[3], fields[4]
        where = f"{where}: {file} {key}"
        table = data.by_name.get(file)
        row = table.by_key.get(key) if table else None
        if row is None:
            faults.append(f"{where}: no such row")
            continue
        if (file, key) in seen:
            faults.append(f"{where}: the row is already on line {seen[(file, key)]}")
            continue
        seen[(file, key)] = number
        if cell == "":
            continue
        if data.state(table, row, index) not in td.NEEDS_TEXT:
            faults.append(f"{where}: this text is not the translators' ({data.state(table, row, index)})")
            continue
        try:
            changed = decode(english) != td.english_text(table, row)
        except DataError:
            changed = True
        if changed:
            faults.append(f"{where}: the English text has changed since the worksheet was written; export again")
            continue
        cell = visible_edges(cell)
        problems = check_text(data, table, row, cell)
        reference = table.is_labels and cell.startswith("=")
        same = not problems and not reference and decode(cell) == td.english_text(table, row)
        if same and not reason.strip():
            problems.append(f"the English text; if it is also the {language} one, say why in {SAME_COLUMN}")
        if reason.strip() and not same and not problems:
            problems.append(f"{SAME_COLUMN} is filled but the text is not the English one")
        faults += [f"{where}: {p}" for p in problems]
        changes.append((table, row, cell, reason.strip() if same else ""))
    if faults:
        return 0, faults
    write_changes(data, language, index, changes)
    return len(changes), []


def write_changes(data, language, index, changes):
    for table in {t for t, _, _, _ in changes}:
        with open(table.path, encoding="utf-8", newline="") as f:
            lines = f.read().split("\n")
        for t, row, cell, _ in changes:
            if t is table:
                fields = lines[row.line - 1].split("\t")
                fields[table.column(index)] = cell
                lines[row.line - 1] = "\t".join(fields)
        with open(table.path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines))
    allowed = {k: v for k, v in data.allowed.items() if k[0] == language}
    for table, row, _, reason in changes:
        allowed.pop((language, table.name, row.key), None)
        if reason:
            allowed[(language, table.name, row.key)] = reason
    write_allowed_section(data, language, allowed)


def write_allowed_section(data, language, entries):
    """Rewrites the language's section of the allowed list (from its `# Language` line to the
    next blank line), so translators of other languages touch other lines."""
    path = data.path(td.ALLOWED_FILE)
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    order = {(t.name, r.key): n for n, (t, r) in enumerate((t, r) for t in data.tables for r in t.rows)}
    body = ["\t".join([language, file, key, reason])
            for (_, file, key), reason in sorted(entries.items(), key=lambda e: order.get(e[0][1:], -1))]
    heading = f"# {language}"
    if heading in lines:
        start = lines.index(heading) + 1
        end = start
        while end < len(lines) and lines[end] != "":
            end += 1
        lines[start:end] = body
    else:
        lines += ["", heading] + body
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---- status ----

def status(data, listing):
    counts = {index: {} for index in range(1, len(data.languages))}
    todo = []
    for table, row, index, state in td.states(data.tables, data.languages, data.notes, data.allowed):
        counts[index][state] = counts[index].get(state, 0) + 1
        if state in (td.MISSING, td.SAME):
            todo.append(f"{data.languages[index]}\t{table.name}\t{row.key}\t{state}")
    print(f"{'language':<20}{'missing':>8}{'English':>8}{'allowed':>8}{'own':>6}")
    for index, c in counts.items():
        print(f"{data.languages[index]:<20}{c.get(td.MISSING, 0):>8}{c.get(td.SAME, 0):>8}"
              f"{c.get(td.ALLOWED, 0):>8}{c.get(td.OWN, 0):>6}")
    for line in td.stale_entries(data.tables, data.languages, data.notes, data.allowed):
        print(f"stale: {line}")
    if listing:
        print("\n".join(todo))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(HERE, "data"), help="the data folder")
    parser.add_argument("--languages", default=os.path.join(HERE, "languages.h"))
    commands = parser.add_subparsers(dest="command", required=True)
    e = commands.add_parser("export", help="write one language's worksheet")
    e.add_argument("--language", required=True)
    e.add_argument("--out", required=True)
    i = commands.add_parser("import", help="write a filled worksheet back into the data files")
    i.add_argument("worksheet")
    s = commands.add_parser("status", help="count, per language, the texts still to write")
    s.add_argument("--list", action="store_true", help="also list them, one a line")
    args = parser.parse_args()
    try:
        data = Data(args.data, args.languages)
        if args.command == "export":
            print(f"{args.out}: {export(data, args.language, args.out)} texts")
        elif args.command == "import":
            written, faults = import_worksheet(data, args.worksheet)
            if faults:
                print("\n".join(faults), file=sys.stderr)
                print(f"error: {len(faults)} faults; nothing written", file=sys.stderr)
                return 1
            print(f"{written} texts written")
        else:
            status(data, args.list)
    except (DataError, OSError) as err:
        print(f"error: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
