/*
 * Builds the turn counter and its logs, puts them on the upkeep list, and resets them between
 * levels.
 */
#include "hud/TextFeed.h"

#include "services/Service.h"
#include "services/UpkeepList.h"

namespace kelto {

// Registration needs an owning pointer, so it happens here and not in the private constructor.
std::shared_ptr<TextFeed> TextFeed::create() {
    auto feed = std::shared_ptr<TextFeed>(new TextFeed());
    Service<UpkeepList>::get().addUpkeepable(feed);
    return feed;
}

void TextFeed::clear() {
    log.clear();
    logWithoutTurns.clear();
    turnTracker = 1;
}

// Unlike clear, this keeps the older entries of log.
void TextFeed::clearForNewLevel() {
    log.push_back("LEVEL COMPLETE\n");
    logWithoutTurns.clear();
    turnTracker = 1;
}

// No separator is added; entries bring their own line breaks.
std::string TextFeed::joinedNewestFirst(const std::vector<std::string>& entries) {
    std::string out;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) out += *it;
    return out;
}

} // namespace kelto
