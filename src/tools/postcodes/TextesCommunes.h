// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>
#include <QStringList>

// The texts of the postal-code window and its about box.

// The prompts shown when an input box takes the focus.
QString infoFocusCode();
QString infoFocusNom();

// "Le caractere '' " & c & " '' n'est pas valide."
QString messageCaractereRefuse(char32_t c);

// The messages of the two copies: the success line, two line breaks, the copied text.
QString messageCopieDonnees(const QString& texte, const QString& saut);
QString messageCopieNom(const QString& texte, const QString& saut);

// The map button's message when the file that finds the browser cannot be written in the
// temporary folder.
QString messageFichierNavigateur(const QString& dossierTemporaire, const QString& saut);
// The messages and titles shown when the map cannot be opened: no browser, or the page not opened.
inline constexpr const char16_t* kTexteNavigateurIntrouvable = u"Could not your Browser";
inline constexpr const char16_t* kTitreNavigateurIntrouvable = u"Browser Not Found";
inline constexpr const char16_t* kTextePageNonOuverte = u"Web Page not Opened";
inline constexpr const char16_t* kTitrePageNonOuverte = u"URL Failed";

// The six lines of the postal-code window's about box; the first quotes the record count.
QStringList lignesAPropos(qsizetype nbCommunes);
