/*
 * Drives the limits grid. Each row shows a teacher chosen through order_, with columns for the
 * name and weekly hours, the duty count limit and its load, the minutes limit and its load, and
 * the ban count. Refresh recounts the load into load_ and resets order_ only when the number of
 * teachers changes. Sort reorders order_, and Bind attaches the grid callbacks that read and edit
 * through TeacherOfRow. Limit edits and pastes write directly into the document's teachers. Edits
 * are recorded by CommitStep; a paste is recorded once, when the grid reports it done.
 */
#include "app/tables/limits_table.h"

#include "app/dokument.h"
#include "app/tables/mini_edi.h"
#include "app/tables/selected_rows.h"
#include "model/cp1250.h"
#include "duty/duty_queries.h"
#include "grid/cell_marker.h"
#include "model/text.h"
#include "platform/input.h"

#include <algorithm>

namespace {

// Column titles, indexed by the same x that CellText and Sort use.
const char* const Titles[] = {"Kto?", "Ile razy?", "Ile minut?", "Dyspozycja"};
// The background of the ban cell when a teacher has banned moments.
constexpr TColor BanRed = 0x0000FF;

} // namespace

int LimitsTable::Count() const { return doc_.Szkola.TeacherCount(); }

std::string LimitsTable::Title() const { return Utf8ToCp1250("Limity dyżurów"); }

int LimitsTable::TeacherOfRow(int y) const
{
    // Also rejects entries that name a teacher past the current count, which can happen between a
    // removal and the next Refresh.
    if (y < 0 || static_cast<std::size_t>(y) >= order_.size() || order_[static_cast<std::size_t>(y)] >= Count())
        return -1;
    return order_[static_cast<std::size_t>(y)];
}

void LimitsTable::Refresh(TCellEdi& grid)
{
    const int teachers = Count();
    grid.SetIlx(4);
    // Keeps at least one row, so with no teachers the grid still shows a row of dots.
    grid.SetIly(std::max(1, teachers));
    ComputeTeacherLoad(doc_.Szkola, doc_.Dyzurowanie, load_);
    // Rebuilding the order only on a size change keeps the user's sort across refreshes; a rebuild
    // restores teacher order and key 0.
    if (order_.size() != static_cast<std::size_t>(teachers)) {
        sortKey_ = 0;
        order_.resize(static_cast<std::size_t>(teachers));
        for (int i = 0; i < teachers; ++i)
            order_[static_cast<std::size_t>(i)] = i;
    }
    grid.OdswiezAll();
}

void LimitsTable::Bind(TCellEdi& grid)
{
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& ato) {
        if (poz >= 0 && poz < 4)
            ato.SetCellText(0, Titles[poz]);
    };
    grid.OnGrafOczko = [this](TCellEdi& g, int x, int y, int x0, int y0) {
        // Only the header row (y == -1) of the current sort column gets the triangle marker.
        if (y != -1 || x != sortKey_ || !g.PaintCanvas())
            return;
        CellMarker(*g.PaintCanvas(), x0, y0, g.ColWidth(x + 1), g.RowHeight(0)).Triangle(1, 2, false, clBlack);
    };
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& ato) {
        const int t = TeacherOfRow(y);
        if (t < 0) {
            ShowDots(ato);
            return;
        }
        ato.SetCellText(0, CellText(x, y));
        // Only the ban column is recoloured; the other cells take the teacher's colour.
        const bool banned = x == 3 && BanCount(doc_.Szkola.Nauczle[static_cast<std::size_t>(t)]) > 0;
        ato.SetAllColors(banned ? BanRed : doc_.Szkola.Nauczle[static_cast<std::size_t>(t)].Colour);
    };
    grid.OnOczkoToClipboard = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        // Rows without a teacher copy as dots, matching what they show.
        txt = TeacherOfRow(y) < 0 ? std::string(".....") : CellText(x, y);
    };
    grid.OnClipboardToOczko = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) { Paste(x, y, txt); };
    // One undo step for the whole paste, since Paste itself records nothing.
    grid.OnPasteDone = [this](TCellEdi&) { doc_.CommitStep(Utf8ToCp1250("Wklejenie")); };
    grid.OnAkcjaEdit = [this](TCellEdi& g, int x, int y, std::uint16_t& key, int button) { Edit(g, x, y, key, button); };
    grid.OnTopInfoAkcja = [this](TCellEdi& g, int poz, int, TShiftState) { Sort(g, poz); };
    grid.OnZmianaKomorki = [this](TCellEdi& g, int, int) {
        // The listener gets the teacher index, not the row, so it is unaffected by sorting.
        const int t = TeacherOfRow(g.Kury());
        if (t >= 0 && CursorTeacher)
            CursorTeacher(t);
    };
    Refresh(grid);
}

