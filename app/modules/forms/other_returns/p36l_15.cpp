/*
 * Supplies one return that serves as either PIT-36L or PIT-36LS, depending on which of the two
 * names is crossed out on the form. The module reads the crossing-out through the calc to choose
 * the print layout and the description, while the calc's DoFieldsOrder reads it from the data form
 * to choose the field order. Links come from the helper shared with the capital returns, and the
 * data form is picked by the same alias test. PITBRCollection gathers the calcs of the PIT/BR
 * annexes of the person the calc stands for.
 */
#include "app/modules/forms/other_returns/p36l_15.h"

#include "app/modules/forms/other_returns/capital_returns.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "shared/data_transfer_wrappers.h"

namespace app {

namespace {

const QString kPit36LAlias = QStringLiteral("P36L_15");

// Puts the form's first word before a path: "SkresleniePIT36L.Logiczny" becomes
// "PIT36L.SkresleniePIT36L.Logiczny".
QString P36L(const char* Tail) { return QStringLiteral("PIT36L.") + QString::fromLatin1(Tail); }

// Read from the form at each request, so crossing out changes the answers
// at once.
bool CrossedOutPIT36L(TPITFormulCalc* Calc) {
  // Without a calc the form counts as not crossed out, so the answers fall back to PIT-36L.
  return Calc && Calc->Tak(PersonNum(P36L("SkresleniePIT36L.Logiczny")), {1});
}

class TPit36L_15Module : public TPersonReturnModule {
 public:
  TPit36L_15Module() : TPersonReturnModule(Own(), QStringLiteral("PIT36L")) {}
  // Static because the constructor calls it for the base class's argument, before the object
  // itself exists.
  static TFormModuleIdentity Own() {
    TFormModuleIdentity id;
    id.ProjectSymbol = kPit36LAlias;
    id.FileName = kPit36LAlias;
    id.DocGroup = QStringLiteral("PIT36L");
    id.ShortCaption = QStringLiteral("PIT-36L(15)(za 2018)");
    id.DocCaption = QStringLiteral(
        u"PIT-36L(15)(za 2018) Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) w "
        u"roku podatkowym");
    id.TopicGroup = TopicGroupUS();
    id.TopicSubgroup = QStringLiteral("Podatek dochodowy - PIT\\Deklaracje");
    id.Aktualnosc = 150;
    id.ShortCaption2 = QStringLiteral("PIT-36L / PIT-36LS ");
    return id;
  }

  std::unique_ptr<TPITFormulCalc> NewCalc() const override {
    return std::make_unique<TPolaFormulPIT36L_15>();
  }

  void Formatowanie(std::uint16_t nrPola, std::uint16_t,
                    TPITFormulCalc* polaFormul) const override {
    if (!polaFormul || nrPola == 0) return;
    if (PersonIsOneOf(nrPola, {P36L("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")})) {
      // An empty identifier is left alone, so no result is set for it.
      if (!polaFormul->GetTekst(nrPola).isEmpty())
        ShowIdentifierWithoutDashes(*polaFormul, nrPola, false);
    } else if (PersonIsOneOf(nrPola, {SignaturePath()})) {
      polaFormul->SetWynikTekst(QStringLiteral(" "));
    }
  }

  TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul,
                   std::uint16_t NrPola) const override {
    // Only the layout name depends on the form's state: PIT-36L crossed out gives P36LS_15.QRDX.
    // The other requests go to the base class, so a new special answer belongs before that call.
    if (Nr == ir_QRDXName)
      return CrossedOutPIT36L(PolaFormul) ? QStringLiteral("P36LS_15.QRDX")
                                          : QStringLiteral("P36L_15.QRDX");
    return TPersonReturnModule::Info(Nr, PolaFormul, NrPola);
  }

  QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const override {
    // The order depends on this calc class's own data, so a calc of another class gets an empty
    // list.
    auto* calc = dynamic_cast<TPolaFormulPIT36L_15*>(&Calc);
    return calc ? calc->DoFieldsOrder() : QStringList();
  }

