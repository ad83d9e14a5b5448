#include "app/modules/year/opp_picker.h"

namespace app {
namespace {

TOPPChooser& Chooser() {
  static TOPPChooser chooser;
  return chooser;
}

}  // namespace

void SetOPPChooser(TOPPChooser Value) { Chooser() = std::move(Value); }

bool ChooseOPP(QWidget* Owner, QString& Name, QString& KRS) {
  Name.clear();
  KRS.clear();
  if (Chooser() && Chooser()(Owner, Name, KRS)) return true;
  Name.clear();
  KRS.clear();
  return false;
}

}  // namespace app
