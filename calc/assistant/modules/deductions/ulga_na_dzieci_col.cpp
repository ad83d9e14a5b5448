// The module of the child relief: who is entitled, which settlement and
// which return the answers demand, and how they are read back from and
// written into PIT/O and PIT-36/PIT-37.
#include "calc/assistant/modules/deductions/ulga_na_dzieci_col.h"

#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/modules/deductions/odliczenia_support.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_forms.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"

namespace calc::assistant {
namespace {

// Interface side of the module's collection, which works with a single relief item however often
// it is asked to add one.
class TUlgaNaDzieciColFacade : public TAsyCollectionFacade<vaxo::IUlgaNaDzieciCol> {
 public:
  using TAsyCollectionFacade<vaxo::IUlgaNaDzieciCol>::Add;
  // AddUlga returns the existing item if there is one, so a second call hands out the same relief.
  vaxo::HResult Add(vaxo::IPtr<vaxo::IUlgaNaDzieci>* Result) noexcept override {
    return RunInterfaceCall([&] {
      *Result = IntfOf<vaxo::IUlgaNaDzieci>(static_cast<TUlgaNaDzieciCol&>(Collection()).AddUlga());
    });
  }

 protected:
  ~TUlgaNaDzieciColFacade() = default;
};

// Narrows the result of NewUlgaNaDzieci to the base pointer that the item factory type asks for.
TSubNode* NewUlgaItem(TAsyCollection* pParent) { return NewUlgaNaDzieci(pParent); }

// Enabling in the activation: a disabled answer is shown as the program's.
void UndActivate(TAsyField* pAnswer, bool pEnabled) {
  pAnswer->SetEnabled(pEnabled);
  pAnswer->SetResult(!pEnabled);
}

// A missing return, annex or field counts as 0 children, which EnableLimits treats like a single
// child: the limits stay open.
std::int32_t UndLiczbaDzieci(THolder* pSkala) {
  pito::TPITO* annex = UndFirstPITO(pSkala);
  if (annex == nullptr || annex->PITO_OdliczeniaOdPodatku == nullptr ||
      annex->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci == nullptr)
    return 0;
  return annex->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Value();
}

// The index chooses the person's part within the annex: 1 for the return's owner, 2 for the spouse
// in a joint return. A gap anywhere on the way gives null.
pito::TPITO_pp2UlgaNaDzieci* UndSplitField(pito::TPITO* pPITO, int pIndex) {
  if (pPITO == nullptr || pPITO->PITO_OdliczeniaOdPodatkuMalzonkow == nullptr) return nullptr;
  pito::TOdliczeniaOdPodatku* part =
      pPITO->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pIndex);
  if (part == nullptr || part->PITO_UlgaNaDzieci == nullptr) return nullptr;
  return part->PITO_UlgaNaDzieci->PITO_pp2UlgaNaDzieci;
}

// The choice is taken from place 1 of whichever return is passed, so a spouse's separate return is
// handled the same way as the taxpayer's.
TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* UndRefundChoice(TPITSkala* pSkala) {
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* part = UndRefundPlace(pSkala, 1);
  if (part == nullptr || part->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod == nullptr)
    return nullptr;
  return part->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
      ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
}

// The eight contribution fields in the order of the person's answers.
std::array<TPoleFormularza*, 8> UndSkladkiPola(TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* pSection) {
  // Readers and writers pair this array with Skladki() by index alone: 0 to 2 are the social
  // contributions, 3 to 7 the health ones. Changing the order on one side would move amounts into
  // the wrong fields.
  return {pSection->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37,
          pSection->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L,
          pSection->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28,
          pSection->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37,
          pSection->PIT36PIT37_ppSkladNaUbezpZdrowPIT36L,
          pSection->PIT36PIT37_ppSkladNaUbezpZdrowPIT28,
          pSection->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A,
          pSection->PIT36PIT37_ppSkladNaUbezpZdrowPIT19A};
}

// A missing annex or field counts as not automatic.
bool UndAutomatycznie(pito::TPITO* pPITO) {
  return pPITO != nullptr && pPITO->PITO_UlgaNaDzieciObliczanaAutomatycznie != nullptr &&
         pPITO->PITO_UlgaNaDzieciObliczanaAutomatycznie->Value();
}

}  // namespace

// ---- Entitlement ----

TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi::TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi(
    TEnumRodzajRozliczenia pRodzajRozliczenia, TUlgaNaDzieci* pUlgaNaDzieci)
    : FRodzajRozliczenia(pRodzajRozliczenia), FUlgaNaDzieci(pUlgaNaDzieci) {
  // Both conditions are asserted here, so the methods can use the module without checking it
  // again.
  if (pUlgaNaDzieci == nullptr)
    VAXO_UND_ASSERT_FAILED("Supports(pUlgaNaDzieci, IID_IUlgaNaDzieci)");
  if (pRodzajRozliczenia == rroUndefined)
    VAXO_UND_ASSERT_FAILED("pRodzajRozliczenia <> rroUndefined");
}

// Decides whether one claim holds enough to count. The tests run from the strongest sign to the
// weakest, and the chosen method settles which amount is looked at.
bool TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi::Test(TUlgaNaDzieciPodatnik* pPodatnik,
                                                         TUlgaNaDzieciDzieckoPodatnikInfo* pInfo) {
  if (pInfo->ZaznaczonoJedenZPrzelacznikow()) return true;
  if (pPodatnik->FSposobObliczaniaSamodzielnie->Value() && !pInfo->FPrzyslugujacaKwota->Empty())
    return true;
  // With the monthly program method the due amount is ignored and the second amount alone decides.
  if (pPodatnik->FSposobObliczaniaPrzezProgramMiesiace->Value())
    return !pInfo->FppPrzyslugujacaKwota->Empty();
  // These two methods do not use the second amount. If a person calculates alone, the due amount
  // is empty and the second one is filled, the result is false.
  if (pPodatnik->FSposobObliczaniaSamodzielnie->Value() ||
      pPodatnik->FSposobObliczaniaPrzezProgram->Value())
    return false;
  return !pInfo->FppPrzyslugujacaKwota->Empty();
}

