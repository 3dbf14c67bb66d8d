#!/usr/bin/env python3
# Lexiparc data tools - GPL-3.0-or-later
"""Unit tests of the generator's helpers on small fixtures:
python3 -m unittest discover -s data-tools"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import gzip       # noqa: E402
import struct     # noqa: E402
from collections import Counter  # noqa: E402

import affix      # noqa: E402
import build_words  # noqa: E402
import frequency  # noqa: E402
import littre     # noqa: E402
import pos        # noqa: E402
import thesaurus  # noqa: E402
from textutil import dico_form, sort_key_synonym, to_cp1252_text, write_records  # noqa: E402

AFF = """SET UTF-8
FLAG long
NEEDAFFIX ()
KEEPCASE ||
FORBIDDENWORD {}

PFX L' Y 1
PFX L' 0 l' [aeiou]

PFX Um Y 2
PFX Um 0 0/S.
PFX Um 0 kilo/S.() .

SFX S. Y 2
SFX S. 0 0/L' [^sxz]
SFX S. 0 s [^sxz]

SFX X. N 1
SFX X. l ux al
"""

DIC = """6
chien/S.() po:nom
cheval/X. po:nom
gramme/Um() po:nom
cm/|| po:nom
ami/S.L' po:nom
interdit/{} po:adj
"""


class AffixExpanderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        d = Path(cls.tmp.name)
        (d / "t.aff").write_text(AFF, encoding="utf-8")
        (d / "t.dic").write_text(DIC, encoding="utf-8")
        cls.aff = affix.AffixFile(d / "t.aff")
        cls.forms = {}
        for root in affix.read_dic(cls.aff, d / "t.dic"):
            cls.forms[root.word] = {f.text: f.lemma for f in cls.aff.expand(root)}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_forms(self):
        cases = [
            # root, forms expected (exactly)
            ("chien", {"chien", "chiens"}),
            ("cheval", {"cheval", "chevaux"}),
            ("gramme", {"gramme", "grammes", "kilogramme", "kilogrammes"}),
            ("cm", {"cm"}),
            ("ami", {"ami", "amis", "l'ami", "l'amis"}),
            ("interdit", set()),
        ]
        for root, expected in cases:
            with self.subTest(root=root):
                self.assertEqual(set(self.forms[root]), expected)

    def test_prefixed_form_has_prefixed_lemma(self):
        self.assertEqual(self.forms["gramme"]["kilogrammes"], "kilogramme")
        self.assertEqual(self.forms["gramme"]["grammes"], "gramme")

    def test_twofold_suffix_refused(self):
        with tempfile.TemporaryDirectory() as d:
            p = Path(d) / "x.aff"
            p.write_text("FLAG long\nSFX A. Y 1\nSFX A. 0 s/B. .\nSFX B. Y 1\nSFX B. 0 e .\n",
                         encoding="utf-8")
            with self.assertRaises(NotImplementedError):
                affix.AffixFile(p)


class TextTest(unittest.TestCase):
    def test_dico_form(self):
        for text, expected in [("œuvrées", "OEUVREES"), ("æschne", "AESCHNE"),
                               ("Paris", None), ("a", None), ("arc-en-ciel", None),
                               ("l'ami", None), ("anticonstitutionnellement", None),
                               ("çà", "CA")]:
            with self.subTest(text=text):
                self.assertEqual(dico_form(text), expected)

    def test_cp1252(self):
        for text, expected in [("l’été…", "l’été…"), ("θεός", "theos"),
                               ("a\u2009b\u2212c", "a b-c"), ("Ś ă", "S a"),
                               ("\u4e2d", "")]:
            with self.subTest(text=text):
                out = to_cp1252_text(text)
                self.assertEqual(out, expected)
                out.encode("cp1252")

    def test_record_files_and_their_last_line_end(self):
        import check_words
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "f"
            for final, data in [(False, b"1\r\n\xe9"), (True, b"1\r\n\xe9\r\n")]:
                with self.subTest(final_line_end=final):
                    write_records(path, ["1", "é"], final_line_end=final)
                    self.assertEqual(path.read_bytes(), data)
                    problems = []
                    self.assertEqual(check_words.read_records(path, problems, final), ["1", "é"])
                    self.assertEqual(problems, [])
                    # The other form is flagged.
                    check_words.read_records(path, problems, not final)
                    self.assertEqual(len(problems), 1)

    def test_synonym_order(self):
        heads = ["abîme", "a cappella", "à-côté", "abaca", "Abc", "à", "a"]
        self.assertEqual(sorted(heads, key=sort_key_synonym),
                         ["a", "à", "a cappella", "abaca", "Abc", "abîme", "à-côté"])


class PartOfSpeechTest(unittest.TestCase):
    def test_dictionary_rows(self):
        for codes, expected in [({"n"}, "n"), ({"adv", "loc"}, "adv loc"),
                                ({"adj", "n", "v", "adv"}, "adj n v"),
                                ({"n", "v", "adv"}, "n v"), ({"suff"}, "n suff"),
                                ({"art", "pron", "n"}, "n pron"), (set(), "")]:
            with self.subTest(codes=codes):
                self.assertEqual(pos.dictionary_abbreviation(codes), expected)
                self.assertIn(expected, pos.DICTIONARY_ABBREVIATIONS + [""])

    def test_nearest_row_keeps_the_most_used_class(self):
        for codes, uses, expected in [
                ({"prép", "v"}, {"prép": 6300, "v": 400}, "prép"),          # ENTRE
                ({"prép", "v"}, {}, "v"),                                   # no counts
                ({"n", "prép", "v"}, {"n": 3000, "prép": 3000, "v": 2}, "n prép"),
                ({"adv", "n", "v"}, {"adv": 16000, "n": 16000, "v": 4}, "adv n"),
                ({"adv", "n", "prép", "v"}, {"adv": 2400, "prép": 1200, "v": 280, "n": 100},
                 "adv prép"),                                               # DEVANT
                ({"adj", "n"}, {"n": 5}, "adj n")]:                         # a row of its own
            with self.subTest(codes=codes, uses=uses):
                self.assertEqual(pos.dictionary_abbreviation(codes, uses), expected)

    def test_synonym_codes(self):
        for codes, expected in [({"n", "adj"}, "adj n"), ({"n", "adv"}, "adv n"),
                                ({"adj", "adv", "n"}, "adj n"), (set(), "")]:
            with self.subTest(codes=codes):
                self.assertEqual(pos.synonym_codes(codes), expected)


def _article(pron, text):
    return "<i><small>(%s) s. m.</small></i>\n    %s\n\n<b><big>ÉTYMOLOGIE</big></b>\n\n    Lat." % (
        pron, text)


# A hand-made Littré index: OBUS is filed at the article of URTICINE, as
# in the real index; OBUSIER and URTICINE are at their own; BOMBE only
# sends to OBUS.
LITTRE = [
    ("OBUS", _article("ur-ti-sin", "Matière colorante rouge des sommités de l'ortie.")),
    ("URTICINE", None),     # the same article as the line above
    ("OBUSIER", _article("o-bu-zié", "Espèce de mortier monté sur un affût à roues.")),
    ("BOMBE", _article("bon-b'", "Voy. OBUS.")),
    ("GRIOTTIER", _article("gri-o-tié", "Arbre qui porte les griottes.")),
    ("AMITIÉ", None),       # filed at the article of GRIOTTIER too
]


class LittreGeneratorTest(unittest.TestCase):
    """The generator on a small StarDict index with misfiled articles."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.index = build_words.build_littre(_stardict(Path(cls.tmp.name), LITTRE), log=lambda m: None)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_misfiled_entries_are_left_out(self):
        self.assertNotIn("OBUS", self.index)
        self.assertNotIn("AMITIE", self.index)
        self.assertEqual(self.index["URTICINE"][0][1],
                         "Matière colorante rouge des sommités de l'ortie.")
        self.assertEqual(self.index["GRIOTTIER"][0][1], "Arbre qui porte les griottes.")
        self.assertIn("OBUSIER", self.index)

    def _word(self, lemma=None, is_lemma=True):
        info = build_words.WordInfo()
        info.admitted, info.codes, info.is_lemma = True, {"n"}, is_lemma
        if lemma:
            info.lemmas[lemma] = 1
        return info

    def test_definitions_fall_back_without_the_misfiled_article(self):
        words = {"OBUS": self._word(), "OBUSIER": self._word(), "BOMBE": self._word(),
                 "AMITIE": self._word(), "AMITIES": self._word("AMITIE", is_lemma=False),
                 "BOMBES": self._word("BOMBE", is_lemma=False)}
        dico = sorted(words)
        syn = {"AMITIE": ["affection", "attachement"]}
        values, kind = build_words.build_definitions(words, dico, self.index, syn, log=lambda m: None)
        self.assertEqual(values["OBUS"], "= £n§")                   # part of speech only
        self.assertEqual(values["BOMBE"], "= £n§")                  # its "Voy. OBUS." is not followed
        self.assertEqual(values["BOMBES"], "= £n§")
        self.assertEqual(values["AMITIE"], "= £n§Synonymes : affection, attachement.")
        self.assertEqual(values["AMITIES"], "= £n§Voir AMITIE.")
        self.assertTrue(values["OBUSIER"].endswith("affût à roues."))

    def test_filing_of_articles_owned_by_another_headword(self):
        mercator = "<i><small></small></i>\n    Cartes de Mercator, cartes géographiques."
        rabioule = "<i><small>(ra-bi-ou-l') s. f.</small></i>\n    La racine du brassica rapa."
        abecque = "<i><small>part. passé</small></i>\n    Petits oiseaux abecqués par leur mère."
        entries = [("MERCATOR", mercator, 1), ("GUERRIER", mercator, 1),
                   ("RABIOULE", rabioule, 2), ("SABOULER", rabioule, 2),
                   ("ABECQUÉ", abecque, 3), ("ABÉQUÉ", abecque, 3)]
        filed = {h: littre.filed_at_own_article(*sc)
                 for (h, _, _), sc in zip(entries, littre.filing_scores(entries))}
        self.assertEqual(filed, {"MERCATOR": True, "GUERRIER": False, "RABIOULE": True,
                                 "SABOULER": False, "ABECQUÉ": True, "ABÉQUÉ": True})

    def test_pronunciation_scores(self):
        for word, pron, at_least, below in [
                ("obusier", "o-bu-zié", littre.KEEP_SCORE, 1.01),
                ("balancement", "ba-lan-se-man", littre.KEEP_SCORE, 1.01),
                ("chaos", "ka-ô", littre.DOUBT_SCORE, 1.01),
                ("acheter", "bat'", 0.0, littre.KEEP_SCORE),
                ("obus", "ur-ti-sin", 0.0, littre.DOUBT_SCORE)]:
            with self.subTest(word=word):
                score = littre.pronunciation_score(word, [pron])
                self.assertGreaterEqual(score, at_least)
                self.assertLess(score, below)


