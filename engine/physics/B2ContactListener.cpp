/*
 * Sorts each contact that begins into one of three filings and keeps the choice in live_ under the
 * contact's pointer. The end of the contact reads that choice back instead of asking the actors
 * again, so a flag changed in between cannot send it to the wrong table. Region filings call the
 * region by name and use the other actor's region contacts; ordinary ones use the tables of both
 * actors.
 */
#include "engine/physics/B2ContactListener.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/physics/B2Body.h"
#include "framework/rt/Object.h"

namespace brisane {

namespace {

std::shared_ptr<Actor> actorOf(const b2Fixture* f) { return B2Body::actorOf(f->GetBody()); }

// Region::addActor / removeActor, reached by name.
void tellRegion(const std::shared_ptr<Actor>& region, const char* op, const std::shared_ptr<Actor>& actor)
{
    if (!region || !region->classInfo().findMethod(op)) return;
    const fw::Dynamic args[] = {fw::Dynamic(actor)};
    fw::callMethod(region, op, args);
}

// False both ways round for two regions, or a region and a terrain region, so those pairs are
// filed as ordinary.
bool entersRegion(const Actor* region, const Actor* other)
{
    return region->isRegion && !other->isRegion && !other->isTerrainRegion;
}

} // namespace

void B2ContactListener::BeginContact(b2Contact* contact)
{
    std::shared_ptr<Actor> a = actorOf(contact->GetFixtureA());
    std::shared_ptr<Actor> b = actorOf(contact->GetFixtureB());
    Filing filing = Filing::Ordinary;
    if (a && b && entersRegion(a.get(), b.get()))
        filing = Filing::RegionA;
    else if (a && b && entersRegion(b.get(), a.get()))
        filing = Filing::RegionB;
    // emplace leaves an existing entry alone and reports false, so a repeated begin adds nothing
    // to the tables.
    if (!live_.emplace(contact, filing).second) return; // filed already
    Engine::noteContact(a.get(), b.get());

    switch (filing) {
    case Filing::RegionA:
        tellRegion(a, "addActor", b);
        b->addRegionContact(contact);
        break;
    case Filing::RegionB:
        tellRegion(b, "addActor", a);
        a->addRegionContact(contact);
        break;
    case Filing::Ordinary:
        if (a) a->addContact(contact);
        if (b) b->addContact(contact);
        break;
    }
}

void B2ContactListener::EndContact(b2Contact* contact)
{
    auto it = live_.find(contact);
    if (it == live_.end()) return;
    const Filing filing = it->second;
    // Erased before the actors are told, so a second end raised by the calls below finds no entry.
    // The filing is copied first because erasing invalidates the iterator.
    live_.erase(it);

    std::shared_ptr<Actor> a = actorOf(contact->GetFixtureA());
    std::shared_ptr<Actor> b = actorOf(contact->GetFixtureB());
    switch (filing) {
    case Filing::RegionA:
        leaveRegion(a, b, contact);
        break;
    case Filing::RegionB:
        leaveRegion(b, a, contact);
        break;
    case Filing::Ordinary:
        if (a) a->removeContact(contact);
        if (b) b->removeContact(contact);
        break;
    }
}

void B2ContactListener::leaveRegion(const std::shared_ptr<Actor>& region, const std::shared_ptr<Actor>& actor,
                                    b2Contact* contact)
{
    if (!actor) return;
    // Taken out before the search below, which would otherwise find the ending contact itself and
    // keep the actor inside.
    actor->removeRegionContact(contact);
    // The actor stays inside while another of its fixtures touches the region.
    bool touching = false;
    if (region && !actor->recycled && actor->regionContacts) {
        actor->regionContacts->forEach([&](const b2Contact*, b2Contact* other) {
            if (touching || !other) return;
            touching = actorOf(other->GetFixtureA()) == region || actorOf(other->GetFixtureB()) == region;
        });
    }
    if (!touching) tellRegion(region, "removeActor", actor);
}

} // namespace brisane