// One child is enough. A claim of the person's own decides first; without one, a person on the
// form may still be entitled by default, as the steps below show. With no children the answer is
// no.
bool TSprawdzCzyUlgaNaDzieciPrzyslugujePodatnikowi::PrzyslugujeUlgaNaDzieci(
    TUlgaNaDzieciPodatnik* pPodatnik) const {
  if (pPodatnik == nullptr)
    VAXO_UND_ASSERT_FAILED("Supports(pPodatnik, IID_IUlgaNaDzieciPodatnik)");
  for (TUlgaNaDzieciDziecko* child : FUlgaNaDzieci->Dzieci()) {
    if (Test(pPodatnik, child->PodatnikInfoOf(pPodatnik->KogoDane()))) return true;
    if (!pPodatnik->PodatnikOnForm()) continue;
    // A single person on the form is entitled through any child, even one without claim data.
    if (UndSingle(FRodzajRozliczenia)) return true;
    // For spouses, a child that the spouse does not claim falls to the person on the form. If
    // neither has claimed it the result is true; if the spouse has ticked the whole year, the
    // search goes on to the next child.
    if (!Test(pPodatnik->Malzonek(), child->PodatnikInfoOf(kdMal))) return true;
  }
  return false;
}

// ---- Demands ----

TEnumRodzajRozliczenia TUlgaNaDzieci::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const std::vector<TUlgaNaDzieciDziecko*> dzieci = Dzieci();
  // Finds answers that force spouses apart: the limit of a single parent or of an unmarried
  // person. For the spouse, the second refund amount or a child's second amount does so too.
  auto separate_only = [&](TUlgaNaDzieciPodatnik* osoba) {
    if (osoba->FDochodOsSamotnieWychowujacejDziecko->Value() ||
        osoba->FDochodOsNiePozostajacejWZwiazku->Value())
      return true;
    if (osoba != FMalzonek) return false;
    if (!osoba->FPIT36PIT37_ppPrzyslugKwRoznicy->Empty()) return true;
    for (TUlgaNaDzieciDziecko* child : dzieci)
      if (!child->FMalzonek->FppPrzyslugujacaKwota->Empty()) return true;
    return false;
  };
  // Here any method, limit or amount of the spouse counts, including those that separate_only has
  // already weighed.
  auto spouse_data = [&] {
    for (TAsyBoolean* answer : FMalzonek->Metody())
      if (answer->Value()) return true;
    for (TAsyBoolean* answer : FMalzonek->Limity())
      if (answer->Value()) return true;
    if (!FMalzonek->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->Empty() ||
        !FMalzonek->FPIT36PIT37_PrzyslugKwRoznicy->Empty() ||
        !FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy->Empty())
      return true;
    for (TUlgaNaDzieciDziecko* child : dzieci)
      if (!child->FMalzonek->DeepNull() || !child->FMalzonek->FPrzyslugujacaKwota->Empty() ||
          !child->FMalzonek->FppPrzyslugujacaKwota->Empty())
        return true;
    return false;
  };
  // A filled second amount of the spouse would also satisfy spouse_data, so this test must come
  // first or the result would be joint. A separate settlement that was asked for is kept as well.
  if (separate_only(FMalzonek) || pValue == rroMalzonkowOsobno) return rroMalzonkowOsobno;
  // The taxpayer's own answers split the settlement only when it is joint now or is being made
  // joint; a person settling alone is not affected.
  if ((pValue == rroMalzonkowRazem || rodzaj == rroMalzonkowRazem) && separate_only(FPodatnik))
    return rroMalzonkowOsobno;
  // A single parent who takes the limit of a person not married has no
  // spouse to settle with: the return becomes the person's own.
  if (rodzaj == rroOsobySamotnieWychowujacejDziecko &&
      FPodatnik->FDochodOsNiePozostajacejWZwiazku->Value())
    return rroPodatnika;
  // Reached only when nothing calls for separate returns, so data about a spouse now means a joint
  // settlement.
  if (spouse_data()) return rroMalzonkowRazem;
  if (rodzaj == rroOsobySamotnieWychowujacejDziecko &&
      FPodatnik->FDochodMalzonkowWZwiazkuPrzezCalyRok->Value())
    return rroMalzonkowRazem;
  return pValue;
}

// An entitled person needs a return that can carry the relief. PIT-36 is kept and any other value
// becomes PIT-37, so rp_Default turns into rp_PIT37.
vaxo::TPITSkalaRodzajPowiazan TUlgaNaDzieci::RequiredSkalaType(
    TKogoDane pKD, vaxo::TPITSkalaRodzajPowiazan pValue) {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  // Without a settlement kind nobody can be entitled, and nothing is asked.
  if (rodzaj == rroUndefined || (pKD != kdPod && pKD != kdMal)) return pValue;
  bool entitled = Osoba(pKD)->PrzyslugujeOdliczenieNaDzieci();
  // Spouses settling jointly share one return, so the entitlement of either is enough for both.
  if (!entitled && rodzaj == rroMalzonkowRazem)
    entitled = Osoba(UndOther(pKD))->PrzyslugujeOdliczenieNaDzieci();
  if (!entitled) return pValue;
  return pValue == vaxo::rp_PIT36 ? vaxo::rp_PIT36 : vaxo::rp_PIT37;
}

// ---- Reading back ----

