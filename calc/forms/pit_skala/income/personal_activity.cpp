/*
 * Calculates one person's revenue, costs, income and loss from the personal activity of art. 13.
 * Costs of points 5, 7 and 9 are each capped by a yearly limit that depends on whether they come
 * from one or several legal relationships, while points 2, 4, 6 and 8 share one uncapped position.
 * The choice between one and several can be taken over from the person's PIT-11 forms during
 * calculation and is compared with the PIT-11 and PIT/ZG during the error check. The costs rule
 * writes the capped amounts into its sub-positions and sums them, and income and loss read that
 * sum. The choice therefore has to be settled before the costs, and the costs before the result.
 */
#include "calc/forms/pit_skala/income/personal_activity.h"

#include <string>
#include <vector>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36PIT37_PrzychDzialOsob::InitializeChilds() {
  TSumaKrajZagr::InitializeChilds();
  UtworzKrajZagr(
      PIT36PIT37_ppKrajPrzychDzialOsob,
      "Przychody z kraju z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy",
      PIT36_ppZagrPrzychDzialOsob,
      "Przychody z zagranicy z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy");
}

namespace {

// The caption of the costs of points of art. 13 from Poland or from abroad.
std::string PodpisKosztowArt13(const std::string& skad, const std::string& punkty) {
  return "Koszty uzyskania przychodu " + skad +
         " z tytułu źródeł przychodów wymienionych w art. 13 pkt " + punkty +
         " ustawy\r\n(wybierz właściwe podpole)";
}

// The members of capped point N of art. 13, in their order in the tree.
template <typename TKraj, typename TIlosc, typename TZagr, typename TPoLimicie>
void UtworzKosztyPunktuArt13(TFormNode* punkt, int numer, TKraj*& kraj, TIlosc*& ilosc,
                             TZagr*& zagr, TPoLimicie*& po_limicie) {
  // The pointers come by reference, so the point's own members are filled and the node types are
  // deduced from them. The number serves the captions alone.
  const std::string nr = std::to_string(numer);
  kraj = MakeNode<TKraj>(punkt, PodpisKosztowArt13("z Polski", nr));
  // The caption stays empty at this stage because its wording depends on the kind of return;
  // WybierzIloscZPIT11 sets it during calculation.
  ilosc = MakeNode<TIlosc>(punkt, std::string());
  zagr = MakeNode<TZagr>(punkt, PodpisKosztowArt13("z zagranicy", nr));
  po_limicie = MakeNode<TPoLimicie>(punkt, std::string());
}

}  // namespace

// Neither option is checked here. An undecided group is a state of its own, which the rules below
// recognise by Empty() and treat apart from both answers.
void TIloscPodmiotowArt13::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoStosunkuPrawnego = AddEnum<TZJednegoStosunkuPrawnego>();
  ZJednegoStosunkuPrawnego->SetCaption("Z JEDNEGO stosunku prawnego");
  ZKilkuStosunkowPrawnych = AddEnum<TZKilkuStosunkowPrawnych>();
  ZKilkuStosunkowPrawnych->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

// The members of each capped point, and the point as its rules read it.
#define VAXO_CZLONKOWIE_PUNKTU_ART13(N)                                                \
  void TPIT36_ppKosztyDzialOsob_Art13Pkt##N::InitializeChilds() {                      \
    TFormNode::InitializeChilds();                                                     \
    UtworzKosztyPunktuArt13(this, N, PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##KwKraj, \
                            PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm,       \
                            PIT36_ppKosztyDzialOsob_Art13Pkt##N##KwZagr,               \
                            PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt##N##Kw);           \
  }                                                                                    \
  TPunktKosztowArt13 TPIT36_ppKosztyDzialOsob_Art13Pkt##N::Punkt() const {             \
    TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm* grupa =                      \
        PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##IloscPodm;                           \
    return {N,                                                                         \
            PIT36PIT37_ppKosztyDzialOsob_Art13Pkt##N##KwKraj,                          \
            PIT36_ppKosztyDzialOsob_Art13Pkt##N##KwZagr,                               \
            PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt##N##Kw,                            \
            grupa,                                                                     \
            grupa->ZJednegoStosunkuPrawnego,                                           \
            grupa->ZKilkuStosunkowPrawnych};                                           \
  }
