/*
 * Tells the serializer which classes a saved text may name, so it has to run before a record is
 * read or written; the last call adds the board classes.
 */
#include "progress/SavedClasses.h"

#include "levels/BoardClasses.h"
#include "save/ISerialize.h"
#include "progress/KeltoProgressObject.h"
#include "save/KeltoVersionObject.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"

namespace kelto {

void registerSavedClasses() {
    plat::SerialClasses::addPlain<IntPoint>();
    plat::SerialClasses::addSaved<KeltoProgressObject>();
    plat::SerialClasses::addSaved<Score>();
    plat::SerialClasses::addSaved<MetaGameObject>();
    plat::SerialClasses::addSaved<KeltoVersionObject>();
    registerBoardSavedClasses();
}

} // namespace kelto
