// The options of the foreign income: the number of employments, commuting
// and the separation allowance of the employment costs, and the number of
// legal relationships of the art. 13 costs, for the progression method
// (column A of PIT/ZG) and for the proportional method (column B). The
// program chooses them from the person's annexes while the user has not;
// a choice the user made stands and is checked against the annexes.
#include "calc/forms/pit_skala/foreign/foreign_options.h"

#include <string>

#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/foreign/foreign_income.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The item of the class named chosen in the option field of the class named
// on the first of the person's PIT/ZG annexes that has it; nullptr when none
// has.
TEnumItem* WybranyNaPITZG(const TFormNode* pNode, std::string_view pPole,
                          std::string_view pElement) {
  // One annex with the item is enough. With "jeden" chosen on the first annex and "wiele" on the
  // second, a search for the "wiele" item passes over the first and returns the item of the
  // second.
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(pNode))) {
    TPoleFormularza* pole = PoleZalacznika(pitzg, pPole);
    // The class name alone does not prove the kind of field, so the type is tested before the cast
    // to TPFEnum below.
    if (pole == nullptr || !pole->Is<TPFEnum>()) continue;
    TEnumItem* element = ElementGrupy(static_cast<TPFEnum*>(pole), pElement);
    // An item that exists but is not chosen does not end the search; the next annex may still have
    // it chosen.
    if (element != nullptr && element->Value()) return element;
  }
  return nullptr;
}

// The option field on the annex holding the item.
std::string PozycjaGrupy(TEnumItem* pElement) {
  // The messages name a position of the form. The group holding the item gives its number when it
  // is itself a form field, otherwise the item's own number is used.
  TFormNode* grupa = pElement->Parent();
  return grupa != nullptr && grupa->Is<TPoleFormularza>()
             ? static_cast<TPoleFormularza*>(grupa)->NumerPola()
             : pElement->NumerPola();
}

// An empty option counts as not chosen, whatever value its item holds, so an emptied option raises
// no conflict with the annexes.
bool Wybrany(TPFEnum* pOpcja, TEnumItem* pElement) { return !pOpcja->Empty() && pElement->Value(); }

// The program sets the option of the column: the filer's, or the spouse's on
// joint taxation.
bool OpcjaUstawianaPrzezProgram(const TFormNode* pNode) {
  return PodatnikOnFormSekcji(pNode) || ZeznanieWezla(pNode).WypelnianiePolMalzonkaDozwolone();
}

// The choice of the program: the option empties itself without costs;
// with costs the user's choice (or the user's emptying) stands, else
// pElement is chosen. Never a result field.
void ZaproponujOpcje(TPFEnum* pOpcja, TPoleFormularza* pKoszty, TEnumItem* pElement) {
  // Leaves before anything is touched, the result-field flag included, so on a separately taxed
  // return the spouse's option stays as it was found.
  if (!OpcjaUstawianaPrzezProgram(pOpcja)) return;
  // The costs are tested before the author of the last change, so an option without costs is
  // emptied even when the user chose it. Only with costs present does the user's choice take
  // precedence.
  if (!PoleMaWartosc(pKoszty)) {
    if (!pOpcja->Empty()) pOpcja->SetEmpty(true);
  } else if (pOpcja->LastUpdateBy() != lubExternal && pElement != nullptr && !pElement->Value()) {
    // Reached only when the item is not chosen yet, so a repeated calculation with the same
    // annexes does not choose it a second time.
    pElement->Check();
  }
  // Done on both paths, after emptying as well as after choosing, and also when the user's choice
  // was left alone.
  pOpcja->SetIsResultField(false);
}

// An option chosen against the annexes: weight 3 on the option naming the
// annex's position and the option's.
void DodajKonfliktOpcji(TPFEnum* pOpcja, const std::string& pZalacznik,
                        const std::string& pOpcjaPoz, const char* pTekst) {
  // The order of the arguments is fixed by the texts below: the first %s takes the position on the
  // annex, the second the position of the option on the return. A new text has to keep that order.
  pOpcja->AddErr(errMid, TUserMsg{pTekst, {}}, {pZalacznik, pOpcjaPoz});
}

