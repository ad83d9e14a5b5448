#pragma once
// The reader of QRD form definitions: the text of sections in square
// brackets and NAME=VALUE keys from which a form's pages, drawing elements,
// fields, check boxes, pictures and header are made as source elements.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <span>

#include "app/document/source/source_element.h"
#include "app/document/utils/picture_store.h"

namespace app {

// The reader's scratch values of one element, dropped when reading ends.
class TQRDTempRec : public TSourceElementTempRec {
 public:
  int MargValue = 0;
  TColor FrameColor = 0;
  int typ = 0;
  bool Ellipse = false;
  TPictureType PictureType = pt_Unknown;
  std::uint8_t DateMember = 0;  // bit 0 year, bit 1 month, bit 2 day
  std::uint8_t YearLen = 0;
  int MaskType = 0;
  QString CharMask;
};

struct TRKeys {
  const char* Name;
  int ID;
};

// The names of sections and keys with their ids; names ignore letter case.
class TKeysMan {
 public:
  explicit TKeysMan(std::span<const TRKeys> Keys);
  // 0 for a name not in the table.
  int FindID(const QString& Key) const;
  int Count() const { return static_cast<int>(FKeys.size()); }

 private:
  std::map<QString, int> FKeys;  // upper-cased name -> id
};

// The process-wide table of the definition's 19 sections and 67 keys.
const TKeysMan& QRDKeys();

// Appends the elements of the definition S to List (List is not cleared);
// elements without a page get DefPageNum. Nothing for a missing S or List.
// A value that must be a number and is not one throws vaxo::Exception; the
// elements read before it are then not added.
void ReadQRDSource(const QStringList* S, TSourceElementList* List, int DefPageNum);

}  // namespace app
