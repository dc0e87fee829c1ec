#pragma once

#include "battle/tutorial/tutorial_control_base.h"

namespace scrimo {

class Image;

/// One thing to do in a lesson, and how.
struct GoalText {
    std::string_view icon; ///< That of the touch button, where there is one.
    std::string task;
    std::string keys;
    std::string gamepad;
};

struct LessonText {
    std::string title;
    std::string advice;
    std::vector<GoalText> goals;
};

/// A goal on a lesson's panel.
class GoalLine final : public Component {
public:
    Handle<Label> task;
    Handle<Image> icon;

    /// Strikes it out, once.
    void Tick();

private:
    bool isTicked = false;
};

/// Shows the lesson on a panel for as long as its object is active, and a button that closes it once it is complete.
/// Returns the goals' lines, for the lesson's events to tick.
std::vector<GoalLine*> AddLessonPanel(Scene& scene, TutorialControlBase& lesson, const LessonText& text, int number,
                                      int lessonCount);

} // namespace scrimo
