/*
 * Calculates the SSE-R information field by field: a field finds its form through SSERPolaSSER,
 * reads the other fields there and sets or empties itself. The first chain goes from aid received
 * and qualifying costs to the aid still to use, sets it against the tax on the zone income and
 * ends with the exempt income. The second takes the income left outside that settlement, works out
 * what the older rules would have exempted, and goes on through base and tax to the amount for the
 * zone fund. Emptiness is carried along both chains separately from zero. Annexes are counted from
 * their lists and recreated from XML.
 */
#include "calc/forms/sse/sser.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/tax/tax_scale.h"

namespace calc {
namespace {

// The flat rate of the SSE-R's tax, in per cent: a constant of the form.
constexpr int kStawkaLiniowaSSER = 19;

// Gives the calculations a reference they can use without a null test. A field placed outside an
// SSE-R is an error in the tree and raises an exception instead of yielding a wrong amount.
TSSER& SSERPolaSSER(const TFormNode* pPole) {
  TSSER* sser = SSERWezla(pPole);
  if (sser == nullptr) throw vaxo::Exception("Pozycja informacji SSE-R poza informacją");
  return *sser;
}

// What counts is whether the value is assigned, not whether it differs from zero, so an entered 0
// still makes dependent fields calculate.
bool WypelnioneSSER(TPoleFormularza* pPole) { return !pPole->AsVariant().IsUnassigned(); }

// True only when not one of the fields is filled; the calculations use it to tell "nothing to
// compute" from a result of 0.
bool WszystkiePusteSSER(std::initializer_list<TPoleFormularza*> pPola) {
  return std::none_of(pPola.begin(), pPola.end(), WypelnioneSSER);
}

// The value, or 0 for a negative one.
Currency NieujemnaSSER(Currency pKwota) { return pKwota > 0 ? pKwota : 0; }

// A value in złoty to grosze, half away from zero.
Currency DoGroszySSER(long double pZlote) { return RoundCurrencyByType(rtNearest, 0.01, pZlote); }

// The tax on the scale, in units before rounding: the return's formula with
// the tax-reducing amount for the same amount, which it also answers. Not
// above the threshold a result that is not positive is 0.
long double PodatekSkaliSSER(const TFormNode* pPole, Currency pPodstawa, Currency& pKwotaZmn) {
  // The base is passed as a plain cast of Currency, that is in its internal units and not in
  // złoty. The result is in the same units, and callers divide it by kCurrencyUnitsPerZloty before
  // rounding.
  const TSkalaPodatku skala = SkalaPodatkuRoku(pPole->GlobalSettings());
  pKwotaZmn = KwotaZmniejszajacaPodatek2018(pPodstawa);
  const long double podatek =
      PodatekZeSkaliWJednostkach(skala, static_cast<long double>(pPodstawa), pKwotaZmn);
  // At the threshold itself the zero floor still applies; above it the result is returned as it
  // came.
  if (pPodstawa <= skala.Prog && podatek <= 0) return 0;
  return podatek;
}

// The flat-rate tax in units before rounding.
long double PodatekLiniowySSER(Currency pPodstawa) {
  // Stays unrounded because its two callers round differently, one to grosze and the other to
  // whole złoty.
  return static_cast<long double>(pPodstawa) * kStawkaLiniowaSSER / 100;
}

// A tax the user types (the legal persons' item, or nothing chosen): a value
// the calculation left is cleared.
void PodatekWpisywanySSER(TPoleFormularza* pPodatek) {
  // A value whose last update came from outside is kept. Without the clearing, a tax calculated on
  // the scale would remain as if typed after the user switches to the legal persons' item.
  if (pPodatek->LastUpdateBy() != lubExternal) pPodatek->SetEmpty(true);
}

// The sum of the three aid totals (empty ones count as nothing).
Variant SumaPomocySSER(TSSER& pSSER) {
  // The result is a Variant so that callers can see when no aid was given at all.
  return EmptyAwareSum({pSSER.SSER_LacznaWartoscPomocyWOkresieOdDo,
                        pSSER.SSER_LacznaWartoscPomocyRokPodatkowy,
                        pSSER.SSER_LacznaWartoscPomocyRokZlozeniaInformacji});
}

}  // namespace

// Accepts a null node and answers null for it, as it does for a node outside any SSE-R.
TSSER* SSERWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TSSER>() : nullptr;
}

// ---------------------------------------------------------------------------
// Submitter and zone activity