constexpr const char* kKonfliktIlosciSP =
    "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"wiele\" stosunków pracy a w "
    "poz. %s zaznaczono \"jeden\" stosunek pracy - popraw zaznaczenia.";
constexpr const char* kKonfliktDojazdu =
    "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"z dojazdem\" z innej "
    "miejscowości a w poz. %s zaznaczono \"bez dojazdu\" z innej miejscowości - popraw "
    "zaznaczenia.";
constexpr const char* kKonfliktRozlaki =
    "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"był wypłacany\" dodatek za "
    "rozłąkę a w poz. %s zaznaczono \"nie był wypłacany\" dodatek za rozłąkę - popraw "
    "zaznaczenia.";
constexpr const char* kKonfliktArt13 =
    "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"Od więcej niż jednego "
    "podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków prawnych\" a w poz. %s "
    "zaznaczono \"Z JEDNEGO stosunku prawnego\" - popraw zaznaczenia.";

// pPunkt is here the number of the point as printed, 5, 7 or 9, and not the index 0 to 2 that the
// other art. 13 functions take under the same name.
std::string BrakIlosciArt13(int pPunkt) {
  return "Nie określono ilości stosunków prawnych dotyczących kosztów uzyskania przychodu z "
         "tytułu źródeł przychodów wymienionych w art. 13 pkt " +
         std::to_string(pPunkt) + " ustawy.";
}

// The fields of PIT/ZG read by the options of one column of the annex.
struct TKolumnaPITZG {
  // The members hold class names, by which WybranyNaPITZG looks the fields up on an annex. A
  // renamed annex class has to be renamed here too, since the compiler does not compare them.
  const char* IloscSP;
  const char* InfoDojazd;
  const char* DodatekZaRozlake;
  // The index is the pPunkt of the art. 13 functions: 0 for pkt 5, 1 for pkt 7, 2 for pkt 9.
  const char* Art13[3];  // pkt 5, 7, 9
};
constexpr TKolumnaPITZG kKolumnaA = {
    "TPITZG_ppAKosztySPIloscSP",
    "TPITZG_ppAKosztySPInfoDojazd",
    "TPITZG_ppAKosztySPDodatekZaRozlake",
    {"TPITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm", "TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm",
     "TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm"}};
constexpr TKolumnaPITZG kKolumnaB = {
    "TPITZG_ppBKosztySPIloscSP",
    "TPITZG_ppBKosztySPInfoDojazd",
    "TPITZG_ppBKosztySPDodatekZaRozlake",
    {"TPITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm", "TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm",
     "TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm"}};

// The three employment options of one method with the costs they concern.
struct TOpcjeSP {
  // When this field has no value, ZaproponujOpcje empties the options that belong to it.
  TPoleFormularza* Koszty;
  TPIT36_IloscStosunkowPracy* IloscSP;
  TPIT36_InfoDojazd* InfoDojazd;
  TPIT36_DodatekZaRozlake* DodatekZaRozlake;
  // A reference is enough, because it is bound to kKolumnaA or kKolumnaB, which live as long as
  // the program.
  const TKolumnaPITZG& Kolumna;
};

// Finds the neighbours by climbing the tree: the option's parent holds the three options, and the
// parent of that holds the costs. The casts are unchecked, so this may be called only for options
// placed in the progression group.
TOpcjeSP OpcjeSPProgresji(TFormNode* pOpcja) {
  auto* info =
      static_cast<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres*>(pOpcja->Parent());
  auto* grupa = static_cast<TPIT36_ZagranicaSPBezAutors50ProcMetProgres*>(info->Parent());
  return {grupa->PIT36_ZagranicaKosztySPKwMetProgres,
          info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
          info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres,
          info->PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres, kKolumnaA};
}

