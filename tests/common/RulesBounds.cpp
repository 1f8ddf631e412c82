/*
 * Lists every numeric value of every rules table and writes probe copies of the shipped rules
 * files whose added items hold those values at their bounds. It then reads those copies into the
 * program-wide tables and fits the probe items onto a design. RulesNumbers drives both ProbeNames
 * and WriteProbeTables, so the names the tests expect match the items written. ReadProbeTables
 * must run before FitProbe, which looks items up by those names.
 */
#include "RulesBounds.h"

#include "RecordingErrorSink.h"
#include "WorkingFolder.h"

#include "model/Global.h"
#include "model/RulesReaders.h"
#include "model/Vehicle.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

QString BaseName(TRulesKind kind)
{
    return QLatin1String(RulesFile(kind).BaseName);
}

QString TRulesNumber::Name() const
{
    return QLatin1String(Key.Key) + (Adds ? QStringLiteral(" adds") : QString());
}

// Text and flag keys hold no number and are skipped; a damage key gives two entries, its dice and
// its adds, so it is probed twice.
QVector<TRulesNumber> RulesNumbers()
{
    QVector<TRulesNumber> numbers;
    for (int k = 0; k < RulesKindCount; ++k) {
        const auto kind = static_cast<TRulesKind>(k);
        for (const TRulesKey& key : RulesFile(kind).Keys) {
            if (key.Kind == TRulesValue::Text || key.Kind == TRulesValue::Flag)
                continue;
            numbers.append({kind, key, false});
            if (key.Kind == TRulesValue::Damage)
                numbers.append({kind, key, true});
        }
    }
    return numbers;
}

// The first notation is the one the probe items are written with. For example, adds of -2 give
// "-2", "2d6-2" and "1D-2"; at 3 the plus is put in: "2d6+3".
QStringList Notations(const TRulesNumber& number, qint64 value)
{
    const QString n = QString::number(value);
    const QString signedN = value < 0 ? n : QLatin1Char('+') + n;
    switch (number.Key.Kind) {
    case TRulesValue::Effect:
        return {QStringLiteral("A ") + n, QStringLiteral("burst ") + n};
    case TRulesValue::Damage:
        if (number.Adds)
            return {n, QStringLiteral("2d6") + signedN, QStringLiteral("1D") + signedN};
        return {n + QStringLiteral("d6"), n + QStringLiteral("D6+1"), n + QStringLiteral("d")};
    case TRulesValue::Objects:
        return {n, QStringLiteral("up") + n};
    case TRulesValue::AmmoAdds:
        return {signedN, n};
    case TRulesValue::Decimal:
        return {n, n + QStringLiteral(".0")};
    default:
        return {n};
    }
}

namespace {

QString ProbeName(const QString& what, bool highest)
{
    return QStringLiteral("Probe %1 %2").arg(what, highest ? QStringLiteral("highest") : QStringLiteral("lowest"));
}

// The value of a damage at its dice's and its adds' bound.
QString DamageAt(const TRulesKey& key, bool highest)
{
    // With dice bounds 1..8 and adds bounds -3..5, this gives "1d6-3" at the lowest and "8d6+5" at
    // the highest; a negative adds brings its own minus, so no plus is put in.
    const auto dice = qint64(highest ? key.Bounds.Highest : key.Bounds.Lowest);
    const auto adds = qint64(highest ? key.Adds.Highest : key.Adds.Lowest);
    return QStringLiteral("%1d6%2%3").arg(dice).arg(adds < 0 ? QString() : QStringLiteral("+")).arg(adds);
}

} // namespace

QStringList ProbeNames(TRulesKind kind)
{
    QStringList names;
    // Lowest items come first, each table's numbers followed by its all-numbers item, the same
    // order WriteProbeTables appends them in.
    for (const bool highest : {false, true}) {
        for (const TRulesNumber& number : RulesNumbers()) {
            if (number.Kind == kind)
                names.append(ProbeName(number.Name(), highest));
        }
        names.append(ProbeName(QStringLiteral("all"), highest));
    }
    return names;
}

