/*
 * Ties part 1 of the payment order to its form class through one shared module, built on the first
 * Usp13Module call.
 */
#include "app/modules/forms/annex/usp1_3.h"

namespace app {
namespace {

class TUsp13Module : public TUspwModule {
 public:
  TUsp13Module() : TUspwModule(UspwIdentity(QStringLiteral("USP1_3")), 1) {}
  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulUSPW1_3>();
  }
};

}  // namespace

const TFormModule* Usp13Module() {
  static const TUsp13Module module;
  return &module;
}

}  // namespace app
