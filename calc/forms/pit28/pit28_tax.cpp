/*
 * Calculates the tax part of the return rate by rate: each rate's share of the total revenue, the
 * deductions split by that share, the bases left after them and the lump-sum tax, for ordinary
 * revenue and for art. 17 revenue. StawkiPIT28 gathers the positions of one rate into a row, and a
 * position that serves several rates finds its own row by its address. The rows point at live form
 * nodes, so what one calculation writes through a row the next one reads. Shares feed deductions,
 * deductions feed bases and bases feed tax. The art. 17 totals also write per-rate child
 * positions, which must be filled or cleared together with the total.
 */
#include "calc/forms/pit28/pit28_tax.h"

#include <string>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/pit28/pit28.h"

namespace calc {

// Builds the rows afresh on each call and returns them by value; the vector owns the rows, not the
// nodes they point at. The 2,0% row must stay first, because the shares and deductions treat
// front() as the special first rate. There are eight rows, or seven when the form has no 12,5%
// revenue position.
std::vector<TStawkaPIT28> StawkiPIT28(TPIT28* p) {
  std::vector<TStawkaPIT28> stawki;
  stawki.reserve(8);
  // The reference returned points into the vector. A caller may complete the row through it, but
  // must be done with it before the next row is added.
  auto dodaj = [&stawki](const char* tekst, long double mnoznik, auto* razem, auto* udzial,
                         auto* odliczenie, auto* podstawa, auto* ryczalt, auto* art17,
                         auto* udzial_art17, TPFKwotowe* odliczenie_art17,
                         TPFKwotowe* podstawa_art17, TPFKwotowe* wydatki_art17,
                         TPFKwotowe* po_odliczeniach_art17, TPFKwotowe* ryczalt_art17,
                         TPFKwotowe* zagranica, TPFKwotowe* zagranica_art17) -> TStawkaPIT28& {
    TStawkaPIT28& s = stawki.emplace_back();
    s.tekst = tekst;
    // The multiplier is a fraction, not a percentage: 8,5% is 0.085, which makes the art. 17
    // multiplier 0.425.
    s.mnoznik = mnoznik;
    // Art. 17 ust. 1a: five times the rate.
    s.mnoznik_art17 = mnoznik * 5;
    s.przychod = razem;
    s.udzial = udzial;
    s.odliczenie = odliczenie;
    // This dereferences the deduction position, so a row may be added only for a rate whose
    // positions exist on the form.
    s.odliczenie_bez_limitu = odliczenie->BezLimitu();
    s.podstawa = podstawa;
    s.ryczalt = ryczalt;
    s.przychod_art17 = art17;
    s.udzial_art17 = udzial_art17;
    s.odliczenie_art17_bez_limitu = odliczenie_art17;
    s.podstawa_art17 = podstawa_art17;
    s.wydatki_art17 = wydatki_art17;
    s.przychod_po_odliczeniach_art17 = po_odliczeniach_art17;
    s.ryczalt_art17 = ryczalt_art17;
    s.podatek_zagranica = zagranica;
    s.podatek_zagranica_art17 = zagranica_art17;
    return s;
  };
  // The per-rate art. 17 amounts are children of these four positions, not of the form itself, so
  // the macro below reaches them through these pointers.
  TPIT28_OdliczenieOdArt17* p90 = p->PIT28_OdliczenieOdArt17;
  TPIT28_PodstawaOpodatkowaniaArt17* p99 = p->PIT28_PodstawaOpodatkowaniaArt17;
  TPIT28_RyczaltArt17* p109 = p->PIT28_RyczaltArt17;
  TPIT28_PodatekZaplaconyZaGranica* p112 = p->PIT28_PodatekZaplaconyZaGranica;
// S is pasted into the member names, so 85 selects PIT28_PrzychRazem85, PIT28_Ryczalt85 and so on.
// The macro is an expression that yields the new row, which lets the blocks below bind it and add
// further fields.
#define VAXO_PIT28_STAWKA(S, Tekst, Mnoznik)                                                 \
  dodaj(Tekst, Mnoznik, p->PIT28_PrzychRazem##S, p->PIT28_UdzialProcentowyPrzychRazem##S,    \
        p->PIT28_OdliczenieOd##S, p->PIT28_PodstawaOpodatkowania##S, p->PIT28_Ryczalt##S,    \
        p->PIT28_Przych##S##art17, p->PIT28_UdzialProcentowyPrzych##S##art17,                \
        p90->PIT28_OdliczenieOdArt17BezLimitu##S, p99->PIT28_PodstawaOpodatkowanianArt17##S, \
        p109->PIT28_WydatkiPodlOdliczeniuArt17Ryczalt##S,                                    \
        p109->PIT28_PrzychodPoOdliczeniachArt17Ryczalt##S, p109->PIT28_Ryczalt##S##Art17,    \
        p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych##S,                                    \
        p112->PIT28_ppPodatekZaplaconyZaGranicaPrzych##S##art17)
// For rates whose child positions follow one naming pattern. The braces keep each s in its own
// scope, so the macro can be used several times in a row without a semicolon.
#define VAXO_PIT28_STAWKA_DG(S, Tekst, Mnoznik)                                                   \
  {                                                                                               \
    TStawkaPIT28& s = VAXO_PIT28_STAWKA(S, Tekst, Mnoznik);                                       \
    s.przychod_zagranica_b = p->PIT28_PrzychRazem##S->PIT28_pp1PrzychRazem##S##Zagranica;         \
    s.przychod_zagranica_d = p->PIT28_PrzychRazem##S->PIT28_pp2PrzychRazem##S##Zagranica;         \
    s.przychod_zwolniony_c = p->PIT28_PrzychRazem##S->PIT28_pp2PrzychRazem##S##Polska;            \
    s.przychod_art17_zagranica_b = p->PIT28_Przych##S##art17->PIT28_pp1Przych##S##art17Zagranica; \
  }
  {
    // Written out because this rate fills just two of the additional fields; the macro above would
    // also need the pp2 children.
    TStawkaPIT28& s = VAXO_PIT28_STAWKA(20, "2,0%", 0.02L);
    s.przychod_zagranica_b = p->PIT28_PrzychRazem20->PIT28_pp1PrzychRazem20Zagranica;
    s.przychod_art17_zagranica_b = p->PIT28_Przych20art17->PIT28_pp1Przych20art17Zagranica;
  }
  VAXO_PIT28_STAWKA_DG(30, "3,0%", 0.03L)
  VAXO_PIT28_STAWKA_DG(55, "5,5%", 0.055L) {
    // Written out because the art. 17 children of this rate have names of their own, and there are
    // two of them, so the row also gets przychod_art17_zagranica_d.
    TStawkaPIT28& s = VAXO_PIT28_STAWKA(85, "8,5%", 0.085L);
    s.przychod_zagranica_b = p->PIT28_PrzychRazem85->PIT28_pp1PrzychRazem85Zagranica;
    s.przychod_zagranica_d = p->PIT28_PrzychRazem85->PIT28_pp2PrzychRazem85Zagranica;
    s.przychod_zwolniony_c = p->PIT28_PrzychRazem85->PIT28_pp2PrzychRazem85Polska;
    s.przychod_art17_zagranica_b = p->PIT28_Przych85art17->PIT28_ppPrzych85art17DGZagranica;
    s.przychod_art17_zagranica_d = p->PIT28_Przych85art17->PIT28_ppPrzych85art17NajemZagranica;
  }
  VAXO_PIT28_STAWKA_DG(100, "10%", 0.1L)
  if (p->PIT28_PrzychRazem125 != nullptr) {
    // A form without this revenue position gets no 12,5% row, and the loops over the rows then
    // skip the rate without a check of their own.
    TStawkaPIT28& s = VAXO_PIT28_STAWKA(125, "12,5%", 0.125L);
    s.przychod_zagranica_b = p->PIT28_PrzychRazem125->PIT28_pp1PrzychRazem125Zagranica;
    s.przychod_art17_zagranica_b = p->PIT28_Przych125art17->PIT28_pp1Przych125art17Zagranica;
  }
  VAXO_PIT28_STAWKA_DG(170, "17%", 0.17L)
  VAXO_PIT28_STAWKA_DG(200, "20%", 0.2L)
#undef VAXO_PIT28_STAWKA_DG
#undef VAXO_PIT28_STAWKA
  return stawki;
}

namespace {

// A product or quotient of amounts, formed in extended precision and
// brought to the amount unit (to nearest, ties to even).
Currency IloczynPIT28(Currency pKwota, long double pCzynnik) {
  // For example, 1000.00 times 0.055 gives 55.00. No rounding to 0.01 happens here; a caller that
  // needs it does it separately.
  return ExtendedToCurrency(CurrencyToExtended(pKwota) * pCzynnik);
}

// The amount that falls on a share (in %) of the total deductions.
Currency CzescOdliczenPIT28(TPFKwotowe* pOdliczenia, TPFProcent* pUdzial) {
  // A missing or empty share counts as 0, so nothing of the deductions falls on that rate. With
  // deductions of 1200.00 and a share of 25 the result is 300.00.
  const long double udzial =
      pUdzial != nullptr && !pUdzial->AsVariant().IsUnassigned() ? pUdzial->Value() : 0.0L;
  return IloczynPIT28(FieldAmount(pOdliczenia), udzial / 100);
}

bool WypelnionaPIT28(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The rate of a position of one of the families, found by the position.
template <typename Member>
const TStawkaPIT28* StawkaPozycjiPIT28(const std::vector<TStawkaPIT28>& pStawki,
                                       const TFormNode* pPozycja, Member pCzlonek) {
  // The member pointers have different node types, so both sides are compared as TFormNode. The
  // result points into the caller's vector, which must therefore be a named local that outlives
  // it, not a temporary.
  for (const TStawkaPIT28& stawka : pStawki)
    if (static_cast<const TFormNode*>(stawka.*pCzlonek) == pPozycja) return &stawka;
  // A position that belongs to no row gives null; callers then stop and leave the position as the
  // base calculation left it.
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shares

void TPIT28_UdzialProcentowy::DoCalculate() {
  TPFProcent::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  // The same class serves the ordinary and the art. 17 shares. The ordinary family is searched
  // first, and the family that matches decides which revenue is the numerator.
  const TStawkaPIT28* stawka = StawkaPozycjiPIT28(stawki, this, &TStawkaPIT28::udzial);
  TPoleFormularza* przychod = nullptr;
  if (stawka != nullptr) {
    przychod = stawka->przychod;
  } else {
    stawka = StawkaPozycjiPIT28(stawki, this, &TStawkaPIT28::udzial_art17);
    if (stawka == nullptr) return;
    przychod = stawka->przychod_art17;
  }
  // An empty revenue gives an empty share, not 0; the deductions test for exactly this to decide
  // whether they apply at all.
  if (!WypelnionaPIT28(przychod)) {
    SetEmpty(true);
    return;
  }
  // Both kinds of revenue form one denominator, so ordinary and art. 17 shares are parts of the
  // same whole and the deductions are split once across both.
  const Currency razem = AmountAdd(FieldAmount(pit->PIT28_RazemOgolemPrzychody),
                                   FieldAmount(pit->PIT28_Art17PrzychodyOgolem));
  if (razem == 0) {
    // Only the first rate shows the share of no revenue at all.
    if (stawka == &stawki.front())
      SetValue(0);
    else
      SetEmpty(true);
    // Leaving here also keeps the division below from running with a zero denominator.
    return;
  }
  // Revenue of 30 000 in a total of 120 000 gives 25, a percentage; CzescOdliczenPIT28 divides it
  // by 100 again.
  SetValue(CurrencyToExtended(FieldAmount(przychod)) / CurrencyToExtended(razem) * 100);
}

// ---------------------------------------------------------------------------
// Deductions

void TPIT28_OdliczeniaOgolem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  // 75 is a part of 74, not a deduction of its own. The years that take the
  // PIT/D amount as it is deduct what falls on this year.
  TPoleFormularza* mieszkaniowe =
      pit->PIT28_OdliczMieszkOdPrzychPoLimicie != nullptr
          ? static_cast<TPoleFormularza*>(pit->PIT28_OdliczMieszkOdPrzychPoLimicie)
          : pit->PIT28_OdliczeniaMieszkanioweOdPrzychodu->PIT28_WydatkiMieszkDoOdliczWRokuPodatk;
  // The result is set as a variant, not as an amount, so that the positions below can still test
  // this total for being empty.
  SetAsVariant(
      EmptyAwareSum({pit->PIT28_StratyZLatUbieglych, pit->PIT28_SkladkiZUS,
                     pit->PIT28_OdliczeniaPITOprzychodu, pit->PIT28_UlgaOdsetkowa, mieszkaniowe}));
}

// Keeps two amounts: BezLimitu gets the rate's full part of the deductions and the position itself
// that part cut to the revenue. With deductions of 10 000, a share of 25 and revenue of 2000,
// BezLimitu is 2500, the position is 2000 and a message reports the cut.
void TPIT28_OdliczenieOdStawki::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  const TStawkaPIT28* stawka = StawkaPozycjiPIT28(stawki, this, &TStawkaPIT28::odliczenie);
  if (stawka == nullptr) return;
  TPFKwotowe* ogolem = pit->PIT28_OdliczeniaOgolem;
  if (!WypelnionaPIT28(ogolem) || !WypelnionaPIT28(stawka->udzial)) {
    // Both amounts are cleared together, so no uncut amount of an earlier calculation remains
    // beside an empty position.
    BezLimitu()->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  BezLimitu()->SetValue(CzescOdliczenPIT28(ogolem, stawka->udzial));
  // Read back from the position, so the comparison and the message use the amount as stored.
  const Currency przed_limitem = BezLimitu()->Value();
  const Currency przychod = FieldAmount(stawka->przychod);
  // Equality counts as fitting: the part is deducted whole and no message is added.
  if (przychod >= przed_limitem) {
    SetValue(przed_limitem);
    return;
  }
  const bool pierwsza = stawka == &stawki.front();
  if (WypelnionaPIT28(stawka->przychod))
    SetValue(przychod);
  else
    SetValue(0);
  // With an empty revenue the position becomes 0, and only the first rate goes on to report the
  // cut.
  if (!WypelnionaPIT28(stawka->przychod) && !pierwsza) return;
  // The placeholder and the argument go together: %f takes an extended number, %m takes
  // TFormatArg::Amount. Change one only with the other.
  if (pierwsza)
    AddInfo(TUserMsg{"Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %f zł) do "
                     "wysokości kwoty przychodu z poz. %s.",
                     {}},
            {CurrencyToExtended(przed_limitem), stawka->przychod->NumerPola()});
  else
    AddInfo(TUserMsg{"Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %m) do "
                     "wysokości kwoty przychodu z poz. %s.",
                     {}},
            {TFormatArg::Amount(przed_limitem), stawka->przychod->NumerPola()});
}

// Unlike the ordinary rates, art. 17 has one position for the cut deductions of all its rates. The
// children keep the parts before the cut, and only the sum is built from the cut ones.
void TPIT28_OdliczenieOdArt17::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  TPFKwotowe* ogolem = pit->PIT28_OdliczeniaOgolem;
  // One filled art. 17 share is enough to calculate. The rates without a share then get a part of
  // 0, not an empty one.
  bool jest_udzial = false;
  for (const TStawkaPIT28& stawka : stawki) jest_udzial |= WypelnionaPIT28(stawka.udzial_art17);
  if (!WypelnionaPIT28(ogolem) || !jest_udzial) {
    // Cleared, the amounts before the cut leave the art. 17 bases whole, as
    // the tax on that revenue takes them when there is nothing to deduct.
    for (const TStawkaPIT28& stawka : stawki) stawka.odliczenie_art17_bez_limitu->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  // The children are all written before the sum is formed, because the base of the art. 17 revenue
  // reads them too.
  for (const TStawkaPIT28& stawka : stawki)
    stawka.odliczenie_art17_bez_limitu->SetValue(CzescOdliczenPIT28(ogolem, stawka.udzial_art17));
  Currency suma = 0;
  for (const TStawkaPIT28& stawka : stawki) {
    const Currency przed_limitem = stawka.odliczenie_art17_bez_limitu->Value();
    const Currency przychod = FieldAmount(stawka.przychod_art17);
    if (przychod >= przed_limitem) {
      suma = AmountAdd(suma, przed_limitem);
      continue;
    }
    // Only the revenue is deductible here. With parts of 500 and 200 against revenues of 300 and
    // 1000, the sum is 300 + 200 = 500, and the first rate is reported.
    suma = AmountAdd(suma, przychod);
    AddInfo(TUserMsg{"Skorygowano kwotę wydatków podlegających odliczeniu (tj. kwotę %m) do "
                     "wysokości kwoty przychodu z poz. %s.",
                     {}},
            {TFormatArg::Amount(przed_limitem), stawka.przychod_art17->NumerPola()});
  }
  SetValue(suma);
}

// ---------------------------------------------------------------------------
// Bases

void TPIT28_PodstawaOpodatkowaniaStawki::DoCalculate() {
  // Subtracts the deduction already cut to the revenue, not BezLimitu, so a calculated deduction
  // cannot take the base below 0.
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  const TStawkaPIT28* stawka = StawkaPozycjiPIT28(stawki, this, &TStawkaPIT28::podstawa);
  if (stawka == nullptr) return;
  SetAsVariant(EmptyAwareDifference(stawka->przychod, {stawka->odliczenie}));
}

void TPIT28_PodstawaOpodatkowaniaArt17::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  // Without any art. 17 revenue the children are cleared along with the total, since the total is
  // not their only reader: the row exposes them as well.
  bool jest_przychod = false;
  for (const TStawkaPIT28& stawka : stawki) jest_przychod |= WypelnionaPIT28(stawka.przychod_art17);
  if (!jest_przychod) {
    for (const TStawkaPIT28& stawka : stawki) stawka.podstawa_art17->SetEmpty(true);
    SetEmpty(true);
    return;
  }
  // The amounts before the cut are written by 90.
  static_cast<void>(pit->PIT28_OdliczenieOdArt17->AsVariant());
  // The read just above discards its value and stands before the loop on purpose: the loop uses
  // child amounts that 90 writes, and they have to be current.
  Variant suma;
  for (const TStawkaPIT28& stawka : stawki) {
    // The uncut part is subtracted, so the cut is made again here: revenue of 300 against a part
    // of 500 gives a base of 0, revenue of 1000 against 200 gives 800.
    TPFKwotowe* przed_limitem = stawka.odliczenie_art17_bez_limitu;
    if (FieldAmount(stawka.przychod_art17) < FieldAmount(przed_limitem))
      stawka.podstawa_art17->SetValue(0);
    else
      stawka.podstawa_art17->SetAsVariant(
          EmptyAwareDifference(stawka.przychod_art17, {przed_limitem}));
    suma = VarAdd(suma, stawka.podstawa_art17->AsVariant());
  }
  SetAsVariant(suma);
}

void TPIT28_PrzychodPoOdliczeniachLacznie::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  // Adds the ordinary bases one by one but the art. 17 bases through their total; adding
  // podstawa_art17 in the loop as well would count them twice.
  Variant suma;
  for (const TStawkaPIT28& stawka : StawkiPIT28(pit))
    suma = VarAdd(suma, stawka.podstawa->AsVariant());
  SetAsVariant(VarAdd(suma, pit->PIT28_PodstawaOpodatkowaniaArt17->AsVariant()));
}

// ---------------------------------------------------------------------------
// Tax

void TPIT28_RyczaltStawki::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  const TStawkaPIT28* stawka = StawkaPozycjiPIT28(stawki, this, &TStawkaPIT28::ryczalt);
  if (stawka == nullptr) return;
  // An empty base gives an empty tax, while a base of 0 gives a tax of 0.
  if (!WypelnionaPIT28(stawka->podstawa)) {
    SetEmpty(true);
    return;
  }
  // A base of 10 000 at 5,5% gives 550.00.
  SetValue(IloczynPIT28(FieldAmount(stawka->podstawa), stawka->mnoznik));
}

// Works out the tax of each art. 17 rate from its own children: the part of the deductions, the
// revenue after them, then the tax at five times the rate, held to a limit. The art. 17 base
// serves only as the test whether there is anything to tax; its amount is not used.
void TPIT28_RyczaltArt17::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  if (!WypelnionaPIT28(pit->PIT28_PodstawaOpodatkowaniaArt17)) {
    SetEmpty(true);
    return;
  }
  // Art. 17 ust. 1a: never more than 75 % of the revenue.
  constexpr long double kLimitPrzychodu = 0.75L;
  TPFKwotowe* ogolem = pit->PIT28_OdliczeniaOgolem;
  Variant suma;
  for (const TStawkaPIT28& stawka : StawkiPIT28(pit)) {
    // Empty deductions count as 0 here, so the whole revenue is then taxed.
    stawka.wydatki_art17->SetValue(CzescOdliczenPIT28(ogolem, stawka.udzial_art17));
    const Currency przychod = FieldAmount(stawka.przychod_art17);
    const Currency wydatki = stawka.wydatki_art17->Value();
    // When the deductions exceed the revenue, the rate adds no tax and its later amounts are
    // emptied, while its deductions stay filled. A rate with neither revenue nor share compares 0
    // with 0, passes on and gets a tax of 0.
    if (przychod < wydatki) {
      stawka.przychod_po_odliczeniach_art17->SetEmpty(true);
      stawka.ryczalt_art17->SetEmpty(true);
      continue;
    }
    stawka.przychod_po_odliczeniach_art17->SetAsVariant(
        EmptyAwareDifference(stawka.przychod_art17, {stawka.wydatki_art17}));
    // The limit is taken from the revenue before deductions. As five times 12,5% is 62,5%, it can
    // matter only for 17% (85%) and 20% (100%).
    const Currency limit = RoundAmount(rtNearest, 0.01, IloczynPIT28(przychod, kLimitPrzychodu));
    const Currency podatek = RoundAmount(
        rtNearest, 0.01,
        IloczynPIT28(FieldAmount(stawka.przychod_po_odliczeniach_art17), stawka.mnoznik_art17));
    // Both amounts are rounded to 0.01 before they are compared. At 20%, revenue of 1000 with
    // deductions of 100 gives a tax of 900.00 against a limit of 750.00, so 750.00 is stored.
    stawka.ryczalt_art17->SetValue(limit >= podatek ? podatek : limit);
    suma = VarAdd(suma, stawka.ryczalt_art17->AsVariant());
  }
  SetAsVariant(suma);
}

