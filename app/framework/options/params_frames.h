#pragma once
// The options pages: frame classes registered at start-up, from which the
// options dialog makes one page each, in registration order. A page adds
// itself to the dialog it is made on (its owner being a TParamsPageHost),
// and the dialog applies it by reading its published property "OnUse".
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace app {

class TApliParams;

// What a page needs of the options dialog it lies on.
class TParamsPageHost {
 public:
  virtual ~TParamsPageHost() = default;
  // Puts the frame on a tab of its own with the caption.
  virtual void AddPage(QWidget* frame, const QString& caption) = 0;
  // Applies every page and saves the store (the dialog's "Zastosuj").
  virtual void ApplyPages() = 0;
};

// Makes one page with the options dialog as owner.
using TParamsFrameFactory = std::function<QWidget*(QWidget* owner)>;

struct TParamsFrameClass {
  QString ClassName;
  TParamsFrameFactory Create;
};

// Appends a page class to the program-wide list (a class already there is
// not added again, so a start-up routine run twice keeps one page).
void RegisterParamsFrameClass(const QString& className, TParamsFrameFactory create);
const std::vector<TParamsFrameClass>& ParamsFrameClasses();
// Forgets every page class (the program's end, and tests).
void ClearParamsFrameClasses();

// Applies a page: reads its "OnUse" (which writes the page into the store)
// and gives what it answered; false for an object that has no such property.
bool UseParamsFrame(QObject* frame);

}  // namespace app
