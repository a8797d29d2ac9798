import unittest

import intelligibility_check as check


class SpanishSoundsTest(unittest.TestCase):
    def test_words_are_spelled_in_the_english_models_sounds(self):
        cases = {
            "cuatro": "K W AA T R OW",  # u glides into the next vowel
            "cinco": "TH IY N K OW",  # soft c before i, hard before o
            "triángulo": "T R Y AA N G UW L OW",
            "búho": "B UW OW",  # an accented vowel stays a vowel; h is silent
            "hexágono": "EH K S AA G OW N OW",
            "esquinas": "EH S K IY N AA S",  # qu is a hard k
            "muñeco": "M UW N Y EH K OW",
            "rey": "R EH IY",  # y at the end is a vowel
            "ayuda": "AA Y UW D AA",
            "castillo": "K AA S T IY Y OW",
            "cerdito": "TH EH R D IY T OW",
            "helicóptero": "EH L IY K OW P T EH R OW",
        }
        for word, phones in cases.items():
            with self.subTest(word):
                self.assertEqual(check.spanish_phones(word), phones)

    def test_every_distinct_word_gets_its_own_ascii_token(self):
        self.assertEqual(check.words("¡Vamos a jugar en español!"), ["vamos", "a", "jugar", "en", "español"])
        self.assertEqual(check.token("español"), "espanhol")
        self.assertEqual(check.token("círculo"), "circulo")


class EspeakSoundsTest(unittest.TestCase):
    def test_espeak_ngs_phonemes_are_spelled_in_the_english_models_sounds(self):
        cases = {
            "t@-*i;'aNgolo": "T R IY AA NG G OW L OW",  # Italian "triangolo": tap r, no linking schwa
            "dZokj'amo_| in itali;'ano": "JH OW K Y AA M OW IY N IY T AA L IY AA N OW",
            "tS'e@-*ki;o": "CH EY R K IY OW",  # affricates before single letters
            "(en)p'Vz@Lz(fr)": "P AH Z AH L Z",  # a language switch is no sound
            "d'2ks": "D ER K S",  # French "deux"
            "h'aUs": "HH AW S",  # German "Haus"
        }
        for phonemes, phones in cases.items():
            with self.subTest(phonemes):
                self.assertEqual(check.espeak_phones(phonemes), phones)
        self.assertEqual(check.espeak_phones("sa55n_|", tonal=True), "S AA N", "tones are no sounds")


class ReadBackTest(unittest.TestCase):
    def test_a_switch_of_language_is_found_in_the_phonemes(self):
        cases = {
            "t'uS l@- but'O~ de- (en)p'Vz@Lz(fr)": ["en", "fr"],  # French "puzzles", said in English
            "(en)sa55nw'055n(cmn)_|": ["en", "cmn"],  # a tone number read out in English
            "tR,i;'&~NgulU tR'ez l'adUs": [],
        }
        for phonemes, switches in cases.items():
            with self.subTest(phonemes):
                self.assertEqual(check.language_switches(phonemes), switches)


if __name__ == "__main__":
    unittest.main()
