#pragma once

namespace eng {
class Button;
class Engine;
}  // namespace eng

namespace dreamguard {

// Before a night starts, the bot fills every open, empty power-up slot as a player would: it
// touches the slot, then, in the selection that opens, the strongest power-up it owns (extra z,
// dream burst, slow motion, infinite ammo) that no other slot holds yet, else the strongest. The next touch
// to make, or null once every open slot is filled, the choice is not offered yet (every slot then carries
// infinite ammo) or the night has started.
eng::Button* nextSlotPick(eng::Engine& engine);

}  // namespace dreamguard
