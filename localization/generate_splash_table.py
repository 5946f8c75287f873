#!/usr/bin/env python3
"""Compiles the splash screen's texts, localization/data/splash_tips.tsv, into C++.

The file starts with the header row "tip" and the language names in the order of
SupportedLanguages (read from languages.h), then holds the rows "0" to "9", each language's
tips in its own order, and the row "title", the game's title. The cell syntax is that of the
message tables (localization/data/README.md); an empty cell or "-" answers with English. Any
mistake in the data stops the build with the file and line at fault.

The output is included by localization/splash_texts.cpp; it defines kSplashTips and
kSplashTitles, null where a language has no text of its own.
"""
import argparse
import sys

from generate_label_table import decode_text
from tsv_tables import (DataError, cpp_string, generated_banner, per_language_arrays, read_languages, read_rows,
                        write_generated)

TIP_COUNT = 10
ROWS = [str(i) for i in range(TIP_COUNT)] + ["title"]
ENGLISH_BY_DESIGN = "-"


def read_table(path, languages):
    rows = {}
    for where, fields in read_rows(path, ["tip"] + languages):
        name, cells = fields[0], fields[1:]
        try:
            expected = ROWS[len(rows)] if len(rows) < len(ROWS) else None
            if name != expected:
                raise DataError(f"row {name!r} where {expected!r} is due" if expected else f"extra row {name!r}")
            if cells[0] in ("", ENGLISH_BY_DESIGN):
                raise DataError("every row needs its English text")
            rows[name] = [None if cell in ("", ENGLISH_BY_DESIGN) else decode_text(cell) for cell in cells]
        except DataError as e:
            raise DataError(f"{where}: {e}")
    if len(rows) != len(ROWS):
        raise DataError(f"{path}: row {ROWS[len(rows)]!r} is missing")
    return rows


def literal(text):
    return "nullptr" if text is None else cpp_string(text)


def emit(rows, languages):
    out = generated_banner("generate_splash_table.py", "splash_tips.tsv")
    out.append("constinit const std::array<std::array<const char*, kSplashTipCount>, kLanguageCount> kSplashTips = {{")
    out += per_language_arrays(languages, lambda column: [f"{literal(rows[str(i)][column])}," for i in range(TIP_COUNT)])
    out += ["}};", "", "constinit const std::array<const char*, kLanguageCount> kSplashTitles = {{"]
    for column, language in enumerate(languages):
        out.append(f"    {literal(rows['title'][column])},  // {language}")
    out += ["}};", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", required=True, help="path of localization/languages.h")
    parser.add_argument("--output", required=True)
    parser.add_argument("table")
    args = parser.parse_args()

    def build():
        languages = read_languages(args.languages)
        return emit(read_table(args.table, languages), languages)

    return write_generated(args.output, build)


if __name__ == "__main__":
    sys.exit(main())
