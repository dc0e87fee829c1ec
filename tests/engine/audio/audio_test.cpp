/*
 * Checks sound from its recipes to the speaker: synthesized samples, the limiter, scores written
 * as MIDI, and the Audio service that decides what is played and when. The service tests connect a
 * Listener, which notes calls in Heard instead of making sound. Only the last test opens a real
 * speaker, on SDL's dummy driver.
 */
#include "engine/asset/asset_node.h"
#include "engine/audio/audio.h"
#include "engine/audio/limiter.h"
#include "engine/audio/midi_file.h"
#include "engine/audio/speaker.h"
#include "engine/audio/synthesizer.h"
#include "support/world_test.h"

namespace scrimo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        // A NaN or infinite sample makes the peak infinite, and it stays so, which fails any upper
        // bound. Without this, std::max could let a NaN pass unnoticed.
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : infinity;
    }
    return peak;
}

TEST(Synthesizer, EveryEffectIsAudibleAndEndsWithoutAClick) {
    for (const auto& [name, recipe] : Sounds().recipes) {
        const std::vector<float> samples = Synthesize(recipe, 1 + recipe.vary);
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.05f), testing::Lt(Limiter::ceiling))) << name;
        // A jump from or to silence is heard as a click, so the first and last samples must be
        // close to zero.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f) << name;
    }
}

TEST(Synthesizer, NotesSoundAtTheirPitchOneAfterTheOther) {
    const auto book = AssetNode::Parse("a: {volume: 1, layers: [{wave: sine, notes: A4 A5, step: 1, length: 1}]}", "");
    const std::vector<float> samples = Synthesize(book.As<SoundBook>().recipes.at("a"));
    int cycles[2] = {};
    for (std::size_t index = 1; index < samples.size(); ++index) {
        // Counts upward zero crossings, one per cycle. The index divided by the sample rate is the
        // second, and each note lasts one, so the counts are frequencies in hertz. There are two
        // places, so the recipe must not run past two seconds.
        cycles[index / sampleRate] += samples[index - 1] < 0 && samples[index] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles[0], 440, 2);
    EXPECT_NEAR(cycles[1], 880, 2);
}

TEST(Limiter, TamesALoudMixAndThenLetsGo) {
    Limiter limiter;
    std::vector<float> loud{0.5f, 4, -6, 3};
    limiter.Process(loud);
    EXPECT_EQ(loud[0], 0.5f);
    EXPECT_LT(Peak(loud), 1);
    // Both samples are lowered by nearly the same factor, so 3 to -6 stays about -0.5. Clipping
    // them would give -1.
    EXPECT_NEAR(loud[3] / loud[2], -0.5f, 0.01f) << "turned down, not cut off";

    // One second of quiet sound is enough for the limiter to return to leaving samples exactly as
    // they are.
    std::vector<float> quiet(sampleRate, 0.5f);
    limiter.Process(quiet);
    EXPECT_EQ(quiet.back(), 0.5f);
}

Score ScoreOf(const std::string& voices) {
    return AssetNode::Parse("tempo: 120\nvoices: [" + voices + "]", "tune.yaml").As<Score>();
}

// Lengths are in eighths and a beat has 96 ticks, so the rest of 4 lasts 192, written as 0x81 0x40
// (128 + 64). The note ends after 186 ticks and the last 6 complete the bar. Instruments count
// from 1 in a score but from 0 in MIDI, so 5 becomes 4.
TEST(Score, BecomesAMidiFile) {
    const Score score = ScoreOf(R"({instrument: 5, notes: ".:4 C#4:4 |"})");
    EXPECT_THAT(
        WriteMidiFile({&score, 1}),
        testing::ElementsAreArray<int>(
            {'M',  'T',  'h',  'd', 0,    0,    0,    6, 0,    0,  0,  1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 32, //
             0,    0xFF, 0x51, 3,   0x07, 0xA1, 0x20,                  // half a second a beat
             0,    0xC0, 4,    0,   0xB0, 7,    127,  0, 0xB0, 10, 64, // the instrument, its volume and its place
             0x81, 0x40, 0x90, 61,  104,                               // the note, after 192 ticks
             0x81, 0x3A, 0x80, 61,  0,                                 // its end, just before the bar line
             6,    0xFF, 0x2F, 0}));
}

TEST(Score, MistakesAreReportedWithTheirPlace) {
    // A bar holds 8 eighths, voices must agree in their number of bars, and a voice without an
    // instrument is read as drums.
    const std::pair<const char*, const char*> cases[] = {
        {R"({instrument: 1, notes: "C4:8 | C4:7 |"})", "bar 2 does not have 8"},
        {R"({instrument: 1, notes: "H4:8 |"})", "'H4' is not a note"},
        {R"({notes: "C4:8 |"})", "'C4' is not a drum"},
        {R"({notes: "kick:0 |"})", "'0' is not the length"},
        {R"({notes: ".:8 | .:8 |"}, {notes: ".:8 | .:8 | .:8 |"})", "this voice does not fit"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ScoreOf(mistake.first); },
                    ThrowsMessage<AssetError>(HasSubstr(std::string("tune.yaml:2: ") + mistake.second)));
    }
}

