#pragma once
// A form definition read once and kept as a pattern. Every form made from it
// gets its own copies of the elements, free to change them, and takes the
// same picture uses that reading the text would have taken.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/document/source/source_element.h"
#include "app/document/utils/picture_store.h"

namespace app {

class TParsedDefinition {
 public:
  TParsedDefinition(const TParsedDefinition&) = delete;
  TParsedDefinition& operator=(const TParsedDefinition&) = delete;
  ~TParsedDefinition();

  // Reads S as ReadQRDSource does and throws what it throws. Nil when the
  // reader made an element this pattern cannot copy.
  static std::shared_ptr<const TParsedDefinition> Read(const QStringList& S, int DefPageNum);

  int Count() const { return static_cast<int>(FElements.size()); }
  // Appends copies of the elements to List in reading order; the document
  // that fills List frees them.
  void CopyTo(TSourceElementList& List) const;

 private:
  TParsedDefinition() = default;

  // Their picture names are kept aside: a pattern is no picture user.
  std::vector<std::unique_ptr<TSourceElement>> FElements;
  std::vector<QString> FPictureNames;
  std::vector<TPictureRegistration> FRegistrations;
};

}  // namespace app
