#pragma once

#include "app/dokument.h"
#include "app/tables/mini_edi.h"
#include "grid/cell_edi.h"
#include "grid/recording_host.h"
#include "model/cp1250.h"

#include <cstdint>
#include <string>

// A grid with a recording host (and its clipboard) for one table under test.
struct TableGrid {
    TCellEdi grid;
    RecordingHost host;

    TableGrid()
    {
        grid.SetHost(&host);
        grid.SetClientSize(900, 600);
        TGridOptions options = grid.Options();
        options << goRangeSelect;
        grid.SetOptions(options);
    }
    // Data cells x1..x2, y1..y2 (inclusive) selected with Shift and the
    // arrows from (x2, y2), so the cursor ends on (x1, y1).
    void Select(int x1, int y1, int x2, int y2)
    {
        grid.UstawKursor(x2, y2);
        for (int y = y2; y > y1; --y)
            Arrow(VirtualKey::Up);
        for (int x = x2; x > x1; --x)
            Arrow(VirtualKey::Left);
    }
    void Arrow(std::uint16_t key)
    {
        grid.KeyDown(key, TShiftState(ssShift));
    }
    // A typed key (or Delete as "~") on the cursor cell, through the grid.
    void Type(char c)
    {
        wchar_t key = static_cast<wchar_t>(Cp1250ToUnicode(c));
        grid.KeyPress(key);
    }
    // A click on the cursor cell, as the grid reports it to the window.
    std::uint16_t Click(int button)
    {
        std::uint16_t key = 0;
        grid.OnAkcjaEdit(grid, grid.Kurx(), grid.Kury(), key, button);
        return key;
    }
    std::string Copy(int x1, int y1, int x2, int y2)
    {
        Select(x1, y1, x2, y2);
        grid.do_schowka();
        return WideToCp1250(host.clipboard.Text());
    }
    void Paste(int x, int y, const std::string& text)
    {
        grid.UstawKursor(x, y);
        host.clipboard.SetText(Cp1250ToWide(text));
        grid.ze_schowka();
    }
    std::string Shown(int x, int y)
    {
        TTekstOczka cell(clWhite, 0, 0);
        grid.OnOczko(grid, x, y, cell);
        return cell.GetCellText(0);
    }
    TColor ShownColour(int x, int y)
    {
        TTekstOczka cell(clWhite, 0, 0);
        grid.OnOczko(grid, x, y, cell);
        return cell.Cells[0].Color;
    }
    std::string Header(int poz, bool left)
    {
        TTekstOczka cell(clWhite, 0, 0);
        (left ? grid.OnLeftInfo : grid.OnTopInfo)(grid, poz, cell);
        return cell.GetCellText(0);
    }
};