struct Heard {
    std::vector<float> sounds;
    std::vector<const Playlist*> music;
    float musicVolume = 0;
};

class Listener final : public Speaker {
public:
    explicit Listener(Heard& heard) : heard_(heard) {}

    // Only the volume is kept, so tests tell sounds apart by giving them different volumes.
    void PlaySound(const SoundRecipe& /*recipe*/, float volume) override { heard_.sounds.push_back(volume); }
    void PlayMusic(const Playlist* playlist) override { heard_.music.push_back(playlist); }
    void SetMusicVolume(float volume) override { heard_.musicVolume = volume; }

private:
    Heard& heard_;
};

class AudioTest : public WorldTest {
protected:
    // Left to each test, so that sounds can also be asked for before a speaker is connected.
    void Listen() { audio.Connect(std::make_unique<Listener>(heard)); }

    Heard heard;
    Audio& audio = world.Get<Audio>();
};

TEST_F(AudioTest, EffectsFollowTheirDelayAndVolumeAndDoNotPileUp) {
    Listen();
    audio.SetMasterVolume(0.5f);
    audio.Play("sfx_hitLight", 0.2f);
    audio.Play("sfx_hitLight", 0.5f);
    audio.Play("sfx_spend", 1, 0.1f);
    audio.Play("sfx_nothing");
    world.Step(5);
    // Of two equal effects in one frame only the louder is heard, at 0.5 times the master volume
    // of 0.5. The delay of 0.1 seconds is 6 frames, so the other effect arrives with the sixth
    // step.
    EXPECT_THAT(heard.sounds, ElementsAre(0.25f));
    world.Step();
    EXPECT_THAT(heard.sounds, ElementsAre(0.25f, 0.5f));
    // Heard starts at 0, so the speaker has been told this volume, and the master volume has not
    // lowered it.
    EXPECT_EQ(heard.musicVolume, 1);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("sfx_nothing")));
}

TEST_F(AudioTest, AnEmitterRepeatsOnlyWhileItIsShown) {
    Listen();
    SceneObject& flame = CreateObject("Flame");
    flame.Add<SoundEmitter>("sfx_gasLeak", 0.5f);
    world.RunFor(1.2f);
    flame.SetActive(false);
    world.RunFor(2);
    // Played at 0, 0.5 and 1 second; the two seconds while it is inactive add nothing.
    EXPECT_EQ(heard.sounds.size(), 3);
}

TEST_F(AudioTest, MusicPlaysOnThroughScenesThatShareIt) {
    // Asked for before anyone listens: a speaker that connects later is told the current playlist.
    // The scene that wants the same one does not start it again.
    audio.PlayPlaylist("menu");
    Listen();
    CreateObject("Team").Add<SceneMusic>("menu");
    CreateObject("Battle").Add<SceneMusic>("battle");
    EXPECT_THAT(heard.music, ElementsAre(&Music().playlists.at("menu"), &Music().playlists.at("battle")));
}

TEST_F(AudioTest, TheMixerAcceptsEveryPlaylistAndAMissingDeviceIsSilence) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    EXPECT_EQ(OpenSpeaker(), nullptr);
    // The player is told why there is no sound.
    EXPECT_THAT(world.log.Lines(LogLevel::Warning), ElementsAre("There is no sound device, so the game runs silently"));
    // Drops the expected warning, so that the check at the end sees only what the playlists and
    // effects cause.
    world.log.Clear();

    // The dummy driver opens without any hardware, so the real mixer runs on machines that have no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<Speaker> speaker = OpenSpeaker();
    ASSERT_NE(speaker, nullptr);
    audio.Connect(std::move(speaker));
    for (const auto& [name, playlist] : Music().playlists) {
        audio.PlayPlaylist(name);
        audio.Play("sfx_hitHeavy");
        world.Step();
    }
    EXPECT_THAT(world.log.Lines(LogLevel::Warning), IsEmpty());
}

} // namespace
} // namespace scrimo
