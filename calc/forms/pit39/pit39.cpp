/*
 * Works out the PIT-39 return: the income or loss from the sale of property and property rights,
 * the housing relief, the 19 % tax with the tax paid abroad set off, and the flat-rate taxes, down
 * to the amount to pay. TPIT39::InitializeChilds builds the tree of positions; each position then
 * finds the return through PIT39Wezla and reads the other positions by pointer, so the return is
 * the state they share. Polish and PIT/ZG amounts are summed into revenue, costs and write-offs,
 * which lead to income, exempt part, tax base, tax and tax due. The flat-rate taxes form a
 * separate branch that joins only in the last sum. An empty position and one holding 0 mean
 * different things throughout, and many branches exist to keep the two apart.
 */
#include "calc/forms/pit39/pit39.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/common/capped_amount.h"
#include "calc/forms/common/flat_return_parts.h"
#include "calc/forms/common/position_number_hook.h"

namespace calc {
namespace {

// Shared by the two branches of the housing relief in which the expenses exceed the revenue, so
// the user reads the same text whether or not there is income to exempt.
constexpr const char* kWydatkiDoPrzychodu =
    "Wydatki poniesione na własne cele mieszkaniowe uwzględniono do wysokości przychodu z "
    "odpłatnego zbycia nieruchomości i praw majątkowych - przy obliczaniu dochodu zwolnionego "
    "na podstawie art. 21 ust. 1 pkt 131 ustawy.";

// An amount in złoty (as extended) of the value, rounded to grosze half
// away from zero.
Currency Grosze(long double pZlote) { return RoundCurrencyByType(rtNearest, 0.01, pZlote); }

}  // namespace

// Accepts a null node and gives nullptr for it, so a caller has only the result to test.
TPIT39* PIT39Wezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT39>() : nullptr;
}

// ---------------------------------------------------------------------------
// Amounts the PIT/ZG annexes bring in

void TPIT39_KwotaZPITZG::DoCalculate() {
  // The inherited calculation runs first, as in every DoCalculate here, so that the value set by
  // the position itself is the one that stands.
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  if (pit == nullptr) return;
  // A pointer to member chooses the column, so one summation serves all four kinds of amount. It
  // starts at the tax column, which is why the Podatek case has nothing to assign and the pointer
  // is never left unset.
  TKolumnaPITZG kolumna = &TZapytaniaPITZGKapitalowe::PodatekNieruchomosci;
  switch (Kolumna()) {
    case TKolumna::Przychod:
      kolumna = &TZapytaniaPITZGKapitalowe::PrzychodNieruchomosci;
      break;
    case TKolumna::Koszty:
      kolumna = &TZapytaniaPITZGKapitalowe::KosztyNieruchomosci;
      break;
    case TKolumna::Odpisy:
      kolumna = &TZapytaniaPITZGKapitalowe::OdpisyNieruchomosci;
      break;
    case TKolumna::Podatek:
      break;
  }
  SetAsVariant(SumaKolumnyPITZG(pit->PIT39_VaxoZG, kolumna));
}

// Uses the same PIT/ZG list and the same Kolumna() as DoCalculate, so the message concerns the
// very amount computed there. Outside a PIT-39 there is no list to compare with and no error is
// returned.
TOwned<TError> TPIT39_KwotaZPITZG::ValueNotEqualMessage() {
  TPIT39* pit = PIT39Wezla(this);
  if (pit == nullptr) return nullptr;
  return RozbieznoscKwotyPITZG(this, pit->PIT39_VaxoZG, Kolumna());
}

// ---------------------------------------------------------------------------
// Revenue, costs and write-offs

