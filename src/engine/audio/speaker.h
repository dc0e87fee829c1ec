#pragma once

#include "engine/audio/score.h"
#include "engine/audio/sound_recipe.h"

#include <memory>

namespace scrimo {

/// Where sound goes. The recipes and playlists that it is handed outlive it.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void PlaySound(const SoundRecipe& recipe, float volume) = 0;
    /// Loops the playlist from its start, in place of what was playing; null stops the music.
    virtual void PlayMusic(const Playlist* playlist) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

/// The machine's sound device, or null when it has none.
std::unique_ptr<Speaker> OpenSpeaker();

} // namespace scrimo
