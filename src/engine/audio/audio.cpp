/*
 * Collects sound effects as cues and starts them in the commit phase, and remembers the playlist
 * and the volumes. `Play` only queues; `PlayDueCues` does the rest. The speaker may be null, so
 * the state is kept here and `Connect` passes the music's volume and playlist on to a new one.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speaker.h"

namespace scrimo {

Audio::Audio(World& world) : world_(world), sounds_(Sounds()) {
    world.Schedule(Phase::Commit, [this] { PlayDueCues(); });
}

Audio::~Audio() = default;

void Audio::Connect(std::unique_ptr<Speaker> speaker) {
    speaker_ = std::move(speaker);
    SetMusicVolume(musicVolume_);
    UpdateMusic();
}

void Audio::Play(std::string_view sound, float volume, float delay) {
    const auto found = sounds_.recipes.find(sound);
    if (found == sounds_.recipes.end()) {
        LogError("There is no sound '{}'", sound);
        return;
    }
    // The name is the book's own key, not the caller's text, which may be gone when a delayed cue
    // is due.
    const Cue cue{found->first, &found->second, Clamp01(volume), world_.Frame() + FramesIn(delay)};
    for (Cue& other : cues_) {
        if (other.recipe == cue.recipe && other.frame == cue.frame) {
            other.volume = std::max(other.volume, cue.volume);
            return;
        }
    }
    cues_.push_back(cue);
}

void Audio::PlayDueCues() {
    // The list is emptied first, so cues that are put back, or that a listener of
    // `eventSoundPlayed` adds, go into a fresh list and wait for the next call.
    for (const Cue& cue : std::exchange(cues_, {})) {
        if (cue.frame > world_.Frame()) {
            cues_.push_back(cue);
            continue;
        }
        if (speaker_ && masterVolume_ > 0) {
            speaker_->PlaySound(*cue.recipe, cue.volume * masterVolume_);
        }
        eventSoundPlayed.Raise(cue.name);
    }
}

void Audio::PlayPlaylist(std::string_view name) {
    if (!Music().playlists.contains(name)) {
        LogError("There is no playlist '{}'", name);
        return;
    }
    // Only a name found in the book is stored, which is why `UpdateMusic` can use `at`.
    playlist_ = name;
    UpdateMusic();
}

void Audio::UpdateMusic() {
    if (speaker_) {
        speaker_->PlayMusic(playlist_.empty() ? nullptr : &Music().playlists.at(playlist_));
    }
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
    if (speaker_) {
        speaker_->SetMusicVolume(musicVolume_);
    }
}

void SoundEmitter::OnEnable() {
    Play();
    if (repeatEvery > 0) {
        Every(repeatEvery, repeatEvery, [this] { Play(); });
    }
}

void SceneMusic::OnEnable() {
    if (Audio& audio = PerWorld<Audio>(); audio.CurrentPlaylist() != playlist) {
        audio.PlayPlaylist(playlist);
    }
}

} // namespace scrimo
