#pragma once

#include "duty/selection_walk.h"

class TCellEdi;

// The selected cells of a grid, every selected cell column by column, in the
// grid's data coordinates: how the duty plan's commands walk its selection.
class GridSelectionWalk final : public SelectionWalk {
public:
    explicit GridSelectionWalk(TCellEdi& grid) : grid_(grid) {}
    void Begin() override;
    bool Next(int& x, int& y) override;

private:
    TCellEdi& grid_;
};