void TSSER_InformacjaOSkaladajacym::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Fizycznych = AddEnum<TFizycznych>();
  Fizycznych->SetCaption("fizycznych");
  Prawnych = AddEnum<TPrawnych>();
  Prawnych->SetCaption("prawnych");
}

void TSSER_InformacjaOSkaladajacym::DoCalculate() {
  TPFEnum::DoCalculate();
  // Under a PIT-36 the submitter is set to a natural person; elsewhere the choice is not touched.
  if (SSERPolaSSER(this).PodPIT36()) Fizycznych->Check();
}

void TSSER_InformacjaOPrzedsiebiorcy::InitializeChilds() {
  TPFEnum::InitializeChilds();
  Malym = AddEnum<TMalym>();
  Malym->SetCaption("małym przedsiębiorcą");
  Srednim = AddEnum<TSrednim>();
  Srednim->SetCaption("średnim przedsiębiorcą");
  Duzym = AddEnum<TDuzym>();
  Duzym->SetCaption("dużym przedsiębiorcą");
}

// ---------------------------------------------------------------------------
// Aid received, qualifying costs and maximum aid

void TSSER_LacznaWartoscPomocyWOkresieOdDo::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  // The sum is handed over as a Variant, not an amount, so an unassigned result is not forced into
  // a number on the way.
  SetAsVariant(
      EmptyAwareSum({s.SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo,
                     s.SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo, s.SSER_InnaPomocWOkresieOdDo}));
}

void TSSER_LacznaWartoscPomocyRokPodatkowy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  SetAsVariant(
      EmptyAwareSum({s.SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy,
                     s.SSER_UlgaPodatekOdNieruchomosciRokPodatkowy, s.SSER_InnaPomocRokPodatkowy}));
}

// The filing year has no income-tax aid yet.
void TSSER_LacznaWartoscPomocyRokZlozeniaInformacji::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  SetAsVariant(EmptyAwareSum({s.SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji,
                              s.SSER_InnaPomocRokZlozeniaInformacji}));
}

void TSSER_LacznaWartoscKosztow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  // These four costs are the divisor of the aid intensity and the base of the maximum aid, so a
  // change here moves both.
  SetAsVariant(
      EmptyAwareSum({s.SSER_KosztZakupSrodkowTrwalych, s.SSER_KosztRozbudowaSrodkowTrwalych,
                     s.SSER_KosztWytworzenieWartNiematerialnych, s.SSER_KosztWniesionyWklad}));
}

void TSSER_IntensywnoscPomocy::DoCalculate() {
  TPFDouble::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  const Variant pomoc = SumaPomocySSER(s);
  const Currency koszty = FieldAmount(s.SSER_LacznaWartoscKosztow);
  // Costs of zero or less would make the division meaningless. Unlike most results here, the
  // intensity is then 0 and not empty.
  if (pomoc.IsUnassigned() || koszty <= 0) {
    SetValue(0);
    return;
  }
  // Aid and costs are in the same units, which cancel out, so only the factor 100 is needed: aid
  // of 250 000 on costs of 1 000 000 gives 25.00.
  SetValue(RoundDouble(rtNearest, 0.01,
                       static_cast<double>(static_cast<long double>(VarToAmount(pomoc)) * 100 /
                                           static_cast<long double>(koszty))));
}

void TSSER_MaxWartoscPomocy::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* koszty = s.SSER_LacznaWartoscKosztow;
  TSSER_MaxIntensywnoscPomocy* intensywnosc = s.SSER_MaxIntensywnoscPomocy;
  if (WszystkiePusteSSER({koszty, intensywnosc})) {
    SetEmpty(true);
    return;
  }
  // The intensity is a percentage: 50 on costs of 1 000 000 allows aid of 500 000. The costs are
  // converted to złoty first because DoGroszySSER expects złoty.
  SetValue(DoGroszySSER(intensywnosc->Value() / 100 * CurrencyToExtended(FieldAmount(koszty))));
}

void TSSER_ppWartoscPomocyDoWykorzystania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* maks = s.SSER_MaxWartoscPomocy;
  const Variant pomoc = SumaPomocySSER(s);
  if (!WypelnioneSSER(maks) && pomoc.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  // Maximum aid less the aid already received: 500 000 less 200 000 leaves 300 000, and 600 000
  // received leaves 0, not a negative amount.
  SetValue(NieujemnaSSER(AmountSub(FieldAmount(maks), VarToAmount(pomoc))));
}

