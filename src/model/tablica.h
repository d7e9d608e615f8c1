#pragma once

#include "model/wektor.h"

#include <vector>

// A table of rows of equal length; cell (row, column) is element column of row.
template <class T>
class TTablica {
public:
    // The row count becomes `rows`, then every row gets `columns` cells (new ones 0).
    void Resize(std::size_t columns, std::size_t rows)
    {
        rows_.resize(rows);
        for (auto& row : rows_)
            row.Resize(columns);
    }

    T Get(std::size_t row, std::size_t column) const { return rows_[row][column]; }
    void Set(std::size_t row, std::size_t column, T value) { rows_[row][column] = value; }

    std::size_t RowCount() const { return rows_.size(); }
    TWektor<T>& Row(std::size_t r) { return rows_[r]; }
    const TWektor<T>& Row(std::size_t r) const { return rows_[r]; }

    bool operator==(const TTablica& other) const { return rows_ == other.rows_; }

private:
    std::vector<TWektor<T>> rows_;
};

using TUCharTablica = TTablica<std::uint8_t>;
