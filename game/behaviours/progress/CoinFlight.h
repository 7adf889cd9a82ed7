#pragma once
// What every coin does once it is touched: the pickup sparkle at its corner,
// then the "Collected" picture and a flight off the screen, where it dies.
// Coins never save the game.

namespace brisane {
class Actor;
}

namespace scripts {

// The pickup effect (actor type 1604) at the coin's rounded top-left corner, on the top layer.
void createPickupEffect(brisane::Actor& coin);
// "Collected", the velocity (direction in degrees, speed), and death once off screen.
void flyOff(brisane::Actor& coin, double direction, double speed);
// The ordinary coin's collection: the sparkle, one more "Coin" and "Total
// Coin", the collect sound, and the flight up and to the right.
void collectCoin(brisane::Actor& coin);

} // namespace scripts
