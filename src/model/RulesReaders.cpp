#include "model/RulesReaders.h"

#include "model/EnumTexts.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/RulesKeys.h"
#include "model/Utils.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

QString DataFileName(const QString& baseName)
{
    return ResolvePath(QStringLiteral("Data/%1.txt").arg(baseName));
}

// A conversion error's text behind the place of the value, when it is known.
// The value the text quotes is cut to a readable length, so that a value of
// megabytes makes a short message.
QString AtPlace(const QString& place, const QString& message)
{
    QString text = message;
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    if (open >= 0 && close > open)
        text = text.left(open + 1) + BriefValue(text.mid(open + 1, close - open - 1)) + text.mid(close);
    return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
}

// A number beyond the bounds of its key: its item is refused, whichever
// parser met it.
class EBeyondBounds : public EConvertError
{
public:
    EBeyondBounds(const QString& text, const TValueBounds& bounds) : EConvertError(BeyondBoundsText(text, bounds)) {}
};

// Whether the text is a whole number in a notation of the data files,
// decimal or hexadecimal ("0x" or "$"), however many digits it has.
bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression Whole(QStringLiteral("^[+-]?(?:0[xX][0-9A-Fa-f]+|\\$[0-9A-Fa-f]+|[0-9]+)$"));
    return Whole.match(text.trimmed()).hasMatch();
}

// The whole number of text, within bounds. One too long for the integers is
// as much beyond them as one that fits; value, the whole text the number
// stands in, is what a refusal quotes. A text that is no whole number raises
// the conversion error.
int BoundedWhole(const QString& text, const TValueBounds& bounds, const QString& value)
{
    int number = 0;
    if (!TryStrToInt(text, number)) {
        if (IsWholeNumber(text))
            throw EBeyondBounds(value, bounds);
        number = StrToInt(text);
    }
    if (!bounds.Holds(number))
        throw EBeyondBounds(value, bounds);
    return number;
}

// The values of one item section, each through its key's entry in the
// table of its file, which gives its kind and its bounds.
class TItemReader
{
public:
    TItemReader(const TProfileFile& file, const TRulesFile& rules, const QString& section, int position)
        : FFile(file), FRules(rules), FSection(section), FPosition(position)
    {
    }

    // Where the key's value stands, so that the user can find a bad one: the
    // file, the item by its name (by its count in the file when it has none)
    // and the key.
    QString Place(const char* key) const
    {
        return QStringLiteral("%1, key \"%2\"").arg(Item(), QLatin1String(key));
    }
    QString Item() const
    {
        const QString item = FSection.isEmpty() ? QStringLiteral("item %1").arg(FPosition + 1)
                                                : QStringLiteral("item \"%1\"").arg(FSection);
        return QStringLiteral("%1, %2").arg(FFile.FileName(), item);
    }

