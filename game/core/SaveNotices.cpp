/*
 * Keeps the notice queue and the failure flag in function-local statics, each made on first use
 * and so ready even during static initialisation.
 */
#include "core/SaveNotices.h"

#include <utility>

namespace kelto {

std::deque<SaveNotices::Notice>& SaveNotices::queue() {
    static std::deque<Notice> notices;
    return notices;
}

bool& SaveNotices::failing() {
    static bool on = false;
    return on;
}

void SaveNotices::post(std::string heading, std::string text) {
    queue().push_back({std::move(heading), std::move(text)});
}

SaveNotices::Notice SaveNotices::take() {
    Notice n = std::move(queue().front());
    queue().pop_front();
    return n;
}

// exchange returns the old flag: the first failure gives true, repeats false until writeSucceeded
// or clear.
bool SaveNotices::writeFailed() { return !std::exchange(failing(), true); }

void SaveNotices::clear() {
    queue().clear();
    failing() = false;
}

} // namespace kelto