// Each use defines InitializeChilds and Punkt() for one point, so the number has to match declared
// class and member names. Punkt() dereferences the count group and may be called only after
// InitializeChilds has run. A further point would also have to join both the loop and the final
// sum in TPIT36PIT37_KosztyDzialOsob::DoCalculate.
VAXO_CZLONKOWIE_PUNKTU_ART13(5)
VAXO_CZLONKOWIE_PUNKTU_ART13(7)
VAXO_CZLONKOWIE_PUNKTU_ART13(9)
#undef VAXO_CZLONKOWIE_PUNKTU_ART13

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8::InitializeChilds() {
  // These four points share one set of positions and have no count group, because no limit has to
  // be chosen for them.
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj>(
          this, PodpisKosztowArt13("z Polski", "2, 4, 6 i 8"));
  PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr>(
          this, PodpisKosztowArt13("z zagranicy", "2, 4, 6 i 8"));
  PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw =
      MakeNode<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw>(this, std::string());
}

void TPIT36PIT37_KosztyDzialOsob::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKosztyDzialOsob_Art13Pkt5 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt5>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt7 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt7>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt9 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt9>(this, std::string());
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8 =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8>(this, std::string());
}

// Income and loss have to stay direct children of this section: WyliczWynikDzialOsob casts their
// Parent() to it without a check.
void TPIT36PIT37_DzialOsob::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychDzialOsob = MakeNode<TPIT36PIT37_PrzychDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nPrzychód");
  PIT36PIT37_KosztyDzialOsob = MakeNode<TPIT36PIT37_KosztyDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodDzialOsob = MakeNode<TPIT36PIT37_DochodDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nDochód");
  PIT36PIT37_StrataDzialOsob = MakeNode<TPIT36PIT37_StrataDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nStrata");
  PIT36PIT37_ZalDzialOsob = MakeNode<TPIT36PIT37_ZalDzialOsob>(this, std::string());
}

// ---------------------------------------------------------------------------
// Income and loss

namespace {

// Income (pDochod) or loss of the person's personal activity: the difference
// of revenue and costs in the one direction, empty in the other and when
// both are empty; equal amounts give 0 in both.
void WyliczWynikDzialOsob(TKwota2Nieujemna* pPole, bool pDochod) {
  if (!FazaObliczen(pPole)) return;
  auto* sekcja = static_cast<TPIT36PIT37_DzialOsob*>(pPole->Parent());
  TPoleFormularza* przychod = sekcja->PIT36PIT37_PrzychDzialOsob;
  TPoleFormularza* koszty = sekcja->PIT36PIT37_KosztyDzialOsob;
  // Two empty fields are caught first, since the comparison below works on plain amounts and has
  // no case for emptiness.
  if (!PoleMaWartosc(przychod) && !PoleMaWartosc(koszty)) {
    pPole->SetEmpty(true);
    return;
  }
  const Currency p = KwotaPola(przychod);
  const Currency k = KwotaPola(koszty);
  // Revenue of 1000 and costs of 200 give an income of 800 and an empty loss. With the amounts
  // swapped, the income is empty and the loss is 800.
  if (pDochod ? k <= p : p <= k)
    pPole->SetValue(pDochod ? AmountSub(p, k) : AmountSub(k, p));
  else
    pPole->SetEmpty(true);
}

}  // namespace

void TPIT36PIT37_DochodDzialOsob::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczWynikDzialOsob(this, true);
}

void TPIT36PIT37_StrataDzialOsob::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  WyliczWynikDzialOsob(this, false);
}

// ---------------------------------------------------------------------------
// Costs by point of art. 13

