// Lexiparc — GPL-3.0-or-later.
#pragma once

class QWidget;
struct AppContext;

// The window itself, or the child window of the main frame that holds it.
QWidget* frameOf(QWidget* w);
// Closes a window, or the child window of the main frame that holds it.
void fermeFenetre(QWidget* window);
// Drags a window by its background, frame, images or labels.
void DeplaceFenetre(AppContext& ctx, QWidget* window);
