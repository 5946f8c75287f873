#!/usr/bin/env python3
"""The translators' worksheets on small tables: what export writes, what import accepts and
refuses, the status counts, and the generators' check of missing translations. Run with the
generators' folder as its one argument."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

LOCALIZATION = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../localization")
sys.path.insert(0, LOCALIZATION)
from tsv_tables import read_languages  # noqa: E402

LANGUAGES = read_languages(os.path.join(LOCALIZATION, "languages.h"))
OTHERS = LANGUAGES[1:]


def line(key, english, params=None, **cells):
    """A table row: English, then the named languages' cells, the rest left empty."""
    fields = [english] + [""] * len(OTHERS)
    for language, cell in cells.items():
        fields[LANGUAGES.index(language)] = cell
    return "\t".join([key] + ([params] if params is not None else []) + fields)


MESSAGES = [
    "\t".join(["accessor", "parameters"] + LANGUAGES),
    line("Gain", "Gain {n}\\nadditional coins ?", "int n", German="Noch {n}\\nMünzen?"),
    line("Coin", " coins", "", French=" pièces"),
    line("Pause", "Pause", "", German="Pause"),
    line("Reply", "Use the plus button.", "", **{l: "-" for l in OTHERS}) .replace("\t-\t", "\tUsa el botón.\t", 1),
    line("Page", "A long page\\nthat wraps.", ""),
]
LABELS = [
    "\t".join(["label"] + LANGUAGES),
    line("0", "-", French="-", German="-"),
    line("1", "Yes\\n\\s\\s\\s"),
    line("2", "=Page", French="=Page"),
    line("3", "Score"),
]
NOTES = ["file\trow\tgiven\tbreaks\tnote",
         "messages.tsv\tGain\t*\t\tOffer of coins.",
         "messages.tsv\tPause\tGerman\t\tDialogue title.",
         "messages.tsv\tPage\t\tfree\tA page that wraps.",
         "labels.tsv\t0\t*\t\tPlaceholder.",
         "labels.tsv\t1\t\t\tButton; keep the blanks."]
ALLOWED = ["language\tfile\trow\treason", "", "# French", "", "# German"]
GLOSSARY = ["language\tterm\tEnglish\tword\tnote", "French\tcoins\tcoins\tpièces\tgiven"]
HEADER = "file\trow\tEnglish\t{}\tsame_as_english\tnote"


