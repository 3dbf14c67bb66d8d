# Lexiparc data tools - GPL-3.0-or-later
"""How often French uses a word.

No frequency list of French is packaged; the Littré's own text (its
definitions, examples and quotations; not its history and etymology
sections, which are Old French) is a corpus of about 8 million words.
Counted there, a spelling that belongs to one word tells how often that
word is used.  A spelling shared by several words (SAURA: savoir and
saurer; LIT: the bed and lire) is shared out by `Readings.uses`:

- each root of the spelling dictionary (a lemma with its class) is weighed
  by its own spellings, those that no other root gives (sait, savait, su for
  savoir); its uses are their count divided by the part of a word's uses
  that such spellings take, for a word of its class (the infinitive, the
  participles, the third person... for a verb; the plural for a noun),
  learnt from the roots whose spellings are all their own;
- a shared spelling gives each root with spellings of its own the uses that
  its form takes of that root's uses;
- what these do not explain goes to the roots without a spelling of their
  own (BOIS the wood: bois is also a form of boire), or, when every root has
  spellings of its own, to verbs or to other words after the word just
  before the spelling in the text: a subject or a verb's pronoun ("il
  sort", "ne sort") tells a verb, a determiner ("le sort", "son but") tells
  another word.
"""

import html
import re
from collections import Counter, defaultdict

_HEADER_RE = re.compile(r"^\s*<i><small>.*?</small></i>", re.S)
_SECTION_RE = re.compile(r"<b><big>(.*?)</big></b>", re.S)
_TAG_RE = re.compile(r"<[^>]+>")
WORD_RE = re.compile(r"[a-zà-öø-ÿœæ]+")
# Sections in Old French or about the word's origin: not counted.
_OLD_SECTIONS = ("HISTORIQUE", "ÉTYMOLOGIE")

# The word just before a spelling: it tells a verb, or another word.
VERB_CONTEXT = frozenset("je j tu il elle on nous vous ils elles ne n se s me m te".split())
NOUN_CONTEXT = frozenset("un une du des au aux cet cette ces mon ton son ma ta sa mes tes ses "
                         "notre votre nos vos leurs".split())

# The kind of a word that only the Littré knows (serai, vienne: the spelling
# dictionary has them only as forms of another word).
LITTRE_ONLY = "littré"

# Rounds of the share of a spelling among the places it holds.
SHARE_ROUNDS = 8

TENSES = ("infi", "ppre", "ppas", "ipre", "iimp", "ipsi", "ifut", "cond", "spre", "simp", "impe")
PERSONS = ("1sg", "2sg", "3sg", "1pl", "2pl", "3pl", "1isg", "1jsg")

def article_text(entry):
    """The text of an article that counts: its header (pronunciation) and
    its history and etymology sections left out, markup removed, lower
    case."""
    m = _HEADER_RE.match(entry)
    body = entry[m.end():] if m else entry
    parts = _SECTION_RE.split(body)
    keep = [parts[0]]
    for i in range(1, len(parts), 2):
        if not parts[i].strip().startswith(_OLD_SECTIONS):
            keep.append(parts[i + 1])
    return html.unescape(_TAG_RE.sub(" ", " ".join(keep))).lower()


class Corpus:
    """Counts of spellings (lower case, accents kept) and of the two kinds
    of word before them."""

    def __init__(self):
        self.counts = Counter()
        self.after_verb_word = Counter()
        self.after_noun_word = Counter()

    def add_text(self, text):
        words = WORD_RE.findall(text)
        self.counts.update(words)
        for prev, w in zip(words, words[1:]):
            if prev in VERB_CONTEXT:
                self.after_verb_word[w] += 1
            elif prev in NOUN_CONTEXT:
                self.after_noun_word[w] += 1

    @classmethod
    def from_entries(cls, entries):
        """entries: (headword, text, where) of the Littré's index; an
        article filed under several headwords is counted once."""
        corpus = cls()
        seen = set()
        for _, text, where in entries:
            if where in seen:
                continue
            seen.add(where)
            corpus.add_text(article_text(text))
        return corpus

    def size(self):
        return sum(self.counts.values())


