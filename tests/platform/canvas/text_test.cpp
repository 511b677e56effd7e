/*
 * Checks text from markup to glyphs: which tags count, where lines break, how a label's size and
 * its parent's depend on each other, and how glyphs reach the atlas. Markup and line breaking are
 * tested on their own, the rest through labels on a canvas.
 */
#include "platform/canvas/canvas_fixture.h"

namespace {

using Texts = CanvasTest;

// In the last case nothing is markup: an unknown tag, a bad colour, an end without a start, a size
// without a number and a lone "<" all stay as typed.
TEST_F(Texts, OnlyWholeKnownTagsAreMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Đậm <i>nghiêng</i></b>", "Đậm nghiêng"},
        {"<color=#ff7a1a><size=20>a</size></color>b", "ab"},
        {"1 < 2 <b>và</b> 3 > 2", "1 < 2 và 3 > 2"},
        {"<u>a</u> <color=đỏ>b</b> <size=>c <", "<u>a</u> <color=đỏ>b</b> <size=>c <"},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(AddLabel(canvas, markup)->PlainText(), plain);
    }
}

// An inner run keeps the outer look and adds to it. The last run has only its size, so nothing
// leaks out of tags that have ended.
TEST(Markup, TagsNestAndEnd) {
    const std::vector<TextRun> runs =
        ParseMarkup("<b>a<color=#ff0000><i>b</i></color></b><size=9>c</size>", {.size = 20});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].look, (TextLook{20, FontStyle::Bold}));
    EXPECT_EQ(runs[1].look, (TextLook{20, FontStyle::BoldItalic, Color{1, 0, 0}}));
    EXPECT_EQ(runs[2].look, (TextLook{9}));
}

// Spaces at the end of a line do not push it over the width, and a final line end opens one more,
// empty line. Five joined syllables in the width of two words need three lines.
TEST(TextBlock, BreaksAtSpacesAndLineEndsAndInsideLongWords) {
    const float twoWords = TextBlock("tập tập", 30).NaturalWidth();
    const std::pair<const char*, int> cases[] = {
        {"", 1},       {"tập tập", 1}, {"tập tập  ", 1},       {"tập tập tập", 2},
        {"a\n\nb", 3}, {"a\n", 2},     {"tậptậptậptậptập", 3},
    };
    for (const auto& [text, lines] : cases) {
        TextBlock block(text, 30);
        block.WrapTo(twoWords);
        EXPECT_EQ(block.LineCount(), lines) << text;
    }

    // Each line takes at least one character, even where none fits.
    TextBlock squeezed("abc", 30);
    squeezed.WrapTo(0);
    EXPECT_EQ(squeezed.LineCount(), 3);
}

// The odd screen gives a scale of 0.777 and the margins are fractions, so a width that came back a
// hair too small would wrap the last word. A height under 1.5 times the size means one line.
TEST_F(Texts, ATextGivenItsPreferredWidthNeverWraps) {
    Screen::Set({.width = 777, .height = 1333});
    for (int size = 12; size < 40; ++size) {
        Element* plate = Corner({});
        plate->SetRow({.margins = Pad(size * 0.37f, 0), .spacing = 0.1f});
        plate->Fit(Axes::Both);
        AddLabel(plate, "·", size);
        Label* label = AddLabel(plate, "<b>Cả phòng</b> đã nâng 52.340 tấn", size);
        EXPECT_LT(label->Size().y, 1.5f * size);
    }
}

TEST_F(Texts, HeightFollowsWidth) {
    Element* column = Corner({900, 0});
    column->SetColumn({});
    column->Fit(Axes::Height);
    AddLabel(column, "Mồ hôi hôm nay là cơ bắp ngày mai.");
    const float oneLine = column->Size().y;

    column->Place({0, 0}, {0, 0}, {}, {350, 0});
    EXPECT_NEAR(column->Size().y, 2 * oneLine, 2);
}

TEST(Font, HasEveryLetterOfTheGame) {
    for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic}) {
        // Glyph 0 is what a font gives for a character it lacks.
        for (const Font::Glyph& glyph : Font::Shape(U"ẰẪỄỘỰỹđ→●‹›…“”–•·", style)) {
            EXPECT_NE(glyph.id, 0u) << glyph.character;
        }
    }
}

// Each new size needs new glyphs, until the atlas is full and its generation changes. The "H"
// keeps its size throughout, so it was stored before the restart and has to be stored again.
TEST_F(Texts, AFullAtlasStartsAfreshWithoutLosingAGlyph) {
    Label* label = AddLabel(Corner({1000, 1000}), "");
    label->align = Align::MiddleCenter;
    const GlyphAtlas& atlas = Font::ScreenAtlas();
    const int generation = atlas.Generation();
    for (int size = 100; atlas.Generation() == generation; ++size) {
        ASSERT_LT(size, 300);
        label->SetText("H<size=" + std::to_string(size) + ">ĐỄMW</size>");
        Overlay::Draw();
    }

    const DrawList& list = Overlay::Draw();
    ASSERT_EQ(list.vertices.size(), 5u * 4);
    // Vertices 0 and 2 are opposite corners of the "H". Half their sum is its middle, on the
    // crossbar, where there must be ink.
    const Vec2 middle = (list.vertices[0].uv + list.vertices[2].uv) * (atlas.Size() / 2.0f);
    EXPECT_GT(
        atlas.Pixels()[static_cast<int>(middle.y) * atlas.Size() + static_cast<int>(middle.x)], 0);
}

}  // namespace
