#include "platform/ProfileFile.h"

#include "platform/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The C1 range of Windows-1252; the five codes the code page leaves unassigned
// keep their own value, as the system's converter does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeCp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b)));
    }
    return text;
}

// How the bytes of a file stand for its text.
enum class TEncoding { EightBit, Utf16LE, Utf16BE };

// A file is read and decoded in pieces of this size, so that reading costs
// little more than what is kept of it.
constexpr qint64 ChunkSize = qint64(1) << 20;

// Some editors save the file as UTF-16 behind its byte-order mark; any other
// file is 8-bit, a UTF-8 byte-order mark skipped. A mark repeated (by an
// editor that adds one to what it reads) is a mark too: the text of a file
// as written never begins with one, so that it reads back as it was written.
// The file is left at the first byte of its text.
TEncoding DetectEncoding(QFile& file)
{
    const QByteArray head = file.peek(2);
    const bool utf16 = head == "\xFF\xFE" || head == "\xFE\xFF";
    const QByteArray mark = utf16 ? head : QByteArray("\xEF\xBB\xBF");
    while (file.peek(mark.size()) == mark)
        file.skip(mark.size());
    if (!utf16)
        return TEncoding::EightBit;
    return head == "\xFF\xFE" ? TEncoding::Utf16LE : TEncoding::Utf16BE;
}

// The length of the well-formed UTF-8 sequence at the start of bytes; 0 when
// it starts with none (a stray byte, an overlong form, a surrogate, a cut
// sequence).
qsizetype Utf8SequenceLength(QByteArrayView bytes)
{
    const auto b = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = b(0);
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || b(1) < low || b(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (b(i) < 0x80 || b(i) > 0xBF)
            return 0;
    }
    return length;
}

// Well-formed UTF-8 as text, a byte-order mark at its start kept as the
// character it is: only the marks that begin the file are taken away.
QString Utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Files written by this program are UTF-8; older ones come in the system's
// ANSI code page, whose bytes do not form valid UTF-8. A line that mixes the
// two (a name typed in by an editor of the other kind) keeps its UTF-8
// letters; only the bytes that are no UTF-8 are read as Windows-1252.
QString DecodeEightBitLine(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return Utf8Text(bytes);
    QString text;
    text.reserve(bytes.size());
    qsizetype run = 0;
    qsizetype i = 0;
    const auto flushRun = [&] {
        text += Utf8Text(bytes.sliced(run, i - run));
    };
    while (i < bytes.size()) {
        const qsizetype length = Utf8SequenceLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        flushRun();
        text += DecodeCp1252(bytes.sliced(i, 1));
        run = ++i;
    }
    flushRun();
    return text;
}

// Hands every line of the text to line, whether the lines end in CR LF, LF
// or CR alone.
class TLineSplitter
{
public:
    template <typename F>
    void Feed(QStringView text, bool atEnd, F&& line)
    {
        FPending.append(text);
        qsizetype start = 0;
        if (FSkipLineFeed && !FPending.isEmpty()) {
            if (FPending.front() == QLatin1Char('\n'))
                start = 1;
            FSkipLineFeed = false;
        }
        // What an earlier piece left is searched no more, so that a line
        // across many pieces costs no more than its length.
        for (qsizetype i = std::max(start, FSearched); i < FPending.size(); ++i) {
            const QChar c = FPending.at(i);
            if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                continue;
            line(QStringView(FPending).sliced(start, i - start));
            if (c == QLatin1Char('\r')) {
                if (i + 1 < FPending.size()) {
                    if (FPending.at(i + 1) == QLatin1Char('\n'))
                        ++i;
                } else {
                    // The line feed of a CR LF may begin the next piece.
                    FSkipLineFeed = true;
                }
            }
            start = i + 1;
        }
        if (atEnd) {
            if (start < FPending.size())
                line(QStringView(FPending).sliced(start));
            FPending.clear();
        } else {
            FPending.remove(0, start);
        }
        FSearched = FPending.size();
    }

private:
    QString FPending;
    qsizetype FSearched = 0;
    bool FSkipLineFeed = false;
};

