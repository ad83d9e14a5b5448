#include "app/modules/forms/skala/pit37_25.h"

#include "app/modules/library/calc_library.h"
#include "app/modules/year/country_tables.h"

namespace app {

namespace {

const QString kPit37Alias = QStringLiteral("PIT37_25");

const TScalePaths& Pit37Paths() {
  static const TScalePaths paths(QStringLiteral("PIT37"));
  return paths;
}

TFormModuleIdentity Pit37Identity() {
  TFormModuleIdentity id;
  id.ProjectSymbol = kPit37Alias;
  id.FileName = kPit37Alias;
  id.DocGroup = QStringLiteral("PIT37");
  id.ShortCaption = QStringLiteral("PIT-37(24)(za 2017)");
  id.DocCaption = QStringLiteral(
      u"PIT-37(24)(za 2017) Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) w "
      u"roku podatkowym");
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
  id.Aktualnosc = 240;
  id.ShortCaption2 = QStringLiteral("PIT-37");
  return id;
}

}  // namespace

void TPolaFormulPIT37_25::CreateLinks() {
  // The PIT-37 address ends with the postal code.
  const TScalePaths& p = Pit37Paths();
  CreateScaleLinks(*this, p,
                   {kPit37Alias, p.Surname(), p("Podatnik.AdresOsobyFizycznej.KodPocztowy.Tekst"),
                    p.SpouseSurname(), p("Malzonek.AdresOsobyFizycznej.KodPocztowy.Tekst")});
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT37_25::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  return ScaleMainForm(zestaw, *this, kPit37Alias, vaxo::rp_PIT37);
}

TPit37_25Module::TPit37_25Module() : TScaleReturnModule(Pit37Identity(), QStringLiteral("PIT37")) {}

std::unique_ptr<TPITFormulCalc> TPit37_25Module::NewCalc() const {
  return std::make_unique<TPolaFormulPIT37_25>();
}

QStringList TPit37_25Module::DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const {
  const QString key = Calc.ProjectFieldOrderKey();
  return key.isEmpty() ? QStringList() : QStringList{key};
}

QString TPit37_25Module::DescriptionHead(TPITFormulCalc&) const { return QStringLiteral("PIT-37"); }

bool TPit37_25Module::ChoiceList(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                 std::intptr_t& Answer) const {
  if (TScaleReturnModule::ChoiceList(Calc, NrPola, Answer)) return true;
  if (NrPola == 0 ||
      GetUtilsGlobalRec().FindNum(Pit37Paths()("PIT37_KrajSiedzibyBankuOddz.Tekst")) != NrPola)
    return false;
  // The bank abroad: every country but Poland, after the title row.
  Answer = Calc.TworzTabWyboru(DajSpisPanstw(true).data(), IleSpisPanstw(true) + 1);
  return true;
}

const TFormModule* Pit37_25Module() {
  static const TPit37_25Module module;
  return &module;
}

}  // namespace app
