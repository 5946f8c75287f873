#!/usr/bin/env python3
"""Compiles the label table localization/data/labels.tsv into C++.

The file starts with the header row "label" and the language names in the order of
SupportedLanguages (read from languages.h), then holds one row per label, its index first,
from 0 up to kLabelCount - 1 (read from label_table.h), each index once and in order. The
cell syntax is described in localization/data/README.md. Any mistake in the data (a missing
or extra column, a missing, repeated or misplaced row, an unknown escape, a reference to an
unknown message) stops the build with the file and line at fault.

The output is included by localization/label_table.cpp; it defines kLabelTable.
"""
import argparse
import re
import sys

import translation_data
from generate_message_tables import read_table as read_message_table
from tsv_tables import (DataError, cpp_string, decode, generated_banner, per_language_arrays, read_int_constant,
                        read_languages, read_rows, write_generated)

EMPTY_TEXT = "\\e"
REFERENCE = re.compile(r"=([A-Z][A-Za-z0-9]*)\Z")


def decode_text(cell):
    return "" if cell == EMPTY_TEXT else decode(cell, EMPTY_TEXT)


def resolve(cell, column, messages):
    """The text of a filled cell: a reference to a message, or the cell's own text."""
    if not cell.startswith("="):
        return decode_text(cell)
    match = REFERENCE.match(cell)
    if not match or match.group(1) not in messages:
        raise DataError(f"{cell!r} names no message; write =Name with a message's accessor")
    params, templates = messages[match.group(1)]
    if params:
        raise DataError(f"{cell!r}: that message takes parameters")
    pieces = templates[column] if templates[column] is not None else templates[0]
    return pieces[0]


def read_labels(path, languages, count, messages):
    labels = []
    for where, fields in read_rows(path, ["label"] + languages):
        index, cells = fields[0], fields[1:]
        try:
            if index != str(len(labels)):
                raise DataError(f"label {index!r} where label {len(labels)} is due")
            if len(labels) == count:
                raise DataError(f"more than {count} labels")
            if cells[0] == "":
                raise DataError("every label needs its English text")
            row = []
            for column, (language, cell) in enumerate(zip(languages, cells)):
                try:
                    row.append(None if cell == "" else resolve(cell, column, messages))
                except DataError as e:
                    raise DataError(f"{language}: {e}")
        except DataError as e:
            raise DataError(f"{where}: {e}")
        labels.append(row)
    if len(labels) != count:
        raise DataError(f"{path}: {len(labels)} labels, the table has {count}; label {len(labels)} is missing")
    return labels


def emit(labels, languages):
    def elements(column):
        # A cell left empty answers with the English text until it is translated.
        return [f"{cpp_string(row[column] if row[column] is not None else row[0])},  // {index}"
                for index, row in enumerate(labels)]

    out = generated_banner("generate_label_table.py", "labels.tsv")
    out.append("constinit const std::array<LabelArray, kLanguageCount> kLabelTable = {{")
    out += per_language_arrays(languages, elements)
    out += ["}};", ""]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", required=True, help="path of localization/languages.h")
    parser.add_argument("--label-header", required=True, help="path of localization/label_table.h")
    parser.add_argument("--messages", nargs="+", required=True, help="the message tables, for =Name cells")
    parser.add_argument("--output", required=True)
    parser.add_argument("labels")
    translation_data.add_check_arguments(parser)
    args = parser.parse_args()

    def build():
        languages = read_languages(args.languages)
        count = read_int_constant(args.label_header, "kLabelCount")
        rows, seen = [], {}
        for path in args.messages:
            read_message_table(path, languages, rows, seen)
        messages = {name: (params, templates) for name, params, templates in rows}
        labels = read_labels(args.labels, languages, count, messages)
        translation_data.check_if_required(args, [args.labels], languages)
        return emit(labels, languages)

    return write_generated(args.output, build)


if __name__ == "__main__":
    sys.exit(main())