namespace {

std::string NrPunktu(int pPunkt) { return std::to_string(pPunkt); }

// Caps the costs of one point; false when the point has no costs.
bool OgraniczKosztyPunktuArt13(const TPunktKosztowArt13& p, bool pPIT37) {
  // Only the option for several relationships is read. A group with no choice made therefore gets
  // the limit for a single relationship.
  const bool kilka = p.Kilka->Value();
  const TLimitPodatkowy id = kilka ? lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow
                                   : lpLimitRocznyKUPDzialOsobistaJedenPodmiot;
  TGlobalSettings& gs = p.Kraj->GlobalSettings();
  // A PIT-37 takes no foreign costs (the positions are PIT-36's only).
  const Variant koszty = pPIT37 ? p.Kraj->AsVariant() : EmptyAwareSum({p.Kraj, p.Zagr});
  // The capped position is emptied explicitly, so an amount from an earlier calculation cannot
  // stay behind and enter the total.
  if (koszty.IsUnassigned()) {
    p.PoLimicie->SetEmpty(true);
    return false;
  }
  const Currency kwota = VarToAmount(koszty);
  const Currency limit = ExtendedToCurrency(gs.LimitPodatkowy(id, RokPodatkowy()));
  // Domestic and foreign costs share one limit. If it were 3000, domestic costs of 2500 and
  // foreign costs of 800 would make 3300 and be cut to 3000, while a PIT-37 would keep its 2500.
  // Costs equal to the limit pass unchanged and without a message.
  if (kwota <= limit) {
    p.PoLimicie->SetValue(kwota);
    return true;
  }
  p.PoLimicie->SetValue(limit);
  const std::string tekst =
      std::string(kilka
                      ? "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 pkt "
                      : "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. "
                        "13 pkt ") +
      NrPunktu(p.Punkt) +
      " ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s zł.";
  // The information is attached to the domestic position, even when the foreign part caused the
  // excess. The arguments follow the order of %m and %s in the text: first the amount before the
  // cut, then the limit.
  p.Kraj->AddInfo(TUserMsg{tekst, {}},
                  {TFormatArg::Amount(kwota), gs.LimitPodatkowyAsText(id, RokPodatkowy())});
  return true;
}

}  // namespace

void TPIT36PIT37_KosztyDzialOsob::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  const bool pit37 = ZeznanieJestPIT37(this);
  // The loop has to visit all three points, because the call also writes the capped amount of its
  // point. Joining the calls with a short-circuiting || would leave later points uncalculated.
  bool wszystkiePuste = true;
  for (const TPunktKosztowArt13& punkt :
       {PIT36_ppKosztyDzialOsob_Art13Pkt5->Punkt(), PIT36_ppKosztyDzialOsob_Art13Pkt7->Punkt(),
        PIT36_ppKosztyDzialOsob_Art13Pkt9->Punkt()})
    if (OgraniczKosztyPunktuArt13(punkt, pit37)) wszystkiePuste = false;

  TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8* pozostale =
      PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8;
  const Variant kosztyPozostale =
      pit37 ? pozostale->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj->AsVariant()
            : EmptyAwareSum({pozostale->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj,
                             pozostale->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr});
  // Written without a condition, also when the sum is unassigned, so this position follows its
  // sources just as the capped ones do.
  pozostale->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw->SetAsVariant(kosztyPozostale);
  if (!kosztyPozostale.IsUnassigned()) wszystkiePuste = false;

  if (wszystkiePuste) {
    SetEmpty(true);
    return;
  }
  // The sum takes the positions after the limit, not the entered costs. If point 5 is cut from
  // 3300 to 3000, point 7 has 500 and the uncapped points 200, the total is 3700. The limit works
  // per point, so unused room in one does not help another.
  SetAsVariant(
      EmptyAwareSum({PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw,
                     PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw,
                     PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw,
                     pozostale->PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw}));
}

// ---------------------------------------------------------------------------
// One or several legal relationships, chosen from the PIT-11 and checked