def root_kind(po_values):
    """The paradigm of a root: "v", "adj" (also a noun-adjective), "n", or
    "-" for the words that do not inflect."""
    if any(p.startswith("v") and p[1:2].isdigit() for p in po_values):
        return "v"
    if "adj" in po_values:
        return "adj"
    if "nom" in po_values:
        return "n"
    return "-"


def form_slots(kind, root_is, affix_morph):
    """The places of a form in its paradigm: ("ipre:3sg", "spre:3sg"),
    ("ppas:fem:sg",), ("pl",), ("fem:sg",)...  root_is: the is: fields of
    the root; affix_morph: the fields of the affixes that made the form."""
    tags = [m[3:] for m in affix_morph if m.startswith(("po:", "is:"))]
    numbers = [t for t in tags if t in ("sg", "pl", "inv")] or \
              [t for t in root_is if t in ("sg", "pl", "inv")] or ["sg"]
    genders = ([t for t in tags if t in ("mas", "fem")]
               or [t for t in root_is if t in ("mas", "fem")])
    if kind == "v":
        tenses = [t for t in tags if t in TENSES] or (["infi"] if not affix_morph else ["?"])
        persons = [t for t in tags if t in PERSONS]
        out = set()
        for t in tenses:
            if t == "ppas":
                out.update("ppas:%s:%s" % (g, n) for g in genders or ["mas"] for n in numbers)
            elif persons:
                out.update("%s:%s" % (t, p) for p in persons)
            else:
                out.add(t)
        return frozenset(out)
    if kind == "adj":
        return frozenset("%s:%s" % (g, n) for g in genders or ["mas", "fem"] for n in numbers)
    if kind == "n":
        # A noun's feminine (prophétesse for prophète) is a place of its own.
        own_gender = [t for t in tags if t in ("mas", "fem")]
        return frozenset(("fem:" + n if own_gender == ["fem"] else n) for n in numbers)
    return frozenset(["-"])


