#pragma once
// Page orders for printing several pages on a sheet, and the rotation of a
// page rectangle.
//
// A page-order text is a list of sheet items "[1,2]" (pages of a sheet,
// an empty position is a blank page, "A=180 n" a page turned by 180
// degrees), joined by ",". "S" separates the two runs of sheets (even
// positions, odd positions); the item after it follows a blank. Failures:
// "-1" (no pages per sheet, or a count that does not fold into a booklet)
// and "-2" (a booklet with one page per sheet).
#include <QString>
#include <QTransform>
#include <cstdint>

namespace app {

enum TPrintPageOrderFlag : std::uint8_t {
  ppoGroups = 1,        // plain groups of N consecutive pages per sheet
  ppoCover = 2,         // cover pairing of half-sheets
  ppoBooklet = 4,       // booklet pairing of half-sheets
  ppoEvenOdd = 8,       // sheets at even positions, "S", those at odd positions
  ppoEvenOddBack = 16,  // the same with the odd ones in reverse order
  ppoReverse = 32,      // the final list backwards (each side of "S")
};

QString MakePrintPageOrder(std::uint16_t pagesPerSheet, std::uint8_t flags, int firstPage,
                           int lastPage);

// Every item of the comma list, trimmed, prefixed with "A=" + angle + " ".
QString AddAngleToPageList(int angle, const QString& list);

// Width and height become the size of the bounding box of the rectangle
// turned by `angle` degrees (rounded down); `transform` turns the rectangle
// and moves it into the positive quadrant.
void RotatedBounds(int& width, int& height, QTransform& transform, double angle);

}  // namespace app
