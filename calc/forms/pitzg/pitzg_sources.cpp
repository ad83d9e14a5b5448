/*
 * Builds the rows of the annex by source of income: business, personal activity, rent, rights and
 * other sources. Each section creates its nodes and then links them, so that entered amounts flow
 * through capped or summed costs into the income, and part B revenue and tax can check each other.
 * Limits on costs are applied when the costs are added up, while the entered fields keep what was
 * typed. Switches of ThisYear change some texts and decide whether certain rows are created at
 * all, so links to those rows must stand under the same switch.
 */
#include "calc/forms/pitzg/pitzg_sources.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pitzg/pitzg.h"

namespace calc {
namespace {

// These captions serve part A and part B alike, so a change of wording shows in both.
const char* const kPrzychodDzialOsob = "Przychód - działalność wykonywana osobiście ...";
const char* const kKosztyDzialOsob =
    "Koszty uzyskania przychodu - działalność wykonywana osobiście ...";
const char* const kPrzychodNajem = "Przychód - najem lub dzierżawa";
const char* const kKosztyNajem = "Koszty uzyskania przychodu - najem lub dzierżawa";
const char* const kPrzychodPrawa =
    "Przychód - prawa autorskie i inne prawa, o których mowa w art. 18 ustawy";
const char* const kPrzychodPrawa50 =
    "Przychód z tytułu praw autorskich i innych praw, do którego osoba stosuje 50% koszty "
    "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy";
const char* const kKosztyPrawa50 =
    "Koszty uzyskania przychodu, do którego osoba stosuje 50% koszty uzyskania przychodów na "
    "podstawie art. 22 ust. 9 pkt 1-3 ustawy";
const char* const kZbyciePrzychod =
    "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy - przychód";
const char* const kZbycieKoszty =
    "Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy - koszty uzyskania "
    "przychodu";
const char* const kInnePrzychod = "Pozostałe inne źródła - przychód";
const char* const kInneKoszty = "Pozostałe inne źródła - koszty uzyskania przychodu";
const char* const kNierejPrzychod =
    "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy - przychód";
const char* const kNierejKoszty =
    "Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy - koszty uzyskania "
    "przychodu";

// The tax row of other sources: 2018 speaks of income "z art. 27", 2017 of
// income "o których mowa w art. 27".
std::string PodatekInnegoZrodla(const char* pZrodlo, bool pWielka) {
  // pWielka matters only while this switch is on. With the switch off both of its values give the
  // same text.
  if (ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku)
    return std::string(pZrodlo) +
           (pWielka ? " - Podatek zapłacony za granicą od dochodów z art. 27 ust. 9 i 9a ustawy"
                    : " - podatek zapłacony za granicą od dochodów, o których mowa w art. 27 "
                      "ust. 9 i 9a ustawy");
  return std::string(pZrodlo) +
         " - podatek zapłacony za granicą od dochodów, o których mowa w art. 27 ust. 9 i 9a "
         "ustawy";
}

// The point number is joined in as digits, so the caption must be built with the same number that
// is later stored in Punkt, or caption and messages would name different points.
std::string KosztyArt13(int pPunkt) {
  return "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. "
         "13 pkt " +
         std::to_string(pPunkt) + " ustawy";
}

std::string IloscArt13(int pPunkt) {
  return "Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł przychodów "
         "wymienionych w art. 13 pkt " +
         std::to_string(pPunkt) + " ustawy";
}

}  // namespace

// ---------------------------------------------------------------------------
// Business

void TPITZG_APrzychDGArt27Ust8::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITZG* zg = PITZGWezla(this);
  const TZeznaniePITZG zeznanie = ZeznaniePITZG(this);
  // On a PITSkala return the field is in its proper place, so only annexes of the other known
  // returns are examined.
  if (zg == nullptr || zeznanie == TZeznaniePITZG::Brak || zeznanie == TZeznaniePITZG::PITSkala)
    return;
  // The three totals of the PIT-36 column come first: when one of them is filled this field stays
  // silent, and it reports only when it is filled without them.
  TDochodyZG_PIT36* kolumna = zg->PIT36;
  if (PITZGWypelniona(this) && !PITZGWypelniona(kolumna->PITZG_RazemPrzychArt27Ust8) &&
      !PITZGWypelniona(kolumna->PITZG_RazemPrzychArt27Ust9i9a) &&
      !PITZGWypelniona(kolumna->PITZG_RazemPodatekZaplaconyZaGranica))
    AddErr(errHigh, TUserMsg{KomunikatCzesciC1PITZG(), {}});
}

