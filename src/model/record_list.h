#pragma once

#include <vector>

// A list of model records held by value; copies are deep.
template <class T>
class TRecordList {
public:
    using value_type = T;

    // Keeps the first entries, drops the surplus, appends copies of `prototype`.
    void Resize(std::size_t n, const T& prototype = T{}) { items_.resize(n, prototype); }
    void Clear() { items_.clear(); }
    void Append(T item) { items_.push_back(std::move(item)); }
    void Insert(std::size_t position, T item) { items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), std::move(item)); }
    void Erase(std::size_t position) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position)); }

    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const TRecordList& other) const = default;

private:
    std::vector<T> items_;
};
