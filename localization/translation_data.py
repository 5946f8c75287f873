"""What the translation tools and the generators' translation check share: the translatable
tables of localization/data/, the context notes, the list of texts allowed to equal the
English one, and the state of each language's cell.

A translatable table is a data file whose header is a key column, optionally `parameters`,
then the language names in the order of SupportedLanguages. Its key column `label` makes it a
label table (`-` is a text, `\\e` the empty text, `=Name` a message's text); in every other
table `-` marks a text that is English by design and `{name}` a parameter's place.
localization/data/README.md describes the files.
"""
import glob
import os

from tsv_tables import DataError, decode, read_rows

NOTES_FILE = "text_notes.tsv"
ALLOWED_FILE = "same_as_english.tsv"
NOTES_HEADER = ["file", "row", "given", "breaks", "note"]
ALLOWED_HEADER = ["language", "file", "row", "reason"]
ENGLISH_BY_DESIGN = "-"
EMPTY_TEXT = "\\e"
ALL_LANGUAGES = "*"
FREE_BREAKS = "free"

# The states of a non-English cell.
GIVEN = "given"          # a text the game's design fixes; kept as it is
BY_DESIGN = "by design"  # `-` in a message table: answers with the English text
REFERENCE = "reference"  # `=Name` in the label table: another row's text
MISSING = "missing"      # empty: not written yet
SAME = "same"            # equal to the English text, and not allowed to be
ALLOWED = "allowed"      # equal to the English text, listed as allowed
OWN = "own"              # a text of its own
NEEDS_TEXT = (MISSING, SAME, ALLOWED, OWN)


class Row:
    def __init__(self, key, line, params, cells):
        self.key, self.line, self.params, self.cells = key, line, params, cells


class Table:
    """One translatable data file: its lines as read, and its rows."""

    def __init__(self, path, header, languages, rows):
        self.path = path
        self.name = os.path.basename(path)
        self.header = header
        self.is_labels = header[0] == "label"
        self.first_language = len(header) - len(languages)
        self.rows = rows
        self.by_key = {row.key: row for row in rows}

    def column(self, language_index):
        return self.first_language + language_index


def table_header(path, languages):
    """The header of a translatable table, or None for any other file."""
    with open(path, encoding="utf-8", errors="replace", newline="") as f:
        header = f.readline().rstrip("\n").split("\t")
    if header[-len(languages):] != languages or len(header) - len(languages) not in (1, 2):
        return None
    if len(header) == len(languages) + 2 and header[1] != "parameters":
        return None
    return header


def read_table(path, languages):
    header = table_header(path, languages)
    if header is None:
        raise DataError(f"{path}: not a table of texts (key column, [parameters,] the languages)")
    rows = []
    for where, fields in read_rows(path, header):
        params = fields[1] if len(header) == len(languages) + 2 else ""
        rows.append(Row(fields[0], int(where.rsplit(":", 1)[1]), params, fields[len(header) - len(languages):]))
    return Table(path, header, languages, rows)


def read_tables(data_dir, languages):
    """Every translatable table of a folder, in file-name order."""
    paths = sorted(glob.glob(os.path.join(data_dir, "*.tsv")))
    return [read_table(p, languages) for p in paths if table_header(p, languages) is not None]


def cell_text(table, cell):
    return "" if table.is_labels and cell == EMPTY_TEXT else decode(cell)


def english_text(table, row):
    return cell_text(table, row.cells[0])


class Note:
    def __init__(self, given, breaks, text, line):
        self.given, self.breaks, self.text, self.line = given, breaks, text, line

    def gives(self, language):
        return ALL_LANGUAGES in self.given or language in self.given


def read_notes(path, languages):
    """(file, row) -> Note. `given` names the languages whose text the game's design fixes
    (`*` every one); `breaks` is `free` where a text may have other line breaks than the
    English one."""
    notes = {}
    for where, (file, row, given, breaks, text) in read_rows(path, NOTES_HEADER):
        names = given.split()
        unknown = [n for n in names if n != ALL_LANGUAGES and n not in languages]
        if unknown:
            raise DataError(f"{where}: unknown language {unknown[0]!r} in given")
        if breaks not in ("", FREE_BREAKS):
            raise DataError(f"{where}: breaks is empty or {FREE_BREAKS!r}, not {breaks!r}")
        if (file, row) in notes:
            raise DataError(f"{where}: a second note for {file} {row}")
        notes[(file, row)] = Note(set(names), breaks, text, int(where.rsplit(":", 1)[1]))
    return notes


