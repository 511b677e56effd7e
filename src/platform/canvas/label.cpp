#include "platform/canvas/label.h"

void Label::SetText(std::string_view next) {
    if (next == text) return;

    text = next;
    block.reset();
    Invalidate();
}

void Label::SetWraps(bool wraps) {
    setting.wraps = wraps;
    Invalidate();
}

std::vector<TextRun> Label::Runs() const {
    const TextLook base{setting.size, setting.style};
    if (setting.rich) return ParseMarkup(text, base);
    return {{text, base}};
}

std::string Label::PlainText() const {
    std::string plain;
    for (const TextRun& run : Runs()) plain += run.text;
    return plain;
}

TextBlock& Label::Block() {
    if (!block) block.emplace(Runs(), TextLook{setting.size, setting.style}, setting.lineSpacing);
    return *block;
}

const TextBlock& Label::Wrapped() {
    Block().WrapTo(setting.wraps ? LaidOutSize().x : PreferredWidth());
    return *block;
}

Demand Label::ContentDemand(int axis) {
    if (axis == 0) return {setting.wraps ? 0 : PreferredWidth(), PreferredWidth()};

    const float height = std::ceil(Wrapped().Height());
    return {height, height};
}

void Label::Paint(const Painter& painter, const Rect& area) {
    Wrapped().Paint(painter, area, align, color);
}
