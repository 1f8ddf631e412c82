/*
 * Tests of TProfileFile, an in-memory image of an INI-style file. The image is loaded from a path,
 * queried with case-insensitive section and key lookups, and changed by Write calls that edit
 * lines in place or append new ones. It is then written back through ToBytes or Save. The fixture
 * gives each test a fresh temporary folder and writes raw bytes there before loading, so each case
 * controls the exact encoding, line ends and byte-order marks the reader sees. The later tests
 * require Save to replace a file whole, keep the old bytes on any failure, follow links, keep
 * permissions and refuse pipes, folders and device nodes.
 */
#include "common/FileSizeLimit.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

class ProfileFileTest : public ::testing::Test
{
protected:
    QString PathOf(const QString& name) const { return FDir.filePath(name); }

    // An ASSERT inside this void helper returns only from the helper. A failed write still fails
    // the test, but the calling test carries on with whatever the file then holds.
    void WriteBytes(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Gives an empty array when the file cannot be opened, so a missing file compares equal to an
    // empty one.
    QByteArray ReadBytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every call overwrites the same test.ini, so a loop that loads repeatedly always reads the
    // latest bytes.
    TProfileFile Load(const QByteArray& bytes) const
    {
        const QString path = PathOf(QStringLiteral("test.ini"));
        WriteBytes(path, bytes);
        return TProfileFile(path);
    }

    QTemporaryDir FDir;
};

// One lookup and the text expected back; "<absent>" is the default handed to ReadString, so it
// marks a missing value.
struct TLookupCase {
    const char* Section;
    const char* Key;
    const char* Expected;
};

// Names match without regard to case, and the first match wins: the second Name in [Body] and the
// whole of [body] are never reached, so Extra is absent. Text outside a section, lines starting
// with ';' and lines without '=' give no values. Only the first '=' splits, and blanks around key
// and value are trimmed. A value loses its quotes only when it starts and ends with the same quote
// and is at least two characters long; Twice loses just its outer pair, while Mixed, Half and Lone
// stay as written.
TEST_F(ProfileFileTest, LooksUpSectionsAndKeysIgnoringCaseFirstMatchWinning)
{
    const TProfileFile ini = Load(
        "Stray=outside any section\n"
        "[Body]\n"
        "Name=Compact\n"
        "  Weight  =  1000  \n"
        "name=second key of that name\n"
        "; Comment=not a value\n"
        "no equals sign here\n"
        "Formula=a=b\n"
        "Double=\"quoted\"\n"
        "Single='quoted'\n"
        "Inner=\" blank edged \"\n"
        "Mixed=\"mismatched'\n"
        "Half=\"open\n"
        "Twice=\"\"twice\"\"\n"
        "Lone=\"\n"
        "[body]\n"
        "Name=second section of that name\n"
        "Extra=only here\n"
        "[Straße]\n"
        "Name=unicode\n");
    // STRASSE does not find Straße while STRAßE does, so the case comparison here does not expand
    // ß to SS.
    const TLookupCase cases[] = {
        {"Body", "Name", "Compact"},
        {"BODY", "NAME", "Compact"},
        {"Body", "weight", "1000"},
        {"Body", "Extra", "<absent>"},
        {"Body", "Stray", "<absent>"},
        {"Body", "; Comment", "<absent>"},
        {"Body", "Formula", "a=b"},
        {"Body", "Double", "quoted"},
        {"Body", "Single", "quoted"},
        {"Body", "Inner", " blank edged "},
        {"Body", "Mixed", "\"mismatched'"},
        {"Body", "Half", "\"open"},
        {"Body", "Twice", "\"twice\""},
        {"Body", "Lone", "\""},
        {"STRASSE", "Name", "<absent>"},
        {"STRAßE", "Name", "unicode"},
        {"Chassis", "Name", "<absent>"},
    };
    for (const TLookupCase& c : cases) {
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key), QStringLiteral("<absent>")),
                  QString::fromUtf8(c.Expected))
            << c.Section << "/" << c.Key;
    }
    // ValueExists and SectionExists follow the same case-insensitive, first-match rules as
    // ReadString.
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("body"), QStringLiteral("WEIGHT")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Body"), QStringLiteral("Extra")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("bOdY")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Chassis")));
}

