#pragma once

#include "content/kit/kit.h"
#include "frontend/screens/results/result_screen.h"

namespace scrimo {

/// A card that celebrates a new level or rank for a moment, beside the report. It never holds the player up.
class Fanfare final : public Component {
public:
    Handle<SceneObject> emblem; ///< Empty; what is celebrated goes into it.
    Handle<Label> textDetail;
    Handle<Label> textChest;
    Handle<Image> imageChest;
    Event<> eventOver;

    void Show(std::string detail, ChestType chest);
};

/// What every result scene has: the team on its island at the left, and the report at the right.
struct ResultSet {
    SceneObject& podium;  ///< The part of the screen in which the team stands.
    Label& title;         ///< Of the report.
    SceneObject& rewards; ///< A row for `AddRewardTile`. The experience is there already.
    SceneObject& details; ///< A hollow of 528 by 172 for what the mode has to add.
    Button& done;
};

ResultSet AddResultSet(Scene& scene, ResultScreen& screen);

/// Returns the label for its amount.
Label& AddRewardTile(const ResultSet& set, std::string caption, std::string_view icon);

Fanfare& AddFanfare(SceneObject& podium, std::string heading);

} // namespace scrimo
