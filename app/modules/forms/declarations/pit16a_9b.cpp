/*
 * Describes the PIT-16A declaration to the program and ties one person's copy of it to the
 * library. The module creates a calc for the form, whose CreateLinks puts the shared positions in
 * the person's group and whose GetMainForm fetches that person's library form. Both test the same
 * alias, so links and data stay with one person. Display, caption and field order are left to the
 * common declaration base.
 */
#include "app/modules/forms/declarations/pit16a_9b.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/forms/declarations/contribution_declaration.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

const QString kPit16AAlias = QStringLiteral("PIT16A_9B");

class TPit16A9BModule : public TContributionDeclarationModule {
 public:
  TPit16A9BModule()
      : TContributionDeclarationModule(
            Tozsamosc("PIT16A_9B", "P16A_9B", "PIT16A", u"PIT-16A (od 2018)",
                      u"PIT-16A (od 2018) Deklaracja o wysokości składki na ubezpieczenie "
                      u"zdrowotne, zapłaconej i odliczonej od karty podatkowej w poszczególnych "
                      u"miesiącach roku podatkowego",
                      u"Podatek dochodowy - PIT\\Deklaracje", 92, u"PIT-16A"),
            QStringLiteral("PIT16A"), QStringLiteral("PIT-16A"),
            QStringLiteral("F767EC0A-2DF5-4f90-9285-49B3F24F1FE5")) {}

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT16A_9B>();
  }
};

}  // namespace

void TPolaFormulPIT16A_9B::CreateLinks() {
  // The identifier is missing from this list because LinkiDeklaracji links it itself, under its
  // own symbol.
  LinkiDeklaracji(*this, kPit16AAlias,
                  {kDeklRok, kDeklUrzad, kDeklNazwisko, kDeklImie, kDeklDataUrodzenia});
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT16A_9B::GetMainForm(
    vaxo::IDataTransferSet* zestaw, TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT16A> pit;
  zestaw->GetPIT16A(CzyWlasnyAlias(kPit16AAlias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                    &pit);
  return pit;
}

const TFormModule* Pit16A9BModule() {
  static const TPit16A9BModule module;
  return &module;
}

}  // namespace app
