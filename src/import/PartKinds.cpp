#include "import/PartRecognisers.h"

#include "import/TextSearch.h"

#include <QStringList>

#include <bit>

#include <initializer_list>

namespace {

// The keywords each kind of part is read by, in the order its reader tries
// them. A keyword marked AfterNumber may follow its number without a blank
// ("250cid").
struct TPartKeyword {
    const char* Text;
    bool AfterNumber = false;
};
struct TPartKindRow {
    TPartKind Kind;
    std::initializer_list<TPartKeyword> Keywords;
};
const TPartKindRow PartKindRows[] = {
    {TPartKind::Chassis, {{"CHASSIS"}}},
    {TPartKind::Suspension, {{"SUSPENSION"}, {"SUSP"}}},
    {TPartKind::Tires, {{"TIRES"}, {"TIRE"}}},
    {TPartKind::PowerPlant, {{"PLANT"}, {"PP"}}},
    {TPartKind::GasEngine, {{"CID", true}}},
    {TPartKind::Armor, {{"ARMOR"}}},
};

// Where the keyword stands as a word of its own in U (1-based, 0 when none).
int KeywordAt(const QString& U, const TPartKeyword& Keyword, qsizetype From)
{
    const QString Text = QLatin1String(Keyword.Text);
    if (!Keyword.AfterNumber)
        return PosOfWord(Text, U, From);
    for (qsizetype I = U.indexOf(Text, From); I >= 0; I = U.indexOf(Text, I + 1)) {
        const qsizetype After = I + Text.size();
        // After a digit, also over a hyphen ("250-cid"), but in no word.
        qsizetype Before = I;
        if (Before > 1 && U[Before - 1] == QLatin1Char('-') && U[Before - 2].isDigit())
            --Before;
        const bool Starts = Before == 0 || !(U[Before - 1].isLetter() || U[Before - 1] == QLatin1Char('-'));
        const bool Ends = After >= U.size() || !(U[After].isLetter() || U[After] == QLatin1Char('-'));
        if (Starts && Ends)
            return int(I) + 1;
    }
    return 0;
}

} // namespace

QStringList PartKeywords(TPartKind Kind)
{
    QStringList Keywords;
    for (const TPartKindRow& Row : PartKindRows)
        if (Row.Kind == Kind)
            for (const TPartKeyword& Keyword : Row.Keywords)
                Keywords << QLatin1String(Keyword.Text);
    return Keywords;
}

TKeywordMatch FindPartKeyword(const QString& U, TPartKind Kind, qsizetype From)
{
    for (const TPartKindRow& Row : PartKindRows)
        if (Row.Kind == Kind)
            for (const TPartKeyword& Keyword : Row.Keywords)
                if (const int At = KeywordAt(U, Keyword, From))
                    return {At, int(qstrlen(Keyword.Text))};
    return {};
}

unsigned PartKindsIn(const QString& Text)
{
    const QString U = AnsiUpper(Text);
    unsigned Kinds = 0;
    for (const TPartKindRow& Row : PartKindRows)
        if (FindPartKeyword(U, Row.Kind).At > 0)
            // A power plant and a gas engine are one kind: the engine.
            Kinds |= 1u << unsigned(Row.Kind == TPartKind::GasEngine ? TPartKind::PowerPlant : Row.Kind);
    return Kinds;
}

int PartKindsNamed(const QString& Text)
{
    return std::popcount(PartKindsIn(Text));
}