void TPIT39_ppPrzychod::DoCheckErrors() {
  TPrzychody::DoCheckErrors();
  TPIT39* pit = PIT39Wezla(this);
  // Only an empty revenue is questioned. A typed 0,00 counts as filled in and silences the
  // message, which is what the text asks the user to enter.
  if (pit == nullptr || !CheckAllErrors() || !Empty()) return;
  // Costs are looked at before write-offs, so when both are filled in the user gets one message
  // about the missing revenue, not two.
  if (!pit->PIT39_Koszty->PIT39_ppKoszty->Empty())
    AddErr(errLow, TUserMsg{"Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. "
                            "Jeśli przychodu nie było, wpisz 0,00.",
                            {}});
  else if (!pit->PIT39_SumaOdpisowAmortyzacyjnych->PIT39_ppSumaOdpisowAmortyzacyjnych->Empty())
    AddErr(errLow, TUserMsg{"Podano sumę odpisów amortyzacyjnych a nie podano kwoty przychodu. "
                            "Jeśli przychodu nie było, wpisz 0,00.",
                            {}});
}

// The counterpart of the revenue check: revenue of 300 000 with empty costs is reported, while
// both left empty is not. Write-offs play no part here.
void TPIT39_ppKoszty::DoCheckErrors() {
  TKoszty::DoCheckErrors();
  TPIT39* pit = PIT39Wezla(this);
  if (pit == nullptr || !CheckAllErrors() || !Empty()) return;
  if (!pit->PIT39_Przychod->PIT39_ppPrzychod->Empty())
    AddErr(errLow, TUserMsg{"Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. "
                            "Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00.",
                            {}});
}

// The Polish and the foreign part are separate children because the checks read the Polish one and
// the limit on the foreign tax reads the foreign one. Those readers follow the pointers without a
// null test, so both must be made here.
void TPIT39_Przychod::InitializeChilds() {
  TPIT39_SumaPodpozycji::InitializeChilds();
  PIT39_ppPrzychod = MakeNode<TPIT39_ppPrzychod>(this, "Przychód (uzyskany w Polsce)");
  PIT39_ppPrzychodZZagranicy = MakeNode<TPIT39_ppPrzychodZZagranicy>(
      this,
      "Przychód uzyskany z zagranicy, o którym mowa w art. 30e ust. 8 i 9 ustawy wykazany w "
      "informacji PIT/ZG");
}

void TPIT39_Koszty::InitializeChilds() {
  TPIT39_SumaPodpozycji::InitializeChilds();
  PIT39_ppKoszty = MakeNode<TPIT39_ppKoszty>(this, "Koszty uzyskania przychodów (w Polsce)");
  PIT39_ppKosztyZZagranicy = MakeNode<TPIT39_ppKosztyZZagranicy>(
      this,
      "Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30e ust. 8 i 9 ustawy "
      "wykazanych w informacji PIT/ZG");
}

void TPIT39_SumaOdpisowAmortyzacyjnych::InitializeChilds() {
  TPIT39_SumaPodpozycji::InitializeChilds();
  PIT39_ppSumaOdpisowAmortyzacyjnych = MakeNode<TPIT39_ppSumaOdpisowAmortyzacyjnych>(
      this, "Suma odpisów amortyzacyjnych (ze źródeł w Polsce)");
  // Kept apart from the Polish write-offs because the limit on the tax paid abroad needs the
  // foreign income alone.
  PIT39_ppSumaOdpisowAmortyzacyjnychZagranica =
      MakeNode<TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica>(
          this,
          "Suma odpisów amortyzacyjnych od źródła przychodu z zagranicy wykazana w informacji "
          "PIT/ZG");
}

// ---------------------------------------------------------------------------
// Income, the housing relief and the tax of art. 30e

void TPIT39_Dochod::DoCalculate() {
  TDochod::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPFKwotowe* przychod = pit->PIT39_Przychod;
  TPFKwotowe* koszty = pit->PIT39_Koszty;
  TPFKwotowe* odpisy = pit->PIT39_SumaOdpisowAmortyzacyjnych;
  // One filled position of the three is enough for a result; with none there is nothing to
  // declare, and the income stays empty instead of showing 0.
  if (przychod->Empty() && koszty->Empty() && odpisy->Empty()) {
    SetEmpty(true);
    return;
  }
  // Revenue of 300 000, costs of 250 000 and write-offs of 20 000 give an income of 70 000.
  const Currency v =
      AmountAdd(AmountSub(FieldAmount(przychod), FieldAmount(koszty)), FieldAmount(odpisy));
  // Breaking even counts as an income of 0. A negative result is left to TPIT39_Strata, which in
  // turn stays empty at exactly zero, so the two conditions have to be changed together.
  if (v >= 0)
    SetValue(v);
  else
    SetEmpty(true);
}

