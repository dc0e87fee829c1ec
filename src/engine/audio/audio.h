#pragma once

#include "engine/scene/component.h"

namespace scrimo {

class Speaker;
struct SoundBook;
struct SoundRecipe;

/// A world's effects and music: `PerWorld<Audio>()`. They are named in assets/audio/, and an unknown name is logged as
/// an error. Until it is given a speaker it only keeps the books, so it cannot make a run differ.
class Audio {
public:
    explicit Audio(World& world);
    ~Audio();

    /// Null is silence.
    void Connect(std::unique_ptr<Speaker> speaker);

    /// Several plays of one sound in one frame are heard as one. The delay is in engine seconds.
    void Play(std::string_view sound, float volume = 1, float delay = 0);

    /// Loops a playlist from its first piece.
    void PlayPlaylist(std::string_view name);
    /// Empty when no music plays.
    const std::string& CurrentPlaylist() const { return playlist_; }

    /// The loudness of the effects, from 0 to 1.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume) { masterVolume_ = Clamp01(volume); }
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);

    /// At the end of the frame in which a sound begins, with or without a speaker.
    Event<std::string_view> eventSoundPlayed;

private:
    struct Cue {
        std::string_view name;
        const SoundRecipe* recipe = nullptr;
        float volume = 1;
        std::int64_t frame = 0;
    };

    void PlayDueCues();
    void UpdateMusic();

    World& world_;
    const SoundBook& sounds_;
    std::unique_ptr<Speaker> speaker_;
    std::vector<Cue> cues_;
    std::string playlist_;
    float masterVolume_ = 1;
    float musicVolume_ = 1;
};

inline void PlaySound(std::string_view sound, float volume = 1) { PerWorld<Audio>().Play(sound, volume); }

/// Makes an object heard whenever it is shown: once, or again and again for as long as it stays.
class SoundEmitter final : public Component {
public:
    explicit SoundEmitter(std::string soundName = {}, float repeatSeconds = 0)
        : sound(std::move(soundName)), repeatEvery(repeatSeconds) {}

    std::string sound;
    float repeatEvery = 0;
    float volume = 1;

    void Play() const { PlaySound(sound, volume); }

    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
};

/// The music of a scene. When the scene before had the same, it plays on without a break.
class SceneMusic final : public Component {
public:
    explicit SceneMusic(std::string playlistName = {}) : playlist(std::move(playlistName)) {}

    std::string playlist;

    void OnEnable() override;
};

} // namespace scrimo
