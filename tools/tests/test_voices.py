import re
import unittest

from bakelib import voices
from bakelib.jsonio import ContentError

PLAYERS = {"interfaceFx": ["ask_grown_up"], "shapeFx": [], "sideFx": [], "figuresFx": [], "tutorialFx": []}
FLITE = {"engine": "flite", "voice": "slt", "stretch": 1.4, "pitch": 220}
ESPEAK = {"engine": "espeak-ng", "voice": "es+f2", "speed": 130, "pitch": 60, "wordGap": 1}


class VoiceScriptTest(unittest.TestCase):
    def test_a_script_with_both_engines_passes(self):
        voices._check_script({"speakers": {"en": FLITE, "es": ESPEAK}, "players": PLAYERS})

    def test_faults_are_rejected(self):
        without_pitch = {key: value for key, value in FLITE.items() if key != "pitch"}
        cases = [
            ("unknown engine", {"en": {**FLITE, "engine": "mbrola"}}, "needs an engine"),
            ("festival without its encoding", {"it": {"engine": "festival", "voice": "lp_diphone", "stretch": 1.0}}, "lacks ['encoding']"),
            ("no engine", {"es": {key: value for key, value in ESPEAK.items() if key != "engine"}}, "needs an engine"),
            ("setting missing", {"en": without_pitch}, "lacks ['pitch']"),
            ("another engine's settings", {"es": {**ESPEAK, "engine": "flite"}}, "lacks ['stretch']"),
            ("no speakers", {}, "no speakers"),
            ("unknown reading", {"es": {**ESPEAK, "readAs": "kana"}}, "reads as 'kana'"),
        ]
        for name, speakers, message in cases:
            with self.subTest(name), self.assertRaisesRegex(ContentError, re.escape(message)):
                voices._check_script({"speakers": speakers, "players": PLAYERS})


class PinyinTest(unittest.TestCase):
    def test_characters_are_read_by_espeak_ngs_dictionary_and_keep_their_phrasing(self):
        self.assertEqual(voices._pinyin("三条边！"), "san1 tiao2 bian1 !")
        self.assertEqual(voices._pinyin("长方形"), "chang2 fang1 xing2")  # not "zhang3"

    def test_line_breaks_are_not_spoken(self):
        self.assertEqual(voices.spoken_text("Glisse les pièces\nsur le dessin."), "Glisse les pièces sur le dessin.")


if __name__ == "__main__":
    unittest.main()
