/*
 * Passes the root's requests straight on to the version manager, the progress manager and the
 * sound manager, holding no state of its own.
 */
#include "shell/ShellServices.h"

#include "progress/KeltoProgressManager.h"
#include "save/KeltoVersionManager.h"
#include "sound/SoundManager.h"

namespace kelto {

void ShellServices::checkSaveVersion(int currentVersion) {
    // The wipe is handed over as a callback, so the version manager decides whether it runs and
    // this method does not learn the outcome.
    KeltoVersionManager::getInstance().Versioning(currentVersion,
                                                  [] { KeltoProgressManager::getInstance().wipeProgress(); });
}
void ShellServices::loadGameProgress() { KeltoProgressManager::getInstance().loadGameProgress(); }
void ShellServices::captureAndSaveProgress() { KeltoProgressManager::getInstance().captureAndSaveGameProgress(); }
void ShellServices::muteAllSuspend() { SoundManager::muteAllSuspend(); }
void ShellServices::unmuteAllSuspend() { SoundManager::unmuteAllSuspend(); }

} // namespace kelto
