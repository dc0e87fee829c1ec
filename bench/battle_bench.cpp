#include "core/tables/character_lookup.h"
#include "drive/computer_battle.h"
#include "timings.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <map>
#include <thread>

namespace scrimo {
namespace {

using drive::BattleReport;
using drive::ComputerBattle;
using drive::FighterReport;
using LineUp = std::vector<PlayerInGame>;

std::vector<std::string> Heroes() {
    World world;
    std::vector<std::string> names;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        names.push_back(hero.name);
    }
    return names;
}

/// Set SCRIMO_SEED to play other battles.
std::uint64_t FirstSeed() {
    constexpr std::uint64_t battlesPerSeed = 1'000'000;
    const char* seed = std::getenv("SCRIMO_SEED");
    return seed != nullptr ? std::strtoull(seed, nullptr, 10) * battlesPerSeed : 0;
}

std::vector<BattleReport> PlayOnAllCores(const std::vector<LineUp>& lineUps) {
    std::vector<BattleReport> reports(lineUps.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> players;
    while (players.size() < std::max(std::thread::hardware_concurrency(), 1u)) {
        players.emplace_back([&] {
            for (std::size_t index = 0; (index = next++) < lineUps.size();) {
                reports[index] = ComputerBattle(lineUps[index], FirstSeed() + index).Play();
            }
        });
    }
    players.clear();
    return reports;
}

/// Every hero against every other, that many times, changing sides. The first of each pair leads by `levelLead`.
std::vector<LineUp> AllPairings(std::int64_t rounds, int levelLead) {
    const std::vector<std::string> heroes = Heroes();
    std::vector<LineUp> duels;
    for (std::size_t round = 0; std::cmp_less(round, rounds); ++round) {
        for (std::size_t one = 0; one < heroes.size(); ++one) {
            for (std::size_t other = 0; other < one; ++other) {
                const bool swaps = (round + one + other) % 2 == 1;
                duels.push_back({ComputerFighter(heroes[swaps ? other : one], 0, 1 + levelLead),
                                 ComputerFighter(heroes[swaps ? one : other], 1)});
            }
        }
    }
    return duels;
}

/// Sums over the duels of one hero.
struct Record {
    double duels = 0;
    double wins = 0;
    double lead = 0; ///< In lives left at the end. It tells strength from luck in fewer duels than the wins do.
    double seconds = 0;
    double falls = 0;
    std::array<double, 2> casts{};
};

void PrintRecords(const std::vector<BattleReport>& reports, benchmark::State& state) {
    std::map<std::string, Record> records;
    for (const BattleReport& report : reports) {
        for (const FighterReport& fighter : report.fighters) {
            Record& record = records[fighter.hero];
            record.duels += 1;
            record.wins += fighter.isWin ? 1 : 0;
            record.lead += 2 * fighter.livesLeft - report.fighters[0].livesLeft - report.fighters[1].livesLeft;
            record.seconds += report.seconds;
            record.falls += fighter.falls;
            record.casts = {record.casts[0] + fighter.casts[0], record.casts[1] + fighter.casts[1]};
        }
    }
    double least = 1;
    double most = 0;
    fmt::print("hero        wins   and per duel: lead  seconds  first skill  second skill  falls\n");
    for (const auto& [hero, sum] : records) {
        fmt::print("{:<10} {:4.1f}% {:+20.3f} {:8.0f} {:12.1f} {:13.1f} {:6.2f}\n", hero, 100 * sum.wins / sum.duels,
                   sum.lead / sum.duels, sum.seconds / sum.duels, sum.casts[0] / sum.duels, sum.casts[1] / sum.duels,
                   sum.falls / sum.duels);
        least = std::min(least, sum.wins / sum.duels);
        most = std::max(most, sum.wins / sum.duels);
    }
    state.counters["least_wins"] = least;
    state.counters["most_wins"] = most;
}

void CountTroubles(const std::vector<BattleReport>& reports, benchmark::State& state) {
    auto& counters = state.counters;
    for (const BattleReport& report : reports) {
        counters["duels"].value += 1;
        counters["unfinished"].value += report.hasEnded ? 0 : 1;
        counters["errors"].value += static_cast<double>(report.errors.size());
        counters["longest_s"] = std::max<double>(counters["longest_s"], report.seconds);
        for (const FighterReport& fighter : report.fighters) {
            counters["longest_idle_s"] = std::max<double>(counters["longest_idle_s"], fighter.longestIdle);
        }
    }
}

double WinsOfFirst(const std::vector<BattleReport>& reports) {
    const auto wins = std::ranges::count_if(reports, [](const auto& report) { return report.fighters[0].isWin; });
    return static_cast<double>(wins) / static_cast<double>(reports.size());
}

/// At equal level every hero wins between 35% and 65% of the duels and casts both skills. Every duel ends within 300
/// seconds, and nobody stands idle for 10.
void HeroBalance(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const auto reports = PlayOnAllCores(AllPairings(state.range(0), 0));
        PrintRecords(reports, state);
        CountTroubles(reports, state);
    }
}
BENCHMARK(HeroBalance)->ArgName("rounds")->Arg(16)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Five levels more win at least three duels in four.
void LevelAdvantage(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const auto reports = PlayOnAllCores(AllPairings(2, 5));
        state.counters["stronger_wins"] = WinsOfFirst(reports);
        CountTroubles(reports, state);
    }
}
BENCHMARK(LevelAdvantage)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Somebody who only walks up and taps the attack keys can beat a computer fighter of equal level.
void NewcomerOdds(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        std::vector<LineUp> duels = AllPairings(2, 0);
        for (LineUp& duel : duels) {
            duel[0] = drive::NewcomerFighter(duel[0].characterName, 0);
        }
        state.counters["newcomer_wins"] = WinsOfFirst(PlayOnAllCores(duels));
    }
}
BENCHMARK(NewcomerOdds)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A frame of six computer fighters, without drawing, costs at most 0.25 ms (99th percentile 1 ms), and one of 24 at
/// most six times that. Only the first half minute of each battle counts, while its fighters are all still in it.
void BattleFrame(benchmark::State& state) {
    constexpr int framesPerBattle = 30 * framesPerSecond;
    const std::vector<std::string> heroes = Heroes();
    std::vector<double> frames;
    std::optional<ComputerBattle> battle;
    std::size_t nextHero = 0;
    for ([[maybe_unused]] auto frame : state) {
        if (frames.size() % framesPerBattle == 0) {
            LineUp lineUp;
            for (int slot = 0; slot < state.range(0); ++slot) {
                lineUp.push_back(ComputerFighter(heroes[nextHero++ % heroes.size()], slot % 2));
            }
            battle.emplace(lineUp, FirstSeed() + nextHero);
        }
        frames.push_back(MillisecondsFor([&] { battle->GetWorld().Step(); }));
        state.SetIterationTime(frames.back() / 1000);
    }
    state.counters["p99_ms"] = Percentile(frames, 99);
}
BENCHMARK(BattleFrame)
    ->ArgName("fighters")
    ->Arg(6)
    ->Arg(24)
    ->Iterations(10'800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scrimo