void TPIT39_Strata::DoCalculate() {
  TStrata::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPFKwotowe* przychod = pit->PIT39_Przychod;
  TPFKwotowe* koszty = pit->PIT39_Koszty;
  TPFKwotowe* odpisy = pit->PIT39_SumaOdpisowAmortyzacyjnych;
  // The write-offs raise the income (23 = 20 − 21 + 22), so they lower the
  // loss alike: a sale shows an income or a loss, never both.
  const Currency strata =
      AmountSub(AmountSub(FieldAmount(koszty), FieldAmount(przychod)), FieldAmount(odpisy));
  // Write-offs alone cannot produce a loss, so they are not asked about here. Revenue of 200 000,
  // costs of 250 000 and write-offs of 20 000 give a loss of 30 000; with write-offs of 50 000 the
  // result is 0, the loss stays empty and the income shows 0.
  if ((przychod->Empty() && koszty->Empty()) || strata <= 0)
    SetEmpty(true);
  else
    SetValue(strata);
}

void TPIT39_DochodZwolnionyArt21Ust1Pkt131::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT39_ppWlasneCeleMieszkaniowe = MakeNode<TPIT39_ppWlasneCeleMieszkaniowe>(
      this,
      "Wydatki poniesione na własne cele mieszkaniowe od dnia odpłatnego zbycia, nie później niż "
      "w okresie dwóch lat od końca roku podatkowego, w którym nastąpiło odpłatne zbycie "
      "(wydatki za kwotę przychodu uzyskanego ze zbycia tej nieruchomości lub tego prawa "
      "majątkowego)");
}

// The exempt amount is income × expenses / revenue: an income of 100 000, expenses of 150 000 and
// revenue of 400 000 exempt 37 500. The order of the cases matters: expenses above the revenue are
// settled before the formula, which would otherwise exempt more than the whole income, and a zero
// revenue is settled before the division.
void TPIT39_DochodZwolnionyArt21Ust1Pkt131::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPIT39_ppWlasneCeleMieszkaniowe* wydatki = PIT39_ppWlasneCeleMieszkaniowe;
  // No expenses entered means the relief is not claimed, so the position stays empty; expenses
  // typed as 0 go on and give an exempt amount of 0.
  if (wydatki->Empty()) {
    SetEmpty(true);
    return;
  }
  const Currency e = wydatki->Value();
  const Currency p = FieldAmount(pit->PIT39_Przychod);
  const Currency d = FieldAmount(pit->PIT39_Dochod);
  if (d <= 0) {
    // No income, nothing exempt; the expenses were cut only when they went
    // past the revenue.
    if (e > p) wydatki->AddInfo(TUserMsg{kWydatkiDoPrzychodu, {}});
    // Zero and not empty, because expenses were entered and the relief was therefore worked out.
    SetValue(0);
    return;
  }
  // Strictly greater: expenses equal to the revenue need no note, and the formula below then
  // exempts the whole income anyway.
  if (e > p) {
    // Everything the sale brought went to housing: the whole income is
    // exempt.
    wydatki->AddInfo(TUserMsg{kWydatkiDoPrzychodu, {}});
    SetValue(RoundAmount(rtNearest, 0.01, d));
    return;
  }
  // Income without revenue is possible when the write-offs exceed the costs. Positive expenses
  // have already left through the branch above, so only expenses of 0 reach this point, and the
  // test keeps the division from a zero divisor.
  if (p == 0) {
    SetValue(0);
    return;
  }
  // The exempt part of the income is the part of the revenue spent on
  // housing.
  SetValue(Grosze(CurrencyToExtended(d) * CurrencyToExtended(e) / CurrencyToExtended(p)));
}