def _stardict(d, entries):
    """Writes a StarDict index and dictionary of (headword, article) pairs;
    an article None is the previous one again (another headword of it)."""
    data, idx, last = b"", [], None
    for head, text in entries:
        if text is not None:
            raw = text.encode("utf-8")
            last = (len(data), len(raw))
            data += raw
        idx.append(head.encode("utf-8") + b"\0" + struct.pack(">II", *last))
    (d / "l.idx").write_bytes(b"".join(idx))
    with gzip.open(d / "l.dict.dz", "wb") as f:
        f.write(data)
    return {"littre_idx": d / "l.idx", "littre_dict": d / "l.dict.dz"}


def _entry(header, *senses):
    """An article: its header, then its text, in numbered senses when there
    are several."""
    body = ("\n    " + senses[0] if len(senses) == 1 else
            "".join("\n\n<b>%d°</b> %s" % (i + 1, t) for i, t in enumerate(senses)))
    return "<i><small>%s</small></i>%s" % (header, body)


_LONG = ("Il se dit aussi, par extension, de tout ce qui y ressemble par la forme, "
         "par l'usage ou par la place qu'il tient dans la maison, aux champs ou en ville.")

# Homographs as the Littré files them: accented and plain spellings that
# fold to one word, numbered homonyms, participles, compounds, references.
HOMOGRAPHS = [
    ("HIER", _entry("(i-é)", "V. a. Enfoncer avec la hie.", "V. n. Faire du bruit.")),
    ("HIER.1", None),
    ("HIER.2", _entry("(i-êr) adv. de temps", "Le jour qui précède celui où l'on est.")),
    ("FORET", _entry("(fo-rè) s. m.", "Petit instrument pour percer.")),
    ("FORÊT", _entry("(fo-rê) s. f.", "Vaste terrain planté de bois.", _LONG)),
    ("BOITE", _entry("(boi-t') s. f.", "État du vin bon à boire.")),
    ("BOÎTE", _entry("(boî-t') s. f.", "Petit coffre à couvercle.", _LONG)),
    ("SOURIS", _entry("(sou-ri) s. m.", "Même sens que sourire.")),
    ("SOURIS.1", None),
    ("SOURIS.2", _entry("(sou-ri) s. f.", "Petit rongeur.", _LONG, _LONG)),
    ("FRAISE", _entry("(frè-z') s. f.", "Fruit du fraisier.",
                      "Fraise des bois, petite fraise sauvage et très parfumée des bois.")),
    ("FRAISE.2", _entry("(frè-z') s. f.", "Collet plissé que l'on portait.", _LONG, _LONG)),
    ("SOL", _entry("(sou) s. m.", "Voy. SOU.")),
    ("SOL.1", None),
    ("SOL.2", _entry("(sol) s. m.", "Surface de la terre.", _LONG, _LONG, _LONG, _LONG)),
    ("CELLE", _entry("(sè-l')", "Voy. CELUI.")),
    ("CELLE.2", _entry("(sè-l') s. f.", "Pièce des thermes romains.")),
    ("CELUI", _entry("(se-lui) pron. démonstr.", "Il désigne une personne ou une chose.")),
    ("SOU", _entry("(sou) s. m.", "Ancienne monnaie.")),
    ("RAS", _entry("(râ) adj.", "Tondu de près.")),
    ("RAS.1", None),
    ("RAS.2", _entry("(ra) s. m.", "Terme de marine. Ras de carène, plancher flottant.")),
    ("RAT.2", None),
    ("RAT", _entry("(ra) s. m.", "Voy. RAS 2.")),
    ("RAT.1", None),
    # References to a homonym: by its number, by the class they name, by the
    # referring article's class; a form's note; an interjection that repeats TA.
    ("SON", _entry("(son) adj. m. poss.", "Il marque la possession.")),
    ("SON.1", None),
    ("SON.2", _entry("(son) s. m.", "Ce qui frappe l'ouïe.", _LONG, _LONG)),
    ("SA", _entry("(sa) adj.", "poss. f. Voy. SON.")),
    ("SES", _entry("(sê), plur. de l'adj.", "poss. son (voy. SON 1).")),
    ("TON", _entry("(ton) au masculin", "Adj. possessif qui répond à tu.")),
    ("TON.1", None),
    ("TON.2", _entry("(ton) s. m.", "Tension.", _LONG, _LONG)),
    ("TA", _entry("(ta) adj. poss. fém.", "Voy. TON, adj.")),
    ("TA.1", None),
    ("TA, TA, TA, TA", _entry("", "TA, TA, TA, TA, se dit pour arrêter celui qui divague.")),
    ("TA.2", _entry("(ta) s. m.", "Coup de baguette sur le tambour.")),
    ("DEVOIR", _entry("(de-voir) v. a.", "Avoir à payer.")),
    ("DEVOIR.1", None),
    ("DEVOIR.2", _entry("(de-voir) s. m.", "Ce qu'on doit faire.")),
    ("DOIT", _entry("(doi) s. m.", "Voy. DEVOIR, verbe.")),
    ("DIVE", _entry("(di-v') adj.", "Divine.")),
    ("DIVE.1", None),
    ("DIVE.2", _entry("(di-v') s. m.", "Déesse subalterne des Persans.")),
    ("DIV", _entry("(div) s. m.", "Voy. DIVE 2.")),
    ("PERI", _entry("(pé-ri) s. f.", "Voy. DIVE 2, n° 3.")),
    ("TERRÉ", _entry("(tè-ré, rée) part. passé de terrer", "À quoi on a mis de la terre.")),
    ("AUGUSTIN", _entry("(sin-tô-gu-stin) s. m.", "Caractère d'imprimerie de 13 points.")),
    ("AUGUSTIN (SAINT-)", None),
    ("WAGON", _entry("(va-gon) s. m.", "Wagon-vanne, sorte d'écluse portative.")),
]