// The same climb in the group of the proportional method, paired with column B. Passing an option
// of the other method would cast its parents to the wrong classes.
TOpcjeSP OpcjeSPProporcjonalne(TFormNode* pOpcja) {
  auto* info =
      static_cast<TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon*>(pOpcja->Parent());
  auto* grupa = static_cast<TPIT36_ZagranicaSPBezAutors50ProcProporcjon*>(info->Parent());
  return {grupa->PIT36_ZagranicaKosztySPKwMetProporcjon,
          info->PIT36_ZagranicaKosztySPIloscSPMetProporcjon,
          info->PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon,
          info->PIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon, kKolumnaB};
}

void LiczIloscSP(const TOpcjeSP& pO) {
  // The option is proposed in the calculation phase only; in the other phase the choice stays as
  // it is and is only checked.
  if (!FazaObliczen(pO.IloscSP)) return;
  // A single annex with "wiele" decides for the whole return: annexes marked "jeden", "wiele",
  // "jeden" give ZWieluSP. Without such an annex ZJednegoSP is proposed, also when no annex has
  // the option filled in.
  const bool wiele = WybranyNaPITZG(pO.IloscSP, pO.Kolumna.IloscSP, "TZWieluSP") != nullptr;
  // The cast gives both branches of the conditional a common type, as the two items are of
  // different classes.
  ZaproponujOpcje(pO.IloscSP, pO.Koszty,
                  wiele ? static_cast<TEnumItem*>(pO.IloscSP->ZWieluSP) : pO.IloscSP->ZJednegoSP);
}

void SprawdzIloscSP(const TOpcjeSP& pO) {
  TPIT36_IloscStosunkowPracy* opcja = pO.IloscSP;
  if (ZeznanieJestPIT37(opcja)) return;
  // Stands before the early return below, so that the choice is checked against the costs also
  // when the option is empty or set to "wiele".
  SprawdzWyborOpcjiKosztow1(opcja->CheckAllErrors(), pO.Koszty, opcja);
  // Only "jeden" can contradict the annexes here. "Wiele" on the return with "jeden" on the
  // annexes is not reported, as several annexes with one employment each may add up to many.
  if (!Wybrany(opcja, opcja->ZJednegoSP)) return;
  if (TEnumItem* naPITZG = WybranyNaPITZG(opcja, pO.Kolumna.IloscSP, "TZWieluSP"))
    DodajKonfliktOpcji(opcja, PozycjaGrupy(naPITZG), opcja->NumerPola(), kKonfliktIlosciSP);
}

void LiczInfoDojazd(const TOpcjeSP& pO) {
  if (!FazaObliczen(pO.InfoDojazd)) return;
  // As with the number of employments, one annex with commuting outweighs those without it.
  const bool dojazd = WybranyNaPITZG(pO.InfoDojazd, pO.Kolumna.InfoDojazd, "TZDojazdem") != nullptr;
  ZaproponujOpcje(
      pO.InfoDojazd, pO.Koszty,
      dojazd ? static_cast<TEnumItem*>(pO.InfoDojazd->ZDojazdem) : pO.InfoDojazd->BezDojazdu);
}

void SprawdzInfoDojazd(const TOpcjeSP& pO) {
  TPIT36_InfoDojazd* opcja = pO.InfoDojazd;
  if (ZeznanieJestPIT37(opcja)) return;
  // Nested conditions instead of an early return, because the check against the costs at the end
  // has to run whether or not there is a conflict.
  if (Wybrany(opcja, opcja->BezDojazdu))
    if (TEnumItem* naPITZG = WybranyNaPITZG(opcja, pO.Kolumna.InfoDojazd, "TZDojazdem"))
      DodajKonfliktOpcji(opcja, PozycjaGrupy(naPITZG), opcja->NumerPola(), kKonfliktDojazdu);
  SprawdzWyborOpcjiKosztow2(opcja->CheckAllErrors(), pO.Koszty, opcja);
}

