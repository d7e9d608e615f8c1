/*
 * Wraps std::vector and adds a signed read cursor for stepping through a list with Next. The
 * cursor is separate from the elements: resizing, inserting, erasing or clearing never moves it,
 * so callers rewind with ResetCursor or SetCursor before stepping. Equality compares only the
 * elements, never the cursor.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A growable array with a read cursor, the basic list of the model.
template <class T>
class TWektor {
public:
    using value_type = T;

    TWektor() = default;
    TWektor(std::initializer_list<T> values) : elements_(values) {}

    // New elements are value-initialised, zero for the integer lists.
    void Resize(std::size_t n) { elements_.resize(n, T{}); }
    void Fill(std::size_t n, T value)
    {
        // Every element, old and new, becomes value.
        Resize(n);
        std::fill(elements_.begin(), elements_.end(), value);
    }
    void ResetCursor() { cursor_ = 0; }
    // Hands out the element at the cursor and advances; false past the end.
    bool Next(T& out)
    {
        // A negative cursor, reachable through SetCursor, counts as past the end.
        if (cursor_ < 0 || static_cast<std::size_t>(cursor_) >= elements_.size())
            return false;
        out = elements_[static_cast<std::size_t>(cursor_++)];
        return true;
    }
    bool Contains(T value) const { return std::find(elements_.begin(), elements_.end(), value) != elements_.end(); }
    // Removes the last occurrence of value, if any.
    void RemoveLast(T value)
    {
        // Erasing through the base of the next reverse iterator removes exactly the found element:
        // {1, 2, 1} without 1 gives {1, 2}.
        const auto it = std::find(elements_.rbegin(), elements_.rend(), value);
        if (it != elements_.rend())
            elements_.erase(std::next(it).base());
    }
    void Append(T value) { elements_.push_back(value); }
    // Insert needs position at most Size() and Erase needs it below Size(); neither checks.
    void Insert(std::size_t position, T value) { elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(position), value); }
    void Erase(std::size_t position) { elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(position)); }
    void Clear() { elements_.clear(); }

    std::size_t Size() const { return elements_.size(); }
    bool Empty() const { return elements_.empty(); }
    T& operator[](std::size_t i) { return elements_[i]; }
    const T& operator[](std::size_t i) const { return elements_[i]; }

    std::int32_t Cursor() const { return cursor_; }
    void SetCursor(std::int32_t cursor) { cursor_ = cursor; }

    const std::vector<T>& Elements() const { return elements_; }
    std::vector<T>& Elements() { return elements_; }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    bool operator==(const TWektor& other) const { return elements_ == other.elements_; }

private:
    std::int32_t cursor_ = 0;
    std::vector<T> elements_;
};

using TUCharWektor = TWektor<std::uint8_t>;
using TInt16Wektor = TWektor<std::int16_t>;
using TIntWektor = TWektor<std::int32_t>;
