/*
 * Builds the PIT/BR annex and computes from its cost positions the amount a person may deduct for
 * research and development. Cost positions add up to totals, the totals and the costs carried over
 * from earlier years to one deductible amount, and that amount is capped by the income shown on
 * the person's first PIT/B. A person may file several PIT/BR annexes, and the shared positions,
 * kept in FFieldList, count on the first one in the list. The computed fields ask the annex
 * through LiczBR before they do their own step, so FFieldList must be filled before any
 * calculation or check runs.
 */
#include "calc/forms/pitbr/pitbr.h"

#include <algorithm>
#include <initializer_list>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// Both phrases end a caption after the words "przypadające na podatnika ", so they must stay in
// the genitive. They tell apart the BezCBR and ZCBR positions, both in the single costs and in
// their totals.
const std::string kBezCBR = "nieposiadającego statusu centrum badawczo-rozwojowego";
const std::string kZCBR = "posiadającego status centrum badawczo-rozwojowego";

// pPrzedmiot must be a genitive phrase that fits after "dotyczące", and pStatus is one of the two
// phrases above. Neither brings its own spaces, as the fixed parts already supply them.
std::string PodpisKosztuBR(const std::string& pPrzedmiot, const std::string& pStatus) {
  return "Koszty kwalifikowane dotyczące " + pPrzedmiot + " przypadające na podatnika " + pStatus;
}

// The step runs on this annex (first-annex rule).
bool LiczBR(const TFormNode* pNode) {
  // A node outside a PIT/BR gives false. A field that got true from here may therefore use the
  // result of PITBRWezla(this) without testing it for null, which the calculations below rely on.
  const TPITBR* pitbr = PITBRWezla(pNode);
  return pitbr != nullptr && pitbr->CzyWykonywacObliczeniaIKomunikaty(pNode);
}

// The sum is passed on as a variant because a variant can also carry "no value". Handing a plain
// number to SetValue would fill the total even where the sum has nothing to show.
void UstawSumeBR(TPoleFormularza* pPole, std::initializer_list<TPoleFormularza*> pSkladniki) {
  pPole->SetAsVariant(EmptyAwareSum(pSkladniki));
}

// Shared by the calculation and the error check of PITBR_KwDochZZalaczPITB, so the user reads the
// same message whichever of them reports it.
const char* const kBrakPITB =
    "Nie załączono załącznika(-ów) PIT/B - proszę załączyć PIT/B i wypełnić na nim odpowiednie "
    "pozycje.";

// The first PIT/B of the annex's person; nullptr without one or outside a
// PIT-36 or a PIT-36L.
TFormularz* PierwszyPITBOsobyBR(const TPITBR* pPITBR) {
  // On a PIT-36L the list is taken whole, with no choice of person. An empty list is answered with
  // nullptr before item 0 is asked for.
  if (TPIT36L* liniowy = PIT36LWezla(pPITBR)) {
    TFormulDataList* lista = liniowy->PIT36L_VaxoB;
    return lista->Count() > 0 ? lista->GetItem(0) : nullptr;
  }
  TPITSkala* pit = PITSkalaWezla(pPITBR);
  if (pit == nullptr || pit->VaxoB == nullptr) return nullptr;
  // On the scale return the PIT/B annexes are first narrowed to the person this PIT/BR belongs to,
  // so that another person's business income cannot become the limit. The first of them is wanted
  // because the totals over the whole list stand there.
  const std::vector<TFormularz*> pitb =
      ZalacznikiListy(pit->VaxoB->VaxoBOsoby(pPITBR->GetKogoForm()));
  return pitb.empty() ? nullptr : pitb.front();
}

}  // namespace

// Climbs from the node to the enclosing annex by type, so it serves fields at any depth, such as
// the number inside the identification block. A null node gives nullptr.
TPITBR* PITBRWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITBR>() : nullptr;
}

// ---------------------------------------------------------------------------
// Identification, year and count

void TPITBR_DaneIdentyfikacyjneOsobyFizycznej::InitializeChilds() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::InitializeChilds();
  // This annex identifies the person by NIP alone. The switches are set after the base has run,
  // because NrIdent has to exist by then.
  NrIdent->SetCaption("Identyfikator podatkowy NIP podatnika");
  NrIdent->SetNIPEnabled(true);
  NrIdent->SetPESELEnabled(false);
}

void TPITBR_DaneIdentyfikacyjneOsobyFizycznej::DoCalculate() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
  NrIdent->SetDefaultSkreslenia();
  SetDefaultDataUrodzenia();
}