    QString Text(const char* key, const QString& def = QString()) const
    {
        Entry(key, TRulesValue::Text);
        return Value(key, def);
    }
    double Decimal(const char* key) const
    {
        const TRulesKey& entry = Entry(key, TRulesValue::Decimal);
        return Parsed(key, QStringLiteral("-1"), [&entry](const QString& text) {
            const double value = StrToFloatDot(text);
            if (!entry.Bounds.Holds(value))
                throw EBeyondBounds(text, entry.Bounds);
            return value;
        });
    }
    // A value that is no whole number reads as def.
    int Integer(const char* key, int def = -1) const
    {
        const TRulesKey& entry = Entry(key, TRulesValue::Integer);
        return Parsed(key, QString::number(def), [&](const QString& text) {
            return IsWholeNumber(text) ? BoundedWhole(text, entry.Bounds, text) : def;
        });
    }
    // Any value other than 0 is true, however large.
    bool Flag(const char* key) const
    {
        Entry(key, TRulesValue::Flag);
        Note(key);
        return FFile.ReadInteger(FSection, QLatin1String(key), 0) != 0;
    }
    TEffectKind Effect(const char* key, double& radius) const
    {
        Entry(key, TRulesValue::Effect);
        return Parsed(key, QString(), [&](const QString& text) { return StringToEffect(text, radius, Place(key)); });
    }
    TDamageKind Damage(const char* key, int& dice, int& modifier) const
    {
        Entry(key, TRulesValue::Damage);
        return Parsed(key, QString(),
                      [&](const QString& text) { return StringToDamage(text, dice, modifier, Place(key)); });
    }
    void Objects(const char* key, int& count, bool& upTo) const
    {
        Entry(key, TRulesValue::Objects);
        Parsed(key, QString(), [&](const QString& text) { ParseNrOfObjects(text, count, upTo); });
    }
    // The adds per die stay the text they are written as; a whole number is
    // within its bounds.
    QString AmmoAdds(const char* key) const
    {
        const TRulesKey& entry = Entry(key, TRulesValue::AmmoAdds);
        return Parsed(key, QString(), [&entry](const QString& text) {
            static const QRegularExpression Decimal(QStringLiteral("^[+-]?[0-9]+$"));
            if (Decimal.match(text).hasMatch())
                BoundedWhole(text, entry.Bounds, text);
            return text;
        });
    }

    // Whether the section holds any key of the table: one that holds none
    // is no item but the remains of a damaged file.
    bool Usable() const { return FUsable; }

private:
    const TRulesKey& Entry(const char* key, TRulesValue kind) const
    {
        for (const TRulesKey& entry : FRules.Keys) {
            if (qstrcmp(entry.Key, key) == 0 && entry.Kind == kind)
                return entry;
        }
        throw EError(QStringLiteral("The key \"%1\" of %2 has no bounds").arg(QLatin1String(key), FFile.FileName()));
    }
    QString Value(const char* key, const QString& def) const
    {
        Note(key);
        return FFile.ReadString(FSection, QLatin1String(key), def);
    }
    // The key's text through parse; a value that is not the number it should
    // be, or one beyond its bounds, refuses the item with a report of its
    // place.
    template <typename TParse>
    std::invoke_result_t<TParse, const QString&> Parsed(const char* key, const QString& def, TParse parse) const
    {
        try {
            return parse(Value(key, def));
        } catch (const EConvertError& e) {
            throw EConvertError(AtPlace(Place(key), e.Message()));
        }
    }
    void Note(const char* key) const
    {
        if (!FUsable)
            FUsable = FFile.ValueExists(FSection, QLatin1String(key));
    }

    const TProfileFile& FFile;
    const TRulesFile& FRules;
    const QString& FSection;
    int FPosition;
    mutable bool FUsable = false;
};

// The keys of the overview section that make a table's header.
constexpr const char* OverviewKeys[] = {"Name", "Comment", "Author"};