void TPIT39_PodstawaObliczeniaPodatku::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  // The loss need not be read here, since the income position is empty whenever there is a loss.
  // Following the example of the relief, 100 000 less 37 500 leaves a base of 62 500.
  SetAsVariant(
      EmptyAwareDifference(pit->PIT39_Dochod, {pit->PIT39_DochodZwolnionyArt21Ust1Pkt131}));
}

void TPIT39_PodatekOdDochArt30e::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPFKwotowe* podstawa = pit->PIT39_PodstawaObliczeniaPodatku;
  // Without a base the tax stays empty; a base of 0 goes on and gives a tax of 0.
  if (podstawa->Empty()) {
    SetEmpty(true);
    return;
  }
  // The product is formed in extended precision and turned into Currency once, at the end. A base
  // of 62 500 gives 11 875.
  SetValue(ExtendedToCurrency(CurrencyToExtended(podstawa->Value()) * 0.19L));
}

void TPIT39_PodatekZaplZaGranicaArt30eUst8i9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9 = MakeNode<TPIT39_pp1PodatekZaplZaGranicaArt30eUst8i9>(
      this, "Podatek zapłacony za granicą przeliczony na złote (art. 30e ust. 8 i 9 ustawy)");
}

// Sets off the tax paid abroad up to the share of the Polish tax that falls on the foreign income.
// The child holds the tax as paid; this position holds the part that may be deducted, and
// TPIT39_PodatekNalezny reads only the latter.
void TPIT39_PodatekZaplZaGranicaArt30eUst8i9::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPFKwotowe* zaplacony = PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9;
  if (zaplacony->Empty()) {
    SetEmpty(true);
    return;
  }
  TPFKwotowe* przychod = pit->PIT39_Przychod->PIT39_ppPrzychodZZagranicy;
  TPFKwotowe* koszty = pit->PIT39_Koszty->PIT39_ppKosztyZZagranicy;
  TPFKwotowe* odpisy =
      pit->PIT39_SumaOdpisowAmortyzacyjnych->PIT39_ppSumaOdpisowAmortyzacyjnychZagranica;
  // Any one of the three foreign amounts is enough to go on. With none of them there is no foreign
  // income to tie the tax to, so the error is put on the field with the tax paid, where the user
  // can correct it, and nothing is deducted.
  if (!przychod->Wypelniono() && !koszty->Wypelniono() && !odpisy->Wypelniono()) {
    zaplacony->AddErr(errHigh, TUserMsg{"Nie wykazano kwoty przychodu uzyskanego za granicą, "
                                        "pomimo podania kwoty podatku.",
                                        {}});
    SetValue(0);
    return;
  }
  // The same formula as in TPIT39_Dochod, applied to the foreign parts only.
  const Currency f =
      AmountAdd(AmountSub(FieldAmount(przychod), FieldAmount(koszty)), FieldAmount(odpisy));
  const Currency dochod = FieldAmount(pit->PIT39_Dochod);
  // Without foreign income, or without income on the whole return, no share of the tax can be
  // formed. Leaving here also keeps a zero or negative total income out of the limit.
  if (f <= 0 || dochod <= 0) {
    SetValue(0);
    return;
  }
  // The part of the tax that falls on the foreign income, never more than
  // the tax (art. 30e ust. 9).
  const Currency limit =
      LimitPodatkuZagranicznego(f, FieldAmount(pit->PIT39_PodatekOdDochArt30e), dochod);
  // With a foreign income of 40 000 in a total of 100 000 and a tax of 11 875, the share is 4 750:
  // a payment of 6 000 abroad is cut to 4 750, while one of 3 000 is deducted in full.
  const Currency t = zaplacony->Value();
  SetValue(RoundAmount(rtNearest, 0.01, t <= limit ? t : limit));
}