void TPITBR_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
  TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
  // The tax number is checked on every annex of the list. The names and the birth date are checked
  // on the first one only, which matches their place in FFieldList and the synchronization set in
  // TPITBR::DoCalculate.
  NrIdent->CheckNumerIdentyfikacyjny();
  const TPITBR* pitbr = PITBRWezla(this);
  if (pitbr == nullptr || !pitbr->CzyJestToPierwszyZalacznik()) return;
  CheckNazwisko();
  CheckPierwszeImie();
  CheckDataUrodzenia();
}

void TPITBR_Rok::DoCalculate() {
  // The year is in FFieldList, so this is true on the first annex only. Unlike the amounts below,
  // a later annex does not run the inherited calculation at all.
  if (LiczBR(this)) TRok::DoCalculate();
}

void TPITBR_Rok::DoCheckErrors() {
  // A later annex skips the checks of TRok and goes straight to those of TABSRok, the more general
  // year field. Calling TRok there would apply the first annex's rules to a year that is not
  // calculated on it.
  if (LiczBR(this))
    TRok::DoCheckErrors();
  else
    TABSRok::DoCheckErrors();
}

void TPITBR_LacznaLiczbaPITBR::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (!LiczBR(this)) return;
  // The count comes from the list and not from the annexes themselves: three PIT/BR in the list
  // give 3 on the first of them. A PIT-36L counts its whole list, while the scale return counts
  // the list of this person, so on a return with two persons each gets their own number.
  if (TPIT36L* liniowy = PIT36LWezla(this)) {
    SetValue(liniowy->PIT36L_VaxoBR->Count());
    return;
  }
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || pit->VaxoBR == nullptr) return;
  SetValue(pit->VaxoBR->VaxoBROsoby(PITBRWezla(this)->GetKogoForm())->Count());
}

TOwned<TError> TPITBR_LacznaLiczbaPITBR::ValueNotEqualMessage() {
  // An empty count gets no message, since there is no stated number that could disagree with the
  // list.
  if (Empty()) return nullptr;
  return NewObject<TError>(
      errHigh,
      TUserMsg{"Podano liczbę składanych załączników PIT/BR niezgodną z ilością faktycznie "
               "załączonych.",
               {}},
      TFormatArgs());
}

// ---------------------------------------------------------------------------
// Computed amounts

void TPITBR_RazemKKBezCBR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  // Adds the nine BezCBR costs. A new kind of cost has to be added here and, for its ZCBR twin, in
  // TPITBR_RazemKKZCBR, or it will be shown on the annex without reaching the deduction.
  UstawSumeBR(
      this,
      {b->PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR, b->PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR,
       b->PITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR, b->PITBR_KKEkspOpiArt26eUst2Pkt3BezCBR,
       b->PITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR, b->PITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR,
       b->PITBR_KKPatentWzorArt26eUst2Pkt5BezCBR, b->PITBR_KKAmortKosztRozwArt26eUst2aBezCBR,
       b->PITBR_KKAmortArt26eUst3BezCBR});
}

void TPITBR_RazemKKZCBR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  // The same nine kinds of cost as in TPITBR_RazemKKBezCBR, in the same order, for the time with
  // the centre's status.
  UstawSumeBR(
      this, {b->PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR, b->PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR,
             b->PITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR, b->PITBR_KKEkspOpiArt26eUst2Pkt3ZCBR,
             b->PITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR, b->PITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR,
             b->PITBR_KKPatentWzorArt26eUst2Pkt5ZCBR, b->PITBR_KKAmortKosztRozwArt26eUst2aZCBR,
             b->PITBR_KKAmortArt26eUst3ZCBR});
}

void TPITBR_LacznaKwOdliczArt26eUst7Pkt3::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  // Without the centre's status the deductible amount equals the total of the costs. Copying the
  // variant also carries over an empty total, which a copy through AsCurrency and SetValue would
  // turn into a number.
  SetAsVariant(PITBRWezla(this)->PITBR_RazemKKBezCBR->AsVariant());
}

void TPITBR_RazemDodatkOdlicz::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  // The two additional amounts and the two additional kinds of cost are summed apart from the
  // ordinary costs, because they join them one step later, in
  // TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2.
  UstawSumeBR(this, {b->PITBR_DodatKwOdliczArt26eUst7Pkt1, b->PITBR_DodatKwOdliczArt26eUst7Pkt2,
                     b->PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1,
                     b->PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2});
}

void TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  UstawSumeBR(this, {b->PITBR_RazemKKZCBR, b->PITBR_RazemDodatkOdlicz});
}

void TPITBR_LacznaKwPodlegOdlicz::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  // Takes the two subtotals, not the single costs, so nothing is counted twice. With 1000 of
  // BezCBR costs, 500 of ZCBR costs, 200 of additional deductions and 300 and 100 carried over
  // from earlier years, the parts are 1000, 500 + 200 = 700, 300 and 100, which makes 2100.
  UstawSumeBR(this, {b->PITBR_LacznaKwOdliczArt26eUst7Pkt3, b->PITBR_LacznaKwOdliczArt26eUst7Pkt1I2,
                     b->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst,
                     b->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk});
}