// One reader for every table: the header from the overview, then one item per
// section after the first, which is skipped by its position whatever its name.
template <typename TItem, typename ReadItem>
TRulesTable<TItem> ReadTable(const QString& baseName, TRulesKind kind, ReadItem readItem)
{
    const TRulesFile& rules = RulesFile(kind);
    const QString context = QLatin1String(rules.Context);
    TRulesTable<TItem> result;
    try {
        const QString fileName = DataFileName(baseName);
        // A file of this size is no rules table, and reading it would hold
        // the start up: the table is left as a missing file leaves it.
        const qint64 size = QFileInfo(fileName).size();
        if (size > LargestRulesFile)
            throw EError(QStringLiteral("%1 holds %2 bytes, more than the %3 a rules data file may hold")
                             .arg(fileName)
                             .arg(size)
                             .arg(LargestRulesFile));
        const TProfileFile file(fileName);
        const QString overview = QStringLiteral("Overview");
        result.Name = file.ReadString(overview, QStringLiteral("Name"), QStringLiteral("<Overview.Name not found>"));
        result.Comment = file.ReadString(overview, QStringLiteral("Comment"), QString());
        result.Author = file.ReadString(overview, QStringLiteral("Author"), QString());

        const QStringList sections = file.ReadSections();
        if (sections.isEmpty())
            throw EError(QStringLiteral("No sections found in %1").arg(file.FileName()));
        result.Items.reserve(sections.size() - 1);
        bool anyUsable = false;
        // A bad value costs its own item only: the items after it are read,
        // so that one slip in a file leaves the rest of its table to the
        // player, and the program starts even where it stands in the first
        // item. The first bad value is named; the others are counted.
        QString firstBad;
        int moreBad = 0;
        const auto refuse = [&](const QString& why) {
            if (firstBad.isEmpty())
                firstBad = why;
            else
                ++moreBad;
        };
        bool nulNamed = false;
        for (int i = 0; i + 1 < sections.size(); ++i) {
            TItem item;
            item.Name = sections[i + 1];
            const TItemReader reader(file, rules, sections[i + 1], i);
            QString bad;
            try {
                readItem(reader, i, item);
            } catch (const EConvertError& e) {
                bad = e.Message();
            }
            anyUsable = anyUsable || reader.Usable();
            // A damaged line is dropped by the profile reader: the item would
            // lack what it held, or hold a key of the next item.
            if (const qsizetype line = file.FirstLineWithNul(sections[i + 1]); line != 0) {
                bad = QStringLiteral("%1: line %2 is damaged: it holds a NUL character").arg(reader.Item()).arg(line);
                nulNamed = true;
            }
            if (!bad.isEmpty()) {
                refuse(bad);
                continue;
            }
            result.Items.append(item);
        }
        // A damaged line of the overview, or of no section, costs no item but
        // is named all the same.
        if (!nulNamed && file.FirstLineWithNul() != 0)
            refuse(QStringLiteral("%1: line %2 is damaged: it holds a NUL character")
                       .arg(file.FileName())
                       .arg(file.FirstLineWithNul()));
        // Sections that hold none of the table's keys are what random bytes
        // or a file of another kind read as; they make no table. A file of
        // its first section alone is such remains too when that section
        // holds nothing of the overview either.
        const bool overviewRead = std::any_of(
            std::begin(OverviewKeys), std::end(OverviewKeys),
            [&](const char* key) { return file.ValueExists(overview, QLatin1String(key)); });
        if (!anyUsable && (!result.Items.isEmpty() || !overviewRead)) {
            result.Items.clear();
            throw EError(QStringLiteral("No usable items found in %1").arg(file.FileName()));
        }
        if (!firstBad.isEmpty()) {
            if (moreBad == 1)
                firstBad += QStringLiteral("\r\n1 more item with a bad value was left out as well.");
            else if (moreBad > 1)
                firstBad += QStringLiteral("\r\n%1 more items with a bad value were left out as well.").arg(moreBad);
            ReportError(firstBad, context, 2);
        }
    } catch (const EError& e) {
        ReportError(e.Message(), context, 2);
    } catch (const std::exception& e) {
        ReportError(QString::fromLocal8Bit(e.what()), context, 2);
    }
    return result;
}

// A single digit of a fraction such as "1/2".
int DigitAt(const QString& text, int index)
{
    const QChar c = index < text.size() ? text.at(index) : QChar();
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QString(c)));
    return c.unicode() - '0';
}

} // namespace

TEffectKind StringToEffect(const QString& value, double& radius, const QString& place)
{
    TEffectKind kind = ekNone;
    radius = -1.0;
    QString text = value.trimmed().toUpper();
    if (text.isEmpty())
        return kind;
    switch (text.at(0).unicode()) {
    case 'A': kind = ekArea; break;
    case 'P': kind = ekPaint; break;
    case 'S': kind = ekSmoke; break;
    case 'D': kind = ekDropped; break;
    case 'B': kind = ekBurst; break;
    default: kind = ekNone; break;
    }
    if (kind != ekArea && kind != ekBurst)
        return kind;
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return kind;
    text = text.mid(blank + 1);
    try {
        if (!text.contains(QLatin1Char('/'))) {
            radius = BoundedWhole(text, EffectRadiusBounds, value);
        } else {
            const int numerator = DigitAt(text, 0);
            const int denominator = DigitAt(text, 2);
            if (denominator == 0)
                throw EConvertError(QStringLiteral("'%1' is not a valid fraction").arg(text));
            radius = double(numerator) / double(denominator);
        }
    } catch (const EBeyondBounds&) {
        throw;
    } catch (const EError& e) {
        ReportError(AtPlace(place, e.Message()), QStringLiteral("ReadWeaponTypes/StringToEffect"), 2);
    }
    return kind;
}

