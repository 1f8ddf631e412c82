#include "model/Vehicle.h"

#include "model/DesignChoices.h"
#include "model/DesignKeys.h"
#include "model/DesignValues.h"
#include "model/EnumTexts.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Utils.h"
#include "model/VehicleFigures.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString S(const char* text)
{
    return QString::fromLatin1(text);
}

// Open keeps the rule: component armor is read only while it is allowed.
const QString IgnoredComponentArmorText =
    QStringLiteral("The component armor the file holds was left out, as \"Allow Component Armor\" is off.");

QString ExceptionText(const std::exception& e)
{
    const auto* error = dynamic_cast<const EError*>(&e);
    return error ? error->Message() : QString::fromUtf8(e.what());
}

// Holds off the main window's recalculation while a design is half read.
class TGUILoadingScope
{
public:
    TGUILoadingScope() { GUILoading = true; }
    ~TGUILoadingScope() { GUILoading = false; }
    TGUILoadingScope(const TGUILoadingScope&) = delete;
    TGUILoadingScope& operator=(const TGUILoadingScope&) = delete;
};

// Reads a design from a profile file, section by section in the order the
// file was always read. A part name that the rules tables lack stops it with
// the reason in Err.
class TDesignReader
{
public:
    TDesignReader(const TProfileFile& ini, TVehicle& v, QString& err) : Ini(ini), V(v), Err(err) {}

    // False with the reason in Err when the file names a part the rules
    // lack, holds a value beyond its range (the first named with its line,
    // the others counted) or choices that exclude each other (named with
    // their lines). Options their parts do not take are dropped, for one
    // report.
    bool Read()
    {
        if (!(ReadBody() && ReadEngines() && ReadTires() && ReadRest()))
            return false;
        ForEachDesignValue(V, [this](TDesignValue& v) {
            if (!v.InRange())
                FOutOfRange << TProblem{LineOf(v), v.OutOfRangeText()};
        });
        // The first in the file is named; one the file does not hold, last.
        std::stable_sort(FOutOfRange.begin(), FOutOfRange.end(), [](const TProblem& a, const TProblem& b) {
            return std::size_t(a.Line - 1) < std::size_t(b.Line - 1);
        });
        QStringList outOfRange;
        for (const TProblem& p : FOutOfRange)
            outOfRange << AtLines({p.Line}, p.Text);
        QStringList clashes;
        ForEachChoiceClash(V, [&](TChoiceClash& c) {
            if (c.Refused)
                clashes << AtLines(LinesOf(c), c.Text());
        });
        Err = DesignValuesReport(outOfRange, clashes);
        if (!Err.isEmpty())
            return false;
        // What is left clashes with a part the design keeps: the part stays,
        // the rest is dropped and named with its lines.
        ForEachChoiceClash(V, [&](TChoiceClash& c) {
            FDropped << AtLines(LinesOf(c), c.Text()) + S("; left out: ") + c.DroppedText();
            c.Drop();
        });
        return true;
    }

    // The choices that were dropped as one report; empty when there are none.
    QString DroppedChoices() const
    {
        if (FDropped.isEmpty())
            return QString();
        return (QStringList{S("Choices the rules exclude")} + FDropped).join(S("\r\n"));
    }

    // The accessory sections that name no accessory of the rules, as one
    // report; empty when there are none. Loading goes on without them.
    QString UnknownAccessories() const
    {
        if (FUnknownAccessories.isEmpty())
            return QString();
        QStringList lines{S("Nr not found")};
        for (const TUnknownAccessory& a : FUnknownAccessories.mid(0, NamedInReport))
            lines << AtLines({a.Line}, Format(S("[%s] Nr=%d, Amount=%d"), {a.Section, a.Nr, a.Amount}));
        if (const qsizetype more = FUnknownAccessories.size() - NamedInReport; more > 0)
            lines << Format(S("%d more accessory sections name no accessory of the rules."), {int(more)});
        lines << S("These accessories were left out.");
        return lines.join(S("\r\n"));
    }
    // Whether the file holds component armor that was left out, as the
    // rule does not allow it.
    bool IgnoredComponentArmor() const { return FIgnoredCA; }
    // The place of the first unknown accessory, as the setter names it.
    QString UnknownAccessoryPlace() const
    {
        const TUnknownAccessory& a = FUnknownAccessories.first();
        return Format(S("Vehicle.SetEquipment(%d,%d)"), {a.Nr, a.Amount});
    }