namespace {

// What the person's PIT-11 say of a point: some PIT-11 with revenue or costs
// of the point fills the count of legal relationships, says one, says
// several.
struct TIloscStosunkowZPIT11 {
  bool Ilosc = false;
  bool Jeden = false;
  bool Kilka = false;
};

TIloscStosunkowZPIT11 IloscStosunkowZPIT11(const std::vector<TPIT11*>& pPIT11, int pPunkt) {
  TIloscStosunkowZPIT11 wynik;
  for (TPIT11* pit11 : pPIT11) {
    wspolne_pola::TIloscStosPrawnych* ilosc = nullptr;
    bool dane = false;
    // Point 5 has its own part of the PIT-11, while points 7 and 9 share another part and are told
    // apart by the kind marked there. A form marked with a different kind is skipped.
    if (pPunkt == 5) {
      pit11::TCzynSpol* czesc = pit11->CzynSpol;
      if (!czesc->RodzajCzynnSpol->Art13Pkt5->Value()) continue;
      dane = !czesc->PrzychodCzynnSpolKraj->Empty() || !czesc->KosztyCzynnSpolKraj->Empty();
      ilosc = czesc->IloscStosPrawCzynnSpolKraj;
    } else {
      pit11::TDzialOs* czesc = pit11->DzialOs;
      // A number other than 5 or 7 is read as point 9, so callers must pass one of the three
      // capped points. The casts give both branches of the conditional one pointer type.
      TEnumItem* rodzaj = pPunkt == 7 ? static_cast<TEnumItem*>(czesc->RodzajDzialWykOs->Art13Pkt7)
                                      : static_cast<TEnumItem*>(czesc->RodzajDzialWykOs->Art13Pkt9);
      if (!rodzaj->Value()) continue;
      dane = !czesc->PrzychodDzialOsKraj->Empty() || !czesc->KosztyDzialOsKraj->Empty();
      ilosc = czesc->IloscStosPrawDzialOsKraj;
    }
    // A form of the right kind but with neither revenue nor costs says nothing about the count,
    // even if its count is filled in.
    if (!dane) continue;
    // The flags add up over the forms, so Jeden and Kilka can both be true when one PIT-11 says
    // one and another says several. Callers test Kilka first, which lets several win.
    wynik.Ilosc = wynik.Ilosc || !ilosc->Empty();
    wynik.Jeden = wynik.Jeden || ilosc->Jeden->Value();
    wynik.Kilka = wynik.Kilka || ilosc->Kilka->Value();
  }
  return wynik;
}

// The person's PIT-11 may choose for the group: the group's person is the
// return's or the spouses settle jointly, the person has a payer's form that
// matters, a PIT-36 or PIT-37 and PIT-11 forms, and some PIT-11 with data of
// the point fills its count.
bool PIT11DecydujaOIlosci(const TPunktKosztowArt13& p, TIloscStosunkowZPIT11& vTesty) {
  // For a person other than the return's own, the forms count only in a joint settlement. Without
  // a form set that cannot be established, and the answer is no.
  const TKogoDane osoba = OsobaWezla(p.Grupa);
  TFormSetQueries* set = FormSetOf(p.Grupa);
  if (osoba != ZeznanieWezla(p.Grupa).KogoDane() &&
      (set == nullptr || set->_RodzajRozliczenia() != rroMalzonkowRazem))
    return false;
  TZapytaniaOsoby* podatnik = OsobaZestawu(p.Grupa, osoba);
  if (podatnik == nullptr || !podatnik->InformacjePlatnikaIstotne() ||
      !(podatnik->PIT36Istnieje() || podatnik->PIT37Istnieje()))
    return false;
  std::vector<TPIT11*> pit11;
  if (!FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT11, &pit11)) return false;
  // The flags are filled only after all earlier conditions hold; on an earlier exit the caller's
  // defaults stay. Callers use them only when the function returns true.
  vTesty = IloscStosunkowZPIT11(pit11, p.Punkt);
  return vTesty.Ilosc;
}

// A lock on the group or on one of its options counts as a lock on the whole choice.
bool KrotkaBlokadaWyboru(TPFEnum* pGrupa) {
  if (pGrupa->ShortLock()) return true;
  for (int i = 0; i < pGrupa->EnumCount(); ++i)
    if (pGrupa->GetItems(i)->ShortLock()) return true;
  return false;
}

// The point has costs: domestic, or on a PIT-36 domestic or foreign.
bool PunktMaKoszty(const TPunktKosztowArt13& p) {
  // The foreign part counts under the same condition as in the capping: a foreign amount on a
  // PIT-37 does not call for a choice.
  return !p.Kraj->Empty() || (PITSkalaJestPIT36(p.Grupa) && !p.Zagr->Empty());
}