void TPIT39_PodatekNalezny::DoCalculate() {
  TPodatek::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  // The amount passed for the tax paid abroad is the one already cut to its limit, not the child
  // with the full payment.
  UstawPodatekNalezny(this, pit->PIT39_PodatekOdDochArt30e,
                      pit->PIT39_PodatekZaplZaGranicaArt30eUst8i9);
}

// ---------------------------------------------------------------------------
// Flat-rate taxes of art. 29, 30 and 30a

void TPIT39_ZryczPodDochArt29_30_30a::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  UtworzCzesciZryczaltowanego(this, PIT39_pp1ZryczPodDochArt29_30_30a,
                              PIT39_pp2ZryczPodDochArt29_30_30a);
}

void TPIT39_ZryczPodDochArt29_30_30a::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(
      EmptyAwareSum({PIT39_pp1ZryczPodDochArt29_30_30a, PIT39_pp2ZryczPodDochArt29_30_30a}));
}

void TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  UtworzCzesciZryczaltowanegoZagranicznego(this, PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                           PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5);
}

void TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  SetAsVariant(EmptyAwareSum(
      {PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5}));
}

void TPIT39_PodatekZaplZaGranicaArt30aUst9::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  UtworzCzesciZaplaconegoZaGranica(this, PIT39_pp1PodatekZaplZaGranicaArt30aUst9,
                                   PIT39_pp2PodatekZaplZaGranicaArt30aUst9);
}

void TPIT39_PodatekZaplZaGranicaArt30aUst9::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  // The arguments go in pairs, the flat-rate tax of a part and then the tax paid abroad on that
  // same part. Swapping them would measure a payment against the tax of the other part.
  UstawOdliczalnyPodatekZagraniczny(this,
                                    zryczaltowany->PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                    PIT39_pp1PodatekZaplZaGranicaArt30aUst9,
                                    zryczaltowany->PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                    PIT39_pp2PodatekZaplZaGranicaArt30aUst9);
}

void TPIT39_RoznicaPomZryczPodAPodZaplZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5* zryczaltowany =
      pit->PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5;
  TPIT39_PodatekZaplZaGranicaArt30aUst9* zaplacony = pit->PIT39_PodatekZaplZaGranicaArt30aUst9;
  // Built from the four partial amounts in the same paired order as in
  // TPIT39_PodatekZaplZaGranicaArt30aUst9, not from the two totals, because each part has a
  // difference of its own.
  const TRoznicePodatkuZagranicznego roznice =
      RoznicePodatkuZagranicznego(zryczaltowany->PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                  zaplacony->PIT39_pp1PodatekZaplZaGranicaArt30aUst9,
                                  zryczaltowany->PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                  zaplacony->PIT39_pp2PodatekZaplZaGranicaArt30aUst9);
  // Set as a plain amount, so the position holds a value even when none of the four parts is
  // filled in.
  SetValue(AmountAdd(roznice.czesc1, roznice.czesc2));
}

void TPIT39_RoznicaPomZryczPodAPodZaplZaGranica::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // The same test on the same amount decides about the note in TPIT39_InneInformacje; keep the two
  // alike, or the hint and the printed note will disagree.
  if (CheckAllErrors() && KwotaZGroszami(FieldAmount(this)))
    AddInfo(
        TUserMsg{"Kwota została obliczona z uwzględnieniem przypisu 3) - szczegóły w "
                 "tekście pomocy dołączonym do pola.",
                 {}});
}

void TPIT39_KwotaDoZaplaty::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  // The foreign flat-rate tax and the tax paid abroad on it enter only through their difference;
  // adding either position as well would count it twice. A tax due of 7 125, flat-rate taxes of
  // 200 and a difference of 50 make 7 375 to pay.
  SetAsVariant(EmptyAwareSum({pit->PIT39_PodatekNalezny, pit->PIT39_ZryczPodDochArt29_30_30a,
                              pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica}));
}

// ---------------------------------------------------------------------------
// Other sections

