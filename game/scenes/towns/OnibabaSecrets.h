#pragma once
// Onibaba's secrets: one hint per place where the player's progress still
// lacks something. A secret is on offer while "Game List" lacks any one of
// its flags; its first line names the place, its second gives the hint.

#include <string>
#include <vector>

namespace scripts::onibaba {

struct Secret {
    std::vector<const char*> flags; // all present: the place is done
    const char* firstLine;
    const char* secondLine;
};

// The secrets in the order they are offered.
const std::vector<Secret>& secrets();
// What she says when nothing is left to tell (entry 0 of the list on offer).
const Secret& outOfSecrets();

// Whether "Game List" holds every flag of the secret.
bool done(const Secret& secret);
// The second line that follows `firstLine`, or null when no secret has it.
const char* hintAfter(const std::string& firstLine);

} // namespace scripts::onibaba
