#pragma once

#include "platform/canvas/element.h"

/// A window onto content that scrolls up and down and stops at its ends. It asks for the height of
/// its content; give it a `maxH`. While some is out of view, a thin thumb to its right says so.
class ScrollView : public Element {
public:
    ScrollView();

    /// As wide as the view and as high as it prefers. It is made on first use.
    Element* Content();

    /// How many units of the content lie above the view.
    float Offset() const { return content ? content->position.y : 0; }
    /// The next layout keeps it within the content as that is then, so it may be set while the
    /// content is being rebuilt.
    void SetOffset(float offset);
    /// Scrolls just far enough to show something that lies in the content.
    void Reveal(Element& element);

    /// Units for one line of the wheel, which turns three at a time.
    float sensitivity = 30;

    // For the pointer

    bool CanScroll() const { return Range() > 0; }
    /// Stops it. True when it was moving fast.
    bool Catch();
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag() { dragging = false; }
    void Turn(float notches);

    void Tick() override;

protected:
    Demand ContentDemand(int axis) override;
    void OnLaidOut() override;
    void Paint(const Painter& painter, const Rect& area) override;

private:
    float Range() const { return std::max(contentHeight - LaidOutSize().y, 0.0f); }
    void ScrollBy(float distance);

    Ref<Element> content;
    float contentHeight = 0;
    bool dragging = false;
    float grip = 0;     ///< The pointer's last height in the view.
    float dragged = 0;  ///< In this frame.
    float velocity = 0;
};