void TUlgaNaDzieciPodatnik::Upd() {
  for (TAsyBoolean* answer : Metody()) AsyReadBack({answer});
  for (TAsyBoolean* answer : Limity()) AsyReadBack({answer});
  if (UndRodzaj(*this) == rroMalzonkowOsobno) {
    // Without a return all three amounts go. With a return but no PIT/O only the difference and
    // the refund go, and the second refund amount stays.
    if (!UndHasSkala(*this, FKogoDane)) {
      FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->Clear();
      FPIT36PIT37_PrzyslugKwRoznicy->Clear();
      FPIT36PIT37_ppPrzyslugKwRoznicy->Clear();
    } else if (!UndHasSkalaWithPITO(*this, FKogoDane)) {
      FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->Clear();
      FPIT36PIT37_PrzyslugKwRoznicy->Clear();
    }
  }
  TSubNode::Update();
}

// Finds the return that carries this person's contributions. Outside a separate settlement it is
// the taxpayer's. For separate spouses it is the person's own if entitled, else the other's if
// that one is entitled, else none.
THolder* TUlgaNaDzieciPodatnik::SkladkiSkala(bool pCreate) {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  if (rodzaj == rroUndefined) return nullptr;
  TKogoDane owner = kdPod;
  if (rodzaj == rroMalzonkowOsobno) {
    if (PrzyslugujeOdliczenieNaDzieci())
      owner = FKogoDane;
    else if (Malzonek()->PrzyslugujeOdliczenieNaDzieci())
      owner = UndOther(FKogoDane);
    else
      return nullptr;
  }
  // Without pCreate a missing return stays missing; with it the holder is asked to create one, so
  // the reading path must pass false to avoid adding forms.
  if (!pCreate) return UndSkalaHolder(*this, owner);
  THZestaw* holder = Holder();
  return holder != nullptr ? holder->FHolder(THPITSkala, owner, true, 0, vaxo::rp_Default)
                           : nullptr;
}

// In normal work the answers are reread in place; when rebuilding they are taken from the return
// that SkladkiSkala finds, and a missing section leaves them as they are.
void TUlgaNaDzieciPodatnik::ReadSkladki(bool pRebuilding) {
  if (!pRebuilding) {
    AsyReadBack({FPIT36PIT37_SkladNaUbezpSpoleczIZdrow, FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak,
                 FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie});
    for (TAsyCurrency* amount : Skladki()) {
      // The state is noted before the update because an amount that has just become editable still
      // shows the program's figure. It is emptied so that this figure does not pass for the user's
      // own entry.
      const bool was_enabled = amount->Enabled();
      amount->Update(nullptr, true);
      if (!was_enabled && amount->Enabled()) amount->SetAsVariant({});
    }
    return;
  }
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* part =
      UndRefundPart(UndSkalaOf(SkladkiSkala(false)), FKogoDane);
  if (part == nullptr || part->PIT36PIT37_SkladNaUbezpSpoleczIZdrow == nullptr) return;
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* section = part->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* yes_no = section->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  AsyReadFrom({{FPIT36PIT37_SkladNaUbezpSpoleczIZdrow, section},
               {FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak, yes_no->Tak},
               {FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie, yes_no->Nie}});
  const std::array<TPoleFormularza*, 8> fields = UndSkladkiPola(section);
  // With all eight fields empty no amount is read, though the yes and no answers have been read by
  // then. One filled field is enough for all eight to be read.
  bool any = false;
  for (TPoleFormularza* field : fields) any = any || (field != nullptr && !field->Empty());
  if (!any) return;
  const std::array<TAsyCurrency*, 8> amounts = Skladki();
  for (std::size_t i = 0; i < amounts.size(); ++i) AsyReadFrom({{amounts[i], fields[i]}});
}

// Reads just the parts named in the set, which lets the module ask for the amounts separately from
// the choices handled in Upd and RebuildOsoba.
void TUlgaNaDzieciPodatnik::Update(const TUpdateUlgaNaDzieciPodatnikPartSet& pParts) {
  const bool rebuilding = AsyRebuilding(*this);
  // Asking for the switches raises an exception, so callers have to leave this part out, as
  // TUlgaNaDzieci::Update does.
  if (pParts.contains(uppPrzelaczniki))
    throw vaxo::Exception("Brak implementacji TUlgaNaDzieciPodatnik.UpdateGlowneInformacje");
  if (pParts.contains(uppSkladkiZUS)) ReadSkladki(rebuilding);
  if (pParts.contains(uppPrzyslugKwRoznicy))
    for (THolder* holder : UndAllSkala(*this))
      if (holder->KogoForm() == FKogoDane) {
        TPITSkala* skala = UndSkalaOf(holder);
        AsyReadFrom({{FPIT36PIT37_PrzyslugKwRoznicy, skala->PIT36PIT37_PrzyslugKwRoznicy()},
                     {FPIT36PIT37_ppPrzyslugKwRoznicy, skala->PIT36PIT37_ppPrzyslugKwRoznicy()}});
      }
  if (pParts.contains(uppRoznicaKwPrzyslOdliczAKwOdliczWZeznPod)) {
    if (!rebuilding) {
      AsyReadBack({FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod});
    } else {
      const bool razem = UndRodzaj(*this) == rroMalzonkowRazem;
      for (THolder* holder : UndAllSkala(*this)) {
        // The taxpayer reads place 1 of the taxpayer's return, a jointly settled spouse place 2 of
        // that same return, and a separately settled spouse the part on the spouse's own return.
        TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* part = nullptr;
        if (holder->KogoForm() == kdPod && (FKogoDane == kdPod || razem))
          part = UndRefundPlace(UndSkalaOf(holder), FKogoDane == kdPod ? 1 : 2);
        else if (holder->KogoForm() == kdMal && FKogoDane == kdMal)
          part = UndRefundPart(UndSkalaOf(holder), kdMal);
        if (part != nullptr)
          AsyReadFrom({{FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
                        part->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod}});
      }
    }
  }
}