std::string LimitsTable::CellText(int x, int y)
{
    const int t = TeacherOfRow(y);
    if (t < 0)
        return {};
    const TNaucz& teacher = doc_.Szkola.Nauczle[static_cast<std::size_t>(t)];
    const auto at = static_cast<std::size_t>(t);
    // load_ may be shorter than the teacher list, for example before a recount; missing entries
    // count as zero.
    const int count = at < load_.DutyCount.size() ? load_.DutyCount[at] : 0;
    const int minutes = at < load_.DutyMinutes.size() ? load_.DutyMinutes[at] : 0;
    switch (x) {
    case 0:
        // For example "Jan Nowak (18)": the name, the second name and the weekly hours.
        return teacher.Name + " " + teacher.SecondName + " (" + std::to_string(doc_.Szkola.TeacherWeeklyHours(t, true)) + ")";
    case 1:
        // "limit (load)", e.g. "3 (2)"; Paste reads back only the part before the space.
        return std::to_string(teacher.DutyCountLimit) + " (" + std::to_string(count) + ")";
    case 2:
        return std::to_string(teacher.DutyMinutesLimit) + " (" + std::to_string(minutes) + ")";
    case 3: {
        const int bans = BanCount(teacher);
        // An empty cell when the teacher has no bans.
        return bans >= 1 ? std::to_string(bans) : std::string();
    }
    default:
        return {};
    }
}

void LimitsTable::Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button)
{
    const int t = TeacherOfRow(y);
    if (t < 0) {
        // Clearing the key swallows input on rows with no teacher.
        key = 0;
        return;
    }
    auto& teachers = doc_.Szkola.Nauczle;
    const auto at = static_cast<std::size_t>(t);
    // A left click on the name opens the micro plan (mode 0), and one on the ban count opens
    // "Gdzie dyżuruje?" (mode 1).
    if ((x == 0 || x == 3) && button == GridButton::Left) {
        if (ShowMicroPlan)
            ShowMicroPlan(x == 0 ? 0 : 1, t);
    } else if (x == 1 || x == 2) {
        const bool count = x == 1;
        const int held = at < load_.DutyCount.size() ? (count ? load_.DutyCount[at] : load_.DutyMinutes[at]) : 0;
        double value = count ? teachers[at].DutyCountLimit : teachers[at].DutyMinutesLimit;
        // Count limits are passed 1 and minute limits 10, with the held load and MaxCount or
        // MaxMinutes; the block below runs only when EditNumber reports a change.
        if (typing_.EditNumber(value, key, button, count ? 1 : 10, held, count ? MaxCount : MaxMinutes, 0, &grid, x, y)) {
            const auto limit = static_cast<std::int32_t>(value);
            // The cursor row is added to the selection so it always changes; a row listed twice
            // just receives the same value again.
            std::vector<int> rows = SelectedRows(grid, Count());
            rows.push_back(y);
            for (const int r : rows) {
                TNaucz& other = teachers[static_cast<std::size_t>(TeacherOfRow(r))];
                (count ? other.DutyCountLimit : other.DutyMinutesLimit) = limit;
            }
            const std::string name = Utf8ToCp1250(count ? "Limit dyżurów" : "Limit minut");
            // Digits typed one after another into one cell build one number: one step.
            if (key != 0 || button == 0)
                doc_.CommitStep(name, "limit:" + std::to_string(x) + ":" + std::to_string(y));
            else
                doc_.CommitStep(name);
        }
    }
    // Only the edited column is repainted, which covers every selected row.
    grid.OdswiezCol(x);
}

void LimitsTable::Sort(TCellEdi& grid, int key)
{
    if (key < 0 || key > 3)
        return;
    // Stored before sorting so the header triangle moves to the new column.
    sortKey_ = key;
    const auto& teachers = doc_.Szkola.Nauczle;
    const auto measure = [&](int t) {
        const auto at = static_cast<std::size_t>(t);
        switch (key) {
        case 1:
            return at < load_.DutyCount.size() ? load_.DutyCount[at] : 0;
        case 2:
            return at < load_.DutyMinutes.size() ? load_.DutyMinutes[at] : 0;
        default:
            // Key 3 sorts by the ban count.
            return BanCount(teachers[at]);
        }
    };
    if (key == 0)
        std::sort(order_.begin(), order_.end());
    else
        std::sort(order_.begin(), order_.end(), [&](int a, int b) {
            const int ma = measure(a);
            const int mb = measure(b);
            // Descending by measure, with ties by higher index first. For example, loads {2, 5, 2}
            // give the order 1, 2, 0.
            return ma != mb ? ma > mb : a > b;
        });
    // Every row may have moved, so the whole grid is repainted.
    grid.OdswiezAll();
}

void LimitsTable::Paste(int x, int y, const std::string& text)
{
    const int t = TeacherOfRow(y);
    // Only the two limit columns accept pasted values.
    if (t < 0 || (x != 1 && x != 2))
        return;
    // The copied cell reads "limit (load)": the limit is the text before the
    // first space, or the whole text when it has none (a bare number).
    const std::string limitText = text.substr(0, text.find(' '));
    TNaucz& teacher = doc_.Szkola.Nauczle[static_cast<std::size_t>(t)];
    if (x == 1)
        teacher.DutyCountLimit = NumberText(limitText).ClampedValue(0, MaxCount);
    else
        teacher.DutyMinutesLimit = NumberText(limitText).ClampedValue(0, MaxMinutes);
    // The whole paste is recorded once, when the grid has delivered it.
}
