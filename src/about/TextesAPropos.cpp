// Lexiparc — GPL-3.0-or-later.
#include "about/TextesAPropos.h"

#include <QStringList>

// Three sentences joined by saut, with no break after the last.
QString texteLicence(const QString& saut)
{
    return QStringLiteral("Lexiparc est un logiciel libre : GNU GPL version 3 ou ultérieure.") + saut +
           QStringLiteral("Il est fourni sans aucune garantie, dans les limites de la loi.") + saut +
           QStringLiteral("Les listes de mots ont leurs propres licences (fichier NOTICE).");
}

QString texteInfoMail(const QString& saut)
{
    // The note is broken by hand into seven pieces, each of which becomes one line of the
    // 165-pixel-wide label.
    return QStringList{QStringLiteral("Vous voulez poser une"),   QStringLiteral("question, envoyer une"),
                       QStringLiteral("remarque concernant le"),  QStringLiteral("programme ou à propos"),
                       QStringLiteral("d'un mot. Remplissez ce"), QStringLiteral("formulaire puis cliquez sur"),
                       QStringLiteral("''Envoyer le message''.")}
        .join(saut);
}

QString texteReponseMail(const QString& saut)
{
    // Seven pieces joined by saut, followed by one more saut, unlike the two texts above.
    return QStringList{QStringLiteral("               votre message"), QStringLiteral("sera pris en compte. Mal-"),
                       QStringLiteral("heureusement en fonction"),     QStringLiteral("des mails  reçus, nous ne"),
                       QStringLiteral("pouvons  vous  garantir"),      QStringLiteral("une réponse. Merci pour"),
                       QStringLiteral("votre  compréhension.")}
               .join(saut) +
           saut;
}
