/*
 * Carries amounts from the PIT/ZG annexes into a return and sets the tax paid abroad off against
 * the flat-rate taxes. Column sums and annex counts skip disabled annexes, and the mismatch
 * messages depend on whether an enabled one exists. The foreign tax is limited separately for each
 * of two parts, and the same pairs of fields also give the rounded differences. Empty fields are
 * kept apart from zero nearly throughout, so a position nobody filled stays blank. The remaining
 * helpers build captions and keep a generated note inside text the user may also edit.
 */
#include "calc/forms/common/flat_return_parts.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/format/char_classes.h"
#include "calc/engine/money/rounding.h"
#include "calc/forms/common/position_number_hook.h"

namespace calc {
namespace {

TOwned<TError> BladPozycjiPITZG(const char* pTekst, const std::string& pPozycja) {
  const TFormatArg argumenty[] = {pPozycja};
  return NewObject<TError>(errHigh, TUserMsg{pTekst, {}}, TFormatArgs(argumenty));
}

constexpr const char* kBrakPITZG =
    "Nie załączono załącznika(-ów) PIT/ZG. Do poz. %s zostanie przeniesiona kwota z "
    "załącznika(-ów) PIT/ZG - proszę załączyć PIT/ZG i wypełnić na nim odpowiednie pozycje.";

// The tax case leaves the switch for the final return, which also gives the function a result
// after the switch on every path.
const char* TekstKwotyZPITZG(TRodzajKwotyPITZG pRodzaj) {
  switch (pRodzaj) {
    case TRodzajKwotyPITZG::Przychod:
      return "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
             "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG.";
    case TRodzajKwotyPITZG::Koszty:
      return "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
             "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu w "
             "załączniku(-ach) PIT/ZG.";
    case TRodzajKwotyPITZG::Odpisy:
      return "Do poz. %s zostanie przeniesiona suma odpisów amortyzacyjnych z załącznika(-ów) "
             "PIT/ZG. Proszę wpisać kwotę sumy odpisów amortyzacyjnych w załączniku(-ach) PIT/ZG.";
    case TRodzajKwotyPITZG::Podatek:
      break;
  }
  return "Do poz. %s zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. Proszę "
         "wpisać kwotę podatku w załączniku(-ach) PIT/ZG.";
}

}  // namespace

Variant SumaKolumnyPITZG(TFormulDataList* pLista, TKolumnaPITZG pKolumna) {
  // Starts as an empty Variant rather than 0, so that a sum with nothing to add can be told from a
  // sum of zero.
  Variant suma;
  for (int i = 0; i < pLista->Count(); ++i) {
    TFormularz* item = pLista->GetItem(i);
    // The column getters belong to a separate query interface, so the cast is checked at run time
    // and an annex that does not implement it is skipped.
    auto* zg = dynamic_cast<TZapytaniaPITZGKapitalowe*>(item);
    if (zg == nullptr || !item->Enabled()) continue;
    suma = VarAdd(suma, (zg->*pKolumna)()->AsVariant());
  }
  return suma;
}

void UstawIloscPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista) {
  const int n = pLista->CountEnabled();
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

// These constants have external linkage only because the included header declares them extern; a
// namespace-scope const would otherwise be private to this source and the header's templates would
// not link.
const char* const kZryczaltowanyZagranicznyArt30aUst1Pkt1_3 =
    "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
    "ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej";
const char* const kZryczaltowanyZagranicznyPozostaly =
    "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a "
    "ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza "
    "granicami Rzeczypospolitej Polskiej";
const char* const kZaplaconyZaGranicaArt30aUst1Pkt1_3 =
    "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na "
    "złote) dotyczący przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy";
const char* const kZaplaconyZaGranicaPozostaly =
    "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na "
    "złote) dotyczący przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 "
    "ustawy";

TOwned<TError> RozbieznoscKwotyPITZG(TPoleFormularza* pPole, TFormulDataList* pLista,
                                     TRodzajKwotyPITZG pRodzaj) {
  // The missing annex is tested first, since asking for an amount to be typed in an annex makes no
  // sense before one is attached.
  if (pLista->CountEnabled() == 0) return BladPozycjiPITZG(kBrakPITZG, pPole->NumerPola());
  return BladPozycjiPITZG(TekstKwotyZPITZG(pRodzaj), pPole->NumerPola());
}

void UstawPodatekNalezny(TPFKwotowe* pNalezny, TPFKwotowe* pPodatek, TPFKwotowe* pZagraniczny) {
  if (pPodatek->Empty() && pZagraniczny->Empty()) {
    pNalezny->SetEmpty(true);
    return;
  }
  const Currency nalezny = AmountSub(FieldAmount(pPodatek), FieldAmount(pZagraniczny));
  // Tax 100 less 130 paid abroad gives 0, not -30. One empty field beside a filled one still
  // reaches this line and yields a value.
  pNalezny->SetValue(nalezny < 0 ? 0 : nalezny);
}

void OpiszZryczaltowany(TPoleFormularza* pRazem, TPoleFormularza* pCzesc1, TPoleFormularza* pCzesc2,
                        const std::string& pPozycje) {
  // pPozycje must bring its own leading space, because the captions end in "poz." and are joined
  // directly: " 34 i 35" gives "poz. 34 i 35 oraz w części F".
  const std::string koniec = pPozycje + " oraz w części F";
  pRazem->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek "
      "ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz." +
      koniec);
  pCzesc1->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
      "podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz." +
      koniec);
  pCzesc2->SetCaption(
      "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a "
      "ust. 1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem "
      "podatku wykazanego w poz." +
      koniec);
}

