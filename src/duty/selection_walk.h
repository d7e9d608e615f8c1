#pragma once

// The selected cells of the duty plan grid, walked in the grid's order. The
// coordinates are the grid's data coordinates: column 0 and row 0 hold the
// titles, so column x is area x - 1 and row y is moment y - 1.
class SelectionWalk {
public:
    virtual ~SelectionWalk() = default;
    // Starts the walk over.
    virtual void Begin() = 0;
    // The next selected cell; false when there is none left.
    virtual bool Next(int& x, int& y) = 0;
};

// The cells of an inclusive range of areas by an inclusive range of moments,
// in the grid's order: area by area, each area's moments top to bottom. An
// empty range (last before first) has no cells.
class RectangleWalk final : public SelectionWalk {
public:
    RectangleWalk(int firstArea, int lastArea, int firstMoment, int lastMoment);
    void Begin() override;
    bool Next(int& x, int& y) override;

private:
    int firstArea_;
    int lastArea_;
    int firstMoment_;
    int lastMoment_;
    int area_ = 0;
    int moment_ = 0;
};