// Opens the income limits for at most one child. With two children, or when the person calculates
// alone, they are disabled and shown as the program's.
void TUlgaNaDzieci::EnableLimits() {
  const std::int32_t c_pod = UndLiczbaDzieci(UndSkalaHolder(*this, kdPod));
  // Separate spouses are judged by the count on their own returns; otherwise both use the
  // taxpayer's count.
  const std::int32_t c_mal = UndRodzaj(*this) == rroMalzonkowOsobno
                                 ? UndLiczbaDzieci(UndSkalaHolder(*this, kdMal))
                                 : c_pod;
  for (auto [osoba, c] : {std::pair{FPodatnik, c_pod}, std::pair{FMalzonek, c_mal}}) {
    const bool enabled = c <= 1 && !osoba->FSposobObliczaniaSamodzielnie->Value();
    for (TAsyBoolean* limit : osoba->Limity()) UndActivate(limit, enabled);
  }
}

// Brings the answers in line with the forms, either rebuilding them or rereading them, and then
// derives from them which answers can be edited.
void TUlgaNaDzieci::Update() {
  if (AsyRebuilding(*this)) {
    Rebuild();
  } else {
    AsyReadBack({FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram,
                 FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie});
    // The persons come before the children, because the children's update enables the due amounts
    // according to the method each person has chosen.
    FPodatnik->Upd();
    FMalzonek->Upd();
    AsyReadBack({FKwotaDzielonaMiedzyMalzonkow});
    FDzieci->Update();
    EnableLimits();
  }
  for (TUlgaNaDzieciPodatnik* osoba : {FPodatnik, FMalzonek})
    osoba->Update(TUpdateUlgaNaDzieciPodatnikPartSet{uppSkladkiZUS, uppPrzyslugKwRoznicy,
                                                     uppRoznicaKwPrzyslOdliczAKwOdliczWZeznPod});
  // Activation comes after all reading, since it depends on the methods, choices and amounts just
  // read.
  AktywacjaOsoby(FPodatnik);
  AktywacjaOsoby(FMalzonek);
  AktywacjaPol();
  TSubNode::Update();
}

void TUlgaNaDzieci::RebuildOsoba(TUlgaNaDzieciPodatnik* pOsoba, pito::TPITO* pPITO, int pIndex) {
  // The shared amount stands on both spouses' returns, so it is read again only while it is still
  // zero; a value found on the first return is not overwritten by the second.
  if (!FKwotaDzielonaMiedzyMalzonkow->Value())
    AsyReadFrom({{FKwotaDzielonaMiedzyMalzonkow, UndSplitField(pPITO, pIndex)}});
  // Both persons read the owner's copies of the choices.
  pito::TPITOPodatnik* part = pPITO->PitPodatnik(kdPod);
  pito::TWyborSposobuUlgiNaDzieci* metoda = part->PITO_pp1UlgaNaDzieci();
  AsyReadFrom(
      {{pOsoba->FSposobObliczaniaSamodzielnie, metoda->UlgaNaDzieciObliczanaSamodzielnie},
       {pOsoba->FSposobObliczaniaPrzezProgramMiesiace, metoda->UlgaNaDzieciObliczanaPrzezProgram},
       {pOsoba->FSposobObliczaniaPrzezProgram,
        metoda->UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane},
       {pOsoba->FDochodMalzonkowWZwiazkuPrzezCalyRok, part->DochodMalzonkowWZwiazkuPrzezCalyRok()},
       {pOsoba->FDochodOsSamotnieWychowujacejDziecko, part->DochodOsSamotnieWychowujacejDziecko()},
       {pOsoba->FDochodOsNiePozostajacejWZwiazku, part->DochodOsNiePozostajacejWZwiazku()}});
}

// Restores the module from the forms in three passes: each person's choices, then the children
// with their claims, then the refund choice.
void TUlgaNaDzieci::Rebuild() {
  const bool razem = UndRodzaj(*this) == rroMalzonkowRazem;
  const std::vector<THolder*> returns = UndAllSkala(*this);
  for (THolder* holder : returns) {
    pito::TPITO* first = UndFirstPITO(holder);
    if (first == nullptr) continue;
    if (holder->KogoForm() == kdPod) {
      RebuildOsoba(FPodatnik, first, 1);
      // A joint return has a single annex for both, so the spouse is read from it as well, with
      // part 2 for the shared amount.
      if (razem) RebuildOsoba(FMalzonek, first, 2);
    } else if (holder->KogoForm() == kdMal) {
      RebuildOsoba(FMalzonek, first, 1);
    }
  }
  for (THolder* holder : returns) {
    const bool spouse_form = holder->KogoForm() == kdMal;
    for (pito::TPITO* annex : UndPITOs(holder))
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* block : annex->PITO_DaneIdentyfikacyjneDziecka) {
        if (UndBlockDeepNull(block)) continue;
        TUlgaNaDzieciDziecko* child = nullptr;
        // A block without identity data cannot be matched and leads to a new child.
        if (block->PodanoDaneDziecka())
          for (TUlgaNaDzieciDziecko* candidate : Dzieci()) {
            // Children without any identity are passed over, so a block is not merged with a
            // nameless child.
            if (candidate->FPesel->IsNull() && candidate->FImie->IsNull() &&
                candidate->FNazwisko->IsNull() && candidate->FDataUrodzenia->IsNull())
              continue;
            // All four values must agree exactly, including upper and lower case. A child entered
            // on both spouses' returns thus becomes one node holding both claims.
            if (UndText(candidate->FPesel) == UndFieldText(block->PITO_PESELDziecka) &&
                UndText(candidate->FImie) == UndFieldText(block->PITO_ImieDziecka) &&
                UndText(candidate->FNazwisko) == UndFieldText(block->PITO_NazwiskoDziecka) &&
                UndDate(candidate->FDataUrodzenia) == UndFieldDate(block->PITO_DataUrDziecka)) {
              child = candidate;
              break;
            }
          }
        if (child == nullptr) {
          child = FDzieci->AddDziecko();
          if (child == nullptr) continue;
          AsyReadFrom({{child->FPesel, block->PITO_PESELDziecka},
                       {child->FImie, block->PITO_ImieDziecka},
                       {child->FNazwisko, block->PITO_NazwiskoDziecka},
                       {child->FDataUrodzenia, block->PITO_DataUrDziecka}});
        }
        // Part 1 belongs to the owner of the form: the spouse on the spouse's form, the taxpayer
        // on the other. Part 2 is read as the spouse's claim only in a joint settlement.
        if (spouse_form) {
          child->FMalzonek->Update(UndBlockPart(block, 1));
        } else {
          child->FPodatnik->Update(UndBlockPart(block, 1));
          if (razem) child->FMalzonek->Update(UndBlockPart(block, 2));
        }
      }
  }
  for (THolder* holder : returns) {
    TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* choice = UndRefundChoice(UndSkalaOf(holder));
    if (choice == nullptr) continue;
    // If both options are ticked on a return, calculation by the program wins.
    if (choice->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->Value())
      FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram->SetValue(true);
    else if (choice->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Value())
      FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->SetValue(true);
  }
}

