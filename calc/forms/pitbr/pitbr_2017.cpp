// The PIT/BR of version 2 (the 2017 library): one amount per kind of
// qualified cost, the three deductions of art. 26e ust. 7 that the program
// fills up to their limits when asked, the costs left from earlier years,
// and the refund a PIT-36 or PIT-36L taxpayer asks for, with their checks.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitbr/pitbr.h"

namespace calc {
namespace {

// The step runs on this annex (first-annex rule).
bool LiczBR2(const TFormNode* pNode) {
  // A node outside an annex gives a null pointer here and counts as a no. The calculations and
  // checks below ask this first and stop on false, so on such an annex a field keeps what its base
  // step left in it.
  const TPITBR* pitbr = PITBRWezla(pNode);
  return pitbr != nullptr && pitbr->CzyWykonywacObliczeniaIKomunikaty(pNode);
}

// Dereferences the annex without a test, so call it, and the helpers built on it (MSP and the
// Limit functions), only after LiczBR2 has returned true for the same node.
TPITBR& BR2(const TFormNode* pNode) { return *PITBRWezla(pNode); }

// The share of an amount in grosze, rounded half away from zero; empty
// while the amount is.
void UstawUdzial(TPFKwotowe* pPole, TPoleFormularza* pZrodlo, long double pUdzial) {
  // An empty cost must give an empty limit and not 0,00, so that a cost the user never entered
  // stays distinct from one entered as zero.
  if (pZrodlo->Empty()) {
    pPole->SetEmpty(true);
    return;
  }
  // A cost of 10 000,00 gives 5 000,00 with a share of 0.5 and 3 000,00 with 0.3. The product is
  // taken in long double and rounded once, to the grosz.
  pPole->SetValue(
      RoundCurrencyByType(rtNearest, 0.01, CurrencyToExtended(FieldAmount(pZrodlo)) * pUdzial));
}

// Tells an amount the program filled in from one the user typed. The optional calculations rely on
// it to withdraw their own result without touching the user's entry.
bool OstatnioZObliczenBR(TPoleFormularza* pPole) {
  return pPole->GetLastUpdateBy() == lubCalculations;
}

// The taxpayer is an SME ("Tak" of the question).
bool MSP(const TFormNode* pNode) {
  // Only the "Tak" box is read, so a question left unanswered counts as "Nie" and leads to the
  // lower limit. DoCheckErrorsWersji2 reports the missing answer separately.
  return BR2(pNode).PITBR_PodatnikMikroprzedsiebiorMalySredni->Tak->Value();
}

// These texts are formats: %% stands for one percent sign and %s takes the position kept in
// TLimitOdliczenia::Pozycja. A text and its position must therefore be chosen together.
const char* const kObliczono50 = "Program obliczył maksymalną kwotę (50%% kwoty z poz. %s).";
const char* const kObliczono30 = "Program obliczył maksymalną kwotę (30%% kwoty z poz. %s).";
// Here the position is that of the SME question, not of the cost, because the unmarked box is what
// brought the limit down to zero.
const char* const kNizszyLimit0 =
    "Program obliczył 0,00 zł - nie zaznaczono kwadratu w poz. %s, więc program przyjął niższy "
    "limit.";

// What a deduction may reach: its limit, the cost it is a share of, and the
// message the program adds when it fills the deduction itself.
struct TLimitOdliczenia {
  // LiczOdliczenie and SprawdzOdliczenie both read this null as a limit of zero; it does not mean
  // that the deduction is unlimited.
  TPoleFormularza* Limit = nullptr;  // nullptr: 0,00 zł
  // Set by each of the Limit functions, and dereferenced without a test. An empty cost clears the
  // computed deduction, and a filled one makes a missing deduction an error.
  TPoleFormularza* Koszt = nullptr;
  const char* Informacja = nullptr;
  TFormatArg Pozycja = std::string();
};

TLimitOdliczenia LimitLitA(const TFormNode* pNode) {
  // This limit is half of the cost whatever the size of the taxpayer's business, so the SME
  // question is not read here.
  TPITBR& b = BR2(pNode);
  TPoleFormularza* koszt = b.PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1;
  return {b.PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc, koszt, kObliczono50,
          koszt->NumerPola()};
}

// Half of the costs for an SME, 30 % for the others.
TLimitOdliczenia LimitLitB(const TFormNode* pNode) {
  // The two limit fields are both kept calculated; this function only picks one. With total costs
  // of 10 000,00 an SME may deduct 5 000,00 and any other taxpayer 3 000,00. The text is picked
  // along with the limit, so the percentage shown matches the one used.
  TPITBR& b = BR2(pNode);
  TPoleFormularza* koszt = b.PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3;
  if (MSP(pNode))
    return {b.PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc, koszt, kObliczono50,
            koszt->NumerPola()};
  return {b.PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc, koszt, kObliczono30,
          koszt->NumerPola()};
}

// Half of the patent costs for an SME; nothing for the others.
TLimitOdliczenia LimitPatentu(const TFormNode* pNode) {
  // The 50 % limit field of the patent costs is calculated for every taxpayer, so its value alone
  // does not show that a deduction is due. The choice is made here, by the SME answer.
  TPITBR& b = BR2(pNode);
  TPoleFormularza* koszt = b.PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5;
  if (MSP(pNode))
    return {b.PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc, koszt,
            kObliczono50, koszt->NumerPola()};
  // The cost is still passed on, since its being filled or empty decides whether a deduction is
  // expected at all.
  return {nullptr, koszt, kNizszyLimit0, b.PITBR_PodatnikMikroprzedsiebiorMalySredni->NumerPola()};
}

// On "Tak" the deduction takes its limit; otherwise a value the program
// computed before goes and the user's own stays.
void LiczOdliczenie(TKwota2Nieujemna* pKwota, TPoleLogiczneTakNie* pDzialanie,
                    const TLimitOdliczenia& pLimit) {
  // "Nie" and no answer are treated alike. When the user takes "Tak" back, the amount the program
  // had filled in is cleared, while an amount last set by anyone else is left as it stands.
  if (!pDzialanie->Tak->Value()) {
    if (OstatnioZObliczenBR(pKwota)) pKwota->SetEmpty(true);
    return;
  }
  // Without a cost there is nothing to take a share of. Under "Tak" the field is cleared even if
  // the user had typed an amount, because the program now owns the value.
  if (pLimit.Koszt->Empty()) {
    pKwota->SetEmpty(true);
    return;
  }
  // A missing limit writes an explicit zero. The field is then filled, so SprawdzOdliczenie does
  // not report it as left out.
  if (pLimit.Limit == nullptr)
    pKwota->SetValue(0);
  else
    pKwota->SetAsVariant(pLimit.Limit->AsVariant());
  // The amount is set on each run, but the note on how it was reached is added only when
  // CheckAllErrors() holds.
  if (pKwota->CheckAllErrors()) pKwota->AddInfo(TUserMsg{pLimit.Informacja, {}}, {pLimit.Pozycja});
}

// A deduction left empty beside its cost, or above its limit.
void SprawdzOdliczenie(TKwota2Nieujemna* pKwota, TPoleLogiczneTakNie* pDzialanie,
                       const TLimitOdliczenia& pLimit, const char* pArtykul) {
  // An empty deduction is reported only when its cost is filled, and not under "Tak", where the
  // program fills the amount itself. The return keeps the limit test below for filled amounts.
  if (pKwota->Empty()) {
    if (pKwota->CheckAllErrors() && !pLimit.Koszt->Empty() && !pDzialanie->Tak->Value())
      pKwota->AddErr(
          errLow,
          TUserMsg{std::string("Nie podano kwoty podlegającej odliczeniu na podstawie ") +
                       pArtykul +
                       " ustawy pomimo wypełnienia poz. %s. Jeśli kwota nie podlega "
                       "odliczeniu, wpisz 0,00.",
                   {}},
          {pLimit.Koszt->NumerPola()});
    return;
  }
  // The limit test does not wait for CheckAllErrors(). With no limit field the ceiling is zero, so
  // a taxpayer outside the SME group gets this error for any patent deduction above 0,00. An
  // amount equal to the limit passes: against 3 000,00, only 3 000,01 and more is reported.
  const Currency limit = pLimit.Limit != nullptr ? FieldAmount(pLimit.Limit) : 0;
  if (FieldAmount(pKwota) > limit)
    pKwota->AddErr(errHigh, TUserMsg{"Kwota odliczenia z poz. %s nie może przekroczyć %m.", {}},
                   {pKwota->NumerPola(), TFormatArg::Amount(limit)});
}

// One question shared by the three deductions; the refund asks its own, longer one.
const char* const kPytanieOMaksimum = "Czy program ma obliczyć maksymalną kwotę odliczenia?";

}  // namespace

// ---------------------------------------------------------------------------
// Costs and their limits

void TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR2(this)) return;
  TPITBR& b = BR2(this);
  // The patent costs are left out of this total because they have a limit of their own. Adding
  // them here would raise both the 50 % and the 30 % limit of the lit. b deduction.
  SetAsVariant(EmptyAwareSum({b.PITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2,
                              b.PITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3,
                              b.PITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4,
                              b.PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3}));
}

