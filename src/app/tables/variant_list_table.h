#pragma once

#include "app/tables/table_content.h"
#include "duty/variant_list.h"

class TCellEdi;
class TDokument;
struct TTekstOczka;

// The variant list ("Lista wariantów"): the ranked candidates of one cell in
// three columns "Nauczyciel", "Komunikat", "Moc", each row on the colour of
// its status; the sort column's title carries a black triangle.
class VariantListTable final : public TableContent {
public:
    VariantListTable(TDokument& doc, TListaWariantow& list) : doc_(doc), list_(list) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;
    // The window's caption: the title with the cell's area and moment, so
    // that the lists of several selected cells are told apart.
    std::string Caption() const;

    // A click on a column title ranks the list by that column.
    void SortBy(TCellEdi& grid, int column);
    // The teacher of the row under the cursor, or -1.
    int CursorTeacher(const TCellEdi& grid) const;

    void CellContent(int x, int y, TTekstOczka& cell) const;
    void TopHeader(int x, TTekstOczka& cell) const;

private:
    TDokument& doc_;
    TListaWariantow& list_;
};