// ---- Activation ----

void TUlgaNaDzieci::Aktywacja() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  auto self_or_all = [](TUlgaNaDzieciPodatnik* osoba) {
    return osoba->FSposobObliczaniaSamodzielnie->Value() ||
           osoba->FSposobObliczaniaPrzezProgram->Value();
  };
  // These stand for the taxpayer's and the spouse's second amounts. Both remain false in a joint
  // settlement, so neither can be typed there.
  bool t = false;
  bool m = false;
  if (UndSingle(rodzaj)) {
    t = !self_or_all(FPodatnik);
  } else if (rodzaj == rroMalzonkowOsobno) {
    // With separate returns a person may type the amount only while the other has no return with
    // PIT/O. If both have one, t and m are both false.
    t = !self_or_all(FPodatnik) && !UndHasSkalaWithPITO(*this, kdMal);
    m = !self_or_all(FMalzonek) && !UndHasSkalaWithPITO(*this, kdPod);
  }
  for (TUlgaNaDzieciDziecko* child : Dzieci()) {
    UndActivate(child->FPodatnik->FppPrzyslugujacaKwota, t);
    UndActivate(child->FMalzonek->FppPrzyslugujacaKwota, m);
    // Only the result mark is set here; enabling the due amount is left to the list's Update.
    child->FPodatnik->FPrzyslugujacaKwota->SetResult(
        !FPodatnik->FSposobObliczaniaSamodzielnie->Value());
    child->FMalzonek->FPrzyslugujacaKwota->SetResult(
        !FMalzonek->FSposobObliczaniaSamodzielnie->Value());
  }
  AktywacjaPol();
}

// Update and Aktywacja both come through here. That is harmless to the outcome, as the steps set
// states from the current answers and do not toggle them.
void TUlgaNaDzieci::AktywacjaPol() {
  Aktywacja_FKwotaDzielonaMiedzyMalzonkow();
  Aktywacja_FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod();
  Aktywacja_PIT36PIT37_ppPrzyslugKwRoznicy();
  Aktywacja_PIT36PIT37_PrzyslugKwRoznicy();
  AktywacjaOsoby(FPodatnik);
  AktywacjaOsoby(FMalzonek);
}

void TUlgaNaDzieci::Aktywacja_FKwotaDzielonaMiedzyMalzonkow() {
  pito::TPITO* pod = UndFirstPITO(UndSkalaHolder(*this, kdPod));
  pito::TPITO* mal = UndFirstPITO(UndSkalaHolder(*this, kdMal));
  // The amount to share makes sense only when both separate returns exist with automatic
  // calculation and something is left to divide. A missing annex on either side disables it.
  UndActivate(FKwotaDzielonaMiedzyMalzonkow, UndRodzaj(*this) == rroMalzonkowOsobno &&
                                                 UndAutomatycznie(pod) && UndAutomatycznie(mal) &&
                                                 UndKwotaWspolna(*this) > 0);
}

// The difference can be typed only when the user has chosen to calculate the refund alone.
// Separate spouses also need a return of their own and a child counted as theirs.
void TUlgaNaDzieci::Aktywacja_FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool s = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->Value();
  TAsyCurrency* p = FPodatnik->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
  TAsyCurrency* m = FMalzonek->FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
  if (UndSingle(rodzaj)) {
    UndActivate(p, s);
    UndActivate(m, false);
  } else if (rodzaj == rroMalzonkowRazem) {
    UndActivate(p, s);
    UndActivate(m, s);
  } else if (rodzaj == rroMalzonkowOsobno) {
    UndActivate(p, s && UndHasSkala(*this, kdPod) && FDzieci->IstniejaDanePodatnika_(kdPod));
    UndActivate(m, s && UndHasSkala(*this, kdMal) && FDzieci->IstniejaDanePodatnika_(kdMal));
  }
}

// Decides who may type the second refund amount. For a single person it is closed only when the
// program calculates everything and the refund too is left to it.
void TUlgaNaDzieci::Aktywacja_PIT36PIT37_ppPrzyslugKwRoznicy() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool s = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->Value();
  if (UndSingle(rodzaj)) {
    UndActivate(FPodatnik->FPIT36PIT37_ppPrzyslugKwRoznicy,
                s || !FPodatnik->FSposobObliczaniaPrzezProgram->Value());
    UndActivate(FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy, false);
  } else if (rodzaj == rroMalzonkowOsobno) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
      TUlgaNaDzieciPodatnik* osoba = Osoba(kogo);
      // With the refund calculated by the user, a return of one's own is enough. Otherwise the
      // person needs a PIT/O and a method other than full calculation, and the other spouse must
      // have no return at all. A child of one's own is required in both cases.
      const bool enabled =
          FDzieci->IstniejaDanePodatnika_(kogo) &&
          ((s && UndHasSkala(*this, kogo)) ||
           (!s && UndHasSkalaWithPITO(*this, kogo) &&
            !osoba->FSposobObliczaniaPrzezProgram->Value() && !UndHasSkala(*this, UndOther(kogo))));
      UndActivate(osoba->FPIT36PIT37_ppPrzyslugKwRoznicy, enabled);
    }
  } else {
    UndActivate(FPodatnik->FPIT36PIT37_ppPrzyslugKwRoznicy, true);
    UndActivate(FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy, false);
  }
}