    // The sections the file gives more than once, as one report naming
    // their lines; empty when there are none. The first section of a name is
    // the one read, so that older files keep opening as they did; the others
    // are left out, and the report says so.
    QString RepeatedSections() const
    {
        const QStringList names = Ini.ReadSections();
        const QVector<qsizetype> lines = Ini.SectionLines();
        // The header lines of each name, by its case-folded form, in the
        // order the names first stand.
        QHash<QString, qsizetype> byName;
        QVector<QVector<qsizetype>> linesOf;
        QStringList firstNames;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString key = names[i].toCaseFolded();
            auto it = byName.constFind(key);
            if (it == byName.cend()) {
                it = byName.insert(key, firstNames.size());
                firstNames << names[i];
                linesOf.append(QVector<qsizetype>());
            }
            linesOf[*it] << lines[i];
        }
        QStringList report{S("Sections given more than once")};
        qsizetype repeated = 0;
        for (qsizetype k = 0; k < firstNames.size(); ++k) {
            if (linesOf[k].size() > 1 && ++repeated <= NamedInReport)
                report << AtLines(linesOf[k], Format(S("[%s]"), {firstNames[k]}));
        }
        if (repeated == 0)
            return QString();
        if (repeated > NamedInReport)
            report << Format(S("%d more sections are given more than once."), {int(repeated - NamedInReport)});
        report << S("Only the first section of each name was read; the others were left out.");
        return report.join(S("\r\n"));
    }

