#include "platform/canvas/input_field.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/scroll_view.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/device/input.h"
#include "platform/device/text_input.h"

namespace {

constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 1.1f;
constexpr Color SelectionColor{0.66f, 0.81f, 1, 0.75f};

}  // namespace

void InputField::Build(const Margins& margins, float fontSize, Color textColor,
                       Color placeholderColor) {
    window = AddChild("Window");
    window->Stretch(margins);
    window->clipMargin = CaretWidth;

    const auto addLabel = [&](std::string name, FontStyle style, Color ink) {
        const Label::Setting setting{
            .size = fontSize, .style = style, .wraps = false, .rich = false};
        Label* added = window->AddChild<Label>(std::move(name), setting);
        added->color = ink;
        added->Stretch();
        return added;
    };
    selection = window->AddChild<Image>("Selection", SelectionColor);
    placeholder = addLabel("Placeholder", FontStyle::Italic, placeholderColor);
    label = addLabel("Text", FontStyle::Normal, textColor);
    caret = window->AddChild<Image>("Caret", textColor);
    Refresh();
}

std::string InputField::Text() const {
    return EncodeUtf8(editor.Characters());
}

void InputField::SetText(std::string_view text) {
    editor.SelectAll();
    editor.Type("");
    editor.Type(text);
    Refresh();
}

void InputField::Restrict(LineEditor::Content content, int characterLimit) {
    editor.content = content;
    editor.characterLimit = characterLimit;
    SetText(Text());
}

void InputField::Focus() {
    if (HasFocus()) return;

    if (focused) focused->EndEditing();
    focused = this;
    Refresh();
}

void InputField::EndEditing() {
    if (!composition.empty()) editor.Type(composition);
    Blur();
    if (onEndEdit) Action{onEndEdit}();
}

void InputField::Blur() {
    if (!HasFocus()) return;

    focused = nullptr;
    composition.clear();
    TextInput::Stop();
    if (Running()) Refresh();
}

/// Within the form that it belongs to, which is what scrolls with it.
void InputField::FocusNext() {
    ScrollView* form = object->GetInParents<ScrollView>();
    if (!form) return;

    const std::vector<InputField*> fields = form->object->AllInChildren<InputField>();
    InputField* next = fields[(IndexIn(fields, this) + 1) % Count(fields)];
    form->Reveal(*next);
    next->editor.SelectAll();
    next->Focus();
}

void InputField::Handle(const InputEvent& event) {
    if (event.type == InputEvent::Type::Composition) {
        composition = event.text;
    } else if (event.type == InputEvent::Type::Text) {
        composition.clear();
        editor.Type(event.text);
    } else if (event.type != InputEvent::Type::KeyDown || !composition.empty()) {
        return;  // While it composes, the keys are the input method's.
    } else if (event.key == Key::Return) {
        return EndEditing();
    } else if (event.key == Key::Escape) {
        return Blur();
    } else if (event.key == Key::Tab) {
        return FocusNext();
    } else {
        editor.Press(event);
    }
    Refresh();
}

int InputField::CharacterAt(Vec2 point) {
    return label->Block().CharacterAt(label->ToLocal(point).x + label->Size().x / 2);
}

void InputField::OnPressDown(Vec2 point) {
    editor.MoveCaret(CharacterAt(point), false);
    Focus();
    Refresh();
}

void InputField::OnPressDrag(Vec2 point) {
    editor.MoveCaret(CharacterAt(point), true);
}

void InputField::Refresh() {
    std::u32string shown = editor.Characters();
    shown.insert(editor.Caret(), DecodeUtf8(composition));
    if (editor.content == LineEditor::Content::Password) shown.assign(shown.size(), U'*');

    label->SetText(EncodeUtf8(shown));
    placeholder->Show(shown.empty());
    editedAt = Time::Unscaled();
}

void InputField::LateTick() {
    const bool blinkOn = std::fmod(Time::Unscaled() - editedAt, BlinkSeconds) < BlinkSeconds / 2;
    caret->groupAlpha = HasFocus() && blinkOn ? 1 : 0;
    selection->groupAlpha = HasFocus() ? 1 : 0;
    if (!HasFocus()) {
        label->position.x = 0;
        return;
    }

    PlaceMarks();
    if (TextInput::Field() != ScreenRect()) TextInput::Start(ScreenRect());
}

/// Slides the text so that the caret shows, and puts the caret and the selection over it.
void InputField::PlaceMarks() {
    const TextBlock& block = label->Block();
    const float caretX = block.OffsetOf(editor.Caret() + CharCount(composition));
    const float anchorX = block.OffsetOf(composition.empty() ? editor.Anchor() : editor.Caret());
    const float room = window->Size().x;

    float& shift = label->position.x;
    shift = std::max(shift, std::min(room - block.NaturalWidth(), 0.0f));
    shift = Clamp(shift, -caretX, room - caretX);

    const float half = block.Height() / 2;
    const auto cover = [&](Image& mark, float left, float right) {
        mark.Span({0, 0.5f}, {0, 0.5f}, {shift + left, -half}, {shift + right, half});
    };
    cover(*caret, caretX - CaretWidth / 2, caretX + CaretWidth / 2);
    cover(*selection, std::min(caretX, anchorX), std::max(caretX, anchorX));
}
