// Lexiparc — GPL-3.0-or-later.
#include "common/Options.h"

#include "common/ColorText.h"

#include <cmath>

std::uint8_t lireOptionChargement(const QString& text)
{
    const QString t = text.trimmed();
    double v = 0;
    // Texts starting with & go to prefixedNumber; any other text must parse as a finite decimal,
    // so an empty text gives 0.
    if (t.startsWith(u'&')) {
        const auto n = prefixedNumber(t);
        if (!n)
            return 0;
        v = *n;
    } else {
        bool ok = false;
        v = t.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return 0;
    }
    // Rounded to nearest with ties to even under the default mode: 2.5 gives 2, 3.5 gives 4, -0.4
    // gives negative zero, which passes, and 255.6 gives 256, hence 0.
    const double r = std::nearbyint(v);
    if (r < 0 || r > 255)
        return 0;
    return std::uint8_t(r);
}

namespace {
// The settings file as a message names it; without one, why there is none.
QString nomFichierOptions(const QString& fichier)
{
    return fichier.isEmpty() ? QStringLiteral("(aucun dossier personnel : HOME n'est pas défini)") : fichier;
}
}

QString messageOptionsNonLues(const QString& sautLigne, const QString& fichier)
{
    return QStringLiteral("Les options n'ont pas pu être lues dans le fichier") + sautLigne +
           nomFichierOptions(fichier) + sautLigne + QStringLiteral("Les options par défaut sont utilisées.");
}

QString messageOptionsNonEnregistrees(const QString& sautLigne, const QString& fichier)
{
    return QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier") + sautLigne +
           nomFichierOptions(fichier) + sautLigne +
           QStringLiteral("Elles restent en vigueur jusqu'à la fermeture du programme.");
}

namespace {
// The options in the order of their keys, as the settings store them.
QList<QPair<QString, QString>> valeurs(const Module& m)
{
    // The load options go out as decimal text; the colour options are stored as the texts held in
    // memory, unchanged.
    return {{QString::fromLatin1(kCleChargeAnag), QString::number(m.OptChargeAnag)},
            {QString::fromLatin1(kCleChargeSyno), QString::number(m.OptChargeSyno)},
            {QString::fromLatin1(kCleCouleurMDI), m.OptCouleurMDI},
            {QString::fromLatin1(kCleCouleurBar), m.OptCouleurBar}};
}

QString texteHexadecimal(qint32 couleur)
{
    // Upper-case hexadecimal without padding: 0xE0E0E0 gives "&HE0E0E0", 0xFF gives "&HFF".
    return QStringLiteral("&H") + QString::number(couleur, 16).toUpper();
}
}

LectureOptions litOptions(Module& m, SettingsStore& store)
{
    const bool lisible = store.settingsReadable();
    // A non-empty ChargeAnag marks an earlier run; the other three keys are then read even when
    // absent, an empty load option becoming 0 and an empty colour staying empty.
    if (lisible && !store.readSetting(QString::fromLatin1(kCleChargeAnag)).isEmpty()) {
        m.OptChargeAnag = lireOptionChargement(store.readSetting(QString::fromLatin1(kCleChargeAnag)));
        m.OptChargeSyno = lireOptionChargement(store.readSetting(QString::fromLatin1(kCleChargeSyno)));
        m.OptCouleurMDI = store.readSetting(QString::fromLatin1(kCleCouleurMDI));
        m.OptCouleurBar = store.readSetting(QString::fromLatin1(kCleCouleurBar));
        return {};
    }
    m.OptChargeAnag = 1;
    m.OptChargeSyno = 1;
    m.OptCouleurMDI = texteHexadecimal(kCouleurMDIDefaut);
    m.OptCouleurBar = texteHexadecimal(kCouleurBarDefaut);
    // Settings that exist but cannot be read are left as they are: the defaults hold for this
    // run only.
    if (!lisible)
        return {true, messageOptionsNonLues(m.SautLigne, store.settingsLocation())};
    // On a first run with readable settings the defaults are written at once; the message stays
    // empty unless that write fails.
    return {true, enregistreOptions(m, store)};
}

QString enregistreOptions(const Module& m, SettingsStore& store)
{
    // All four pairs go to writeSettings together in key order; a failure gives the message naming
    // the settings location.
    if (store.writeSettings(valeurs(m)))
        return {};
    return messageOptionsNonEnregistrees(m.SautLigne, store.settingsLocation());
}

void metCouleursParDefaut(Module& m)
{
    // Decimal text, unlike the "&H" texts written on a first run: 0xFFFFFF gives "16777215".
    m.OptCouleurMDI = QString::number(kCouleurMDIDefaut);
    m.OptCouleurBar = QString::number(kCouleurBarDefaut);
}

qint32 couleurMDI(const Module& m)
{
    // When colorNumber yields no value, as for an empty text, the frame falls back to white.
    return colorNumber(m.OptCouleurMDI).value_or(kCouleurMDIDefaut);
}

qint32 couleurBar(const Module& m)
{
    // Same fallback as couleurMDI, here to the light grey 0xE0E0E0.
    return colorNumber(m.OptCouleurBar).value_or(kCouleurBarDefaut);
}
