#include "app/registerAll.h"

#include "framework/rt/Object.h"

void registerAll()
{
    auto& r = fw::Registry::get();
    r.add(fw::Object::staticClassInfo());
}
