// Lexiparc — GPL-3.0-or-later.
#include "tools/postcodes/CommuneLiens.h"

#include "common/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

QString texteCopie(const DetailCommune& detail, const QString& saut)
{
    QStringList lignes;
    // One line per detail field, in the order of kTitresDetail: caption, one blank, value as held.
    // Nothing is trimmed, so an empty value still gives a line that ends in the blank.
    for (int i = 0; i < NbChampsDetail; ++i)
        lignes << QString::fromUtf8(kTitresDetail[size_t(i)]) + QLatin1Char(' ') + detail[size_t(i)];
    return lignes.join(saut);
}

QString adresseAnnuaire(const QString& communeMin, const QString& departement)
{
    // Lower case first, then SubAccents, then blanks to hyphens; the result is appended without
    // any percent-encoding.
    QString nom = SubAccents(communeMin.toLower());
    nom = ChangeEspaceTiret(nom, QStringLiteral(" "), QStringLiteral("-"));
    // Only the department label's first two characters are used: a label starting with "59" and
    // the commune "Zuytpeene" give the base address followed by "59/zuytpeene".
    return QString::fromLatin1(kSiteAnnuaire) + departement.left(2) + QLatin1Char('/') + nom;
}

namespace {
// A coordinate counts as absent when, after trimming, it is empty or a single ".".
bool sansCoordonnee(const QString& valeur)
{
    const QString v = valeur.trimmed();
    return v.isEmpty() || v == QLatin1String(".");
}
}

QString adresseCarte(const DetailCommune& detail)
{
    const QString base = QString::fromLatin1(kSiteCarte) + QStringLiteral("/maps/dir//");
    const QString& latitude = detail[DetLatitude];
    const QString& longitude = detail[DetLongitude];
    // Either coordinate missing is enough to fall back on the name; both are needed for the
    // coordinate form.
    if (sansCoordonnee(latitude) || sansCoordonnee(longitude)) {
        // "59670 ZUYTPEENE": the postal code is the caption's first word.
        const QString codePostal = detail[DetCommune].trimmed().section(QLatin1Char(' '), 0, 0);
        const QString destination = detail[DetCommuneMin].trimmed() + QLatin1Char(' ') + codePostal;
        // toPercentEncoding escapes the blank between name and code (as %20) and any accented
        // letter, so the destination is one path segment.
        return base + QString::fromLatin1(QUrl::toPercentEncoding(destination.trimmed()));
    }
    // The coordinates are inserted as the labels hold them, without encoding, between fixed
    // separators that are already encoded.
    return base + QStringLiteral("%20%20+%20%20") + latitude + QStringLiteral("%20%20+%20%20,%20%20") + longitude;
}

QString creeFichierNavigateur(const QString& dossierTemporaire)
{
    // QTemporaryFile replaces the XXXXXX with characters that give a name not already in the
    // folder.
    QTemporaryFile f(QDir(dossierTemporaire).filePath(QStringLiteral("Navigateur-XXXXXX.HTM")));
    // Without this the file would be deleted when `f` goes out of scope, before the caller could
    // hand it to the platform.
    f.setAutoRemove(false);
    if (!f.open())
        return {};
    const QByteArray ligne = QByteArray(kLigneNavigateur) + "\r\n";
    // A short write or a failed flush both count as failure.
    const bool ecrit = f.write(ligne) == ligne.size() && f.flush();
    // The generated name is read before closing, so it can be returned or removed below.
    const QString chemin = f.fileName();
    f.close();
    if (!ecrit) {
        // A file that could not be fully written is deleted, so no partial file is left behind and
        // the caller only has to delete on success.
        QFile::remove(chemin);
        return {};
    }
    return chemin;
}
