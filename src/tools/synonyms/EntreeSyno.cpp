// Lexiparc — GPL-3.0-or-later.
#include "tools/synonyms/EntreeSyno.h"

#include "common/TextHelpers.h"

#include <algorithm>

bool decoupeEntreeSyno(const QString& record, EntreeSyno& parties)
{
    // Only the first "§" and the first "$" count; any later ones stay inside ListeSyno.
    const qsizetype p = record.indexOf(u'§');
    const qsizetype q = record.indexOf(u'$');
    parties.MotSyno = p < 0 ? record : record.left(p);
    // The test q < p also covers a missing "$" (q = −1). For example, "mot§n" returns false with
    // MotSyno = "mot".
    if (p < 0 || q < p) {
        parties.NatureSyno.clear();
        parties.ListeSyno.clear();
        return false;
    }
    parties.NatureSyno = record.mid(p + 1, q - p - 1);
    parties.ListeSyno = record.mid(q + 1);
    return true;
}

RuntimeError erreurEntreeSyno()
{
    return {5, QStringLiteral("Invalid procedure call or argument")};
}

QString normaliseSaisie(const QString& texte)
{
    // The order matters: accents are folded before lower-casing, and ligatures are written out
    // last.
    return plieLigatures(SubAccents(texte).toLower());
}

QString cleComparee(const QString& cle)
{
    return plieLigatures(cle.toLower());
}

qsizetype nbLignesSyno(const WordData& words, const std::array<qint16, 26>& nbSyno, int lettre)
{
    // A letter outside 0–25 has no lines.
    if (lettre < 0 || lettre >= 26)
        return 0;
    const auto l = size_t(lettre);
    // The count is capped by both tables. max with 0 keeps a negative qint16 count from giving a
    // negative line total.
    return std::max<qsizetype>(0,
                               std::min({qsizetype(nbSyno[l]), words.TabSyno[l].size(), words.TabCleSyno[l].size()}));
}