void UstawOdliczalnyPodatekZagraniczny(TPFKwotowe* pRazem, TPFKwotowe* pZryczaltowany1,
                                       TPFKwotowe* pZaplacony1, TPFKwotowe* pZryczaltowany2,
                                       TPFKwotowe* pZaplacony2) {
  // Each part is limited on its own, so room left in one cannot absorb an excess in the other:
  // taxes 100 and 200 with 150 and 50 paid give 100 + 50 = 150, not 200. pRazem is passed only to
  // be named in the message; its value is set afterwards.
  const Variant czesc1 = OdliczalnyPodatekZagraniczny(pZryczaltowany1, pZaplacony1, pRazem);
  const Variant czesc2 = OdliczalnyPodatekZagraniczny(pZryczaltowany2, pZaplacony2, pRazem);
  pRazem->SetAsVariant(VarAdd(czesc1, czesc2));
}

TRoznicePodatkuZagranicznego RoznicePodatkuZagranicznego(TPFKwotowe* pZryczaltowany1,
                                                         TPFKwotowe* pZaplacony1,
                                                         TPFKwotowe* pZryczaltowany2,
                                                         TPFKwotowe* pZaplacony2) {
  return {RoznicaPodatkuZagranicznego(pZryczaltowany1, pZaplacony1, 0.01),
          RoznicaPodatkuZagranicznego(pZryczaltowany2, pZaplacony2, 1)};
}

std::string NotaPozycji(std::string pTekst, std::string_view pSciezka) {
  // pTekst must contain "%s": without it find returns npos and replace throws std::out_of_range.
  // Only the first occurrence is replaced.
  pTekst.replace(pTekst.find("%s"), 2, NumerPozycjiAnalitycznej(pSciezka));
  return pTekst;
}

TOwned<TError> RozbieznoscIlosciPITZG(TABSLiczba* pIlosc, TFormulDataList* pLista,
                                      const std::string& pSymbol) {
  // The numbers are not compared here, so with annexes attached a message is returned even for a
  // matching count. Call this only once a difference is known.
  if (pLista->CountEnabled() > 0) {
    const std::string tekst =
        "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/ZG do tego " +
        pSymbol + ".";
    return NewObject<TError>(errHigh, TUserMsg{tekst, {}}, TFormatArgs());
  }
  // With nothing attached, an empty count and a typed 0 are both correct and give no error.
  if (!pIlosc->Empty() && pIlosc->Value() != 0)
    return NewObject<TError>(errHigh,
                             TUserMsg{"Podano liczbę załączników PIT/ZG a faktycznie nie "
                                      "załączono do zestawu żadnego załącznika PIT/ZG.",
                                      {}},
                             TFormatArgs());
  return nullptr;
}

