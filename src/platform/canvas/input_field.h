#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/canvas/line_editor.h"
#include "platform/canvas/pointer.h"
#include "platform/core/signal.h"

/// A line to type into. A press on it gives it the keyboard.
class InputField : public Image, public PointerHandler {
public:
    using Image::Image;

    /// The field that has the keyboard, or null.
    static InputField* Focused() { return focused; }

    /// Makes its two texts, inside these margins. Call it once, before anything else.
    void Build(const Margins& margins, float fontSize, Color textColor, Color placeholderColor);
    Label* Placeholder() const { return placeholder; }

    std::string Text() const;
    /// As if it were typed: the limit and the kind of content apply.
    void SetText(std::string_view text);
    void Restrict(LineEditor::Content content, int characterLimit);

    /// Runs on Return, and when a press or Tab takes the keyboard elsewhere. Escape, and hiding the
    /// field, give the keyboard up without it.
    Action onEndEdit;

    bool HasFocus() const { return focused == this; }
    void Focus();
    void EndEditing();
    /// A key, typed text or a composition.
    void Handle(const InputEvent& event);

    void OnPressDown(Vec2 point) override;
    void OnPressDrag(Vec2 point) override;
    void LateTick() override;
    void OnDeactivate() override { Blur(); }

private:
    void Blur();
    void FocusNext();
    int CharacterAt(Vec2 point);
    void Refresh();
    void PlaceMarks();

    static inline Ref<InputField> focused;

    LineEditor editor;
    std::string composition;  ///< What an input method shows at the caret, not yet typed.
    float editedAt = 0;
    Ref<Element> window;
    Ref<Label> label;
    Ref<Label> placeholder;
    Ref<Image> selection;
    Ref<Image> caret;
};