TDamageKind StringToDamage(const QString& value, int& dice, int& modifier, const QString& place)
{
    TDamageKind kind = dkNone;
    dice = -1;
    modifier = -1;
    QString text = value.trimmed().toUpper();
    if (text.isEmpty())
        return kind;
    try {
        const int d = text.indexOf(QLatin1Char('D'));
        if (d < 0) {
            kind = dkFixed;
            dice = 0;
            modifier = BoundedWhole(text, DamageAddsBounds, value);
            return kind;
        }
        kind = dkDice;
        dice = BoundedWhole(text.left(d), DamageDiceBounds, value);
        modifier = 0;
        text = text.mid(d + 1);
        if (text.isEmpty() || text == QLatin1String("6"))
            return kind;
        if (text.startsWith(QLatin1Char('6')))
            text.remove(0, 1);
        modifier = BoundedWhole(text, DamageAddsBounds, value);
    } catch (const EBeyondBounds&) {
        throw;
    } catch (const EError& e) {
        ReportError(AtPlace(place, e.Message()), QStringLiteral("ReadWeaponTypes/StringToDamage"), 2);
    }
    return kind;
}

void ParseNrOfObjects(const QString& value, int& nrOfObjects, bool& upTo)
{
    const QString text = value.toUpper();
    if (text.isEmpty()) {
        nrOfObjects = 0;
        upTo = false;
    } else if (text.contains(QLatin1String("UP"))) {
        nrOfObjects = BoundedWhole(text.mid(2), ObjectsBounds, value);
        upTo = true;
    } else {
        nrOfObjects = BoundedWhole(text, ObjectsBounds, value);
        upTo = false;
    }
}

TBodyTypes ReadBodyTypes(const QString& baseName)
{
    return ReadTable<TBodyType>(baseName, rkBodies, [](const TItemReader& r, int position, TBodyType& b) {
        b.Nr = position;
        b.Comment = r.Text("Comment");
        b.Year = r.Integer("Year");
        b.Price = r.Integer("Price");
        b.Weight = r.Integer("Weight");
        b.MaxLoad = r.Integer("MaxLoad");
        b.Space = r.Integer("Space");
        b.CargoSpace = r.Integer("CargoSpace");
        b.SixWheels = r.Flag("SixWheels");
        b.SixWheelsForce = r.Flag("SixWheelsForce");
        b.HcCost = r.Integer("HcCost");
        b.ArmorCost = r.Decimal("ArmorCost");
        b.ArmorWeight = r.Decimal("ArmorWeight");
        b.Oversize = r.Flag("Oversize");
        b.Racer = r.Flag("Racer");
    });
}

TChassisTypes ReadChassisTypes(const QString& baseName)
{
    return ReadTable<TChassisType>(baseName, rkChassis, [](const TItemReader& r, int position, TChassisType& c) {
        c.Nr = r.Integer("Nr", position);
        c.Comment = r.Text("Comment");
        c.Year = r.Integer("Year");
        c.Price = r.Integer("Price");
        c.WeightMod = r.Integer("WeightMod");
        c.SixWheels = r.Flag("SixWheels");
    });
}

