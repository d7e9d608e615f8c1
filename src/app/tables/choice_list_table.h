#pragma once

#include "app/tables/table_content.h"
#include "duty/choice_list.h"

class TCellEdi;
class TDokument;
struct TTekstOczka;

// The teacher choice list (" Wybierz"): one column "Nauczyciele", a row per
// teacher passing the typed filter, or one "....." row.
class ChoiceListTable final : public TableContent {
public:
    ChoiceListTable(TDokument& doc, TListaWyboru& list) : doc_(doc), list_(list) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override { return " Wybierz"; }

    // A typed character or a click on the cursor cell (the grid's editing
    // event); a changed filter resizes the grid and repaints it.
    ChoiceAction Edit(TCellEdi& grid, int key, int button);
    // The teacher of the row under the cursor, or -1 on the "....." row.
    int CursorTeacher(const TCellEdi& grid) const;

    void CellContent(int x, int y, TTekstOczka& cell) const;

private:
    TDokument& doc_;
    TListaWyboru& list_;
};
