/*
 * Edits one line of text held as code points, so that the cursor counts characters and not bytes.
 * Activation switches the input to typing, and from the next frame on OnFrame applies the typed
 * edits in order and raises onValueChanged after those that changed the text. Show brings the
 * label, placeholder and caret in line with the state. Enter, Escape, deselecting and disabling
 * all go through EndEditing.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/text/utf8.h"

namespace scrimo {
namespace {

constexpr int blinkFrames = 32;

} // namespace

std::string TextField::Text() const { return EncodeUtf8(text_); }

void TextField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // An equal text leaves the cursor alone and raises nothing, so a listener may set the same
    // value again without a loop.
    if (characters == text_) {
        return;
    }
    text_ = std::move(characters);
    cursor_ = text_.size();
    Show();
    onValueChanged.Raise(Text());
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void TextField::OnFrame() {
    // The key that began the editing is not also part of it.
    if (!isEditing_ || TheWorld().Frame() == beganInFrame_) {
        return;
    }
    for (const TextEdit& edit : PerWorld<Input>().Typed()) {
        // Enter, Escape or a listener may have ended the editing; what was typed after that in the
        // same frame is dropped.
        if (!isEditing_) {
            break;
        }
        const std::u32string before = text_;
        Apply(edit);
        if (text_ != before) {
            onValueChanged.Raise(Text());
        }
    }
    Show();
}

void TextField::OnActivate() {
    if (std::exchange(isEditing_, true)) {
        return;
    }
    beganInFrame_ = TheWorld().Frame();
    cursor_ = text_.size();
    PerWorld<Input>().SetTyping(true);
    Show();
}

void TextField::EndEditing() {
    // Clearing the flag first makes a second call do nothing, such as a deselect after Enter, so
    // onEndEdit is raised once for each editing.
    if (!std::exchange(isEditing_, false)) {
        return;
    }
    PerWorld<Input>().SetTyping(false);
    Show();
    onEndEdit.Raise(Text());
}

void TextField::Apply(const TextEdit& edit) {
    switch (edit.kind) {
    case TextEdit::Kind::Insert:
        for (const char32_t character : DecodeUtf8(edit.text)) {
            Insert(character);
        }
        break;
    case TextEdit::Kind::Backspace:
        if (cursor_ > 0) {
            text_.erase(--cursor_, 1);
        }
        break;
    case TextEdit::Kind::Delete:
        // The cursor is at most the size, and erasing at the size removes nothing.
        text_.erase(cursor_, 1);
        break;
    case TextEdit::Kind::Left:
        cursor_ -= cursor_ > 0 ? 1 : 0;
        break;
    case TextEdit::Kind::Right:
        cursor_ = std::min(cursor_ + 1, text_.size());
        break;
    case TextEdit::Kind::Home:
        cursor_ = 0;
        break;
    case TextEdit::Kind::End:
        cursor_ = text_.size();
        break;
    case TextEdit::Kind::Enter:
    case TextEdit::Kind::Escape:
        EndEditing();
        break;
    }
}

void TextField::Insert(char32_t character) {
    if (filter) {
        character = filter(Text(), static_cast<int>(cursor_), character);
    }
    // Drops 0, the filter's refusal, and control characters such as tabs and line breaks. A text
    // set longer than the limit stays, but takes no more input.
    if (character >= ' ' && text_.size() < characterLimit) {
        text_.insert(cursor_++, 1, character);
    }
}

void TextField::Show() {
    if (!label) {
        return;
    }
    // Typed markup has to appear as plain characters.
    label->readsMarkup = false;
    label->SetText(Text());
    if (placeholder) {
        placeholder->SetActive(text_.empty() && !isEditing_);
    }
    if (!caret) {
        return;
    }
    // Visible for frames 0 to 31 after the start, hidden for 32 to 63, and so on.
    caret->Object().SetActive(isEditing_ && (TheWorld().Frame() - beganInFrame_) / blinkFrames % 2 == 0);
    if (isEditing_) {
        caret->Object().SetLocalPosition({CaretX(), label->Rect().Bounds().Center().y, 0});
    }
}

/// After the last glyph that comes before the cursor in reading order.
float TextField::CaretX() const {
    const PlacedGlyph* last = nullptr;
    for (const PlacedGlyph& glyph : label->Layout().glyphs) {
        // Glyphs need not stand in reading order, so the largest character index below the cursor
        // decides. In a left-to-right "abc" with the cursor at 2, that is the glyph of "b".
        if (glyph.character < cursor_ && (!last || glyph.character > last->character)) {
            last = &glyph;
        }
    }
    return label->TopLeft().x + (last ? last->pen.x + (last->rightToLeft ? 0 : last->advance) : 0);
}

} // namespace scrimo
