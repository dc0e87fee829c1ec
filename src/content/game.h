#pragma once

#include <string>

namespace scrimo {

class World;

struct GameOptions {
    std::string dataFolder;   ///< Where the profile, the preferences and the player's settings are kept.
    std::string settingsFile; ///< Overrides single settings; may be empty.
    std::string scene;        ///< Opened after the start-up in place of the menu; may be empty.
    bool opensLinks = false;  ///< Only a game that somebody is playing starts a browser.
};

/// Makes all scenes, templates and rules of the game known to a world. It loads nothing and touches no file of
/// the player's, so a test can go on to build just what it needs.
void DefineContent(World& world);

/// Makes a fresh world the whole game, with its first scene about to load.
void StartGame(World& world, const GameOptions& options);

} // namespace scrimo
