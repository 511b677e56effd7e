/*
 * Checks how lengths are shared out and how rows, columns and grids place their children. Most
 * tests read Size or ScreenRect straight after a change, without a frame, so those calls have to
 * bring the layout up to date themselves. Rectangles are x, y, width and height, measured from the
 * lower left corner.
 */
#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/image.h"

namespace {

using Layout = CanvasTest;

Element* AddSized(Element* parent, const Sizing& sizing) {
    Element* child = parent->AddChild("Child");
    child->Resize(sizing);
    return child;
}

// Counts its own layouts, so that a test can tell a needless one from none.
class Counting : public Element {
public:
    int layouts = 0;

protected:
    void OnLaidOut() override { ++layouts; }
};

TEST(Distribute, SharesALengthOut) {
    // A demand is a minimum, a preferred length and a weight, shared out of 100. In the second
    // case the minimums take 50, and the other 50 is split 100 to 50 by the distance from minimum
    // to preferred: 33.33 and 50 + 16.67. In the last, 70 is kept and the remaining 30 makes two
    // cells of 15.
    const struct {
        const char* name;
        std::vector<Demand> demands;
        std::vector<float> expected;
    } cases[] = {
        {"room to spare stays spare", {{0, 30}, {10, 20}}, {30, 20}},
        {"rigid ones shrink towards their minimums", {{0, 100}, {50, 100}}, {33.33f, 66.67f}},
        {"minimums hold even without room", {{80, 90}, {60, 60}}, {80, 60}},
        {"a long flexible one does not squeeze a rigid one", {{0, 900, 1}, {20, 40}}, {60, 40}},
        {"equal weights make equal cells", {{0, 5, 1}, {30, 70, 1}}, {50, 50}},
        {"weights", {{0, 0, 1}, {0, 0, 3}}, {25, 75}},
        {"a minimum beats an equal share", {{70, 70, 1}, {0, 0, 1}, {0, 0, 1}}, {70, 15, 15}},
    };
    for (const auto& [name, demands, expected] : cases) {
        const std::vector<float> sizes = Distribute(demands, 100);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_NEAR(sizes[i], expected[i], 0.01f) << name;
        }
    }
}

// The smaller ratio sets the scale. For 500 x 800 that is 0.5, so the canvas is 1000 x 1600 units
// and 200 x 100 units cover 100 x 50 pixels.
TEST_F(Layout, TheWholeReferenceAreaShows) {
    Screen::Set({.width = 500, .height = 800});
    EXPECT_EQ(canvas->Size(), (Vec2{1000, 1600}));
    EXPECT_EQ(Corner({200, 100})->ScreenRect(), (Rect{0, 0, 100, 50}));

    Screen::Set({.width = 4000, .height = 2000});
    EXPECT_EQ(canvas->Size(), (Vec2{2000, 1000}));
}

// Margins go left, right, top, bottom. The width is 1 + 200 + 2 and the height 3 + 50 + 10 + 20 +
// 4. The child that has left the layout adds neither its 900 nor a gap.
TEST_F(Layout, AFittedColumnFollowsItsChildren) {
    Element* column = Corner({});
    column->SetColumn({.margins = {1, 2, 3, 4}, .spacing = 10, .align = Align::UpperRight});
    column->Fit(Axes::Both);
    Element* wide = AddSized(column, {.prefW = 200, .prefH = 50});
    Element* narrow = AddSized(column, {.minW = 80, .minH = 20});
    AddSized(column, {.minW = 900})->LeaveLayout();

    EXPECT_EQ(column->Size(), (Vec2{203, 87}));
    EXPECT_EQ(wide->ScreenRect(), (Rect{1, 34, 200, 50}));
    EXPECT_EQ(narrow->ScreenRect(), (Rect{121, 4, 80, 20}));

    wide->Hide();
    EXPECT_EQ(column->Size(), (Vec2{83, 27}));
    // A hidden child can be resized, and sizes that are not named stay: the final height is 3 + 50
    // + 4.
    wide->Resize({.prefW = 300});
    wide->Show();
    narrow->object->Destroy();
    EXPECT_EQ(column->Size(), (Vec2{303, 57}));
}

// Two rows of 40 and a gap of 10 make a height of 90, so the first row starts at y = 50.
TEST_F(Layout, AGridFillsRowByRow) {
    Element* grid = Corner({300, 0});
    grid->SetGrid({.columns = 2, .cell = {100, 40}, .spacing = {5, 10}});
    grid->Fit(Axes::Height);
    Element* cells[] = {grid->AddChild("A"), grid->AddChild("B"), grid->AddChild("C")};

    EXPECT_EQ(cells[1]->ScreenRect(), (Rect{105, 50, 100, 40}));
    EXPECT_EQ(cells[2]->ScreenRect(), (Rect{0, 0, 100, 40}));
}

TEST_F(Layout, OnlyWhatChangedIsLaidOutAgain) {
    auto* tag = Corner<Counting>({});
    tag->SetRow({});
    tag->Fit(Axes::Both);
    Label* name = AddLabel(tag, "Tèo");
    Label* other = AddLabel(Corner({100, 100}), "Tí");
    Frame();

    // None of these four changes the tag's content or size: a move, a scale, the same text again
    // and a text elsewhere.
    tag->position = {300, 400};
    tag->object->SetLocalScale(1.1f);
    name->SetText("Tèo");
    other->SetText("Tủn");
    Frame();
    EXPECT_EQ(tag->layouts, 1);
    EXPECT_EQ(tag->ScreenRect().Min(), (Vec2{300, 400}));

    name->SetText("Tèo Lém");
    Frame();
    EXPECT_EQ(tag->layouts, 2);
}

// Plates and labels alternate in drawing order, so a single batch means that going from sprite to
// text starts no new one. Whole x positions keep edges on pixels.
TEST_F(Layout, PlatesAndTextsShareABatchAndAreClipped) {
    const Sprite plate{std::make_shared<Texture>(8, 8), 2};
    Element* mask = Corner({200, 200});
    mask->clipMargin = 0;
    for (int i = 0; i < 10; ++i) {
        Image* image = mask->AddChild<Image>("Plate", Color::White, plate);
        image->position = {i * 20.0f, i * 20.0f};
        AddLabel(image, "Nâng");
    }

    const DrawList& list = Overlay::Draw();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].quadCount * 4u, list.vertices.size());
    for (const DrawList::Vertex& vertex : list.vertices) {
        EXPECT_LE(std::max(vertex.position.x, vertex.position.y), 200);
        EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
    }
}

}  // namespace