void WybierzIloscZPIT11(const TPunktKosztowArt13& p) {
  const std::string podpis =
      std::string("Ilość podmiotów dotyczących kosztów uzyskania przychodu ") +
      (PITSkalaJestPIT36(p.Grupa) ? "(łącznie z Polski i zagranicy) " : "") +
      "z tytułu źródeł przychodów wymienionych w art. 13 pkt " + NrPunktu(p.Punkt) +
      " ustawy\r\n(wybierz właściwe podpole)";
  TPITSkala& pit = ZeznanieWezla(p.Grupa);
  // The caption is set before the phase test, so it is kept up to date even when the choice itself
  // is not being calculated.
  if (pit.JestPIT36() || pit.JestPIT37()) p.Grupa->SetCaption(podpis);
  if (!FazaObliczen(p.Grupa)) return;

  TIloscStosunkowZPIT11 testy;
  if (!PIT11DecydujaOIlosci(p, testy)) return;
  // The flag is read before an option may be checked and put back at the end, so that a choice
  // made here leaves it as it was. An early return between the two would lose that.
  const bool wynikowe = p.Grupa->IsResultField();
  const bool blokada = KrotkaBlokadaWyboru(p.Grupa);
  const bool pusta = p.Grupa->Empty();
  if (testy.Kilka) {
    // An unlocked choice of one relationship is switched to several. A locked group keeps its
    // choice of one, or stays empty, and SprawdzIloscPodmiotow reports the conflict later.
    if (!p.Kilka->Value() && !(blokada && p.Jeden->Value()) && !(blokada && pusta))
      p.Kilka->Check();
  } else if (testy.Jeden) {
    // A choice of several whose last update is lubExternal stands, although the forms say one. The
    // error check makes the same exception, so the two conditions have to change together.
    if (!p.Jeden->Value() && !(p.Kilka->Value() && p.Grupa->LastUpdateBy() == lubExternal) &&
        !(blokada && pusta))
      p.Jeden->Check();
  }
  p.Grupa->SetIsResultField(wynikowe);
}

void SprawdzIloscPodmiotow(const TPunktKosztowArt13& p) {
  const bool pelne = p.Grupa->CheckAllErrors();
  const std::string nr = NrPunktu(p.Punkt);
  const bool koszty = PunktMaKoszty(p);
  // With costs but no choice, the message appears only under the full check. The next branch is
  // therefore reached only when a choice has been made.
  if (koszty && p.Grupa->Empty()) {
    if (pelne)
      p.Grupa->AddErr(errLow,
                      TUserMsg{"Nie określono ilości stosunków prawnych dotyczących kosztów "
                               "uzyskania przychodu z tytułu źródeł przychodów wymienionych w "
                               "art. 13 pkt " +
                                   nr + " ustawy.",
                               {}});
  } else if (koszty && !ZeznanieJestPIT37(p.Grupa)) {
    // The foreign part of the PIT/ZG annexes says several relationships.
    const std::string klasa = "TPITZG_ppBKosztyDzialOsob_Art13Pkt" + nr + "IloscPodm";
    // Stays null unless an annex marks several relationships. The first such annex is enough,
    // because the message names a single position.
    TPoleFormularza* grupaZG = nullptr;
    for (TFormularz* zalacznik : ZalacznikiListy(KolumnaOsobyWezla(p.Grupa, &TPITSkala::VaxoZG))) {
      TPoleFormularza* pole = PoleZalacznika(zalacznik, klasa);
      // The field is looked up by class name, so its type is tested before the cast to a group
      // below.
      if (pole == nullptr || !pole->Is<TPFEnum>()) continue;
      TEnumItem* kilka = ElementGrupy(static_cast<TPFEnum*>(pole), "TZKilkuStosunkowPrawnych");
      if (kilka != nullptr && kilka->Value()) {
        grupaZG = pole;
        break;
      }
    }
    // Only this direction is a conflict: an annex says several while the return says one. Several
    // on the return with one on the annexes gives no message. The full check is not required here.
    if (grupaZG != nullptr && p.Jeden->Value())
      p.Grupa->AddErr(errMid,
                      TUserMsg{"Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono "
                               "\"Od więcej niż jednego podmiotu albo od tego samego podmiotu, "
                               "ale z tytułu KILKU stosunków prawnych\" a w poz. %s zaznaczono "
                               "\"Z JEDNEGO stosunku prawnego\" - popraw zaznaczenia.",
                               {}},
                      {grupaZG->NumerPola(), p.Grupa->NumerPola()});
  }

  // Against the person's PIT-11.
  TIloscStosunkowZPIT11 testy;
  // The comparison with the annexes above runs without a PIT-11; only the part below depends on
  // those forms.
  if (!PIT11DecydujaOIlosci(p, testy)) return;
  const bool blokada = KrotkaBlokadaWyboru(p.Grupa);
  const bool pusta = p.Grupa->Empty();
  // Under the full check an empty group with costs has already been reported above. This flag
  // holds back the PIT-11 message about the same gap, so the user does not get two.
  const bool brakWyboru = koszty && pusta && (p.Punkt == 5 || pelne);
  const std::string zrodla = p.Punkt == 5 ? "źrodła" : "źródła";
  if (testy.Kilka) {
    // Several on the return agrees with the forms and ends the check, even if another PIT-11 says
    // one.
    if (p.Kilka->Value()) return;
    // A locked choice of one is the case that WybierzIloscZPIT11 leaves alone. It is reported as
    // errHigh and without the full check, while a locked empty group gets errLow and only under
    // it.
    if (blokada && p.Jeden->Value())
      p.Grupa->AddErr(errHigh,
                      TUserMsg{"Wskazano, że koszty w ramach " + zrodla + " z art. 13 pkt " + nr +
                                   " ustawy uzyskano z tytułu \"jednego\" stosunku prawnego, a "
                                   "przynajmniej na jednym PIT-11 z wykazaną kwotą przychodu "
                                   "lub/i kosztów z tego źródła określono \"kilka\".",
                               {}});
    else if (pelne && blokada && pusta && !brakWyboru)
      p.Grupa->AddErr(errLow,
                      TUserMsg{"Nie określono ilości stosunków prawnych w ramach źródła z art. 13 "
                               "pkt " +
                                   nr +
                                   " ustawy a przynajmniej na jednym PIT-11 z wykazaną kwotą "
                                   "przychodu lub/i kosztów z tego źródła określono \"kilka\".",
                               {}});
  } else if (pelne && testy.Jeden && !p.Jeden->Value()) {
    // Matches the exception in WybierzIloscZPIT11: what the calculation deliberately left in place
    // must not be reported as an error here.
    if (p.Kilka->Value() && p.Grupa->LastUpdateBy() == lubExternal) return;
    if (blokada && pusta && !brakWyboru)
      p.Grupa->AddErr(errLow,
                      TUserMsg{"Nie określono ilości stosunków prawnych w ramach źródła z art. 13 "
                               "pkt " +
                                   nr +
                                   " ustawy a przynajmniej na jednym PIT-11 z wykazaną kwotą "
                                   "przychodu lub/i kosztów z tego źródła określono \"jeden\".",
                               {}});
  }
}

}  // namespace

