/*
 * Registers the class for by-name use as a child of Universal, and takes its stage from the
 * application, not a field.
 */
#include "engine/DocumentClass.h"

#include "framework/rt/Reflect.h"
#include "framework/system/Application.h"

namespace brisane {

fw::Stage* DocumentClass::get_stage() const { return fw::Application::stage(); }

const fw::ClassInfo& DocumentClass::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<DocumentClass>("DocumentClass", &Universal::staticClassInfo()).ctor().build();
    return info;
}

} // namespace brisane
