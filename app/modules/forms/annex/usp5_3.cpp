/*
 * Binds part 2 of the payment order to TPolaFormulUSPW2_3; passing 2 makes positions above 100
 * repeat those of part 1.
 */
#include "app/modules/forms/annex/usp5_3.h"

namespace app {
namespace {

class TUsp53Module : public TUspwModule {
 public:
  TUsp53Module() : TUspwModule(UspwIdentity(QStringLiteral("USP5_3")), 2) {}
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulUSPW2_3>();
  }
};

}  // namespace

const TFormModule* Usp53Module() {
  static const TUsp53Module module;
  return &module;
}

}  // namespace app
