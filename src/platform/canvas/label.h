#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/element.h"
#include "platform/canvas/text_block.h"

/// A text on the canvas. What does not fit its rectangle runs over the edges.
class Label : public Element {
public:
    struct Setting {
        float size = 14;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 1;
        /// A text that does not wrap is never laid out narrower than it is.
        bool wraps = true;
        /// Reads the tags of `ParseMarkup`.
        bool rich = true;
    };

    explicit Label(const Setting& setting) : setting(setting) {}

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view next);
    /// As it reads, without markup.
    std::string PlainText() const;

    float FontSize() const { return setting.size; }
    void SetWraps(bool wraps);
    /// The width at which it does not wrap.
    float PreferredWidth() { return Block().NaturalWidth(); }
    TextBlock& Block();

    Color color = Color::Black;
    Align align = Align::MiddleLeft;

protected:
    Demand ContentDemand(int axis) override;
    void Paint(const Painter& painter, const Rect& area) override;

private:
    std::vector<TextRun> Runs() const;
    const TextBlock& Wrapped();

    Setting setting;
    std::string text;
    std::optional<TextBlock> block;
};