def read_allowed(path, languages):
    """(language, file, row) -> reason: texts allowed to equal the English one."""
    allowed = {}
    for where, (language, file, row, reason) in read_rows(path, ALLOWED_HEADER):
        if language not in languages[1:]:
            raise DataError(f"{where}: {language!r} is not a language other than English")
        if not reason.strip():
            raise DataError(f"{where}: say why the text is the English one")
        if (language, file, row) in allowed:
            raise DataError(f"{where}: {language} {file} {row} listed twice")
        allowed[(language, file, row)] = reason
    return allowed


def cell_state(table, row, language_index, languages, notes, allowed):
    language = languages[language_index]
    cell = row.cells[language_index]
    note = notes.get((table.name, row.key))
    if note and note.gives(language):
        return GIVEN
    if table.is_labels and cell.startswith("="):
        return REFERENCE
    if not table.is_labels and cell == ENGLISH_BY_DESIGN:
        return BY_DESIGN
    if cell == "":
        return MISSING
    if cell_text(table, cell) == english_text(table, row):
        return ALLOWED if (language, table.name, row.key) in allowed else SAME
    return OWN


def states(tables, languages, notes, allowed):
    """(table, row, language index, state) of every non-English cell."""
    for table in tables:
        for row in table.rows:
            for index in range(1, len(languages)):
                yield table, row, index, cell_state(table, row, index, languages, notes, allowed)


def stale_entries(tables, languages, notes, allowed):
    """Notes and allowed entries that no longer fit the tables they name (tables not read
    are left out: they may belong to another generator)."""
    by_name = {t.name: t for t in tables}
    out = []
    for (file, key), note in notes.items():
        if file in by_name and key not in by_name[file].by_key:
            out.append(f"{NOTES_FILE}:{note.line}: {file} has no row {key}")
    for (language, file, key), _ in allowed.items():
        table = by_name.get(file)
        if table is None:
            continue
        row = table.by_key.get(key)
        if row is None:
            out.append(f"{ALLOWED_FILE}: {language} {file} {key}: no such row")
        elif cell_state(table, row, languages.index(language), languages, notes, allowed) != ALLOWED:
            out.append(f"{ALLOWED_FILE}: {language} {file} {key}: the text is not the English one")
    return out


def require_translations(table_paths, languages, notes_path, allowed_path, limit=40):
    """Raises DataError naming every cell of these tables that still needs its own text
    (empty, or equal to the English text without being allowed), and every stale entry."""
    tables = [read_table(p, languages) for p in table_paths]
    notes = read_notes(notes_path, languages)
    allowed = read_allowed(allowed_path, languages)
    faults, counts = [], {}
    for table, row, index, state in states(tables, languages, notes, allowed):
        if state == MISSING:
            faults.append((index, f"{table.path}:{row.line}: {languages[index]}: no text yet"))
        elif state == SAME:
            faults.append((index, f"{table.path}:{row.line}: {languages[index]}: the English text "
                                  f"(list it in {ALLOWED_FILE} if it is that language's word)"))
        else:
            continue
        counts[index] = counts.get(index, 0) + 1
    faults.sort(key=lambda f: f[0])
    lines = [text for _, text in faults] + stale_entries(tables, languages, notes, allowed)
    if lines:
        shown = lines[:limit]
        if len(lines) > limit:
            shown.append(f"... and {len(lines) - limit} more; `translations.py status --list` lists them")
        summary = ", ".join(f"{languages[i]} {n}" for i, n in sorted(counts.items()))
        raise DataError(f"texts still to translate ({summary or 'stale entries'}):\n" + "\n".join(shown))


def add_check_arguments(parser):
    """The generators' options of the translation check."""
    parser.add_argument("--require-translations", action="store_true",
                        help="fail while a text still needs its translation (see translations.py status)")
    parser.add_argument("--notes", help=f"the context notes ({NOTES_FILE}), for the check")
    parser.add_argument("--same-as-english", help=f"the allowed list ({ALLOWED_FILE}), for the check")


def check_if_required(args, table_paths, languages):
    if not args.require_translations:
        return
    if not args.notes or not args.same_as_english:
        raise DataError("--require-translations needs --notes and --same-as-english")
    require_translations(table_paths, languages, args.notes, args.same_as_english)