// LimitLitA hands this field to the deduction as its ceiling, for an SME and for others alike.
void TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (LiczBR2(this))
    UstawUdzial(this, BR2(this).PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1, 0.5L);
}

// Calculated without regard to the SME answer; LimitPatentu decides whether the amount may be
// used.
void TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (LiczBR2(this))
    UstawUdzial(this, BR2(this).PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5,
                0.5L);
}

// This limit and the 30 % one below are both worked out from the same total, so a change of the
// SME answer only changes which of them LimitLitB picks.
void TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (LiczBR2(this))
    UstawUdzial(this, BR2(this).PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3, 0.5L);
}

// The ceiling for a taxpayer who did not mark "Tak" in the SME question, which includes one who
// has not answered it.
void TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (LiczBR2(this))
    UstawUdzial(this, BR2(this).PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3, 0.3L);
}

// ---------------------------------------------------------------------------
// The three deductions

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The question must exist before the first calculation or check, as both read its "Tak" box
  // without a null test. It hangs under the deduction and not under the annex, which is why
  // InitializeChildsWersji2 adds it to FFieldList by hand.
  DodatkDzialan = MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita_DodatkDzialan>(
      this, kPytanieOMaksimum);
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The limit is looked up again on each run, so a changed cost reaches the deduction the next
  // time it is calculated.
  if (LiczBR2(this)) LiczOdliczenie(this, DodatkDzialan, LimitLitA(this));
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita::DoCheckErrors() {
  // The check takes its limit from the same function as the calculation. Keep it so: with two
  // sources, an amount filled in by the program could fail its own check.
  TKwota2Nieujemna::DoCheckErrors();
  if (LiczBR2(this))
    SprawdzOdliczenie(this, DodatkDzialan, LimitLitA(this), "art. 26e ust. 7 pkt 1 i pkt 2 lit. a");
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  DodatkDzialan = MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb_DodatkDzialan>(
      this, kPytanieOMaksimum);
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // If the SME answer changes under "Tak", the deduction moves with it. With costs of 10 000,00 it
  // goes from 3 000,00 to 5 000,00 and the added message changes from 30 % to 50 %.
  if (LiczBR2(this)) LiczOdliczenie(this, DodatkDzialan, LimitLitB(this));
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb::DoCheckErrors() {
  // An amount typed by the user is not corrected when the SME answer changes. With costs of 10
  // 000,00, an entry of 5 000,00 passes for an SME and is reported as soon as the answer is no
  // longer "Tak".
  TKwota2Nieujemna::DoCheckErrors();
  if (LiczBR2(this))
    SprawdzOdliczenie(this, DodatkDzialan, LimitLitB(this), "art. 26e ust. 7 pkt 1 i pkt 2 lit. b");
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  DodatkDzialan =
      MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1_DodatkDzialan>(this, kPytanieOMaksimum);
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // For a taxpayer outside the SME group, "Tak" fills in 0,00 with the message about the lower
  // limit, provided that the patent cost is given.
  if (LiczBR2(this)) LiczOdliczenie(this, DodatkDzialan, LimitPatentu(this));
}

void TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (LiczBR2(this))
    SprawdzOdliczenie(this, DodatkDzialan, LimitPatentu(this), "art. 26e ust. 7 pkt 1");
}