void TSSER_WartoscPomocyDoWykorzystania::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_ppWartoscPomocyDoWykorzystania = MakeNode<TSSER_ppWartoscPomocyDoWykorzystania>(
      this, "Wartość pomocy do wykorzystania wyliczana wg wzoru");
}

// ---------------------------------------------------------------------------
// Settlement of the aid

void TSSER_PoniesioneStratyNieodliczoneWSSER::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_ppPoniesioneStratyNieodliczoneWSSER = MakeNode<TSSER_ppPoniesioneStratyNieodliczoneWSSER>(
      this,
      "Równowartość strat poniesionych na tej działalności nieodliczonych w informacjach SSE-R "
      "składanych za poprzednie lata podatkowe");
}

// The typed losses are kept in the child field and this one holds the part that can be used. With
// 80 000 typed and a zone income of 50 000 the result is 50 000.
void TSSER_PoniesioneStratyNieodliczoneWSSER::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* wpisane = SSER_ppPoniesioneStratyNieodliczoneWSSER;
  if (!WypelnioneSSER(wpisane)) {
    SetEmpty(true);
    return;
  }
  SetValue(std::min(FieldAmount(wpisane),
                    FieldAmount(SSERPolaSSER(this).SSER_DochodSSENaPodstZezwolenia)));
}

void TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* dochod = s.SSER_DochodSSENaPodstZezwolenia;
  TPoleFormularza* straty = s.SSER_PoniesioneStratyNieodliczoneWSSER;
  if (WszystkiePusteSSER({dochod, straty})) {
    SetEmpty(true);
    return;
  }
  // The calculated losses are already capped at the income; the floor at 0 matters when a loss was
  // typed over the calculated one.
  SetValue(NieujemnaSSER(AmountSub(FieldAmount(dochod), FieldAmount(straty))));
}

void TFormaOpodatkowaniaSSER::DoCalculate() {
  TPFEnum::DoCalculate();
  // Skala is created by the subclasses in their InitializeChilds, so a new subclass must set it
  // before any calculation runs.
  if (SSERPolaSSER(this).PodPIT36()) Skala->Check();
}

// Uses all three items, so subclasses call it last, after adding them.
void TFormaOpodatkowaniaSSER::NadajPodpisyElementow() {
  Skala->SetCaption("Podatnik podatku dochodowego od osób fizycznych wg skali podatkowej");
  Liniowy->SetCaption(
      "Podatnik podatku dochodowego od osób fizycznych - stawka 19% \"podatek liniowy\"");
  OsPrawnych->SetCaption("Podatnik podatku dochodowego od osób prawnych");
}

// This choice governs the tax that measures the aid. The choice at the final tax is a separate
// field with its own item classes, so the two can differ.
void TSSER_pp1PodatekOdDochodu::InitializeChilds() {
  TFormaOpodatkowaniaSSER::InitializeChilds();
  Skala = AddEnum<TFormaOpodatPodatekWgSkaliPodatkowej>();
  Liniowy = AddEnum<TFormaOpodatPodatekLiniowy>();
  OsPrawnych = AddEnum<TFormaOpodatPodatekOsPrawnych>();
  NadajPodpisyElementow();
}

void TSSER_pp1Podatek::InitializeChilds() {
  TFormaOpodatkowaniaSSER::InitializeChilds();
  Skala = AddEnum<TFormaOpodatPodatekWgSkaliPodatkowej1>();
  Liniowy = AddEnum<TFormaOpodatPodatekLiniowy1>();
  OsPrawnych = AddEnum<TFormaOpodatPodatekOsPrawnych1>();
  NadajPodpisyElementow();
}

void TSSER_PodatekOdDochodu::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_pp1PodatekOdDochodu = MakeNode<TSSER_pp1PodatekOdDochodu>(
      this, "Oznaczenie sposobu opodatkowania (proszę wybrać z listy)");
  SSER_KwZmniejszajacaPodatekDlaDochodu =
      MakeNode<TSSER_KwZmniejszajacaPodatekDlaDochodu>(this, std::string());
}