void TPITBR_KwDochZZalaczPITB::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TFormularz* pitb = PierwszyPITBOsobyBR(PITBRWezla(this));
  // Without a PIT/B there is no income to limit the deduction by, so the amount is cleared and the
  // user is told to attach one. A field for which ShortLock() holds keeps its content, but the
  // error is still added.
  if (pitb == nullptr) {
    if (!ShortLock()) SetEmpty(true);
    AddErr(errHigh, TUserMsg{kBrakPITB, {}});
    return;
  }
  // The position is found by its class name given as text, so the compiler will not notice if
  // TPITB_LacznyDochod is renamed in pitb.h. A position that is not found is treated like an empty
  // one.
  TPoleFormularza* dochod = PoleZalacznika(pitb, "TPITB_LacznyDochod");
  const Variant wartosc = dochod != nullptr ? dochod->AsVariant() : Variant();
  // An empty income stays empty and does not become 0. A filled one is cut off at zero from below:
  // 1234,50 is taken as it is, while -10 would give 0, so the limit can never be negative.
  if (wartosc.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(std::max<Currency>(0, wartosc.AsCurrency()));
}

void TPITBR_KwDochZZalaczPITB::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Reports the missing PIT/B during the check as well, with the same clearing rule as the
  // calculation. If the person has a PIT/B, this method adds nothing to the inherited checks.
  if (!LiczBR(this) || PierwszyPITBOsobyBR(PITBRWezla(this)) != nullptr) return;
  if (!ShortLock()) SetEmpty(true);
  AddErr(errHigh, TUserMsg{kBrakPITB, {}});
}

void TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR(this)) return;
  TPITBR* b = PITBRWezla(this);
  TPoleFormularza* dochod = b->PITBR_KwDochZZalaczPITB;
  // KwotaPodlegajacaOdliczeniu picks the position that the annex's version has, so this step works
  // for either of them. It must not return null here, as the result is dereferenced below.
  TPoleFormularza* laczna = b->KwotaPodlegajacaOdliczeniu();
  // The deduction of the year goes no further than the business income.
  SetAsVariant(FieldAmount(dochod) < FieldAmount(laczna) ? dochod->AsVariant()
                                                         : laczna->AsVariant());
}

// ---------------------------------------------------------------------------
// Sections

void TPITBR_DaneSpolka::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITBR_NazwaPelna = MakeNode<TPITBR_NazwaPelna>(this, "Nazwa pełna");
  PITBR_IdPodatkNIP = MakeNode<TPITBR_IdPodatkNIP>(this, "Identyfikator podatkowy NIP");
  PITBR_SpolkaJestMikroMalySredniPrzeds = MakeNode<TPITBR_SpolkaJestMikroMalySredniPrzeds>(
      this,
      "Spółka jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych "
      "przepisów");
}

bool TPITBR_DaneSpolka::DanePuste() {
  // The yes/no question counts as empty until Tak or Nie is switched on. An answer of Nie alone
  // already makes the block non-empty, even with no name and no NIP.
  return PITBR_NazwaPelna->Empty() && PITBR_IdPodatkNIP->Empty() &&
         !PITBR_SpolkaJestMikroMalySredniPrzeds->Tak->Value() &&
         !PITBR_SpolkaJestMikroMalySredniPrzeds->Nie->Value();
}

void TPITBR_SpolkaKwOdliczen::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITBR_SpolkaKwOdliczZTytPracRozwoj = MakeNode<TPITBR_SpolkaKwOdliczZTytPracRozwoj>(
      this, "Kwota odliczeń z tytułu prac rozwojowych");
  PITBR_SpolkaKwOdliczZTytBadPodstaw = MakeNode<TPITBR_SpolkaKwOdliczZTytBadPodstaw>(
      this, "Kwota odliczeń z tytułu badań naukowych: badania podstawowe");
  PITBR_SpolkaKwOdliczZTytBadAplikac = MakeNode<TPITBR_SpolkaKwOdliczZTytBadAplikac>(
      this, "Kwota odliczeń z tytułu badań naukowych: badania aplikacyjne");
  PITBR_SpolkaKwOdliczZTytPatenWzor = MakeNode<TPITBR_SpolkaKwOdliczZTytPatenWzor>(
      this,
      "Kwota odliczeń z tytułu uzyskania i utrzymania patentu, prawa ochronnego na wzór "
      "użytkowy, prawa z rejestracji wzoru przemysłowego");
}

