#pragma once

#include <string>

class TCellEdi;

// What one table shows and does, apart from any window: a table binds a
// TCellEdi's content events (OnOczko, OnTopInfo, OnLeftInfo, OnGrafOczko,
// the clipboard events) to the document and offers the table's commands as
// plain functions that change the document, set Modified and say which cells
// to repaint.
//
// The desktop window hosts the grid and calls the table; kordat-cli binds the
// same table to the grid stored in the plan and draws or writes it, so one
// place knows what each table shows. Tables link no toolkit.
class TableContent {
public:
    virtual ~TableContent();

    // Installs the content events on `grid` and sets its data column and row
    // counts from the document. The grid must outlive the binding.
    virtual void Bind(TCellEdi& grid) = 0;
    // The document changed as a whole (a plan was loaded or rebuilt): the
    // counts follow it. Texts and colours are asked for at every paint.
    virtual void Refresh(TCellEdi& grid) = 0;
    // The table's title, Windows-1250: its window's caption and the title a
    // printout or an export carries.
    virtual std::string Title() const = 0;
};
