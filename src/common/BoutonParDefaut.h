// Lexiparc — GPL-3.0-or-later.
#pragma once

class QKeyEvent;
class QPushButton;

// The Enter key presses a window's default button while it is enabled; true when it did.
bool presseBoutonParDefaut(const QKeyEvent* event, QPushButton* bouton);
