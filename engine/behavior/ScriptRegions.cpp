// Script: regions.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Region.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// Gives scripts their region calls: the engine holds the regions, and these methods mostly pass a
// call on to it. The two create methods also store their result in lastCreatedRegion, which
// getLastCreatedRegion returns until the next creation; removeRegion leaves it as it is. The
// listing calls copy what they find into a new list, so a script can change that list without
// touching the engine's own. declareRegions ties each call to the name under which scripts find
// it.
std::shared_ptr<Region> Script::createBoxRegion(double x, double y, double w, double h)
{
    lastCreatedRegion = theEngine().createBoxRegion(x, y, w, h);
    return lastCreatedRegion;
}

std::shared_ptr<Region> Script::createCircularRegion(double x, double y, double r)
{
    lastCreatedRegion = theEngine().createCircularRegion(x, y, r);
    return lastCreatedRegion;
}

std::shared_ptr<Region> Script::getLastCreatedRegion() { return lastCreatedRegion; }

std::shared_ptr<Region> Script::getRegion(int ID) { return theEngine().getRegion(ID); }

void Script::removeRegion(int ID) { theEngine().removeRegion(ID); }

std::vector<std::shared_ptr<Region>> Script::getAllRegions()
{
    std::vector<std::shared_ptr<Region>> out;
    // Empty entries in the engine's table are skipped, so callers can use each result without a
    // null check.
    theEngine().getRegions().forEach([&](int, std::shared_ptr<Region>& r) {
        if (r) out.push_back(r);
    });
    return out;
}

bool Script::isInRegion(fw::Ref<Actor> actor, const fw::Dynamic& region)
{
    return theEngine().isInRegion(actor, region);
}

fw::ArrayPtr Script::getActorsInRegion(const std::shared_ptr<Region>& region)
{
    if (!region) throw fw::ScriptError("Null Object Reference");
    Engine& e = theEngine();
    auto out = fw::newArray();
    // A region without a set of contained actors gives an empty array, not an error; only a null
    // region throws.
    if (auto ids = region->getContainedActors())
        for (const auto& [key, id] : ids->entries())
            out->push_back(fw::Conv<std::shared_ptr<Actor>>::to(e.getActor(id.toInt())));
    return out;
}

void Script::declareRegions(Builder& b)
{
    b.staticMethod("createBoxRegion", &Script::createBoxRegion)
        .staticMethod("createCircularRegion", &Script::createCircularRegion)
        .staticMethod("getLastCreatedRegion", &Script::getLastCreatedRegion)
        .staticMethod("getRegion", &Script::getRegion)
        .staticMethod("removeRegion", &Script::removeRegion)
        .staticMethod("getAllRegions", +[] {
            // The typed vector is turned into a script array here, element by element.
            auto out = fw::newArray();
            for (const auto& r : getAllRegions()) out->push_back(fw::Conv<std::shared_ptr<Region>>::to(r));
            return out;
        })
        .staticMethod("isInRegion", &Script::isInRegion)
        .staticMethod("getActorsInRegion", &Script::getActorsInRegion);
}

} // namespace brisane
