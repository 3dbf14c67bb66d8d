// Lexiparc — GPL-3.0-or-later.
#include "common/RegleSaisie.h"

#include "common/TextHelpers.h"

#include <QString>

FiltreResultat FiltreSaisieAZ(QChar typed, int longueurActuelle, int longueurMax)
{
    // The upper case decides, so 'q' passes as 'Q'; only letters meet the length check, so a full
    // box still takes Backspace.
    const char16_t up = typed.toUpper().unicode();
    // With longueurMax 5 and 5 characters already in the box, a sixth letter is refused silently.
    if (up >= u'A' && up <= u'Z')
        return longueurActuelle >= longueurMax ? FiltreResultat::Refuse : FiltreResultat::Passe;
    // Control characters pass: codes below 32, and DEL, the text of the Delete key.
    if (typed.unicode() < 32 || typed.unicode() == 127)
        return FiltreResultat::Passe;
    return FiltreResultat::RefuseMessage;
}

bool lettreAZ(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

TexteColle texteColle(QStringView texte, bool (*admis)(char32_t), int place)
{
    TexteColle r;
    // Folding and trimming come before any check, so surrounding blanks never count against the
    // place.
    const QString mot = plieMot(texte.trimmed().toString());
    const QList<uint> caracteres = mot.toUcs4();
    // The check runs on UCS-4 code points, so a surrogate pair is one character and refuse names
    // it whole.
    for (const char32_t c : caracteres) {
        if (!admis(c)) {
            r.refuse = c;
            return r;
        }
    }
    // The length limit compares the folded word's UTF-16 size with place; a negative place skips
    // it.
    if (caracteres.isEmpty() || (place >= 0 && mot.size() > place))
        return r;
    r.mot = mot;
    return r;
}

QString messageCaractereNonValide(const QString& sautLigne)
{
    return QStringLiteral("Caractère non valide.") + sautLigne +
           QStringLiteral("Seules les lettres de A à Z, sans accent, sont acceptées.");
}
