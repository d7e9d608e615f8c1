#pragma once

// Mouse-pointer shapes the toolkit-free code asks for; the toolkit layer maps
// them onto its own cursors.
enum class ScreenCursor {
    Default,
    Drag,             // a row or column is being dragged to another place
    SizeColumn,       // over a column border that can be dragged
    SizeRow,          // over a row border that can be dragged
    Wait,             // hourglass
};