void TPIT28_Ryczalt::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  // As with the bases, art. 17 enters through its total only, so its per-rate taxes must stay out
  // of the loop.
  Variant suma;
  for (const TStawkaPIT28& stawka : StawkiPIT28(pit))
    suma = VarAdd(suma, stawka.ryczalt->AsVariant());
  SetAsVariant(VarAdd(suma, pit->PIT28_RyczaltArt17->AsVariant()));
}

// ---------------------------------------------------------------------------
// Form variables of the families

#define VAXO_PIT28_BEZ_LIMITU(S, Tekst)                                                            \
  void TPIT28_OdliczenieOd##S::InitializeChilds() {                                                \
    TPIT28_OdliczenieOdStawki::InitializeChilds();                                                 \
    PIT28_OdliczenieOd##S##BezLimitu =                                                             \
        MakeNode<TPIT28_OdliczenieOd##S##BezLimitu>(this, Tekst " (przed przycięciem do limitu)"); \
  }
// Each use defines InitializeChilds for one rate's class, which creates the child holding the
// amount before the cut. The text must be a string literal, as it is joined to the caption at
// compile time.
VAXO_PIT28_BEZ_LIMITU(20, "2,0%")
VAXO_PIT28_BEZ_LIMITU(30, "3,0%")
VAXO_PIT28_BEZ_LIMITU(55, "5,5%")
VAXO_PIT28_BEZ_LIMITU(85, "8,5%")
VAXO_PIT28_BEZ_LIMITU(100, "10%")
VAXO_PIT28_BEZ_LIMITU(125, "12,5%")
VAXO_PIT28_BEZ_LIMITU(170, "17%")
VAXO_PIT28_BEZ_LIMITU(200, "20%")
#undef VAXO_PIT28_BEZ_LIMITU

