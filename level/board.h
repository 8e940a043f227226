// Cell numbering of the 20 x 12 board shared by the game and the editor.
#pragma once

namespace level {

inline constexpr int kColumns = 20;
inline constexpr int kRows = 12;
inline constexpr int kCellCount = kColumns * kRows;
// Slot 0 stands for "no cell": it is never drawn and absorbs writes aimed at it.
inline constexpr int kSlotCount = kCellCount + 1;

constexpr int CellIndex(int row, int column) { return row * kColumns + column + 1; }
constexpr int RowOf(int cell) { return (cell - 1) / kColumns; }
constexpr int ColumnOf(int cell) { return (cell - 1) % kColumns; }
constexpr bool IsOnBoard(int cell) { return cell >= 1 && cell <= kCellCount; }

constexpr bool InFirstColumn(int cell) { return IsOnBoard(cell) && ColumnOf(cell) == 0; }
constexpr bool InLastColumn(int cell) { return IsOnBoard(cell) && ColumnOf(cell) == kColumns - 1; }
constexpr bool InTopRow(int cell) { return IsOnBoard(cell) && RowOf(cell) == 0; }
constexpr bool InBottomRow(int cell) { return IsOnBoard(cell) && RowOf(cell) == kRows - 1; }

}  // namespace level
