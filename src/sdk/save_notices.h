#pragma once

namespace Sdk {

// From now to the end of the run, tells the player through the toast what becomes of their saved
// progress: a damaged file set aside, saving that stops (and why), and saving that works again.
void TellSaveNotices();

}  // namespace Sdk