class TranslationTools(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.data = os.path.join(self.dir, "data")
        os.mkdir(self.data)
        for name, lines in (("messages.tsv", MESSAGES), ("labels.tsv", LABELS), ("text_notes.tsv", NOTES),
                            ("same_as_english.tsv", ALLOWED), ("glossary.tsv", GLOSSARY)):
            self.write(os.path.join(self.data, name), lines)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, path, lines):
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")

    def read(self, name):
        with open(os.path.join(self.data, name), encoding="utf-8") as f:
            return f.read()

    def tool(self, *args):
        return subprocess.run([sys.executable, "-B", os.path.join(LOCALIZATION, "translations.py"),
                               "--data", self.data, "--languages", os.path.join(LOCALIZATION, "languages.h"), *args],
                              capture_output=True, text=True)

    def export(self, language):
        out = os.path.join(self.dir, f"{language}.tsv")
        result = self.tool("export", "--language", language, "--out", out)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, encoding="utf-8") as f:
            return f.read().split("\n")[:-1]

    def worksheet(self, language, *rows):
        path = os.path.join(self.dir, "sheet.tsv")
        self.write(path, [HEADER.format(language)] + ["\t".join(r) for r in rows])
        return path

    def test_export_lists_the_texts_the_language_must_write(self):
        lines = self.export("French")
        self.assertEqual(lines[0], HEADER.format("French"))
        self.assertIn("#   coins: coins = pièces  (given)", lines)
        rows = [l.split("\t") for l in lines if not l.startswith("#")][1:]
        # Given (Gain, label 0), English by design (Reply) and references (label 2) are left out.
        self.assertEqual([(r[0], r[1]) for r in rows],
                         [("labels.tsv", "1"), ("labels.tsv", "3"), ("messages.tsv", "Coin"),
                          ("messages.tsv", "Pause"), ("messages.tsv", "Page")])
        by_key = {r[1]: r for r in rows}
        self.assertEqual(by_key["Coin"][2:4], ["\\scoins", "\\spièces"])  # blanks at the ends stay visible
        self.assertEqual(by_key["1"][2], "Yes\\n\\s\\s\\s")
        self.assertEqual(by_key["Page"][5], "A page that wraps.")
        german = [l.split("\t")[1] for l in self.export("German")[1:] if not l.startswith("#")]
        self.assertNotIn("Pause", german)  # given in German only

    def test_import_writes_one_column_and_the_allowed_list(self):
        before = self.read("messages.tsv").split("\n")
        path = self.worksheet("French",
                              ["messages.tsv", "Pause", "Pause", "Pause", "the French word", ""],
                              ["messages.tsv", "Page", "A long page\\nthat wraps.", "Une page longue qui passe à la ligne.", "", ""],
                              ["labels.tsv", "1", "Yes\\n\\s\\s\\s", "Oui\\n   ", "", ""],
                              ["labels.tsv", "3", "Score", "", "", ""])
        result = self.tool("import", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        after = self.read("messages.tsv").split("\n")
        french = LANGUAGES.index("French") + 2
        for old, new in zip(before, after):
            old_fields, new_fields = old.split("\t"), new.split("\t")
            self.assertEqual(old_fields[:french] + old_fields[french + 1:], new_fields[:french] + new_fields[french + 1:])
        self.assertEqual(after[3].split("\t")[french], "Pause")
        self.assertEqual(after[5].split("\t")[french], "Une page longue qui passe à la ligne.")
        labels = self.read("labels.tsv").split("\n")
        self.assertEqual(labels[2].split("\t")[LANGUAGES.index("French") + 1], "Oui\\n\\s\\s\\s")
        self.assertEqual(labels[4].split("\t")[LANGUAGES.index("French") + 1], "")  # left empty: not written
        self.assertEqual(self.read("same_as_english.tsv").split("\n")[2:6],
                         ["# French", "French\tmessages.tsv\tPause\tthe French word", "", "# German"])
        status = self.tool("status").stdout.split("\n")
        french_line = next(l for l in status if l.startswith("French"))
        self.assertEqual(french_line.split()[1:], ["1", "0", "1", "3"])  # missing, English, allowed, own
        # A later worksheet without the reason takes the entry out again with the English text.
        result = self.tool("import", self.worksheet("French", ["messages.tsv", "Pause", "Pause", "Pause (jeu)", "", ""]))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("French\tmessages.tsv", self.read("same_as_english.tsv"))

    def test_import_refuses_faulty_texts_and_writes_nothing(self):
        cases = [
            ("unknown placeholder", ["messages.tsv", "Coin", "\\scoins", " pièces {x}", "", ""],
             "unknown placeholder '{x}'"),
            ("bad escape", ["messages.tsv", "Coin", "\\scoins", " pi\\qèces", "", ""], "unknown escape \\q"),
            ("line breaks", ["labels.tsv", "3", "Score", "Sco\\nre", "", ""], "1 line breaks, the English text has 0"),
            ("blanks at the end", ["labels.tsv", "1", "Yes\\n\\s\\s\\s", "Oui\\n", "", ""], "at the ends"),
            ("leading blank", ["messages.tsv", "Coin", "\\scoins", "pièces", "", ""], "at the ends"),
            ("English changed", ["labels.tsv", "3", "Points", "Points", "", ""], "export again"),
            ("no such row", ["labels.tsv", "9", "x", "y", "", ""], "no such row"),
            ("given text", ["messages.tsv", "Gain", "Gain {n}\\nadditional coins ?", "Gagner {n}", "", ""],
             "not the translators' (given)"),
            ("English by design", ["messages.tsv", "Reply", "Use the plus button.", "Bouton plus.", "", ""],
             "not the translators' (by design)"),
            ("English without a reason", ["labels.tsv", "3", "Score", "Score", "", ""], "say why in same_as_english"),
            ("reason for another text", ["labels.tsv", "3", "Score", "Points", "same word", ""], "is filled but"),
            ("empty text mark", ["labels.tsv", "3", "Score", "\\e", "", ""], "the empty text"),
            ("dash for English", ["messages.tsv", "Coin", "\\scoins", "-", "", ""], "English by design"),
            ("unknown reference", ["labels.tsv", "3", "Score", "=Nope", "", ""], "'=Nope' names no message"),
            ("reference with parameters", ["labels.tsv", "3", "Score", "=Gain", "", ""], "takes parameters"),
            ("a tab inside", ["labels.tsv", "3", "Score", "Sc", "ore", "", "x"], "7 columns"),
        ]
        before = {name: self.read(name) for name in ("messages.tsv", "labels.tsv", "same_as_english.tsv")}
        good = ["messages.tsv", "Page", "A long page\\nthat wraps.", "Une page\\nqui passe\\nà la ligne.", "", ""]
        for what, row, message in cases:
            with self.subTest(what):
                result = self.tool("import", self.worksheet("French", good, row))
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertIn("sheet.tsv:3:", result.stderr)
                self.assertNotIn("sheet.tsv:2:", result.stderr)  # free line breaks: fine
                self.assertEqual({name: self.read(name) for name in before}, before)

    def test_import_refuses_a_faulty_worksheet(self):
        path = self.worksheet("French", ["labels.tsv", "3", "Score", "Scöre", "", ""])
        with open(path, "rb") as f:
            raw = f.read()
        cases = [
            ("invalid UTF-8", raw.replace("ö".encode(), b"\xff"), "sheet.tsv:2: not UTF-8"),
            ("wrong header", raw.replace(b"same_as_english", b"reason"), "sheet.tsv:1: the header"),
            ("English as the language", raw.replace(b"\tFrench\t", b"\tEnglish\t"), "sheet.tsv:1: the header"),
            ("row twice", raw + raw.split(b"\n")[1] + b"\n", "already on line 2"),
        ]
        for what, content, message in cases:
            with self.subTest(what):
                with open(path, "wb") as f:
                    f.write(content)
                result = self.tool("import", path)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def generate(self, *extra):
        out = os.path.join(self.dir, "out.inc")
        return subprocess.run(
            [sys.executable, "-B", os.path.join(LOCALIZATION, "generate_message_tables.py"),
             "--languages", os.path.join(LOCALIZATION, "languages.h"), "--output", out,
             os.path.join(self.data, "messages.tsv"), *extra], capture_output=True, text=True)

    def test_generator_requires_every_translation_when_asked(self):
        check = ["--require-translations", "--notes", os.path.join(self.data, "text_notes.tsv"),
                 "--same-as-english", os.path.join(self.data, "same_as_english.tsv")]
        self.assertEqual(self.generate().returncode, 0)
        result = self.generate(*check)
        self.assertEqual(result.returncode, 1)
        self.assertIn("messages.tsv:3: Spanish: no text yet", result.stderr)
        self.assertNotIn("messages.tsv:2:", result.stderr)  # given
        self.assertNotIn("messages.tsv:5:", result.stderr)  # English by design
        self.assertNotIn("messages.tsv:4: German", result.stderr)  # given in German
        # Every cell written, one of them the English word and allowed: the build goes on.
        rows = [MESSAGES[0], MESSAGES[1], MESSAGES[4],
                line("Coin", " coins", "", **{l: f" coins {l}" for l in OTHERS}),
                line("Pause", "Pause", "", **{l: "Pause" if l in ("German", "French") else f"P {l}" for l in OTHERS}),
                line("Page", "Page", "", **{l: f"Page {l}" for l in OTHERS})]
        self.write(os.path.join(self.data, "messages.tsv"), rows)
        result = self.generate(*check)
        self.assertEqual(result.returncode, 1)
        self.assertIn("messages.tsv:5: French: the English text", result.stderr)
        self.write(os.path.join(self.data, "same_as_english.tsv"),
                   ALLOWED[:3] + ["French\tmessages.tsv\tPause\tthe French word"] + ALLOWED[3:])
        result = self.generate(*check)
        self.assertEqual(result.returncode, 0, result.stderr)
        # An entry whose text is no longer the English one is reported, so the list stays true.
        self.write(os.path.join(self.data, "same_as_english.tsv"),
                   ALLOWED[:3] + ["French\tmessages.tsv\tPage\tstale"] + ALLOWED[3:])
        result = self.generate(*check)
        self.assertEqual(result.returncode, 1)
        self.assertIn("French messages.tsv Page: the text is not the English one", result.stderr)

    def test_the_game_data_is_consistent(self):
        """The real notes, allowed list and glossary parse, and name rows that exist."""
        result = subprocess.run([sys.executable, "-B", os.path.join(LOCALIZATION, "translations.py"), "status"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("stale:", result.stdout)
        out = os.path.join(self.dir, "French.tsv")
        result = subprocess.run([sys.executable, "-B", os.path.join(LOCALIZATION, "translations.py"),
                                 "export", "--language", "French", "--out", out], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
