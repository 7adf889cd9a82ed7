#pragma once
// The engine's contact listener: files every contact that starts touching
// in the actors' tables, and takes it out again when it ends.
//
// A contact between a region and an actor that is neither a region nor a
// terrain region is a region contact: the actor enters the region and the
// contact goes into the actor's region contacts; when it ends the actor
// leaves the region unless another of its contacts still touches that
// region (a recycled actor leaves at once). Any other contact is ordinary
// and goes into both actors' contact tables.
//
// Contacts are known by identity (the Box2D contact, unique while it lives).
// The listener remembers how it filed each live contact, so an end undoes
// exactly what the beginning did, and an end for a contact it never filed,
// or already ended, does nothing: Box2D reports ends from SetEnabled(false),
// DestroyFixture and DestroyBody too, and the engine's own clean-up may
// report them again.

#include <box2d/b2_world_callbacks.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace brisane {

class Actor;

class B2ContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Contacts filed and not yet ended.
    size_t liveCount() const { return live_.size(); }
    bool isLive(const b2Contact* contact) const { return live_.count(contact) != 0; }

private:
    enum class Filing : uint8_t { Ordinary, RegionA, RegionB };
    static void leaveRegion(const std::shared_ptr<Actor>& region, const std::shared_ptr<Actor>& actor,
                            b2Contact* contact);
    std::unordered_map<const b2Contact*, Filing> live_;
};

} // namespace brisane
