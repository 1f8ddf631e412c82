#include "StageTwoFixture.h"

#include "import/BuildDesign.h"
#include "import/CrewRecogniser.h"
#include "import/ImportResult.h"
#include "model/Global.h"

namespace {

using CrewHandWeapons = StageTwo;

// How a hand weapon may be written: its name, its abbreviation, or a short
// form of the crew table.
struct THandWeaponText {
    QString Name;
    QString Written;
};

QVector<THandWeaponText> HandWeaponTexts()
{
    QVector<THandWeaponText> Texts;
    for (const THandGunType& Gun : HandGunTypes.Items) {
        Texts.append({Gun.Name, Gun.Name});
        Texts.append({Gun.Name, Gun.Abbreviation});
    }
    Texts.append({QStringLiteral("Heavy Pistol"), QStringLiteral("H Pistol")});
    Texts.append({QStringLiteral("Gauss Rifle"), QStringLiteral("G Rifle")});
    Texts.append({QStringLiteral("Portable Flamethrower"), QStringLiteral("portable ft")});
    return Texts;
}

// A seat holds one hand weapon. Of two named for one seat the first written
// is read onto it, in every place the seat's gear is listed, with or without
// body armor beside them, whatever separates them; the other stays in the
// leftovers as it was written, never read as another part.
TEST_F(CrewHandWeapons, ASecondHandWeaponOfASeatIsLeftToTheUser)
{
    const QVector<THandWeaponText> Texts = HandWeaponTexts();
    // %1 the seat's gear list as written; the seat the gear belongs to.
    const struct {
        const char* Block;
        int Seat;
    } Seats[] = {
        {"Driver (%1), Gunner, front: MG", 0},
        {"Driver, Gunner (%1), front: MG", 1},
        {"Driver and Gunner (%1), front: MG", 2},
        {"Driver, %1, Gunner (Gas Mask), front: MG", 0},
        {"Driver, Gunner, %1, front: MG", 1},
        {"Driver and Gunner: %1, front: MG", 2},
    };
    // %1 and %2 the two hand weapons.
    const char* const Lists[] = {"%1, %2", "%1; %2", "%1,\n%2", "Body Armor, %1, %2", "%1, Body Armor, %2",
                                 "%1, %2, Body Armor", "%1,\nBody Armor,\n%2"};
    int Pair = 0;
    for (const THandWeaponText& First : Texts)
        for (const THandWeaponText& Second : Texts) {
            if (First.Name == Second.Name)
                continue;
            // Every seat and list for every pair would repeat itself; each
            // pair takes the next of them in turn, so that every seat meets
            // every list over many pairs.
            const auto& Seat = Seats[Pair % std::size(Seats)];
            const QString List = QLatin1String(Lists[(Pair / std::size(Seats)) % std::size(Lists)]);
            ++Pair;
            const QString Text = QStringLiteral("Gadfly by Uma\nSedan, Light Chassis, %1, Armor F10")
                                     .arg(QString(QLatin1String(Seat.Block)).arg(List.arg(First.Written, Second.Written)));
            TImportResult Out;
            ImportDescription(Text, Out);
            const std::string Shown = Text.toStdString() + "\n" + Out.Result.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Out.Leftovers, HandWeaponNotTakenNote + Second.Written) << Shown;
            // The weapon block holds the machine gun alone.
            EXPECT_EQ(Out.Result.mid(Out.Result.indexOf(QStringLiteral("* Weapons: "))),
                      QStringList({QStringLiteral("* Weapons: "), QStringLiteral("front:  Machine Gun")}))
                << Shown;
            THeadlessMain Main;
            AcceptImport(Out.Result, Main);
            const bool BodyArmor = List.contains(QLatin1String("Body Armor"));
            for (int I = 0; I < 2; ++I) {
                const bool Holds = Seat.Seat == 2 || Seat.Seat == I;
                EXPECT_EQ(Main.Design.Crew[I].HandGun, Holds ? First.Name : QString()) << Shown;
                EXPECT_EQ(Main.Design.Crew[I].BodyArmor, Holds && BodyArmor) << Shown;
            }
        }
}

// One hand weapon named twice, by name and by abbreviation, is one: nothing
// is left over. A hand weapon for each seat is each seat's own.
TEST_F(CrewHandWeapons, OneHandWeaponPerSeatIsReadWhole)
{
    const struct {
        const char* Text;
        const char* Crew;
    } Cases[] = {
        {"Driver (Heavy Pistol, HP), Gunner (SMG)", "Driver: Heavy Pistol\r\nGunner: Submachine Gun"},
        {"Driver, hp, Heavy Pistol, Gunner, Shotgun", "Driver: Heavy Pistol\r\nGunner: Shotgun"},
        {"Driver (Body Armor, Shotgun), Gunner (Body Armor, Double-Barreled Shotgun)",
         "Driver: Body Armor, Shotgun\r\nGunner: Double-Barreled Shotgun, Body Armor"},
    };
    for (const auto& Case : Cases) {
        QString S = QLatin1String(Case.Text);
        QStringList SetAside;
        EXPECT_EQ(ParseCrew(S, &SetAside).toStdString(), Case.Crew) << Case.Text;
        EXPECT_EQ(S.toStdString(), "") << Case.Text;
        EXPECT_TRUE(SetAside.isEmpty()) << Case.Text;
    }
}

// Two hand weapons joined by "and" or "&" in one piece of the list: the
// first written is the seat's, the other is left with its note, the joiner
// with neither.
TEST_F(CrewHandWeapons, TwoHandWeaponsJoinedInOnePiece)
{
    for (const char* Joiner : {"and", "AND", "&"})
        for (const char* Seat : {"Driver (%1), Gunner", "Driver, Gunner (%1)", "Driver, Gunner, %1",
                                 "Driver and Gunner: %1"})
            for (const char* Pair : {"Light Pistol %1 Gauss Rifle", "Laser Rifle %1 Hand Grenade"}) {
                const QString List = QString(QLatin1String(Pair)).arg(QLatin1String(Joiner));
                QString S = QString(QLatin1String(Seat)).arg(List);
                const QString Text = S;
                QStringList SetAside;
                const QString Crew = ParseCrew(S, &SetAside);
                const QString Second = List.mid(List.indexOf(QLatin1String(Joiner)) + qstrlen(Joiner) + 1);
                const QString First = List.left(List.indexOf(QLatin1String(Joiner)) - 1);
                EXPECT_TRUE(Crew.contains(QStringLiteral(": ") + First)) << Text.toStdString() << "\n" << Crew.toStdString();
                EXPECT_EQ(SetAside, QStringList(HandWeaponNotTakenNote + Second)) << Text.toStdString();
                EXPECT_EQ(S.toStdString(), "") << Text.toStdString();
            }
}

} // namespace
