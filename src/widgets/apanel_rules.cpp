/*
 * Computes the top-left corner of the fold handle from the panel size, orientation and fold state.
 */
#include "widgets/apanel_rules.h"

TPoint HandlePosition(int width, int height, int s, int m, bool far, bool vertical, bool folded)
{
    const int farX = width - m - s;
    const int farY = height - m - s;
    // Unfolded, the handle sits against the right edge of a vertical panel or the bottom edge of
    // any other panel. Folded, it sits at margin m on that same axis.
    if (!folded)
        return vertical ? TPoint{farX, far ? farY : m} : TPoint{far ? farX : m, farY};
    return vertical ? TPoint{m, far ? farY : m} : TPoint{far ? farX : m, m};
}