void LiczDodatekZaRozlake(const TOpcjeSP& pO) {
  TPIT36_DodatekZaRozlake* opcja = pO.DodatekZaRozlake;
  // The right to set the option is tested here as well as in ZaproponujOpcje, before the state of
  // the commuting option is looked at.
  if (!FazaObliczen(opcja) || !OpcjaUstawianaPrzezProgram(opcja)) return;
  // Chosen only with commuting; otherwise it keeps what it holds.
  if (PoleMaWartosc(pO.Koszty) && !Wybrany(pO.InfoDojazd, pO.InfoDojazd->ZDojazdem)) return;
  // Reached without costs, when the option is emptied, or with costs and commuting, when "nie był
  // wypłacany" is proposed. The annexes are not read for the proposal; an annex that says
  // otherwise is reported by SprawdzDodatekZaRozlake.
  ZaproponujOpcje(opcja, pO.Koszty, opcja->NieBylWyplDodatekZaRozlake);
}

void SprawdzDodatekZaRozlake(const TOpcjeSP& pO) {
  TPIT36_DodatekZaRozlake* opcja = pO.DodatekZaRozlake;
  if (ZeznanieJestPIT37(opcja)) return;
  // The commuting item is passed along because the allowance depends on it; the two other
  // employment checks take only the costs and the option.
  SprawdzWyborOpcjiKosztow3(opcja->CheckAllErrors(), pO.Koszty, opcja, pO.InfoDojazd->ZDojazdem);
  if (!Wybrany(opcja, opcja->NieBylWyplDodatekZaRozlake)) return;
  // Both positions in this message are those of the items themselves, not of their groups as in
  // the other conflicts.
  if (TEnumItem* naPITZG =
          WybranyNaPITZG(opcja, pO.Kolumna.DodatekZaRozlake, "TBylWyplDodatekZaRozlake"))
    DodajKonfliktOpcji(opcja, naPITZG->NumerPola(), opcja->NieBylWyplDodatekZaRozlake->NumerPola(),
                       kKonfliktRozlaki);
}

// ---------------------------------------------------------------------------
// Art. 13 relationships

// The point (0 for pkt 5, 1 for pkt 7, 2 for pkt 9) and the costs of an art.
// 13 option of the progression method.
TPoleFormularza* KosztyArt13Progresji(TFormNode* pOpcja, int pPunkt) {
  // The cast is unchecked. Both callers first make sure that the parent is
  // TPIT36_DochodyOsiagnieteZaGranica, and a new caller has to do the same.
  auto* dochody = static_cast<TPIT36_DochodyOsiagnieteZaGranica*>(pOpcja->Parent());
  TPIT36_ZagranicaKosztyDzialOsobMetProgres* koszty =
      dochody->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres;
  // The order of the table is that of pPunkt, the same as in TKolumnaPITZG::Art13. The index is
  // not checked, so it must be 0, 1 or 2.
  TPoleFormularza* punkty[3] = {koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres,
                                koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
                                koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres};
  return punkty[pPunkt];
}

// The person's foreign art. 13 costs entered in the personal-activity
// section, read by the proportional method.
TPoleFormularza* KosztyArt13Proporcjonalne(TFormNode* pOpcja, int pPunkt) {
  // The costs lie outside the option's own branch of the tree, so the section is picked by the
  // person the option belongs to, the filer or the spouse.
  TPIT36PIT37_DzialOsob* dzial = KolumnaOsobyWezla(pOpcja, &TPITSkala::DochodyDzialOsob);
  TPIT36PIT37_KosztyDzialOsob* koszty =
      dzial != nullptr ? dzial->PIT36PIT37_KosztyDzialOsob : nullptr;
  // A missing section, cost group or point gives nullptr, which the callers hand on to
  // PoleMaWartosc or ZaproponujOpcje as costs.
  if (koszty == nullptr) return nullptr;
  switch (pPunkt) {
    case 0:
      return koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5 != nullptr
                 ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5
                       ->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr
                 : nullptr;
    case 1:
      return koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7 != nullptr
                 ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7
                       ->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr
                 : nullptr;
    // Stands for pkt 9, index 2, and would also catch any index other than 0 and 1.
    default:
      return koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9 != nullptr
                 ? koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9
                       ->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr
                 : nullptr;
  }
}

