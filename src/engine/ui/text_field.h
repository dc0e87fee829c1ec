#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace scrimo {

struct TextEdit;

/// One line that the player types into. Editing begins with a click, and ends with Return or when it is left.
class TextField final : public Control {
public:
    Handle<Label> label;
    Handle<SceneObject> placeholder; ///< Optional; shown while the text is empty.
    Handle<UiRect> caret;            ///< Optional; a child of the label.
    std::size_t characterLimit = 32;
    /// Sees the text, the place and each typed character, and returns the character to insert, or 0 for none.
    std::function<char32_t(const std::string&, int, char32_t)> filter;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string Text() const;
    /// Neither filtered nor limited.
    void SetText(std::string_view text);
    bool IsEditing() const { return isEditing_; }

    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;
    void OnDeselect() override { EndEditing(); }

protected:
    void OnActivate() override;

private:
    void EndEditing();
    void Apply(const TextEdit& edit);
    void Insert(char32_t character);
    void Show();
    float CaretX() const;

    std::u32string text_;
    std::size_t cursor_ = 0;
    bool isEditing_ = false;
    std::int64_t beganInFrame_ = 0;
};

} // namespace scrimo
