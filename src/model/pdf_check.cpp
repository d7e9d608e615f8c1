/*
 * Checks that a PDF ends with a usable cross-reference table by following it from the last
 * startxref. First come the header and the %%EOF marker, then the offset after startxref. That
 * offset must lead either to a cross-reference stream's object header, or to a classic table in
 * which every in-use entry points, before startxref, at the object it numbers. A table with no
 * trailer after it, or any offset or count that runs off the file, makes the file incomplete.
 */
#include "model/pdf_check.h"

#include <optional>
#include <string_view>

namespace {

std::string_view View(const std::vector<std::uint8_t>& bytes, std::size_t from = 0)
{
    return {reinterpret_cast<const char*>(bytes.data()) + from, bytes.size() - from};
}

// Whether `text` holds `word` at `at` (false past its end).
bool HasAt(std::string_view text, std::size_t at, std::string_view word)
{
    // The bound check comes first because substr throws past the end.
    return at <= text.size() && text.substr(at).substr(0, word.size()) == word;
}

bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number at `at`, after spaces; none without digits.
std::optional<std::uint64_t> NumberAt(std::string_view text, std::size_t& at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    std::uint64_t value = 0;
    const std::size_t start = at;
    // At most 18 digits are read, so the value cannot overflow 64 bits.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 18)
        value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
    if (at == start)
        return std::nullopt;
    return value;
}

} // namespace

bool PdfIsComplete(const std::vector<std::uint8_t>& bytes)
{
    const std::string_view pdf = View(bytes);
    if (!HasAt(pdf, 0, "%PDF-"))
        return false;
    const std::string_view text = Trimmed(pdf);
    if (text.size() < 5 || text.substr(text.size() - 5) != "%%EOF")
        return false;
    const std::size_t start = text.rfind("startxref");
    if (start == std::string_view::npos)
        return false;
    std::size_t at = start + 9;
    const std::optional<std::uint64_t> xref = NumberAt(text, at);
    if (!xref || *xref >= start)
        return false;
    if (!HasAt(pdf, *xref, "xref")) {
        // A cross-reference stream is an object of its own.
        std::size_t obj = *xref;
        // Only the object's header, such as "12 0 obj", is checked. One separator character is
        // assumed between the generation and obj.
        return NumberAt(pdf, obj) && NumberAt(pdf, obj) && HasAt(pdf, obj + 1, "obj");
    }
    at = *xref + 4;
    // Sections of "first count" followed by 20-byte entries.
    while (true) {
        std::size_t probe = at;
        const std::optional<std::uint64_t> first = NumberAt(pdf, probe);
        if (!first)
            break;
        const std::optional<std::uint64_t> count = NumberAt(pdf, probe);
        if (!count)
            return false;
        while (probe < pdf.size() && IsSpace(pdf[probe]))
            ++probe;
        for (std::uint64_t k = 0; k < *count; ++k, probe += 20) {
            // Entries must lie before startxref, which also keeps probe + 17 inside the file.
            if (probe + 20 > start)
                return false;
            // Column 17 of a 20-byte entry is its type; free entries point at no object.
            if (pdf[probe + 17] != 'n')
                continue;
            std::size_t field = probe;
            const std::optional<std::uint64_t> offset = NumberAt(pdf, field);
            if (!offset || *offset >= start)
                return false;
            std::size_t obj = *offset;
            const std::optional<std::uint64_t> number = NumberAt(pdf, obj);
            // Example: in a section starting at 0, entry k = 3 must lead to text starting with 3,
            // a generation and obj.
            if (!number || *number != *first + k || !NumberAt(pdf, obj) || !HasAt(pdf, obj + 1, "obj"))
                return false;
        }
        at = probe;
    }
    return at <= pdf.size() && pdf.substr(at).find("trailer") != std::string_view::npos;
}