void TPITZG_ADochodDG::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppAPrzychDG =
      MakeNode<TPITZG_ppAPrzychDG>(this, "Przychód - pozarolnicza działalność gospodarcza");
  PITZG_ppAKosztyDG = MakeNode<TPITZG_ppAKosztyDG>(
      this, "Koszty uzyskania przychodu - pozarolnicza działalność gospodarcza");
  Przychody = {PITZG_ppAPrzychDG};
  Koszty = {PITZG_ppAKosztyDG};
}

void TPITZG_BDochodDG::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppBPrzychDG =
      MakeNode<TPITZG_ppBPrzychDG>(this, "Przychód - pozarolnicza działalność gospodarcza");
  PITZG_ppBKosztyDG = MakeNode<TPITZG_ppBKosztyDG>(
      this, "Koszty uzyskania przychodu - pozarolnicza działalność gospodarcza");
  // The computed companions are children of the income node, but they are written by the amounts.
  // Both links must be set before the first calculation, because TPITZG_KwotaZPITB uses Obliczenie
  // without a null test.
  PITZG_ppBPrzychDG->Obliczenie = MakeNode<TPITZG_ppBPrzychDGObliczenie>(this, std::string());
  PITZG_ppBKosztyDG->Obliczenie = MakeNode<TPITZG_ppBKosztyDGObliczenie>(this, std::string());
  // Only the printed positions are listed. Adding the computed companions would count the same
  // PIT/B amounts twice.
  Przychody = {PITZG_ppBPrzychDG};
  Koszty = {PITZG_ppBKosztyDG};
}

void TPITZG_DG::InitializeChilds() {
  TFormNode::InitializeChilds();
  // The row is created only in years with this switch, so other code must not rely on
  // PITZG_APrzychDGArt27Ust8 being there.
  if (ThisYear().DzialalnoscNierejestrowana)
    PITZG_APrzychDGArt27Ust8 =
        MakeNode<TPITZG_APrzychDGArt27Ust8>(this, "Przychód z art. 27 ust. 8 ustawy");
  PITZG_ADochodDG = MakeNode<TPITZG_ADochodDG>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  PITZG_BDochodDG = MakeNode<TPITZG_BDochodDG>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  PITZG_BPodatekDG = MakeNode<TPITZG_BPodatekDG>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // The income node stands for revenue and costs together: it is empty only when both are. A loss
  // is stored as 0 and still counts as income given, so the tax alone is reported only when
  // nothing was entered.
  PITZG_BDochodDG->PITZG_ppBPrzychDG->Dochod = {PITZG_BDochodDG};
  PITZG_BDochodDG->PITZG_ppBPrzychDG->Podatek = PITZG_BPodatekDG;
  PITZG_BPodatekDG->Zrodla = {PITZG_BDochodDG};
}

// ---------------------------------------------------------------------------
// Personal activity

void TPITZG_IloscPodmiotow::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoStosunkuPrawnego = AddEnum<TZJednegoStosunkuPrawnego>();
  ZJednegoStosunkuPrawnego->SetCaption("Z JEDNEGO stosunku prawnego");
  ZKilkuStosunkowPrawnych = AddEnum<TZKilkuStosunkowPrawnych>();
  ZKilkuStosunkowPrawnych->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

// The answer is asked for only once the linked costs are filled, because it decides which yearly
// limit TPITZG_KosztyArt13::PoLimicie applies to them.
void TPITZG_IloscPodmiotow::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (CheckAllErrors() && PITZGWypelniona(Koszty) && NothingChosen())
    AddErr(errLow,
           TUserMsg{"Nie określono ilości stosunków prawnych dotyczących kosztów "
                    "uzyskania przychodu z tytułu źródeł przychodów wymienionych w art. "
                    "13 pkt %s ustawy.",
                    {}},
           {std::to_string(Punkt)});
}

// Without a linked Ilosc, or without the option of several relationships chosen, the costs are
// treated as coming from one, which selects the limit for a single payer.
bool TPITZG_KosztyArt13::KilkaStosunkow() {
  return Ilosc != nullptr && Ilosc->ZKilkuStosunkowPrawnych->Value();
}

// Returns the part of the costs that may be deducted and leaves the entered value untouched. With
// a limit of 1000, for instance, 1200 gives 1000 and 900 gives 900. Empty costs give 0, so the
// caller has to test for emptiness itself.
Currency TPITZG_KosztyArt13::PoLimicie() {
  if (!PITZGWypelniona(this)) return 0;
  const TLimitPodatkowy id = KilkaStosunkow() ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                              : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
  const long double limit = GlobalSettings().LimitPodatkowy(id, RokPodatkowy());
  // A value from kBrakLimitu upwards means that no limit applies. It is tested before the
  // conversion, so that such a number never reaches ExtendedToCurrency.
  if (limit >= kBrakLimitu) return Value();
  const Currency kwota_limitu = ExtendedToCurrency(limit);
  return Value() > kwota_limitu ? kwota_limitu : Value();
}

