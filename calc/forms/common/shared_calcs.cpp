/*
 * Works out capped employee costs, income and loss for the forms, and attaches the related
 * messages to their fields. For employee costs, the chosen options select a yearly limit, the
 * limit caps the entered costs, and the capped amount then competes with the tickets both in the
 * income and in the messages about the cap. So UstawKosztyZLimitu has to run before the routines
 * that read the capped field. The checks of revenue, costs and advances, like the informations
 * about cut deductions, change no amounts; the latter take their wording from the kind of the main
 * return and the tax year.
 */
#include "calc/forms/common/shared_calcs.h"

#include <string>
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"

namespace calc {

// ---------------------------------------------------------------------------
// Employee costs

namespace {

// An amount field read as the routines read it: nullptr or disabled is empty.
bool KwotaKosztowPusta(TPFKwotowe* pPole) {
  return pPole == nullptr || pPole->AsVariant().IsUnassigned();
}
// Answers just an amount, so a routine for which an empty field differs from an entered zero has
// to ask KwotaKosztowPusta first.
Currency KwotaKosztow(TPFKwotowe* pPole) { return FieldAmount(pPole); }

bool WybranoElementKosztowSP(TEnumItem* pElement) {
  return pElement != nullptr && pElement->Value();
}

// A group the form does not have counts as one left unanswered, which LimitKosztowSP reads as the
// default answer.
bool GrupaKosztowSPPusta(TPFEnum* pGrupa) { return pGrupa == nullptr || pGrupa->Empty(); }

// The limit as an amount; false when the year has no value of it.
bool KwotaLimituKosztowSP(TGlobalSettings& pUstawienia, std::uint8_t pLimit, Currency& pKwota) {
  // kBrakLimitu and anything above it marks a year without a limit. In that case pKwota stays
  // untouched, so callers have to look at the result before using the amount.
  const long double limit = pUstawienia.LimitPodatkowy(pLimit, RokPodatkowy());
  if (limit >= kBrakLimitu) return false;
  pKwota = ExtendedToCurrency(limit);
  return true;
}

const char* TekstLimituKosztowSP(std::uint8_t pLimit) {
  // The default branch words the limit for one employment without commuting. It would word 0 the
  // same way, so the caller leaves before this when LimitKosztowSP finds no limit.
  switch (pLimit) {
    case lpLimitRocznyKUPSPKilkaStosunkowDojazd:
      return "z wielu stosunków pracy z dojazdem w wysokości ";
    case lpLimitRocznyKUPSPJedenStosunekDojazd:
      return "z jednego stosunku pracy z dojazdem w wysokości ";
    case lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu:
      return "z wielu stosunków pracy w wysokości ";
    default:
      return "z jednego stosunku pracy w wysokości ";
  }
}

// The costs are filled and the tickets do not take the place of the capped
// costs: only then can the cap have cut anything.
bool KosztyDoOgraniczenia(TPFKwotowe* pKosztyZLimitu, TPFKwotowe* pBilety, TPFKwotowe* pKoszty) {
  // A tie goes to the capped costs, as in WyliczKwoteZSzesciuKwot; both comparisons have to agree,
  // or a message would speak of a cap the income did not use. With capped costs of 3000, tickets
  // of 3000 still answer true and tickets of 3001 answer false.
  return !KwotaKosztowPusta(pKoszty) && KwotaKosztow(pBilety) <= KwotaKosztow(pKosztyZLimitu);
}

}  // namespace

// Maps the two option groups to one of four limits, testing commuting before its absence. An
// unanswered group reads as one employment or as no commuting, so two empty groups give the limit
// of one employment without commuting, and "several" alone gives that of several without
// commuting.
std::uint8_t LimitKosztowSP(const TWyborKosztowPracowniczych& pOpcje) {
  const bool jeden = WybranoElementKosztowSP(pOpcje.ZJednegoSP);
  const bool wiele = WybranoElementKosztowSP(pOpcje.ZWieluSP);
  const bool bez_dojazdu = WybranoElementKosztowSP(pOpcje.BezDojazdu);
  const bool z_dojazdem = WybranoElementKosztowSP(pOpcje.ZDojazdem);
  const bool ilosc_pusta = GrupaKosztowSPPusta(pOpcje.IloscSP);
  const bool dojazd_pusty = GrupaKosztowSPPusta(pOpcje.InfoDojazd);
  if (z_dojazdem && wiele) return lpLimitRocznyKUPSPKilkaStosunkowDojazd;
  // Commuting is already known here and "several" was ruled out above, so an unanswered number of
  // employments falls to the single one.
  if (z_dojazdem && (jeden || ilosc_pusta)) return lpLimitRocznyKUPSPJedenStosunekDojazd;
  if (wiele && (bez_dojazdu || dojazd_pusty)) return lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu;
  // A number of employments left out reads as one employment here too, as
  // with commuting: "without commuting" alone must not cost the filer the
  // statutory costs.
  if ((jeden || ilosc_pusta) && (bez_dojazdu || dojazd_pusty))
    return lpLimitRocznyKUPSPJedenStosunekBezDojazdu;
  // Reached when a group is filled but none of the items passed in is the chosen one. Callers
  // treat 0 as "no limit applies" and must not look it up.
  return 0;
}

// Fills the capped field from the entered costs and leaves the entered field as it is, so the
// later checks can still compare the two. pKosztyZLimitu is written on each path and must not be
// null; pKoszty may be.
void UstawKosztyZLimitu(const TWyborKosztowPracowniczych& pOpcje, TGlobalSettings& pUstawienia,
                        TPFKwotowe* pKosztyZLimitu, TPFKwotowe* pKoszty) {
  if (KwotaKosztowPusta(pKoszty)) {
    pKosztyZLimitu->SetEmpty(true);
    return;
  }
  const std::uint8_t limit = LimitKosztowSP(pOpcje);
  // Options that match no limit empty the capped field instead of letting the costs through
  // uncapped.
  if (limit == 0) {
    pKosztyZLimitu->SetEmpty(true);
    return;
  }
  const Currency koszty = KwotaKosztow(pKoszty);
  Currency kwota_limitu = 0;
  const bool jest_limit = KwotaLimituKosztowSP(pUstawienia, limit, kwota_limitu);
  // A year without a limit passes the costs on in full. With a limit of 3000, costs of 4000 become
  // 3000 and costs of 2500 stay 2500.
  pKosztyZLimitu->SetValue(jest_limit && koszty > kwota_limitu ? kwota_limitu : koszty);
}

// Despite its name it only reports the cap: no amount is changed here. It reads the capped field
// to see whether the tickets replaced it, so UstawKosztyZLimitu has to be called first. The
// message goes to pPoleKomunikatu, which need not be one of the cost fields.
void OgraniczKosztyDoLimitu(const TWyborKosztowPracowniczych& pOpcje, TGlobalSettings& pUstawienia,
                            TFormNode* pPoleKomunikatu, TPFKwotowe* pKosztyZLimitu,
                            TPFKwotowe* pBilety, TPFKwotowe* pKoszty) {
  if (!KosztyDoOgraniczenia(pKosztyZLimitu, pBilety, pKoszty)) return;
  const std::uint8_t limit = LimitKosztowSP(pOpcje);
  Currency kwota_limitu = 0;
  // The test for 0 comes first so that the short circuit keeps a missing limit from being looked
  // up.
  if (limit == 0 || !KwotaLimituKosztowSP(pUstawienia, limit, kwota_limitu)) return;
  // Costs equal to the limit lose nothing and give no message.
  if (KwotaKosztow(pKoszty) <= kwota_limitu) return;
  pPoleKomunikatu->AddErr(
      errInfo, TUserMsg{std::string("Kwotę kosztów uzyskania przychodu ograniczono do "
                                    "przysługującego limitu kosztów ") +
                            TekstLimituKosztowSP(limit) +
                            pUstawienia.LimitPodatkowyAsText(limit, RokPodatkowy()) + " zł.",
                        {}});
}

// The same comparison as in OgraniczKosztyDoLimitu, answered as a value and narrowed to a single
// employment. For several employments it answers false even when the costs are above their limit.
bool CzyKosztyPrzekraczajaLimit(const TWyborKosztowPracowniczych& pOpcje,
                                TGlobalSettings& pUstawienia, TPFKwotowe* pKosztyZLimitu,
                                TPFKwotowe* pBilety, TPFKwotowe* pKoszty) {
  if (!KosztyDoOgraniczenia(pKosztyZLimitu, pBilety, pKoszty)) return false;
  const std::uint8_t limit = LimitKosztowSP(pOpcje);
  if (limit != lpLimitRocznyKUPSPJedenStosunekDojazd &&
      limit != lpLimitRocznyKUPSPJedenStosunekBezDojazdu)
    return false;
  Currency kwota_limitu = 0;
  // The limit must be fetched before the comparison, as kwota_limitu holds just its initial 0
  // until then.
  return KwotaLimituKosztowSP(pUstawienia, limit, kwota_limitu) &&
         KwotaKosztow(pKoszty) > kwota_limitu;
}

namespace {

// Asks for an option only once an amount depends on it: the error lands on the empty group, not on
// the filled amount. Both pointers must be valid.
void SprawdzWyborOpcjiKosztow(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa,
                              const char* pTekst) {
  if (!pSprawdzaj || pKwota->Empty() || !pGrupa->Empty()) return;
  pGrupa->AddErr(errMid, TUserMsg{pTekst, {}});
}

}  // namespace

void SprawdzWyborOpcjiKosztow1(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa) {
  SprawdzWyborOpcjiKosztow(
      pSprawdzaj, pKwota, pGrupa,
      "Nie określono, czy koszty uzyskania przychodów dotyczyły jednego lub wielu stosunków "
      "pracy.");
}

void SprawdzWyborOpcjiKosztow2(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa) {
  SprawdzWyborOpcjiKosztow(pSprawdzaj, pKwota, pGrupa,
                           "Nie określono, czy był dojazd z innej miejscowości.");
}

void SprawdzWyborOpcjiKosztow3(bool pSprawdzaj, TPoleFormularza* pKwota, TPFEnum* pGrupa,
                               TEnumItem* pElement) {
  // The question makes sense only under the chosen item, so an item that is null or not chosen
  // ends the check.
  if (!WybranoElementKosztowSP(pElement)) return;
  SprawdzWyborOpcjiKosztow(pSprawdzaj, pKwota, pGrupa,
                           "Nie określono, czy był wypłacany dodatek za rozłąkę.");
}

// The error is attached to the second amount alone, so one conflict gives one message. pPozycja
// supplies the printed number, which the text names twice and which is therefore passed twice.
void SprawdzDwieKwotyNaraz(TPoleFormularza* pPierwsza, TPoleFormularza* pDruga,
                           TPoleFormularza* pPozycja) {
  if (pPierwsza->Empty() || pDruga->Empty()) return;
  const std::string pozycja = pPozycja->NumerPola();
  pDruga->AddErr(errLow,
                 TUserMsg{"Należy wypełnić tylko jedną kwotę kosztów uzyskania przychodów z "
                          "tytułu praw autorskich w ramach stosunku pracy, tj. jedno z podpól w "
                          "poz. %s a nie dwa podpola w poz. %s na koszty z praw autorskich.",
                          {}},
                 {pozycja, pozycja});
}

// ---------------------------------------------------------------------------
// Income and loss

void WyliczKwoteZSzesciuKwot(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty, TPFKwotowe* pBilety,
                             TPFKwotowe* pDochod, TPFKwotowe* pKosztyZLimitu,
                             TPFKwotowe* pKoszty50Proc, TPFKwotowe* pPrzychod50Proc,
                             TPFKwotowe* pKosztyAutorskie) {
  // Six empty inputs leave the income empty instead of showing 0. The capped costs are not tested,
  // because UstawKosztyZLimitu fills them only when pKoszty is filled, and that field is among the
  // six.
  if (KwotaKosztowPusta(pPrzychod) && KwotaKosztowPusta(pKoszty) && KwotaKosztowPusta(pBilety) &&
      KwotaKosztowPusta(pKosztyAutorskie) && KwotaKosztowPusta(pPrzychod50Proc) &&
      KwotaKosztowPusta(pKoszty50Proc)) {
    pDochod->SetEmpty(true);
    return;
  }
  const Currency bilety = KwotaKosztow(pBilety);
  const Currency koszty_z_limitu = KwotaKosztow(pKosztyZLimitu);
  // Tickets replace the capped costs, never add to them, and only when strictly higher: 3600
  // against 3000 gives 3600.
  const Currency koszty = bilety <= koszty_z_limitu ? koszty_z_limitu : bilety;
  const Variant przychody = VarAdd(Variant::FromCurrency(KwotaKosztow(pPrzychod50Proc)),
                                   Variant::FromCurrency(KwotaKosztow(pPrzychod)));
  const Variant odliczenia = VarAdd(
      VarAdd(Variant::FromCurrency(KwotaKosztow(pKosztyAutorskie)), Variant::FromCurrency(koszty)),
      Variant::FromCurrency(KwotaKosztow(pKoszty50Proc)));
  const Currency dochod = VarSub(przychody, odliczenia).AsCurrency();
  // A loss is shown as 0. Revenues of 10000 and 2000, less author's costs of 500, tickets of 3600
  // over capped costs of 3000, and 50 percent costs of 1000, give 12000 - 5100 = 6900.
  pDochod->SetValue(dochod < 0 ? 0 : dochod);
}

// Pairs with WyliczStrateZKwot: unequal amounts fill just one of the two results. Revenue 800 and
// costs 500 give an income of 300 and an empty loss; equal amounts set both to 0, since each test
// includes equality.
void WyliczDochodZKwot(const Variant& pPrzychod, const Variant& pKoszty, TPoleFormularza* pDochod) {
  if (VarCompare(pKoszty, pPrzychod) <= 0)
    pDochod->SetAsVariant(VarSub(pPrzychod, pKoszty));
  else
    pDochod->SetEmpty(true);
}

// Costs come before revenue here, the reverse of WyliczDochodZKwot. Both parameters have the same
// type, so swapping them compiles and turns a loss into an income.
void WyliczStrateZKwot(const Variant& pKoszty, const Variant& pPrzychod, TPoleFormularza* pStrata) {
  if (VarCompare(pPrzychod, pKoszty) <= 0)
    pStrata->SetAsVariant(VarSub(pKoszty, pPrzychod));
  else
    pStrata->SetEmpty(true);
}

// Reads both fields as variants and leaves the comparison to WyliczDochodZKwot, so the form's
// fields and ready amounts follow one rule.
void WyliczDochod(TPoleFormularza* pPrzychod, TPoleFormularza* pKoszty, TPoleFormularza* pDochod) {
  WyliczDochodZKwot(pPrzychod->AsVariant(), pKoszty->AsVariant(), pDochod);
}

// Keeps the order of WyliczStrateZKwot, costs first.
void WyliczStrate(TPoleFormularza* pKoszty, TPoleFormularza* pPrzychod, TPoleFormularza* pStrata) {
  WyliczStrateZKwot(pKoszty->AsVariant(), pPrzychod->AsVariant(), pStrata);
}

// ---------------------------------------------------------------------------
// Revenue, costs and advance checks

namespace {

constexpr const char* kPodanoKosztyBezPrzychodu =
    "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. Jeśli przychodu nie było, "
    "wpisz 0,00.";
// The gap takes a phrase from SlowoZaliczki; two checks share this text.
constexpr const char* kPodanoZaliczkeBezPrzychodu =
    "Podano kwotę %s, a nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00.";

}  // namespace

// Both phrases are in the genitive, which fits each place they are put: after "kwotę" or "kwoty"
// and before "nie było". A new phrase needs the same case.
const char* SlowoZaliczki(bool pPobrana) {
  return pPobrana ? "zaliczki pobranej przez płatnika" : "należnej zaliczki";
}

// Gives at most one message, on the empty revenue field. Filled costs take precedence, and the
// advance is looked at only without them. pZaliczka may be null for forms without an advance; the
// other two fields may not.
void SprawdzPrzychodyKoszty(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pPrzychod,
                            TPoleFormularza* pZaliczka, TPoleFormularza* pKoszty) {
  if (!pSprawdzaj || !pPrzychod->Empty()) return;
  if (!pKoszty->Empty())
    pPrzychod->AddErr(errLow, TUserMsg{kPodanoKosztyBezPrzychodu, {}});
  else if (pZaliczka != nullptr && !pZaliczka->Empty())
    pPrzychod->AddErr(errLow, TUserMsg{kPodanoZaliczkeBezPrzychodu, {}}, {SlowoZaliczki(pPobrana)});
}

void SprawdzKosztyBezPrzychodu(bool pSprawdzaj, TPoleFormularza* pKoszty,
                               TPoleFormularza* pPrzychod) {
  // Tests for an empty field, not for a zero amount, since the message asks the user to replace a
  // blank with an explicit 0,00.
  if (!pSprawdzaj || !pKoszty->Empty() || pPrzychod->Empty()) return;
  pKoszty->AddErr(errLow,
                  TUserMsg{"Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli "
                           "kosztów uzyskania przychodu nie było, wpisz 0,00.",
                           {}});
}

// The part of SprawdzPrzychodyKoszty that concerns the advance, for callers with no costs to pass.
// Unlike there, pZaliczka must not be null.
void SprawdzZaliczkaRenty(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pPrzychod,
                          TPoleFormularza* pZaliczka) {
  if (!pSprawdzaj || !pPrzychod->Empty() || pZaliczka->Empty()) return;
  pPrzychod->AddErr(errLow, TUserMsg{kPodanoZaliczkeBezPrzychodu, {}}, {SlowoZaliczki(pPobrana)});
}

// The reverse of SprawdzZaliczkaRenty: the revenue is filled and the advance is blank, so the
// error goes to the advance.
void SprawdzZaliczkaNalezna(bool pSprawdzaj, bool pPobrana, TPoleFormularza* pZaliczka,
                            TPoleFormularza* pPrzychod) {
  if (!pSprawdzaj || !pZaliczka->Empty() || pPrzychod->Empty()) return;
  const char* slowo = SlowoZaliczki(pPobrana);
  pZaliczka->AddErr(
      errLow, TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
      {slowo, slowo});
}

// ---------------------------------------------------------------------------
// Informations that a deduction was cut

namespace {

enum class TRodzajZeznaniaOdliczen { rzInny, rzPIT28, rzPIT36, rzPIT37 };

TRodzajZeznaniaOdliczen RodzajZeznaniaOdliczen(TFormNode* pFormularzGlowny) {
  // A null node or one that is no such form fails the cast and ends as rzInny, for which the
  // callers add no information.
  auto* form = dynamic_cast<TCustomFormularzKogoData*>(pFormularzGlowny);
  if (form == nullptr) return TRodzajZeznaniaOdliczen::rzInny;
  const std::string symbol = form->SymbolFormularza();
  // Prefixes are compared, so a variant such as PIT-28S falls under the same kind as its base
  // form.
  if (symbol.starts_with("PIT-28")) return TRodzajZeznaniaOdliczen::rzPIT28;
  if (symbol.starts_with("PIT-36")) return TRodzajZeznaniaOdliczen::rzPIT36;
  if (symbol.starts_with("PIT-37")) return TRodzajZeznaniaOdliczen::rzPIT37;
  return TRodzajZeznaniaOdliczen::rzInny;
}

// The first field of the class named on the form (not in its annexes),
// of the person asked unless it is kdUndef.
TPoleFormularza* PozycjaOdliczeniaNaFormularzu(TFormNode* pWezel, std::string_view pKlasa,
                                               TKogoDane pOsoba) {
  // Searches depth first in the order of the children, and a node is tested before its own
  // descendants. An annex is skipped with everything below it, so a field of the same class there
  // cannot be taken for the one on the return. pWezel itself is not tested.
  for (TFormNode* child : pWezel->Childs()) {
    if (child->IsForm()) continue;
    if (child->Is<TPoleFormularza>() && JestWezlemKlasy(child, pKlasa) &&
        (pOsoba == kdUndef || KogoDanePrzodka(child) == pOsoba))
      return static_cast<TPoleFormularza*>(child);
    if (TPoleFormularza* found = PozycjaOdliczeniaNaFormularzu(child, pKlasa, pOsoba)) return found;
  }
  return nullptr;
}

std::string NumerPozycjiOdliczenia(TFormNode* pFormularz, std::string_view pKlasa,
                                   TKogoDane pOsoba) {
  // A field that is not found gives an empty text, and the message is then built with a blank in
  // place of the number.
  TPoleFormularza* pole = PozycjaOdliczeniaNaFormularzu(pFormularz, pKlasa, pOsoba);
  return pole != nullptr ? pole->NumerPola() : std::string();
}

const char* SlowoOsobyOdliczenia(bool pPodatnik) { return pPodatnik ? "podatnika" : "małżonka"; }

// The words of the informations that differ between the years.
struct TSlowaKomunikatowOdliczen {
  // Years with KomunikatyOdliczenZWariantamiS set name the S variant next to the base form in this
  // field and the next.
  std::string PIT28;
  std::string PIT36;
  std::string Skladki;
  // What the income of a PIT-37 is after.
  std::string PoOdliczeniuPIT37;
  // Names exempt income and losses before the contributions in each year, while the PIT-37 text
  // drops them in years with the flag set.
  std::string PoOdliczeniuPIT36;
};

TSlowaKomunikatowOdliczen SlowaKomunikatowOdliczen() {
  const bool nowe = ThisYear().KomunikatyOdliczenZWariantamiS;
  const std::string skladki =
      nowe ? "składek na ubezpieczenia społeczne" : "składek na ubezpieczenie społeczne";
  const std::string zwolniony = "dochodu zwolnionego, strat i " + skladki;
  // The values are matched to the fields by position, and all five are strings, so a changed order
  // of the fields would swap the words without a compile error.
  return {nowe ? "PIT-28/PIT-28S" : "PIT-28", nowe ? "PIT-36/PIT-36S" : "PIT-36", skladki,
          nowe ? skladki : zwolniony, zwolniony};
}

// Begins with a space and ends with the full stop, because it takes the place of the plain "." at
// the end of a sentence.
constexpr const char* kPomniejszonyOWiersze =
    " pomniejszonego o odliczenia z wierszy powyższych części B.";

}  // namespace

// Tells the user that the deduction was lowered to the income or revenue left after earlier
// deductions. The caller decides whether that happened; nothing is compared or changed here. The
// year's words are joined into the template first, and the %s gaps are filled from the list.
void KomunikatOdliczeniaDlaOsoby(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                 TFormNode* pFormularzGlowny, bool pPodatnik) {
  const TSlowaKomunikatowOdliczen slowa = SlowaKomunikatowOdliczen();
  const std::string koniec = pPomniejszony ? kPomniejszonyOWiersze : ".";
  const std::string pozycja = pOdliczenie->NumerPola();
  const char* osoba = SlowoOsobyOdliczenia(pPodatnik);
  switch (RodzajZeznaniaOdliczen(pFormularzGlowny)) {
    // The PIT-28 text speaks of the taxpayer only, so pPodatnik has no effect in this branch.
    case TRodzajZeznaniaOdliczen::rzPIT28:
      pOdliczenie->AddInfo(
          TUserMsg{"Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości przychodu "
                   "podatnika po odliczeniu strat i " +
                       slowa.Skladki + " z zeznania " + slowa.PIT28 + koniec,
                   {}},
          {pozycja});
      break;
    case TRodzajZeznaniaOdliczen::rzPIT36:
      // The person's word is passed twice, before and after the number, in the order of the gaps.
      pOdliczenie->AddInfo(
          TUserMsg{"Skorygowano kwotę odliczenia %s z poz. %s do wysokości sumy "
                   "dochodów %s po odliczeniu " +
                       slowa.PoOdliczeniuPIT36 + " z zeznania " + slowa.PIT36 + koniec,
                   {}},
          {osoba, pozycja, osoba});
      break;
    case TRodzajZeznaniaOdliczen::rzPIT37:
      pOdliczenie->AddInfo(TUserMsg{"Skorygowano kwotę odliczenia %s z poz. %s do wysokości "
                                    "dochodu %s po odliczeniu " +
                                        slowa.PoOdliczeniuPIT37 + " z zeznania PIT-37" + koniec,
                                    {}},
                           {osoba, pozycja, osoba});
      break;
    case TRodzajZeznaniaOdliczen::rzInny:
      break;
  }
}

// The counterpart of KomunikatOdliczeniaDlaOsoby for a ceiling of 6 percent. It also names the
// positions the ceiling is counted from, looked up on the main return by class name, so renaming
// those classes would leave the numbers blank.
void KomunikatOdliczeniaDlaFormularza(bool pPomniejszony, TPoleFormularza* pOdliczenie,
                                      TFormNode* pFormularzGlowny, TFormulKogoData* pSekcja) {
  const TSlowaKomunikatowOdliczen slowa = SlowaKomunikatowOdliczen();
  const std::string koniec = pPomniejszony ? kPomniejszonyOWiersze : ".";
  const std::string pozycja = pOdliczenie->NumerPola();
  const char* osoba = SlowoOsobyOdliczenia(pSekcja->PodatnikOnForm());
  // Used to pick the positions of the same person whom the word in osoba names; otherwise a
  // spouse's message could quote the taxpayer's number.
  const TKogoDane kogo = pSekcja->KogoDane();
  switch (RodzajZeznaniaOdliczen(pFormularzGlowny)) {
    case TRodzajZeznaniaOdliczen::rzPIT28:
      // The text is a format template, so the percent sign is doubled to print as one. Both
      // positions are searched with kdUndef, which takes the first match whoever it belongs to.
      pOdliczenie->AddInfo(
          TUserMsg{"Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości 6%% przychodu "
                   "podatnika z poz. %s i %s zeznania " +
                       slowa.PIT28 + koniec,
                   {}},
          {pozycja,
           NumerPozycjiOdliczenia(pFormularzGlowny, "TPIT28_RazemOgolemPrzychody", kdUndef),
           NumerPozycjiOdliczenia(pFormularzGlowny, "TPIT28_Art17PrzychodyOgolem", kdUndef)});
      break;
    case TRodzajZeznaniaOdliczen::rzPIT36:
      pOdliczenie->AddInfo(
          TUserMsg{"Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% sumy dochodów %s z "
                   "poz. %s i %s zeznania " +
                       slowa.PIT36 + koniec,
                   {}},
          {osoba, pozycja, osoba,
           NumerPozycjiOdliczenia(pFormularzGlowny, "TPIT36PIT37_RazemDochod", kogo),
           NumerPozycjiOdliczenia(pFormularzGlowny, "TPIT36_DochodMaloletnichDzieci", kogo)});
      break;
    case TRodzajZeznaniaOdliczen::rzPIT37:
      // Only one base position is named here, while the PIT-36 text adds the income of minor
      // children as a second.
      pOdliczenie->AddInfo(
          TUserMsg{"Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6%% dochodu %s z poz. "
                   "%s zeznania PIT-37" +
                       koniec,
                   {}},
          {osoba, pozycja, osoba,
           NumerPozycjiOdliczenia(pFormularzGlowny, "TPIT36PIT37_RazemDochod", kogo)});
      break;
    case TRodzajZeznaniaOdliczen::rzInny:
      break;
  }
}

// ---------------------------------------------------------------------------
// The method of the abolition relief

void TUlgaAbolicyjnaObliczonaPrzez::InitializeChilds() {
  // The base class sets up its part before the items are added to the group.
  TPFEnum::InitializeChilds();
  UlgaAbolicyjnaObliczonaPrzezProgram = AddEnum<TUlgaAbolicyjnaObliczonaPrzezProgram>();
  UlgaAbolicyjnaObliczonaPrzezProgram->SetCaption("- przez program");
  UlgaAbolicyjnaObliczonaSamodzielnie = AddEnum<TUlgaAbolicyjnaObliczonaSamodzielnie>();
  UlgaAbolicyjnaObliczonaSamodzielnie->SetCaption("- samodzielnie");
  // A caption given earlier is kept; this text is only the default.
  if (Caption().empty()) SetCaption("Kwota ulgi będzie obliczona:");
}

// Shown for a positive amount only; null, zero and negative ones pass silently. It informs about
// the five-year and one-half rules but does not check the entered amount against them.
void InformacjaOOdliczaniuStraty(TPoleFormularza* pStrata) {
  if (pStrata == nullptr || FieldAmount(pStrata) <= 0) return;
  pStrata->AddInfo(
      TUserMsg{"Stratę z lat ubiegłych odlicza się w ciągu kolejnych pięciu lat podatkowych, przy "
               "czym w jednym roku nie więcej niż połowę kwoty tej straty (art. 9 ust. 3 ustawy). "
               "W zeznaniu wykazuje się tylko kwotę odliczaną w tym roku.",
               {}});
}

}  // namespace calc
