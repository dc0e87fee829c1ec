#include "engine/audio/limiter.h"
#include "engine/audio/midi_file.h"
#include "engine/audio/speaker.h"
#include "engine/audio/synthesizer.h"
#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace scrimo {
namespace {

constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int voiceCount = 24;
constexpr int musicFadeInMilliseconds = 300;
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// An effect is played at these pitches in turn, as shares of its `vary`.
constexpr std::array pitchSteps{0.0f, 1.0f, -0.5f, 0.5f, -1.0f};

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Mixes in floating point, so that nothing clips on the way to the limiter.
class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() {
        Mix_AllocateChannels(voiceCount);
        Mix_SetSoundFonts(soundFont);
        Mix_SetPostMix(&SdlSpeaker::Limit, &limiter_);
    }

    ~SdlSpeaker() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        tunes_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const SoundRecipe& recipe, float volume) override {
        Effect& effect = effects_[&recipe];
        const std::size_t step = recipe.vary > 0 ? effect.plays++ % pitchSteps.size() : 0;
        Take& take = effect.takes[step];
        if (take.samples.empty()) {
            Record(take, Synthesize(recipe, 1 + recipe.vary * pitchSteps[step]));
        }
        const int free = Mix_GroupAvailable(-1);
        const int channel = free >= 0 ? free : Mix_GroupOldest(-1);
        Mix_Volume(channel, MixerVolume(volume * effectLevel));
        Mix_PlayChannel(channel, &take.chunk, 0);
    }

    void PlayMusic(const Playlist* playlist) override {
        Mix_HaltMusic();
        if (playlist == nullptr) {
            return;
        }
        Tune& tune = tunes_[playlist];
        if (!tune) {
            const std::vector<std::uint8_t> file = WriteMidiFile(*playlist);
            tune.reset(Mix_LoadMUSType_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), MUS_MID, 1));
        }
        if (!tune || Mix_FadeInMusic(tune.get(), -1, musicFadeInMilliseconds) != 0) {
            LogWarning("The music cannot be played: {}", Mix_GetError());
        }
    }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume * musicLevel)); }

private:
    static constexpr float effectLevel = 0.75f; ///< Leaves room for a crowd, so that the limiter seldom has to act.
    static constexpr float musicLevel = 0.4f;   ///< Keeps the music behind the effects.

    /// An effect at one pitch.
    struct Take {
        std::vector<float> samples;
        Mix_Chunk chunk{};
    };

    struct Effect {
        std::array<Take, pitchSteps.size()> takes;
        std::size_t plays = 0;
    };

    using Tune = std::unique_ptr<Mix_Music, std::integral_constant<decltype(&Mix_FreeMusic), Mix_FreeMusic>>;

    static void Record(Take& take, const std::vector<float>& mono) {
        take.samples.reserve(mono.size() * stereo);
        for (const float sample : mono) {
            take.samples.insert(take.samples.end(), stereo, sample);
        }
        take.chunk = {.allocated = 0,
                      .abuf = reinterpret_cast<Uint8*>(take.samples.data()),
                      .alen = static_cast<Uint32>(take.samples.size() * sizeof(float)),
                      .volume = MIX_MAX_VOLUME};
    }

    static void Limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Process(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    Limiter limiter_; ///< Used by the mixer's thread alone.
    std::map<const SoundRecipe*, Effect> effects_;
    std::map<const Playlist*, Tune> tunes_;
};

/// ALSA tells standard error of every device that its configuration names and the machine lacks, a line each; its
/// lines go to the log instead.
void LogAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                  ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    LogInfo("ALSA: {}", text.data());
}

/// SDL loads ALSA when it needs it, and then gets this same library, with the handler already set.
void SendAlsaErrorsToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&LogAlsaError);
    }
}

} // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    SendAlsaErrorsToTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0) {
            return std::make_unique<SdlSpeaker>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    LogWarning("There is no sound device, so the game runs silently");
    return nullptr;
}

} // namespace scrimo