bool TPITBR_SpolkaKwOdliczen::KwotyPuste() {
  // The test is for empty fields and not for zero amounts, and one filled field of the four is
  // enough to give false.
  return PITBR_SpolkaKwOdliczZTytPracRozwoj->Empty() &&
         PITBR_SpolkaKwOdliczZTytBadPodstaw->Empty() &&
         PITBR_SpolkaKwOdliczZTytBadAplikac->Empty() && PITBR_SpolkaKwOdliczZTytPatenWzor->Empty();
}

void TPITBR_AdresSiedzibyJednostkiNaukowej::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITBR_Kraj = MakeNode<TKraj_JN>(this, "Kraj");
  PITBR_Wojewodztwo = MakeNode<TWojewodztwo_JN>(this, "Województwo");
  PITBR_Powiat = MakeNode<TPowiat_JN>(this, "Powiat");
  PITBR_Gmina = MakeNode<TGmina_JN>(this, "Gmina");
  PITBR_Ulica = MakeNode<TUlica_JN>(this, "Ulica");
  PITBR_NrDomu = MakeNode<TNrDomu_JN>(this, "Nr domu");
  PITBR_NrLokalu = MakeNode<TNrLokalu_JN>(this, "Nr lokalu");
  PITBR_Miejscowosc = MakeNode<TMiejscowosc_JN>(this, "Miejscowość");
  PITBR_KodPocztowy = MakeNode<TKodPocztowy_JN>(this, "Kod pocztowy");
  PITBR_Poczta = MakeNode<TPoczta_JN>(this, "Poczta");
}

std::vector<TPFTekst*> TPITBR_AdresSiedzibyJednostkiNaukowej::Pola() const {
  // Lists the fields in the order in which InitializeChilds creates them. An address field added
  // there must be added here too, or code that walks the address through this list will pass over
  // it. The pointers are null until InitializeChilds has run.
  return {PITBR_Kraj,   PITBR_Wojewodztwo, PITBR_Powiat,      PITBR_Gmina,       PITBR_Ulica,
          PITBR_NrDomu, PITBR_NrLokalu,    PITBR_Miejscowosc, PITBR_KodPocztowy, PITBR_Poczta};
}

void TPITBR_DaneJednostkiNaukowej::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITBR_NazwaPelnaJednostkiNaukowej =
      MakeNode<TPITBR_NazwaPelnaJednostkiNaukowej>(this, "Nazwa pełna");
  PITBR_AdresSiedzibyJednostkiNaukowej =
      MakeNode<TPITBR_AdresSiedzibyJednostkiNaukowej>(this, std::string());
}

// ---------------------------------------------------------------------------
// The annex

void TPITBR::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/BR");
  // The version is chosen by the tax year and decides which positions exist. Pointers to positions
  // of the other version stay null, so code shared by both must test them, as
  // KwotaPodlegajacaOdliczeniu does.
  if (ThisYear().ModelPITBR)
    InitializeChildsWersji3();
  else
    InitializeChildsWersji2();
}

TPoleFormularza* TPITBR::KwotaPodlegajacaOdliczeniu() const {
  // The two versions name the deductible amount differently. Version 3 creates
  // PITBR_LacznaKwPodlegOdlicz, so a null pointer there means that the other position has to be
  // used.
  if (PITBR_LacznaKwPodlegOdlicz != nullptr) return PITBR_LacznaKwPodlegOdlicz;
  return PITBR_KwKosztKwalifikPodlegOdlicz;
}

