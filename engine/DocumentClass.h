#pragma once
// The fallback root class, made only when the main class has no static
// "main"; Universal has one, so this class is registered but never created.

#include "engine/Universal.h"

namespace brisane {

class DocumentClass : public Universal {
    FW_CLASS_INFO
public:
    // The stage of the framework's root container.
    fw::Stage* get_stage() const;
};

} // namespace brisane
