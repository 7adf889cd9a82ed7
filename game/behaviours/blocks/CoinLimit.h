#pragma once
// The coin tests of the blocks that react to the coins a player carries:
// a game attribute ("Coin", or "Player 2 Coin" for the second player) read
// afresh and compared with a block's value. An attribute that is missing or
// holds anything but a number passes neither test.

namespace brisane {
class Actor;
}

namespace scripts {

// The attribute holds a number at or above `value`.
bool coinsReach(const char* attribute, double value);
// The attribute holds a number below `value`.
bool coinsBelow(const char* attribute, double value);

// The push a breaking block gives whoever landed on it: the actor it last
// collided with gets vertical velocity 10, downwards.
void pushLanderDown(brisane::Actor& block);

} // namespace scripts