// Every line of the file's text, decoded piece by piece. The lines of an
// 8-bit file are split as bytes (each byte one character, which no line end
// of UTF-8 or Windows-1252 is part of) and then decoded each on its own.
template <typename F>
void ForEachLine(QFile& file, TEncoding encoding, F&& line)
{
    std::optional<QStringDecoder> decoder;
    if (encoding == TEncoding::Utf16LE)
        decoder.emplace(QStringDecoder::Utf16LE);
    else if (encoding == TEncoding::Utf16BE)
        decoder.emplace(QStringDecoder::Utf16BE);
    const auto eightBitLine = [&](QStringView bytes) { line(QStringView(DecodeEightBitLine(bytes.toLatin1()))); };
    TLineSplitter lines;
    for (;;) {
        const QByteArray chunk = file.read(ChunkSize);
        const bool atEnd = chunk.isEmpty();
        if (decoder)
            lines.Feed(QString(decoder->decode(chunk)), atEnd, line);
        else
            lines.Feed(QString::fromLatin1(chunk), atEnd, eightBitLine);
        if (atEnd)
            return;
    }
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool HasEnclosingQuotes(const QString& text)
{
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

// The value as it stands after the equals sign, to the value it means.
QString DecodeValue(const QString& stored)
{
    const QString value = stored.trimmed();
    return HasEnclosingQuotes(value) ? value.mid(1, value.size() - 2) : value;
}

// The value as it must stand on its line so that DecodeValue gives it back.
QString EncodeValue(const QString& value)
{
    const QString line = ValueOnOneLine(value);
    if (line != line.trimmed() || HasEnclosingQuotes(line))
        return QLatin1Char('"') + line + QLatin1Char('"');
    return line;
}

// Writes the bytes whole; a write stopped short by a file-size limit is
// continued, and the next write fails with the reason.
bool WriteAll(QFile& file, const QByteArray& bytes, QString& why)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            why = file.errorString();
            return false;
        }
        written += count;
    }
    return true;
}

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file a save replaces: a link is saved through to the file it names.
QString SaveTarget(const QString& fileName)
{
    QFileInfo target(fileName);
    for (int depth = 0; depth < 64 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.filePath();
}

// A new file beside target under a short name of its own, open for writing;
// -1 with errno set when none could be made. The name is shorter than the
// fourteen bytes every file system takes, so that it fits wherever the
// target's own name fits (a name the system's length limit just lets
// through would not take the usual suffix).
int CreateTemporaryBeside(const QString& target, QString& path, mode_t mode)
{
    const QString folder = QFileInfo(target).path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + QStringLiteral("/.rs-") + QString::number(QRandomGenerator::global()->generate(), 36);
        const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

// Writes to a temporary file beside fileName and renames it over the file
// only when every byte has reached the disk. On any failure the temporary
// file is removed, the file stays as it was and why says the reason.
// produce hands the file's bytes, piece by piece, to the function it is
// given, which answers false once a write has failed; they reach the disk a
// piece of about ChunkSize at a time, so that a large file is never held
// whole a second time. A file that is replaced keeps its permissions; a new
// one gets those the process's mask allows.
template <typename TProduce>
bool WriteWhole(const QString& fileName, TProduce produce, QString& why)
{
    // A folder, a pipe or a device in the file's place would be replaced by
    // a file, and what stood there lost.
    const QFileInfo named(fileName);
    if (named.exists() && !named.isFile()) {
        why = QStringLiteral("'%1' is not a regular file").arg(fileName);
        return false;
    }
    const QString target = SaveTarget(fileName);
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &existing) == 0;
    QString temporaryPath;
    // Only the owner may read the temporary file until it has the
    // permissions of the file it replaces.
    const int handle = CreateTemporaryBeside(target, temporaryPath, replaces ? 0600 : 0666);
    if (handle < 0) {
        why = SystemError();
        return false;
    }
    QFile file;
    // Unbuffered, so that a full disk shows in the result of a write.
    file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    auto removeTemporary = qScopeGuard([&] {
        file.close();
        ::unlink(QFile::encodeName(temporaryPath).constData());
    });
    QByteArray pending;
    const bool written = produce([&](const QByteArray& bytes) {
        if (pending.size() + bytes.size() < ChunkSize) {
            pending += bytes;
            return true;
        }
        const bool done = WriteAll(file, pending, why) && WriteAll(file, bytes, why);
        pending.clear();
        return done;
    });
    if (!written || !WriteAll(file, pending, why))
        return false;
    if ((replaces && ::fchmod(handle, existing.st_mode & 07777) != 0) || ::fsync(handle) != 0) {
        why = SystemError();
        return false;
    }
    file.close();
    // The one step that replaces the file, whole or not at all.
    if (::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) != 0) {
        why = SystemError();
        return false;
    }
    removeTemporary.dismiss();
    return true;
}

} // namespace

