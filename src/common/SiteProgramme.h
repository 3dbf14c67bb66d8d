// Lexiparc — GPL-3.0-or-later.
#pragma once

class QWidget;
struct AppContext;

// The program's web site.
inline constexpr const char* kSiteProgramme = "https://lexiparc.fr/";

// Opens the program's web site; the focus first goes to the window's focus button. A browser
// that does not start is not reported.
void OuvreSiteProgramme(AppContext& ctx, QWidget* foc);
