/*
 * Tests the crew and weapon recognisers of the import. Each table row gives ParseCrew or
 * ParseWeapons a text, and the parser returns the result lines it read and shortens the text to
 * what it did not take. The returned value and the remainder are checked separately, so a row
 * fails when a part is misread and also when text is taken or left wrongly. One test instead runs
 * the whole ImportDescription on a small stat block. It checks that the high-res targeting
 * computer, in every spelling, letter case and line wrap, ends up whole on the driver's crew line
 * with nothing left over.
 */
#include "StageTwoFixture.h"

#include "import/CrewRecogniser.h"
#include "import/ImportResult.h"
#include "import/TextSearch.h"
#include "import/WeaponRecogniser.h"

namespace {

// One row: the input text, the lines the parser should return, and the text it should leave after
// taking its part.
struct TRecogniserCase {
    const char* Text;
    const char* Value;
    const char* Remains;
};

using CrewRecogniser = StageTwo;

// Rows show that abbreviations (BA, GM) are expanded and that a part named twice is read once. A
// gunner with no driver before it reads nothing and leaves the text whole, and an empty bracket
// stays behind.
TEST_F(CrewRecogniser, ReadsSeatsAndGear)
{
    const TRecogniserCase Cases[] = {
        {"Driver, Gunner (Body Armor, Submachine Gun), Two-space Rocket Platform",
         "Driver: \r\nGunner: Submachine Gun, Body Armor", "Two-space Rocket Platform"},
        {"Driver (Body Armor, Gas Mask), front: MG", "Driver: Body Armor, Gas Mask", "front: MG"},
        {"Driver and Gunner: Improved Body Armor, front: MG", "Driver and Gunner: Improved Body Armor", "front: MG"},
        {"Driver, Gas Mask, BA, Spoiler", "Driver: Gas Mask, Body Armor", "Spoiler"},
        {"Driver (Gas Mask, GM)", "Driver: Gas Mask", ""},
        {"Driver (Fire Extinguisher, Portable Fire Extinguisher)", "Driver: Portable Fire Extinguisher", ""},
        // A seat holds one hand weapon, the first written; the other stays
        // in the text.
        {"Driver (Micro, H Pistol)", "Driver: Portable Micromissile Launchen", "H Pistol"},
        {"Driver (H Pistol)", "Driver: Heavy Pistol", ""},
        {"Driver, Cargo", "Driver: ", "Cargo"},
        {"Gunner (Body Armor)", "", "Gunner (Body Armor)"},
        {"Driver ()", "Driver: ", "()"},
    };
    // S is shortened in place by the parser, so after the call it holds the remainder that the
    // next check compares.
    for (const TRecogniserCase& Case : Cases) {
        QString S = QLatin1String(Case.Text);
        EXPECT_EQ(ParseCrew(S).toStdString(), Case.Value) << Case.Text;
        EXPECT_EQ(S.toStdString(), Case.Remains) << Case.Text;
    }
}

// The high-res targeting computer under its own name, in every spelling and
// case, in a bracket or a plain list, wrapped at any blank of it: read whole,
// nothing of the name left behind.
TEST_F(CrewRecogniser, TheHighResComputerIsReadWholeInEverySpelling)
{
    // 6 spellings × 3 seat layouts × 3 letter cases make 54 names, and each is tried unwrapped and
    // then wrapped at every blank.
    for (const char* Spelling : {"High-Res", "High Res", "HighRes", "Hi-Res", "Hi Res", "HiRes"})
        for (const char* Seat : {"Driver (Gas Mask, %1)", "Driver, Gas Mask, %1", "Driver (%1)"})
            for (int Case = 0; Case < 3; ++Case) {
                QString Name = QLatin1String(Spelling) + QStringLiteral(" Targeting Computer");
                // Case 0 keeps the mixed case, case 1 is all upper case and case 2 is all lower
                // case.
                Name = Case == 1 ? Name.toUpper() : Case == 2 ? Name.toLower() : Name;
                // Unwrapped, then wrapped at each blank in turn.
                QVector<qsizetype> Breaks = {-1};
                // Breaks starts with -1 for the unwrapped form and then gets the index of each
                // blank. For "High Res Targeting Computer" that is 4, 8 and 18, giving four texts.
                for (qsizetype I = 0; I < Name.size(); ++I)
                    if (Name[I] == QLatin1Char(' '))
                        Breaks << I;
                for (const qsizetype Break : Breaks) {
                    QString Wrapped = Name;
                    if (Break >= 0)
                        Wrapped[Break] = QLatin1Char('\n');
                    // The seat text is placed in a small stat block with a name line, body,
                    // chassis and a machine gun, so that the full import reads the crew among
                    // other parts.
                    const QString Text = QStringLiteral("Gadfly by Uma\nSedan, Light Chassis, %1, front: MG")
                                             .arg(QString(QLatin1String(Seat)).arg(Wrapped));
                    TImportResult Out;
                    ImportDescription(Text, Out);
                    const std::string Shown = Text.toStdString() + "\n" + Out.Result.join(QLatin1Char('\n')).toStdString();
                    // filter keeps the result lines that hold the driver's crew prefix. value(0)
                    // gives an empty string when there are none, so a missing crew line fails the
                    // check rather than reading past the list.
                    EXPECT_TRUE(Out.Result.filter(QStringLiteral("* Crew: Driver: ")).value(0).contains(
                        QStringLiteral("High-Res Targeting Computer")))
                        << Shown;
                    // Empty leftovers show that no word of the name, wrapped or not, was left
                    // unread.
                    EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown;
                }
            }
}

using WeaponRecogniser = StageTwo;

// ParseWeapons returns a "* Weapons:" block of "location:  item" lines, followed by a "*
// Equipment:" block when add-ons are found. When there is equipment but no weapon, the result
// opens with "# No weapons found!".
TEST_F(WeaponRecogniser, ReadsWeaponsAndAccessories)
{
    // Worked row: "front: 3 MG (AP, AP, +2 Ammo)" gives three guns loaded AP, AP and "-" for the
    // third, with the +2 magazine count kept beside them.
    const TRecogniserCase Cases[] = {
        {"3 Heavy Rockets front", "* Weapons: \r\nfront:  3x Heavy Rocket\r\n", ""},
        {"front: 2 MG (AP, AP)", "* Weapons: \r\nfront:  2x Machine Gun (Ammo: AP)\r\n", ""},
        {"back: MD (+Ammo), left: SmD", "* Weapons: \r\nback:  Minedropper (+Ammo)\r\nleft:  Smoke Discharger\r\n", ""},
        {"MG, +SWC", "* Weapons: \r\nfront:  Machine Gun (+SWC)\r\n", ""},
        {"+SWC, MG", "* Weapons: \r\nfront:  Machine Gun\r\n", "+SWC"},
        {"in turret: IR L+HRSWC", "* Weapons: \r\nturret:  Laser (IR) (+HRSWC)\r\n", ""},
        {"back: 2 Pulse LL", "* Weapons: \r\nback:  2x Light Laser (Pulse)\r\n", ""},
        {"back: SD, in turret: IR Pulse L+HRSWC , on EWP: LtR",
         "* Weapons: \r\nback:  Spikedropper\r\nturret:  Laser (IR) (Pulse) (+HRSWC)\r\newp:  Light Rocket\r\n", ""},
        // One magazine for a group of three, loads for two of them.
        {"front: 3 MG (AP, AP, +2 Ammo), left: 2 AC (HEAT, +Ammo)",
         "* Weapons: \r\nfront:  3x Machine Gun (Ammo: AP, AP, -) (+2 Ammo)\r\nleft:  2x Autocannon (Ammo: HEAT, -) "
         "(+1 Ammo)\r\n",
         ""},
        {"MG with APE ammo", "* Weapons: \r\nfront:  Machine Gun (Ammo: APe)\r\n", ""},
        {"MG front extra magazine", "* Weapons: \r\nfront:  Machine Gun (+Ammo)\r\n", ""},
        {"2-space turret", "# No weapons found!\r\n* Equipment: \r\nTwo-space Turret\r\n", ""},
        {"0-space turret", "# No weapons found!\r\n* Equipment: \r\nZero-space Turret\r\n", ""},
        {"2-space Rocket EWP (10 pt)", "# No weapons found!\r\n* Equipment: \r\nTwo-space  Rocket  (10 pt) EWP\r\n", ""},
        {"Two-space Rocket Platform", "# No weapons found!\r\n* Equipment: \r\nTwo-space  Rocket Platform \r\n", ""},
        {"2 Bumper Triggers", "# No weapons found!\r\n* Equipment: \r\nBumper Trigger Front\r\nBumper Trigger Back\r\n", ""},
        {"back: Bumper Trigger", "# No weapons found!\r\n* Equipment: \r\nBumper Trigger Back\r\n", ""},
        {"2x Bumper Spikes (front), Spoiler", "# No weapons found!\r\n* Equipment: \r\n2x Bumper Spikes (front)\r\nSpoiler\r\n", ""},
        // Armor points are no count, and a location word serves the weapons
        // listed after it.
        {"One-Space Side Rocket EWP (4 pt)", "# No weapons found!\r\n* Equipment: \r\nOne-space  Side Rocket  (4 pt) EWP\r\n", ""},
        {"turret: L+HRSWC (3 pt FP CA)", "* Weapons: \r\nturret:  Laser (+HRSWC) (3 pt FP CA)\r\n", ""},
        {"back: FT, MD, left: SmD", "* Weapons: \r\nback:  Flamethrower\r\nback:  Minedropper\r\nleft:  Smoke Discharger\r\n", ""},
        // A turret without a size is the place of what it names.
        {"MG in turret, Turret Spoiler", "* Weapons: \r\nturret:  Machine Gun\r\n* Equipment: \r\nSpoiler\r\n", ""},
        {"Turret, Two-space turret", "# No weapons found!\r\n* Equipment: \r\nTwo-space Turret\r\n", "Turret"},
        // An add-on item names the weapon it holds; a pod without a size
        // names no pod.
        {"Two-space Turret (2 HR), One-space Top Rocket EWP (MR)",
         "* Weapons: \r\nturret:  2x Heavy Rocket\r\newp:  Medium Rocket\r\n* Equipment: \r\nTwo-space Turret\r\n"
         "One-space  Top Rocket  EWP\r\n",
         ""},
        {"Top Rocket EWP", "", "Top Rocket EWP"},
        // Top and Side name the pod, not a place.
        {"One-space Top Rocket EWP, Two-space Side EWP",
         "# No weapons found!\r\n* Equipment: \r\nOne-space  Top Rocket  EWP\r\nTwo-space  Side  EWP\r\n", ""},
        {"front: 4 MG (AP, +Ammo)", "* Weapons: \r\nfront:  4x Machine Gun (Ammo: AP, -) (+1 Ammo)\r\n", ""},
        {"front: 99999999 MG (AP)", "* Weapons: \r\nfront:  99999999x Machine Gun (Ammo: AP, -)\r\n", ""},
        // The 2 of N2O is no count.
        {"front: N2O", "", "front: N2O"},
        {"Weight", "", "Weight"},
        {"", "", ""},
        {",,, ;;; ...", "", ""},
    };
    // As with the crew rows, S is shortened in place, and what remains is checked against Remains.
    for (const TRecogniserCase& Case : Cases) {
        QString S = QLatin1String(Case.Text);
        EXPECT_EQ(ParseWeapons(S).toStdString(), Case.Value) << Case.Text;
        EXPECT_EQ(S.toStdString(), Case.Remains) << Case.Text;
    }
}

} // namespace