private:
    // The items a report of the load names one by one; the others it counts.
    static constexpr qsizetype NamedInReport = 3;

    QString Str(const char* section, const char* key, const QString& def) const
    {
        return Ini.ReadString(S(section), S(key), def);
    }
    QString Str(const QString& section, const char* key, const QString& def) const
    {
        return Ini.ReadString(section, S(key), def);
    }
    QString Str(const TDesignKey& key, const QString& def) const { return Str(SectionOf(key), key.Key, def); }
    // A whole number too long for the integers is as much beyond its range
    // as one that fits them, and is refused, not read as the default.
    int Int(const QString& section, const char* key, int def = 0)
    {
        const int value = Ini.ReadInteger(section, S(key), def);
        static const QRegularExpression Whole(S("^[+-]?[0-9]+$"));
        const QString text = Ini.ReadString(section, S(key), QString()).trimmed();
        int parsed = 0;
        if (!TryStrToInt(text, parsed) && Whole.match(text).hasMatch())
            FOutOfRange << TProblem{Ini.LineOf(section, S(key)),
                                    Format(S("The value %s of [%s] %s is beyond the whole numbers"),
                                           {BriefValue(text), section, S(key)})};
        return value;
    }
    int Int(const char* section, const char* key, int def = 0) { return Int(S(section), key, def); }
    int Int(const TDesignKey& key) { return Int(SectionOf(key), key.Key); }
    bool Bool(const QString& section, const char* key, bool def = false) const
    {
        return Ini.ReadBool(section, S(key), def);
    }
    bool Bool(const TDesignKey& key, bool def = false) const { return Bool(SectionOf(key), key.Key, def); }
    // The flags of a record, each by its key in the section.
    template <typename TOwner, std::size_t N>
    void ReadFlags(const QString& section, const TFlagKey<TOwner> (&keys)[N], TOwner& owner) const
    {
        for (const auto& [key, flag] : keys)
            owner.*flag = Bool(section, key);
    }
    // Component armor is read only while the rule allows it; what the file
    // holds of it otherwise is left out and noted.
    void ReadComponentArmor(const QString& section, const TDesignKey& pointsKey, const TDesignKey& fireproofKey,
                            int& points, bool& fireproof)
    {
        if (AllowCA) {
            points = Int(section, pointsKey.Key);
            fireproof = Bool(section, fireproofKey.Key);
            return;
        }
        points = 0;
        fireproof = false;
        FIgnoredCA = FIgnoredCA || Ini.ReadInteger(section, S(pointsKey.Key), 0) != 0
                     || Bool(section, fireproofKey.Key);
    }

    // The rules record of that name into the design's field; false with the
    // reason when the table has none.
    template <typename TItem>
    bool Lookup(bool (*find)(const QString&, TItem&), const QString& name, TItem& field, const char* message)
    {
        find(name, field);
        if (field.Nr != -1)
            return true;
        Err = Format(S(message), {BriefValue(name)});
        return false;
    }

    bool ReadBody()
    {
        if (!Lookup(FindBodyType, Str(DesignKey::BodyType, QString()), V.Body, "Body Type '%s' not found"))
            return false;
        V.Streamlined = Bool(DesignKey::Streamlined);
        if (!Lookup(FindChassisType, Str(DesignKey::Chassis, QString()), V.Chassis, "Chassis Type '%s' not found"))
            return false;
        V.CAFrame = Bool(DesignKey::CAFrame);
        V.Rollcage = Bool(DesignKey::Rollcage);
        return Lookup(FindSuspensionType, Str(DesignKey::Suspension, QString()), V.Suspension,
                      "Suspension Type '%s' not found");
    }

    bool ReadEngines()
    {
        TCEngineType& plant = V.PowerCellEngine;
        if (!Lookup(FindCEngineType, Str(DesignKey::PlantType, QString()), plant,
                    "Power Cell Engine Type '%s' not found"))
            return false;
        ReadFlags(S(DesignKey::PlantSection), PlantFlags, plant);
        plant.ISC = Int(DesignKey::PlantISC);

        TGEngineType& gas = V.GasEngine;
        if (!Lookup(FindGEngineType, Str(DesignKey::GasEngineType, QString()), gas, "GasEngine Type '%s' not found"))
            return false;
        if (!Lookup(FindGasTankType, Str(DesignKey::TankType, QString()), V.GasTank, "Gas Tank Type '%s' not found"))
            return false;
        V.TankSize = Int(DesignKey::TankSize);
        ReadFlags(S(DesignKey::GasEngineSection), GasEngineFlags, gas);
        gas.NO = Int(DesignKey::GasEngineNO);

        ReadComponentArmor(S(DesignKey::EngineSection), DesignKey::EngineCA, DesignKey::EngineCAFP, V.EngineCA,
                           V.EngineCA_FP);
        return true;
    }

    bool ReadTires()
    {
        // Files of the older layout hold both tire sets in one section,
        // without options.
        const QString legacyFront = Str("Tires", "Front", QString());
        if (!legacyFront.isEmpty()) {
            if (!Lookup(FindTireType, legacyFront, V.TiresFront, "Front Tire Type '%s' not found"))
                return false;
            const QString legacyRear = Str("Tires", "Rear", QString());
            if (!legacyRear.isEmpty() && !Lookup(FindTireType, legacyRear, V.TiresRear, "Rear Tire Type '%s' not found"))
                return false;
            V.Axis = StrToWheelLayout(Str("Tires", "Axis", QString()));
            V.GuardsFront = Int("Tires", "GuardsFront");
            V.GuardsRear = Int("Tires", "GuardsRear");
            V.HubsFront = Int("Tires", "HubsFront");
            V.HubsRear = Int("Tires", "HubsRear");
        }

        const QString front = Str(DesignKey::FrontTires, QString());
        if (front.isEmpty())
            return true;
        if (!Lookup(FindTireType, front, V.TiresFront, "Front Tire Type '%s' not found"))
            return false;
        ReadFlags(S(DesignKey::FrontTiresSection), TireFlags, V.TiresFront);
        if (!Lookup(FindTireType, Str(DesignKey::RearTires, QString()), V.TiresRear, "Rear Tire Type '%s' not found"))
            return false;
        ReadFlags(S(DesignKey::RearTiresSection), TireFlags, V.TiresRear);
        V.Axis = StrToWheelLayout(Str(DesignKey::Axis, QString()));
        V.GuardsFront = Int(DesignKey::FrontGuards);
        V.GuardsRear = Int(DesignKey::RearGuards);
        V.HubsFront = Int(DesignKey::FrontHubs);
        V.HubsRear = Int(DesignKey::RearHubs);
        return true;
    }

    void ReadArmor()
    {
        TArmor& a = V.Armor;
        for (const auto& [key, points] : ArmorPoints)
            a.*points = Int(DesignKey::ArmorSection, key);
        V.Sloped = Bool(DesignKey::Sloped);
        a.FP = Bool(DesignKey::ArmorFP);
        a.LR = Bool(DesignKey::ArmorLR);
    }

    bool ReadWeapons()
    {
        V.Turret = Int(DesignKey::Turret);
        V.EWP = Int(DesignKey::EWP);
        V.EWPFF = Bool(DesignKey::EWPFF, true);
        V.EWPR = Bool(DesignKey::EWPR);
        V.RocketPlatform = Int(DesignKey::RocketPlatform);
        const int number = Int(DesignKey::WeaponCount);
        if (number > MostDesignWeapons) {
            Err = Format(S("The file holds %d weapons, more than the %d a design may hold"),
                         {number, MostDesignWeapons});
            return false;
        }
        if (!CountInRange(DesignKey::WeaponCount, number, MostDesignWeapons))
            return true;
        for (int i = 0; i < number; ++i) {
            const QString section = SectionOf(DesignKey::WeaponName, i);
            if (!Ini.SectionExists(section)) {
                Err = Format(S("The file holds %d weapons ([Weapon] Number, line %d), but no section [%s]"),
                             {number, int(Ini.LineOf(SectionOf(DesignKey::WeaponCount), S(DesignKey::WeaponCount.Key))),
                              section});
                return false;
            }
            TWeaponType w;
            if (!Lookup(FindWeaponType, Str(section, DesignKey::WeaponName.Key, QString()), w,
                        "Weapon Abbreviation '%s' not found"))
                return false;
            w.Location = StrToLocation(Str(section, DesignKey::WeaponLocation.Key, QString()));
            ReadFlags(section, WeaponFlags, w);
            w.Ammo = Str(section, DesignKey::WeaponAmmo.Key, S("-"));
            ReadComponentArmor(section, DesignKey::WeaponCA, DesignKey::WeaponCAFP, w.CA, w.CA_FP);
            int index = 0;
            V.AddWeapon(w, index);
        }
        return true;
    }

    // The accessory's current number: the file's Name when the design's list
    // knows it (so a file survives a renumbered table), else its Nr.
    int AccessoryNr(const QString& section)
    {
        const QString name = Str(section, DesignKey::AccessoryName.Key, QString());
        if (!name.isEmpty())
            for (const TEquipmentType& e : V.Equipment.Items)
                if (QString::compare(e.Name, name, Qt::CaseInsensitive) == 0)
                    return e.Nr;
        return Int(section, DesignKey::AccessoryNr.Key);
    }

    // The numbers below the count that have an accessory section in the
    // file, in order. A count far beyond the file costs no more than the
    // file's sections, and a number without a section (a gap left by a hand
    // edit) changes no accessory.
    QVector<int> AccessorySections(int number) const
    {
        const QString prefix = S(DesignKey::AccessoriesSection);
        QVector<int> found;
        for (const QString& name : Ini.ReadSections()) {
            int j = -1;
            if (name.startsWith(prefix, Qt::CaseInsensitive) && TryStrToInt(name.mid(prefix.size()), j) && j >= 0
                && j < number && QString::compare(name, prefix + QString::number(j), Qt::CaseInsensitive) == 0)
                found.append(j);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    // An accessory number that the design's list lacks is gathered into one
    // report, so that a file of thousands of them makes one box.
    void ReadAccessories()
    {
        const int number = Int(DesignKey::AccessoryCount);
        if (!CountInRange(DesignKey::AccessoryCount, number, MostDesignAccessories()))
            return;
        for (const int j : AccessorySections(number)) {
            const QString section = SectionOf(DesignKey::AccessoryInfo, j);
            const QString info = Str(section, DesignKey::AccessoryInfo.Key, QString());
            const int amount = Int(section, DesignKey::AccessoryAmount.Key);
            const int nr = AccessoryNr(section);
            const bool known = std::any_of(V.Equipment.Items.cbegin(), V.Equipment.Items.cend(),
                                           [nr](const TEquipmentType& e) { return e.Nr == nr; });
            if (!known && amount != 0) {
                FUnknownAccessories << TUnknownAccessory{section, nr, amount,
                                                         Ini.LineOf(section, S(DesignKey::AccessoryNr.Key))};
                continue;
            }
            V.SetEquipment(nr, amount, info);
            if (amount != 0)
                FAccessorySections.insert(nr, section);
        }
    }

    // Whether the section's count is in its range: a negative one would hide
    // the file's sections, one beyond the range is no design's. The design
    // file's table has the count too, as the design holds it; the one of the
    // file is checked before its sections are read.
    bool CountInRange(const TDesignKey& key, int number, int most)
    {
        int counted = number;
        const TDesignValue count{SectionOf(key), S(key.Key), counted, 0, most};
        if (count.InRange())
            return true;
        FOutOfRange << TProblem{Ini.LineOf(count.Section, count.Key), count.OutOfRangeText()};
        return false;
    }

    // Where the file holds the design's value: its tires may stand in the
    // older layout's section, its accessories in sections of other numbers.
    qsizetype LineOf(const TDesignValue& v) const
    {
        if (const qsizetype line = LineOf(v.Section, v.Key); line != 0)
            return line;
        for (const TEquipmentType& e : V.Equipment.Items)
            if (&e.Amount == &v.Value)
                return Ini.LineOf(FAccessorySections.value(e.Nr), v.Key);
        return 0;
    }

    qsizetype LineOf(const QString& section, const QString& key) const
    {
        if (const qsizetype line = Ini.LineOf(section, key); line != 0)
            return line;
        if (!section.startsWith(S("Tires")))
            return 0;
        if (const qsizetype line = Ini.LineOf(S("Tires"), key + section.mid(5)); line != 0)
            return line;
        return Ini.LineOf(S("Tires"), key);
    }

    // Where the file holds the choices of a set.
    QVector<qsizetype> LinesOf(const TChoiceClash& c) const
    {
        QVector<qsizetype> lines;
        for (const TDesignChoice& choice : c.Choices)
            lines << LineOf(choice.Section, choice.Key);
        return lines;
    }

    // The text after the lines that hold what it names, those the file
    // holds, in file order: "Line 30: ", "Lines 30 and 34: ".
    static QString AtLines(QVector<qsizetype> lines, const QString& text)
    {
        lines.removeAll(0);
        std::sort(lines.begin(), lines.end());
        if (lines.isEmpty())
            return text;
        QStringList numbers;
        for (const qsizetype line : lines)
            numbers << QString::number(line);
        return (lines.size() == 1 ? S("Line ") : S("Lines ")) + ListedWithAnd(numbers) + S(": ") + text;
    }

    void ReadCrew()
    {
        for (int k = 0; k < 2; ++k) {
            const QString section = SectionOf(DesignKey::Seat, k);
            TCrewType& c = V.Crew[k];
            // The driver's seat is never empty.
            c.Seat = k == 0 || Bool(section, DesignKey::Seat.Key);
            ReadFlags(section, CrewGearFlags, c);
            c.HandGun = Str(section, DesignKey::HandGun.Key, QString());
            ReadComponentArmor(section, DesignKey::SeatCA, DesignKey::SeatCAFP, c.CA, c.CA_FP);
        }
    }

    bool ReadRest()
    {
        ReadArmor();
        if (!ReadWeapons())
            return false;
        ReadAccessories();
        ReadCrew();
        V.Name = Str(DesignKey::Name, S("<Name>"));
        V.Author = Str(DesignKey::Author, S("<Author>"));
        V.Comment = Str(DesignKey::Comment, S("<Comment>"));
        return true;
    }

    // A value beyond its range, where the file holds it (0: nowhere).
    struct TProblem {
        qsizetype Line;
        QString Text;
    };
    struct TUnknownAccessory {
        QString Section;
        int Nr;
        int Amount;
        qsizetype Line;
    };

    const TProfileFile& Ini;
    TVehicle& V;
    QString& Err;
    QVector<TProblem> FOutOfRange;
    QVector<TUnknownAccessory> FUnknownAccessories;
    QHash<int, QString> FAccessorySections;
    bool FIgnoredCA = false;
    QStringList FDropped;
};

// Why the figures of a design cannot be computed, naming what overflows
// when one thing alone does: the first of its largest values without which
// the figures can be computed, else the first kind of weapon without which
// they can (its values in the rules are too large for the design). A count
// is never blamed: without its items every figure changes. Only a few are
// tried, so that a design of many values costs a few computations more at
// the most.
QString FiguresError(const TVehicle& design, const EError& error)
{
    const QString text = S("The design's figures cannot be computed: ") + error.Message();
    const auto computes = [](TVehicle& trial) {
        try {
            ComputeFigures(trial);
            return true;
        } catch (const EError&) {
            return false;
        }
    };
    constexpr qsizetype Tries = 3;

    struct TCandidate {
        QString Section;
        QString Key;
        int Value;
    };
    QVector<TCandidate> largest;
    TVehicle copy = design;
    ForEachDesignValue(copy, [&](TDesignValue& v) {
        // The counts of weapons and accessories share their key.
        if (v.Value != 0 && v.Key != S(DesignKey::WeaponCount.Key))
            largest.append(TCandidate{v.Section, v.Key, v.Value});
    });
    std::stable_sort(largest.begin(), largest.end(),
                     [](const TCandidate& a, const TCandidate& b) { return qAbs(a.Value) > qAbs(b.Value); });
    for (const TCandidate& c : largest.mid(0, Tries)) {
        TVehicle trial = design;
        ForEachDesignValue(trial, [&](TDesignValue& v) {
            if (v.Section == c.Section && v.Key == c.Key)
                v.Value = 0;
        });
        if (computes(trial))
            return text + Format(S("\r\nThe value %d of [%s] %s is out of range"), {c.Value, c.Section, c.Key});
    }

    QStringList tried;
    for (int i = 0; i < design.WeaponCount() && tried.size() < Tries; ++i) {
        const QString kind = design.Weapons.Items[i].Abbreviation;
        if (tried.contains(kind))
            continue;
        tried << kind;
        TVehicle trial = design;
        for (int j = trial.WeaponCount() - 1; j >= 0; --j)
            if (trial.Weapons.Items[j].Abbreviation == kind)
                trial.DeleteWeapon(j);
        if (computes(trial))
            return text + Format(S("\r\nThe weapon '%s' of [Weapon_%d] makes them overflow: its values in the "
                                   "rules are too large for the design"),
                                 {kind, i});
    }
    return text;
}

// Writes a design in the order in which the sections and keys have always
// stood in a design file.
class TDesignWriter
{
public:
    TDesignWriter(TProfileFile& ini, const TVehicle& v) : Ini(ini), V(v) {}

    void Write()
    {
        WriteBodyAndEngines();
        WriteTires();
        WriteArmor();
        WriteWeapons();
        WriteAccessories();
        WriteCrew();
        Str(DesignKey::Name, V.Name);
        Str(DesignKey::Author, V.Author);
        Str(DesignKey::Comment, V.Comment);
    }

private:
    // A key of a section of its own, or of the numbered section given.
    void Str(const TDesignKey& key, const QString& value) { Str(SectionOf(key), key.Key, value); }
    void Str(const QString& section, const char* key, const QString& value) { Ini.WriteString(section, S(key), value); }
    void Int(const TDesignKey& key, int value) { Int(SectionOf(key), key.Key, value); }
    void Int(const QString& section, const char* key, int value) { Ini.WriteInteger(section, S(key), value); }
    void Bool(const TDesignKey& key, bool value) { Bool(SectionOf(key), key.Key, value); }
    void Bool(const QString& section, const char* key, bool value) { Ini.WriteBool(section, S(key), value); }

    template <typename TOwner, std::size_t N>
    void Flags(const QString& section, const TFlagKey<TOwner> (&keys)[N], const TOwner& owner)
    {
        for (const auto& [key, flag] : keys)
            Bool(section, key, owner.*flag);
    }

    void WriteBodyAndEngines()
    {
        Str(DesignKey::BodyType, V.Body.Name);
        Str(DesignKey::Chassis, V.Chassis.Name);
        Str(DesignKey::Suspension, V.Suspension.Name);
        Bool(DesignKey::Streamlined, V.Streamlined);
        Bool(DesignKey::CAFrame, V.CAFrame);
        Bool(DesignKey::Rollcage, V.Rollcage);

        const TCEngineType& plant = V.PowerCellEngine;
        Str(DesignKey::PlantType, plant.Name);
        Flags(S(DesignKey::PlantSection), PlantFlags, plant);
        Int(DesignKey::PlantISC, plant.ISC);

        const TGEngineType& gas = V.GasEngine;
        Str(DesignKey::GasEngineType, gas.Name);
        Str(DesignKey::TankType, V.GasTank.Name);
        Int(DesignKey::TankSize, V.TankSize);
        Flags(S(DesignKey::GasEngineSection), GasEngineFlags, gas);
        Int(DesignKey::GasEngineNO, gas.NO);

        Int(DesignKey::EngineCA, V.EngineCA);
        Bool(DesignKey::EngineCAFP, V.EngineCA_FP);
    }

    void WriteTires()
    {
        Str(DesignKey::FrontTires, V.TiresFront.Name);
        Flags(S(DesignKey::FrontTiresSection), TireFlags, V.TiresFront);
        Int(DesignKey::FrontGuards, V.GuardsFront);
        Int(DesignKey::FrontHubs, V.HubsFront);
        Str(DesignKey::RearTires, V.TiresRear.Name);
        Str(DesignKey::Axis, WheelLayoutToStr(V.Axis));
        Flags(S(DesignKey::RearTiresSection), TireFlags, V.TiresRear);
        Int(DesignKey::RearGuards, V.GuardsRear);
        Int(DesignKey::RearHubs, V.HubsRear);
    }

    void WriteArmor()
    {
        const TArmor& a = V.Armor;
        for (const auto& [key, points] : ArmorPoints)
            Int(S(DesignKey::ArmorSection), key, a.*points);
        Bool(DesignKey::Sloped, V.Sloped);
        Bool(DesignKey::ArmorFP, a.FP);
        Bool(DesignKey::ArmorLR, a.LR);
    }

    void WriteWeapons()
    {
        Int(DesignKey::Turret, V.Turret);
        Int(DesignKey::EWP, V.EWP);
        Bool(DesignKey::EWPFF, V.EWPFF);
        Bool(DesignKey::EWPR, V.EWPR);
        Int(DesignKey::RocketPlatform, V.RocketPlatform);
        Int(DesignKey::WeaponCount, V.WeaponCount());
        for (int i = 0; i < V.WeaponCount(); ++i) {
            const QString section = SectionOf(DesignKey::WeaponName, i);
            const TWeaponType& w = V.Weapons.Items[i];
            Str(section, DesignKey::WeaponName.Key, w.Abbreviation);
            Str(section, DesignKey::WeaponLocation.Key, LocationToStr(w.Location));
            Flags(section, WeaponFlags, w);
            Int(section, DesignKey::WeaponCA.Key, w.CA);
            Bool(section, DesignKey::WeaponCAFP.Key, w.CA_FP);
            Str(section, DesignKey::WeaponAmmo.Key, w.Ammo);
        }
    }

    void WriteAccessories()
    {
        int n = 0;
        for (const TEquipmentType& e : V.Equipment.Items) {
            if (e.Amount == 0)
                continue;
            const QString section = SectionOf(DesignKey::AccessoryNr, n);
            Int(section, DesignKey::AccessoryNr.Key, e.Nr);
            Int(section, DesignKey::AccessoryAmount.Key, e.Amount);
            Str(section, DesignKey::AccessoryInfo.Key, e.Info);
            // Older readers ignore the name; it finds the accessory again
            // when the table's numbers change.
            Str(section, DesignKey::AccessoryName.Key, e.Name);
            ++n;
        }
        Int(DesignKey::AccessoryCount, n);
    }

    void WriteCrew()
    {
        for (int k = 0; k < 2; ++k) {
            const QString section = SectionOf(DesignKey::Seat, k);
            const TCrewType& c = V.Crew[k];
            Bool(section, DesignKey::Seat.Key, c.Seat);
            Flags(section, CrewGearFlags, c);
            Str(section, DesignKey::HandGun.Key, c.HandGun);
            Bool(section, DesignKey::SeatCAFP.Key, c.CA_FP);
            Int(section, DesignKey::SeatCA.Key, c.CA);
        }
    }

    TProfileFile& Ini;
    const TVehicle& V;
};

} // namespace

