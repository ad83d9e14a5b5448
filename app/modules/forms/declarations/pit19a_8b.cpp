/*
 * Describes the PIT-19A declaration to the program and ties one person's copy of it to the
 * library. The module creates the calc and leaves display, caption and field order to the common
 * declaration base. The calc links the person's positions and the address, then fetches the
 * library form of the same person, both steps deciding by the one alias.
 */
#include "app/modules/forms/declarations/pit19a_8b.h"

#include "app/modules/forms/annex/annex_format_rules.h"
#include "app/modules/forms/declarations/contribution_declaration.h"
#include "shared/data_transfer_wrappers.h"

namespace app {
namespace {

const QString kPit19AAlias = QStringLiteral("PIT19A_8B");

// The address of the pastoral office, country to post office.
constexpr int kPit19AAdresOd = 10;
constexpr int kPit19AAdresDo = 19;

class TPit19A8BModule : public TContributionDeclarationModule {
 public:
  TPit19A8BModule()
      : TContributionDeclarationModule(
            Tozsamosc("PIT19A_8B", "P19A_8B", "PIT19A", u"PIT-19B (za 2018)",
                      u"PIT-19B (za 2018) Deklaracja o wysokości składki na ubezpieczenie "
                      u"zdrowotne, zapłaconej i odliczonej od karty podatkowej w poszczególnych "
                      u"miesiącach roku podatkowego",
                      u"Podatek dochodowy - PIT\\Deklaracje", 81, u"PIT-19A"),
            QStringLiteral("PIT19A"), QStringLiteral("PIT-19A"),
            QStringLiteral("18EE18C6-82CF-446f-85BE-768274314301")) {}

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT19A_8B>();
  }
};

}  // namespace

void TPolaFormulPIT19A_8B::CreateLinks() {
  // The year is the declaration's own: each year's is filed apart.
  std::vector<int> pola{kDeklUrzad, kDeklNazwisko, kDeklImie, kDeklDataUrodzenia};
  // Both ends are included: positions 10 to 19 add ten links to the four above, fourteen in all.
  for (int n = kPit19AAdresOd; n <= kPit19AAdresDo; ++n) pola.push_back(n);
  LinkiDeklaracji(*this, kPit19AAlias, pola);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT19A_8B::GetMainForm(
    vaxo::IDataTransferSet* zestaw, TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT19A> pit;
  // The own alias asks for the taxpayer's data and every other alias for the spouse's, in step
  // with the link groups "1" and "2".
  zestaw->GetPIT19A(CzyWlasnyAlias(kPit19AAlias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                    &pit);
  return pit;
}

const TFormModule* Pit19A8BModule() {
  static const TPit19A8BModule module;
  return &module;
}

}  // namespace app
