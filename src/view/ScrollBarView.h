#pragma once

#include "view/WidgetView.h"

namespace view {

// A horizontal scroll bar: arrow buttons at both ends, the track, a square thumb. An arrow is a small
// step, the track beside the thumb a large step (both repeat while held); the thumb is dragged and its
// place given to the model when it is let go. The model decides the value; the thumb shows it.
class ScrollBarView final : public WidgetView {
public:
    ScrollBarView(FormWindow& window, toolkit::Control& control);
    ~ScrollBarView() override;


    int handle(int event) override;
    void draw() override;

    // Where the thumb lies (its left edge, from the track's left) for a value, and back.
    static int thumb_offset(int value, int min, int max, int track);
    static int value_at(int offset, int min, int max, int track);

    enum class Part { Nothing, LeftArrow, RightArrow, TrackLeft, TrackRight, Thumb };

private:
    Part part_at(int x) const;
    void step(Part part);
    static void repeat(void* data);
    int arrow() const;
    int track() const;

    Part held_ = Part::Nothing;
    bool dragging_ = false;
    int drag_grip_ = 0;
    int drag_offset_ = 0;
};

} // namespace view