void TPITBR_LacznaKwOdliczZaRokPodatk::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR2(this)) return;
  TPITBR& b = BR2(this);
  // Only deductions of the current year belong in this sum. PodstawaZwrotu starts from it, so
  // costs left from earlier years would enlarge the refund if they were added here.
  SetAsVariant(EmptyAwareSum({b.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita,
                              b.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb,
                              b.PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1}));
}

void TPITBR_KwKosztKwalifikPodlegOdlicz::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR2(this)) return;
  TPITBR& b = BR2(this);
  // The costs left from earlier years join at this step, after the yearly total has been formed
  // for the refund.
  SetAsVariant(EmptyAwareSum({b.PITBR_LacznaKwOdliczZaRokPodatk,
                              b.PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8}));
}

// ---------------------------------------------------------------------------
// The refund

namespace {

// L − max(0, D − C): the deduction of the year less what the return's own
// deduction takes beyond the costs left from earlier years, which it uses
// up first. None without a deduction of the year.
std::optional<Currency> PodstawaZwrotu(TPITBR& pBR, TPoleFormularza* pOdliczenieZeznania) {
  // The result is nullopt, not zero, when the yearly total is empty, so that the caller can leave
  // its field empty and not show a refund of 0,00.
  TPoleFormularza* laczna = pBR.PITBR_LacznaKwOdliczZaRokPodatk;
  if (laczna->Empty()) return std::nullopt;
  // With L = 1 000, C = 300 and D = 800, the return uses up the 300 first and takes 500 from this
  // year, which leaves a base of 500. With D = 200 the difference is negative; the inner max makes
  // it 0, so the base stays at 1 000 and does not grow to 1 100.
  const Currency nadwyzka = std::max<Currency>(
      0, AmountSub(FieldAmount(pOdliczenieZeznania),
                   FieldAmount(pBR.PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8)));
  // The outer max covers a return that deducts more than both sources hold: with L = 1 000, C =
  // 300 and D = 1 500 the excess is 1 200, and the base is 0 instead of -200.
  return std::max<Currency>(0, AmountSub(FieldAmount(laczna), nadwyzka));
}

}  // namespace

