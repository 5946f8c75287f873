#pragma once
// Small rules shared by the statistics, the race and the daily challenge: how a stored count
// is read, how a share becomes a whole percentage and a bar, how seconds are written.
#include <cstddef>
#include <string>

#include "engine/platform/json.h"
#include "engine/scene/object.h"

namespace records {

// Element `index` of a stored array as a count: a number or numeric text, and 0 for anything
// else, a missing element or a negative value (a count below zero would divide by zero later).
int StoredCount(const engine::Json& array, std::size_t index);

// a + b for counts, stopping at the largest int instead of wrapping round.
int AddCapped(int a, int b);

// part ÷ whole × 100, worked out in single precision and brought to the nearest integer with
// halves going to the even one (1 of 8 is 12, 7 of 8 is 88); 0 for an empty whole, and
// never outside 0 to 100.
int PercentOf(int part, int whole);

// Shows `percent` of `fullWidth` on a bar that grows from its left edge: hidden at 0,
// otherwise at least 40 wide so that a small share can still be seen. The height stays.
void ShowPercentageBar(engine::Object* bar, int percent, float fullWidth);

// Seconds as "m : ss" (minutes not padded, "3 : 07"); "0 : 00" for none.
std::string MinutesSecondsText(int seconds);

}  // namespace records