void TUlgaNaDzieci::Aktywacja_PIT36PIT37_PrzyslugKwRoznicy() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool s = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->Value();
  // Here just the spouse's refund is closed; the taxpayer's keeps the state it had.
  if (UndSingle(rodzaj) || rodzaj == rroMalzonkowRazem) {
    UndActivate(FMalzonek->FPIT36PIT37_PrzyslugKwRoznicy, false);
  } else if (rodzaj == rroMalzonkowOsobno) {
    for (TKogoDane kogo : {kdPod, kdMal})
      UndActivate(Osoba(kogo)->FPIT36PIT37_PrzyslugKwRoznicy,
                  UndHasSkala(*this, kogo) && s && FDzieci->IstniejaDanePodatnika_(kogo));
  }
}

// Can only close the limits, and only for a person who calculates alone; opening them is the work
// of EnableLimits. For a single person the spouse's limits are left untouched.
void TUlgaNaDzieci::AktywacjaOsoby(TUlgaNaDzieciPodatnik* pOsoba) {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  if (!pOsoba->FSposobObliczaniaSamodzielnie->Value()) return;
  if (rodzaj == rroMalzonkowRazem || rodzaj == rroMalzonkowOsobno ||
      (UndSingle(rodzaj) && pOsoba->KogoDane() == kdPod))
    for (TAsyBoolean* limit : pOsoba->Limity()) limit->SetEnabled(false);
}

// ---- Writing ----

void TUlgaNaDzieci::WriteWyborZwrotu(TPITSkala* pSkala) {
  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* choice = UndRefundChoice(pSkala);
  if (choice == nullptr) return;
  TAsyBoolean* program = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram;
  TAsyBoolean* samo = FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie;
  if (program->Value())
    AsyWrite(program, choice->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram);
  else if (samo->Value())
    AsyWrite(samo, choice->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie);
  else
    choice->SetEmpty(true);
  // Both answers are bound at the end, so the one that was not written is tied to its field as
  // well.
  program->Bind(choice->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram);
  samo->Bind(choice->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie);
}

void TUlgaNaDzieciPodatnik::UpdateForms(pito::TPITO* pPITO) {
  if (pPITO == nullptr) return;
  const bool razem = UndRodzaj(*this) == rroMalzonkowRazem;
  // In a joint settlement both persons are directed to the taxpayer's part; otherwise each uses
  // the part under its own key.
  pito::TPITOPodatnik* part = razem ? pPITO->PitPodatnik(kdPod) : pPITO->Podatnik(FKogoDane);
  if (part == nullptr) return;
  // In a joint settlement both spouses share the taxpayer's copies, which
  // the mirrored answers keep equal: the taxpayer writes them, the spouse
  // only reads them back, so that a spouse without an answer of its own
  // does not empty the taxpayer's choice.
  const bool bind_only = razem && FKogoDane == kdMal;
  // Writes the first ticked answer of three and binds all of them. For a joint spouse written
  // starts as true, which blocks both the writing and the emptying and leaves the binding alone.
  auto write_choice = [bind_only](const std::array<TAsyBoolean*, 3>& answers,
                                  const std::array<TEnumItem*, 3>& items, TFormNode* empty_node) {
    bool written = bind_only;
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (answers[i]->Value() && !written) {
        AsyWrite(answers[i], items[i]);
        written = true;
      }
    // Nothing was ticked, so an earlier choice on the form must not survive.
    if (!written && empty_node != nullptr) empty_node->SetEmpty(true);
    for (std::size_t i = 0; i < answers.size(); ++i) answers[i]->Bind(items[i]);
  };
  pito::TWyborSposobuUlgiNaDzieci* metoda = part->PITO_pp1UlgaNaDzieci();
  write_choice(
      Metody(),
      {metoda->UlgaNaDzieciObliczanaSamodzielnie, metoda->UlgaNaDzieciObliczanaPrzezProgram,
       metoda->UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane},
      metoda);
  write_choice(
      Limity(),
      {part->DochodMalzonkowWZwiazkuPrzezCalyRok(), part->DochodOsSamotnieWychowujacejDziecko(),
       part->DochodOsNiePozostajacejWZwiazku()},
      part->PITO_pp3UlgaNaDzieci());
}

// Writes this person's contributions into the person's part of the given return, which may be the
// other spouse's return when both are entitled.
void TUlgaNaDzieciPodatnik::WriteSkladki(TPITSkala* pSkala) {
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* part = UndRefundPart(pSkala, FKogoDane);
  if (part == nullptr || part->PIT36PIT37_SkladNaUbezpSpoleczIZdrow == nullptr) return;
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* section = part->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
  AsyWrite(FPIT36PIT37_SkladNaUbezpSpoleczIZdrow, section);
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* yes_no = section->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  AsyWritePair(FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowTak, yes_no->Tak,
               FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie, yes_no->Nie);
  // Pending calculation runs between the yes or no answer and the amounts, so that the fields
  // below are handled with that answer already taken into account.
  UndCalculatePending(*this);
  // The taxpayer's method decides for the spouse too. If the program calculates everything, the
  // amounts are written only when the No answer is ticked; otherwise they are bound to the form's
  // own figures.
  const bool write = !Modul()->FPodatnik->FSposobObliczaniaPrzezProgram->Value() ||
                     FPIT36PIT37_ppSkladNaUbezpSpoleczIZdrowNie->Value();
  const std::array<TPoleFormularza*, 8> fields = UndSkladkiPola(section);
  const std::array<TAsyCurrency*, 8> amounts = Skladki();
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (write)
      AsyWrite(amounts[i], fields[i]);
    else
      amounts[i]->Bind(fields[i]);
  }
}