void TPITZG_KosztyArt13::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // A cut is recognised by comparing the capped amount with the entered one, so costs exactly at
  // the limit bring no message.
  if (!PITZGWypelniona(this) || PoLimicie() == Value()) return;
  const bool kilka = KilkaStosunkow();
  // This repeats the choice made in PoLimicie. The two must stay alike, or the message would quote
  // a limit other than the one applied.
  const TLimitPodatkowy id = kilka ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                   : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
  // Both texts take their arguments in the same order: the point of art. 13, the entered amount
  // and the limit. A reworded variant has to keep that order.
  AddErr(errInfo,
         TUserMsg{kilka ? "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 "
                          "pkt %s ustawy (tj. kwotę %m) ograniczono do przysługującego limitu "
                          "kosztów w wysokości %s zł."
                        : "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego "
                          "art. 13 pkt %s ustawy (tj. kwotę %m) ograniczono do przysługującego "
                          "limitu kosztów w wysokości %s zł.",
                  {}},
         {std::to_string(Punkt), TFormatArg::Amount(Value()),
          GlobalSettings().LimitPodatkowyAsText(id, RokPodatkowy())});
}

// The limit is applied to each point of art. 13 separately and not to the total. With a limit of
// 1000, costs of 1200 for point 5, 800 for point 7 and 300 of uncapped costs give 1000 + 800 + 300
// = 2100.
void TPITZG_KosztyDzialOsob::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  bool wypelnione = PITZGWypelniona(Pozostale);
  Currency suma = FieldAmount(Pozostale);
  for (TPITZG_KosztyArt13* koszty : Ograniczone) {
    wypelnione = wypelnione || PITZGWypelniona(koszty);
    suma = AmountAdd(suma, koszty->PoLimicie());
  }
  // The flag is kept apart from the sum so that entered zeros give 0, while untouched fields give
  // an empty position.
  if (wypelnione)
    SetValue(suma);
  else
    SetEmpty(true);
}

