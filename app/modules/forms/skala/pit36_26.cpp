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
  const TScalePaths& p = Pit36Paths();
  vaxo::IPtr<vaxo::IDataTransferForm> form = Calc.MainForm();
  const auto is = [&](const QString& path) {
    return TPolaFormulVaxoCalc::GetAsBoolByAnalytic(form.get(), path);
  };
  const bool crossed36 = is(p("PITSkala_SkresleniePIT36.Logiczny"));
  const bool crossed36S = is(p("PITSkala_SkresleniePIT36S.Logiczny"));
  // "PIT-36" crossed out: the return of an enterprise in succession, which
  // has one list of its own.
  if (crossed36 && !crossed36S) return {QStringLiteral("CE193AC8-602A-4ac6-B2AD-1E18DCBAC363")};
  const bool one = is(p.Individually()) || is(p.SingleParent());
  const bool deceased = is(p.WithDeceasedSpouse());
  const bool spousePITD = is(p.SpousePITD());
  // Neither box crossed out (or both): the positions of an enterprise in
  // succession stay in the order.
  const bool succession = crossed36 == crossed36S;
  const int kind = SettlementKind(Calc);
  const bool spouses = kind == vaxo::rrMalzonkowRazem || kind == vaxo::rrMalzonkowOsobno;
  QStringList keys;
  const auto add = [&](bool when, const char* key) {
    if (when) keys.append(QString::fromLatin1(key));
  };
  add(one, "B8C47864-96AC-432a-9C75-496433280F42");
  add(one && !spouses, "5B4DB2CF-A1C6-47dc-941D-C442EC12B633");
  add(one, "A17665D5-3BF7-46f5-A9B9-5CC28DA9EBFB");
  add(one && succession, "A3F0A530-CDF6-4e94-A2EC-4688E0F195FD");
  add(one, "27BF25DB-247E-4da6-9928-32BB182B3C82");
  add(one && succession, "39C42C5B-36E3-48ea-989B-806DFC1C8E75");
  add(!one, "236371F9-52AD-4ba4-A93A-9B4126423946");
  add(!one && !spouses, "622DAF92-3558-4732-9734-63FDB3751ECB");
  add(!one, "1E171659-4FA9-4a48-B3F0-946252805F1A");
  add(!one && !deceased && kind == vaxo::rrMalzonkowRazem, "3EF26799-D0EE-48a0-A320-A83468AA8986");
  add(!one && !deceased, "C148444D-8A2E-49e8-A462-8B788BED950B");
  add(!one, "7B21836D-66FB-4665-B2C4-E9133CE49D2B");
  add(!one && succession, "84DBF3A9-5AEB-4ea6-8C93-BE670F67D449");
  add(!one, "820F7091-3254-41d8-AC60-1CBE17D15BE8");
  add(!one && succession, "2E5A0B88-EC4D-4799-8E21-F1A31CF058C6");
  add(true, "1D6FEDDD-7A11-4497-A378-91C4BDFCAE72");
  add(one, "B2513FED-250F-4b47-B4BE-9C2FBDDC9A8C");
  add(!one, "3CBCC25D-D507-433e-9280-59440E6DC1ED");
  add(!one, "F2464025-28AE-421f-A778-96896954E3C6");
  add(succession, "5F99999E-EE12-43b1-8408-884424F7F24D");
  add(one, "0BCF744A-537C-45b1-9B68-6D8D23E2E3B3");
  add(!one, "1E551AD0-4E1E-4dab-A5D9-CE334AC3A18B");
  add(true, "34B6AB18-A1A1-47de-A220-61CAE2E17537");
  add(!one, "A4B9D03D-7D10-4764-A7D4-AED704D07100");
  add(true, "296C4A7E-698B-49b0-A8F3-F1140279CFC2");
  add(one, "F2B492E5-2075-4360-9317-C5C3C1F03B57");
  add(!one, "045CF9FD-3859-4aee-83EC-870E216DFFBC");
  add(true, "6F937201-2DEF-47ac-A35F-BF81FB2162EE");
  add(one, "4A70770F-F8D0-4118-B3FB-A9BA1625A556");
  add(!one, "CD2954F0-9932-45ef-AEBB-358F1C9B4B2A");
  add(true, "456122AB-AE79-4cfe-9A7A-3D3C5A71090C");
  add(!one, "0E0E0BF0-63F5-4ef2-8E8C-C70346F7B05F");
  add(true, "B20BB33D-7E91-48c2-9D69-3B75FB902C01");
  add(!one, "C79B9947-4EB2-4c35-A63D-AC046A6B62C2");
  add(true, "64BF8498-3D9C-4357-AE3B-C3D9E5C5DAF1");
  add(!one, "3E04FAED-DF1B-4e61-B49E-3CF2A916BF7E");
  add(true, "A178ABAA-66BF-4ea9-BC63-CC974919B364");
  add(spousePITD, "29BF510A-6FAF-471c-9EFE-3E46B6D0ED7A");
  add(true, "5A3BE159-2C82-4784-BC9D-96D802449E2D");
  // Unlike PIT-37, the spouse's card follows the settlement kind.
  add(kind == vaxo::rrMalzonkowRazem, "EC944CD6-A737-4c9a-8307-0CC0168A9A73");
  add(true, "EE1556C0-5BF8-4297-B87A-62718A5D3249");
  add(!one && !deceased, "FEEC0763-A529-427c-A7A5-E9DA139D488E");
  add(true, "55D1A157-25C2-452d-95EF-A9F602E36BEB");
  add(succession, "9C78373A-B711-4b81-A066-B8383279A160");
  return keys;
}

QString TPit36_26Module::DescriptionHead(TPITFormulCalc& Calc) const {
  return CrossedOutPIT36(&Calc) ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
}

const TFormModule* Pit36_26Module() {
  static const TPit36_26Module module;
  return &module;
}

}  // namespace app