// Tax on the zone income after losses, to the grosz, since it is only compared with the aid. At
// the flat rate 12 345.67 gives 2 345.6773, stored as 2 345.68.
void TSSER_PodatekOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* dochod = SSERPolaSSER(this).SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty;
  if (!WypelnioneSSER(dochod)) {
    SetEmpty(true);
    return;
  }
  const Currency b = FieldAmount(dochod);
  TSSER_pp1PodatekOdDochodu* forma = SSER_pp1PodatekOdDochodu;
  if (forma->Skala->Value()) {
    Currency r = 0;
    const long double podatek = PodatekSkaliSSER(this, b, r);
    // The reducing amount comes back from the same call as the tax, so the amount shown is the one
    // the tax was calculated with.
    SSER_KwZmniejszajacaPodatekDlaDochodu->SetValue(r);
    SetValue(DoGroszySSER(podatek / kCurrencyUnitsPerZloty));
  } else if (forma->Liniowy->Value()) {
    SetValue(DoGroszySSER(PodatekLiniowySSER(b) / kCurrencyUnitsPerZloty));
  } else {
    // Reached for the legal persons' item and also when no item is chosen; the form has no formula
    // for either.
    PodatekWpisywanySSER(this);
  }
}

// Each of the three results is empty when the aid to use and the tax are.
#define VAXO_ROZLICZENIE_POMOCY_SSER(Name, Wzor)                  \
  void Name::DoCalculate() {                                      \
    TKwota2Nieujemna::DoCalculate();                              \
    TSSER& s = SSERPolaSSER(this);                                \
    TPoleFormularza* pomoc = s.SSER_WartoscPomocyDoWykorzystania; \
    TPoleFormularza* podatek = s.SSER_PodatekOdDochodu;           \
    if (WszystkiePusteSSER({pomoc, podatek})) {                   \
      SetEmpty(true);                                             \
      return;                                                     \
    }                                                             \
    const Currency a = FieldAmount(pomoc);                        \
    const Currency t = FieldAmount(podatek);                      \
    SetValue(Wzor);                                               \
  }
// In the formulas a is the aid to use and t the tax. Aid 10 000 and tax 3 000 give 7 000 aid left,
// 0 tax above the aid and 3 000 exempt tax. Aid 3 000 and tax 10 000 give 0, 7 000 and 3 000. When
// the two are equal, the first two results are 0 and the whole tax is exempt.
VAXO_ROZLICZENIE_POMOCY_SSER(TSSER_DopuszczalnaPomoc, t <= a ? AmountSub(a, t) : 0)
VAXO_ROZLICZENIE_POMOCY_SSER(TSSER_PodatekPrzekrIntensywnoscPomocy, a <= t ? AmountSub(t, a) : 0)
VAXO_ROZLICZENIE_POMOCY_SSER(TSSER_PodatekOdDochoduZwolnionego, t <= a ? t : a)
#undef VAXO_ROZLICZENIE_POMOCY_SSER

// The income whose tax the aid covers: all the zone income while aid is
// left; otherwise the income after losses in the proportion of the exempt
// tax, with the losses, at most the zone income.
void TSSER_DochodZwolniony::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  const Currency pomoc = FieldAmount(s.SSER_WartoscPomocyDoWykorzystania);
  const Currency dochod_strefy = FieldAmount(s.SSER_DochodSSENaPodstZezwolenia);
  // Without aid to use nothing can be exempt, so this case comes before the proportion.
  if (pomoc == 0) {
    SetValue(0);
    return;
  }
  // Aid remaining after the tax means the tax was covered in full. This also takes in a tax of 0,
  // which must not reach the division below.
  if (FieldAmount(s.SSER_DopuszczalnaPomoc) > 0) {
    SetValue(dochod_strefy);
    return;
  }
  const Currency zwolniony = FieldAmount(s.SSER_PodatekOdDochoduZwolnionego);
  const Currency podatek = FieldAmount(s.SSER_PodatekOdDochodu);
  const Currency po_stratach = FieldAmount(s.SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty);
  // With exempt tax 3 000 of 10 000 and 50 000 of income after losses, the proportion gives 15
  // 000; losses of 5 000 bring it to 20 000. The test on the tax also protects the division.
  if (zwolniony > 0 && podatek > 0 && po_stratach > 0) {
    const Currency x =
        AmountAdd(DoGroszySSER(CurrencyToExtended(zwolniony) * CurrencyToExtended(po_stratach) /
                               CurrencyToExtended(podatek)),
                  FieldAmount(s.SSER_PoniesioneStratyNieodliczoneWSSER));
    // Rounding or typed values could lift the sum above the zone income, so the smaller of the two
    // is taken.
    SetValue(dochod_strefy < x ? dochod_strefy : x);
    return;
  }
  SetValue(0);
}

// ---------------------------------------------------------------------------
// Income and tax under the rules of 31 December 2000

void TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* dochod = s.SSER_DochodSSENaPodstZezwolenia;
  TPoleFormularza* zwolniony = s.SSER_DochodZwolniony;
  // Calculated for a large enterprise only. For the other sizes, or with none chosen, the field is
  // emptied so that no earlier amount lingers.
  if (!s.SSER_InformacjaOPrzedsiebiorcy->Duzym->Value() ||
      WszystkiePusteSSER({dochod, zwolniony})) {
    SetEmpty(true);
    return;
  }
  SetValue(NieujemnaSSER(AmountSub(FieldAmount(dochod), FieldAmount(zwolniony))));
}

void TSSER_DochodNieobjetyRozliczeniem::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds =
      MakeNode<TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds>(
          this,
          "Dochód osiągnięty w roku podatkowym przez dużego przedsiębiorcę, w zakresie nieobjętym "
          "rozliczeniem pomocy publicznej (zwolnieniem), o którym mowa w części \"Rozliczenie "
          "podatku stanowiącego źródło finansowania przedsiębiorców, o których mowa w art. 5 "
          "ust. 2 ustawy\"");
  SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds =
      MakeNode<TSSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds>(
          this,
          "Dochód osiągnięty w roku podatkowym przez małego lub średniego przedsiębiorcę, w "
          "zakresie nieobjętym rozliczeniem pomocy publicznej (zwolnieniem), o którym mowa w "
          "części \"Rozliczenie podatku stanowiącego źródło finansowania przedsiębiorców, o "
          "których mowa w art. 5 ust. 2 ustawy\"");
}

// Picks one of the two child fields by the size of the enterprise. An amount in the other child is
// ignored, and with no size chosen the result is empty even if both are filled.
void TSSER_DochodNieobjetyRozliczeniem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER_InformacjaOPrzedsiebiorcy* wielkosc = SSERPolaSSER(this).SSER_InformacjaOPrzedsiebiorcy;
  TPoleFormularza* zrodlo = nullptr;
  if (wielkosc->Duzym->Value())
    zrodlo = SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds;
  else if (wielkosc->Malym->Value() || wielkosc->Srednim->Value())
    zrodlo = SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds;
  if (zrodlo == nullptr || !WypelnioneSSER(zrodlo))
    SetEmpty(true);
  else
    SetValue(FieldAmount(zrodlo));
}

void TSSER_DochodJakiBylbyMozliwyDoZwolnienia::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* n = s.SSER_DochodNieobjetyRozliczeniem;
  const Currency dochod = FieldAmount(n);
  // An income of 0 is treated like a missing one and empties the field, so it is tested separately
  // from being filled.
  if (!WypelnioneSSER(n) || dochod == 0) {
    SetEmpty(true);
    return;
  }
  const long double procent = s.SSER_WielkoscZwolnieniaProcentowo->Value();
  const Currency kwota = FieldAmount(s.SSER_WielkoscZwolnieniaKwotowo);
  // The percentage takes precedence and the amount is used only without it. For an income of 100
  // 000, 40 per cent exempts 40 000, while an exemption stated as 120 000 is cut to 100 000.
  if (procent > 0)
    SetValue(DoGroszySSER(procent / 100 * CurrencyToExtended(dochod)));
  else if (kwota > 0)
    SetValue(std::min(dochod, kwota));
  else
    SetEmpty(true);
}

void TSSER_DochodJakiNiePodlegalbyZwolnieniu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* n = s.SSER_DochodNieobjetyRozliczeniem;
  TPoleFormularza* zwolniony = s.SSER_DochodJakiBylbyMozliwyDoZwolnienia;
  if (WszystkiePusteSSER({n, zwolniony})) {
    SetEmpty(true);
    return;
  }
  // The two fields split the same income: 100 000 with 40 000 exempt leaves 60 000 that would be
  // taxed.
  SetValue(NieujemnaSSER(AmountSub(FieldAmount(n), FieldAmount(zwolniony))));
}

void TSSER_StrataNiePrzypisanaDoDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* strata = s.SSER_StrataRokPodatkowy;
  TSSER_WielkoscZwolnieniaProcentowo* procent = s.SSER_WielkoscZwolnieniaProcentowo;
  // A full exemption leaves no part of the loss to count, and stopping at 100 keeps the factor
  // below from turning negative.
  if (!WypelnioneSSER(strata) || procent->Empty() || FieldAmount(strata) <= 0 ||
      procent->Value() >= 100) {
    SetEmpty(true);
    return;
  }
  // The loss is reduced in the same proportion as the income would be: with 40 per cent exempt, 6
  // 000 of a 10 000 loss is counted.
  SetValue(DoGroszySSER((1 - procent->Value() / 100) * CurrencyToExtended(FieldAmount(strata))));
}