// Creates the positions first and fills FFieldList last. The list stores pointers to the nodes,
// including Tak and Nie inside the yes/no questions, so filling it any earlier would store or
// dereference null pointers.
void TPITBR::InitializeChildsWersji3() {
  SetVersion("3");
  PITBR_NrDokumentu = MakeNode<TPITBR_NrDokumentu>(this, "Nr dokumentu");
  PITBR_DaneIdentyfikacyjne =
      MakeNode<TPITBR_DaneIdentyfikacyjneOsobyFizycznej>(this, std::string());
  PITBR_Rok = MakeNode<TPITBR_Rok>(this, "Rok");
  PITBR_LacznaLiczbaPITBR =
      MakeNode<TPITBR_LacznaLiczbaPITBR>(this, "Łączna liczba składanych załączników PIT/BR");
  PITBR_PodatPosiadStatusCBR = MakeNode<TPITBR_PodatPosiadStatusCBR>(
      this,
      "Podatnik posiadał w roku podatkowym status centrum badawczo-rozwojowego w rozumieniu art. "
      "17 ustawy z dnia 30 maja 2008 r. o niektórych formach wspierania działalności "
      "innowacyjnej (Dz. U. z 2018 r. poz. 141, z późn. zm.)");
  PITBR_PodatPosiadStatusCBROd = MakeNode<TPITBR_PodatPosiadStatusCBROd>(
      this, "Podatnik w roku podatkowym posiadał status centrum badawczo-rozwojowego w okresie od");
  PITBR_PodatPosiadStatusCBRDo = MakeNode<TPITBR_PodatPosiadStatusCBRDo>(
      this, "Podatnik w roku podatkowym posiadał status centrum badawczo-rozwojowego w okresie do");
  PITBR_PodatnikMikroprzedsiebiorMalySredni = MakeNode<TPITBR_PodatnikMikroprzedsiebiorMalySredni>(
      this,
      "Podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w "
      "rozumieniu odrębnych przepisów");
  PITBR_BadaniaNaukowe = MakeNode<TPITBR_BadaniaNaukowe>(this, "Badania naukowe");
  PITBR_PraceRozwojowe = MakeNode<TPITBR_PraceRozwojowe>(this, "Prace rozwojowe");
  PITBR_RodzBadaniaPodstawowe =
      MakeNode<TPITBR_RodzBadaniaPodstawowe>(this, "Rodzaj badań naukowych badania podstawowe");
  PITBR_RodzBadaniaAplikacyjne =
      MakeNode<TPITBR_RodzBadaniaAplikacyjne>(this, "badania aplikacyjne");

  // From here the costs are created in pairs, BezCBR and then ZCBR, with a common subject phrase.
  // The order matters beyond the layout: the loop that fills FFieldList takes a run of children
  // between two of them, so a position moved out of that run also drops off the list.
  const std::string pkt1 =
      "należności i składek, o których mowa w art. 26e ust. 2 pkt 1 i 1a ustawy";
  PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR =
      MakeNode<TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR>(this, PodpisKosztuBR(pkt1, kBezCBR));
  PITBR_KKNalISklArt26eUst2Pkt1I1aZCBR =
      MakeNode<TPITBR_KKNalISklArt26eUst2Pkt1I1aZCBR>(this, PodpisKosztuBR(pkt1, kZCBR));
  const std::string pkt2 =
      "nabycia materiałów i surowców, o których mowa w art. 26e ust. 2 pkt 2 ustawy";
  PITBR_KKNabMatISurArt26eUst2Pkt2BezCBR =
      MakeNode<TPITBR_KKNabMatISurArt26eUst2Pkt2BezCBR>(this, PodpisKosztuBR(pkt2, kBezCBR));
  PITBR_KKNabMatISurArt26eUst2Pkt2ZCBR =
      MakeNode<TPITBR_KKNabMatISurArt26eUst2Pkt2ZCBR>(this, PodpisKosztuBR(pkt2, kZCBR));
  const std::string pkt2a =
      "nabycia niebędącego środkami trwałymi sprzętu specjalistycznego, o którym mowa w art. 26e "
      "ust. 2 pkt 2a ustawy";
  PITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR =
      MakeNode<TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR>(this, PodpisKosztuBR(pkt2a, kBezCBR));
  // The printed caption of this one ends with a quotation mark.
  PITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR =
      MakeNode<TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR>(this, PodpisKosztuBR(pkt2a, kZCBR) + "\"");
  const std::string pkt3 =
      "m.in. ekspertyz, opinii, usług doradczych, o których mowa w art. 26e ust. 2 pkt 3 ustawy";
  PITBR_KKEkspOpiArt26eUst2Pkt3BezCBR =
      MakeNode<TPITBR_KKEkspOpiArt26eUst2Pkt3BezCBR>(this, PodpisKosztuBR(pkt3, kBezCBR));
  PITBR_KKEkspOpiArt26eUst2Pkt3ZCBR =
      MakeNode<TPITBR_KKEkspOpiArt26eUst2Pkt3ZCBR>(this, PodpisKosztuBR(pkt3, kZCBR));
  const std::string pkt4 =
      "odpłatnego korzystania z aparatury naukowo-badawczej, o których mowa w art. 26e ust. 2 pkt "
      "4 ustawy";
  PITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR =
      MakeNode<TPITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR>(this, PodpisKosztuBR(pkt4, kBezCBR));
  PITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR =
      MakeNode<TPITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR>(this, PodpisKosztuBR(pkt4, kZCBR));
  const std::string pkt4a =
      "nabycia usługi wykorzystania aparatury naukowo-badawczej, o których mowa w art. 26e ust. 2 "
      "pkt 4a ustawy";
  PITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR =
      MakeNode<TPITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR>(this, PodpisKosztuBR(pkt4a, kBezCBR));
  PITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR =
      MakeNode<TPITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR>(this, PodpisKosztuBR(pkt4a, kZCBR));
  const std::string pkt5 =
      "uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy, prawa z rejestracji "
      "wzoru przemysłowego, o których mowa w art. 26e ust. 2 pkt 5 ustawy";
  PITBR_KKPatentWzorArt26eUst2Pkt5BezCBR =
      MakeNode<TPITBR_KKPatentWzorArt26eUst2Pkt5BezCBR>(this, PodpisKosztuBR(pkt5, kBezCBR));
  PITBR_KKPatentWzorArt26eUst2Pkt5ZCBR =
      MakeNode<TPITBR_KKPatentWzorArt26eUst2Pkt5ZCBR>(this, PodpisKosztuBR(pkt5, kZCBR));
  const std::string ust2a =
      "odpisów amortyzacyjnych od kosztów prac rozwojowych, o których mowa w art. 26e ust. 2a "
      "ustawy";
  PITBR_KKAmortKosztRozwArt26eUst2aBezCBR =
      MakeNode<TPITBR_KKAmortKosztRozwArt26eUst2aBezCBR>(this, PodpisKosztuBR(ust2a, kBezCBR));
  PITBR_KKAmortKosztRozwArt26eUst2aZCBR =
      MakeNode<TPITBR_KKAmortKosztRozwArt26eUst2aZCBR>(this, PodpisKosztuBR(ust2a, kZCBR));
  const std::string ust3 = "odpisów amortyzacyjnych, o których mowa w art. 26e ust. 3 ustawy";
  PITBR_KKAmortArt26eUst3BezCBR =
      MakeNode<TPITBR_KKAmortArt26eUst3BezCBR>(this, PodpisKosztuBR(ust3, kBezCBR));
  PITBR_KKAmortArt26eUst3ZCBR =
      MakeNode<TPITBR_KKAmortArt26eUst3ZCBR>(this, PodpisKosztuBR(ust3, kZCBR));

  // The totals are created inside the run that the loop below puts into FFieldList. That makes
  // LiczBR true for them on the first annex and false on the later ones.
  PITBR_RazemKKBezCBR = MakeNode<TPITBR_RazemKKBezCBR>(
      this, "Razem koszty kwalifikowane przypadające na podatnika " + kBezCBR);
  PITBR_RazemKKZCBR = MakeNode<TPITBR_RazemKKZCBR>(
      this, "Razem koszty kwalifikowane przypadające na podatnika " + kZCBR);
  PITBR_DodatKwOdliczArt26eUst7Pkt1 = MakeNode<TPITBR_DodatKwOdliczArt26eUst7Pkt1>(
      this, "Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 ustawy");
  PITBR_DodatKwOdliczArt26eUst7Pkt2 = MakeNode<TPITBR_DodatKwOdliczArt26eUst7Pkt2>(
      this, "Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 2 ustawy");
  PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1 = MakeNode<TPITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1>(
      this,
      "Dodatkowe koszty kwalifikowane w zakresie odpisów amortyzacyjnych od budowli, budynków i "
      "lokali na podstawie art. 26e ust. 3a pkt 1 ustawy");
  PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2 = MakeNode<TPITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2>(
      this,
      "Dodatkowe koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych i usług "
      "równorzędnych, badań wykonywanych na podstawie umowy, wiedzy technicznej i patentów lub "
      "licencji na chroniony wynalazek, uzyskanych od podmiotów innych niż jednostki naukowe na "
      "podstawie art. 26e ust. 3a pkt 2 ustawy");
  PITBR_RazemDodatkOdlicz = MakeNode<TPITBR_RazemDodatkOdlicz>(this, "Razem dodatkowe odliczenia");
  PITBR_LacznaKwOdliczArt26eUst7Pkt3 = MakeNode<TPITBR_LacznaKwOdliczArt26eUst7Pkt3>(
      this, "Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 3 ustawy");
  PITBR_LacznaKwOdliczArt26eUst7Pkt1I2 = MakeNode<TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2>(
      this, "Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 i 2 ustawy");
  const std::string nieodliczone =
      "Koszty kwalifikowane nieodliczone w poprzednich latach podlegające odliczeniu w roku "
      "podatkowym na podstawie art. 26e ust. 8 ustawy\r\n";
  // This ending and czesc_dodatk serve both the costs carried in from earlier years and those left
  // for later years. A change to either text therefore alters two captions.
  const std::string czesc_podst =
      "(obejmuje rodzaje kosztów wykazane w części \"Koszty kwalifikowane, o których mowa w art. "
      "26e ust. 2-3 ustawy\")";
  const std::string czesc_dodatk =
      "(obejmuje rodzaje kosztów wykazane w części \"Dodatkowe odliczenia przysługujące "
      "podatnikowi ...\")";
  PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst =
      MakeNode<TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst>(this, nieodliczone + czesc_podst);
  PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk =
      MakeNode<TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk>(this,
                                                                  nieodliczone + czesc_dodatk);
  // Created after the last carried-over cost, so this position and those that follow lie outside
  // the run taken by the loop and have to be named one by one in the second list below.
  PITBR_LacznaKwPodlegOdlicz =
      MakeNode<TPITBR_LacznaKwPodlegOdlicz>(this, "Łączna kwota podlegająca odliczeniu");
  PITBR_KwDochZZalaczPITB = MakeNode<TPITBR_KwDochZZalaczPITB>(this, std::string());
  PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG =
      MakeNode<TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG>(
          this, "Kwota kosztów kwalifikowanych do odliczenia w roku podatkowym");
  PITBR_KwArt26eaUst1I2 = MakeNode<TPITBR_KwArt26eaUst1I2>(
      this, "Kwota przysługująca podatnikowi na podstawie art. 26ea ust. 1 i 2 ustawy");
  PITBR_KwZwrotDoUrzSkarbArt26eaUst5a = MakeNode<TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a>(
      this,
      "Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie art. 26ea ust. 5a ustawy");
  const std::string pozostale =
      "Kwota kosztów kwalifikowanych pozostająca do odliczenia w latach następnych na podstawie "
      "art. 26e ust. 8 ustawy\r\n";
  PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst =
      MakeNode<TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst>(this, pozostale + czesc_podst);
  PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk =
      MakeNode<TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk>(this, pozostale + czesc_dodatk);
  PITBR_KwOdliczZTytPracRozwoj =
      MakeNode<TPITBR_KwOdliczZTytPracRozwoj>(this, "Kwota odliczeń z tytułu prac rozwojowych");
  PITBR_KwOdliczZTytBadPodstaw = MakeNode<TPITBR_KwOdliczZTytBadPodstaw>(
      this, "Kwota odliczeń z tytułu badań naukowych: badania podstawowe");
  PITBR_KwOdliczZTytBadAplikac = MakeNode<TPITBR_KwOdliczZTytBadAplikac>(
      this, "Kwota odliczeń z tytułu badań naukowych: badania aplikacyjne");
  PITBR_KwOdliczZTytPatenWzor = MakeNode<TPITBR_KwOdliczZTytPatenWzor>(
      this,
      "Kwota odliczeń z tytułu uzyskania i utrzymania patentu, prawa ochronnego na wzór "
      "użytkowy, prawa z rejestracji wzoru przemysłowego");
  PITBR_DaneSpolka = MakeNode<TPITBR_DaneSpolka>(this, "Dane spółki");
  PITBR_SpolkaKwOdliczen = MakeNode<TPITBR_SpolkaKwOdliczen>(
      this,
      "Kwota odliczeń według prowadzonych badań naukowych, prac rozwojowych lub poniesionych "
      "wydatków, o których mowa w art. 26e ust. 2 pkt 5");
  // The loop variable is a reference to the pointer, since the assignment has to reach the member
  // array and not a copy. These blocks stay out of FFieldList because they are in use on every
  // annex.
  for (auto*& jednostka : PITBR_DaneJednostkiNaukowej)
    jednostka = MakeNode<TPITBR_DaneJednostkiNaukowej>(this, "Dane jednostki naukowej");

  // The positions only the first annex carries.
  TCustomDaneIdentyfikacyjneOsobyFizycznej* id = PITBR_DaneIdentyfikacyjne;
  // Membership is tested by comparing pointers, so a listed parent does not cover its children.
  // That is why Tak and Nie stand beside their question. A child left out would be skipped on the
  // first annex and worked on in the later ones.
  FFieldList = {PITBR_Rok,
                PITBR_LacznaLiczbaPITBR,
                id->Nazwisko,
                id->PierwszeImie,
                id->DataUrodzenia,
                PITBR_PodatPosiadStatusCBR,
                PITBR_PodatPosiadStatusCBR->Tak,
                PITBR_PodatPosiadStatusCBR->Nie,
                PITBR_PodatPosiadStatusCBROd,
                PITBR_PodatPosiadStatusCBRDo,
                PITBR_PodatnikMikroprzedsiebiorMalySredni,
                PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak,
                PITBR_PodatnikMikroprzedsiebiorMalySredni->Nie};
  // From the first qualified cost to the last carried-forward cost.
  bool w_zakresie = false;
  // Relies on Childs() giving the nodes in the order of creation. Both ends belong to the list:
  // the first cost sets the flag before the node is added, and the last one is added before the
  // loop stops.
  for (TFormNode* dziecko : Childs()) {
    if (dziecko == PITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR) w_zakresie = true;
    if (w_zakresie) FFieldList.push_back(dziecko);
    if (dziecko == PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk) break;
  }
  TPITBR_DaneSpolka* spolka = PITBR_DaneSpolka;
  TPITBR_SpolkaKwOdliczen* kwoty = PITBR_SpolkaKwOdliczen;
  // Names the positions that the loop did not reach: those created after its end, the research
  // questions created before its start, and the fields nested in the partnership sections. The
  // search before each push keeps a node from entering twice if the loop's range is ever widened.
  for (TFormNode* pole :
       std::initializer_list<TFormNode*>{PITBR_KwDochZZalaczPITB,
                                         PITBR_LacznaKwPodlegOdlicz,
                                         PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG,
                                         PITBR_KwArt26eaUst1I2,
                                         PITBR_KwZwrotDoUrzSkarbArt26eaUst5a,
                                         PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst,
                                         PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk,
                                         PITBR_KwOdliczZTytPracRozwoj,
                                         PITBR_KwOdliczZTytBadPodstaw,
                                         PITBR_KwOdliczZTytBadAplikac,
                                         PITBR_KwOdliczZTytPatenWzor,
                                         spolka->PITBR_NazwaPelna,
                                         spolka->PITBR_IdPodatkNIP,
                                         spolka->PITBR_SpolkaJestMikroMalySredniPrzeds,
                                         spolka->PITBR_SpolkaJestMikroMalySredniPrzeds->Tak,
                                         spolka->PITBR_SpolkaJestMikroMalySredniPrzeds->Nie,
                                         kwoty->PITBR_SpolkaKwOdliczZTytPracRozwoj,
                                         kwoty->PITBR_SpolkaKwOdliczZTytBadPodstaw,
                                         kwoty->PITBR_SpolkaKwOdliczZTytBadAplikac,
                                         kwoty->PITBR_SpolkaKwOdliczZTytPatenWzor,
                                         PITBR_BadaniaNaukowe,
                                         PITBR_BadaniaNaukowe->Tak,
                                         PITBR_BadaniaNaukowe->Nie,
                                         PITBR_PraceRozwojowe,
                                         PITBR_PraceRozwojowe->Tak,
                                         PITBR_PraceRozwojowe->Nie,
                                         PITBR_RodzBadaniaPodstawowe,
                                         PITBR_RodzBadaniaAplikacyjne})
    if (std::find(FFieldList.begin(), FFieldList.end(), pole) == FFieldList.end())
      FFieldList.push_back(pole);
}

