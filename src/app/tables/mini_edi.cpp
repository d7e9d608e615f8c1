#include "app/tables/mini_edi.h"

#include "model/text.h"
#include "platform/input.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int TypedLimit = 10;

bool IsDigit(std::uint16_t key) { return key >= '0' && key <= '9'; }

// Digits, a leading minus and one kind of decimal separator (a comma read as
// a point): what of a typed text is a number.
std::string NumberPart(const std::string& typed)
{
    std::string kept;
    for (const char c : typed) {
        if ((c >= '0' && c <= '9') || c == '.')
            kept += c;
        else if (c == ',')
            kept += '.';
        else if (c == '-' && kept.empty())
            kept += c;
    }
    return kept;
}

std::string Formatted(double value)
{
    if (value == 0)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// At most `decimals` digits after the point.
std::string CutDecimals(std::string text, int decimals)
{
    const auto point = text.find('.');
    if (point != std::string::npos && text.size() > point + 1 + static_cast<std::size_t>(decimals))
        text.resize(point + 1 + static_cast<std::size_t>(decimals));
    return text;
}

} // namespace

bool TMiniEdi::EditText(std::string& text, std::uint16_t& key, int limit, bool multiLine) const
{
    const auto length = static_cast<int>(text.size());
    bool consumed = false;
    if (key == TypedChar::Back) {
        if (!text.empty())
            text.pop_back();
        consumed = true;
    } else if (key == TypedChar::Delete) {
        text.clear();
        consumed = true;
    } else if (key == TypedChar::Return) {
        if (multiLine && length < limit - 1) {
            text += "\r\n";
            consumed = true;
        }
    } else if (key >= 32 && key <= 255) {
        if (length < limit) {
            text += static_cast<char>(key);
            consumed = true;
        }
    }
    if (consumed)
        key = 0;
    return consumed;
}

bool TMiniEdi::EditNumber(double& value, std::uint16_t& key, int button, double step, double min, double max,
                          int decimals, const TCellEdi* grid, int col, int row)
{
    if (decimals == 0)
        step = std::trunc(step);

    double proposal = 0;
    bool typed = false;
    std::string typedText;
    if (button == GridButton::Left || button == GridButton::Right || key == TypedChar::Delete) {
        proposal = button == GridButton::Left ? value + step : button == GridButton::Right ? value - step : 0;
        Forget();
    } else if (IsDigit(key) || key == TypedChar::Back || (decimals > 0 && (key == '.' || key == ','))) {
        if (col_ < 0 || grid_ != grid || col_ != col || row_ != row) {
            grid_ = grid;
            col_ = col;
            row_ = row;
            buffer_ = Formatted(value);
        }
        std::string copy = buffer_;
        std::uint16_t applied = key;
        EditText(copy, applied, TypedLimit, false);
        typedText = NumberPart(copy);
        // from_chars reads the point whatever the locale; an empty text is 0.
        std::from_chars(typedText.data(), typedText.data() + typedText.size(), proposal);
        typed = true;
    } else {
        return false;
    }

    // A value already below `min` (a teacher whose load grew past his limit)
    // may still be raised towards it: only a proposal that would end lower
    // than both is refused, or the cell could never be mended.
    if (proposal > max || (proposal < min && proposal <= value))
        return false;
    value = RoundTo(proposal, decimals);
    if (typed)
        buffer_ = CutDecimals(typedText, decimals);
    key = 0;
    return true;
}
