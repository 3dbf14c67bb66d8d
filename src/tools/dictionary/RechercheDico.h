// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "common/TextHelpers.h"
#include "data/ListeMots.h"

#include <QString>
#include <QStringList>

// The dictionary lookup shared by the dictionary and Scrabble check windows: the word in
// the dictionary list, its record in the definitions file, and what the windows show.

// The section of the definitions file.
inline const QString kSectionDefinitions = QStringLiteral("Cont");
// The record of a word that is only known to exist.
inline const QString kValeurExiste = QStringLiteral("= x§EXISTE");

// The wording of a part-of-speech abbreviation ("adj n" gives "adjectif, nom"), matched
// exactly; empty for an abbreviation that is not in the table.
QString AbreviationsNature(const QString& abreviation);
// The points of a letter A to Z (French tiles); 0 for any other character.
int ValeursLettres(QChar lettre);
// The number of occurrences of LETTRE in Mot, overlapping ones included; 0 when either is empty.
qint16 ChercheLet(const QString& Mot, const QString& LETTRE);
// The Scrabble score of a word in upper case: every occurrence of every letter A to Z.
qint16 ScoreScrabble(const QString& mot);

enum class VarianteRecherche {
    Dictionnaire,  // the dictionary window: heading, part of speech, copy
    Scrabble,      // the Scrabble check: an absent word reads the file too; score only when admitted
};

// What became of the definitions file in a lookup.
enum class LectureFichier {
    Lue,         // read, or not needed
    Impossible,  // could not be opened or read (codeErreur): missing (53) or unreadable
    Endommagee,  // the word's line cut or too long, or missing, or a record that does not split
};

// What one lookup gives. The fields are written in the order of the lookup; a failure
// leaves those already written as they are. A word of the list is never shown absent
// because of the file: when its record cannot be read it is shown as existing, without
// validity, part of speech or definition, and `fichier` says why.
struct ResultatDico {
    bool echec = false;  // the not-found display is shown
    LectureFichier fichier = LectureFichier::Lue;
    int codeErreur = 0;     // the run-time error when the file could not be read, else 0
    QString mot;            // the typed word in upper case
    QString entete;         // the heading: the stored word or the existence sentence (dictionary only)
    QString nature;         // the part of speech in full words, empty when not written
    QString validite;       // the validity sentence of an admitted word
    bool nonAdmis = false;  // marked "NOT": the notice blinks, the information image is shown
    bool ficheLue = false;  // the word's record was read: its validity is known
    bool definitionEcrite = false;
    QString definition;
    bool copie = false;         // word and definition may be copied
    bool scoreAffiche = false;  // the score labels are shown (Scrabble check: admitted words only)
    qint16 score = 0;
};

struct RequeteRecherche {
    const ListeMots& dico;
    QString fichierDef;
    QString saisie;  // the text of the box as typed
    int longMaxDef = 12;
    QString sautLigne = QStringLiteral("\r\n");
    VarianteRecherche variante = VarianteRecherche::Dictionnaire;
};

// The lookup behind the search button: the word in the list, its record (following one
// cross-reference), validity, part of speech, definition and score.
ResultatDico ChercheDefinition(const RequeteRecherche& requete);

// The message a lookup shows about the definitions file; empty when there is none.
QString messageLecture(const ResultatDico& r, const QString& sautLigne);

// One result label of the dictionary or Scrabble check window, by its object name, and the
// text a lookup gives it.
struct TexteLabel {
    const char* label;
    QString texte;
};

// The texts a lookup gives the result labels of the window of `variante`, in the window's
// order. The window sets each listed label (an empty text leaves empty a label the search
// emptied); the labels not listed keep their texts.
QList<TexteLabel> textesLabelsDico(const ResultatDico& r, VarianteRecherche variante);

// What the dictionary window shows after a lookup has run out (blink ended), one
// "Label: text" per label in the window's order, empty labels left out; a message box
// shown on the way comes first as "Message: text". Line breaks inside a text become LF.
QStringList lignesAffichageDico(const ResultatDico& r, const QString& sautLigne);