void TPITBR_PIT36ProcNieodlNaPodstArt26eUst1::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR2(this)) return;
  TPITBR& b = BR2(this);
  TPITSkala* pit = PITSkalaWezla(this);
  // Clearing the field matters when the annex is no longer under a PIT-36; otherwise an amount
  // from an earlier run would remain.
  if (pit == nullptr || !pit->JestPIT36()) {
    SetEmpty(true);
    return;
  }
  // The return has a column for each spouse. GetKogoForm() says whose annex this is, and the
  // deduction must come from that person's column, or one spouse's refund would be reduced by the
  // other's deduction.
  TPoleFormularza* odliczenie = pit->OdliczeniaOdDochoduMalzonkow->KolumnaOsoby(b.GetKogoForm())
                                    ->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
  // A base of 500,00 gives 90,00 at 18 %. The result goes to this working field and reaches the
  // refund position only through TPITBR_KwDoZwrotu, when the user asks for it.
  const std::optional<Currency> podstawa = PodstawaZwrotu(b, odliczenie);
  if (!podstawa) {
    SetEmpty(true);
    return;
  }
  // The scale's first rate.
  SetValue(RoundCurrencyByType(rtNearest, 0.01, CurrencyToExtended(*podstawa) * 0.18L));
}

void TPITBR_PIT36LProcNieodlNaPodstArt26eUst1::DoCalculate() {
  // As this field is cleared on each calculation, answering "Tak" to the refund question without a
  // PIT-36 brings no amount.
  TKwota2Nieujemna::DoCalculate();
  // The PIT-36L does not carry the annex in this version; the variable
  // stays empty rather than guess the return's deduction.
  if (LiczBR2(this)) SetEmpty(true);
}