QString ValueOnOneLine(QString value)
{
    return value.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

TProfileFile::TProfileFile(const QString& fileName, const QStringList& sections)
    : FFileName(fileName)
{
    // Only a regular file is read: a pipe or a device would hold the program
    // up waiting for data.
    if (!QFileInfo(fileName).isFile())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FUnreadable = true;
        return;
    }
    bool sawText = false;
    bool sawSection = false;
    const auto read = [&](TEncoding encoding) {
        sawText = false;
        sawSection = false;
        FFirstLineWithNul = 0;
        qsizetype lineNumber = 0;
        TSection* current = nullptr;
        bool skipping = false;
        ForEachLine(file, encoding, [&](QStringView raw) {
            ++lineNumber;
            const QStringView line = raw.trimmed();
            // Comment lines alone are a file that holds no section, not one
            // of another kind.
            if (!line.isEmpty() && !line.startsWith(QLatin1Char(';')))
                sawText = true;
            // No text holds a NUL: such a line is the bytes of a file of
            // another kind, or of UTF-16 without its byte-order mark, and
            // makes no section or key. It stays where it stood.
            const bool hasNul = line.contains(QChar(u'\0'));
            if (hasNul) {
                if (FFirstLineWithNul == 0)
                    FFirstLineWithNul = lineNumber;
                if (current != nullptr && current->FirstLineWithNul == 0)
                    current->FirstLineWithNul = lineNumber;
            }
            if (!hasNul && line.startsWith(QLatin1Char('['))) {
                sawSection = true;
                const qsizetype close = line.indexOf(QLatin1Char(']'));
                const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
                const bool wanted = sections.isEmpty()
                    || std::any_of(sections.begin(), sections.end(), [&](const QString& s) { return SameName(s, name); });
                skipping = !wanted;
                current = wanted ? &AppendSection(name) : nullptr;
                if (current != nullptr) {
                    current->Read = true;
                    current->LineNr = lineNumber;
                    if (raw != QString(QLatin1Char('[') + name + QLatin1Char(']')))
                        current->Header = raw.toString();
                }
                return;
            }
            if (skipping || (current == nullptr && !sections.isEmpty()))
                return;
            TEntry entry;
            entry.LineNr = lineNumber;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (hasNul || current == nullptr || equals < 0 || line.startsWith(QLatin1Char(';'))) {
                entry.IsKey = false;
                entry.Line = raw.toString();
            } else {
                entry.Key = line.left(equals).trimmed().toString();
                entry.Value = line.mid(equals + 1).trimmed().toString();
                // Blanks around the key or the value are kept with the line.
                if (raw.size() != entry.Key.size() + 1 + entry.Value.size())
                    entry.Line = raw.toString();
            }
            (current != nullptr ? current->Entries : FPreamble).append(entry);
        });
    };
    const TEncoding encoding = DetectEncoding(file);
    read(encoding);
    // What starts like UTF-16 but only reads as sections byte by byte is an
    // 8-bit file after all. One that reads as comment and blank lines alone
    // is UTF-16 all the same: byte by byte, its NULs would make it unreadable.
    if (sawText && !sawSection && (encoding == TEncoding::Utf16LE || encoding == TEncoding::Utf16BE)) {
        FPreamble.clear();
        FSections.clear();
        FFirstSection.clear();
        file.seek(0);
        read(TEncoding::EightBit);
    }
    FUnreadable = (sawText && !sawSection) || FFirstLineWithNul != 0;
}

TProfileFile TProfileFile::NewFile(const QString& fileName)
{
    TProfileFile file;
    file.FFileName = fileName;
    return file;
}

TProfileFile::TSection& TProfileFile::AppendSection(const QString& name)
{
    const QString key = name.toCaseFolded();
    if (!FFirstSection.contains(key))
        FFirstSection.insert(key, FSections.size());
    TSection section;
    section.Name = name;
    FSections.append(section);
    return FSections.back();
}

const TProfileFile::TSection* TProfileFile::FindSection(const QString& section) const
{
    const auto it = FFirstSection.constFind(section.toCaseFolded());
    return it == FFirstSection.cend() ? nullptr : &FSections[*it];
}

