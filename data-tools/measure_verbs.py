#!/usr/bin/env python3
# Lexiparc data tools - GPL-3.0-or-later
"""How many forms of the most common French verbs lead to their verb in the
definitions file ("Voir VERBE."): a measure of the choice of lemma.

    python3 data-tools/measure_verbs.py [definitions file] [DICO]
"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import affix      # noqa: E402
import check_words  # noqa: E402
import sources    # noqa: E402
from textutil import dico_form  # noqa: E402

# The hundred verbs that French uses most, as a speaker lists them.
COMMON_VERBS = """
être avoir faire dire pouvoir aller voir savoir vouloir venir falloir devoir
croire trouver donner prendre parler aimer passer mettre demander tenir
sembler laisser rester penser entendre regarder répondre rendre connaître
paraître arriver sentir attendre vivre chercher sortir comprendre porter
entrer devenir revenir écrire appeler tomber reprendre commencer suivre
montrer partir mourir ouvrir lire servir jouer perdre recevoir rappeler
tourner reconnaître marcher asseoir apprendre finir agir manger boire courir
écouter apercevoir garder lever payer jeter tirer compter sourire retrouver
oublier présenter accepter aider travailler dormir vendre acheter changer
choisir plaire monter envoyer raconter battre conduire craindre rire naître
offrir permettre
""".split()


def verb_forms(paths, verbs=COMMON_VERBS):
    """Folded verb -> the folded forms of its root(s), the verb aside."""
    aff = affix.AffixFile(paths["aff"])
    wanted = set(verbs)
    out = {}
    for root in affix.read_dic(aff, paths["dic"]):
        if root.word not in wanted or not any(
                m.startswith("po:v") and m[4:5].isdigit() for m in root.morph):
            continue
        v = dico_form(root.word)
        forms = out.setdefault(v, set())
        for form in aff.expand(root):
            w = dico_form(form.text)
            if w and w != v and form.lemma == root.word:
                forms.add(w)
    return out


def read_values(def_path, dico_path):
    dico = Path(dico_path).read_bytes().decode("cp1252").split("\r\n")
    lines = Path(def_path).read_bytes().decode("cp1252").split("\r\n")
    return {w: lines[i + 1].split("§", 1)[-1] for i, w in enumerate(dico)}


def measure(values, forms):
    total = sum(len(f) for f in forms.values())
    leading = sum(1 for v, fs in forms.items() for w in fs if values.get(w) == "Voir %s." % v)
    return leading, total


def main(argv):
    repo = HERE.parent
    def_path = argv[1] if len(argv) > 1 else repo / "resources" / check_words.DEF_FILE
    dico_path = argv[2] if len(argv) > 2 else repo / "resources" / "data" / "DICO"
    forms = verb_forms(sources.paths(sources.fetch(log=lambda m: None)))
    leading, total = measure(read_values(def_path, dico_path), forms)
    print("%d verbs, %d forms, %d lead to their verb" % (len(forms), total, leading))


if __name__ == "__main__":
    main(sys.argv)
