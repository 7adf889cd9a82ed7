#include "game/behaviours/progress/ProgressAttributes.h"

#include <cstdint>

#include "engine/behavior/Script.h"
#include "engine/utils/Utils.h"

namespace scripts::progress {

using brisane::Script;

void addTo(const std::string& name, int delta)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    if (value.isNull()) Script::setGameAttribute(name, delta);
    else if (value.isInt()) {
        const long long sum = (long long)value.asInt() + delta;
        if (sum >= INT32_MIN && sum <= INT32_MAX) Script::setGameAttribute(name, int(sum));
        else Script::setGameAttribute(name, double(sum));
    }
    else Script::setGameAttribute(name, Script::asNumber(value) + delta);
}

fw::ArrayPtr list(const std::string& name)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    return value.isArray() ? value.asArray() : nullptr;
}

bool listHas(const std::string& name, const fw::Dynamic& entry)
{
    auto entries = list(name);
    return entries && brisane::Utils::contains(entries, entry);
}

void append(const std::string& name, const fw::Dynamic& entry)
{
    if (auto entries = list(name)) entries->push_back(entry);
}

bool isTrue(const std::string& name)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    return value.isBool() && value.asBool();
}

} // namespace scripts::progress