namespace {

// Why Load would refuse the design once saved, as far as the design shows
// it; empty when it would open.
QString WhyUnopenable(TVehicle& design)
{
    if (const QString problems = DesignValueProblems(design); !problems.isEmpty())
        return problems;
    TVehicle trial = design;
    try {
        ComputeFigures(trial);
    } catch (const EError& e) {
        return FiguresError(design, e);
    }
    return QString();
}

QString NotSavedText(const QString& why)
{
    return S("The design was not saved, as its file would not open again:\r\n") + why;
}

} // namespace

QString WhyDesignFileUnreadable(const QString& FileName)
{
    // Designs were written for a file system that ignores letter case.
    const QString path = ResolvePath(FileName);
    const QFileInfo file(path);
    if (!file.exists())
        return Format(S("File '%s' not found"), {FileName});
    if (!file.isFile())
        return S("It is not a file");
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly)) {
        QString why = opened.errorString();
        if (!why.isEmpty())
            why[0] = why[0].toLower();
        return S("The file cannot be read: ") + why;
    }
    return QString();
}

bool TVehicle::Save(const QString& FileName)
{
    try {
        // What Open would refuse is not written: the file that stands there
        // stays as it was.
        if (const QString why = WhyUnopenable(*this); !why.isEmpty()) {
            ReportError(NotSavedText(why), S("Save"), 2);
            return false;
        }
        // A design file is written from scratch: nothing of an older file at
        // that place survives, and the older file stays whole until the new
        // one is complete.
        TProfileFile ini = TProfileFile::NewFile(FileName);
        TDesignWriter(ini, *this).Write();

        // The design browser's preview, computed afresh for the saved design.
        // The weight report runs before the figures that read its result.
        const auto write = [&ini](const TDesignKey& key, int value) {
            ini.WriteInteger(SectionOf(key), S(key.Key), value);
        };
        write(DesignKey::PreviewYear, GetYear(YearList));
        write(DesignKey::PreviewCost, GetCost(CostList));
        write(DesignKey::PreviewWeight, GetWeight(WeightList));
        write(DesignKey::PreviewHC, GetHC());
        write(DesignKey::PreviewMaxSpeed, GetTopSpeed());
        write(DesignKey::PreviewMaxAcc, GetAcceleration());
        write(DesignKey::PreviewRange, GetRange());

        const QByteArray bytes = ini.ToBytes();
        if (bytes.size() > LargestDesignFile) {
            ReportError(NotSavedText(Format(S("It would hold %d bytes, more than the %d a design file may hold"),
                                            {qint64(bytes.size()), LargestDesignFile})),
                        S("Save"), 2);
            return false;
        }
        // Open refuses a line holding a NUL, which only a text can bring.
        if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
            ReportError(NotSavedText(Format(S("Line %d would hold a NUL character"),
                                            {qint64(bytes.left(nul).count('\n') + 1)})),
                        S("Save"), 2);
            return false;
        }
        QString error;
        if (ini.Save(&error))
            return true;
        ReportError(error, S("Save"), 2);
    } catch (const std::exception& e) {
        ReportError(ExceptionText(e), S("Save"), 2);
    }
    return false;
}

