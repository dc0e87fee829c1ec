#pragma once

#include "engine/scene/world.h"

#include <algorithm>
#include <vector>

namespace scrimo {

/// Draws, picks and shuffles from the world's generator.
struct KvUtilRand {
    /// Both ends are included.
    static int RandRange(int a, int b);
    static float RandRange(float a, float b);
    /// Gives up, and returns `avoid`, after a hundred draws.
    static int RandRangeAndAvoid(int a, int b, int avoid);
    /// Up to `num` different values from `start` to `stop`.
    static std::vector<int> RandRangeSeq(int start, int stop, int num);
    /// Anywhere inside the horizontal disc.
    static Vec3 RandomPositionOnCircleXZ(Vec3 center, float radius);

    template <class T> static std::vector<T> Shuffle(std::vector<T> list) {
        for (std::size_t count = list.size(); count > 1; --count) {
            std::swap(list[Rng().Index(count)], list[count - 1]);
        }
        return list;
    }

    /// `num` different entries.
    template <class T> static std::vector<T> RandRangSeq(std::vector<T> list, int num) {
        if (num > std::ssize(list)) {
            LogError("RandRangSeq num > count");
        }
        list = Shuffle(std::move(list));
        list.erase(list.begin() + std::clamp<std::ptrdiff_t>(num, 0, std::ssize(list)), list.end());
        return list;
    }

    /// An empty list is the caller's mistake, and throws.
    static auto TakeRandom1(const auto& list) { return list.at(list.empty() ? 0 : Rng().Index(list.size())); }

    /// The first entry, which goes to the end of the list.
    template <class T> static T TakeNQ(std::vector<T>& list) {
        T first = list.at(0);
        std::ranges::rotate(list, list.begin() + 1);
        return first;
    }

    static bool IsSaveIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }
};

} // namespace scrimo
