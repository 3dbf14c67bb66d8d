// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>

// The texts of the about box and the mail form.

// The messages of a message that cannot be handed to the mail client.
namespace TexteMail {
inline const QString TropLong = QStringLiteral(
    "Le message est trop long pour être transmis au programme de messagerie.");
inline const QString Raccourcir = QStringLiteral("Raccourcissez le texte du message.");
inline const QString NonLance = QStringLiteral("Le programme de messagerie n'a pas pu être lancé.");
inline const QString NonEnvoye = QStringLiteral("Le message n'a pas été envoyé.");
}

// The message of a form sent with a box left empty.
inline constexpr const char16_t* kTexteFormulaireIncomplet = u"Le formulaire est incomplet.      ";

// The three lines of the licence in the about box.
QString texteLicence(const QString& saut);
// The two notes of the mail form: what it is for, and what becomes of the message.
QString texteInfoMail(const QString& saut);
QString texteReponseMail(const QString& saut);
