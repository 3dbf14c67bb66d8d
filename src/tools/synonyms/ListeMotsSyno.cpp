// Lexiparc — GPL-3.0-or-later.
#include "tools/synonyms/ListeMotsSyno.h"

// Accented vowels and ç fall in the table of their base letter, so 'é' gives 4 like 'e', and 'm'
// gives 12. Uppercase letters and every other character give -1.
int lettreListe(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case u'à':
    case u'â': return 0;
    case u'ç': return 2;
    case u'ê':
    case u'é':
    case u'è': return 4;
    case u'ô': return 14;
    default: return (u >= u'a' && u <= u'z') ? u - u'a' : -1;
    }
}

QString texteCompteMots(qint32 compte)
{
    if (compte == 0)
        return QStringLiteral("Aucun mot dans la liste.");
    if (compte == 1)
        return QStringLiteral("Un mot listé.");
    return QString::number(compte) + QStringLiteral(" mots listés.");
}

ResultatListe ListeMotsSyno(const WordData& words, const std::array<qint16, 26>& nbSyno, const QString& prefixe,
                            qsizetype saisis)
{
    ResultatListe r;
    // With fewer than two characters typed, or an empty prefix, lettre stays -1 and compte stays
    // 0, so the caption is the empty-list text.
    if (saisis >= 2 && !prefixe.isEmpty())
        r.lettre = lettreListe(prefixe.at(0));
    if (r.lettre >= 0) {
        const QStringList& cles = words.TabCleSyno[size_t(r.lettre)];
        const QStringList& lignes = words.TabSyno[size_t(r.lettre)];
        // Only the first n lines returned by nbLignesSyno are scanned, not the whole list.
        const qsizetype n = nbLignesSyno(words, nbSyno, r.lettre);
        for (qsizetype i = 0; i < n; ++i) {
            if (!cleComparee(cles.at(i)).startsWith(prefixe))
                continue;
            // The line number is the 0-based index plus one.
            LigneListee ligne{int(i + 1), {}};
            // A malformed record is still listed, with its partial parts, and adds one error.
            if (!decoupeEntreeSyno(lignes.at(i), ligne.parties))
                r.erreurs << erreurEntreeSyno();
            r.Lst << ligne.parties.MotSyno;
            r.lignes << std::move(ligne);
        }
        r.compte = qint32(r.Lst.size());
    }
    r.Lbl3 = texteCompteMots(r.compte);
    return r;
}
