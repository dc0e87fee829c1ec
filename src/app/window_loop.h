#pragma once

namespace scrimo {

class Display;
class World;

/// From now on SIGINT and SIGTERM end the window loop as a player's quit does, even when they come before it starts.
void QuitOnSignals();

/// Runs the world in real time, with the window's input and sound, until the player or the game asks to quit.
void RunWindowLoop(World& world, Display& display);

} // namespace scrimo
