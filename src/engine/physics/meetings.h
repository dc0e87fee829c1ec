#pragma once

#include "engine/physics/collider.h"

namespace scrimo {

/// The pairs of colliders that overlap or touch, compared from step to step. Private to engine/physics.
class Meetings {
public:
    enum class Stage { Enter, Stay, Exit };

    struct Meeting {
        std::pair<std::uint64_t, std::uint64_t> visits; ///< Names the pair, and gives it its place in the order.
        Handle<Collider> first;
        Handle<Collider> second;
        // Of a contact, as the first sees it.
        Vec3 point{};
        Vec3 normal{};
        Vec3 impulse{};
        Vec3 relativeVelocity{};
    };

    /// Notes a pair of the step that has just run.
    void Add(const Meeting& meeting) { current_.push_back(meeting); }

    /// Calls `report(meeting, stage)` for the pairs that have parted, and then for those noted.
    template <class Report> void Conclude(Report report) {
        std::ranges::sort(current_, {}, &Meeting::visits);
        const auto isAmong = [](const std::vector<Meeting>& meetings, const Meeting& meeting) {
            return std::ranges::binary_search(meetings, meeting.visits, {}, &Meeting::visits);
        };
        for (const Meeting& meeting : previous_) {
            if (!isAmong(current_, meeting)) {
                report(meeting, Stage::Exit);
            }
        }
        for (const Meeting& meeting : current_) {
            if (!isAmong(previous_, meeting)) {
                report(meeting, Stage::Enter);
            }
            report(meeting, Stage::Stay);
        }
        std::swap(previous_, current_);
        current_.clear();
    }

private:
    std::vector<Meeting> previous_;
    std::vector<Meeting> current_;
};

} // namespace scrimo