void LiczArt13(TPIT36_IloscStosunkowPrawnych* pOpcja, TPoleFormularza* pKoszty,
               const char* pPoleNaPITZG) {
  // Several relationships on one annex decide for the whole return; otherwise a single one is
  // proposed.
  const bool kilka = WybranyNaPITZG(pOpcja, pPoleNaPITZG, "TZKilkuStosunkowPrawnych") != nullptr;
  ZaproponujOpcje(pOpcja, pKoszty,
                  kilka ? static_cast<TEnumItem*>(pOpcja->ZWieluSP) : pOpcja->ZJednegoSP);
}

// The option chosen against the annexes, or left empty under the full check
// (that report on pBrakNa).
void SprawdzArt13(TPIT36_IloscStosunkowPrawnych* pOpcja, const char* pPoleNaPITZG, int pPunkt,
                  TFormNode* pBrakNa) {
  // Three outcomes: "z jednego" is compared with the annexes, an empty option is reported under
  // the full check, and "z wielu" passes without a message.
  if (Wybrany(pOpcja, pOpcja->ZJednegoSP)) {
    if (TEnumItem* naPITZG = WybranyNaPITZG(pOpcja, pPoleNaPITZG, "TZKilkuStosunkowPrawnych"))
      DodajKonfliktOpcji(pOpcja, PozycjaGrupy(naPITZG), pOpcja->NumerPola(), kKonfliktArt13);
  } else if (pOpcja->Empty() && pOpcja->CheckAllErrors()) {
    // Turns the index into the number of the point: 0 gives 5, 1 gives 7 and 2 gives 9.
    pBrakNa->AddErr(errLow, TUserMsg{BrakIlosciArt13(5 + 2 * pPunkt), {}});
  }
}

void LiczArt13Progresji(TPIT36_IloscStosunkowPrawnych* pOpcja, int pPunkt) {
  // Under any other parent the option has no progression costs to read, and the cast in
  // KosztyArt13Progresji would be wrong.
  if (!pOpcja->Parent()->Is<TPIT36_DochodyOsiagnieteZaGranica>()) return;
  LiczArt13(pOpcja, KosztyArt13Progresji(pOpcja, pPunkt), kKolumnaA.Art13[pPunkt]);
}

void SprawdzArt13Progresji(TPIT36_IloscStosunkowPrawnych* pOpcja, int pPunkt) {
  // The parent's type has to be tested before the costs are fetched below, since fetching them
  // casts the parent.
  if (!PITSkalaJestPIT36(pOpcja) || !pOpcja->Parent()->Is<TPIT36_DochodyOsiagnieteZaGranica>())
    return;
  // Without costs of this point the number of relationships is of no concern, so an empty option
  // is not reported either.
  if (!PoleMaWartosc(KosztyArt13Progresji(pOpcja, pPunkt))) return;
  // A missing choice is reported on the parent, while a conflict with an annex is reported on the
  // option.
  SprawdzArt13(pOpcja, kKolumnaA.Art13[pPunkt], pPunkt, pOpcja->Parent());
}

void LiczArt13Proporcjonalne(TPIT36_IloscStosunkowPrawnych* pOpcja, int pPunkt) {
  LiczArt13(pOpcja, KosztyArt13Proporcjonalne(pOpcja, pPunkt), kKolumnaB.Art13[pPunkt]);
}