// Writes the same InitializeChilds for part A and part B, with X pasted into class and member
// names, so both parts must declare matching members. The loop links each cost with its count of
// relationships in both directions and adds it to Ograniczone. The variable punkt runs 5, 7, 9
// alongside the pairs, so their order in punkty must match these numbers. Only the summed cost
// node goes into Koszty; listing the single costs as well would deduct them twice and pass over
// the limit.
#define VAXO_PITZG_CZESC_DZIALOSOB(X)                                                                \
  void TPITZG_##X##DochodDzialOsob::InitializeChilds() {                                             \
    TPITZG_DochodZPary::InitializeChilds();                                                          \
    PITZG_pp##X##PrzychDzialOsob =                                                                   \
        MakeNode<TPITZG_pp##X##PrzychDzialOsob>(this, kPrzychodDzialOsob);                           \
    PITZG_pp##X##KosztyDzialOsob =                                                                   \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob>(this, kKosztyDzialOsob);                             \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm =                                                \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm>(this, IloscArt13(5));             \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw =                                                       \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw>(this, KosztyArt13(5));                   \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm =                                                \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm>(this, IloscArt13(7));             \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw =                                                       \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw>(this, KosztyArt13(7));                   \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm =                                                \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm>(this, IloscArt13(9));             \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw =                                                       \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw>(this, KosztyArt13(9));                   \
    PITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw =                                                 \
        MakeNode<TPITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw>(                                   \
            this,                                                                                    \
            "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w " \
            "art. 13 pkt 2, 4, 6 i 8 ustawy");                                                       \
    const std::pair<TPITZG_IloscPodmiotow*, TPITZG_KosztyArt13*> punkty[] = {                        \
        {PITZG_pp##X##KosztyDzialOsob_Art13Pkt5IloscPodm,                                            \
         PITZG_pp##X##KosztyDzialOsob_Art13Pkt5Kw},                                                  \
        {PITZG_pp##X##KosztyDzialOsob_Art13Pkt7IloscPodm,                                            \
         PITZG_pp##X##KosztyDzialOsob_Art13Pkt7Kw},                                                  \
        {PITZG_pp##X##KosztyDzialOsob_Art13Pkt9IloscPodm,                                            \
         PITZG_pp##X##KosztyDzialOsob_Art13Pkt9Kw}};                                                 \
    int punkt = 5;                                                                                   \
    for (const auto& [ilosc, koszty] : punkty) {                                                     \
      ilosc->Koszty = koszty;                                                                        \
      ilosc->Punkt = punkt;                                                                          \
      koszty->Ilosc = ilosc;                                                                         \
      koszty->Punkt = punkt;                                                                         \
      PITZG_pp##X##KosztyDzialOsob->Ograniczone.push_back(koszty);                                   \
      punkt += 2;                                                                                    \
    }                                                                                                \
    PITZG_pp##X##KosztyDzialOsob->Pozostale = PITZG_pp##X##KosztyDzialOsob_Art13Pkt2i4i6i8Kw;        \
    Przychody = {PITZG_pp##X##PrzychDzialOsob};                                                      \
    Koszty = {PITZG_pp##X##KosztyDzialOsob};                                                         \
  }

VAXO_PITZG_CZESC_DZIALOSOB(A)
VAXO_PITZG_CZESC_DZIALOSOB(B)
#undef VAXO_PITZG_CZESC_DZIALOSOB

void TPITZG_DzialOsob::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_ADochodDzialOsob =
      MakeNode<TPITZG_ADochodDzialOsob>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  PITZG_BDochodDzialOsob =
      MakeNode<TPITZG_BDochodDzialOsob>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  PITZG_BPodatekDzialOsob =
      MakeNode<TPITZG_BPodatekDzialOsob>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // The two links work in opposite directions: the revenue reports tax given without income, and
  // the tax asks for itself when income is given without it. Part A has no tax row, so it is not
  // linked.
  PITZG_BDochodDzialOsob->PITZG_ppBPrzychDzialOsob->Dochod = {PITZG_BDochodDzialOsob};
  PITZG_BDochodDzialOsob->PITZG_ppBPrzychDzialOsob->Podatek = PITZG_BPodatekDzialOsob;
  PITZG_BPodatekDzialOsob->Zrodla = {PITZG_BDochodDzialOsob};
}

// ---------------------------------------------------------------------------
// Rent

void TPITZG_Najem::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_ADochodNajem =
      MakeNode<TPITZG_ADochodNajem>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  // The amounts are created under their income node and not under the section, which is why the
  // lists of that income are filled here.
  PITZG_ppAPrzychNajem = MakeNode<TPITZG_ppAPrzychNajem>(PITZG_ADochodNajem, kPrzychodNajem);
  PITZG_ppAKosztyNajem = MakeNode<TPITZG_ppAKosztyNajem>(PITZG_ADochodNajem, kKosztyNajem);
  PITZG_BDochodNajem =
      MakeNode<TPITZG_BDochodNajem>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  PITZG_ppBPrzychNajem = MakeNode<TPITZG_ppBPrzychNajem>(PITZG_BDochodNajem, kPrzychodNajem);
  PITZG_ppBKosztyNajem = MakeNode<TPITZG_ppBKosztyNajem>(PITZG_BDochodNajem, kKosztyNajem);
  PITZG_BPodatekNajem =
      MakeNode<TPITZG_BPodatekNajem>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // Links are set once all the nodes exist. A list filled earlier would have stored pointers to
  // nodes not yet made.
  PITZG_ADochodNajem->Przychody = {PITZG_ppAPrzychNajem};
  PITZG_ADochodNajem->Koszty = {PITZG_ppAKosztyNajem};
  PITZG_BDochodNajem->Przychody = {PITZG_ppBPrzychNajem};
  PITZG_BDochodNajem->Koszty = {PITZG_ppBKosztyNajem};
  PITZG_ppBPrzychNajem->Dochod = {PITZG_BDochodNajem};
  PITZG_ppBPrzychNajem->Podatek = PITZG_BPodatekNajem;
  PITZG_BPodatekNajem->Zrodla = {PITZG_BDochodNajem};
}

// ---------------------------------------------------------------------------
// Rights

void TPITZG_KosztyPrawa50Proc::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  SprawdzLimit50ProcPITZG(this);
}

// Rodzic and Oswiadczenie are used without a null test, so the section must link both before the
// first calculation.
void TPITZG_KwotaArt27g::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // While the declaration is ticked the whole position qualifies, so its value is copied as it is,
  // and an empty Rodzic makes this field empty too.
  if (Oswiadczenie->Value()) {
    SetAsVariant(Rodzic->AsVariant());
    return;
  }
  // An input field now: only what the user typed stays.
  SetIsResultField(false);
  // Removes the copy left from when the declaration was ticked. With Rodzic at 500 the field held
  // 500; after unticking it becomes empty, whereas an amount last set by something other than the
  // calculation is kept.
  if (LastUpdateBy() == lubCalculations && !Empty()) SetEmpty(true);
  SetIsResultField(false);
}

void TPITZG_KwotaArt27g::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The amount is a part of Rodzic, so it may equal it but not exceed it: 500 of 500 passes and
  // 600 of 500 is reported.
  if (PITZGWypelniona(this) && Value() > FieldAmount(Rodzic))
    AddErr(errMid, TUserMsg{"Kwota z poz. %s nie może być wyższa od kwoty z poz. %s.", {}},
           {NumerPola(), Rodzic->NumerPola()});
}

