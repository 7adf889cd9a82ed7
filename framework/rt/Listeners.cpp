#include "framework/rt/Listeners.h"

#include <vector>

namespace fw {

void invokeListeners(const ArrayPtr& list, std::span<const Dynamic> args, Pos pos)
{
    if (!list) return;
    std::vector<Dynamic> callArgs(args.begin(), args.end());
    callArgs.emplace_back(list);
    for (size_t i = 0; i < list->size(); ++i) {
        // Copy: the listener may remove itself and drop the list's reference.
        Dynamic listener = (*list)[i];
        try {
            listener.call(callArgs);
            if (indexOf(*list, listener) < 0) --i; // wraps to SIZE_MAX for i == 0, then ++i gives 0
        } catch (const ScriptError& e) {
            trace(pos, e.what());
        }
    }
}

} // namespace fw