// Puts the difference into the place that matches the settlement; the places are the same ones
// Update reads when rebuilding.
void TUlgaNaDzieciPodatnik::WriteRoznica() {
  TUlgaNaDzieci* modul = Modul();
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool osobno = rodzaj == rroMalzonkowOsobno;
  TAsyCurrency* roznica = FPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
  auto field_of = [](TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* part) -> TPoleFormularza* {
    return part != nullptr ? part->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod : nullptr;
  };
  if (FKogoDane == kdPod) {
    // A taxpayer settling separately without a child of their own has no difference to report, so
    // the answer is emptied rather than written and no return is created for it.
    if (!osobno || modul->FDzieci->IstniejaDanePodatnika_(kdPod))
      AsyWrite(roznica, field_of(UndRefundPlace(UndSkalaOf(UndSkalaCreate(*this, kdPod)), 1)));
    else
      roznica->SetAsVariant({});
    return;
  }
  if (rodzaj == rroMalzonkowRazem) {
    // The joint spouse's figure goes to place 2 of the taxpayer's return, since there is no return
    // of the spouse's own.
    AsyWrite(roznica, field_of(UndRefundPlace(UndSkalaOf(UndSkalaCreate(*this, kdPod)), 2)));
  } else if (osobno && PrzyslugujeOdliczenieNaDzieci()) {
    TPoleFormularza* field = field_of(UndRefundPlace(UndSkalaOf(UndSkalaCreate(*this, kdMal)), 1));
    // A spouse can be entitled without having claim data, as a child without data counts as the
    // taxpayer's. In that case the field is only shown, not written.
    if (modul->FDzieci->IstniejaDanePodatnika_(kdMal))
      AsyWrite(roznica, field);
    else
      roznica->Bind(field);
  }
}

// Writes the refund and its second amount to the person's own return. In a separate settlement
// only persons with a child counted as theirs have a return requested here.
void TUlgaNaDzieciPodatnik::WriteZwrot() {
  TUlgaNaDzieci* modul = Modul();
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool osobno = rodzaj == rroMalzonkowOsobno;
  std::vector<THolder*> forms;
  if (!osobno) {
    forms.push_back(UndSkalaCreate(*this, kdPod));
  } else {
    if (modul->FDzieci->IstniejaDanePodatnika_(kdPod))
      forms.push_back(UndSkalaCreate(*this, kdPod));
    if (modul->FDzieci->IstniejaDanePodatnika_(kdMal))
      forms.push_back(UndSkalaCreate(*this, kdMal));
  }
  const bool s = modul->FPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie->Value();
  for (THolder* holder : forms) {
    TPITSkala* skala = UndSkalaOf(holder);
    // In a joint or single settlement the list holds just the taxpayer's return, so the spouse
    // writes nothing here.
    if (skala == nullptr || holder->KogoForm() != FKogoDane) continue;
    if (osobno && FKogoDane == kdMal && holder->KogoForm() == kdPod) continue;
    TPoleFormularza* zwrot = skala->PIT36PIT37_PrzyslugKwRoznicy();
    TPoleFormularza* pp = skala->PIT36PIT37_ppPrzyslugKwRoznicy();
    if (zwrot == nullptr || pp == nullptr) continue;
    // The refund is the user's to set only when the refund is calculated alone and the form does
    // not compute the field; otherwise the answer follows the form.
    if (s && !zwrot->IsResultField())
      FPIT36PIT37_PrzyslugKwRoznicy->UpdateField(zwrot, true, false);
    else
      FPIT36PIT37_PrzyslugKwRoznicy->Bind(zwrot);
    // In a joint settlement the taxpayer writes this amount without further conditions. Otherwise
    // it is held back when the field is a result, or when the program calculates both the relief
    // and the refund.
    bool write_pp = false;
    if (rodzaj == rroMalzonkowRazem)
      write_pp = FKogoDane == kdPod;
    else
      write_pp = !((!s && modul->FPodatnik->FSposobObliczaniaPrzezProgram->Value()) ||
                   pp->IsResultField());
    if (write_pp)
      FPIT36PIT37_ppPrzyslugKwRoznicy->UpdateField(pp, true, false);
    else
      FPIT36PIT37_ppPrzyslugKwRoznicy->Bind(pp);
  }
}

// Writes the parts that belong on the PIT return itself: contributions first, then the difference
// and the refund. The choices on PIT/O have a separate overload.
void TUlgaNaDzieciPodatnik::UpdateForms() {
  TSubNode::UpdateForms();
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  // When both separate spouses are entitled, each one's contributions are also needed on the
  // other's return, so they are written there first and on the person's own return afterwards.
  if (rodzaj == rroMalzonkowOsobno && PrzyslugujeOdliczenieNaDzieci() &&
      Malzonek()->PrzyslugujeOdliczenieNaDzieci()) {
    THZestaw* holder = Holder();
    if (holder != nullptr)
      WriteSkladki(
          UndSkalaOf(holder->FHolder(THPITSkala, UndOther(FKogoDane), true, 0, vaxo::rp_Default)));
  }
  // An individual return has no spouse's column to take the spouse's
  // contributions.
  if (!(UndSingle(rodzaj) && FKogoDane == kdMal)) WriteSkladki(UndSkalaOf(SkladkiSkala(true)));
  if (Modul()->FDzieci->Dzieci().empty()) return;
  WriteRoznica();
  WriteZwrot();
}