void TPITZG_ADochodPrawa::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppAPrzychPrawa = MakeNode<TPITZG_ppAPrzychPrawa>(this, kPrzychodPrawa);
  // The caption quotes the position number of the revenue, so the revenue node has to be created
  // first.
  PITZG_ppAKosztyPrawa = MakeNode<TPITZG_ppAKosztyPrawa>(
      this, "Koszty uzyskania przychodu z poz." + PITZG_ppAPrzychPrawa->NumerPola());
  PITZG_ppAPrzychPrawa50ProcKoszty =
      MakeNode<TPITZG_ppAPrzychPrawa50ProcKoszty>(this, kPrzychodPrawa50);
  PITZG_ppAKosztyPrawa50Proc = MakeNode<TPITZG_ppAKosztyPrawa50Proc>(this, kKosztyPrawa50);
  // Both kinds of rights are netted together, not pair by pair. Revenues of 100 and 200 with costs
  // of 150 and 50 give 300 − 200 = 100, so a loss on one kind lowers the income from the other.
  Przychody = {PITZG_ppAPrzychPrawa, PITZG_ppAPrzychPrawa50ProcKoszty};
  Koszty = {PITZG_ppAKosztyPrawa, PITZG_ppAKosztyPrawa50Proc};
}

void TPITZG_BDochodPrawa::InitializeChilds() {
  TPITZG_DochodZPary::InitializeChilds();
  PITZG_ppBPrzychPrawa = MakeNode<TPITZG_ppBPrzychPrawa>(this, kPrzychodPrawa);
  // Each amount for the relief is a child of the position it is a part of, so that position must
  // be created before it.
  PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn = MakeNode<TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn>(
      PITZG_ppBPrzychPrawa,
      "Kwota przychodu (dot. praw autorskich i innych praw, o których mowa w art. 18 ustawy) "
      "umożliwiająca obliczenie ulgi, o której mowa w art. 27g ustawy");
  PITZG_ppBKosztyPrawa = MakeNode<TPITZG_ppBKosztyPrawa>(
      this, "Koszty uzyskania przychodu z poz. " + PITZG_ppBPrzychPrawa->NumerPola());
  PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn = MakeNode<TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn>(
      PITZG_ppBKosztyPrawa,
      "Kwota kosztów (dot. praw autorskich i innych praw, o których mowa w art. 18 ustawy) "
      "umożliwiająca obliczenie ulgi, o której mowa w art. 27g ustawy");
  PITZG_ppBPrzychPrawa50ProcKoszty =
      MakeNode<TPITZG_ppBPrzychPrawa50ProcKoszty>(this, kPrzychodPrawa50);
  PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn =
      MakeNode<TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn>(
          PITZG_ppBPrzychPrawa50ProcKoszty,
          "Kwota przychodu (dot. praw autorskich i innych praw, do których osoba stosuje 50% "
          "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy) umożliwiająca "
          "obliczenie ulgi, o której mowa w art. 27g ustawy");
  PITZG_ppBKosztyPrawa50Proc = MakeNode<TPITZG_ppBKosztyPrawa50Proc>(this, kKosztyPrawa50);
  PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn =
      MakeNode<TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn>(
          PITZG_ppBKosztyPrawa50Proc,
          "Kwota kosztów (dot. praw autorskich i innych praw, do których osoba stosuje 50% "
          "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy) umożliwiająca "
          "obliczenie ulgi, o której mowa w art. 27g ustawy");
  // Rodzic serves twice: it is the value copied while the declaration is ticked and the upper
  // bound in the check. It must therefore be the very position the amount is a part of.
  PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn->Rodzic = PITZG_ppBPrzychPrawa;
  PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn->Rodzic = PITZG_ppBKosztyPrawa;
  PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn->Rodzic = PITZG_ppBPrzychPrawa50ProcKoszty;
  PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn->Rodzic = PITZG_ppBKosztyPrawa50Proc;
  // The relief amounts are left out, because they are already contained in the listed positions
  // and would be counted twice.
  Przychody = {PITZG_ppBPrzychPrawa, PITZG_ppBPrzychPrawa50ProcKoszty};
  Koszty = {PITZG_ppBKosztyPrawa, PITZG_ppBKosztyPrawa50Proc};
}

