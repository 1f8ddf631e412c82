#pragma once

#include <QString>
#include <QStringList>

struct TCEngineType;
struct TGEngineType;
struct TTireType;

// The kinds of parts a stat block is made of, each read by its keywords.
enum class TPartKind { Chassis, Suspension, Tires, PowerPlant, GasEngine, Armor };
// The keywords of a kind in capitals, in the order its reader tries them.
QStringList PartKeywords(TPartKind Kind);
// The first of a kind's keywords, in that order, that U (in capitals) holds
// as a word of its own from From (0-based) on: "Entire", "retired" and
// "acid" hold none; a gas engine's keyword may follow its number
// ("250cid"). At is 1-based, 0 when none.
struct TKeywordMatch {
    int At = 0;
    int Length = 0;
};
TKeywordMatch FindPartKeyword(const QString& U, TPartKind Kind, qsizetype From = 0);
// How many kinds of parts (chassis, suspension, tires, engine, armor) the
// text names by their keywords: a block of a vehicle of its own names two
// or more.
int PartKindsNamed(const QString& Text);
// The same kinds, one bit a kind, so that the kinds of several lines are
// joined without joining the lines.
unsigned PartKindsIn(const QString& Text);

// The recognisers of the vehicle's parts. Each takes the working text, returns
// the value of its result line (empty when nothing was recognised) and cuts
// what it understood out of the text.

// The separators that end a vehicle's name in its header line, in the order
// they are looked for; Author tells whether the author's name follows.
struct TNameSeparator {
    const char* Text;
    bool Author;
};
inline constexpr TNameSeparator NameSeparators[] = {{", designed by ", true}, {" by ", true}, {" - ", false}, {":", false}};
// What stands before an updater's name where no author follows the name.
inline constexpr const char* UpdateLabel = "update by ";

// The name; Greeting gets the lines above a header that stands on a later
// line.
QString ParseName(QString& S, bool& HasAuthor, QString& Greeting);
// What follows the author's line: the block, a line of notes, or an empty
// line where the notes would stand (the program's header of a design without
// notes).
enum class TAfterAuthor { Block, Notes, EmptyNotes };
QString ParseAuthor(QString& S, bool HasAuthor, TAfterAuthor* Next = nullptr);
QString ParseBody(QString& S, QString& Description);
QString ParseChassis(QString& S);
// The phrases of the chassis and the suspension as their readers know them
// ("Extra Heavy Chassis", "Off-Road Suspension"), for the line joiner.
QStringList FramePhrases();
QString ParseSuspension(QString& S);
QString ParseTires(QString& S);
QString DescribeTireItem(QString Item, bool DefaultRear, QString* Unread = nullptr);
// The words and phrases the tire items are read with, for the line joiner.
QStringList TireWords();
// Stage 2: the options a tire line of the result text names, from the same
// table, as the tire's marks.
void SetTireOptions(const QString& Line, TTireType& Tire);
QString ParseWheelguards(QString& S);
QString ParsePoints(QString& Item);
// With Unread the block separates its items: the armor's kind phrase runs
// back to the separator before it, and what of it names no kind goes to
// Unread; without, the words before the kind are parts of their own.
QString ParseArmor(QString& S, QStringList* Unread = nullptr);
QString ParseEngine(QString& S);
// The engine options by the names their reader writes ("Tubular Headers",
// "Improved Supercharger Capacitor"), for the line joiner.
QStringList EngineOptionPhrases();
// Stage 2: the marks of the options an engine line of the result text names,
// from the same table, each name taken out of U (in capitals); the counted
// options (N2O, capacitors) are read by their counts.
void SetEngineOptionMarks(QString& U, TGEngineType& Engine);
void SetEngineOptionMarks(QString& U, TCEngineType& Plant);
// The phrases the tank is written with ("no Tank", "Tank with 10 gallons"),
// for the line joiner.
QStringList GasTankPhrases();
// The tank text, and the span [Start, End] of the working text it was read
// from; empty when the text names no tank.
QString ParseGasTank(const QString& S, int& Start, int& End);

// Whether every word of Words belongs to the armor's kind phrase ("Laser
// Resistant", "Fireproof Laser-proof"): the words of a block without
// separators that stay together as one kind.
bool NamesArmorKindsOnly(const QString& Words);

// The armor's kinds and options by the words its line writes ("Sloped",
// "Reflective", "Metal").
QStringList ArmorKindWords();

// The armor's sides as the armor reads them: a side's letter or name, or a
// group of sides ("SIDES"), in capitals; and the words that join the sides
// of a group ("/", "AND").
QStringList ArmorSideNames();
// How many sides a side's letter or name (in capitals) names; 0 when none.
int ArmorSidesNamed(const QString& Name);
QStringList ArmorSideJoiners();

// The body keywords as alternatives of a pattern, in the order they are
// tried, a blank standing for any run of blanks.
QString BodyKeywordAlternatives();

// Whether the text holds a body keyword as a word of its own.
bool HoldsBodyKeyword(const QString& S);

// Whether the text holds a body word as an item of its own ("Van, Heavy
// Chassis"), as a block does and a sentence does not.
bool HoldsBodyItem(const QString& S);

// Whether the line begins with a body word, as a block's body line does
// ("Streamlined Van, ...").
bool BeginsWithBody(const QString& Line);

// The armor recogniser's value when the text names no armor at all.
inline const QString NoArmorMarker = QStringLiteral("|<no armor>|");
