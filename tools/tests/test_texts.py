import json
import tempfile
import unittest
from pathlib import Path

from bakelib import texts
from bakelib.jsonio import ContentError


def row(key, **overrides):
    entry = {"stringId": key, **{language: f"{key} in {language}" for language in texts.LANGUAGES}}
    entry.update(overrides)
    return entry


class TextsTest(unittest.TestCase):
    def load(self, files: dict):
        with tempfile.TemporaryDirectory() as folder:
            for name, rows in files.items():
                Path(folder, name).write_text(json.dumps({"group": name[:-5], "rows": rows}), encoding="utf-8")
            return texts.load_rows(Path(folder))

    def test_table_holds_every_language_in_game_order_with_english_as_original(self):
        table = texts.build_table(self.load({"menu.json": [row("play"), row("back")]}))
        self.assertEqual([record["languageId"] for record in table["Languages"]],
                         ["es", "en", "pt", "zh", "ja", "ko", "fr", "it", "de", "ru", "tk", "hi"])
        self.assertEqual(table["OriginalText"]["languageId"], "en")
        self.assertEqual(table["OriginalText"]["translations"][0],
                         {"grougId": "menu", "stringId": "play", "translation": "play in en"})
        self.assertEqual(table["Languages"][11]["translations"][1]["translation"], "back in hi")

    def test_faults_are_rejected(self):
        cases = [
            ("missing language", {"a.json": [{k: v for k, v in row("play").items() if k != "tk"}]}, "no text for 'tk'"),
            ("empty text", {"a.json": [row("play", ja="")]}, "no text for 'ja'"),
            ("upper-case key", {"a.json": [row("Play")]}, "lower-case"),
            ("key twice across files", {"a.json": [row("play")], "b.json": [row("play")]}, "already defined"),
            ("unknown language", {"a.json": [row("play", tr="Oyna")]}, "unknown fields"),
            ("padded text", {"a.json": [row("play", fr="Jouer ")]}, "white space"),
            ("space before a line break", {"a.json": [row("play", de="Hallo! \nTipp")]}, "line break"),
            ("empty line", {"a.json": [row("play", ja="こんにちは！\n\nタッチ")]}, "line break"),
        ]
        for name, files, reason in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ContentError, reason):
                    self.load(files)

    def test_authored_texts_load(self):
        keys = texts.texts_by_key(texts.load_rows())
        for required in ("triangle", "circle_description", "count_6", "sides_6", "side_6",
                         "tutorial_step_9", "parental_question", "options_privacy", "language_name"):
            self.assertIn(required, keys)


if __name__ == "__main__":
    unittest.main()
