#pragma once

#include "core/Prelude.h"

// Showing a location's stars, and what is missing of them.
namespace fennow {

/// Each image is one star, filled as far as the value reaches.
void FillStars(const std::vector<Ref<Image>>& stars, float value);

/// Stars are granted in whole tenths; this undoes what adding them up has lost. 0 for a location never completed.
int StarsInTenths(float stars);
/// Their share of all that can be earned, such as "26%".
std::string StarsAsPercent(float stars);

/// A localised text with its written-out star characters turned into real ones.
std::string WithStars(const std::string& text);

/// The location after this one asks for more stars than this one has.
bool IsNextLocationShortOfStars(const std::string& location);
/// How many more, as a localised sentence.
std::string MissingStarsText(const std::string& location);

} // namespace fennow
