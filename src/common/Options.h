// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "common/Module.h"
#include "platform/SettingsStore.h"

#include <QString>
#include <cstdint>

// The program's whole configuration, the options of the module (OptChargeAnag, OptChargeSyno,
// OptCouleurMDI, OptCouleurBar): their keys in the settings, their defaults, their reading at
// start and their storing.

// The settings keys, in the order they are written.
inline constexpr const char* kCleChargeAnag = "ChargeAnag";
inline constexpr const char* kCleChargeSyno = "ChargeSyno";
inline constexpr const char* kCleCouleurMDI = "CouleurMDI";
inline constexpr const char* kCleCouleurBar = "CouleurBar";
// The default colours, in the &HBBGGRR layout: the frame white, its tool bar light grey.
inline constexpr qint32 kCouleurMDIDefaut = 0xFFFFFF;
inline constexpr qint32 kCouleurBarDefaut = 0xE0E0E0;

// A load option as the settings hold it: a number (decimal, "&H" or "&O") rounded to a whole
// number 0 to 255; anything else 0.
std::uint8_t lireOptionChargement(const QString& text);

// The messages shown when the settings file cannot be read at start, or the options cannot be
// stored in it.
QString messageOptionsNonLues(const QString& sautLigne, const QString& fichier);
QString messageOptionsNonEnregistrees(const QString& sautLigne, const QString& fichier);

// What the start made of the settings: a first run (the defaults were set), and the message to
// show, empty when there is none.
struct LectureOptions {
    bool premierLancement = false;
    QString message;
};
// The start: when the settings are unreadable or hold no "ChargeAnag" (a first run), the
// defaults, both data sets loaded and the colours as "&H" texts, written to the settings when
// they are readable; otherwise the four keys as they are read, each read without a default.
LectureOptions litOptions(Module& m, SettingsStore& store);
// Stores the four options of the module, in the order of their keys. The message to show
// when they could not be stored, else empty.
QString enregistreOptions(const Module& m, SettingsStore& store);
// The default colours as decimal texts, as the options window's defaults button sets them.
void metCouleursParDefaut(Module& m);

// The colour numbers of the options in memory; a text that is no number gives the default.
qint32 couleurMDI(const Module& m);
qint32 couleurBar(const Module& m);
