/*
 * Picks the index of the note to show and tells whether an index is missing from the list of found
 * notes.
 */
#include "texts/NoteChoice.h"

#include <algorithm>

#include "core/Utils.h"
#include "plat/Services.h"
#include "texts/TextConversations.h"

namespace kelto {

int NoteChoice::choose(const std::vector<int>& notesFound, int forcedIndex) {
    const double r = plat::Random::next();
    int index = FIRST_NOTE;
    if (!notesFound.empty()) {
        index = r <= RARE_CHANCE ? Utils::randomIntInRange(0, RARE_LAST)
                                 : Utils::randomIntInRange(FIRST_NOTE + 1, TextConversations::NUMBER_OF_NOTES - 1);
    }
    return forcedIndex != -1 ? forcedIndex : index;
}

bool NoteChoice::isNew(const std::vector<int>& notesFound, int index) {
    // Duplicates in the record do no harm, since the first match settles it.
    return std::find(notesFound.begin(), notesFound.end(), index) == notesFound.end();
}

} // namespace kelto
