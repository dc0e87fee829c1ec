#pragma once

namespace scrimo {

class Display;
class World;

/// Runs the world in real time, with the window's input and sound, until the player or the game asks to quit.
void RunWindowLoop(World& world, Display& display);

} // namespace scrimo