// Carries the state of one copy over to the declaration and to the other copy. Setting a target
// can lead back here through its own setter, and the FPrzekazywanie flag ends such a call at once;
// without it the copies would call each other without end.
void TPITZG_KopiaOswiadczeniaArt27g::Przekaz() {
  if (FPrzekazywanie) return;
  // The cast is unchecked, so a copy may be created only directly under the declaration, as the
  // declaration's own InitializeChilds does.
  auto* oswiadczenie =
      static_cast<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn*>(Parent());
  FPrzekazywanie = true;
  for (TPFLogiczne* cel : {static_cast<TPFLogiczne*>(oswiadczenie),
                           static_cast<TPFLogiczne*>(oswiadczenie->Kopia_dochod),
                           static_cast<TPFLogiczne*>(oswiadczenie->Kopia_podatek)}) {
    // The node that started the transfer is passed over, and so is a copy that has not been
    // created yet.
    if (cel == this || cel == nullptr) continue;
    auto* kopia = dynamic_cast<TPITZG_KopiaOswiadczeniaArt27g*>(cel);
    // The receiving copy is flagged too, so that its setter stores the value without starting a
    // transfer of its own.
    if (kopia != nullptr) kopia->FPrzekazywanie = true;
    // Empty is passed on as empty and not as false. A target that already agrees is not written
    // again, which spares it a needless change.
    if (GetIsEmptyWithoutCalculation()) {
      if (!cel->GetIsEmptyWithoutCalculation()) cel->SetEmpty(true);
    } else if (cel->GetIsEmptyWithoutCalculation() || cel->RawValue() != RawValue()) {
      cel->SetValue(RawValue());
    }
    if (kopia != nullptr) kopia->FPrzekazywanie = false;
  }
  FPrzekazywanie = false;
}

void TPITZG_KopiaOswiadczeniaArt27g::SetValue(bool Value) {
  // The value is stored first, because Przekaz reads the state back from this node and would
  // otherwise pass on the old one.
  TPFLogiczne::SetValue(Value);
  Przekaz();
}

void TPITZG_KopiaOswiadczeniaArt27g::SetEmpty(bool Value) {
  // As with SetValue, the state must be stored before Przekaz reads it.
  TPFLogiczne::SetEmpty(Value);
  Przekaz();
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::InitializeChilds() {
  TPFLogiczne::InitializeChilds();
  // Both copies take the caption the declaration has at this moment; nothing here carries over a
  // later change of it.
  Kopia_dochod =
      MakeNode<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod>(this, Caption());
  Kopia_podatek =
      MakeNode<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek>(this, Caption());
}

void TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn::DoCalculate() {
  TPFLogiczne::DoCalculate();
  // A ticked declaration needs no work here, since each amount copies its Rodzic in its own
  // DoCalculate. An unticked one opens the linked amounts for typing.
  if (Value()) return;
  for (TPITZG_KwotaArt27g* kwota : Kwoty) kwota->SetIsResultField(false);
}

void TPITZG_Prawa::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITZG_ADochodPrawa =
      MakeNode<TPITZG_ADochodPrawa>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  PITZG_BDochodPrawa =
      MakeNode<TPITZG_BDochodPrawa>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  PITZG_BPodatekPrawa =
      MakeNode<TPITZG_BPodatekPrawa>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  // This amount hangs under the tax and not under the part B income, so it has to be linked here
  // and not in TPITZG_BDochodPrawa.
  PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn = MakeNode<TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn>(
      PITZG_BPodatekPrawa,
      "Kwota podatku od dochodu umożliwiającego obliczenie ulgi, o której mowa w art. 27g "
      "ustawy");
  PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn =
      MakeNode<TPITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn>(
          this,
          "Cały dochód i podatek zapłacony za granicą z tego tytułu umożliwia obliczenie ulgi, o "
          "której mowa w art. 27g ustawy");
  PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn->Rodzic = PITZG_BPodatekPrawa;
  TPITZG_BDochodPrawa* b = PITZG_BDochodPrawa;
  auto* oswiadczenie = PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn;
  // The list holds the four amounts of the part B income and the one of the tax. A relief amount
  // missing from it would get no Oswiadczenie from the loop below, and its calculation would then
  // use an unset pointer.
  oswiadczenie->Kwoty = {
      b->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn, b->PITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn,
      b->PITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn,
      b->PITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn, PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn};
  for (TPITZG_KwotaArt27g* kwota : oswiadczenie->Kwoty) kwota->Oswiadczenie = oswiadczenie;
  // Only the first revenue carries the check, with the whole income behind it. Revenue with 50%
  // costs therefore also counts as income, and the message appears once.
  b->PITZG_ppBPrzychPrawa->Dochod = {b};
  b->PITZG_ppBPrzychPrawa->Podatek = PITZG_BPodatekPrawa;
  PITZG_BPodatekPrawa->Zrodla = {b};
}

// ---------------------------------------------------------------------------
// Other sources