void TPIT28_OdliczenieOdArt17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
// Expands to a single statement with its own semicolon, which is what lets the plain if below
// guard the 12,5% child. A second statement in the macro would escape that if.
#define VAXO_PIT28_DZIECKO(S, Tekst)                                                      \
  PIT28_OdliczenieOdArt17BezLimitu##S = MakeNode<TPIT28_OdliczenieOd##S##Art17BezLimitu>( \
      this,                                                                               \
      "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ "  \
      "podatkowy na podstawie art. 17 ustawy i opodatkowanych stawką " Tekst              \
      " (przed przycięciem do limitu)");
  // Each child made here is dereferenced through its row. The condition for 12,5% therefore has to
  // agree with the presence of PIT28_PrzychRazem125, on which StawkiPIT28 decides whether to add
  // that row.
  VAXO_PIT28_DZIECKO(20, "2,0%")
  VAXO_PIT28_DZIECKO(30, "3,0%")
  VAXO_PIT28_DZIECKO(55, "5,5%")
  VAXO_PIT28_DZIECKO(85, "8,5%")
  VAXO_PIT28_DZIECKO(100, "10%")
  if (StawkaRyczaltu125()) VAXO_PIT28_DZIECKO(125, "12,5%")
  VAXO_PIT28_DZIECKO(170, "17%")
  VAXO_PIT28_DZIECKO(200, "20%")