TProfileFile::TSection* TProfileFile::FindSection(const QString& section)
{
    // The sections are reached for writing, so that a copy of the image
    // parts from the one it was copied from before it changes.
    const auto it = FFirstSection.constFind(section.toCaseFolded());
    return it == FFirstSection.cend() ? nullptr : &FSections[*it];
}

const TProfileFile::TEntry* TProfileFile::FindEntry(const QString& section, const QString& key) const
{
    const TSection* s = FindSection(section);
    if (s == nullptr)
        return nullptr;
    for (const TEntry& e : s->Entries)
        if (e.IsKey && SameName(e.Key, key))
            return &e;
    return nullptr;
}

QStringList TProfileFile::ReadSections() const
{
    QStringList names;
    for (const TSection& s : FSections)
        names.append(s.Name);
    return names;
}

QVector<qsizetype> TProfileFile::SectionLines() const
{
    QVector<qsizetype> lines;
    for (const TSection& s : FSections)
        lines.append(s.LineNr);
    return lines;
}

QStringList TProfileFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* s = FindSection(section))
        for (const TEntry& e : s->Entries)
            if (e.IsKey)
                keys.append(e.Key);
    return keys;
}

qsizetype TProfileFile::FirstLineWithNul(const QString& section) const
{
    const TSection* s = FindSection(section);
    return s == nullptr ? 0 : s->FirstLineWithNul;
}

bool TProfileFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TProfileFile::ValueExists(const QString& section, const QString& key) const
{
    return FindEntry(section, key) != nullptr;
}

qsizetype TProfileFile::LineOf(const QString& section, const QString& key) const
{
    const TEntry* entry = FindEntry(section, key);
    return entry == nullptr ? 0 : entry->LineNr;
}

QString TProfileFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const TEntry* e = FindEntry(section, key);
    return e != nullptr ? DecodeValue(e->Value) : def;
}

int TProfileFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const TEntry* e = FindEntry(section, key);
    int value = 0;
    return e != nullptr && TryStrToInt(DecodeValue(e->Value), value) ? value : def;
}

bool TProfileFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TProfileFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection* s = FindSection(section);
    if (s == nullptr)
        s = &AppendSection(section);
    const QString stored = EncodeValue(value);
    for (TEntry& e : s->Entries) {
        if (e.IsKey && SameName(e.Key, key)) {
            e.Value = stored;
            e.Line.clear();
            return;
        }
    }
    // The blank lines that end a section stay between it and the next.
    qsizetype end = s->Entries.size();
    while (end > 0 && !s->Entries[end - 1].IsKey && s->Entries[end - 1].Line.trimmed().isEmpty())
        --end;
    s->Entries.insert(end, TEntry{key, stored, QString(), true});
}

void TProfileFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TProfileFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TProfileFile::Text(const TEntry& entry)
{
    return entry.IsKey && entry.Line.isNull() ? entry.Key + QLatin1Char('=') + entry.Value : entry.Line;
}

template <typename TWrite>
bool TProfileFile::WriteImage(TWrite&& write) const
{
    // A section the program adds stands after a blank line, as in a file it
    // writes anew; the file's own sections keep the lines they had.
    bool afterText = false;
    const auto writeLine = [&](const QString& line) {
        afterText = !line.trimmed().isEmpty();
        return write(line.toUtf8() + "\r\n");
    };
    for (const TEntry& e : FPreamble)
        if (!writeLine(Text(e)))
            return false;
    for (const TSection& s : FSections) {
        if (!s.Read && afterText && !write("\r\n"))
            return false;
        if (!writeLine(s.Header.isNull() ? QLatin1Char('[') + s.Name + QLatin1Char(']') : s.Header))
            return false;
        for (const TEntry& e : s.Entries)
            if (!writeLine(Text(e)))
                return false;
    }
    return true;
}

QByteArray TProfileFile::ToBytes() const
{
    QByteArray bytes;
    WriteImage([&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool TProfileFile::Save(QString* errorText) const
{
    QString why;
    const bool saved = WriteWhole(FFileName, [this](const auto& write) { return WriteImage(write); }, why);
    if (!saved && errorText != nullptr)
        *errorText = why.contains(FFileName) ? why : QStringLiteral("%1: %2").arg(FFileName, why);
    return saved;
}