void TIloscPodmiotowArt13::DoCalculate() {
  TPFEnum::DoCalculate();
  // The parent describes its own positions through Punkt(), so one class of group serves all three
  // capped points. The cast is unchecked, so the group may only hang under a node derived from
  // TKosztyPunktuArt13.
  WybierzIloscZPIT11(static_cast<const TKosztyPunktuArt13*>(Parent())->Punkt());
}

void TIloscPodmiotowArt13::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  // The check relies on the choice that DoCalculate has already adjusted; what is reported against
  // the PIT-11 is mainly what a lock kept from being changed.
  SprawdzIloscPodmiotow(static_cast<const TKosztyPunktuArt13*>(Parent())->Punkt());
}

// ---------------------------------------------------------------------------
// Foreign sub-positions from the PIT/ZG annexes

// The revenue of a spouse taxed separately is not summed at all: it is the
// spouse's own return's.
TCechyPozycjiZPITZG TPIT36_ppZagrPrzychDzialOsob::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBPrzychDzialOsob",
          .Przychod = true,
          .KontrolaMalzonka = TKontrolaMalzonkaPITZG::kmZamiastSumy};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr::Cechy() const {
  // The costs do not set KontrolaMalzonka, unlike the revenue above.
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt2i4i6i8Kw", .Przychod = false};
}

// The point number in the text has to match the class, since the compiler cannot check it.
// SprawdzIloscPodmiotow builds the name of the annex's count field for the same point from a
// similar pattern, so a change of naming in the annex affects both places.
TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt5Kw", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw", .Przychod = false};
}

TCechyPozycjiZPITZG TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyDzialOsob_Art13Pkt9Kw", .Przychod = false};
}

}  // namespace calc
