#pragma once

#include "app/tables/choice_list_table.h"
#include "app/ui/app_context.h"
#include "duty/assignment.h"

#include <QDialog>

#include <optional>

class QLabel;
class TablePane;
class TCellEdi;
class TCellEdiWidget;

// " Wybierz" (Tffdlista): the teacher choice list, modal. Typing narrows it,
// Enter or a click on the cursor row takes the teacher, Esc cancels; the
// teacher views that are open follow its cursor. It serves the duty plan's
// entry by hand through the hub.
class ChoiceListDialog final : public QDialog, public ChoiceWindow {
public:
    static constexpr int HelpContextNumber = 200;

    explicit ChoiceListDialog(AppContext& app, QWidget* parent = nullptr);

    std::size_t Show(TListaWyboru& list) override;

    TCellEdiWidget* GridWidget() const;
    QLabel* CountLabel() const { return count_; }
    QLabel* FilterLabel() const { return filter_; }

    void reject() override;

private:
    TCellEdi& Grid();
    void UpdateLabels();
    void CursorMoved();

    AppContext& app_;
    TListaWyboru* list_ = nullptr;
    std::optional<ChoiceListTable> table_;
    TablePane* pane_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* filter_ = nullptr;
};