void TPIT39_ZryczPodDochArt44Ust1b::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Month m lies in slot m - 1, the offset GetKwotyWMiesiacach applies when reading.
  for (int m = 1; m <= 12; ++m)
    PIT39_Ryczalt[m - 1] = MakeNode<TPodatek>(this, "Miesiąc " + std::to_string(m));
}

// Months count from 1, so 0 and 13 give nullptr instead of reading past the array; the caller has
// to test for it.
TPodatek* TPIT39_ZryczPodDochArt44Ust1b::GetKwotyWMiesiacach(int m) const {
  return m >= 1 && m <= 12 ? PIT39_Ryczalt[m - 1] : nullptr;
}

void TPIT39_InneInformacje::DoCalculate() {
  TPFTekst240::DoCalculate();
  TPIT39* pit = PIT39Wezla(this);
  if (pit == nullptr) return;
  // The condition is handed over and not tested here, so the call is made also when the amount has
  // no grosze and the text can follow a change in either direction.
  UstawAdnotacje(this,
                 NotaPozycji("Kwotę w poz. %s obliczono z zastosowaniem przypisu 3).",
                             "PIT39.PIT39_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"),
                 KwotaZGroszami(FieldAmount(pit->PIT39_RoznicaPomZryczPodAPodZaplZaGranica)));
}

// The count comes from the same list that the PIT/ZG amounts are summed from, and
// ValueNotEqualMessage compares against that list too.
void TPIT39_IloscPITZG::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (TPIT39* pit = PIT39Wezla(this)) UstawIloscPITZG(this, pit->PIT39_VaxoZG);
}

TOwned<TError> TPIT39_IloscPITZG::ValueNotEqualMessage() {
  TPIT39* pit = PIT39Wezla(this);
  if (pit == nullptr) return nullptr;
  return RozbieznoscIlosciPITZG(this, pit->PIT39_VaxoZG, "PIT-39");
}

// ---------------------------------------------------------------------------
// The return

