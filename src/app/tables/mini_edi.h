#pragma once

#include <cstdint>
#include <string>

class TCellEdi;

// The typing editor every editor window shares: it turns one keystroke or
// click on a cell into an edit of a text or a number. Keys are the codes the
// grid's editing event passes: typed characters as their Windows-1250 codes,
// Delete as "~" (126), a click as key 0 with its mouse button. A consumed key
// is set to 0.
//
// In number mode it remembers the cell last edited by typing and what was
// typed there, so that digits typed one after another build one number.
class TMiniEdi {
public:
    static constexpr std::size_t BufferLimit = 100;

    // Backspace removes the last character; Delete empties the text; Enter
    // breaks the line (multi-line texts only, while it fits); a character of
    // code 32 or more is appended while the text is shorter than `limit`.
    bool EditText(std::string& text, std::uint16_t& key, int limit, bool multiLine) const;

    // A left click proposes value + step, a right click value - step, Delete
    // 0; digits, Backspace and (with decimals) a point or comma edit the text
    // typed into the cell. A proposal within [min, max] is taken, rounded to
    // `decimals` places; one outside is refused and changes nothing, except
    // that a value already below `min` may always be raised (up to `max`).
    bool EditNumber(double& value, std::uint16_t& key, int button, double step, double min, double max,
                    int decimals, const TCellEdi* grid, int col, int row);

    // The text typed into the remembered cell.
    const std::string& Buffer() const { return buffer_; }
    // Forgets the remembered cell: the next digit starts from the value.
    void Forget() { col_ = -1; }

private:
    const TCellEdi* grid_ = nullptr;
    int col_ = -1; // -1: no cell remembered
    int row_ = 0;
    std::string buffer_;
};
