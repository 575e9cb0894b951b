#pragma once

#include "session/app_state.h"
#include "ui/ui.h"

namespace kelvaro {

void FixtureBuilder(AppState& state, Ui& ui);

}  // namespace kelvaro