TSuspensionTypes ReadSuspensionTypes(const QString& baseName)
{
    return ReadTable<TSuspensionType>(baseName, rkSuspensions,
                                      [](const TItemReader& r, int position, TSuspensionType& s) {
                                          s.Nr = r.Integer("Nr", position);
                                          s.Comment = r.Text("Comment");
                                          s.Year = r.Integer("Year");
                                          s.Price = r.Integer("Price");
                                          s.HC = r.Integer("HC");
                                      });
}

TCEngineTypes ReadCEngineTypes(const QString& baseName)
{
    return ReadTable<TCEngineType>(baseName, rkCEngines, [](const TItemReader& r, int position, TCEngineType& e) {
        e.Nr = position;
        e.Comment = r.Text("Comment");
        e.Year = r.Integer("Year");
        e.Price = r.Integer("Price");
        e.Weight = r.Integer("Weight");
        e.Space = r.Integer("Space");
        e.DP = r.Integer("DP");
        e.Power = r.Integer("Power");
        e.Oversize = r.Flag("Oversize");
    });
}

TGEngineTypes ReadGEngineTypes(const QString& baseName)
{
    return ReadTable<TGEngineType>(baseName, rkGEngines, [](const TItemReader& r, int position, TGEngineType& e) {
        e.Nr = position;
        e.Comment = r.Text("Comment");
        e.Year = r.Integer("Year");
        e.Price = r.Integer("Price");
        e.Weight = r.Integer("Weight");
        e.Space = r.Integer("Space");
        e.DP = r.Integer("DP");
        e.Power = r.Integer("Power");
        e.MPG = r.Integer("MPG");
        e.Oversize = r.Flag("Oversize");
    });
}

TGasTankTypes ReadGasTankTypes(const QString& baseName)
{
    return ReadTable<TGasTankType>(baseName, rkGasTanks, [](const TItemReader& r, int position, TGasTankType& t) {
        t.Nr = position;
        t.Comment = r.Text("Comment");
        t.Year = r.Integer("Year");
        t.DP = r.Integer("DP");
        t.WPG = r.Integer("WPG");
        t.CPG = r.Integer("CPG");
    });
}

TTireTypes ReadTireTypes(const QString& baseName)
{
    return ReadTable<TTireType>(baseName, rkTires, [](const TItemReader& r, int position, TTireType& t) {
        t.Nr = position;
        t.Comment = r.Text("Comment");
        t.Year = r.Integer("Year");
        t.Price = r.Integer("Price");
        t.Weight = r.Integer("Weight");
        t.DP = r.Integer("DP");
        t.HC = r.Flag("HC");
        t.Radial = false;
        t.OffRoad = false;
        t.Racing = false;
        t.Steelbelt = false;
        t.Fireproof = false;
    });
}

TWeaponTypes ReadWeaponTypes(const QString& baseName)
{
    return ReadTable<TWeaponType>(baseName, rkWeapons, [](const TItemReader& r, int position, TWeaponType& w) {
        w.Nr = position;
        w.Abbreviation = r.Text("Abbreviation");
        w.Class = StrToWeaponClass(r.Text("Class"));
        w.Comment = r.Text("Comment");
        w.Year = r.Integer("Year");
        w.EffectKind = r.Effect("Effect", w.EffectValue);
        w.ToHit = r.Integer("ToHit");
        w.DamageKind = r.Damage("Damage", w.DamageDice, w.DamageMod);
        w.DP = r.Integer("DP");
        w.Space = r.Decimal("Space");
        w.Cost = r.Integer("Cost");
        w.Weight = r.Integer("Weight");
        w.CPS = r.Decimal("CPS");
        w.WPS = r.Decimal("WPS");
        w.Shots = r.Integer("Shots");
        w.MountPoints = QLatin1Char(';')
            + r.Text("MountPoints", QStringLiteral("front;left;right;back;turret;EWP;rocket platform;")).toUpper()
            + QLatin1Char(';');
        r.Objects("NrOfObjects", w.NrOfObjects, w.NrOfObjectsUpTo);
    });
}

