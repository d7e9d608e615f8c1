#pragma once

// Columns (rows) on screen run through the fixed ones, then from the first
// scrolled-in one on.
inline int FirstShown(int fixed, int firstScrolling) { return fixed > 0 ? 0 : firstScrolling; }
inline int NextShown(int i, int fixed, int firstScrolling) { return i + 1 == fixed ? firstScrolling : i + 1; }