void TPITBR_KwDoZwrotu::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The wording states the formula of PodstawaZwrotu and both rates, so a change to either
  // calculation must be carried over to this text.
  DodatkDzialan = MakeNode<TPITBR_KwDoZwrotu_DodatkDzialan>(
      this,
      "Czy program ma obliczyć kwotę do zwrotu (18% - PIT-36 lub 19% - PIT-36L łącznej kwoty "
      "odliczenia za rok podatkowy pomniejszonej o odliczenie z zeznania przekraczające koszty "
      "pozostające do odliczenia z poprzednich lat)?");
}

void TPITBR_KwDoZwrotu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!LiczBR2(this)) return;
  // The same rule as in LiczOdliczenie: without "Tak" the program withdraws its own amount and
  // leaves the user's.
  if (!DodatkDzialan->Tak->Value()) {
    if (OstatnioZObliczenBR(this)) SetEmpty(true);
    return;
  }
  TPITBR& b = BR2(this);
  TPITSkala* pit = PITSkalaWezla(this);
  // With no return found, the PIT-36L field is taken. The cast gives both branches of the
  // conditional a common type, since the two fields are of different classes.
  TPoleFormularza* podstawa =
      pit != nullptr && pit->JestPIT36()
          ? static_cast<TPoleFormularza*>(b.PITBR_PIT36ProcNieodlNaPodstArt26eUst1)
          : b.PITBR_PIT36LProcNieodlNaPodstArt26eUst1;
  SetAsVariant(podstawa->AsVariant());
}

void TPITBR_KwDoZwrotu::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Only an empty refund is examined; a filled one is not compared with the calculated amount
  // here.
  if (!LiczBR2(this) || !CheckAllErrors() || !Empty()) return;
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || !pit->JestPIT36()) return;
  // The box is looked up for the person this annex belongs to. It may be absent, hence the null
  // test before it is read.
  TPoleFormularza* kwadrat =
      pit->DodatkoweInformacje->DodatkoweInformacjeOsoby(BR2(this).GetKogoForm())
          ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  if (kwadrat != nullptr && kwadrat->Wypelniono())
    AddErr(errLow, TUserMsg{"Nie wypełniono poz. %s a zaznaczono kwadrat w poz. %s na PIT-36.", {}},
           {NumerPola(), kwadrat->NumerPola()});
}

// ---------------------------------------------------------------------------
// The annex

