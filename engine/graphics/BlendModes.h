#pragma once
// Blend modes by the lower-case names that scene data and scripts use
// ("add", "multiply"); the lookup is exact and case-sensitive.

#include <optional>
#include <string>

#include "framework/display/BlendMode.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/Object.h"

namespace brisane {

class BlendModes : public fw::Object {
    FW_CLASS_INFO
public:
    // Name -> the mode's text ("ADD"), in the framework's naming.
    static const fw::StringMapPtr& stringBlendMap();
    // The mode stored under `name`, or nothing.
    static std::optional<fw::BlendMode> get(const std::string& name);
};

} // namespace brisane