void TPIT39::InitializeChilds() {
  // The positions keep pointers to nothing but their own children and look up the others through
  // the return when they calculate, so the members set below must all be in place before the first
  // calculation.
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-39");
  SetVersion("8");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  PIT39_Rok = MakeNode<TPIT39_Rok>(this, "Rok");
  PIT39_Rok->SetRequired(true);
  UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(this, "Urząd ...");
  CelZlozenia = MakeNode<TCelZlozeniaFormularza>(this, "Cel złożenia formularza");
  DaneIdentyfikacyjneIAdres = MakeNode<TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
      this, "Dane identyfikacyjne i aktualny adres zamieszkania");
  // Both identifiers are allowed, so the taxpayer can be identified by NIP or by PESEL.
  DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
  PIT39_Przychod = MakeNode<TPIT39_Przychod>(this, "Przychód");
  PIT39_Koszty = MakeNode<TPIT39_Koszty>(this, "Koszty uzyskania przychodów");
  PIT39_SumaOdpisowAmortyzacyjnych =
      MakeNode<TPIT39_SumaOdpisowAmortyzacyjnych>(this, "Suma odpisów amortyzacyjnych");
  PIT39_Dochod = MakeNode<TPIT39_Dochod>(this, "Dochód");
  PIT39_Strata = MakeNode<TPIT39_Strata>(this, "Strata");
  // The one PIT/ZG list of the return, made for the person the return concerns; the foreign
  // amounts, the annex count and RecreateZalaczniki all work on it.
  PIT39_VaxoZG = MakeNode<TVaxoZG>(this, GetKogoForm(), true, "PIT/ZG");
  PIT39_DochodZwolnionyArt21Ust1Pkt131 = MakeNode<TPIT39_DochodZwolnionyArt21Ust1Pkt131>(
      this, "Kwota dochodu zwolnionego na podstawie art. 21 ust. 1 pkt 131 ustawy");
  PIT39_PodstawaObliczeniaPodatku =
      MakeNode<TPIT39_PodstawaObliczeniaPodatku>(this, "Podstawa obliczenia podatku");
  PIT39_PodatekOdDochArt30e = MakeNode<TPIT39_PodatekOdDochArt30e>(
      this, "Podatek od dochodów, o których mowa w art. 30e ustawy");
  PIT39_PodatekZaplZaGranicaArt30eUst8i9 = MakeNode<TPIT39_PodatekZaplZaGranicaArt30eUst8i9>(
      this, "Podatek zapłacony za granicą, o którym mowa w art. 30e ust. 8 i 9 ustawy");
  PIT39_PodatekNalezny = MakeNode<TPIT39_PodatekNalezny>(this, "Podatek należny");
  // Made before the two positions whose numbers its captions quote, so the captions have to wait
  // for the call at the end of this method.
  PIT39_ZryczPodDochArt29_30_30a = MakeNode<TPIT39_ZryczPodDochArt29_30_30a>(this, std::string());
  PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5 = MakeNode<TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5>(
      this,
      "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. "
      "1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej");
  PIT39_PodatekZaplZaGranicaArt30aUst9 = MakeNode<TPIT39_PodatekZaplZaGranicaArt30aUst9>(
      this,
      "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy do "
      "odliczenia przeliczony na złote");
  PIT39_RoznicaPomZryczPodAPodZaplZaGranica = MakeNode<TPIT39_RoznicaPomZryczPodAPodZaplZaGranica>(
      this, "Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą");
  PIT39_KwotaDoZaplaty = MakeNode<TPIT39_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT39_ZryczPodDochArt44Ust1b = MakeNode<TPIT39_ZryczPodDochArt44Ust1b>(
      this, "Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy");
  PIT39_DochPrzychWykazNaPodstArt45Ust3c =
      MakeNode<TPIT39_DochPrzychWykazNaPodstArt45Ust3c>(this, "Kwota dochodów (przychodów)");
  PIT39_OPP = MakeNode<TOPP>(this, "OPP");
  PIT39_InneInformacje = MakeNode<TPIT39_InneInformacje>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  PIT39_IloscPITZG = MakeNode<TPIT39_IloscPITZG>(this, "PIT/ZG");
  ORDZUy = MakeNode<TORDZUy>(this, std::string());
  USPWy = MakeNode<TUSPWy>(this, "USPWy");
  PIT39_PodpisPodatnika = MakeNode<TPIT39_PodpisPodatnika>(this, "Podpis podatnika");
  PIT39_ImieINazwiskoPelnomocnika =
      MakeNode<TPIT39_ImieINazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");

  // The captions of 30 name 31 and 32, whose numbers the form prints.
  OpiszZryczaltowany(PIT39_ZryczPodDochArt29_30_30a,
                     PIT39_ZryczPodDochArt29_30_30a->PIT39_pp1ZryczPodDochArt29_30_30a,
                     PIT39_ZryczPodDochArt29_30_30a->PIT39_pp2ZryczPodDochArt29_30_30a,
                     " " + PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() + ", " +
                         PIT39_PodatekZaplZaGranicaArt30aUst9->NumerPola());
}

// Hands out the position and not its amount, so the caller can still tell an empty income from one
// of 0.
TPFKwotowe* TPIT39::Dochod() const { return PIT39_Dochod; }

TPFKwotowe* TPIT39::DochodZwolniony() const { return PIT39_DochodZwolnionyArt21Ust1Pkt131; }

// The return keeps no flag of its own: whether it is a correction is read each time from the field
// under CelZlozenia, which InitializeChilds must have made.
bool TPIT39::IsKorekta() { return CelZlozenia->KorektaZeznania->Value(); }

void TPIT39::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // Names each annex list that InitializeChilds makes; a list added there has to be added here as
  // well, or its annexes will not be recreated with the others.
  OdtworzZalaczniki(*this, Node(), {PIT39_VaxoZG, ORDZUy, USPWy});
}

}  // namespace calc