// Writes the whole relief to the forms. The children's blocks come first, then the choices on the
// annexes, and last the amounts on the returns.
void TUlgaNaDzieci::UpdateForms() {
  const TEnumRodzajRozliczenia rodzaj = UndRodzaj(*this);
  const bool osobno = rodzaj == rroMalzonkowOsobno;
  const bool razem = rodzaj == rroMalzonkowRazem;
  // The spouses' answers are made equal before anything is written, because a joint return has one
  // copy of the choices for both.
  if (razem) Mirror();
  const bool dzieci_pod = FDzieci->IstniejaDanePodatnika_(kdPod);
  const bool dzieci_mal = FDzieci->IstniejaDanePodatnika_(kdMal);
  if (osobno) {
    // When only one spouse has children to claim and that spouse's second refund amount is closed,
    // a value left from earlier is removed before it can reach the form.
    if (dzieci_pod && !dzieci_mal && !FPodatnik->FPIT36PIT37_ppPrzyslugKwRoznicy->Enabled())
      FPodatnik->FPIT36PIT37_ppPrzyslugKwRoznicy->Clear();
    else if (dzieci_mal && !dzieci_pod && !FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy->Enabled())
      FMalzonek->FPIT36PIT37_ppPrzyslugKwRoznicy->Clear();
  }
  if (Dzieci().empty()) return;
  FDzieci->UpdateForms();
  if (!osobno || dzieci_pod) {
    THolder* pod = UndSkalaCreate(*this, kdPod);
    WriteWyborZwrotu(UndSkalaOf(pod));
    // PIT/O is created only if there is child data to put on it. In a joint settlement the
    // spouse's data counts too, as it goes on the same annex.
    if (dzieci_pod || (razem && dzieci_mal)) {
      pito::TPITO* annex = OdlPITO(pod, kdPod, 0, true);
      FPodatnik->UpdateForms(annex);
      if (razem) FMalzonek->UpdateForms(annex);
    }
  }
  if (osobno) {
    TAsystent* root = Asystent();
    const vaxo::TPITSkalaRodzajPowiazan typ =
        root != nullptr ? root->RequiredSkalaType(kdMal, vaxo::rp_Default) : vaxo::rp_Default;
    // The refund choice goes on the spouse's return as soon as the answers demand PIT-36 or
    // PIT-37, even if no child is counted as the spouse's.
    if (typ == vaxo::rp_PIT36 || typ == vaxo::rp_PIT37)
      WriteWyborZwrotu(UndSkalaOf(UndSkalaCreate(*this, kdMal)));
    if (dzieci_mal) {
      THolder* mal = UndSkalaCreate(*this, kdMal);
      WriteWyborZwrotu(UndSkalaOf(mal));
      // An annex that already exists is used before a new one is requested, so the choices stay
      // with the first PIT/O, the one read back later.
      pito::TPITO* annex = UndFirstPITO(mal);
      if (annex == nullptr) annex = OdlPITO(mal, kdMal, 0, true);
      FMalzonek->UpdateForms(annex);
    }
    pito::TPITO* pod_annex = UndFirstPITO(UndSkalaHolder(*this, kdPod));
    pito::TPITO* mal_annex = UndFirstPITO(UndSkalaHolder(*this, kdMal));
    // The amount is written only when both annexes exist, and then to part 1 of each, so the two
    // returns carry the same figure.
    if (pod_annex != nullptr && mal_annex != nullptr) {
      AsyWrite(FKwotaDzielonaMiedzyMalzonkow, UndSplitField(pod_annex, 1));
      AsyWrite(FKwotaDzielonaMiedzyMalzonkow, UndSplitField(mal_annex, 1));
    }
  }
  // The persons follow last, after the children's blocks and annex choices have been written.
  FPodatnik->UpdateForms();
  FMalzonek->UpdateForms();
}

// ---- The collection ----

TUlgaNaDzieci* TUlgaNaDzieciCol::Ulga() const {
  return ItemCount() > 0 ? dynamic_cast<TUlgaNaDzieci*>(Item(0)) : nullptr;
}

// Returns the present item or creates the first one, which keeps Ulga's use of item 0 valid.
TUlgaNaDzieci* TUlgaNaDzieciCol::AddUlga() {
  if (TUlgaNaDzieci* item = Ulga()) return item;
  return static_cast<TUlgaNaDzieci*>(AddItem(&NewUlgaItem));
}

TAsyCollection::TItemFactory TUlgaNaDzieciCol::ItemClass() { return &NewUlgaItem; }

// The relief item is created here only when a rebuild finds a filled child block. Without one the
// collection stays empty, and a normal update does not add an item.
void TUlgaNaDzieciCol::Update() {
  TUlgaNaDzieci* item = Ulga();
  if (AsyRebuilding(*this) && item == nullptr) {
    bool data = false;
    for (THolder* holder : UndAllSkala(*this))
      for (pito::TPITO* annex : UndPITOs(holder))
        for (pito::TPITO_DaneIdentyfikacyjneDziecka* block : annex->PITO_DaneIdentyfikacyjneDziecka)
          data = data || !UndBlockDeepNull(block);
    if (data) item = AddUlga();
  }
  if (item != nullptr) {
    // Activation reads the methods and amounts that this update brings in, so the two calls cannot
    // be swapped.
    item->Update();
    item->Aktywacja();
  }
  TAsyCollection::Update();
}

// The fields of the PIT return are cleared only when a relief item exists, while the annexes and
// their child blocks are emptied in either case.
void TUlgaNaDzieciCol::ClearForms() {
  TAsyCollection::ClearForms();
  const bool item = Ulga() != nullptr;
  for (THolder* holder : UndAllSkala(*this)) {
    if (item) UndSkalaOf(holder)->ClearFields();
    for (pito::TPITO* annex : UndPITOs(holder)) {
      annex->ClearFields();
      for (pito::TPITO_DaneIdentyfikacyjneDziecka* block : annex->PITO_DaneIdentyfikacyjneDziecka)
        AsyEmptyNode(block, true);
    }
  }
}

TUlgaNaDzieciCol* NewUlgaNaDzieciCol(TSysNode* parent) {
  return NewNode<TNodeObject<TUlgaNaDzieciCol, TUlgaNaDzieciColFacade>>(parent);
}

}  // namespace calc::assistant