// ReadSections lists every header in file order, including sections that differ only by case.
// ReadSection gives the keys of the first matching section only, so SEDAN yields Price and Year
// but not Other. A section with no keys and a missing section both give an empty list.
TEST_F(ProfileFileTest, ListsSectionsInFileOrderAndKeysOfTheFirstMatch)
{
    const TProfileFile ini = Load("[Overview]\nName=Bodies\n[Sedan]\nPrice=1\nYear=2\n"
                                  "[Van]\n[sedan]\nOther=3\n");
    EXPECT_EQ(ini.ReadSections(), QStringList({"Overview", "Sedan", "Van", "sedan"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("SEDAN")), QStringList({"Price", "Year"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Van")), QStringList());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Missing")), QStringList());
}

// Each value is read three ways: as an integer with default 7, and as a flag with defaults true
// and false. Integers parse as StrToInt does, hexadecimal and a quoted value included. A flag is
// true for a nonzero integer and false for zero, and any text that does not parse, 99999999999
// among it, falls back to the default.
TEST_F(ProfileFileTest, ReadsIntegersAndFlagsWithTheirDefaults)
{
    struct TCase {
        const char* Value;
        int Integer; // read with the default 7
        bool FlagIfTrue; // read with the default true
        bool FlagIfFalse; // read with the default false
    };
    const TCase cases[] = {
        {"12", 12, true, true},
        {"-5", -5, true, true},
        {"0", 0, false, false},
        {" 42 ", 42, true, true},
        {"'3'", 3, true, true},
        {"0x1F", 31, true, true},
        {"0X10", 16, true, true},
        {"$ff", 255, true, true},
        {"$FFFFFFFF", -1, true, true},
        {"12a", 7, true, false},
        {"1.5", 7, true, false},
        {"abc", 7, true, false},
        {"", 7, true, false},
        {"99999999999", 7, true, false},
    };
    for (const TCase& c : cases) {
        // A fresh image per row, built from test.ini as Load just rewrote it.
        const TProfileFile ini = Load(QByteArray("[S]\nK=") + c.Value + "\n");
        const QString s = QStringLiteral("S"), k = QStringLiteral("K");
        EXPECT_EQ(ini.ReadInteger(s, k, 7), c.Integer) << c.Value;
        EXPECT_EQ(ini.ReadBool(s, k, true), c.FlagIfTrue) << c.Value;
        EXPECT_EQ(ini.ReadBool(s, k, false), c.FlagIfFalse) << c.Value;
    }
    // An empty file has no section S, so both readers return their defaults.
    const TProfileFile empty = Load("");
    EXPECT_EQ(empty.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 7), 7);
    EXPECT_TRUE(empty.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true));
}

// The text in UTF-16 behind its byte-order mark, as some editors save it.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    // FE FF starts big-endian text and FF FE little-endian. Each UTF-16 code unit of the QString
    // then becomes two bytes in the chosen order.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// Each case reads K and L and joins them with '|', so a wrong line split shows in either value.
