#pragma once
// The report screens on a scripted terminal, with a recording user interaction for the
// commands that the dialogs hand their work to.

#include "common/screen_test.h"
#include "core/support/recording_interaction.h"

namespace gw::test {

using testing::CountingToneDevice;
using testing::ProbeTerminal;
using testing::subviewBounds;

class ScreenTest : public testing::ScreenTest {
protected:
    RecordingInteraction ui;
};

} // namespace gw::test