class Readings:
    """The spellings of the spelling dictionary and the roots each one is a
    form of.  A root is any hashable key; add() gives its paradigm kind,
    the form's places in it and the form's classes (n, v, adj...)."""

    def __init__(self):
        self.of_spelling = defaultdict(dict)   # spelling -> {root: places}
        self.kind = {}
        self.spellings = defaultdict(set)     # root -> spellings
        self.codes = {}

    def add(self, spelling, root, kind, slots, codes=()):
        cur = self.of_spelling[spelling]
        cur[root] = cur.get(root, frozenset()) | slots
        self.kind[root] = kind
        self.spellings[root].add(spelling)
        self.codes[root] = frozenset(codes)

    def estimate(self, corpus, min_roots_uses=20):
        """Computes every root's uses and every spelling's share-out."""
        counts = corpus.counts
        own = {r: {s for s in ss if len(self.of_spelling[s]) == 1}
               for r, ss in self.spellings.items()}
        # Part of a word's uses that each place takes, per kind: the mean
        # over the roots whose spellings are all their own and are used.  A
        # spelling that holds several places (aime: first and third person)
        # is shared among them as the places are used where other words tell
        # them apart (finis, finit), a few rounds from an even share.
        learn = [r for r, ss in self.spellings.items() if own[r] == ss
                 and sum(counts[s] for s in ss) >= min_roots_uses]
        self.shares = {}
        for _ in range(SHARE_ROUNDS):
            sums, n = defaultdict(Counter), Counter()
            for r in learn:
                k = self.kind[r]
                prior = self.shares.get(k, {})
                total = sum(counts[s] for s in self.spellings[r])
                n[k] += 1
                for s in self.spellings[r]:
                    places = self.of_spelling[s][r]
                    w = {p: prior.get(p, 1.0) for p in places}
                    wsum = sum(w.values()) or 1.0
                    for p in places:
                        sums[k][p] += counts[s] * w[p] / wsum / total
            self.shares = {k: {p: v / n[k] for p, v in sums[k].items()} for k in sums}
        # How often a noun follows one of the determiners of NOUN_CONTEXT.
        nouns = [s for r in learn if self.kind[r] == "n" for s in self.spellings[r]]
        self.noun_context_rate = (sum(corpus.after_noun_word[s] for s in nouns)
                                  / max(1, sum(counts[s] for s in nouns)))
        self.total = {}
        for r in self.spellings:
            if not own[r]:
                self.total[r] = None
                continue
            places = frozenset().union(*(self.of_spelling[s][r] for s in own[r]))
            part = self._part(r, places)
            used = sum(counts[s] for s in own[r])
            self.total[r] = used / part if part > 0 else None
        self.uses_of = {}
        self.root_uses = Counter()
        for s, roots in self.of_spelling.items():
            self.uses_of[s] = self._share_out(s, roots, corpus)
            self.root_uses.update(self.uses_of[s])

    def _part(self, root, places):
        shares = self.shares.get(self.kind[root])
        if shares is None:
            return 1.0
        return sum(shares.get(p, 0.0) for p in places)

    def _share_out(self, s, roots, corpus):
        count = corpus.counts[s]
        if len(roots) == 1:
            return {r: float(count) for r in roots}
        out = self._share_by_paradigm(s, roots, count, corpus)
        # Beside verbs, the other words of the spelling get at least the
        # uses that the determiners before it tell (a verb never follows
        # one: "une prise", "sa venue"), taken from the verbs.
        verbs = [r for r in roots if self.kind[r] == "v"]
        others = [r for r in roots if self.kind[r] != "v"]
        if verbs and others and self.noun_context_rate > 0:
            floor = min(float(count), corpus.after_noun_word[s] / self.noun_context_rate)
            have = sum(out[r] for r in others)
            if have < floor:
                for r in others:
                    out[r] += (floor - have) * (out[r] / have if have > 0 else 1.0 / len(others))
                verb_sum = sum(out[r] for r in verbs)
                room = count - floor
                if verb_sum > room:
                    for r in verbs:
                        out[r] *= room / verb_sum
        return out

    def _share_by_paradigm(self, s, roots, count, corpus):
        out, unknown = {}, []
        for r, places in roots.items():
            t = self.total[r]
            if t is None:
                unknown.append(r)
            else:
                out[r] = t * self._part(r, places)
        rest = count - sum(out.values())
        if unknown:
            # The roots of the spelling dictionary first; a word that only
            # the Littré knows gets what they leave.
            known_first = [r for r in unknown if self.kind[r] != LITTRE_ONLY] or unknown
            for r in unknown:
                out[r] = max(0.0, rest) / len(known_first) if r in known_first else 0.0
            return out
        if rest <= 0:
            return out
        # Every root is weighed: what is not explained goes to verbs or to
        # other words after the word before the spelling.
        verb_w = corpus.after_verb_word[s] + 1
        noun_w = corpus.after_noun_word[s] + 1
        sides = {True: [r for r in roots if self.kind[r] == "v"],
                 False: [r for r in roots if self.kind[r] != "v"]}
        weight = {True: verb_w, False: noun_w}
        total_w = sum(weight[k] for k in sides if sides[k])
        for k, rs in sides.items():
            if not rs:
                continue
            part = rest * weight[k] / total_w
            base = sum(out[r] for r in rs)
            for r in rs:
                out[r] += part * (out[r] / base if base > 0 else 1.0 / len(rs))
        return out

    def uses(self, spelling):
        """{root: estimated uses of the spelling as a form of that root}."""
        return self.uses_of.get(spelling, {})
