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
    bool done_ = false;
};

class TDyzurowanie;
class TSzkola;

// The cells of another walk that hold no teacher when the walk reaches them
// (empty cells, and banned ones, which assignment skips anyway): filling over
// it never replaces a duty already in the plan, and a second run changes
// nothing.
class EmptyCellsWalk final : public SelectionWalk {
public:
    EmptyCellsWalk(SelectionWalk& cells, const TSzkola& school, const TDyzurowanie& duty)
        : cells_(cells), school_(school), duty_(duty)
    {
    }
    void Begin() override { cells_.Begin(); }
    bool Next(int& x, int& y) override;

private:
    SelectionWalk& cells_;
    const TSzkola& school_;
    const TDyzurowanie& duty_;
};