 protected:
  // With PIT-36L crossed out and the year 2018 this gives "PIT-36LS - 2018, " and then the surname
  // and first name. The positions are fixed numbers, not paths, so they must be changed by hand if
  // the form's numbering changes.
  QString Description(TPITFormulCalc& Calc) const override {
    // Year 4, surname 7, first name 8.
    return (CrossedOutPIT36L(&Calc) ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L")) +
           QStringLiteral(" - ") + QString::number(PersonYearOf(Calc, 4)) + QStringLiteral(", ") +
           Calc.GetTekst(7) + u' ' + Calc.GetTekst(8);
  }
};

}  // namespace

TPolaFormulPIT36L_15::TPolaFormulPIT36L_15() = default;
TPolaFormulPIT36L_15::~TPolaFormulPIT36L_15() = default;

void TPolaFormulPIT36L_15::CreateLinks() {
  // The identification of PIT-36L ends with the birth date.
  CreatePersonReturnLinks(*this, QStringLiteral("PIT36L"),
                          P36L("DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data"),
                          CzyWlasnyAlias(kPit36LAlias));
}

// As with the capital returns, the alias decides whose form is fetched, and the result is empty
// without a set or when GetPIT36L fills nothing.
vaxo::IPtr<vaxo::IDataTransferForm> TPolaFormulPIT36L_15::GetMainForm(
    vaxo::IDataTransferSet* zestaw, TPolaFormulVaxoCalc*, int) {
  if (!zestaw) return nullptr;
  vaxo::IPtr<vaxo::IDataTransferPIT36L> pit;
  zestaw->GetPIT36L(CzyWlasnyAlias(kPit36LAlias) ? vaxo::kogo_podatnika : vaxo::kogo_malzonka, true,
                    &pit);
  return pit;
}

// Each way out returns a collection object, so callers can test for emptiness without testing for
// null.
std::shared_ptr<TPITBRCollection> TPolaFormulPIT36L_15::PITBRCollection() {
  auto collection = std::make_shared<TPITBRCollection_Impl>();
  const vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  // A missing main form and one that is not a PIT-36L both end as an empty pointer and so as an
  // empty collection.
  const auto pit =
      form ? form.As<vaxo::IDataTransferPIT36L>() : vaxo::IPtr<vaxo::IDataTransferPIT36L>();
  if (!pit) return collection;
  const vaxo::TKogoDanePIT who = KogoDanePIT();
  // Anyone but the two spouses has no alias pattern below, so the search stops here.
  if (who != vaxo::kogo_podatnika && who != vaxo::kogo_malzonka) return collection;
  const QString pattern =
      who == vaxo::kogo_podatnika ? QStringLiteral("PITBR_Z%n") : QStringLiteral("PITBR_M_Z%n");
  const std::int32_t n = pit->PITBRCount();
  // Annexes are numbered from 1: with a count of 2 the taxpayer's aliases are PITBR_Z1 and
  // PITBR_Z2, the spouse's PITBR_M_Z1 and PITBR_M_Z2. The loop keeps that order in the collection.
  for (std::int32_t i = 1; i <= n; ++i)
    collection->Add(dynamic_cast<TPolaFormulVaxoCalc*>(
        GetCalcByAlias(ReplaceNumberPlaceholder(pattern, static_cast<int>(i)))));
  return collection;
}

// Builds the order from 28 keys: 12 unconditional, 12 for l and 4 for ls. With nothing crossed out
// all 28 are used; crossing out PIT-36L leaves 16, crossing out PIT-36LS leaves 24, and crossing
// out both leaves the 12.
QStringList TPolaFormulPIT36L_15::DoFieldsOrder() {
  const vaxo::IPtr<vaxo::IDataTransferForm> form = MainForm();
  // L: not a PIT-36LS; LS: the positions of an enterprise in succession are
  // in use.
  const bool l = !GetAsBoolByAnalytic(form.get(), P36L("SkresleniePIT36L.Logiczny"));
  // The two flags are read separately and are not opposites: both hold while neither name is
  // crossed out.
  const bool ls = !GetAsBoolByAnalytic(form.get(), P36L("SkresleniePIT36LS.Logiczny"));
  QStringList keys;
  // Keys are appended as the calls come, so the sequence of the lines below is itself the field
  // order; moving a line moves its fields.
  const auto add = [&](bool when, const char* key) {
    if (when) keys.append(QString::fromLatin1(key));
  };
  add(true, "A627A0B8-0B10-4f26-AF6A-EE207021E89D");
  add(l, "F975BF77-B96B-4ced-9D7E-156C49EB2B54");
  add(ls, "C1355B34-E123-4fc5-AAB1-74BC635DC154");
  add(l, "087F3460-A10A-4136-82DD-ABAE0EF4CEDC");
  add(ls, "7B086874-A713-4e4b-9261-7A2680911CDD");
  add(true, "359D04F0-AC0D-4756-B1DC-307604AD2E44");
  add(l, "976726F9-17C7-4174-92DD-408127DB957F");
  add(true, "895AACE6-1F0A-4092-87AB-7CD45B7A5E88");
  add(l, "EDF0C64D-A7ED-455f-AFB0-FF1351F25AC7");
  add(true, "591A3B29-D259-4304-B6E7-2FE34421FE97");
  add(ls, "537A8F4D-0157-4f28-9416-D40DBD279057");
  add(l, "CE7DF923-DBF1-4397-846E-C2A0AE5762E9");
  add(true, "31D48CCC-105A-4f91-BC6A-3C2788D59CE8");
  add(l, "0E7EF511-5A18-443e-B800-B92DB00785AB");
  add(true, "ECAF0647-D20C-45e5-BC44-BE6C1746F3CB");
  add(l, "0BD5B417-CB62-4959-8C59-56D8E29F3288");
  add(true, "43D06134-782D-4978-A9E5-BF67F99B6702");
  add(l, "B50B9902-6540-424f-84FE-184BB99EA15A");
  add(true, "551C0292-77FA-485f-835A-C6CCED8BA3E8");
  add(l, "A4CF1045-51F5-4fb9-9619-9337422AB3B8");
  add(true, "10715B32-A51F-4c78-B237-0EC23A0142C8");
  add(l, "DE717264-E248-4c2f-8336-3C62B0DCBC7C");
  add(true, "F5483A41-2776-49ea-ABE9-21A4DF125400");
  add(l, "9B55EE84-6A58-40b1-877D-11C01A5B01B3");
  add(true, "3E21099C-4794-48a0-952E-207DF8A0BCCE");
  add(l, "56AE91AD-D3AF-4a23-B7AD-41380FD5629B");
  add(true, "71A7D614-9779-4426-ADFB-481A8D657383");
  // The last key depends on ls, so the order ends one key earlier when PIT-36LS is crossed out.
  add(ls, "15E70E3A-552B-4368-B0A3-1A3541D42589");
  return keys;
}

// One object shared by all callers, built at the first call; it holds no form data, which lives in
// the calcs that NewCalc makes.
const TFormModule* Pit36L_15Module() {
  static const TPit36L_15Module module;
  return &module;
}

}  // namespace app
