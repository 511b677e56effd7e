/*
 * Drives buttons, a scroll view and an input field with the events a device would send, then looks
 * at the clicks, the offset or the text. Each event has a frame of its own, so focus, gliding and
 * destroyed objects are seen as they would be between real frames.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/scroll_view.h"
#include "platform/device/text_input.h"

namespace {

/// A view 400 high onto buttons that are 100 high each.
class List : public CanvasTest {
protected:
    // Ten buttons make 1000 units of content, of which 400 show. At offset 0 the first button lies
    // at y 300 to 400 and the fourth at 0 to 100.
    List() : view(Corner<ScrollView>({400, 400})) {
        view->Content()->SetColumn({.expand = true});
        Fill(10);
    }

    // Destroys the old buttons, so earlier pointers are void, but keeps the recorded clicks.
    void Fill(int count) {
        view->Content()->object->DestroyChildren();
        buttons.clear();
        for (int i = 0; i < count; ++i) {
            buttons.push_back(view->Content()->AddChild<Button>("Button"));
            buttons.back()->Resize({.minH = 100});
            buttons.back()->onClick = [this, i] { clicks.push_back(i); };
        }
    }

    ScrollView* view;
    std::vector<Button*> buttons;
    std::vector<int> clicks;
};

// A slip of 5 pixels still clicks. The second release is outside the view, and the third press
// meets a disabled button.
TEST_F(List, OnlyAPressReleasedOnAnEnabledButtonClicks) {
    Down({50, 350});
    Up({55, 345});
    Down({50, 350});
    Up({600, 350});
    buttons[1]->interactable = false;
    Tap({50, 250});
    EXPECT_EQ(clicks, std::vector{0});
}

// The finger moves up by 80 in all, and the content follows and then glides on. The next tap only
// stops the glide, so it must not click the button under it.
TEST_F(List, ADragScrollsGlidesAndDoesNotClick) {
    Down({50, 50});
    Move({50, 90});
    Up({50, 130});
    const float released = view->Offset();
    EXPECT_GE(released, 80);
    Frame();
    EXPECT_GT(view->Offset(), released);

    Tap({50, 50});
    const float caught = view->Offset();
    Frame();
    EXPECT_EQ(view->Offset(), caught);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(List, TheWheelStopsAtTheEndsAndWhatIsOutOfViewIsNotHit) {
    Move({50, 50});
    // Far more than the content allows, so the offset stops at 1000 - 400 = 600.
    Send({.type = InputEvent::Type::Wheel, .position = {50, 50}, .wheel = -50 * Input::WheelNotch});
    EXPECT_EQ(view->Offset(), 600);
    EXPECT_EQ(Overlay::HitAt({50, 50}), buttons[9]->object);
    EXPECT_EQ(Overlay::HitAt({50, 450}), nullptr);

    // The third button begins 200 below the top, so the view scrolls back just far enough to show
    // it.
    view->Reveal(*buttons[2]);
    EXPECT_EQ(view->Offset(), 200);
}

// The offset is not cut while the list is empty. With seven buttons it ends at 700 - 400 = 300.
TEST_F(List, AnOffsetOutlivesARebuildAsFarAsTheNewContentAllows) {
    Fill(0);
    view->SetOffset(500);
    Fill(7);
    Frame();
    EXPECT_EQ(view->Offset(), 300);
}

TEST_F(List, AButtonMayDestroyItselfAndBeDestroyedUnderAFinger) {
    // The click destroys the button that owns this callback, and the callback goes on to use its
    // capture. The string is too long to be stored inline, so a callback that died with its button
    // would read freed memory.
    buttons[0]->onClick = [this, kept = std::string(100, 'x')] {
        Fill(10);
        clicks.push_back(static_cast<int>(kept.size()));
    };
    Tap({50, 350});
    Down({50, 350});
    // The pressed button is gone, and its replacement must not take the release as a click.
    Fill(10);
    Frame();
    Up({50, 350});
    EXPECT_EQ(clicks, std::vector{100});
}

class Field : public CanvasTest {
protected:
    Field() : field(Corner<InputField>({300, 80})) {
        field->Build(Pad(10, 10), 30, Color::Black, Color::Black);
        field->onEndEdit = [this] { ++ended; };
        // Gives the field the focus, which typing needs.
        Tap({50, 40});
    }

    static void Type(std::string text) { Send({.type = InputEvent::Type::Text, .text = text}); }

    static void Press(Key key, bool control = false) {
        Send({.type = InputEvent::Type::KeyDown, .key = key, .control = control});
        Send({.type = InputEvent::Type::KeyUp, .key = key});
    }

    static std::string Shown() { return Overlay::Texts().back().plain; }

    InputField* field;
    int ended = 0;
};

// The combining accent joins the "e", so "Tèo Lé" is six characters and the "m" is dropped. After
// Backspace and Delete four are left, so only "Ng" of the pasted text fits.
TEST_F(Field, EditsWholeCharactersWithinItsLimit) {
    field->Restrict(LineEditor::Content::Standard, 6);
    Type("Te");
    Type("\u0300");
    Type("o Lém");
    EXPECT_EQ(field->Text(), "Tèo Lé");

    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    Clipboard::SetText("Ng\nhh");
    Press(Key::V, true);
    EXPECT_EQ(field->Text(), "Ngèo L");

    Press(Key::A, true);
    Type("<b>");
    EXPECT_EQ(Shown(), "<b>");
}

// Refused characters do not use up the limit: 1, 9, 9 and 9 get in and the 5 is one too many. A
// password can be selected but not copied.
TEST_F(Field, TakesDigitsOnlyOrHidesAPassword) {
    field->Restrict(LineEditor::Content::Integer, 4);
    Type("1a9-9 95");
    EXPECT_EQ(field->Text(), "1999");

    field->Restrict(LineEditor::Content::Password, 32);
    Press(Key::A, true);
    Press(Key::C, true);
    EXPECT_EQ(Shown(), "****");
    EXPECT_NE(Clipboard::Text(), "1999");
}

// Return belongs to the composition here and does not end the edit. The typed text then replaces
// the composed one.
TEST_F(Field, ShowsACompositionUntilItIsTyped) {
    Send({.type = InputEvent::Type::Composition, .text = "viê"});
    Press(Key::Return);
    EXPECT_EQ(Shown(), "viê");
    EXPECT_EQ(field->Text(), "");

    Type("việt");
    EXPECT_EQ(Shown(), "việt");
    EXPECT_EQ(ended, 0);
}

TEST_F(Field, GivesTheKeyboardUp) {
    EXPECT_TRUE(TextInput::Field());
    Press(Key::Return);
    Tap({50, 40});
    Tap({800, 800});
    EXPECT_EQ(ended, 2);

    // Destroying a focused field frees the keyboard without calling onEndEdit.
    Tap({50, 40});
    field->object->Destroy();
    Type("a");
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(TextInput::Field());
}

}  // namespace