// Valid UTF-8 sequences stay UTF-8, and every byte outside one reads as Windows-1252, even within
// the same line. The encoded surrogate ED A0 80 and the overlong C0 AF fall back byte by byte. The
// bytes 81, 8D, 8F, 90 and 9D, which Windows-1252 leaves unassigned, become the code points of the
// same value. CR, LF and CR LF all end lines.
TEST_F(ProfileFileTest, ReadsEveryLineEndTheByteOrderMarksAndWindows1252)
{
    struct TCase {
        QByteArray Bytes;
        QString Expected;
    };
    const TCase cases[] = {
        {"[S]\nK=lf\nL=2\n", QStringLiteral("lf|2")},
        {"[S]\r\nK=crlf\r\nL=2\r\n", QStringLiteral("crlf|2")},
        {"[S]\r\nK=no final line end\r\nL=2", QStringLiteral("no final line end|2")},
        {"\xEF\xBB\xBF[S]\r\nK=bom\r\nL=2\r\n", QStringLiteral("bom|2")},
        {"[S]\nK=Caf\xC3\xA9 \xE2\x82\xAC\nL=2\n", QString::fromUtf8("Café €|2")},
        {"[S]\nK=Caf\xE9 \x80\x96\x9F\nL=2\n", QString::fromUtf8("Café €–Ÿ|2")},
        {"[S]\nK=\x81\x8D\x8F\x90\x9D\nL=2\n", QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D|2")},
        {"\xEF\xBB\xBF[S]\nK=\xE9\nL=2\n", QString::fromUtf8("é|2")},
        // A line in the ANSI code page among lines of UTF-8: each reads as
        // it was written.
        {"[S]\nK=Zo\xC3\xAB\nL=Caf\xE9\n", QString::fromUtf8("Zoë|Café")},
        {"\xEF\xBB\xBF[S]\r\nK=\xE2\x82\xAC\r\nL=\x80\r\n", QString::fromUtf8("€|€")},
        // A line that mixes the two: its UTF-8 letters stay letters, and
        // only the bytes that are no UTF-8 read as Windows-1252, also where
        // they break off or overlong a sequence.
        {"[S]\nK=Gadfly \xE5\x90\x8D\xE5\x89\x8D Caf\xE9\nL=2\n", QString::fromUtf8("Gadfly 名前 Café|2")},
        {"[S]\nK=\xE9t\xC3\xA9\x80\nL=\xF0\x9F\x9A\x97\x96\n", QString::fromUtf8("été€|🚗–")},
        {"[S]\nK=\xE5\x90 \xC0\xAF\nL=\xED\xA0\x80\n", QString::fromUtf8("å\u0090 À¯|í\u00A0€")},
        {"[S]\rK=cr\rL=2\r", QStringLiteral("cr|2")},
        {"[S]\rK=cr\n\rL=2", QStringLiteral("cr|2")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[S]\nK=marked twice\nL=2", QStringLiteral("marked twice|2")},
        {"[S]\r\n\rK=mixed\nL=2\r\n", QStringLiteral("mixed|2")},
        {Utf16(QStringLiteral("[S]\r\nK=Café €\r\nL=2\r\n"), false), QString::fromUtf8("Café €|2")},
        {Utf16(QStringLiteral("[S]\rK=big end\rL=2"), true), QStringLiteral("big end|2")},
    };
    for (const TCase& c : cases) {
        const TProfileFile ini = Load(c.Bytes);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()) + QLatin1Char('|')
                      + ini.ReadString(QStringLiteral("S"), QStringLiteral("L"), QString()),
                  c.Expected)
            << c.Bytes.toStdString();
    }
}

// Only the marks that begin the file say how it is encoded; a mark that
// begins any other line, or follows another within a line, is the line's
// text and is written back where it stood.
TEST_F(ProfileFileTest, AByteOrderMarkWithinTheFileIsTextThatStays)
{
    struct TCase {
        QByteArray Bytes;
        QByteArray Image;
    };
    // Image is the exact output of ToBytes. Every line end becomes CR LF, the final line gets one
    // too, the output is UTF-8 without a leading mark, and a Windows-1252 E9 comes back as C3 A9.
    // From UTF-16 input both leading marks are dropped, and the mark on the second line is written
    // as its UTF-8 bytes.
    const TCase cases[] = {
        {"\r\xEF\xBB\xBF\xEF\xBB\xBF", "\r\n\xEF\xBB\xBF\xEF\xBB\xBF\r\n"},
        {"[S]\n\xEF\xBB\xBFK=v\n", "[S]\r\n\xEF\xBB\xBFK=v\r\n"},
        {"\xEF\xBB\xBF[S]\n\xEF\xBB\xBF[T]\nK=\xEF\xBB\xBF\xE9\n",
         "[S]\r\n\xEF\xBB\xBF[T]\r\nK=\xEF\xBB\xBF\xC3\xA9\r\n"},
        {"[S]\nK=\xE9\xEF\xBB\xBF\n", "[S]\r\nK=\xC3\xA9\xEF\xBB\xBF\r\n"},
        {Utf16(QStringLiteral(u"\uFEFF\uFEFF[S]\r\n\uFEFFK=v\r\n"), false), "[S]\r\n\xEF\xBB\xBFK=v\r\n"},
        // A line holding a NUL stays before a line that starts with a mark,
        // which would otherwise begin the file.
        {QByteArray("\0\r\xEF\xBB\xBF[S]\n", 9), QByteArray("\0\r\n\xEF\xBB\xBF[S]\r\n", 11)},
    };
    const QString path = PathOf(QStringLiteral("written.ini"));
    for (const TCase& c : cases) {
        const TProfileFile ini = Load(c.Bytes);
        EXPECT_EQ(ini.ToBytes(), c.Image) << c.Bytes.toHex().toStdString();
        // Saving the image and reading it back must reproduce it, so a mark kept on a later line
        // never turns into a file-start mark on the second read.
        WriteBytes(path, ini.ToBytes());
        EXPECT_EQ(TProfileFile(path).ToBytes(), c.Image) << c.Bytes.toHex().toStdString();
    }
    // A kept mark belongs to the key's name, so ReadSection reports U+FEFF followed by K.
    EXPECT_EQ(Load("[S]\n\xEF\xBB\xBFK=v\n").ReadSection(QStringLiteral("S")),
              QStringList({QStringLiteral(u"\uFEFFK")}));
}