void TPITBR::DoCalculate() {
  TZalacznikKogoData::DoCalculate();
  // With calculation switched off the synchronization settings are left as they were.
  if (!CalcEnabled()) return;
  // The names and birth date keep in step with the person's data on the
  // first annex only.
  const bool pierwszy = CzyJestToPierwszyZalacznik();
  // The flag is set anew on each calculation, in both directions. If the first annex is removed,
  // the second moves to index 0 and gets true the next time it is calculated.
  PITBR_DaneIdentyfikacyjne->Nazwisko->SetSynchronization(pierwszy);
  PITBR_DaneIdentyfikacyjne->PierwszeImie->SetSynchronization(pierwszy);
  PITBR_DaneIdentyfikacyjne->DataUrodzenia->SetSynchronization(pierwszy);
}

bool TPITBR::CzyJestToPierwszyZalacznik() const {
  TFormNode* lista = Parent();
  // An annex without a parent, or with a parent that is not a list, is not the first one. It is
  // then treated like a later annex, and the positions in FFieldList are not calculated on it. The
  // type test also makes the cast below valid.
  if (lista == nullptr || !lista->Is<TFormulDataList>()) return false;
  return static_cast<TFormulDataList*>(lista)->ItemIndex(this) == 0;
}

bool TPITBR::CzyWykonywacObliczeniaIKomunikaty(const TFormNode* pNode) const {
  // The tax number is handled on every annex, whatever its place in the list, so it is let through
  // before FFieldList is consulted. pNode must not be null, because the loop below calls a method
  // on it.
  if (pNode == PITBR_DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej) return true;
  // The research unit blocks, with everything nested in them, also work on every annex, so further
  // annexes can carry further units.
  for (TPITBR_DaneJednostkiNaukowej* jednostka : PITBR_DaneJednostkiNaukowej)
    if (pNode == jednostka || pNode->IsInContextOf(jednostka)) return true;
  // On the first annex the listed nodes pass, and on a later one those that are not listed.
  // PITBR_Rok is listed, so it gives true at index 0 and false at index 1, while PITBR_NrDokumentu
  // is not listed and gives false and then true.
  const bool na_liscie = std::find(FFieldList.begin(), FFieldList.end(), pNode) != FFieldList.end();
  return CzyJestToPierwszyZalacznik() ? na_liscie : !na_liscie;
}

}  // namespace calc
