#pragma once
// A form definition read once and kept as a pattern, immutable. Every form
// made from it shows the pattern's elements themselves, shared with every
// other form of that definition (a form that changes one gets its own copy
// of that one), and takes the same picture uses that reading the text would
// have taken.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/document/source/source_element.h"
#include "app/document/utils/picture_store.h"

namespace app {

class TParsedDefinition : public std::enable_shared_from_this<TParsedDefinition> {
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
  // Appends the elements themselves to List in reading order, List keeping
  // the pattern for as long as it shows them.
  void ShareTo(TSourceElementList& List) const;
  // Takes the uses of the pictures for one more form.
  void RegisterPictures() const;

 private:
  TParsedDefinition() = default;

  std::vector<std::unique_ptr<TSourceElement>> FElements;
  // The same elements as the forms see them.
  std::vector<const TSourceElement*> FShown;
  // The picture names of the elements that have one: a pattern is no
  // picture user, each form that shows it is.
  std::vector<QString> FPictureNames;
  std::vector<TPictureRegistration> FRegistrations;
};

}  // namespace app