TEST_F(ProfileFileTest, ALargeFileReadsTheSameAcrossItsPieces)
{
    // Far more than one piece of reading, with a CR LF and a two-byte letter
    // falling on every boundary somewhere.
    QByteArray bytes = "[S]\r\n";
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += "K" + QByteArray::number(i) + "=\xC3\xA9" + QByteArray(i % 7, 'x') + "\r\n";
    bytes += "Last=end\r\n";
    const TProfileFile ini = Load(bytes);
    const QStringList keys = ini.ReadSection(QStringLiteral("S"));
    // Every CR LF except the one after [S] ends one key line, so the key count must be the
    // line-end count minus one; a line lost or merged at a piece boundary would drop a key.
    EXPECT_EQ(keys.size(), bytes.count("\r\n") - 1);
    // A key deep in the file: K100000 holds é followed by 100000 % 7 = 5 x's.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K100000"), QString()),
              QString::fromUtf8("é") + QString(100000 % 7, QLatin1Char('x')));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Last"), QString()), QStringLiteral("end"));
    // The file has a section and no NUL, so it must not count as unreadable.
    EXPECT_FALSE(ini.Unreadable());
}

TEST_F(ProfileFileTest, GivenSectionsAloneAreKept)
{
    const TProfileFile whole = Load("[Text]\nName=A\n[Big]\nX=1\n[Preview]\nCost=5\n[text]\nName=B\n");
    // The list names the sections to keep. Matching is case-insensitive and keeps every section
    // that fits, so both Text and text stay in file order while Big is dropped.
    const TProfileFile ini(whole.FileName(), {QStringLiteral("TEXT"), QStringLiteral("Preview")});
    EXPECT_EQ(ini.ReadSections(), QStringList({QStringLiteral("Text"), QStringLiteral("Preview"), QStringLiteral("text")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Text"), QStringLiteral("Name"), QString()), QStringLiteral("A"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Preview"), QStringLiteral("Cost"), 0), 5);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Big")));
}

// The cases show Unreadable true for text lines with no section header, and for any NUL byte, even
// in one line of an otherwise sectioned file. It is false for an empty file, blank lines,
// comment-only text, or a UTF-16 mark alone.
TEST_F(ProfileFileTest, TextWithoutASectionIsUnreadableButNothingAtAllIsNot)
{
    const struct {
        QByteArray Bytes;
        bool Unreadable;
    } cases[] = {
        {"", false},
        {" \r\n\t\r\n", false},
        {"[S]\n", false},
        {"K=1\nL=2\n", true},
        // Comment lines alone: read, and no section in them.
        {"; kept by hand\r\n\r\n  ;[Options] left out\r\n", false},
        {"; kept by hand\r\nAutoLoad=1\r\n", true},
        // The same behind UTF-16's byte-order mark, and the mark alone.
        {Utf16(QStringLiteral("; kept by hand\r\n\r\n  ;[Options] left out\r\n"), false), false},
        {Utf16(QStringLiteral("; kept by hand\r\n"), true), false},
        {Utf16(QString(), false), false},
        {Utf16(QStringLiteral("; kept by hand\r\nAutoLoad=1\r\n"), false), true},
        {QByteArray("\x00\x01\x9F\xFF\x10garbage", 13), true},
        // UTF-16 without its byte-order mark: its bracketed lines hold NULs.
        {Utf16(QStringLiteral("[Options]\r\nAutoLoad=0\r\n"), false).mid(2), true},
        {Utf16(QStringLiteral("[Options]\r\nAutoLoad=0\r\n"), true).mid(2), true},
        {QByteArray("[S\0]\nK=1\n", 9), true},
        // A NUL in one line of a file that reads as sections.
        {QByteArray("[S]\nK=1\0\n", 9), true},
        {QByteArray("[S]\nK=1\n[T\0]\nL=2\n", 17), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.Bytes).Unreadable(), c.Unreadable) << c.Bytes.toHex().toStdString();
    // A missing file counts as nothing at all rather than as unreadable.
    EXPECT_FALSE(TProfileFile(PathOf(QStringLiteral("absent.ini"))).Unreadable());
}