namespace {

// The incomes and losses of both activities: the zone's part that would not
// be exempt and the other activity's.
struct TDochodyIStratySSER {
  // Kept apart from the sums because two sums of 0 look the same whether zeros were entered or
  // nothing was.
  bool Puste = true;
  Currency Dochody = 0;
  Currency Straty = 0;
};

TDochodyIStratySSER DochodyIStratySSER(TSSER& s) {
  TPoleFormularza* d1 = s.SSER_DochodJakiNiePodlegalbyZwolnieniu;
  TPoleFormularza* d2 = s.SSER_DochodInnaDzialalnosc;
  TPoleFormularza* s1 = s.SSER_StrataNiePrzypisanaDoDochodu;
  TPoleFormularza* s2 = s.SSER_StrataInnaDzialalnosc;
  // The values are matched to the members by position, so this order must follow the declaration
  // of the struct.
  return {WszystkiePusteSSER({d1, d2, s1, s2}), AmountAdd(FieldAmount(d2), FieldAmount(d1)),
          AmountAdd(FieldAmount(s2), FieldAmount(s1))};
}

}  // namespace

// Income and loss are the two sides of one balance. Incomes of 80 000 and losses of 30 000 give 50
// 000 here and 0 in the loss field; the reverse gives 0 here and 50 000 there.
void TSSER_Dochod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const TDochodyIStratySSER d = DochodyIStratySSER(SSERPolaSSER(this));
  if (d.Puste)
    SetEmpty(true);
  else
    SetValue(NieujemnaSSER(AmountSub(d.Dochody, d.Straty)));
}

void TSSER_StrataPrzedZmniejszeniamiZwiekszeniami::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const TDochodyIStratySSER d = DochodyIStratySSER(SSERPolaSSER(this));
  if (d.Puste)
    SetEmpty(true);
  else
    SetValue(NieujemnaSSER(AmountSub(d.Straty, d.Dochody)));
}

// The text contains a %f placeholder at the spot for the amount; keep it when rewording the
// message.
const char* TSSER_ppUlgaOdDochodu::KomunikatOgraniczenia() const {
  return "Kwotę ulgi od dochodu/przychodu (tj. kwotę %f zł) skorygowano do wysokości dochodu.";
}

const char* TSSER_ppOdliczeniaOdPodatku::KomunikatOgraniczenia() const {
  return "Kwotę odliczeń od podatku (tj. kwotę %f zł) skorygowano do wysokości podatku "
         "obliczonego od podstawy opodatkowania.";
}

void TSSER_UlgaOdDochodu::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_ppUlgaOdDochodu = MakeNode<TSSER_ppUlgaOdDochodu>(this, "Ulgi od dochodu/przychodu");
}

// The entered relief stays in the child field; this one takes it only up to the income, so 5 000
// entered against an income of 3 000 counts as 3 000.
void TSSER_UlgaOdDochodu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnioneSSER(SSER_ppUlgaOdDochodu)) {
    SetEmpty(true);
    return;
  }
  SetValue(
      std::min(FieldAmount(SSER_ppUlgaOdDochodu), FieldAmount(SSERPolaSSER(this).SSER_Dochod)));
}

// Without any income, loss, relief or increase there is no base at all.
void TSSER_PodstawaOpodatkowania::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* dochod_pole = s.SSER_Dochod;
  TPoleFormularza* k_pole = s.SSER_KwotaZwiekszajacaPodstOpodatkowania;
  TPoleFormularza* u_pole = s.SSER_UlgaOdDochodu;
  TPoleFormularza* s_pole = s.SSER_StrataPrzedZmniejszeniamiZwiekszeniami;
  if (WszystkiePusteSSER({dochod_pole, k_pole, u_pole, s_pole})) {
    SetEmpty(true);
    return;
  }
  const Currency dochod = FieldAmount(dochod_pole);
  const Currency k = FieldAmount(k_pole);
  const Currency u = FieldAmount(u_pole);
  const Currency strata = FieldAmount(s_pole);
  // With income the base is income less relief plus the increase: 50 000, 5 000 and 2 000 give 47
  // 000. Without income the increase must first cover the loss: 15 000 against a loss of 10 000
  // leaves 5 000, less any relief. A smaller increase gives a base of 0, and the uncovered loss
  // appears in TSSER_Strata.
  if (dochod > 0)
    SetValue(NieujemnaSSER(AmountAdd(AmountSub(dochod, u), k)));
  else if (k >= strata)
    SetValue(NieujemnaSSER(AmountSub(k, AmountAdd(u, strata))));
  else
    SetValue(0);
}

