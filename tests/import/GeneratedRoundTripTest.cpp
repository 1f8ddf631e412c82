#include "DesignSummary.h"
#include "GeneratedDesigns.h"
#include "StageTwoFixture.h"

#include "gamecar/OfficialDescription.h"
#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "import/SecondVehicle.h"
#include "import/TextSearch.h"
#include "model/Global.h"

#include <QRegularExpression>

#include <iterator>
#include <string>

namespace {

// The designs come in blocks of seeds, so that the blocks run side by side.
class GeneratedRoundTrip : public StageTwo, public ::testing::WithParamInterface<int>
{
};

constexpr std::uint32_t FirstSeed = 1;
constexpr int DesignsPerBlock = 250;
constexpr int Blocks = 8;
// The widths a forum or a mail program wraps at, from a narrow column to a
// wide one; 0 is one item a line, -1 one line as written. Mailed is the
// block passed on by mail (MailedOut) at a width narrow enough to wrap the
// invalid mark's line after its "##", in lower case where the design is not
// in capitals.
constexpr int Mailed = -2;
constexpr int MailedWidth = 7;
// Quoted is the block quoted in a reply (QuotedOut) wrapped at QuotedWidth;
// Joined has the lines of the text joined by "; " (JoinedOut).
constexpr int Quoted = -3;
constexpr int QuotedWidth = 47;
constexpr int Joined = -4;
// OneLine has the lines of the text joined by a blank, as a forum that drops
// line breaks shows them: where the author ends and the notes begin cannot
// be told, and both come back as the notes.
constexpr int OneLine = -5;
constexpr int Layouts[] = {-1, 11, 29, 47, 72, 0, Mailed, Quoted, Joined, OneLine};

std::string LayoutName(int Width, bool Capitals)
{
    if (Width == Mailed)
        return "mailed on at " + std::to_string(MailedWidth) + (Capitals ? ", in capitals" : ", in lower case");
    std::string Name = Width == Quoted ? "quoted, wrapped at " + std::to_string(QuotedWidth)
                       : Width == Joined ? "lines joined by \"; \""
                       : Width == OneLine ? "all on one line"
                       : Width < 0       ? "one line"
                       : Width == 0      ? "one item a line"
                                         : "wrapped at " + std::to_string(Width);
    return Capitals ? Name + ", in capitals" : Name;
}

// The text in one of the layouts above.
QString InLayout(const QString& Text, int Width)
{
    if (Width == Mailed)
        return MailedOut(Text, MailedWidth);
    if (Width == Quoted)
        return QuotedOut(Text, QuotedWidth);
    if (Width == Joined)
        return JoinedOut(Text);
    if (Width == OneLine)
        return QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return Width >= 0 ? LaidOut(Text, Width) : Text;
}

// The stat block as a player passes it on retyped: the figures cut to the
// cost, which then stands right after the armor or the cargo, its "$"
// glued to the number on every other design, and the improved targeting
// computer under the name the import gives it, in one of its spellings.
QString Retyped(const QString& Written, std::uint32_t Seed)
{
    static const QRegularExpression Figures(QStringLiteral(", Accel\\. -?\\d+, Top Speed \\d+, HC -?\\d+, [\\d,]+ lbs"));
    static const char* const Computers[] = {"High-Res Targeting Computer", "Hi-Res Targeting Computer",
                                            "HiRes Targeting Computer", "High Res Targeting Computer"};
    QString Text = Written;
    Text.remove(Figures);
    if (Seed % 2 != 0)
        Text.replace(QStringLiteral("$ "), QStringLiteral("$"));
    return Text.replace(QStringLiteral("Improved Targeting Computer"),
                        QLatin1String(Computers[Seed / 3 % std::size(Computers)]));
}

// What the program writes of a generated design, with its header and in the
// printed form, in capitals, hard-wrapped, one item a line, quoted, joined
// into one line by "; " and all on one line, reads back
// through both stages of the import into a design that is the same part by
// part, whose figures are the ones the text claims. The printed form names
// no hand guns, so the design it is compared with carries none. Every third
// design is passed on retyped as well. Nothing of the text is left over.
TEST_P(GeneratedRoundTrip, OfficialDescriptionReadsBackToTheSameDesign)
{
    int Failures = 0;
    const std::uint32_t First = FirstSeed + std::uint32_t(GetParam() * DesignsPerBlock);
    for (std::uint32_t Seed = First; Seed < First + DesignsPerBlock; ++Seed) {
        // With and without header, in capitals and as written: each of the
        // four on every fourth design, so that every layout meets them all.
        const bool WithHeader = Seed % 2 == 0;
        const bool Capitals = Seed / 2 % 2 == 0;
        TVehicle Original;
        GenerateDesign(Original, Seed, WithHeader);
        RecalculateFigures(Original);
        CrewBuffer = Original.Crew;
        QString Written;
        OfficialDescription(Original, WithHeader, Written);
        if (Seed % 3 == 0)
            Written = Retyped(Written, Seed);
        const QString Summary = DesignSummary(Original, WithHeader);
        for (const int Width : Layouts) {
            QString Expected = Summary;
            if (Width == OneLine && WithHeader) {
                const QString Notes = (Original.Author + QLatin1Char(' ') + Original.Comment).trimmed();
                Expected = QStringLiteral("%1, designed by <Imported>: %2").arg(Original.Name, Notes)
                           + Summary.mid(Summary.indexOf(QLatin1Char('\n')));
            }
            const QString Text =
                InLayout(Capitals ? AnsiUpper(Written) : Width == Mailed ? Written.toLower() : Written, Width);
            TImportResult Out;
            ImportDescription(Text, Out);
            THeadlessMain Main;
            // The figures the text claims are those of the design it reads.
            const QString Differences = AcceptImport(Out.Result, Main);
            const QString Read = DesignSummary(Main.Design, WithHeader);
            // Names and notes come back in the case they were written in.
            const bool Folded = Capitals || Width == Mailed;
            if ((Folded ? AnsiUpper(Read) : Read) == (Folded ? AnsiUpper(Expected) : Expected)
                && Differences.isEmpty() && Out.Leftovers.isEmpty())
                continue;
            if (++Failures <= 5)
                ADD_FAILURE() << "seed " << Seed << (WithHeader ? " with header, " : " printed, ")
                              << (Seed % 3 == 0 ? "retyped, " : "")
                              << LayoutName(Width, Capitals) << "\n--- expected\n" << Expected.toStdString()
                              << "\n--- read\n" << Read.toStdString() << "\n--- text\n" << Text.toStdString()
                              << "\n--- result\n" << Out.Result.join(QLatin1Char('\n')).toStdString()
                              << "\n--- leftovers\n" << Out.Leftovers.toStdString() << "\n--- claims\n"
                              << Differences.toStdString();
        }
    }
    EXPECT_EQ(Failures, 0);
}

// Two generated designs as a numbered roster, with and without header, as
// written, one item a line and wrapped: the first reads as it reads alone
// and the second stays whole in the leftovers, under the line that says it
// was not read.
TEST_P(GeneratedRoundTrip, ANumberedRosterReadsItsFirstVehicleAlone)
{
    static const char* const Numbers[][2] = {{"1. ", "2. "}, {"1) ", "2) "}, {"#1 ", "#2 "}};
    int Failures = 0;
    const std::uint32_t First = FirstSeed + std::uint32_t(GetParam() * DesignsPerBlock);
    for (std::uint32_t Seed = First; Seed < First + DesignsPerBlock; Seed += 10) {
        const bool WithHeader = Seed % 2 == 0;
        QString Written[2];
        for (int Vehicle = 0; Vehicle < 2; ++Vehicle) {
            TVehicle Design;
            GenerateDesign(Design, Seed + std::uint32_t(Vehicle) * 7919, WithHeader);
            RecalculateFigures(Design);
            CrewBuffer = Design.Crew;
            OfficialDescription(Design, WithHeader, Written[Vehicle]);
            // The second comes back as the import normalised it, without
            // the commas between thousands and runs of blanks.
            Written[Vehicle] = CollapseSpaces(RemoveThousandsCommas(Written[Vehicle].trimmed()));
        }
        for (const int Width : {-1, 0, 47}) {
            const auto& Number = Numbers[Seed / 10 % std::size(Numbers)];
            const QString Alone = InLayout(QLatin1String(Number[0]) + Written[0], Width);
            const QString Next = InLayout(QLatin1String(Number[1]) + Written[1], Width);
            const QString Text = Alone + LineBreak + Next;
            TImportResult Both;
            ImportDescription(Text, Both);
            TImportResult One;
            ImportDescription(Alone, One);
            const QString Expected = TrimSeparators(One.Leftovers + LineBreak + SecondVehicleNote + LineBreak
                                                   + ReplaceLineBreaks(Next, LineBreak));
            if (Both.Result == One.Result && Both.Leftovers == Expected)
                continue;
            if (++Failures <= 5)
                ADD_FAILURE() << "seed " << Seed << ", " << LayoutName(Width, false) << "\n--- text\n"
                              << Text.toStdString() << "\n--- result\n"
                              << Both.Result.join(QLatin1Char('\n')).toStdString()
                              << "\n--- alone\n" << One.Result.join(QLatin1Char('\n')).toStdString()
                              << "\n--- leftovers\n" << Both.Leftovers.toStdString();
        }
    }
    EXPECT_EQ(Failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedRoundTrip, ::testing::Range(0, Blocks));

} // namespace