TEST_F(ProfileFileTest, TheFirstLineHoldingANulIsCountedWhateverTheLineEnds)
{
    const struct {
        QByteArray Bytes;
        qsizetype Line;
    } cases[] = {
        {"[S]\r\nK=1\r\n", 0},
        {QByteArray("\0[S]\nK=1\n", 9), 1},
        {QByteArray("[S]\r\nK=1\r\n\r\nL=\0\r\nM=\0\r\n", 22), 4},
        {QByteArray("[S]\rK=1\r[T]\r\0", 13), 4},
        {QByteArray("[S]\nK=1\n[T\0]\nL=2\n", 17), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.Bytes).FirstLineWithNul(), c.Line) << c.Bytes.toHex().toStdString();
}

// A key's line is where the file as read gave its value, the first of a key
// given twice, counted over comments, blank lines and every kind of line
// end; a key the file lacks or a write added has none.
TEST_F(ProfileFileTest, AKeysLineIsWhereTheFileGaveItsValue)
{
    // The '|' marks are replaced by each line-end kind in turn, so one layout must give the same
    // numbers for all three. M stands under [s], a second section matching S that lookups never
    // reach, so its line is 0.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        QByteArray bytes = "; comment|[S]||K=1|k=2|[T]|  L = 3  |[s]|M=4|";
        bytes.replace('|', end);
        TProfileFile file = Load(bytes);
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        EXPECT_EQ(file.LineOf(QStringLiteral("S"), QStringLiteral("K")), 4);
        EXPECT_EQ(file.LineOf(QStringLiteral("T"), QStringLiteral("L")), 7);
        EXPECT_EQ(file.LineOf(QStringLiteral("S"), QStringLiteral("M")), 0);
        EXPECT_EQ(file.LineOf(QStringLiteral("U"), QStringLiteral("K")), 0);
        // Writes change the image, but LineOf still describes the file as it was read.
        file.WriteString(QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("5"));
        file.WriteString(QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("6"));
        EXPECT_EQ(file.LineOf(QStringLiteral("T"), QStringLiteral("L")), 7);
        EXPECT_EQ(file.LineOf(QStringLiteral("T"), QStringLiteral("N")), 0);
    }
}

// A missing file gives an empty image rather than an error, and reads fall back to their defaults.
TEST_F(ProfileFileTest, MissingFileReadsAsEmpty)
{
    const TProfileFile ini(PathOf(QStringLiteral("absent.ini")));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
}

// Names also match without regard to case on write, so AutoLoad is rewritten in place and keeps
// its spelling. Username joins the end of Options. A missing section is appended after a blank
// line with the spelling of its first write, Tabs, and the later write to tabs lands under it.
// Flags are written as 1 and 0.
TEST_F(ProfileFileTest, WritesInPlaceAndAppendsWhatIsMissing)
{
    TProfileFile ini = Load("; settings\n[Options]\nAutoLoad=0\nUnknown=kept\n[GUI]\nWindowX=5\n");
    ini.WriteBool(QStringLiteral("OPTIONS"), QStringLiteral("autoload"), true);
    ini.WriteString(QStringLiteral("options"), QStringLiteral("Username"), QStringLiteral("Ann"));
    ini.WriteInteger(QStringLiteral("Tabs"), QStringLiteral("Body"), -1);
    ini.WriteBool(QStringLiteral("tabs"), QStringLiteral("Flag"), false);
    EXPECT_EQ(ini.ToBytes(), QByteArray("; settings\r\n[Options]\r\nAutoLoad=1\r\nUnknown=kept\r\nUsername=Ann\r\n"
                                        "[GUI]\r\nWindowX=5\r\n"
                                        "\r\n[Tabs]\r\nBody=-1\r\nFlag=0\r\n"));
}

