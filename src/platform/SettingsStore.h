// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The per-user settings of application "LXPC", section "Options": the part of the platform
// that the settings logic reads and writes through. QtCore only.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value of a key. Absent key: empty text.
    virtual QString readSetting(const QString& key) = 0;
    // Stores keys with their values, in this order, in one write. False when they could not be
    // stored: the settings are then left as they were.
    virtual bool writeSettings(const QList<QPair<QString, QString>>& values) = 0;
    // False when stored settings exist but cannot be read: every key then reads empty.
    virtual bool settingsReadable() = 0;
    // Where the settings are kept, as the user would look for them (a file's path).
    virtual QString settingsLocation() = 0;
};
