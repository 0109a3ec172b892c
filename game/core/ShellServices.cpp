#include "core/ShellServices.h"

// Stand-ins until the save machinery and the sound manager land: the shell's
// calls are in place and do nothing yet.
namespace kelto {

void ShellServices::checkSaveVersion(int) {}
void ShellServices::loadGameProgress() {}
void ShellServices::captureAndSaveProgress() {}
void ShellServices::muteAllSuspend() {}
void ShellServices::unmuteAllSuspend() {}

} // namespace kelto
