#pragma once

#include "model/DesignChoices.h"
#include "model/Vehicle.h"

#include <QString>

#include <vector>

// A design of the loaded rules that holds every set of the choices' table at
// least once: a body of four wheels on six, every roof add-on, every
// gas-engine option on an engine that takes no supercharger, Plasticore
// tires with every option, every weapon of the rules with every option and
// an ammunition it does not take where there is one, and both seats with
// all their gear and a hand weapon the rules do not know.
TVehicle HoldingEveryChoiceClash();

// One set of the table as a design holds it.
struct TChoiceSet {
    std::vector<TDesignChoice> Choices;
    QString Why;
    QString Text;
    QString Dropped;
    bool Refused;
};

// The sets the design holds, in the order the table visits them.
std::vector<TChoiceSet> ChoiceSets(TVehicle V);