TAmmoTypes ReadAmmoTypes(const QString& baseName)
{
    return ReadTable<TAmmoType>(baseName, rkAmmo, [](const TItemReader& r, int position, TAmmoType& a) {
        a.Nr = position;
        a.Abbreviation = r.Text("Abbreviation");
        a.Comment = r.Text("Comment");
        a.Year = r.Integer("Year");
        a.Weapons = QLatin1Char(';') + r.Text("Weapons") + QLatin1Char(';');
        a.Cost = r.Decimal("Cost");
        a.Weight = r.Decimal("Weight");
        a.Damage = r.AmmoAdds("Damage");
    });
}

THandGunTypes ReadHandGunTypes(const QString& baseName)
{
    return ReadTable<THandGunType>(baseName, rkHandGuns, [](const TItemReader& r, int position, THandGunType& h) {
        h.Nr = position;
        h.Abbreviation = r.Text("Abbreviation");
        h.Year = r.Integer("Year");
        h.EffectKind = r.Effect("Effect", h.EffectValue);
        h.ToHit = r.Integer("ToHit");
        h.DamageKind = r.Damage("Damage", h.DamageDice, h.DamageMod);
        h.GE = r.Integer("GE");
        h.Cost = r.Integer("Cost");
        h.CPS = r.Decimal("CPS");
        h.Shots = r.Integer("Shots");
        h.FullDamage = r.Flag("FullDamage");
    });
}

TEquipmentTypes ReadEquipmentTypes(const QString& baseName)
{
    return ReadTable<TEquipmentType>(baseName, rkAccessories, [](const TItemReader& r, int, TEquipmentType& e) {
        e.Nr = r.Integer("Nr", -1);
        e.Class = r.Text("Class");
        e.Comment = r.Text("Comment");
        e.Year = r.Integer("Year");
        e.Space = r.Decimal("Space");
        e.Cost = r.Integer("Cost");
        e.Weight = r.Integer("Weight");
        e.MaxAmt = r.Integer("MaxAmt");
        e.Visible = r.Flag("Visible");
        e.AddInfoOk = r.Flag("AddInfoOk");
    });
}

namespace {

QString BaseName(TRulesKind kind)
{
    return QLatin1String(RulesFile(kind).BaseName);
}

} // namespace

void ReadAllTypes()
{
    InitFormatSettings(1033);
    BodyTypes = ReadBodyTypes(BaseName(rkBodies));
    ChassisTypes = ReadChassisTypes(BaseName(rkChassis));
    SuspensionTypes = ReadSuspensionTypes(BaseName(rkSuspensions));
    CEngineTypes = ReadCEngineTypes(BaseName(rkCEngines));
    GEngineTypes = ReadGEngineTypes(BaseName(rkGEngines));
    GasTankTypes = ReadGasTankTypes(BaseName(rkGasTanks));
    TireTypes = ReadTireTypes(BaseName(rkTires));
    WeaponTypes = ReadWeaponTypes(BaseName(rkWeapons));
    AmmoTypes = ReadAmmoTypes(BaseName(rkAmmo));
    HandGunTypes = ReadHandGunTypes(BaseName(rkHandGuns));
    EquipmentTypes = ReadEquipmentTypes(BaseName(rkAccessories));
}

QStringList EmptyDesignTables()
{
    QStringList empty;
    const auto check = [&empty](bool isEmpty, TRulesKind kind) {
        if (isEmpty)
            empty.append(QStringLiteral("Data/%1.txt").arg(BaseName(kind)));
    };
    check(BodyTypes.Items.isEmpty(), rkBodies);
    check(ChassisTypes.Items.isEmpty(), rkChassis);
    check(SuspensionTypes.Items.isEmpty(), rkSuspensions);
    check(CEngineTypes.Items.isEmpty(), rkCEngines);
    check(GEngineTypes.Items.isEmpty(), rkGEngines);
    check(GasTankTypes.Items.isEmpty(), rkGasTanks);
    check(TireTypes.Items.isEmpty(), rkTires);
    return empty;
}
