#pragma once
// The small pictures beside the options of the page-order dialog: sheets
// with their page numbers as each option lays them out or prints them.
// Drawn here, so they need no image files; a picture pressed with the
// mouse chooses its option.
#include <QLabel>
#include <QPixmap>

class QAbstractButton;

namespace app {

enum class TOrderPicture {
  kBookletSingle,     // a booklet printed on one side of each sheet
  kBookletDouble,     // a booklet printed on both sides
  kSeqPage,           // pages side by side in their order
  kSequential,        // ascending
  kReSequential,      // descending
  kSeqPrint,          // printed from first to last
  kSeqRectoFirst,     // odd pages, a pause, even pages
  kSeqRectoFirstRev,  // odd pages, a pause, even pages backwards
};

QPixmap OrderPicture(TOrderPicture Kind);

// A picture that clicks its button when pressed.
class TOptionPicture : public QLabel {
 public:
  TOptionPicture(TOrderPicture Kind, QAbstractButton& Button, QWidget* Parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QAbstractButton& FButton;  // a sibling in the same dialog
};

}  // namespace app
