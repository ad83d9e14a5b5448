// The foreign tax credited on the PIT-28 (112) and the lump-sum tax left
// after it (113).
#include <string>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_amounts.h"

namespace calc {
namespace {

// Computes the foreign tax that may be credited on the PIT-28 and the lump-sum tax that remains.
// Each entry of foreign tax is first limited on its own, by rate and separately for ordinary and
// art. 17 revenue, and the results are summed. That sum is then limited by the whole lump-sum tax
// with its additions, and finally subtracted from the same amount. An unassigned value means no
// credit throughout, so empty entries lead to empty positions and not to zeros.
bool WypelnionaZagranicaPIT28(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The credit of one entry of foreign tax; unassigned when it gives none.
// The credit is the part of the rate's tax that falls on the rate's foreign
// revenue (exempt foreign revenue included), or the tax paid when less.
Variant KredytZagranicaPIT28(TPFKwotowe* pPodatek, TPoleFormularza* pPrzychod,
                             TPoleFormularza* pZagranicaB, TPoleFormularza* pZagranicaD,
                             TPoleFormularza* pRyczalt, const std::string& pOpisStawki) {
  if (!WypelnionaZagranicaPIT28(pPodatek)) return {};
  // One of the two foreign revenue fields is enough, and an entered 0 counts as filled. The entry
  // gives no credit in this case even if error checking is off; the inner test governs just the
  // message.
  if (!WypelnionaZagranicaPIT28(pZagranicaB) && !WypelnionaZagranicaPIT28(pZagranicaD)) {
    if (pPodatek->CheckAllErrors())
      pPodatek->AddErr(errMid,
                       TUserMsg{"Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo "
                                "podania kwoty podatku (%s).",
                                {}},
                       {pOpisStawki});
    return {};
  }
  const Currency przychod = FieldAmount(pPrzychod);
  // Guards the division below.
  if (przychod == 0) return {};
  const Currency zagranica = AmountAdd(FieldAmount(pZagranicaB), FieldAmount(pZagranicaD));
  // The product is formed before the division and turned into Currency once, at the end. Foreign
  // revenue of 20 000 out of 100 000 with a lump-sum tax of 8 500 gives a limit of 1 700: tax paid
  // of 2 000 is cut to 1 700, and 1 500 is credited whole.
  const Currency limit =
      ExtendedToCurrency(CurrencyToExtended(zagranica) * CurrencyToExtended(FieldAmount(pRyczalt)) /
                         CurrencyToExtended(przychod));
  const Currency podatek = pPodatek->Value();
  // The proportion can leave fractions of a grosz, for example 1 000 × 85 / 3 000 = 28.3333, which
  // becomes 28.33. Rounding here, per entry, means the sum is made of whole grosze.
  return Variant::FromCurrency(RoundAmount(rtNearest, 0.01, podatek <= limit ? podatek : limit));
}

}  // namespace

void TPIT28_ppPodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  Variant suma;
  // Limits do not offset each other between rates. With 500 paid against a limit of 300 at one
  // rate and 100 against 400 at another, the sum is 400, although both limits together would allow
  // 600.
  for (const TStawkaPIT28& s : stawki)
    suma =
        VarAdd(suma, KredytZagranicaPIT28(
                         s.podatek_zagranica, s.przychod, s.przychod_zagranica_b,
                         s.przychod_zagranica_d, s.ryczalt,
                         std::string("od przychodów objętych ryczałtem według stawki ") + s.tekst));
  for (const TStawkaPIT28& s : stawki)
    suma =
        VarAdd(suma, KredytZagranicaPIT28(
                         s.podatek_zagranica_art17, s.przychod_art17, s.przychod_art17_zagranica_b,
                         s.przychod_art17_zagranica_d, s.ryczalt_art17,
                         std::string("od przychodów określonych przez organ podatkowy na "
                                     "podstawie art. 17 ustawy objętych ryczałtem według "
                                     "stawki ") +
                             s.tekst));
  SetAsVariant(suma);
}

void TPIT28_PodatekZaplaconyZaGranica::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPFKwotowe* po_limitach = PIT28_ppPodatekZaplaconyZaGranica;
  if (!WypelnionaZagranicaPIT28(po_limitach)) {
    SetEmpty(true);
    return;
  }
  // Second limit: the credit may not exceed the lump-sum tax plus its additions, even where every
  // rate kept to its own limit.
  const Currency limit =
      AmountAdd(FieldAmount(pit->PIT28_Ryczalt), FieldAmount(pit->PIT28_DoliczeniaDoRyczaltu));
  const Currency kredyt = po_limitach->Value();
  if (kredyt <= limit) {
    SetValue(kredyt);
    return;
  }
  SetValue(limit);
  const std::vector<TStawkaPIT28> stawki = StawkiPIT28(pit);
  // The note goes to the first filled foreign tax entry. The art. 17 entries are searched in a
  // second loop, so they are used just when no ordinary entry is filled.
  TPFKwotowe* pierwszy = nullptr;
  for (const TStawkaPIT28& s : stawki)
    if (pierwszy == nullptr && WypelnionaZagranicaPIT28(s.podatek_zagranica))
      pierwszy = s.podatek_zagranica;
  for (const TStawkaPIT28& s : stawki)
    if (pierwszy == nullptr && WypelnionaZagranicaPIT28(s.podatek_zagranica_art17))
      pierwszy = s.podatek_zagranica_art17;
  if (pierwszy == nullptr) return;
  pierwszy->AddInfo(
      TUserMsg{"Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s.", {}},
      {NumerPola(), pit->PIT28_Ryczalt->NumerPola(), pit->PIT28_DoliczeniaDoRyczaltu->NumerPola()});
}

void TPIT28_RyczaltOdPrzychodowEwidencjonowanych::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPIT28* pit = PIT28Wezla(this);
  if (pit == nullptr) return;
  TPoleFormularza* ryczalt = pit->PIT28_Ryczalt;
  TPoleFormularza* doliczenia = pit->PIT28_DoliczeniaDoRyczaltu;
  TPoleFormularza* zagranica = pit->PIT28_PodatekZaplaconyZaGranica;
  // All three have to be empty for the tax to stay empty; one filled position is enough for an
  // amount, if only 0.
  if (!WypelnionaZagranicaPIT28(ryczalt) && !WypelnionaZagranicaPIT28(doliczenia) &&
      !WypelnionaZagranicaPIT28(zagranica)) {
    SetEmpty(true);
    return;
  }
  const Currency podatek =
      AmountSub(AmountAdd(FieldAmount(ryczalt), FieldAmount(doliczenia)), FieldAmount(zagranica));
  // The tax due does not go below 0: 3 000 plus 200 less a credit of 3 500 gives 0.
  SetValue(podatek > 0 ? podatek : 0);
}

}  // namespace calc
