// Lexiparc — GPL-3.0-or-later.
#include "tools/nearspelling/TextesApprochants.h"

#include <QStringList>

// Returns the information note as five fixed fragments joined by the caller's line break, so one
// text serves every place that passes its own separator; the doubled blanks inside fragments are
// kept as they stand.
QString texteInfoApprochants(const QString& saut)
{
    return QStringList{QStringLiteral("Cet  utilitaire  permet"), QStringLiteral("de trouver, à partir d'"),
                       QStringLiteral("un mot, tous les mots"), QStringLiteral("dont l'orthographe s'en"),
                       QStringLiteral("rapprochent  le  plus.")}
        .join(saut);
}

// Same pattern for the precision note: seven fragments joined by `saut`, with nothing trimmed or
// merged, so the spacing inside each fragment reaches the display unchanged.
QString texteNoteApprochants(const QString& saut)
{
    return QStringList{QStringLiteral("Note: une recherche"),      QStringLiteral("précise entraînera un"),
                       QStringLiteral("résultat de recherche"),    QStringLiteral("faible , inversement,"),
                       QStringLiteral("plus la précision est"),    QStringLiteral("faible plus le nombre de"),
                       QStringLiteral("solutions sera important.")}
        .join(saut);
}