class HomographTest(unittest.TestCase):
    """Which of the articles that fold to one word of the list it takes."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.index = build_words.build_littre(_stardict(Path(cls.tmp.name), HOMOGRAPHS),
                                             log=lambda m: None)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @staticmethod
    def _word(spellings, lemmas=(), codes=None, lemma_of=None):
        """spellings: form as written -> classes; lemmas: the forms that are
        lemmas themselves."""
        info = build_words.WordInfo()
        info.admitted = True
        info.spelling_codes = {k: set(v) for k, v in spellings.items()}
        info.surfaces = set(spellings)
        info.lemma_spellings = set(lemmas)
        info.is_lemma = bool(lemmas)
        info.codes = set(codes) if codes else set().union(*info.spelling_codes.values())
        if lemma_of:
            info.lemmas[lemma_of] = 1
        return info

    def test_the_sense_a_player_means(self):
        n, v, adv = {"n"}, {"v"}, {"adv"}
        words = {
            "HIER": self._word({"hier": adv}, ["hier"]),
            "FORET": self._word({"foret": n, "forêt": n}, ["foret", "forêt"]),
            "BOITE": self._word({"boite": {"n", "v"}, "boîte": n}, ["boite", "boîte"]),
            "SOURIS": self._word({"souris": {"n", "v"}}, ["souris"]),
            "FRAISE": self._word({"fraise": n}, ["fraise"]),
            "SOL": self._word({"sol": n}, ["sol"]),
            "SOU": self._word({"sou": n}, ["sou"]),
            "CELLE": self._word({"celle": {"pron"}}, ["celle"]),
            "CELUI": self._word({"celui": {"pron"}}, ["celui"]),
            "RAS": self._word({"ras": {"adj", "n"}}, ["ras"]),
            "RAT": self._word({"rat": n}, ["rat"]),
            "TERRE": self._word({"terre": {"n", "v"}, "terré": v}, ["terre"],
                                lemma_of="TERRER"),
            "AUGUSTIN": self._word({"augustin": {"n", "adj"}}, ["augustin"]),
            "WAGON": self._word({"wagon": n}, ["wagon"]),
            "SON": self._word({"son": {"adj", "n"}}, ["son"]),
            "SA": self._word({"sa": {"adj"}}, ["sa"]),
            "SES": self._word({"ses": {"adj"}}, ["ses"]),
            "TON": self._word({"ton": {"adj", "n"}}, ["ton"]),
            "TA": self._word({"ta": {"adj"}}, ["ta"]),
            "DEVOIR": self._word({"devoir": {"n", "v"}}, ["devoir"]),
            "DOIT": self._word({"doit": v}, lemma_of="DEVOIR"),
            "DIVE": self._word({"dive": {"adj"}}, ["dive"]),
            "DIV": self._word({"div": n}, ["div"]),
            "PERI": self._word({"péri": n}, ["péri"]),
        }
        syn = {"RAT": ["mulot"], "TERRE": ["sol", "glèbe"]}
        values, _ = build_words.build_definitions(words, sorted(words), self.index, syn,
                                                  log=lambda m: None)
        for word, expected in [
                ("HIER", "= £adv§Le jour qui précède celui où l'on est."),   # not the verb
                ("FORET", "= £n§Vaste terrain planté de bois."),      # the longer article
                ("BOITE", "= £n v§Petit coffre à couvercle."),
                ("SOURIS", "= £n v§Petit rongeur."),                  # the main homonym
                ("FRAISE", "= £n§Fruit du fraisier."),                # the first, not far shorter
                ("SOL", "= £n§Surface de la terre."),                 # text before a bare reference
                ("CELLE", "= £pron§Voir CELUI."),                     # ... not before a one-liner
                ("RAT", "= £n§Synonymes : mulot."),   # "Voy. RAS 2.", RAS shows RAS 1, and
                                                      # RAT passed the ras de carène over
                ("SON", "= £adj n§Ce qui frappe l'ouïe."),
                ("SA", "= £adj§Il marque la possession."),    # SON shows the sound
                ("SES", "= £adj§Il marque la possession."),   # "Poss. son.", a form's note
                ("TA", "= £adj§Possessif qui répond à tu."),  # "Voy. TON, adj."
                ("DOIT", "= £v§Voir DEVOIR."),                # "verbe", not its own class
                ("DIV", "= £n§Déesse subalterne des Persans."),   # DIVE shows DIVE 1
                ("PERI", "= £n§"),                            # a later sense of DIVE 2
                ("TERRE", "= £n v§Synonymes : sol, glèbe."),          # not the participle's
                ("AUGUSTIN", "= £adj n§"),                            # SAINT-AUGUSTIN's article
                ("WAGON", "= £n§")]:                                  # WAGON-VANNE's
            with self.subTest(word=word):
                self.assertEqual(values[word], expected)

    def test_form_notes(self):
        # A text that only names the word it is a form of becomes a reference to that word.
        for text, word, expected in [
                ("Poss. son.", "SES", "Voy. SON."),
                ("MES, plur. de l'adj. possessif mon, ma.", "MES", "Voy. MON."),
                ("Pluriel de MONSIEUR.", "MESSIEURS", "Voy. MONSIEUR."),
                ("Féminin d'amateur.", "AMATRICE", "Voy. AMATEUR."),
                ("Féminin de porc, truie.", "PORQUE", None),     # says what it is
                ("Mascarade.", "MOMERIE", None),
                ("Poss. ses.", "SES", None)]:
            with self.subTest(text=text):
                self.assertEqual(build_words.littre_reference(text, word), expected)

    def test_article_reading(self):
        classes = [
            ("(i-êr) adv. de temps", "Le jour d'avant.", {"adv"}),
            ("(i-é)", "V. a. Enfoncer avec la hie.", {"v"}),          # in the sense's head
            ("(tè-ré, rée) part. passé de terrer", "Couvert de terre.", {"v", "adj"}),
            ("(de) prépos.", "Il marque l'origine.", {"prép"}),
            ("(fo-rê) s. f.", "Vaste terrain.", {"n"}),
            ("(fo-rê)", "Vaste terrain.", set()),
        ]
        for header, sense, expected in classes:
            with self.subTest(header=header):
                self.assertEqual(littre.article_classes(_entry(header, sense)), expected)
        for headword, compound in [("AUGUSTIN (SAINT-)", True), ("JAVELLE (EAU DE).2", True),
                                   ("AMMON (CORNE D')", True), ("ABSENTER (S')", False),
                                   ("CATIMINI (EN)", False), ("EXTENSO (IN-)", False),
                                   ("GO (TOUT DE)", False), ("MOGOL (GRAND)", False)]:
            with self.subTest(headword=headword):
                self.assertEqual(littre.names_compound(headword), compound)
        for spelling, sense, compound in [
                ("wagon", "Wagon-vanne, sorte d'écluse portative.", True),
                ("arc", "Arc-en-ciel, météore en forme d'arc.", True),
                ("bouquet", "Bouquet de bois, ou, simplement, bouquet, un bosquet.", False),
                ("porte", "Porte-voix et porte-plume sont au mot porter.", False)]:
            with self.subTest(sense=sense):
                self.assertEqual(littre.defines_compound(spelling, sense), compound)


class FirstSenseTest(unittest.TestCase):
    def test_cleaning_rules(self):
        cases = [
            # first line of the sense, rule, definition kept
            ("V. a. Rendre bon. Les caves fraîches abonnissent le vin.", "grammatical head",
             "Rendre bon."),
            ("v. a. Rendre bête.", "lower-case header fragment", "Rendre bête."),
            ("ou ALYSSON (a-li-sson), s. m. Plante d'agrément.", "lower-case header fragment",
             "Plante d'agrément."),
            ("plur. Terme d'antiquité romaine. Frères arvales.", "lower-case header fragment",
             "Terme d'antiquité romaine. Frères arvales."),
            ("Vieillard qui se sert d'une béquille. Alors sortit d'une portière Un béquillard "
             "sec et gris, Voyage de Bachaumont, dans RICHELET.", "citation tail",
             "Vieillard qui se sert d'une béquille."),
            ("Terme de physique. Synonyme de conductibilité, dans FOURIER, Théorie de la "
             "chaleur.", "citation tail", "Terme de physique. Synonyme de conductibilité."),
            ("Avec candeur. Il y a des gens, Dict. de Trévoux, dans DESFONTAINES.",
             "citation tail", "Avec candeur."),
            ("Celui qui pratique l'ostréiculture.L'ostréiculteur garnit son parc||Journ. "
             "offic. 19 avril 1875>", "||...> tail", "Celui qui pratique l'ostréiculture."),
            ("XIVe s.", "history, etymology or remark", ""),
            ("Terme de chimie.", "label only", ""),
            ("Substantivement.", "label only", ""),
            ("Ancien terme de marine.", "label only", ""),
            ("Mauvais mot. Voy. HYPSOMÉTRIE.", "embedded Voy.", "Voy. HYPSOMÉTRIE."),
            ("Plante vivace. Voy. GENÊT. Fleurs jaunes.", "embedded Voy.", "Plante vivace."),
            # Examples after the definition go; labels stay with the sentence they introduce;
            # a period after an abbreviation or an initial ends no sentence.
            ("Mettre un embout. Embouter un parapluie.", "sentences after the first",
             "Mettre un embout."),
            # A capital with an accent printed small still starts a sentence ("à dextre",
            # "ôter"), but not after "etc.".
            ("Le côté droit. à dextre, à droite.", "accented capital at a sentence start",
             "Le côté droit."),
            ("Terme de marine. ôter le lest d'un bâtiment.", "accented capital at a sentence start",
             "Terme de marine. Ôter le lest d'un bâtiment."),
            ("Tissu de cordons, de fils, etc. entrelacés. à Paris.",
             "accented capital at a sentence start", "Tissu de cordons, de fils, etc. entrelacés."),
            ("Des cordons, etc. à la fois. à Paris.", "accented capital at a sentence start",
             "Des cordons, etc. à la fois."),
            ("Terme de marine. Donner entre deux caps. Navire encapé.",
             "sentences after the first", "Terme de marine. Donner entre deux caps."),
            ("Terme forestier. Action d'abattre. L'abatage des bois se fait en automne.",
             "sentences after the first", "Terme forestier. Action d'abattre."),
            ("Le rang après 999. La millième année.", "sentences after the first",
             "Le rang après 999."),
            ("La racine du brassica rapa, L. (crucifères), le turneps. On l'appelle rave.",
             "sentences after the first", "La racine du brassica rapa, L. (crucifères), le turneps."),
            # A usage label is no definition: it stays with the sentence it introduces.
            ("Au pl. Le père et la mère (c'est le sens propre). Un enfant obéit.",
             "sentences after the first", "Au pl. Le père et la mère (c'est le sens propre)."),
            ("Familière. Il marque la moquerie. Tarare !", "sentences after the first",
             "Familière. Il marque la moquerie."),
            ("Des deux genres. Terme très familier. Qui est d'humeur grondeuse. Esprit grognon.",
             "sentences after the first",
             "Des deux genres. Terme très familier. Qui est d'humeur grondeuse."),
            ("Mot populaire.", "label only", ""),
            ("RÉM. On a dit aussi abcéder.", "history, etymology or remark", ""),
            ("2. Qui est tombé. Du grésil.", "marks that are no part of a definition",
             "Qui est tombé."),
            # The source of a quotation goes, titles, dates and pages with it.
            ("Travail par lequel on pave une rue avec l'asphalte, Journ. offic. 8 févr. 1872, "
             "p. 395, 2e col.", "source of a quotation",
             "Travail par lequel on pave une rue avec l'asphalte."),
            ("Espèce de néflier, mespilus amelanchier, Linné, Reboisement des montagnes, "
             "Compte rendu, 1869-1874, 2e fasc. p. 49.", "source of a quotation",
             "Espèce de néflier, mespilus amelanchier."),
            ("Nom donné aux cénobites, puis à tous les clercs, FLEURY.", "source of a quotation",
             "Nom donné aux cénobites, puis à tous les clercs."),
            # Marks of the article.
            ("Qui a rapport à l'altruisme (voy. ce mot au Dictionnaire).",
             "marks that are no part of a definition", "Qui a rapport à l'altruisme."),
            ("(an-ti-tri-ni-tê-r'). Terme d'histoire. Celui qui nie la Trinité.",
             "marks that are no part of a definition", "Terme d'histoire. Celui qui nie la Trinité."),
            ("Celui qui acquiert [surtout des biens] .", "marks that are no part of a definition",
             "Celui qui acquiert surtout des biens."),
            ("Lieu où l'on boit ; en ce sens, II ne se dit guère.",
             "marks that are no part of a definition", "Lieu où l'on boit ; en ce sens, Il ne se dit guère."),
            ("Voyez LICOU.", "marks that are no part of a definition", "Voy. LICOU."),
            ("Voy KLIPPER.", "marks that are no part of a definition", "Voy. KLIPPER."),
            # Remarks on grammar or use go; a label that names more fields or remarks on use
            # stays with the sentence it introduces, and alone gives none.
            ("Il se conjugue comme copier. Transcrire de nouveau.", "remark before the definition",
             "Transcrire de nouveau."),
            ("V. n. Se conjugue avec l'auxiliaire avoir. Battre des mains. Applaudir un acteur.",
             "remark before the definition", "Battre des mains."),
            ("Préposit. Marquant la postériorité. Après le départ.", "remark before the definition",
             "Marquant la postériorité."),
            ("Au sens actif. Action de former. La formation d'un camp.",
             "remark before the definition", "Action de former."),
            ("Il se conjugue comme clore, et est usité surtout au présent.", "label only", ""),
            ("Terme d'art, surtout de peinture. Ouvrage fait à la hâte. Faire un croquis.",
             "sentences after the first", "Terme d'art, surtout de peinture. Ouvrage fait à la hâte."),
            ("Terme de droit féodal, et d'eaux et forêts.", "label only", ""),
            ("Terme qui ne se prend qu'en mauvaise part.", "label only", ""),
            ("Terme de marine, peu usité aujourd'hui.", "label only", ""),
            # A form that names its word sends to it.
            ("du verbe boire. Le vin tiré et bu.", "form of another word", "Voy. BOIRE."),
            ("de VOTRE.", "form of another word", "Voy. VOTRE."),
            ("d'oeil. Voy. OEIL.", "embedded Voy.", "Voy. OEIL."),
            ("poss. f. Voy. SON.", "embedded Voy.", "Voy. SON."),
            ("Mot mal formé ; voy. CARDIOTOMIE.", "embedded Voy.", "Voy. CARDIOTOMIE."),
            # An unfollowed reference and a quoted author at the end of the sentence go.
            ("Petit singe, voy. SAPAJOU.", "embedded Voy.", "Petit singe."),
            ("Langue d'oïl, voy. LANGUE, n° 5.", "embedded Voy.", "Langue d'oïl."),
            ("Sorte de papillon ; voy. TORTUE, n° 6.", "embedded Voy.", "Sorte de papillon."),
            ("Nom du cerisier mahaleb (voy. LUCIE (BOIS DE).", "embedded Voy.",
             "Nom du cerisier mahaleb."),
            ("Construction faite pour retenir l'eau d'un canal, LEGOARANT. Les portes d'une écluse.",
             "source of a quotation", "Construction faite pour retenir l'eau d'un canal."),
        ]
        for text, rule, expected in cases:
            with self.subTest(text=text):
                stats = Counter()
                self.assertEqual(littre.clean_sense(text, stats), expected)
                self.assertIn(rule, stats)

    def test_what_is_no_label(self):
        for text in ["Terme didactique synonyme de clignotement.",
                     "Terme populaire Celui qui a de la chance, d'heureuses veines.",
                     "Terme de blason qui se dit des pièces qui en ont une autre à leur droite.",
                     "Du budget.", "De chèvre."]:
            with self.subTest(text=text):
                self.assertEqual(littre.clean_sense(text), text)

    def test_long_sentences(self):
        head = "Viscère qui occupe l'hypocondre droit et une partie de l'épigastre"
        tail = ", et " + "qui remplit une fonction " * 20 + "."
        for text, expected in [
                (head + " : l'une moindre est une glande" + tail, head + "."),
                (head + " ; elle reconnaît pour causes" + tail, head + "."),
                (head + " (en ce sens" + tail, head + "."),
                (head + tail, None)]:
            with self.subTest(text=text[60:90]):
                cut = littre._shorten(text)
                self.assertLessEqual(len(cut), littre.MAX_DEF)
                if expected:
                    self.assertEqual(cut, expected)
                else:
                    self.assertTrue(cut.endswith("\u2026"))

    def test_the_sense_of_today(self):
        shutter = "Panneau qui ferme une fenêtre, par opposition à contrevent."
        cases = [
            # senses, thesaurus items, sense taken
            (["Terme de liturgie. Carton qui couvre le calice.", "Petite tablette de triage.",
              shutter], ["contrevent", "persienne", "panneau"], shutter),
            (["Terme d'antiquité romaine. Esclave qui prend des notes.",
              "Terme féodal. Clerc attaché aux seigneurs.",
              "Aujourd'hui, officier public qui reçoit les actes."], [],
             "Aujourd'hui, officier public qui reçoit les actes."),
            # A field label before the age: the age still counts.
            (["Terme de jurisprudence. Chez les Romains, contracter par la paille.",
              "Aujourd'hui, énoncer dans un acte une condition obligatoire."], [],
             "Aujourd'hui, énoncer dans un acte une condition obligatoire."),
            (["Terme de commerce. Anciennement, carnet des négociants.",
              "Solde d'un compte, clôture d'un inventaire."], ["inventaire", "balance"],
             "Solde d'un compte, clôture d'un inventaire."),
            # Nothing of today after it, or only a figurative use, a text that says nothing
            # or one that still speaks of the ancients: the first sense stays.
            (["Terme d'antiquité. Vivier des anciens.", "Terme d'Église. Lieu des ablutions."],
             ["bassin"], "Terme d'antiquité. Vivier des anciens."),
            (["Anciennement, danseur de théâtre.", "Fig. Farceur, bouffon, baladin."],
             ["bouffon", "farceur"], "Anciennement, danseur de théâtre."),
            (["Anciennement, juridiction de l'official.", "Aujourd'hui."], [],
             "Anciennement, juridiction de l'official."),
            (["Terme d'antiquité. Ensemble de gens qui dansent.",
              "Dans la comédie grecque, gens qui chantent et dansent."], ["chanteur", "dansent"],
             "Terme d'antiquité. Ensemble de gens qui dansent."),
            # A field is not an age: the technical word keeps its first sense.
            (["Terme de marine. Boussole portative.", "Panneau d'une fenêtre."], ["panneau"],
             "Terme de marine. Boussole portative."),
            (["Terme d'agriculture. Blé couché sur le sillon.", "Fagot de sarments de vigne."],
             ["fagot"], "Terme d'agriculture. Blé couché sur le sillon."),
            # The term of a trade or a pastime that the thesaurus does not write gives way to
            # the first later definition that writes it, not to a figurative use.
            (["Terme de chasse. Paître.", "Fig. Obtenir un profit.",
              "Tirer un profit d'une chose."], ["profit", "obtenir"],
             "Tirer un profit d'une chose."),
            (["Terme d'arts. Action de fouler les draps.", "Multitude de gens assemblés."],
             ["multitude", "draps"], "Terme d'arts. Action de fouler les draps."),
            (["Terme de blason. Meuble de l'écu.", "Terme de géométrie. Figure à quatre côtés."],
             ["quadrilatère", "figure"], "Terme de blason. Meuble de l'écu."),
            # A first sense that says nothing: the thesaurus line, or else the next definition.
            (["Terme de chimie.", "Sel qui se dissout dans l'eau."], ["sel"], ""),
            (["Terme de chimie.", "Sel qui se dissout dans l'eau."], [],
             "Sel qui se dissout dans l'eau."),
        ]
        for senses, synonyms, expected in cases:
            with self.subTest(senses=senses):
                entry = _entry("(vo-lè) s. m.", *senses)
                self.assertEqual(littre.first_sense(entry, None, synonyms, "volet"), expected)

    def test_example_of_a_participle(self):
        head = "<i><small>(dé-lar-dé, dée) part. passé.</small></i>\n"
        self.assertTrue(littre.example_only(head, "délardé", "Une volaille délardée."))
        self.assertFalse(littre.example_only(head, "délardé", "Dont on a ôté le lard."))
        bu = "<i><small>(bu, bue) part. passé.</small></i>\n"
        self.assertTrue(littre.example_only(bu, "bu", "Le vin tiré et bu."))
        verb = "<i><small>(dé-lar-dé) v. a.</small></i>\n"
        self.assertFalse(littre.example_only(verb, "délarder", "Délarder une volaille."))

    def test_history_and_supplement(self):
        eu = ("<i><small>(u, ue) part. passé du verbe avoir</small></i>\n\n<b><big>HISTORIQUE"
              "</big></b>\n\n    XIVe s. \n\n<b><big>SUPPLÉMENT AU DICTIONNAIRE</big></b>\n"
              "EU...., EV....\n    Préfixe qui signifie bien.")
        self.assertEqual(littre.first_sense(eu), "")
        elegi = "<i><small></small></i>\n    Ajoutez :\n    Il se dit aussi de pièces de fer."
        self.assertEqual(littre.first_sense(elegi), "Il se dit aussi de pièces de fer.")
        sup = ("<i><small>(re-plâ-tré) part. passé</small></i>\n\n<b><big>SUPPLÉMENT AU "
               "DICTIONNAIRE</big></b>\n\n    REPLÂTRÉ, ÉE. Ajoutez :\n    Se dit aussi d'une "
               "personne mal raccommodée.")
        self.assertEqual(littre.first_sense(sup), "Se dit aussi d'une personne mal raccommodée.")


class ScrabbleWordsTest(unittest.TestCase):
    def test_abbreviations(self):
        aff = affix.AffixFile.__new__(affix.AffixFile)
        aff.suffixes = {"S.": []}
        line = iter(range(1, 100))

        def root(word, morph, flags=()):
            return affix.Root(word, frozenset(flags), tuple(morph.split()), next(line))
        roots = {
            "janv": root("janv", "po:nom is:mas is:inv", ["L'"]),
            "janvier": root("janvier", "po:nom is:mas", ["S."]),
            "vs": root("vs", "po:mg po:prep"),
            "litt": root("litt", "po:adv"),
            "littéralement": root("littéralement", "po:adv"),
            "nord": root("nord", "po:nom is:mas is:inv"),      # the Littré knows it
            "nordique": root("nordique", "po:adj", ["S."]),
            "univ": root("univ", "po:nom is:fem", ["S."]),    # inflects
            "bras": root("bras", "po:nom is:mas is:inv"),
            "brasser": root("brasser", "po:v1"),
            "hard": root("hard", "po:adj is:epi is:inv"),     # not a noun or adverb
            "harde": root("harde", "po:nom is:fem", ["S."]),
            "pt": root("pt", "po:nom is:mas", ["S."]),          # no vowel, even with a plural
            "crwth": root("crwth", "po:nom is:mas", ["S."]),    # w: a word
        }
        finder = build_words.AbbreviationFinder(aff, roots.values(), known_words={"NORD"})
        found = sorted(w for w, r in roots.items() if finder(r))
        self.assertEqual(found, ["janv", "litt", "pt", "vs"])

    def test_fragments_that_are_words(self):
        def root(word, morph, flags=()):
            return affix.Root(word, frozenset(flags), tuple(morph.split()), 1)
        roots = [root("tire-larigot", "po:loc.adv"), root("tire", "po:nom"),
                 root("larigot", "po:nom"), root("mezza-voce", "po:loc.adv")]
        words = {}
        for w, reasons, surface in [("PERPETE", {"locution"}, "perpète"),
                                    ("PERPETTE", {"locution"}, "perpette"),
                                    ("TIRELARIGOT", {"locution"}, "tirelarigot"),
                                    ("MEZZAVOCE", {"locution"}, "mezzavoce"),
                                    ("KO", {"symbol"}, "ko"), ("KG", {"symbol"}, "kg"),
                                    ("CF", {"locution"}, "cf"), ("AB", {"locution"}, "ab"),
                                    ("CATIMINI", {"locution"}, "catimini")]:
            info = words[w] = build_words.WordInfo()
            info.not_reasons, info.not_codes, info.surfaces = reasons, {"adv"}, {surface}
        thes = build_words.thesaurus_words({
            "perpète": (["(?)"], ["perpétuité"]), "sonné": (["Adjectif"], ["ko", "K.O."]),
            "cf": (["Abreviation"], ["confer", "voir"]), "confer": (["Adverbe"], ["cf", "voir"])})
        self.assertNotIn("CF", thes)
        build_words.admit_known_fragments(words, roots, {"CATIMINI"}, thes, log=lambda m: None)
        admitted = sorted(w for w, info in words.items() if info.admitted)
        self.assertEqual(admitted, ["KO", "PERPETE", "PERPETTE", "TIRELARIGOT"])
        self.assertEqual(words["KO"].codes, {"adv"})

    def test_reviewed_list_of_words_not_admitted(self):
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "list.txt"
            path.write_text("# comment\n\nGOOD  fragment  English: feel good\n"
                            "UNIV abbreviation université\nUNIVS abbreviation plural\n",
                            encoding="utf-8")
            listed = build_words.read_not_admitted(path)
            self.assertEqual(listed, {"GOOD": "fragment", "UNIV": "abbreviation",
                                      "UNIVS": "abbreviation"})
            for bad in ["GOOD fragment", "GOOD english feel good", "good fragment feel good",
                        "GOOD fragment a\nGOOD symbol b"]:
                with self.subTest(line=bad):
                    path.write_text(bad + "\n", encoding="utf-8")
                    with self.assertRaises(ValueError):
                        build_words.read_not_admitted(path)

        def word(admitted=True, lemma=None):
            info = build_words.WordInfo()
            info.admitted, info.is_lemma = admitted, lemma is None
            if lemma:
                info.lemmas[lemma] = 1
            return info
        words = {"GOOD": word(), "HAJJ": word(), "SIN": word(admitted=False), "UNIV": word(),
                 "UNIVS": word(lemma="UNIV")}
        values = {"GOOD": "= £adj§", "HAJJ": "= £n§", "SIN": "= NOT£n§", "UNIV": "= x§EXISTE",
                  "UNIVS": "= £n§Voir UNIV."}
        problems = build_words.mark_not_admitted(
            words, values, {"GOOD": "fragment", "UNIV": "abbreviation", "UNIVS": "abbreviation"})
        self.assertEqual(problems, [])
        self.assertEqual(values, {"GOOD": "= NOT£adj§", "HAJJ": "= £n§", "SIN": "= NOT£n§",
                                  "UNIV": "= NOT£§", "UNIVS": "= NOT£n§Voir UNIV."})
        self.assertFalse(words["GOOD"].admitted)
        self.assertTrue(words["HAJJ"].admitted)
        # A word outside the list, one that the rules do not admit, a form left out.
        problems = build_words.mark_not_admitted(
            {"SIN": word(admitted=False), "IPSE": word(), "IPSES": word(lemma="IPSE")},
            {"SIN": "= NOT£n§", "IPSE": "= £n§", "IPSES": "= £n§"},
            {"SINH": "symbol", "SIN": "symbol", "IPSE": "fragment"})
        self.assertEqual(problems, [
            "SIN is listed as not admitted but the rules already mark it NOT",
            "SINH is listed as not admitted but is no word of DICO",
            "IPSES, a form of IPSE, is not listed as not admitted"])

    def test_forms_that_are_not_words(self):
        for text, expected in [("xixᵉ", None), ("iiᵉ", None), ("1ᵉʳ", None), ("xix", "XIX"),
                               ("œuvre", "OEUVRE")]:
            with self.subTest(text=text):
                self.assertEqual(dico_form(text), expected)
        qu = affix.Root("qu", frozenset(), ("po:mg", "po:cjsub", "po:err"), 1)
        self.assertTrue(build_words.is_error_form(qu))


# A spelling dictionary for the thesaurus tests: a verb with its infinitive,
# participle and one conjugated form, common words and a proper noun.
THES_AFF = """SET UTF-8
FLAG long