#undef VAXO_PIT28_DZIECKO
}

void TPIT28_PodstawaOpodatkowaniaArt17::InitializeChilds() {
  // The base class sets up its own children first; the per-rate bases that DoCalculate fills or
  // clears are added after that.
  TKwotaCNieujemna::InitializeChilds();
#define VAXO_PIT28_DZIECKO(S, Tekst)                                                       \
  PIT28_PodstawaOpodatkowanianArt17##S = MakeNode<TPIT28_PodstawaOpodatkowania##S##Art17>( \
      this,                                                                                \
      "Kwota przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy "  \
      "opodatkowanych stawką " Tekst " - po odliczeniach");
  VAXO_PIT28_DZIECKO(20, "2,0%")
  VAXO_PIT28_DZIECKO(30, "3,0%")
  VAXO_PIT28_DZIECKO(55, "5,5%")
  VAXO_PIT28_DZIECKO(85, "8,5%")
  VAXO_PIT28_DZIECKO(100, "10%")
  if (StawkaRyczaltu125()) VAXO_PIT28_DZIECKO(125, "12,5%")
  VAXO_PIT28_DZIECKO(170, "17%")
  VAXO_PIT28_DZIECKO(200, "20%")
#undef VAXO_PIT28_DZIECKO
}

void TPIT28_RyczaltArt17::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
// Here the if is inside the macro and covers the 12,5% node alone; the nodes for 17% and 20% are
// created regardless.
#define VAXO_PIT28_RODZINA(Rodzina, Czlon)                                                     \
  PIT28_##Rodzina##20##Czlon = MakeNode<TPIT28_##Rodzina##20##Czlon>(this, std::string());     \
  PIT28_##Rodzina##30##Czlon = MakeNode<TPIT28_##Rodzina##30##Czlon>(this, std::string());     \
  PIT28_##Rodzina##55##Czlon = MakeNode<TPIT28_##Rodzina##55##Czlon>(this, std::string());     \
  PIT28_##Rodzina##85##Czlon = MakeNode<TPIT28_##Rodzina##85##Czlon>(this, std::string());     \
  PIT28_##Rodzina##100##Czlon = MakeNode<TPIT28_##Rodzina##100##Czlon>(this, std::string());   \
  if (StawkaRyczaltu125())                                                                     \
    PIT28_##Rodzina##125##Czlon = MakeNode<TPIT28_##Rodzina##125##Czlon>(this, std::string()); \
  PIT28_##Rodzina##170##Czlon = MakeNode<TPIT28_##Rodzina##170##Czlon>(this, std::string());   \
  PIT28_##Rodzina##200##Czlon = MakeNode<TPIT28_##Rodzina##200##Czlon>(this, std::string());
  // The rate is pasted between the two arguments. An empty second one ends the name with the rate,
  // while Ryczalt with Art17 gives names such as PIT28_Ryczalt20Art17.
  VAXO_PIT28_RODZINA(WydatkiPodlOdliczeniuArt17Ryczalt, )
  VAXO_PIT28_RODZINA(PrzychodPoOdliczeniachArt17Ryczalt, )
  VAXO_PIT28_RODZINA(Ryczalt, Art17)
#undef VAXO_PIT28_RODZINA
}

}  // namespace calc
