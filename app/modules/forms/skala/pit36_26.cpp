#include "app/modules/forms/skala/pit36_26.h"

#include "app/document/fields/formul_field.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

const QString kPit36Alias = QStringLiteral("PIT36_26");

const TScalePaths& Pit36Paths() {
  static const TScalePaths paths(QStringLiteral("PIT36"));
  return paths;
}

TFormModuleIdentity Pit36Identity() {
  TFormModuleIdentity id;
  id.ProjectSymbol = kPit36Alias;
  id.FileName = kPit36Alias;
  id.DocGroup = QStringLiteral("PIT36");
  id.DocCaption = QStringLiteral(
      u"PIT-36 / PIT-36S (za 2018) Zeznanie o wysokości osiągniętego dochodu (poniesionej "
      u"straty) w roku podatkowym");
  id.TopicGroup = TopicGroupUS();
  id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
  id.Aktualnosc = 260;
  id.ShortCaption2 = QStringLiteral("PIT-36/PIT-36S");
  return id;
}

// Read afresh at every request, so crossing out changes the answers at
// once.
bool CrossedOutPIT36(TPITFormulCalc* Calc) {
  return Calc &&
         Calc->Tak(GetUtilsGlobalRec().FindNum(Pit36Paths()("PITSkala_SkresleniePIT36.Logiczny")),
                   {1});
}

}  // namespace

void TPolaFormulPIT36_26::CreateLinks() {
  // The PIT-36 address ends with the post office.
  const TScalePaths& p = Pit36Paths();
  CreateScaleLinks(*this, p,
                   {kPit36Alias, p.Surname(), p("Podatnik.AdresOsobyFizycznej.Poczta.Tekst"),
                    p.SpouseSurname(), p("Malzonek.AdresOsobyFizycznej.Poczta.Tekst")});
  // Also on a table built already: the document number keeps its letters.
  if (TFormulField* nr = GetDajPole(kNrDokumentu)) nr->SetNoUpperCase(true);
}

vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT36_26::GetMainForm(vaxo::IDataTransferSet* zestaw,
                                                                     TPolaFormulVaxoCalc*, int) {
  return ScaleMainForm(zestaw, *this, kPit36Alias, vaxo::rp_PIT36);
}

bool TPolaFormulPIT36_26::IsPIT36S() { return CrossedOutPIT36(this); }

std::shared_ptr<TPITBRCollection> TPolaFormulPIT36_26::PITBRCollection() {
  auto collection = std::make_shared<TPITBRCollection_Impl>();
  vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  vaxo::IPtr<vaxo::IDataTransferPITSkala> pit =
      form ? form.As<vaxo::IDataTransferPITSkala>() : vaxo::IPtr<vaxo::IDataTransferPITSkala>();
  if (!pit) return collection;
  const auto fill = [&](vaxo::TKogoDanePIT who, const QString& pattern) {
    const std::int32_t n = pit->PITBRCount(who);
    for (std::int32_t i = 1; i <= n; ++i)
      collection->Add(dynamic_cast<TPolaFormulVaxoCalc*>(
          GetCalcByAlias(ReplaceNumberPlaceholder(pattern, static_cast<int>(i)))));
  };
  fill(vaxo::kogo_podatnika, QStringLiteral("PITBR_Z%n"));
  fill(vaxo::kogo_malzonka, QStringLiteral("PITBR_M_Z%n"));
  return collection;
}

TPit36_26Module::TPit36_26Module() : TScaleReturnModule(Pit36Identity(), QStringLiteral("PIT36")) {}

std::unique_ptr<TPITFormulCalc> TPit36_26Module::NewCalc() const {
  return std::make_unique<TPolaFormulPIT36_26>();
}

TInfoAnswer TPit36_26Module::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                                  std::uint16_t NrPola) const {
  switch (Nr) {
    case ir_ShortCaption:
      // The "!" is read by the e-filing command, which shows the rest.
      return CrossedOutPIT36(PolaFormul) ? QStringLiteral("!PIT-36S(26)(2018 e-Dek)")
                                         : QStringLiteral("!PIT-36(26)(2018 e-Dek)");
    case ir_QRDXName:
      return CrossedOutPIT36(PolaFormul) ? QStringLiteral("PIT36S_26.QRDX")
                                         : QStringLiteral("PIT36_26.QRDX");
    default:
      return TScaleReturnModule::Info(Nr, PolaFormul, NrPola);
  }
}

QStringList TPit36_26Module::DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const {
  const QString key = Calc.ProjectFieldOrderKey();
  return key.isEmpty() ? QStringList() : QStringList{key};
}

QString TPit36_26Module::DescriptionHead(TPITFormulCalc& Calc) const {
  return CrossedOutPIT36(&Calc) ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
}

const TFormModule* Pit36_26Module() {
  static const TPit36_26Module module;
  return &module;
}

}  // namespace app
