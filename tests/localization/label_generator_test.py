#!/usr/bin/env python3
"""The label table generator on small tables: what a good table compiles to, and the
mistakes that must stop the build. Run with the generator's folder as its one argument."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

LOCALIZATION = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../localization")
sys.path.insert(0, LOCALIZATION)
from tsv_tables import cpp_string, read_languages  # noqa: E402

LANGUAGES = read_languages(os.path.join(LOCALIZATION, "languages.h"))
FRENCH = LANGUAGES.index("French")
SPANISH = LANGUAGES.index("Spanish")

MESSAGES = "\n".join([
    "\t".join(["accessor", "parameters"] + LANGUAGES),
    "\t".join(["Rules", "", "The rules.", "", "", "Les règles."] + [""] * (len(LANGUAGES) - 4)),
    "\t".join(["Gain", "int n", "Gain {n}"] + [""] * (len(LANGUAGES) - 1)),
]) + "\n"


def row(index, english, **cells):
    """A label row: English, then the named languages' cells, the rest left empty."""
    fields = [english] + [""] * (len(LANGUAGES) - 1)
    for language, cell in cells.items():
        fields[LANGUAGES.index(language)] = cell
    return "\t".join([str(index)] + fields)


HEADER = "\t".join(["label"] + LANGUAGES)
GOOD_ROWS = [
    row(0, "-", Spanish="\\e"),
    row(1, "=Rules", Spanish="=Rules", French="=Rules"),
    row(2, "Yes\\n\\s\\s", French="Oui\\n"),
]


class LabelGenerator(unittest.TestCase):
    def run_generator(self, lines, raw=None):
        with tempfile.TemporaryDirectory() as d:
            paths = {name: os.path.join(d, name) for name in ("labels.tsv", "messages.tsv", "labels.h", "out.inc")}
            with open(paths["labels.tsv"], "wb") as f:
                f.write(raw if raw is not None else ("\n".join(lines) + "\n").encode("utf-8"))
            with open(paths["messages.tsv"], "w", encoding="utf-8") as f:
                f.write(MESSAGES)
            with open(paths["labels.h"], "w") as f:
                f.write("inline constexpr int kLabelCount = 3;\n")
            result = subprocess.run(
                [sys.executable, "-B", os.path.join(LOCALIZATION, "generate_label_table.py"),
                 "--languages", os.path.join(LOCALIZATION, "languages.h"), "--label-header", paths["labels.h"],
                 "--messages", paths["messages.tsv"], "--output", paths["out.inc"], paths["labels.tsv"]],
                capture_output=True, text=True)
            output = None
            if result.returncode == 0:
                with open(paths["out.inc"], encoding="utf-8") as f:
                    output = f.read()
            return result, output

    def table_of(self, output):
        """The emitted arrays as lists of C++ string literals, in column order."""
        blocks = re.split(r"\n    \{\{  // \w+\n", output)[1:]
        return [re.findall(r'^        (".*"),  // \d+$', block, re.M) for block in blocks]

    def test_good_table(self):
        result, output = self.run_generator([HEADER] + GOOD_ROWS)
        self.assertEqual(result.returncode, 0, result.stderr)
        table = self.table_of(output)
        self.assertEqual(len(table), len(LANGUAGES))
        self.assertTrue(all(len(column) == 3 for column in table))
        expected = {
            (0, 0): "-", (0, SPANISH): "", (0, FRENCH): "-",  # empty cell: the English text
            (1, 0): "The rules.", (1, FRENCH): "Les règles.",
            (1, SPANISH): "The rules.",  # the message has no Spanish text: its English one
            (2, 0): "Yes\n  ", (2, FRENCH): "Oui\n", (2, SPANISH): "Yes\n  ",
        }
        for (label, column), text in expected.items():
            with self.subTest(label=label, language=LANGUAGES[column]):
                self.assertEqual(table[column][label], cpp_string(text))

    def test_mistakes_stop_the_build(self):
        cases = [
            ("missing column", [HEADER, GOOD_ROWS[0], GOOD_ROWS[1].rsplit("\t", 1)[0], GOOD_ROWS[2]],
             "labels.tsv:3: 23 columns"),
            ("extra column", [HEADER, GOOD_ROWS[0] + "\tx", GOOD_ROWS[1], GOOD_ROWS[2]], "labels.tsv:2: 25 columns"),
            ("wrong header", [HEADER.replace("French", "Francais")] + GOOD_ROWS, "labels.tsv:1: the header"),
            ("bad escape", [HEADER, GOOD_ROWS[0], row(1, "a\\xb"), GOOD_ROWS[2]], "labels.tsv:3: English: unknown escape"),
            ("empty-text mark inside a text", [HEADER, row(0, "a\\e")] + GOOD_ROWS[1:], "stands alone"),
            ("missing row", [HEADER, GOOD_ROWS[0], GOOD_ROWS[2]], "label '2' where label 1 is due"),
            ("repeated row", [HEADER, GOOD_ROWS[0], GOOD_ROWS[0]] + GOOD_ROWS[1:], "label '0' where label 1"),
            ("last row missing", [HEADER] + GOOD_ROWS[:2], "2 labels, the table has 3"),
            ("row too many", [HEADER] + GOOD_ROWS + [row(3, "x")], "more than 3 labels"),
            ("no English text", [HEADER, row(0, "", French="x")] + GOOD_ROWS[1:], "needs its English text"),
            ("unknown message", [HEADER, GOOD_ROWS[0], row(1, "=Rule")] + GOOD_ROWS[2:], "'=Rule' names no message"),
            ("message with parameters", [HEADER, row(0, "=Gain")] + GOOD_ROWS[1:], "takes parameters"),
            ("trailing blank", [HEADER] + GOOD_ROWS[:2] + [row(2, "x", Croatian="Otvori ")], "blank at the end"),
        ]
        for what, lines, message in cases:
            with self.subTest(what):
                result, _ = self.run_generator(lines)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_invalid_utf8_stops_the_build(self):
        raw = ("\n".join([HEADER] + GOOD_ROWS) + "\n").encode("utf-8").replace(b"Oui", b"O\xffi")
        result, _ = self.run_generator(None, raw=raw)
        self.assertEqual(result.returncode, 1)
        self.assertIn("not UTF-8", result.stderr)


if __name__ == "__main__":
    unittest.main()