void TPITZG_DochodInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  bool wypelnione = false;
  Currency suma = 0;
  for (TPoleFormularza* emerytura : Emerytury) {
    wypelnione = wypelnione || PITZGWypelniona(emerytura);
    suma = AmountAdd(suma, FieldAmount(emerytura));
  }
  for (const auto& [przychod, koszty] : Pary) {
    // A pair that ends in a loss still marks the income as filled, so the result is then 0 and not
    // empty.
    wypelnione = wypelnione || PITZGWypelniona(przychod) || PITZGWypelniona(koszty);
    const Currency dochod = AmountSub(FieldAmount(przychod), FieldAmount(koszty));
    if (dochod > 0) suma = AmountAdd(suma, dochod);
  }
  if (wypelnione)
    SetValue(suma);
  else
    SetEmpty(true);
}

void TPITZG_InneZrodlaIEmer::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Read once, so that creating the rows of unregistered activity and linking them further down
  // depend on the same answer.
  const bool nierejestrowana = ThisYear().DzialalnoscNierejestrowana;
  PITZG_ADochodInneZrodlaIEmer =
      MakeNode<TPITZG_ADochodInneZrodlaIEmer>(this, PodpisWierszaPITZG(TWierszPITZG::DochodA));
  // The plain pointer serves only as the parent of the new nodes; the links below use the typed
  // member.
  TFormNode* a = PITZG_ADochodInneZrodlaIEmer;
  PITZG_pp1APrzychEmer =
      MakeNode<TPITZG_pp1APrzychEmer>(a, "Emerytury - renty zagraniczne - przychód");
  PITZG_pp4AInneZrodla = MakeNode<TPITZG_pp4AInneZrodla>(a, kZbyciePrzychod);
  PITZG_pp5AInneZrodla = MakeNode<TPITZG_pp5AInneZrodla>(a, kZbycieKoszty);
  PITZG_pp6AInneZrodla = MakeNode<TPITZG_pp6AInneZrodla>(a, kInnePrzychod);
  PITZG_pp7AInneZrodla = MakeNode<TPITZG_pp7AInneZrodla>(a, kInneKoszty);
  if (nierejestrowana) {
    PITZG_pp9AInneZrodla = MakeNode<TPITZG_pp9AInneZrodla>(a, kNierejPrzychod);
    PITZG_pp10AInneZrodla = MakeNode<TPITZG_pp10AInneZrodla>(a, kNierejKoszty);
  }
  PITZG_BDochodInneZrodlaIEmer =
      MakeNode<TPITZG_BDochodInneZrodlaIEmer>(this, PodpisWierszaPITZG(TWierszPITZG::DochodB));
  TFormNode* b = PITZG_BDochodInneZrodlaIEmer;
  // Part B splits pensions into two positions where part A has one, and both share the single
  // pension tax row.
  PITZG_pp1BPrzychEmer = MakeNode<TPITZG_pp1BPrzychEmer>(
      b,
      "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy (prawo "
      "do emer. - renty i obowiązek podatkowy istniały w dniu 1 stycznia 1992 r. lub po tym "
      "dniu) (wybierz właściwe podpole)");
  PITZG_pp2BPrzychEmer = MakeNode<TPITZG_pp2BPrzychEmer>(
      b,
      "Emerytury - renty zagraniczne, do których nie stosuje się art. 55 ust. 6 ustawy (prawo "
      "do emer. - renty i obowiązek podatkowy istniały przed dniem 1 stycznia 1992 r.) (wybierz "
      "właściwe podpole)");
  PITZG_pp5BInneZrodla = MakeNode<TPITZG_pp5BInneZrodla>(b, kZbyciePrzychod);
  PITZG_pp6BInneZrodla = MakeNode<TPITZG_pp6BInneZrodla>(b, kZbycieKoszty);
  PITZG_pp7BInneZrodla = MakeNode<TPITZG_pp7BInneZrodla>(b, kInnePrzychod);
  PITZG_pp8BInneZrodla = MakeNode<TPITZG_pp8BInneZrodla>(b, kInneKoszty);
  if (nierejestrowana) {
    PITZG_pp9BInneZrodla = MakeNode<TPITZG_pp9BInneZrodla>(b, kNierejPrzychod);
    PITZG_pp10BInneZrodla = MakeNode<TPITZG_pp10BInneZrodla>(b, kNierejKoszty);
  }
  PITZG_PodatekInneZrodlaIEmer =
      MakeNode<TPITZG_PodatekInneZrodlaIEmer>(this, PodpisWierszaPITZG(TWierszPITZG::PodatekB));
  TFormNode* podatek = PITZG_PodatekInneZrodlaIEmer;
  // The tax rows follow the sources: pensions, sale of goods, other sources and, where present,
  // unregistered activity. They are children of the total that adds them up.
  PITZG_pp1PodatekEmerytury = MakeNode<TPITZG_pp1PodatekEmerytury>(
      podatek, PodatekInnegoZrodla("Emerytury - renty zagraniczne", true));
  PITZG_pp2PodatekOdplatneZbycie = MakeNode<TPITZG_pp2PodatekOdplatneZbycie>(
      podatek,
      PodatekInnegoZrodla("Odpłatne zbycie rzeczy określonych w art. 10 ust. 1 pkt 8 lit. d ustawy",
                          true));
  PITZG_pp3PodatekInneZrodla = MakeNode<TPITZG_pp3PodatekInneZrodla>(
      podatek, PodatekInnegoZrodla("Pozostałe inne źródła", true));
  if (nierejestrowana)
    PITZG_pp4PodatekDzialNierejestrArt20Ust1ba =
        MakeNode<TPITZG_pp4PodatekDzialNierejestrArt20Ust1ba>(
            podatek,
            PodatekInnegoZrodla("Działalność nierejestrowana, określona w art. 20 ust. 1ba ustawy",
                                false));

  // From here on the nodes are only linked. In Pary the revenue comes first and the costs second;
  // swapping them would turn an income into a loss and drop it from the sum.
  PITZG_ADochodInneZrodlaIEmer->Emerytury = {PITZG_pp1APrzychEmer};
  PITZG_ADochodInneZrodlaIEmer->Pary = {{PITZG_pp4AInneZrodla, PITZG_pp5AInneZrodla},
                                        {PITZG_pp6AInneZrodla, PITZG_pp7AInneZrodla}};
  PITZG_BDochodInneZrodlaIEmer->Emerytury = {PITZG_pp1BPrzychEmer, PITZG_pp2BPrzychEmer};
  PITZG_BDochodInneZrodlaIEmer->Pary = {{PITZG_pp5BInneZrodla, PITZG_pp6BInneZrodla},
                                        {PITZG_pp7BInneZrodla, PITZG_pp8BInneZrodla}};
  // Only the tax rows that exist in every year are listed here; the row that depends on the switch
  // is appended below.
  PITZG_PodatekInneZrodlaIEmer->Skladniki = {
      PITZG_pp1PodatekEmerytury, PITZG_pp2PodatekOdplatneZbycie, PITZG_pp3PodatekInneZrodla};
  // Dochod lists the entered fields of one source and not the common income, which covers all
  // sources. With the common income, revenue from a sale would hide the fact that pension tax was
  // given without a pension. The field lists itself too, because it is part of its own source.
  PITZG_pp1BPrzychEmer->Dochod = {PITZG_pp1BPrzychEmer, PITZG_pp2BPrzychEmer};
  PITZG_pp1BPrzychEmer->Podatek = PITZG_pp1PodatekEmerytury;
  PITZG_pp5BInneZrodla->Dochod = {PITZG_pp5BInneZrodla, PITZG_pp6BInneZrodla};
  PITZG_pp5BInneZrodla->Podatek = PITZG_pp2PodatekOdplatneZbycie;
  PITZG_pp7BInneZrodla->Dochod = {PITZG_pp7BInneZrodla, PITZG_pp8BInneZrodla};
  PITZG_pp7BInneZrodla->Podatek = PITZG_pp3PodatekInneZrodla;
  // Each tax is asked for only by the fields of its own source, so a filled pension does not call
  // for tax on a sale.
  PITZG_pp1PodatekEmerytury->Zrodla = {PITZG_pp1BPrzychEmer, PITZG_pp2BPrzychEmer};
  PITZG_pp2PodatekOdplatneZbycie->Zrodla = {PITZG_pp5BInneZrodla, PITZG_pp6BInneZrodla};
  PITZG_pp3PodatekInneZrodla->Zrodla = {PITZG_pp7BInneZrodla, PITZG_pp8BInneZrodla};
  // These nodes exist only under the switch. Appending them without it would put null pointers
  // into lists whose entries are read without a test, as when SumaPol adds up the components.
  if (nierejestrowana) {
    PITZG_ADochodInneZrodlaIEmer->Pary.emplace_back(PITZG_pp9AInneZrodla, PITZG_pp10AInneZrodla);
    PITZG_BDochodInneZrodlaIEmer->Pary.emplace_back(PITZG_pp9BInneZrodla, PITZG_pp10BInneZrodla);
    PITZG_PodatekInneZrodlaIEmer->Skladniki.push_back(PITZG_pp4PodatekDzialNierejestrArt20Ust1ba);
    PITZG_pp9BInneZrodla->Dochod = {PITZG_pp9BInneZrodla, PITZG_pp10BInneZrodla};
    PITZG_pp9BInneZrodla->Podatek = PITZG_pp4PodatekDzialNierejestrArt20Ust1ba;
  }
}

}  // namespace calc