void SprawdzArt13Proporcjonalne(TPIT36_IloscStosunkowPrawnych* pOpcja, int pPunkt) {
  if (!PITSkalaJestPIT36(pOpcja)) return;
  auto* blok = static_cast<TPIT36_PodatekZaplaconyZaGranica*>(pOpcja->Parent());
  // Two conditions have to hold: the block has its pp2 amount and the person has foreign costs of
  // this point. With only one of them the option is not checked, though LiczArt13Proporcjonalne
  // may still have proposed it from the costs alone.
  if (!PoleMaWartosc(blok->PIT36_pp2PodatekZaplaconyZaGranica) ||
      !PoleMaWartosc(KosztyArt13Proporcjonalne(pOpcja, pPunkt)))
    return;
  // Here a missing choice is reported on the option itself, not on its parent as in the
  // progression method.
  SprawdzArt13(pOpcja, kKolumnaB.Art13[pPunkt], pPunkt, pOpcja);
}

}  // namespace

// ---------------------------------------------------------------------------
// The members

#define VAXO_OPCJA_SP(Name, Base, Opcje, Licz, Sprawdz) \
  void Name::DoCalculate() {                            \
    Base::DoCalculate();                                \
    Licz(Opcje(this));                                  \
  }                                                     \
  void Name::DoCheckErrors() {                          \
    Base::DoCheckErrors();                              \
    Sprawdz(Opcje(this));                               \
  }

// Each use defines both methods of one class: the base runs first, then the rule on a freshly
// collected TOpcjeSP. The collecting function has to fit the method in the class name, MetProgres
// or MetProporcjon, because its casts depend on where the option stands in the tree.
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPIloscSPMetProgres, TPIT36_IloscStosunkowPracy,
              OpcjeSPProgresji, LiczIloscSP, SprawdzIloscSP)
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPInfoDojazdMetProgres, TPIT36_InfoDojazd, OpcjeSPProgresji,
              LiczInfoDojazd, SprawdzInfoDojazd)
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres, TPIT36_DodatekZaRozlake,
              OpcjeSPProgresji, LiczDodatekZaRozlake, SprawdzDodatekZaRozlake)
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPIloscSPMetProporcjon, TPIT36_IloscStosunkowPracy,
              OpcjeSPProporcjonalne, LiczIloscSP, SprawdzIloscSP)
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon, TPIT36_InfoDojazd,
              OpcjeSPProporcjonalne, LiczInfoDojazd, SprawdzInfoDojazd)
VAXO_OPCJA_SP(TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon, TPIT36_DodatekZaRozlake,
              OpcjeSPProporcjonalne, LiczDodatekZaRozlake, SprawdzDodatekZaRozlake)
#undef VAXO_OPCJA_SP

#define VAXO_OPCJA_ART13(Name, Punkt, Licz, Sprawdz) \
  void Name::DoCalculate() {                         \
    TPIT36_IloscStosunkowPrawnych::DoCalculate();    \
    Licz(this, Punkt);                               \
  }                                                  \
  void Name::DoCheckErrors() {                       \
    TPIT36_IloscStosunkowPrawnych::DoCheckErrors();  \
    Sprawdz(this, Punkt);                            \
  }

VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres, 0,
                 LiczArt13Progresji, SprawdzArt13Progresji)
VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres, 1,
                 LiczArt13Progresji, SprawdzArt13Progresji)
VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres, 2,
                 LiczArt13Progresji, SprawdzArt13Progresji)
VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon, 0,
                 LiczArt13Proporcjonalne, SprawdzArt13Proporcjonalne)
VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon, 1,
                 LiczArt13Proporcjonalne, SprawdzArt13Proporcjonalne)
VAXO_OPCJA_ART13(TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon, 2,
                 LiczArt13Proporcjonalne, SprawdzArt13Proporcjonalne)
#undef VAXO_OPCJA_ART13

}  // namespace calc
