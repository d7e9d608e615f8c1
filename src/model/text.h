#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Upper case of one Windows-1250 character: the nine Polish small letters map
// to their capitals, a to z to A to Z, everything else stays.
char ToUpperPolish(char ch);
// Whether two Windows-1250 texts are equal once folded with ToUpperPolish:
// how rooms and teachers are recognised by name.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// A number typed or pasted as text. Construction keeps, in order, every digit,
// a minus sign only before anything else was kept, and every comma or full stop
// as a full stop; the rest is dropped. At most 99 characters are looked at.
class NumberText {
public:
    explicit NumberText(std::string_view text);

    // The cleaned text read as a decimal integer (up to the first non-digit),
    // clamped to [min, max]; the result is also kept as Value().
    int ClampedValue(int min, int max);

    const std::string& Text() const { return text_; }
    int Value() const { return value_; }

private:
    std::string text_;
    int value_ = 0;
};

// Toward zero.
int TruncateToInt(double x);
// Rounded to n decimal places, halves up.
double RoundTo(double x, int n);

// Answers whether a wide text is the yes or no word of the user interface.
class TInterpretString {
public:
    explicit TInterpretString(std::wstring text) : text_(std::move(text)) {}
    // 1 for exactly "TAK", 0 for exactly "NIE", 255 otherwise.
    std::uint8_t YesNo() const;

private:
    std::wstring text_;
};

// A Polish noun's three count forms: "1 moment", "22 momenty", "5 momentów".
// The forms are whatever bytes the caller keeps text in (Windows-1250 in the
// model, UTF-8 in the command-line tool).
struct PolishNoun {
    std::string_view One; // 1
    std::string_view Few; // 2-4, 22-24, 32-34, ... (not 12-14)
    std::string_view Many; // 0, 5-21, 25-31, ...

    bool operator==(const PolishNoun&) const = default;
};

// The form of `noun` that goes with the count n (its magnitude for negatives).
std::string_view PluralForm(long long n, const PolishNoun& noun);
// The count and its form: "22 momenty".
std::string Counted(long long n, const PolishNoun& noun);

// `value` with `digits` decimals and a decimal comma, as Polish readers write
// numbers ("12,5"); halves round away from zero.
std::string DecimalText(double value, int digits);
