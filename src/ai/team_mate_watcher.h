#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// Keeps a variable of the tree on its object pointed at the nearest team mate in play, or at none. Tasks only find
/// opponents, so this is how a healer knows where her team is.
class TeamMateWatcher final : public Component {
public:
    static constexpr char variable[] = "mate";

    void OnStart() override;

private:
    void Look() const;
};

} // namespace scrimo