void TPITBR::InitializeChildsWersji2() {
  // Builds the whole set of nodes for this version. The field list at the end is made from these
  // nodes, so a new position has to be created before that part.
  SetVersion("2");
  PITBR_DaneIdentyfikacyjne =
      MakeNode<TPITBR_DaneIdentyfikacyjneOsobyFizycznej>(this, std::string());
  PITBR_Rok = MakeNode<TPITBR_Rok>(this, "Rok");
  PITBR_LacznaLiczbaPITBR =
      MakeNode<TPITBR_LacznaLiczbaPITBR>(this, "Łączna liczba składanych załączników PIT/BR");
  PITBR_PodatnikMikroprzedsiebiorMalySredni = MakeNode<TPITBR_PodatnikMikroprzedsiebiorMalySredni>(
      this,
      "Podatnik jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu przepisów "
      "o swobodzie działalności gospodarczej");

  // The common beginning of the cost labels; each label below adds its own kind of cost and the
  // article it falls under.
  const std::string koszty = "Koszty kwalifikowane dotyczące ";
  PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1 =
      MakeNode<TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1>(
          this, koszty + "należności i składek, o których mowa w art. 26e ust. 2 pkt 1 ustawy");
  PITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc =
      MakeNode<TPITBR_KosztKwalifikDotyczNaleznSkladekArt26eUst2Pkt1Limit50Proc>(this,
                                                                                 std::string());
  PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita =
      MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita>(
          this,
          "Kwota podlegająca odliczeniu na podstawie art. 26e ust. 7 pkt 1 i pkt 2 lit. a ustawy");
  PITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2 =
      MakeNode<TPITBR_KosztKwalifikNabycMaterialowSurowcowArt26eUst2Pkt2>(
          this,
          koszty + "nabycia materiałów i surowców, o których mowa w art. 26e ust. 2 pkt 2 ustawy");
  PITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3 =
      MakeNode<TPITBR_KosztKwalifikEkspertyzOpiniiUslugDoradczychArt26eUst2Pkt3>(
          this, koszty +
                    "m.in. ekspertyz, opinii, usług doradczych, o których mowa w art. 26e ust. 2 "
                    "pkt 3 ustawy");
  PITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4 =
      MakeNode<TPITBR_KosztKwalifikOdplatnKorzystZAparaturNaukBadawArt26eUst2Pkt4>(
          this, koszty +
                    "odpłatnego korzystania z aparatury naukowo-badawczej, o których mowa w art. "
                    "26e ust. 2 pkt 4 ustawy");
  PITBR_KosztKwalifikOdpisowAmortyzArt26eUst3 =
      MakeNode<TPITBR_KosztKwalifikOdpisowAmortyzArt26eUst3>(
          this, koszty + "odpisów amortyzacyjnych, o których mowa w art. 26e ust. 3 ustawy");
  PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb =
      MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb>(
          this,
          "Kwota podlegająca odliczeniu na podstawie art. 26e ust. 7 pkt 1 i pkt 2 lit. b ustawy");
  PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3 =
      MakeNode<TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3>(
          this,
          "Razem koszty kwalifikowane, o których mowa w art. 26e ust. 2 pkt 2–4 i ust. 3 ustawy");
  // The total above gets two limit fields, one for each possible SME answer. LimitLitB expects
  // both to exist.
  PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc =
      MakeNode<TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit50Proc>(this, std::string());
  PITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc =
      MakeNode<TPITBR_RazemKosztKwalifikArt26eUst2Pkt2Pkt3Pkt4Ust3Limit30Proc>(this, std::string());
  PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5 =
      MakeNode<TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5>(
          this, koszty +
                    "uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy, prawa z "
                    "rejestracji wzoru przemysłowego, o których mowa w art. 26e ust. 2 pkt 5 "
                    "ustawy");
  PITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc =
      MakeNode<TPITBR_KosztKwalifikDotyczUzyskIUtrzymPatentuPrawaArt26eUst2Pkt5Limit50Proc>(
          this, std::string());
  PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1 = MakeNode<TPITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1>(
      this, "Kwota podlegająca odliczeniu na podstawie art. 26e ust. 7 pkt 1 ustawy");
  PITBR_LacznaKwOdliczZaRokPodatk =
      MakeNode<TPITBR_LacznaKwOdliczZaRokPodatk>(this, "Łączna kwota odliczenia za rok podatkowy");
  PITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8 =
      MakeNode<TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8>(
          this,
          "Kwota kosztów kwalifikowanych nieodliczonych w poprzednich latach podlegająca "
          "odliczeniu na podstawie art. 26e ust. 8 ustawy");
  PITBR_KwKosztKwalifikPodlegOdlicz = MakeNode<TPITBR_KwKosztKwalifikPodlegOdlicz>(
      this, "Kwota kosztów kwalifikowanych podlegająca odliczeniu");
  PITBR_KwDochZZalaczPITB = MakeNode<TPITBR_KwDochZZalaczPITB>(this, std::string());
  PITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG =
      MakeNode<TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG>(
          this, "Kwota kosztów kwalifikowanych do odliczenia w roku podatkowym");
  PITBR_KwDoZwrotu = MakeNode<TPITBR_KwDoZwrotu>(this, "Kwota do zwrotu");
  // The two working amounts behind the refund, one for each kind of return; TPITBR_KwDoZwrotu
  // copies one of them on "Tak".
  PITBR_PIT36ProcNieodlNaPodstArt26eUst1 =
      MakeNode<TPITBR_PIT36ProcNieodlNaPodstArt26eUst1>(this, std::string());
  PITBR_PIT36LProcNieodlNaPodstArt26eUst1 =
      MakeNode<TPITBR_PIT36LProcNieodlNaPodstArt26eUst1>(this, std::string());
  PITBR_BadaniaNaukowe = MakeNode<TPITBR_BadaniaNaukowe>(this, "Badania naukowe");
  PITBR_PraceRozwojowe = MakeNode<TPITBR_PraceRozwojowe>(this, "Prace rozwojowe");
  PITBR_RodzBadaniaPodstawowe =
      MakeNode<TPITBR_RodzBadaniaPodstawowe>(this, "Rodzaj badań naukowych badania podstawowe");
  PITBR_RodzBadaniaStosowane =
      MakeNode<TPITBR_RodzBadaniaStosowane>(this, "Rodzaj badań naukowych badania stosowane");
  PITBR_RodzBadaniaPrzemyslowe =
      MakeNode<TPITBR_RodzBadaniaPrzemyslowe>(this, "Rodzaj badań naukowych badania przemysłowe");
  // The loop variable is a reference to the pointer, so each new node is stored in the array
  // itself and not in a temporary copy.
  for (auto*& jednostka : PITBR_DaneJednostkiNaukowej)
    jednostka = MakeNode<TPITBR_DaneJednostkiNaukowej>(this, "Dane jednostki naukowej");

  // The positions only the first annex carries: everything but the NIP and
  // the research units, with the questions' boxes.
  TCustomDaneIdentyfikacyjneOsobyFizycznej* id = PITBR_DaneIdentyfikacyjne;
  // The identification block is entered field by field. Listing the whole node would leave no way
  // to exempt the NIP, which further annexes also carry.
  FFieldList = {id->Nazwisko, id->PierwszeImie, id->DataUrodzenia};
  // A question is listed together with its two boxes, so that a mark in either of them can be
  // found when TPITBR::DoCheckErrors goes through the list.
  auto dodaj_pytanie = [this](TPoleLogiczneTakNie* pPytanie) {
    FFieldList.insert(FFieldList.end(), {pPytanie, pPytanie->Tak, pPytanie->Nie});
  };
  // This runs after all the nodes have been made, so a position added above is listed without
  // further work. One that further annexes may also fill needs an exception here.
  for (TFormNode* dziecko : Childs()) {
    if (dziecko == PITBR_DaneIdentyfikacyjne || dziecko->Is<TPITBR_DaneJednostkiNaukowej>())
      continue;
    if (auto* pytanie = dynamic_cast<TPoleLogiczneTakNie*>(dziecko)) {
      dodaj_pytanie(pytanie);
      continue;
    }
    FFieldList.push_back(dziecko);
  }
  // These four questions are children of their amounts, not of the annex, so the loop over
  // Childs() does not meet them.
  for (TPoleLogiczneTakNie* pytanie : std::initializer_list<TPoleLogiczneTakNie*>{
           PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Lita->DodatkDzialan,
           PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1IPkt2Litb->DodatkDzialan,
           PITBR_KwPodlegOdliczNaPodstArt26eUst7Pkt1->DodatkDzialan,
           PITBR_KwDoZwrotu->DodatkDzialan})
    dodaj_pytanie(pytanie);
}

