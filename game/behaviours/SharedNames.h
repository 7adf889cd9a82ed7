#pragma once
// Names that several of the game's scripts share: the actor values through
// which the player's movement behaviours cooperate, and the display names
// under which scripts switch behaviours off and on or send them messages.
// Spell them from here so that a writer and its readers cannot differ.

namespace scripts {

namespace actor_value {
inline constexpr const char* OnGround = "On Ground?";
inline constexpr const char* FacingRight = "Facing Right?";
inline constexpr const char* IsJumping = "Is Jumping?";
inline constexpr const char* IsRunning = "Is Running?";
inline constexpr const char* IsFalling = "Is Falling?";
inline constexpr const char* IsDucking = "Is Ducking?";
inline constexpr const char* IsLookingUp = "Is Looking Up?";
inline constexpr const char* IsSlopeSliding = "Is Slope Sliding?";
inline constexpr const char* IsWallSliding = "Is Wall Sliding?";
} // namespace actor_value

namespace behavior_name {
inline constexpr const char* Walking = "Walking";
inline constexpr const char* Slowdown = "Slowdown";
inline constexpr const char* Falling = "Falling";
inline constexpr const char* Jumping = "Jumping";
inline constexpr const char* Running = "Running";
inline constexpr const char* Ducking = "Ducking";
inline constexpr const char* LookingUp = "Looking Up";
inline constexpr const char* AnimationManager = "Animation Manager";
inline constexpr const char* EightWayMovement = "8 Way Movement";
inline constexpr const char* CameraFollowPlayer = "Camera Follow Player";
inline constexpr const char* DieInPit = "Die In Pit";
inline constexpr const char* PlayerDeathInHole = "Player Death In Hole";
inline constexpr const char* Footsteps = "Footsteps Behaviour";
inline constexpr const char* Dust = "Dust";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* PauseWithItems = "Pause With Items";
} // namespace behavior_name

// The animation categories the movement behaviours request from the
// animation manager.
namespace anim_category {
inline constexpr const char* Walking = "Walking";
inline constexpr const char* Running = "Running";
inline constexpr const char* Jumping = "Jumping";
inline constexpr const char* Falling = "Falling";
inline constexpr const char* Ducking = "Ducking";
inline constexpr const char* LookUp = "Look Up";
} // namespace anim_category

} // namespace scripts