SFX a0 Y 3
SFX a0 er ent er po:ipre po:3pl
SFX a0 er é er po:ppas
SFX a0 er ant er po:ppre
"""

THES_DIC = """14
creuser/a0 po:v1
évider/a0 po:v1
adoucir po:v2
affadir po:v2
clair po:adj
écrouler po:v1
bouleverser po:v1
ému po:adj
courtisane po:nom
face po:nom
gueule po:nom
fric po:nom
visage po:nom
OpenOffice po:npr
"""


def write_thesaurus_sources(d, thesaurus_text):
    d = Path(d)
    (d / "t.aff").write_text(THES_AFF, encoding="utf-8")
    (d / "t.dic").write_text(THES_DIC, encoding="utf-8")
    (d / "th.dat").write_text(thesaurus_text, encoding="utf-8")
    return {"thes": d / "th.dat", "aff": d / "t.aff", "dic": d / "t.dic"}


class ThesaurusTest(unittest.TestCase):
    def test_lexicon_kinds(self):
        with tempfile.TemporaryDirectory() as d:
            paths = write_thesaurus_sources(d, "UTF-8\n")
            lex = thesaurus.Lexicon.from_spelling_dictionary(paths["aff"], paths["dic"])
        for word, kinds in [("creuser", {"v"}), ("creusé", {"v"}), ("creusant", {"v"}),
                            ("creusent", {thesaurus.FINITE}), ("clair", {"adj"}),
                            ("OpenOffice", {thesaurus.NAME}), ("creusons", set())]:
            with self.subTest(word=word):
                self.assertEqual(lex.kinds(word), kinds)
        self.assertFalse(lex.knows("OpenOffice"))
        self.assertTrue(lex.knows("creusent"))

    def test_review_rules(self):
        F, N = thesaurus.FINITE, thesaurus.NAME
        lex = thesaurus.Lexicon.from_forms([
            ("clair", "adj"), ("évident", "adj"), ("évident", F), ("creusent", F), ("toue", F),
            ("barque", "n"), ("abêtissement", "n"), ("stupeur", "n"), ("probité", "n"),
            ("improbité", "n"), ("intégrité", "n"), ("honnêteté", "n"), ("corruptible", "adj"),
            ("incorruptible", "adj"), ("planter", "v"), ("implanter", "v"), ("fixer", "v"),
            ("migration", "n"), ("immigration", "n"), ("exode", "n"), ("peau", "n"),
            ("peu", "adv"), ("écorce", "n"), ("brin", "n"), ("OpenOffice", N), ("haut", "adj"),
            ("fourneau", "n"), ("feu", "n"), ("tableur", "n"), ("fréon", "n"), ("commutateur", "n"),
            ("bouton", "n"), ("chlorofluorocarbone", "n"), ("affabulation", "n")])
        merged = {
            # A verb form among adjectives, and the record of that form.
            "clair": (["Adjectif"], ["évident", "creusent", "CFC"]),
            "creusent": (["Verbe"], ["évident", "clair"]),
            # A headword of another class is a word in its own right.
            "barque": (["Nom"], ["toue"]),
            "toue": (["?"], ["barque"]),
            # Unknown words: dropped, or given their accents; a compound of known words stays.
            "stupeur": (["Nom"], ["abetissement", "imposteuse"]),
            "feu": (["Nom"], ["haut-fourneau", "toggle"]),
            "tableur": (["Nom"], ["OpenOffice", "feu"]),
            # Antonyms: beside the word they negate, of the headword, and the negated headword's.
            "intégrité": (["Nom"], ["honnêteté", "probité", "improbité"]),
            "improbité": (["Nom"], ["probité", "honnêteté"]),
            "probité": (["Nom"], ["honnêteté", "intégrité"]),
            "corruptible": (["Adjectif"], ["incorruptible", "fréon"]),
            # Prefixes that negate nothing.
            "fixer": (["Verbe"], ["planter", "implanter"]),
            "exode": (["Nom"], ["migration", "immigration"]),
            # "peu" written for "peau".
            "peau": (["Nom"], ["écorce", "peu"]),
            "peu": (["Adverbe"], ["brin", "peau", "écorce"]),
        }
        stats = Counter()
        thesaurus.review(merged, lex, stats)
        self.assertEqual({h: syns for h, (_, syns) in merged.items()}, {
            "clair": ["évident"],
            "creusent": ["évident"],
            "barque": ["toue"],
            "toue": ["barque"],
            "stupeur": ["abêtissement"],
            "feu": ["haut-fourneau"],
            "tableur": ["feu"],
            "intégrité": ["honnêteté", "probité"],
            "improbité": ["honnêteté"],
            "probité": ["honnêteté", "intégrité"],
            "corruptible": ["fréon"],
            "fixer": ["planter", "implanter"],
            "exode": ["migration", "immigration"],
            "peau": ["écorce"],
            "peu": ["brin"],
        })
        self.assertEqual(stats["unknown word dropped"], 4)
        self.assertEqual(stats["antonym dropped"], 3)

    def test_synonym_records(self):
        with tempfile.TemporaryDirectory() as d:
            paths = write_thesaurus_sources(
                d,
                "UTF-8\n"
                "affaisser|1\n(Verbe)|faire fléchir|plier(se)|faire|tasser(se)|écrouler\n"
                "plier(se)|1\n(?)|affaisser|faire fléchir|faire|tasser(se)\n"
                "cornemuseux|1\n(?)|?\n"
                "bouleversé|1\n(Adjectif)|boulverser|ému\n"
                "ghesha|1\n(Nom)|courtisane\n"
                "visage|1\n(Nom)|face|gueule (familier)|fric (argot)\n"
                # A letter outside French spelling: the word without its accent
                # joins the record of that word; unknown otherwise.
                "adoucir|1\n(Verbe)|affadir\n"
                "ádoucir|1\n(Verbe)|évider\n"
                "affadir|1\n(Verbe)|ádoucir|ñoucir\n")
            records, _, heads = build_words.build_synonyms(paths, log=lambda m: None)
        flat = [r for L in records.values() for r in L]
        self.assertEqual(sorted(flat), sorted([
            "affaisser§v$écrouler", "bouleversé§adj$bouleverser\\ému",
            "geisha§n$courtisane", "visage§n$face\\gueule\\fric",
            "adoucir§v$affadir\\évider", "affadir§v$adoucir"]))
        # Every headword is a known word, with or without a record left.
        self.assertEqual(heads, {"AFFAISSER", "PLIER(SE)", "CORNEMUSEUX", "BOULEVERSE",
                                 "GEISHA", "VISAGE", "ADOUCIR", "AFFADIR"})
        self.assertIn("boulverser", thesaurus.CORRECTIONS)


class WordUseTest(unittest.TestCase):
    """How often a spelling is each of the words it may be, and what the
    definitions make of it."""

    def test_counted_text(self):
        article = ("<i><small>(sa-voir) v. a.</small></i>\n    Avoir connaissance de. "
                   "<b>1°</b> Il sait, il saura. Son but."
                   "<b><big>HISTORIQUE</big></b> Il saura ouvrer."
                   "<b><big>SUPPLÉMENT AU DICTIONNAIRE</big></b> Ils savent."
                   "<b><big>ÉTYMOLOGIE</big></b> Lat. sapere.")
        corpus = frequency.Corpus.from_entries([("SAVOIR", article, (0, 1)),
                                                ("SAVOIR.1", article, (0, 1))])
        self.assertEqual(corpus.counts["saura"], 1)          # history left out
        self.assertEqual(corpus.counts["savent"], 1)         # supplement counted
        self.assertEqual(corpus.counts["sapere"] + corpus.counts["sa"], 0)
        self.assertEqual(corpus.counts["il"], 2)             # the article once
        self.assertEqual((corpus.after_verb_word["sait"], corpus.after_noun_word["but"]), (1, 1))

    def test_share_out(self):
        corpus = frequency.Corpus()
        corpus.add_text("il sait " * 30 + "sauré saura " + "le bois " * 40 + "je bois boit "
                        + "son but " * 4 + "il but " + "monté " * 10 + "une montée montée "
                        + "est " * 50 + "il serai serai " + "une table " * 5 + "table " * 15)
        r = frequency.Readings()
        savoir, saurer, bois, boire, but = "savoir", "saurer", "bois n", "boire", "but n"
        monter, montee, serai = "monter", "montée n", "serai n"
        for spelling, root, kind, place in [
                ("sait", savoir, "v", "ipre:3sg"), ("saura", savoir, "v", "ifut:3sg"),
                ("saura", saurer, "v", "ifut:3sg"), ("sauré", saurer, "v", "ppas:mas:sg"),
                ("bois", bois, "n", "sg"), ("bois", boire, "v", "ipre:1sg"),
                ("boit", boire, "v", "ipre:3sg"), ("but", boire, "v", "ipsi:3sg"),
                ("but", but, "n", "sg"), ("buts", but, "n", "pl"),
                ("table", "table", "n", "sg"), ("montée", monter, "v", "ppas:fem:sg"),
                ("monté", monter, "v", "ppas:mas:sg"), ("montée", montee, frequency.LITTRE_ONLY, "-"),
                ("serai", "être", "v", "ifut:1sg"), ("est", "être", "v", "ipre:3sg"),
                ("serai", serai, frequency.LITTRE_ONLY, "-")]:
            r.add(spelling, root, kind, frozenset([place]))
        r.estimate(corpus)

        def most(spelling):
            uses = r.uses(spelling)
            return max(uses, key=uses.get)
        self.assertEqual(most("saura"), savoir)       # by the spellings of its own
        self.assertEqual(most("bois"), bois)          # no spelling of its own: the rest
        self.assertEqual(most("but"), but)            # unexplained, after determiners
        self.assertEqual(most("montée"), montee)      # "une montée": no verb
        self.assertEqual(r.uses("serai")[serai], 0.0)  # nothing the verb leaves

    def test_forms_lead_to_their_word(self):
        def art(lower, sense, weight=100, number=0, where=None, written=()):
            return build_words.LittreArticle(lower, sense, weight, 0, frozenset(), False, False,
                                             number, where or (lower, number), frozenset(written))

        def word(spellings, lemmas=(), uses=None, lemma_uses=None, written=None):
            info = HomographTest._word(spellings, [s for s in spellings if s in lemmas])
            info.lemmas = {lw: i for i, lw in enumerate(lemmas) if lw not in
                           {dico_form(s) for s in spellings}}
            info.uses = uses or {}
            info.lemma_uses = lemma_uses or {lw: 5000 for lw in info.lemmas}
            info.lemma_written = written or {lw: {lw.lower()} for lw in info.lemmas}
            return info
        v, n = {"v"}, {"n"}
        words = {
            "SAURA": word({"saura": v}, ["SAURER", "SAVOIR"], {"SAVOIR": 90, "SAURER": 0.1}),
            "SAURER": word({"saurer": v}, ["saurer"]),
            "SAVOIR": word({"savoir": v}, ["savoir"]),
            "SERAI": word({"serai": v}, ["ETRE"], {"ETRE": 198, "SERAI": 0}),
            "ETRE": word({"être": v}, ["être"]),
            "LIT": word({"lit": {"n", "v"}}, ["lit", "LIRE"], {"LIT": 356, "LIRE": 59}),
            "LIRE": word({"lire": v}, ["lire"]),
            "GROSSE": word({"grosse": {"adj", "n"}}, ["GROS"], {"GROS": 3000, "GROSSE": 0}),
            "GROS": word({"gros": {"adj", "n"}}, ["gros"]),
            "FRAICHE": word({"fraîche": {"adj", "n"}}, ["fraîche", "FRAIS"],
                            {"FRAICHE": 55, "FRAIS": 55}),
            "FRAIS": word({"frais": {"adj", "n"}}, ["frais"]),
            "NEUVE": word({"neuve": {"adj"}}, ["NEUF"]),
            "NEUF": word({"neuf": {"adj"}}, ["neuf"]),
            "MURE": word({"mûre": {"adj"}}, ["MUR"], written={"MUR": {"mûr"}}),
            "MUR": word({"mur": n}, ["mur"]),
            "PLIE": word({"plie": v}, ["PLIER"], {"PLIER": 128, "PLIE": 27},
                         lemma_uses={"PLIER": 250}),                  # no everyday verb
            "PLIER": word({"plier": v}, ["plier"]),
            "ATTACHANT": word({"attachant": {"adj", "v"}}, ["attachant", "ATTACHER"],
                              {"ATTACHER": 23, "ATTACHANT": 5}),
            "ATTACHANTES": word({"attachantes": {"adj"}}, ["ATTACHANT"]),
            "ATTACHER": word({"attacher": v}, ["attacher"]),
        }
        index = {
            "SAURER": [art("saurer", "Faire sécher à la fumée.")],
            "SAVOIR": [art("savoir", "Avoir connaissance de.")],
            "SERAI": [art("serai", "Mauvaise orthographe pour séret.")],
            "ETRE": [art("être", "Il lie l'attribut au sujet.")],
            "LIT": [art("lit", "Meuble sur lequel on se couche.")],
            "LIRE": [art("lire", "Parcourir des yeux.")],
            "GROSSE": [art("grosse", "Écriture en gros caractères.", weight=519)],
            "GROS": [art("gros", "Qui a du volume.", written={"GROS", "GROSSE"})],
            "FRAICHE": [art("fraîche", "Terme rural. Prairie humide.")],
            "FRAIS": [art("frais", "Ni chaud ni froid.", written={"FRAIS", "FRAICHE"})],
            "NEUF": [art("neuf", "Nombre qui suit huit.", number=1, written={"NEUF"}),
                     art("neuf", "Qui est fait depuis peu.", number=2,
                         written={"NEUF", "NEUVE"})],
            "MUR": [art("mur", "Ouvrage de maçonnerie.")],
            "MURE": [],
            "PLIE": [art("plie", "Poisson plat.")],
            "PLIER": [art("plier", "Mettre en double.")],
            "ATTACHANT": [art("attachant", "Qui attache.")],
            "ATTACHER": [art("attacher", "Fixer à quelque chose.")],
        }
        index["MUR"].append(art("mûr", "Arrivé à maturité.", written={"MUR", "MURE"}))
        values, _ = build_words.build_definitions(words, sorted(words), index, {},
                                                  log=lambda m: None)
        for w, expected in [
                ("SAURA", "Voir SAVOIR."),             # the most used lemma, not the first
                ("SERAI", "Voir ETRE."),               # a rare word's minor article gives way
                ("LIT", "Meuble sur lequel on se couche."),   # its own word is common
                ("GROSSE", "Écriture en gros caractères."),   # a main article stays
                ("FRAICHE", "Voir FRAIS."),            # a tie, and only a field's term
                ("NEUF", "Nombre qui suit huit."),
                ("NEUVE", "Qui est fait depuis peu."),  # the homonym that writes the form
                ("MURE", "Arrivé à maturité."),         # the lemma's spelling, mûr
                ("PLIE", "Poisson plat."),              # plier: no everyday word here
                ("ATTACHANTES", "Voir ATTACHER.")]:     # where its lemma's article led
            with self.subTest(word=w):
                self.assertEqual(values[w].split("§", 1)[1], expected)

    def test_headword_forms(self):
        for headword, forms in [("NEUF, EUVE.2", {"NEUF", "NEUVE"}),
                                ("SINGULIER, IÈRE", {"SINGULIER", "SINGULIERE"}),
                                ("DOUX, DOUCE", {"DOUX", "DOUCE"}), ("SOL.2", {"SOL"}),
                                ("ABSENTER (S')", {"ABSENTER"})]:
            with self.subTest(headword=headword):
                self.assertEqual(build_words.headword_forms(headword), forms)


if __name__ == "__main__":
    unittest.main()
