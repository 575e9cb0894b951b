// A screen for the tests of the drawing and input layer: a canvas, a
// recording platform and a scripted Ui over them, without a season or a
// shell (tests/support/test_app.h holds the whole program).
#pragma once

#include <utility>
#include <vector>

#include "ui/canvas.h"
#include "ui/input.h"
#include "ui/recording_platform.h"
#include "ui/ui.h"

namespace kelvaro::testing {

// `PlatformType` is the recording platform or one derived from it; the
// arguments go to its constructor.
template <typename PlatformType>
struct ScreenOn {
  Canvas canvas;
  PlatformType platform;
  Ui ui{canvas, platform};

  template <typename... Arguments>
  explicit ScreenOn(Arguments&&... arguments) : platform(std::forward<Arguments>(arguments)...) {
    ui.setScripted(true);
  }

  void script(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) ui.script(event);
  }
};

using TestScreen = ScreenOn<RecordingPlatform>;

}  // namespace kelvaro::testing
