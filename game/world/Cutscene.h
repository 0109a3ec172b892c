#pragma once
// A cutscene as data: the scripted steps a story trigger starts.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kelto {

/// A list of scripted steps run one by one; each step leads on to the next call itself.
class Cutscene {
public:
    using Step = std::function<void()>;
    explicit Cutscene(std::vector<Step> steps) : listOfCommands(std::move(steps)) {}

    /// Runs the next step, if any is left.
    void nextCommand() {
        ++index;
        const auto i = static_cast<std::size_t>(index);
        if (index >= 0 && i < listOfCommands.size() && listOfCommands[i]) listOfCommands[i]();
    }

    std::vector<Step> listOfCommands;
    int index = -1;
};

} // namespace kelto
