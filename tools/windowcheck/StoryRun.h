#pragma once
// The window check's story run: from the intro on the screen to the title
// after the credits, played by mouse clicks in the real window.
#include <string>

namespace windowcheck {

/// What the story run did: the moments it wrote and the checks or steps that failed.
struct StoryTotals {
    int moments = 0;
    int failures = 0;
};

/// Plays the story from its running intro; writes each moment's PNG into out.
StoryTotals runStory(const std::string& out);

} // namespace windowcheck
