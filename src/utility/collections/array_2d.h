/*
 * Stores a grid in one flat vector and checks each index pair before turning it into an offset.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace Corvane {

// Cells by row, then column. A cell outside the array throws.
template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(int rows, int columns) : _rows(rows), _columns(columns) {
    if (rows < 0 || columns < 0) throw std::out_of_range("An array cannot have a negative size");
    _cells.resize(static_cast<size_t>(rows) * columns);
  }

  int Rows() const { return _rows; }
  int Columns() const { return _columns; }
  // Passes on what the vector returns, which for bool is a proxy and not a reference.
  decltype(auto) At(int row, int column) { return _cells[IndexOf(row, column)]; }
  decltype(auto) At(int row, int column) const { return _cells[IndexOf(row, column)]; }
  // Row after row.
  const std::vector<T>& Cells() const { return _cells; }

 private:
  size_t IndexOf(int row, int column) const {
    // The column needs its own check: in a 2 by 3 array, (0, 3) would land on offset 3, the cell
    // (1, 0).
    if (row < 0 || row >= _rows || column < 0 || column >= _columns)
      throw std::out_of_range("Outside the array");
    return static_cast<size_t>(row) * _columns + column;
  }

  int _rows = 0;
  int _columns = 0;
  std::vector<T> _cells;
};

}  // namespace Corvane