void TVehicle::Load(const QString& FileName, QString& Err)
{
    Err.clear();
    try {
        Err = WhyDesignFileUnreadable(FileName);
        if (!Err.isEmpty())
            return;
        // Designs were written for a file system that ignores letter case.
        const QString path = ResolvePath(FileName);
        const QFileInfo file(path);
        if (file.size() > LargestDesignFile) {
            Err = QStringLiteral("The file holds %1 bytes, more than the %2 a design file may hold")
                      .arg(file.size())
                      .arg(LargestDesignFile);
            return;
        }
        if (file.size() == 0) {
            Err = S("The file is empty");
            return;
        }
        // Read into a new design, so that a file that fails half-way leaves
        // the open design as it was.
        TVehicle loaded;
        {
            const TGUILoadingScope loading;
            const TProfileFile ini(path);
            // A damaged byte would drop its line, and with it a part or a
            // text of the design, without a trace.
            if (ini.FirstLineWithNul() != 0) {
                Err = Format(S("Line %d of the file is damaged: it holds a NUL character"),
                             {int(ini.FirstLineWithNul())});
                return;
            }
            TDesignReader reader(ini, loaded, Err);
            if (!reader.Read())
                return;
            // A design whose figures cannot be computed could be neither
            // shown nor saved: it is refused like one that cannot be read.
            try {
                ComputeFigures(loaded);
            } catch (const EError& e) {
                Err = FiguresError(loaded, e);
                return;
            }
            // One report for the file, however many sections it concerns.
            const QString unknown = reader.UnknownAccessories();
            QStringList notes;
            if (const QString repeated = reader.RepeatedSections(); !repeated.isEmpty())
                notes << repeated;
            if (!unknown.isEmpty())
                notes << unknown;
            if (const QString dropped = reader.DroppedChoices(); !dropped.isEmpty())
                notes << dropped;
            if (reader.IgnoredComponentArmor())
                notes << IgnoredComponentArmorText;
            if (const QStringList cut = loaded.KeepRanges(); !cut.isEmpty())
                notes << S("These values of the file were cut to their ranges:\r\n") + cut.join(S("\r\n"));
            if (!notes.isEmpty())
                ReportError(notes.join(S("\r\n")), unknown.isEmpty() ? S("Load") : reader.UnknownAccessoryPlace(), 2);
        }
        *this = loaded;
    } catch (const std::exception& e) {
        Err = S("Error in function 'Load': ") + ExceptionText(e);
    }
}
