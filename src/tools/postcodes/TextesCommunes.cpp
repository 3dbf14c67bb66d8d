// Lexiparc — GPL-3.0-or-later.
#include "tools/postcodes/TextesCommunes.h"

#include <QDir>

QString infoFocusCode()
{
    // Shown when TxtCP gets the focus; infoFocusNom is the prompt for the name box.
    return QStringLiteral("Dans la zone de texte entrez un n° de CP.");
}

QString infoFocusNom()
{
    return QStringLiteral("Entrez un nom de commune.");
}

QString messageCaractereRefuse(char32_t c)
{
    // fromUcs4 with a length of 1 builds the character even when it lies outside the Basic
    // Multilingual Plane, where it takes two UTF-16 units.
    return QStringLiteral("Le caractere '' ") + QString::fromUcs4(&c, 1) + QStringLiteral(" '' n'est pas valide.");
}

QString messageCopieDonnees(const QString& texte, const QString& saut)
{
    // Putting `saut` twice leaves one empty line between the success line and the copied text.
    // `saut` is whatever line break the caller passes.
    return QStringLiteral("Les données on été copiées dans le presse-papier.") + saut + saut + texte;
}

QString messageCopieNom(const QString& texte, const QString& saut)
{
    return QStringLiteral("Le nom de commune a été copiée dans le presse-papier.") + saut + saut + texte;
}

QString messageFichierNavigateur(const QString& dossierTemporaire, const QString& saut)
{
    // toNativeSeparators shows the folder the way the platform writes paths, for example with
    // backslashes on Windows.
    return QStringLiteral("Le fichier temporaire n'a pas pu être écrit dans le dossier") + saut +
           QDir::toNativeSeparators(dossierTemporaire) + saut + QStringLiteral("La carte ne peut pas être affichée.");
}

QStringList lignesAPropos(qsizetype nbCommunes)
{
    // Only the first line varies. The about box reads exactly six lines, one per label.
    return {
        QString::number(nbCommunes) + QStringLiteral(" codes postaux et noms de communes."),
        QStringLiteral("N° INSEE - N° de département - Département"),
        QStringLiteral("Nom en minuscule - Code de région - Nom de"),
        QStringLiteral("région - latitude - longitude - Académie - Code"),
        QStringLiteral("de  l ' Académie - Zone des vacances scolaires"),
        QStringLiteral("Géolocalisation automatique  sur Google Maps"),
    };
}