void TPITBR::DoCheckErrorsWersji2() {
  // Both checks below are for the full check only. The limits of the deductions are tested by the
  // amount fields themselves.
  if (!CheckAllErrors()) return;
  TPITBR_PodatnikMikroprzedsiebiorMalySredni* msp = PITBR_PodatnikMikroprzedsiebiorMalySredni;
  if (!msp->Tak->Value() && !msp->Nie->Value())
    msp->AddErr(errMid,
                TUserMsg{"Nie określono czy podatnik jest mikroprzedsiębiorcą, małym lub średnim "
                         "przedsiębiorcą w rozumieniu przepisów o swobodzie działalności "
                         "gospodarczej.",
                         {}});
  // The kind of research goes with costs borne in research.
  if (!PITBR_BadaniaNaukowe->Tak->Value())
    for (TPFLogiczne* rodzaj : std::initializer_list<TPFLogiczne*>{
             PITBR_RodzBadaniaPodstawowe, PITBR_RodzBadaniaStosowane, PITBR_RodzBadaniaPrzemyslowe})
      if (rodzaj->Value()) {
        // The error is attached to the marked kind itself, which is the box the user has to clear.
        rodzaj->AddErr(errMid,
                       TUserMsg{"Rodzaj badań naukowych określa się tylko w przypadku ponoszenia "
                                "kosztów kwalifikowanych w ramach badań naukowych - popraw "
                                "zaznaczenia.",
                                {}});
        // One message is enough, as its text speaks of the marks in general; without the break,
        // three marked kinds would give the same text three times.
        break;
      }
}

}  // namespace calc
