#pragma once
// The sample game's behaviour classes, registered by name.

namespace sample {

void registerBehaviors();

} // namespace sample