// Every line stays where it stood: comments, blank lines, text outside any
// section or without an equals sign, keys written with blanks, a header with
// more on its line. Only a key written to changes, and a new key goes after
// the last line of its section that is not blank.
TEST_F(ProfileFileTest, LinesTheReaderDoesNotTakeStayWhereTheyStood)
{
    const QByteArray file = "; my settings, by hand\n"
                            "Stray=outside any section\n"
                            "\n"
                            "[Options] ; the program's own\n"
                            "; AutoLoad=1 was too slow\n"
                            "AutoLoad=0\n"
                            "  Username  =  Ann  \n"
                            "no equals sign here\n"
                            "\n"
                            "\n"
                            "  [GUI]\n"
                            "WindowX = 5\n";
    const TProfileFile unchanged = Load(file);
    // Untouched, the image reproduces the input byte for byte apart from each LF becoming CR LF.
    EXPECT_EQ(unchanged.ToBytes(), QByteArray(file).replace("\n", "\r\n"));
    EXPECT_EQ(unchanged.ReadString(QStringLiteral("Options"), QStringLiteral("Username"), QString()),
              QStringLiteral("Ann"));
    // Username is found despite the blanks around its name, and ReadSection lists it trimmed.
    EXPECT_EQ(unchanged.ReadSection(QStringLiteral("Options")), QStringList({"AutoLoad", "Username"}));

    // The edits go to a copy, so unchanged remains the reference image.
    TProfileFile ini = unchanged;
    // A rewritten line becomes plain Key=value and loses its blanks, while an untouched line such
    // as WindowX = 5 keeps them.
    ini.WriteString(QStringLiteral("Options"), QStringLiteral("Username"), QStringLiteral("Bo"));
    // ConfirmQuit lands after "no equals sign here", ahead of the two blank lines before [GUI].
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("ConfirmQuit"), false);
    ini.WriteInteger(QStringLiteral("GUI"), QStringLiteral("WindowY"), 7);
    ini.WriteInteger(QStringLiteral("Tabs"), QStringLiteral("Body"), 1);
    EXPECT_EQ(ini.ToBytes(), QByteArray("; my settings, by hand\r\n"
                                        "Stray=outside any section\r\n"
                                        "\r\n"
                                        "[Options] ; the program's own\r\n"
                                        "; AutoLoad=1 was too slow\r\n"
                                        "AutoLoad=0\r\n"
                                        "Username=Bo\r\n"
                                        "no equals sign here\r\n"
                                        "ConfirmQuit=0\r\n"
                                        "\r\n"
                                        "\r\n"
                                        "  [GUI]\r\n"
                                        "WindowX = 5\r\n"
                                        "WindowY=7\r\n"
                                        "\r\n"
                                        "[Tabs]\r\n"
                                        "Body=1\r\n"));
}

// Values must survive a save and a fresh read exactly: leading and trailing blanks, quotes and '='
// or ';' inside. The writer therefore has to shield them from the trimming and unquoting the
// reader applies. Line breaks cannot survive: each one, a CR LF pair counted as one, becomes a
// single blank.
TEST_F(ProfileFileTest, WrittenValuesReadBackUnchanged)
{
    struct TCase {
        QString Written;
        QString ReadBack;
    };
    const TCase cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain")},
        {QString(), QString()},
        {QStringLiteral("  leading"), QStringLiteral("  leading")},
        {QStringLiteral("trailing\t"), QStringLiteral("trailing\t")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral("\"quoted\""), QStringLiteral("\"quoted\"")},
        {QStringLiteral("'single'"), QStringLiteral("'single'")},
        {QStringLiteral("\"half"), QStringLiteral("\"half")},
        {QStringLiteral("\""), QStringLiteral("\"")},
        {QStringLiteral("a=b ; c"), QStringLiteral("a=b ; c")},
        {QStringLiteral("[not a section]"), QStringLiteral("[not a section]")},
        {QString::fromUtf8("Über €"), QString::fromUtf8("Über €")},
        {QStringLiteral("two\r\nlines"), QStringLiteral("two lines")},
        {QStringLiteral("lf\nand cr\r"), QStringLiteral("lf and cr ")},
    };
    const QString path = PathOf(QStringLiteral("roundtrip.ini"));
    TProfileFile written(path);
    for (qsizetype i = 0; i < std::ssize(cases); ++i)
        written.WriteString(QStringLiteral("Values"), QStringLiteral("V%1").arg(i), cases[i].Written);
    ASSERT_TRUE(written.Save());
    // The saved file carries no UTF-8 mark, even with Über € among its values.
    EXPECT_FALSE(ReadBytes(path).startsWith("\xEF\xBB\xBF"));

    const TProfileFile reread(path);
    for (qsizetype i = 0; i < std::ssize(cases); ++i) {
        const QString key = QStringLiteral("V%1").arg(i);
        // The in-memory image and the reread file must agree on every value.
        EXPECT_EQ(written.ReadString(QStringLiteral("Values"), key, QStringLiteral("<absent>")), cases[i].ReadBack)
            << cases[i].Written.toStdString();
        EXPECT_EQ(reread.ReadString(QStringLiteral("Values"), key, QStringLiteral("<absent>")), cases[i].ReadBack)
            << cases[i].Written.toStdString();
    }
}

