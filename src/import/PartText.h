#pragma once

#include <QString>
#include <QStringList>

// Small text helpers the part recognisers share.

// The text of S from the 1-based From on.
QString Rest(const QString& S, int From);
bool IsLineBreak(QChar C);
// How many words of Text outside its brackets hold a letter: the words an
// item holds besides what was read of it. Two or more make the item a
// sentence or a note, which is no part ("the rollcage was removed").
int WordsOutsideBrackets(const QString& Text);
// Where Key matches the upper-cased U from First on, a blank of the key
// standing for any run of blanks and line breaks: the end of the match
// (0-based, exclusive), or 0 when it does not match.
qsizetype MatchAcrossBreaks(const QString& U, qsizetype First, QLatin1String Key);

// One text column of a table of rows ("the words of the place table"), as
// a list in the table's order.
template <typename TRow, size_t N>
QStringList TextColumn(const TRow (&Rows)[N], const char* TRow::*Field)
{
    QStringList Texts;
    for (const TRow& Row : Rows)
        Texts << QLatin1String(Row.*Field);
    return Texts;
}