void WriteProbeTables(const QString& folder)
{
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Data")));
    for (int k = 0; k < RulesKindCount; ++k) {
        const auto kind = static_cast<TRulesKind>(k);
        const QString name = QStringLiteral("Data/%1.txt").arg(BaseName(kind));
        const QString shipped = QStringLiteral(RIGSMITH_RUNTIME_DIR "/") + name;
        const TProfileFile file(shipped);
        // Index 1 of the section list is the item copied for every probe; the test stops when
        // there is none.
        const QString first = file.ReadSections().value(1);
        ASSERT_FALSE(first.isEmpty()) << name.toStdString();
        QFile source(shipped);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // The added line break keeps the first probe header on its own line when the shipped file
        // does not end with one.
        QByteArray text = source.readAll() + "\r\n";
        // item appends one section named probe, holding each key of the copied item. Abbreviation
        // is replaced by the probe name, and valueOf may replace any other value.
        const auto item = [&](const QString& probe, const auto& valueOf) {
            text += QStringLiteral("[%1]\r\n").arg(probe).toUtf8();
            for (const QString& key : file.ReadSection(first)) {
                QString value = file.ReadString(first, key, QString());
                if (key == QLatin1String("Abbreviation"))
                    value = probe;
                valueOf(key, value);
                text += QStringLiteral("%1=%2\r\n").arg(key, value).toUtf8();
            }
            // A key the first item leaves out is probed all the same.
            for (const TRulesKey& key : RulesFile(kind).Keys) {
                QString value;
                if (!file.ValueExists(first, QLatin1String(key.Key)) && valueOf(QLatin1String(key.Key), value))
                    text += QStringLiteral("%1=%2\r\n").arg(QLatin1String(key.Key), value).toUtf8();
            }
        };
        for (const bool highest : {false, true}) {
            for (const TRulesNumber& number : RulesNumbers()) {
                if (number.Kind != kind)
                    continue;
                // Each single-number item changes only its own key and leaves every other key as
                // the copied item has it.
                const auto at = qint64(highest ? number.Bounds().Highest : number.Bounds().Lowest);
                item(ProbeName(number.Name(), highest), [&](const QString& key, QString& value) {
                    if (key != QLatin1String(number.Key.Key))
                        return false;
                    value = Notations(number, at).front();
                    return true;
                });
            }
            // The all item sets every number key of the table at once; a damage key takes its dice
            // and its adds at the same bound through DamageAt, so it needs no separate adds entry.
            item(ProbeName(QStringLiteral("all"), highest), [&](const QString& key, QString& value) {
                for (const TRulesKey& entry : RulesFile(kind).Keys) {
                    if (key != QLatin1String(entry.Key) || entry.Kind == TRulesValue::Text
                        || entry.Kind == TRulesValue::Flag)
                        continue;
                    const TRulesNumber number{kind, entry, false};
                    value = entry.Kind == TRulesValue::Damage
                        ? DamageAt(entry, highest)
                        : Notations(number, qint64(highest ? entry.Bounds.Highest : entry.Bounds.Lowest)).front();
                    return true;
                }
                return false;
            });
        }
        QFile probes(QDir(folder).filePath(name));
        ASSERT_TRUE(probes.open(QIODevice::WriteOnly));
        probes.write(text);
    }
}

void ReadProbeTables()
{
    // Static keeps the folder, and so the files, until the test program ends; each call writes the
    // files again into that same folder.
    static QTemporaryDir probes;
    WriteProbeTables(probes.path());
    // ReadAllTypes reads while folder is in scope; any text the error sink records fails the
    // expectation, with all the texts joined.
    const TWorkingFolder folder(probes.path());
    TRecordingErrorSink errors;
    ReadAllTypes();
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(QLatin1Char('\n')).toStdString();
}

namespace {

template <typename TItem>
TItem Probe(const TRulesTable<TItem>& table, const QString& name)
{
    // A missing name fails the test but still returns a default item, so the caller goes on.
    const auto found = std::find_if(table.Items.begin(), table.Items.end(),
                                    [&name](const TItem& item) { return item.Name == name; });
    EXPECT_NE(found, table.Items.end()) << name.toStdString();
    return found == table.Items.end() ? TItem() : *found;
}

void MountAtFront(TVehicle& vehicle, TWeaponType weapon)
{
    weapon.Location = locFront;
    int index = 0;
    vehicle.AddWeapon(weapon, index);
}

} // namespace

void FitProbe(TVehicle& vehicle, TRulesKind kind, const QString& name)
{
    switch (kind) {
    case rkBodies: vehicle.Body = Probe(BodyTypes, name); break;
    case rkChassis: vehicle.Chassis = Probe(ChassisTypes, name); break;
    case rkSuspensions: vehicle.Suspension = Probe(SuspensionTypes, name); break;
    case rkCEngines: vehicle.PowerCellEngine = Probe(CEngineTypes, name); break;
    case rkGEngines: vehicle.GasEngine = Probe(GEngineTypes, name); break;
    case rkGasTanks: vehicle.GasTank = Probe(GasTankTypes, name); break;
    case rkTires:
        vehicle.TiresFront = Probe(TireTypes, name);
        vehicle.TiresRear = vehicle.TiresFront;
        break;
    case rkWeapons: MountAtFront(vehicle, Probe(WeaponTypes, name)); break;
    case rkAmmo: {
        // Ammunition is tried on the first weapon of the table, or on a default weapon when the
        // table is empty.
        TWeaponType weapon = WeaponTypes.Items.value(0);
        weapon.Ammo = Probe(AmmoTypes, name).Abbreviation;
        MountAtFront(vehicle, weapon);
        break;
    }
    // The second seat is taken so that both crew carry the gun, and CrewBuffer receives a copy of
    // the whole crew.
    case rkHandGuns:
        vehicle.Crew[0].HandGun = Probe(HandGunTypes, name).Name;
        vehicle.Crew[1].Seat = true;
        vehicle.Crew[1].HandGun = vehicle.Crew[0].HandGun;
        CrewBuffer = vehicle.Crew;
        break;
    case rkAccessories: {
        TEquipmentType accessory = Probe(EquipmentTypes, name);
        // An accessory whose MaxAmt is below 1 is still fitted once.
        accessory.Amount = std::max(accessory.MaxAmt, 1);
        accessory.Installed = true;
        vehicle.Equipment.Items.append(accessory);
        break;
    }
    // RulesKindCount is the count of kinds, not a table; naming it keeps the switch covering every
    // enumerator.
    case RulesKindCount: break;
    }
}