void TSSER_Strata::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* strata = s.SSER_StrataPrzedZmniejszeniamiZwiekszeniami;
  TPoleFormularza* ulga = s.SSER_UlgaOdDochodu;
  TPoleFormularza* dochod = s.SSER_Dochod;
  TPoleFormularza* zwiekszenie = s.SSER_KwotaZwiekszajacaPodstOpodatkowania;
  if (WszystkiePusteSSER({strata, ulga, dochod, zwiekszenie})) {
    SetEmpty(true);
    return;
  }
  // Relief and loss on one side, increase and income on the other: a loss of 10 000 with an
  // increase of 4 000 leaves 6 000. Where the increase or the income outweighs them, the loss is
  // 0.
  SetValue(NieujemnaSSER(AmountSub(AmountAdd(FieldAmount(ulga), FieldAmount(strata)),
                                   AmountAdd(FieldAmount(zwiekszenie), FieldAmount(dochod)))));
}

void TSSER_Podatek::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_pp1Podatek =
      MakeNode<TSSER_pp1Podatek>(this, "Oznaczenie sposobu opodatkowania (proszę wybrać z listy)");
  SSER_KwZmniejszajacaPodatek = MakeNode<TSSER_KwZmniejszajacaPodatek>(this, std::string());
}

// Unlike the tax to measure the aid, this one is in whole złoty.
void TSSER_Podatek::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPoleFormularza* podstawa = SSERPolaSSER(this).SSER_PodstawaOpodatkowania;
  if (!WypelnioneSSER(podstawa)) {
    SetEmpty(true);
    return;
  }
  const Currency p = FieldAmount(podstawa);
  // Follows its own choice of taxation and not the one made for the aid. At the flat rate a base
  // of 12 345 gives 2 345.55, rounded to 2 346.
  if (SSER_pp1Podatek->Skala->Value()) {
    Currency r = 0;
    const long double podatek = PodatekSkaliSSER(this, p, r);
    SSER_KwZmniejszajacaPodatek->SetValue(r);
    SetValue(RoundCurrencyByType(rtNearest, 1, podatek / kCurrencyUnitsPerZloty));
  } else if (SSER_pp1Podatek->Liniowy->Value()) {
    SetValue(RoundCurrencyByType(rtNearest, 1, PodatekLiniowySSER(p) / kCurrencyUnitsPerZloty));
  } else {
    // As with the tax on the zone income, an amount typed by the user survives here and a
    // calculated one does not.
    PodatekWpisywanySSER(this);
  }
}

void TSSER_OdliczeniaOdPodatku::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  SSER_ppOdliczeniaOdPodatku = MakeNode<TSSER_ppOdliczeniaOdPodatku>(this, "Odliczenia od podatku");
}

void TSSER_OdliczeniaOdPodatku::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!WypelnioneSSER(SSER_ppOdliczeniaOdPodatku)) {
    SetEmpty(true);
    return;
  }
  // Deductions cannot exceed the tax they reduce: 900 entered against a tax of 700 counts as 700.
  SetValue(std::min(FieldAmount(SSER_ppOdliczeniaOdPodatku),
                    FieldAmount(SSERPolaSSER(this).SSER_Podatek)));
}

void TSSER_PodatekPrzyUwzglZwolnien::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  // The deductions used are the limited ones, so as calculated they do not exceed the tax.
  SetAsVariant(EmptyAwareDifference(s.SSER_Podatek, {s.SSER_OdliczeniaOdPodatku}));
}

void TSSER_PodatekNaRachFunduszuStrefowego::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TSSER& s = SSERPolaSSER(this);
  TPoleFormularza* nalezny = s.SSER_NaleznyPodatek;
  TPoleFormularza* podatek = s.SSER_PodatekPrzyUwzglZwolnien;
  if (WszystkiePusteSSER({nalezny, podatek})) {
    SetEmpty(true);
    return;
  }
  // The fund receives the due tax less the tax that takes the exemptions into account: 9 500 and 2
  // 300 give 7 200. If the second is larger, nothing is due to the fund.
  SetValue(NieujemnaSSER(AmountSub(FieldAmount(nalezny), FieldAmount(podatek))));
}

