// Lexiparc — GPL-3.0-or-later.
#pragma once

class QFont;
class QLabel;
class QString;

// Shows a text whole on one line of a label of fixed size: in `police` when it fits, otherwise
// in `police` narrowed just enough (and, past half its width, made smaller).
void texteAjuste(QLabel* label, const QString& texte, const QFont& police);
