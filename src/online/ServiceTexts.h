#pragma once

#include <string>
#include <string_view>

#include "text/TextTable.h"

// Texts of the local game services' own screens, which the text table lacks,
// in the table's three languages.
enum class ServiceText {
    PotionsUsed,
    BestStage,
    BestBall,
    Hidden,
    Unlocked,
    NoScore,
    Restore,
    Close,
    YourRank,
    Top,
    Link,
    LinkCodeHeading,
    LinkCodeValid,
    LinkCodeUse,
    LinkNeedsServer,
    LinkUnreachable,
    LinkEnter,
    LinkDelete,
    LinkAccept,
    LinkDone,
    LinkRefused,
};

std::string_view ServiceTextOf(TextLanguage language, ServiceText text);

// What became of a press of a service button, told to the player in the
// short message the shops use.
enum class ServiceOutcome {
    Restored,
    NothingToRestore,
    AlreadyRestored,
    CouldNotReach,
};

// `stageLevel` is the restored one, written as the stage panel writes it.
std::string ServiceOutcomeText(TextLanguage language, ServiceOutcome outcome, int stageLevel = 0);