// ---------------------------------------------------------------------------
// Partnerships and annexes

void TSSER_DaneSpolkiIAdresSiedziby::InitializeChilds() {
  // The block has the same five fields as a partnership block of the SSE/A, so a change of
  // captions here concerns the annex as well.
  TFormNode::InitializeChilds();
  SSER_NIPSpolki = MakeNode<TSSER_NIPSpolki>(this, "Identyfikator podatkowy NIP spółki");
  SSER_Udzial = MakeNode<TSSER_Udzial>(this, "Udział w %");
  SSER_NazwaPelnaSpolki = MakeNode<TSSER_NazwaPelnaSpolki>(this, "Nazwa pełna");
  SSER_KodStrefyDGSpolki = MakeNode<TSSER_KodStrefyDGSpolki>(
      this,
      "Kod strefy, na której terenie spółka prowadzi działalność gospodarczą na podstawie "
      "zezwolenia wydanego przed dniem 01.01.2001 r.");
  SSER_AdresSiedzibySpolki = MakeNode<TSSER_AdresSiedzibySpolki>(this, "Adres siedziby spółki");
}

namespace {

// The count takes n, or is emptied when there is none.
void IloscZalacznikowSSER(TABSLiczba* pIlosc, int n) {
  // No annexes means an empty count and not 0.
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

// The explanations of a typed count: the annexes attached differ from it,
// or none is attached although a count is typed.
TOwned<TError> KomunikatIlosciSSER(TABSLiczba* pIlosc, int pZalaczone, const std::string& pSymbol) {
  // The number attached decides the wording. Two attached with three typed gives the first text,
  // none attached with three typed gives the second. None attached with 0 typed says the same
  // thing as an empty count, so there is no message.
  std::string tekst;
  if (pZalaczone > 0)
    tekst = "Podano liczbę załączników niezgodną z ilością faktycznie załączonych " + pSymbol +
            " do tego SSE-R.";
  else if (pIlosc->Value() > 0)
    tekst = "Podano liczbę załączników " + pSymbol +
            " a faktycznie nie załączono do zestawu żadnego załącznika " + pSymbol + ".";
  else
    return nullptr;
  return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs());
}

}  // namespace

void TSSER_IloscSSEA::DoCalculate() {
  TABSLiczba::DoCalculate();
  // Counted from the list at each calculation, so annexes added or removed show up the next time
  // the form is calculated.
  IloscZalacznikowSSER(this, SSERPolaSSER(this).SSEAy->Count());
}

TOwned<TError> TSSER_IloscSSEA::ValueNotEqualMessage() {
  return KomunikatIlosciSSER(this, SSERPolaSSER(this).SSEAy->Count(), "SSE/A");
}

void TSSER_IloscSSERA::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscZalacznikowSSER(this, SSERPolaSSER(this).SSERAy->Count());
}

TOwned<TError> TSSER_IloscSSERA::ValueNotEqualMessage() {
  return KomunikatIlosciSSER(this, SSERPolaSSER(this).SSERAy->Count(), "SSE-R/A");
}

// ---------------------------------------------------------------------------
// The information

bool TSSER::PodPIT36() const {
  TPITSkala* pit = PITSkalaWezla(this);
  // An SSE-R need not belong to a scale return, and one that does may belong to another kind than
  // PIT-36; both answer false.
  return pit != nullptr && pit->JestPIT36();
}

void TSSER::RecreateZalaczniki(pugi::xml_node pNode) {
  // The inherited part of the recreation runs first, before the SSE-R's own two lists are filled.
  TZalacznikKogoData::RecreateZalaczniki(pNode);
  std::vector<pugi::xml_node> wezly;
  ZbierzWezlyZalacznikow(pNode, wezly);
  for (const pugi::xml_node& wezel : wezly) {
    const std::string_view klasa = wezel.name();
    TFormularz* zalacznik = nullptr;
    // The element name selects the annex class. Since klasa is a string_view, the comparison is by
    // text and not by address. Elements with other names leave zalacznik null and are passed over.
    if (klasa == TSSEA::StaticClass().name)
      zalacznik = SSEAy->AddSSEA();
    else if (klasa == TSSERA::StaticClass().name)
      zalacznik = SSERAy->AddSSERA();
    // A refused annex is not created and its element is not loaded.
    if (zalacznik != nullptr) zalacznik->LoadFromNode(wezel, 0);
  }
}

}  // namespace calc