TEST_F(ProfileFileTest, SaveReplacesTheFileWholeAndLeavesNothingElse)
{
    const QString path = PathOf(QStringLiteral("config.ini"));
    WriteBytes(path, "[Old]\nKey=a much longer old content than the new one\n");
    // NewFile ignores the old content. After Save, no tail of the longer old text may remain, and
    // no temporary file may stay beside config.ini.
    TProfileFile ini = TProfileFile::NewFile(path);
    ini.WriteString(QStringLiteral("New"), QStringLiteral("K"), QStringLiteral("v"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadBytes(path), QByteArray("[New]\r\nK=v\r\n"));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"config.ini"}));
}

TEST_F(ProfileFileTest, ANewFileStartsEmptyWhateverStandsAtItsPath)
{
    const QString path = PathOf(QStringLiteral("design.vx"));
    WriteBytes(path, "[Old]\nKey=1\n");
    TProfileFile ini = TProfileFile::NewFile(path);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteInteger(QStringLiteral("New"), QStringLiteral("K"), 2);
    // The write to new, in lower case, joins the section New that the previous write created.
    ini.WriteInteger(QStringLiteral("new"), QStringLiteral("L"), 3);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadBytes(path), QByteArray("[New]\r\nK=2\r\nL=3\r\n"));
}

// A copy is an image of its own: what is written to it, to a key that stands
// in the file or to a new one, leaves the image it was copied from as it was.
TEST_F(ProfileFileTest, WritingToACopyLeavesTheOriginal)
{
    const TProfileFile original = Load("[Armor]\nFront=7\n");
    TProfileFile copy = original;
    copy.WriteInteger(QStringLiteral("Armor"), QStringLiteral("Front"), 0);
    copy.WriteInteger(QStringLiteral("armor"), QStringLiteral("Back"), 2);
    EXPECT_EQ(original.ToBytes(), QByteArray("[Armor]\r\nFront=7\r\n"));
    EXPECT_EQ(copy.ToBytes(), QByteArray("[Armor]\r\nFront=0\r\nBack=2\r\n"));
}