namespace {

// The tax paid abroad as typed, a negative one reported by its field and
// counted as none: a tax paid never adds to the tax due.
Currency ZaplaconyZaGranica(TPFKwotowe* pZaplacony) {
  const Currency zaplacony = FieldAmount(pZaplacony);
  return zaplacony > 0 ? zaplacony : 0;
}

}  // namespace

Variant OdliczalnyPodatekZagraniczny(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     TPoleFormularza* pRazem) {
  // An empty field returns an empty Variant, while a typed 0 returns 0 and makes the total a
  // filled position.
  if (pZaplacony->Empty()) return {};
  const Currency zryczaltowany = FieldAmount(pZryczaltowany);
  const Currency zaplacony = ZaplaconyZaGranica(pZaplacony);
  // With a flat-rate tax of 80, a payment of 60 is returned whole, and a payment of 100 is cut to
  // 80 below.
  if (zryczaltowany >= zaplacony) return Variant::FromCurrency(zaplacony);
  // The check level governs only the message; the amount is cut either way.
  if (pZaplacony->CheckAllErrors())
    pZaplacony->AddInfo(
        TUserMsg{"Przy obliczaniu wartości w poz. %s skorygowano kwotę z poz. %s "
                 "(tj. kwotę %m) do wysokości kwoty z poz. %s (tj. kwoty %m).",
                 {}},
        {pRazem->NumerPola(), pZaplacony->NumerPola(), TFormatArg::Amount(zaplacony),
         pZryczaltowany->NumerPola(), TFormatArg::Amount(zryczaltowany)});
  return Variant::FromCurrency(zryczaltowany);
}

Currency RoznicaPodatkuZagranicznego(TPFKwotowe* pZryczaltowany, TPFKwotowe* pZaplacony,
                                     double pKrok) {
  if (pZryczaltowany->Empty() && pZaplacony->Empty()) return 0;
  const Currency zryczaltowany = FieldAmount(pZryczaltowany);
  const Currency zaplacony = ZaplaconyZaGranica(pZaplacony);
  if (zryczaltowany < zaplacony) return 0;
  // The step decides the result: 100.50 less 90 gives 10.50 with a step of 0.01 but 11 with a step
  // of 1.
  return RoundAmount(rtNearest, pKrok, AmountSub(zryczaltowany, zaplacony));
}

bool KwotaZGroszami(Currency pKwota) {
  // 12.50 gives true; 12.00, 0 and -0.50 give false.
  return pKwota > 0 && pKwota != RoundAmount(rtNearest, 1, pKwota);
}

void UstawAdnotacje(TPFTekst* pPole, const std::string& pNota, bool pDodaj) {
  // A locked field is left wholly alone, including the two flags set at the end.
  if (pPole->CalcLock() || pPole->ShortLock()) return;
  std::string tekst = pPole->Empty() ? std::string() : pPole->Value();
  // An empty note must not enter the loop: find would match it at 0 forever and erase nothing.
  // Each search restarts from the beginning, so a copy formed by joining the text around an erased
  // one is removed too.
  if (!pNota.empty())
    for (std::size_t at = tekst.find(pNota); at != std::string::npos; at = tekst.find(pNota))
      tekst.erase(at, pNota.size());
  tekst = std::string(TrimBlanks(tekst));
  // A nonempty note has no copies left by now, so the search here stops only an empty note from
  // adding a stray space. The note moves to the end: "N tekst" becomes "tekst N".
  if (pDodaj && tekst.find(pNota) == std::string::npos)
    tekst = tekst.empty() ? pNota : tekst + " " + pNota;
  const std::string dotad = pPole->Empty() ? std::string() : pPole->Value();
  // The field is written only when the text really changes, so repeated calculation with the same
  // note does not set it again.
  if (tekst != dotad) {
    if (tekst.empty())
      pPole->SetEmpty(true);
    else
      pPole->SetValue(tekst);
  }
  // Both flags are cleared even when the text stayed the same, which keeps the field marked as the
  // user's own.
  pPole->SetIsResultField(false);
  pPole->SetAddErrorValueNotEqual(false);
}

}  // namespace calc
