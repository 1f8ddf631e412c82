#pragma once

#include "import/ResultKeys.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

// The items of a stat block as every recogniser meets them. An item is a
// part's description when its words are the part, its counts, places,
// options and loads and the few words that join them ("in the back", "on the
// roof", "rear-facing", "with spare magazine"), each family reading its own
// words by its own tables; a sentence, an aside in brackets or a note is left
// whole to the user and never mined for parts. Where it cannot be told, the
// item is left to the user.

// Whether what is left of an item once its family has read its words makes
// the item a sentence or a note ("the flamethrower was removed", "never ...
// of"): two words or more outside its brackets. One word beside a part is
// left to the user with the part read ("Searchlight extra").
bool IsProse(const QString& Rest);

// Whether words beside a part, or a piece of a bracket, make a sentence of
// their own ("we could not afford a"): three words or more besides the words
// of a weapon item's notations and places. Fewer are left to the user with
// the part read ("Flux condenser Large Power Plant").
bool IsSentence(const QString& Words);

// The brackets of Item that are asides, each with its brackets, taken out of
// it in the order they stood; the item keeps the rest.
QStringList TakeNotes(QString& Item);

// Whether the block separates any items with a comma or a semicolon (one
// inside a bracket separates the bracket's pieces, not items).
bool SeparatesItems(const QString& Block);

// The working text as the recognisers that search all of it for their
// keywords (the frame parts, the tires, the body's flags, the seats) see its
// items. The text must outlive the reader and stay as it is while asked.
class TItemText
{
    const QString& FText;
    // Whether the text separates its items (a comma or semicolon outside
    // brackets): in a text that does not, an item cannot be told from its
    // neighbours, and the words around a part are read as they always were.
    const bool FSeparated;

    // The bracket open at At, a short way before it (an item's note is
    // short); -1 when none.
    qsizetype OpenBracket(qsizetype At) const;

public:
    explicit TItemText(const QString& Text);

    // Whether the words read at [First, Last) stand in an item that is a
    // sentence or a note: besides them its item (up to a comma, semicolon or
    // line break, brackets whole) is prose, or they stand in an aside in
    // brackets.
    bool InProse(qsizetype First, qsizetype Last) const;
    // Whether At stands in an aside in brackets ("(we never fit racing
    // tires)").
    bool InNote(qsizetype At) const;
    // Whether At stands inside a bracket that follows an item's words in
    // the same item ("Armored Searchlight (for the gunner)"): the bracket is
    // that item's note, and what it names is the note's.
    bool InItemNote(qsizetype At) const;
};

// The body's flags, each by the words it is written with, in the order they
// are tried, and the name its history line gives it.
struct TBodyFlag {
    std::initializer_list<const char*> Words;
    TResultKey Key;
    const char* What;
};
std::span<const TBodyFlag> BodyFlags();

// The words the body's flags are written with ("Streamlined", "Roll cage",
// "6-wheeled"), as the flags are read.
QStringList BodyFlagWords();