TEST_F(ProfileFileTest, FailedSaveReportsWhyAndKeepsWhatWasThere)
{
    // A folder in the place of the file must survive a save aimed at it.
    const QString folder = PathOf(QStringLiteral("taken.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteBytes(folder + QStringLiteral("/inside.txt"), "old content");
    TProfileFile onFolder(folder);
    onFolder.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QString why;
    // Save returns false and stores the reason in the optional string.
    EXPECT_FALSE(onFolder.Save(&why));
    EXPECT_EQ(why, QStringLiteral("'%1' is not a regular file").arg(folder));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/inside.txt")), QByteArray("old content"));

    const QString nowhere = PathOf(QStringLiteral("no such folder/settings.ini"));
    TProfileFile unreachable(nowhere);
    unreachable.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    why.clear();
    EXPECT_FALSE(unreachable.Save(&why));
    // For a folder that does not exist, the reason begins with the path and a colon; the system's
    // wording after it is not pinned.
    EXPECT_TRUE(why.startsWith(nowhere + QStringLiteral(": "))) << why.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    // Nothing may be left in the test folder, neither the target nor a temporary file.
    EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The temporary file of a save has a short name of its own, so that a file
// whose name is as long as the system allows is saved over like any other;
// a name beyond that is refused with the reason.
TEST_F(ProfileFileTest, ANameAsLongAsTheSystemAllowsIsSavedOverAndALongerOneIsNamedTooLong)
{
    const QString longest = PathOf(QString(251, QLatin1Char('n')) + QStringLiteral(".vx"));
    // The name is 254 bytes long: 251 n's plus ".vx".
    ASSERT_EQ(QFileInfo(longest).fileName().toUtf8().size(), 254);
    WriteBytes(longest, "[Old]\r\nK=1\r\n");
    TProfileFile ini(longest);
    ini.WriteInteger(QStringLiteral("Old"), QStringLiteral("K"), 2);
    QString why;
    EXPECT_TRUE(ini.Save(&why)) << why.toStdString();
    EXPECT_EQ(ReadBytes(longest), QByteArray("[Old]\r\nK=2\r\n"));

    // Three bytes longer than the saved name, so the save is refused.
    const QString tooLong = PathOf(QString(254, QLatin1Char('n')) + QStringLiteral(".vx"));
    TProfileFile refused = TProfileFile::NewFile(tooLong);
    refused.WriteInteger(QStringLiteral("New"), QStringLiteral("K"), 1);
    EXPECT_FALSE(refused.Save(&why));
    EXPECT_EQ(why, tooLong + QStringLiteral(": File name too long"));
    // Only the longest file remains: the refused save created nothing, and the successful one left
    // no temporary file.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QFileInfo(longest).fileName()}));
}

// A save replaces the file a link names and keeps the permissions of the
// file it replaces.
TEST_F(ProfileFileTest, ASaveGoesThroughALinkAndKeepsThePermissions)
{
    const QString file = PathOf(QStringLiteral("design.vx"));
    WriteBytes(file, "[Old]\r\nK=1\r\n");
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permissions));
    const QString link = PathOf(QStringLiteral("link.vx"));
    ASSERT_TRUE(QFile::link(file, link));
    TProfileFile ini(link);
    ini.WriteInteger(QStringLiteral("Old"), QStringLiteral("K"), 2);
    ASSERT_TRUE(ini.Save());
    // The link must still be a link after the save, and the content must have reached the file it
    // names.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(file), QByteArray("[Old]\r\nK=2\r\n"));
    // The owner's, the group's and the others' permissions, not the running
    // user's that Qt adds.
    const int modeBits = 0x7077;
    EXPECT_EQ(QFile::permissions(file) & modeBits, permissions & modeBits);
}

TEST_F(ProfileFileTest, ASaveCutShortKeepsTheOldFileByteForByte)
{
    const QString path = PathOf(QStringLiteral("design.vx"));
    const QByteArray old = "[Body]\r\nBodyType=Van\r\n";
    TProfileFile ini = TProfileFile::NewFile(path);
    ini.WriteString(QStringLiteral("Text"), QStringLiteral("Comment"), QString(20000, QLatin1Char('x')));
    // The full byte count the save must write, so a limit of size - 1 cuts off just the last byte.
    const qsizetype size = ini.ToBytes().size();
    // Nothing at all, a first write cut short, a file one byte short.
    for (const long limit : {0L, 1L, 4096L, long(size - 1)}) {
        WriteBytes(path, old);
        // The lambda's result comes back through RunWithFileSizeLimit. Each save cut short must
        // report "File too large", keep the old bytes, and leave no stray file.
        const QString result = RunWithFileSizeLimit(limit, [&] {
            QString why;
            return ini.Save(&why) ? QStringLiteral("saved") : why;
        });
        EXPECT_EQ(result, path + QStringLiteral(": File too large")) << limit;
        EXPECT_EQ(ReadBytes(path), old) << limit;
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList({"design.vx"}))
            << limit;
    }
    // Room for the whole file saves it.
    EXPECT_EQ(RunWithFileSizeLimit(long(size), [&] { return ini.Save() ? QStringLiteral("saved") : QString(); }),
              QStringLiteral("saved"));
    // Once saved, the file on disk must equal the image.
    EXPECT_EQ(ReadBytes(path), ini.ToBytes());
}

// A FIFO with no writer, a link to it and a link to a folder must each read as empty without
// blocking. Each must be refused by Save with the same message. Afterwards every entry is still
// what it was and nothing new has appeared.
TEST_F(ProfileFileTest, APipeOrALinkToOneIsNeitherReadNorReplaced)
{
    const QString pipe = PathOf(QStringLiteral("pipe.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = PathOf(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(pipe, link));
    const QString linkToFolder = PathOf(QStringLiteral("folder.vx"));
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("folder"))));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("folder")), linkToFolder));

    for (const QString& path : {pipe, link, linkToFolder}) {
        // Reading does not wait for a writer that never comes.
        TProfileFile ini(path);
        EXPECT_TRUE(ini.ReadSections().isEmpty()) << path.toStdString();
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
        QString why;
        EXPECT_FALSE(ini.Save(&why)) << path.toStdString();
        EXPECT_EQ(why, QStringLiteral("'%1' is not a regular file").arg(path));
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linkToFolder).isSymLink());
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({"folder", "folder.vx", "link.ini", "pipe.ini"}));
}

TEST_F(ProfileFileTest, ADeviceNodeIsNotReplaced)
{
    // A node of the null device of our own, so that a broken check could only
    // replace this one; making it takes root.
    const QString device = PathOf(QStringLiteral("device.vx"));
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node takes root";
    // NewFile starts from an empty image, so this test exercises only the checks in Save.
    TProfileFile ini = TProfileFile::NewFile(device);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QString why;
    EXPECT_FALSE(ini.Save(&why));
    EXPECT_EQ(why, QStringLiteral("'%1' is not a regular file").arg(device));
    struct stat status {};
    // The node must still be a character device after the refused save.
    ASSERT_EQ(stat(QFile::encodeName(device).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList({"device.vx"}));
}

} // namespace
