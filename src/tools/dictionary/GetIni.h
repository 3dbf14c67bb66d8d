// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "common/RuntimeError.h"

#include <QByteArray>
#include <QString>

// The longest line a sound definitions file holds, in bytes before its LF (a CR included):
// ten times the longest line of the file we ship.
inline constexpr qsizetype kLongueurMaxLigne = 4096;

// The key's line cannot be read whole: longer than kLongueurMaxLigne, or the last line of the
// file without its line end (a file cut short). The file is damaged there.
class FichierEndommage : public RuntimeError {
public:
    FichierEndommage();
};

// The value of one key in one bracketed section of a text file, read afresh at every call: the
// first line of the section whose trimmed text begins with the key (letters compared without
// regard to case) followed by blanks and "=", taken from its first "=" to its end without the
// blanks around it. The section is the lines after the first line whose trimmed text begins
// with "[" & section & "]" (case ignored) and before the next line that begins with "["; blanks
// are spaces only. Empty text when the section or the key is absent.
// Lines end at a LF, a CR before it being no part of the line; a UTF-8 byte order mark at the
// start of the file is no part of the first line. A line longer than kLongueurMaxLigne bytes
// (its CR included) is judged by its first kLongueurMaxLigne bytes, which may open or end the
// section; when it is the key's line, as when the key's line is a last line without its line
// end, the value is not whole: FichierEndommage. Section and key are compared as Windows-1252
// text; the value is read as UTF-8 when its bytes are UTF-8 beyond ASCII, as Windows-1252
// otherwise (a definitions value in Windows-1252, its "£" or "§" after plain text, never
// is valid UTF-8).
// Only a regular file is read: a file that cannot be opened raises a RuntimeError, 53 when it
// does not exist, 70 when access is refused, 75 otherwise (a folder, a pipe, a device: the open
// never waits on them); a failed read raises 57. The file is closed before the call returns.
QString GetIni(const QString& Filename, const QString& Contener, const QString& Variable);

// The same, reading the file in blocks of `tailleBloc` bytes.
QString GetIni(const QString& Filename, const QString& Contener, const QString& Variable, qsizetype tailleBloc);
// The same search over bytes already in memory (one file's content).
QString valeurIni(QByteArrayView contenu, const QString& Contener, const QString& Variable);
