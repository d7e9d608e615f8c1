#pragma once

#include "app/tables/variant_list_table.h"
#include "app/ui/app_context.h"
#include "duty/assignment.h"

#include <QDialog>

#include <optional>

class TablePane;
class TCellEdi;
class TCellEdiWidget;

// "Lista wariantów" (Tffdlistab): the ranked candidates of one cell, modal.
// Enter, a click on the cursor row or "Wpisz wariant i zamknij" take the
// candidate, never an excluded one; Esc or "Zamknij nie wpisując wariantu"
// stop the walk. The teacher views that are open follow its cursor.
class VariantListDialog final : public QDialog, public VariantChooser {
public:
    static constexpr int HelpContextNumber = 200;

    explicit VariantListDialog(AppContext& app, QWidget* parent = nullptr);

    std::size_t Choose(TListaWariantow& list) override;

    TCellEdiWidget* GridWidget() const;

    void reject() override;

private:
    TCellEdi& Grid();
    void TryTake();
    void CursorMoved();

    AppContext& app_;
    TListaWariantow* list_ = nullptr;
    std::optional<VariantListTable> table_;
    TablePane* pane_ = nullptr;
};
