#pragma once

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
};

std::string_view ServiceTextOf(TextLanguage language, ServiceText text);
