/*
 * Gives grid tests a GridHost that records what it is asked to do instead of acting on a window.
 * Invalidations, repaints, cursor changes, scroll-range changes and message pumps are counted or
 * stored in public fields for tests to check. RepaintNow also paints straight away when both
 * `grid` and `canvas` are set. SystemClipboard hands out a FakeClipboard whose text tests can set
 * and read.
 */
#pragma once

#include "grid/cell_edi.h"
#include "grid/grid_host.h"
#include "platform/clipboard.h"

#include <string>
#include <vector>

// Holds one text in memory; hasText stays false until SetText runs or a test sets it.
class FakeClipboard : public Clipboard {
public:
    bool HasText() const override { return hasText; }
    std::wstring Text() const override { return text; }
    void SetText(const std::wstring& t) override
    {
        text = t;
        hasText = true;
    }

    bool hasText = false;
    std::wstring text;
};

// A host that records what the grid asks of it. RepaintNow paints at once
// through the grid it is attached to, onto `canvas`.
class RecordingHost : public GridHost {
public:
    void InvalidateRect(const TRect& rect) override { invalidated.push_back(rect); }
    void InvalidateAll() override { ++invalidatedAll; }
    void RepaintNow(const TRect& rect) override
    {
        repainted.push_back(rect);
        // Without both an attached grid and a canvas, a repaint is only recorded.
        if (grid && canvas)
            grid->Paint(*canvas, rect);
    }
    bool IsShowing() const override { return showing; }
    void ScrollRangeChanged() override { ++scrollChanges; }
    ScreenCursor GetScreenCursor() const override { return cursor; }
    void SetScreenCursor(ScreenCursor c) override
    {
        cursor = c;
        // Keeps the whole history of cursor changes as well as the current cursor.
        cursors.push_back(c);
    }
    void ProcessMessages() override { ++processed; }
    Clipboard* SystemClipboard() override { return &clipboard; }
    int ScreenDpiX() const override { return dpi; }
    int ScreenDpiY() const override { return dpi; }

    // Clears only the invalidation and repaint records; scrollChanges, cursors and processed keep
    // their counts.
    void Reset()
    {
        invalidated.clear();
        invalidatedAll = 0;
        repainted.clear();
    }

    TCellEdi* grid = nullptr;
    Canvas* canvas = nullptr;
    bool showing = true;
    std::vector<TRect> invalidated;
    int invalidatedAll = 0;
    std::vector<TRect> repainted;
    int scrollChanges = 0;
    ScreenCursor cursor = ScreenCursor::Default;
    std::vector<ScreenCursor> cursors;
    int processed = 0;
    FakeClipboard clipboard;
    int dpi = 96;
};
