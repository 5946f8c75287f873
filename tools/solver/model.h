#pragma once
// The search and the deal tools speak in the klondike model's terms.
#include "klondike/move.h"
#include "klondike/position.h"

namespace solver {

using namespace klondike;
using klondike::to_string;  // the moves' beside the solver's own to_string(Answer)

}  // namespace solver
