// The checks of the choice between the program's and the user's own foreign
// income on a PIT-36, for the progression and the proportional method. The
// program adds the raised cost limits of one relationship from each PIT/ZG
// annex; when two annexes of a person claim "one" relationship for periods
// that overlap, only the user can compute the income, and the choice says
// so.
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"

#include <string_view>

#include "calc/engine/money/amount.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/annexes/annex_fields.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The first %s takes the position of the annex group that repeats "one", the second the position
// of the choice on the return where "samodzielnie" can be marked. DodajPowtorzonyWybor passes the
// two numbers in that order, so a rewording must keep the places in the same sequence.
constexpr const char* kWieleZGJedenSP =
    "Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym wyborem \"jeden\" "
    "stosunek pracy w poz. %s - jeśli przedziały czasowe uzyskiwania tych przychodów "
    "\"zazębiają się\" to w poz. %s zaznacz, że kwota będzie obliczona \"samodzielnie\".";
// Takes the same two positions in the same order as the employment text, but is used for the legal
// relationships of art. 13 points 5, 7 and 9.
constexpr const char* kWieleZGJedenStosunekPrawny =
    "Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym wyborem \"Z "
    "JEDNEGO stosunku prawnego\" w poz. %s - jeśli przedziały czasowe uzyskiwania tych "
    "przychodów \"zazębiają się\" to w poz. %s zaznacz, że kwota będzie obliczona "
    "\"samodzielnie\".";

// The choice acts in the filer's own column, and in the spouse's only when
// the spouses are taxed jointly; never on a PIT-37.
bool WyborZagranicySprawdzany(const TFormNode* pWybor) {
  return !ZeznanieJestPIT37(pWybor) && KolumnaOtwarta(SekcjaOsoby(pWybor));
}

// The group of the second of the person's PIT/ZG annexes, in list order,
// whose group of the class has the item of one relationship chosen; nullptr
// when fewer than two have it.
TPoleFormularza* PowtorzonyWyborJednego(const TFormNode* pWezel, std::string_view pKlasaGrupy,
                                        std::string_view pKlasaElementu) {
  // The count runs over the person's whole list. With annexes A ("one"), B ("several") and C
  // ("one"), A makes ile 1, B is passed over, C makes it 2 and C's group is returned, so the
  // warning can name its position. Periods are not compared here, which is why the messages say
  // "jeśli" and leave the overlap to the user.
  int ile = 0;
  for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(pWezel))) {
    auto* grupa = dynamic_cast<TPFEnum*>(PoleZalacznika(pitzg, pKlasaGrupy));
    // The cast gives nullptr both for an annex without this field and for a field that is not a
    // choice; such an annex is left out of the count and the search goes on.
    if (grupa == nullptr) continue;
    TEnumItem* jeden = ElementGrupy(grupa, pKlasaElementu);
    if (jeden == nullptr || !jeden->Value()) continue;
    if (++ile == 2) return grupa;
  }
  return nullptr;
}

// Empty() is asked first, so a group without an answer counts as not "one". Employment and the
// art. 13 relationships have separate choice types that share the member name ZJednegoSP, hence
// the two overloads.
bool WybranoJednego(TPIT36_IloscStosunkowPracy* pIlosc) {
  return !pIlosc->Empty() && pIlosc->ZJednegoSP->Value();
}
bool WybranoJednego(TPIT36_IloscStosunkowPrawnych* pIlosc) {
  return !pIlosc->Empty() && pIlosc->ZJednegoSP->Value();
}

// The costs of a point of art. 13 exceed the limit of one relationship
// (1 335 zł in 2018): false with none of the four cost amounts (nor the
// revenue, pPrzychod, when given) filled, with the point's amount empty or
// "several" chosen for it.
bool KosztyArt13PonadLimit(TPoleFormularza* pPrzychod,
                           std::initializer_list<TPoleFormularza*> pKosztyPunktow,
                           TPoleFormularza* pKosztyPunktu, TPIT36_IloscStosunkowPrawnych* pIlosc) {
  // The progression check passes nullptr as the revenue, so PoleMaWartosc must accept a null
  // pointer and report no value for it.
  bool cokolwiek = PoleMaWartosc(pPrzychod);
  for (TPoleFormularza* koszty : pKosztyPunktow) cokolwiek = cokolwiek || PoleMaWartosc(koszty);
  if (!cokolwiek || !PoleMaWartosc(pKosztyPunktu)) return false;
  // With "several" chosen another, separate limit applies to the point, so comparing with the
  // limit of one relationship would warn for nothing.
  if (!pIlosc->Empty() && pIlosc->ZWieluSP->Value()) return false;
  // A free function has no node of its own, so the settings are reached through the point's field.
  // That is possible only after the test above has returned for a field without a value.
  const Currency limit = ExtendedToCurrency(pKosztyPunktu->GlobalSettings().LimitPodatkowy(
      lpLimitRocznyKUPDzialOsobistaJedenPodmiot, RokPodatkowy()));
  // The comparison is strict: with a limit of 1 335 zł, costs of exactly 1 335,00 give false and 1
  // 335,01 give true.
  return KwotaPola(pKosztyPunktu) > limit;
}

// The warning is attached to the choice on the return, not to the annex, because that is where the
// user has to change the answer. The annex position goes first to match the %s places of both
// texts.
void DodajPowtorzonyWybor(TPFEnum* pWybor, TPoleFormularza* pPowtorzony, const char* pTekst) {
  pWybor->AddErr(errLow, TUserMsg{pTekst, {}}, {pPowtorzony->NumerPola(), pWybor->NumerPola()});
}

// A point of art. 13 by the progression method: the class of its choice on
// the PIT/ZG, the return's choice and the point's foreign costs.
struct TPunktArt13Progresja {
  // The class name is looked up in each annex at run time, so it must be the column A choice of
  // the same point as the other two members.
  const char* KlasaZG;
  TPIT36_IloscStosunkowPrawnych* Ilosc;
  TPoleFormularza* Koszty;
};

}  // namespace

// Runs in three stages: a missing choice is reported, a choice of the own amount ends the check,
// and otherwise employment and then the three points of art. 13 are tested for a repeated "one". A
// group is warned about only if "one" is chosen on the return, at least two annexes claim it and
// the costs pass the limit test.
void TPIT36_ppDochodyOsiagnieteZaGranica::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (!WyborZagranicySprawdzany(this)) return;
  auto* dochody = static_cast<TPIT36_DochodyOsiagnieteZaGranica*>(Parent());

  // A missing choice matters only once some PIT/ZG of the person brings revenue for this method,
  // and is reported only when all errors are asked for. The method does not return here, so an
  // empty choice still goes through the tests for repeated relationships.
  if (Empty() && CheckAllErrors() && PierwszyPrzychodArt27Ust8ZPITZG(this) != nullptr)
    AddErr(errMid, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
  // An empty choice is treated like the program's computation, not like the user's own.
  const bool samodzielnie = !Empty() && DochodyOsiagnieteZaGranicaSamodzielnie->Value();
  // With the own amount chosen the user has already done what the warnings below ask for, so they
  // would be pointless.
  if (samodzielnie) return;

  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* sp =
      dochody->PIT36_ZagranicaDochodSPMetProgres->PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  // The nested conditions go from the return's own answer to the search through the annexes and
  // last to the limits. Employment costs depend on two answers, the number of relationships and
  // the commuting data, so WyborKosztowZagranicznych joins them before the limit is tested against
  // the three cost positions.
  if (WybranoJednego(info->PIT36_ZagranicaKosztySPIloscSPMetProgres))
    if (TPoleFormularza* powtorzony =
            PowtorzonyWyborJednego(this, "TPITZG_ppAKosztySPIloscSP", "TZJednegoSP"))
      if (CzyKosztyPrzekraczajaLimit(
              WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProgres,
                                        info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres),
              GlobalSettings(), sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres,
              sp->PIT36_ZagranicaKosztySPBiletyMetProgres, sp->PIT36_ZagranicaKosztySPKwMetProgres))
        DodajPowtorzonyWybor(this, powtorzony, kWieleZGJedenSP);

  TPIT36_ZagranicaKosztyDzialOsobMetProgres* koszty =
      dochody->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres;
  // Each row ties together three things that must concern the same point: the annex choice, the
  // return's choice and the costs. A mixed row would compare one point's costs on the strength of
  // another point's answer.
  const TPunktArt13Progresja punkty[] = {
      {"TPITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm",
       dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres,
       koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres},
      {"TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm",
       dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres,
       koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres},
      {"TPITZG_ppAKosztyDzialOsob_Art13Pkt9IloscPodm",
       dochody->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres,
       koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres},
  };
  // The points are judged independently, so one run can add up to three warnings, at most one for
  // each point.
  for (const TPunktArt13Progresja& punkt : punkty) {
    TPIT36_IloscStosunkowPrawnych* ilosc = punkt.Ilosc;
    if (!WybranoJednego(ilosc)) continue;
    TPoleFormularza* powtorzony =
        PowtorzonyWyborJednego(this, punkt.KlasaZG, "TZJednegoStosunkuPrawnego");
    if (powtorzony == nullptr) continue;
    // No revenue is handed over for this method; the filled costs alone decide whether there is
    // anything to compare. All four cost positions are listed, but only the point's own is
    // measured against the limit.
    if (KosztyArt13PonadLimit(
            nullptr,
            {koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres,
             koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres,
             koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres,
             koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres},
            punkt.Koszty, ilosc))
      DodajPowtorzonyWybor(this, powtorzony, kWieleZGJedenStosunekPrawny);
  }
}

// Follows the same stages as the progression check, with column B of the annexes in place of
// column A. The art. 13 amounts do not come from this block but from the foreign sub-positions of
// the person's personal activity income.
void TPIT36_pp1aPodatekZaplaconyZaGranica::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  if (!WyborZagranicySprawdzany(this)) return;
  auto* blok = static_cast<TPIT36_PodatekZaplaconyZaGranica*>(Parent());

  // Here the sign that a choice is needed is a filled total of foreign tax on an annex, and the
  // error is of low severity. The loop stops at the first such annex, so three annexes with tax
  // still give one message.
  if (CheckAllErrors() && Empty()) {
    for (TFormularz* pitzg : ZalacznikiListy(ListaPITZGOsoby(this))) {
      TPoleFormularza* podatek = PoleZalacznika(pitzg, "TPITZG_RazemPodatekZaplaconyZaGranica");
      if (podatek != nullptr && !podatek->Empty()) {
        AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
        break;
      }
    }
  }
  if (!Empty() && DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->Value()) return;

  // OsobaWezla picks the column of the person this choice belongs to, so the spouse's check reads
  // the spouse's costs and not the filer's.
  TPIT36PIT37_DzialOsob* dzialOsob =
      ZeznanieWezla(this).DochodyDzialOsob->DochodyOsoby(OsobaWezla(this));
  TPIT36PIT37_KosztyDzialOsob* koszty = dzialOsob->PIT36PIT37_KosztyDzialOsob;
  TPoleFormularza* przychod = dzialOsob->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob;
  TPoleFormularza* pkt5 =
      koszty->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr;
  TPoleFormularza* pkt7 =
      koszty->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
  TPoleFormularza* pkt9 =
      koszty->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr;
  TPoleFormularza* pkt2468 = koszty->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
                                 ->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr;
  // Shares the revenue and the four cost fields between the three calls, which therefore differ
  // only in the point. Unlike in the progression check, the revenue is passed on too.
  auto punkt = [&](TPIT36_IloscStosunkowPrawnych* pIlosc, const char* pKlasaZG,
                   TPoleFormularza* pKosztyPunktu) {
    if (!WybranoJednego(pIlosc)) return;
    TPoleFormularza* powtorzony =
        PowtorzonyWyborJednego(this, pKlasaZG, "TZJednegoStosunkuPrawnego");
    if (powtorzony != nullptr &&
        KosztyArt13PonadLimit(przychod, {pkt5, pkt7, pkt9, pkt2468}, pKosztyPunktu, pIlosc))
      DodajPowtorzonyWybor(this, powtorzony, kWieleZGJedenStosunekPrawny);
  };

  // The order of the form: point 7, point 5, employment, point 9.
  punkt(blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon,
        "TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm", pkt7);
  punkt(blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProporcjon,
        "TPITZG_ppBKosztyDzialOsob_Art13Pkt5IloscPodm", pkt5);

  // Employment stands between the calls for points 5 and 9 so that its warning is added in the
  // form's sequence; grouping the three point calls together would change the order of the
  // messages.
  TPIT36_ZagranicaSPBezAutors50ProcProporcjon* sp =
      blok->PIT36_ZagranicaDochodSPMetProporcjon->PIT36_ZagranicaSPBezAutors50ProcProporcjon;
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon* info =
      sp->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProporcjon;
  if (WybranoJednego(info->PIT36_ZagranicaKosztySPIloscSPMetProporcjon))
    if (TPoleFormularza* powtorzony =
            PowtorzonyWyborJednego(this, "TPITZG_ppBKosztySPIloscSP", "TZJednegoSP"))
      if (CzyKosztyPrzekraczajaLimit(
              WyborKosztowZagranicznych(info->PIT36_ZagranicaKosztySPIloscSPMetProporcjon,
                                        info->PIT36_ZagranicaKosztySPInfoDojazdMetProporcjon),
              GlobalSettings(), sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon,
              sp->PIT36_ZagranicaKosztySPBiletyMetProporcjon,
              sp->PIT36_ZagranicaKosztySPKwMetProporcjon))
        DodajPowtorzonyWybor(this, powtorzony, kWieleZGJedenSP);

  punkt(blok->PIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon,
        "TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm", pkt9);
}

// Creates the two items and keeps their pointers, which the check and the calculation read without
// a null test; both must therefore exist before either method runs.
void TPIT36_ppDochodyOsiagnieteZaGranica::InitializeChilds() {
  TPFEnum::InitializeChilds();
  DochodyOsiagnieteZaGranicaSamodzielnie = AddEnum<TDochodyOsiagnieteZaGranicaSamodzielnie>();
  DochodyOsiagnieteZaGranicaSamodzielnie->SetCaption("Kwota będzie obliczona samodzielnie.");
  DochodyOsiagnieteZaGranicaPrzezProgram = AddEnum<TDochodyOsiagnieteZaGranicaPrzezProgram>();
  // The caption lists the cases in which the user has to compute the income, the same ones
  // DoCheckErrors warns about, so the two should be changed together.
  DochodyOsiagnieteZaGranicaPrzezProgram->SetCaption(
      "Kwota dochodu będzie obliczona automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) PIT/ZG\r\n\r\nW przypadkach wymienionych poniżej należy wpisać samodzielnie "
      "obliczoną kwotę dochodu z zagranicy:\r\n- przychody i koszty ze stosunku pracy uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę wyłączenia z progresją, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku pracy na poszczególnych załącznikach PIT/ZG,\r\n- przychody i koszty z "
      "działalności wykonywanej osobiście, o której mowa w art. 13 pkt 5, 7 i 9 ustawy, uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę wyłączenia z progresją, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku prawnego na poszczególnych załącznikach PIT/ZG.");
}

// Unless the program's item is chosen, which includes no choice at all, the parent block loses its
// mark as a result field. The base calculation runs first, before the item is read.
void TPIT36_ppDochodyOsiagnieteZaGranica::DoCalculate() {
  TPFEnum::DoCalculate();
  if (!DochodyOsiagnieteZaGranicaPrzezProgram->Value())
    static_cast<TPIT36_DochodyOsiagnieteZaGranica*>(Parent())->SetIsResultField(false);
}

// The items mirror those of the progression method. The program's item is also read in
// foreign_methods.cpp, where it decides whether the user is told that art. 13 costs were cut to
// the limit.
void TPIT36_pp1aPodatekZaplaconyZaGranica::InitializeChilds() {
  TPFEnum::InitializeChilds();
  DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie =
      AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie>();
  DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie->SetCaption(
      "Kwota będzie obliczona samodzielnie.");
  DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram =
      AddEnum<TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram>();
  DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram->SetCaption(
      "Kwota dochodu będzie obliczona automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) PIT/ZG\r\n\r\nW przypadkach wymienionych poniżej należy wpisać samodzielnie "
      "obliczoną kwotę dochodu z zagranicy:\r\n- przychody i koszty ze stosunku pracy uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę proporcjonalną, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku pracy na poszczególnych załącznikach PIT/ZG,\r\n- przychody i koszty z "
      "działalności wykonywanej osobiście, o której mowa w art. 13 pkt 5, 7 i 9 ustawy, uzyskane w "
      "więcej niż jednym państwie, w którym stosuje się metodę proporcjonalną, w okresach "
      "nakładających się na siebie, gdy o podwyższonych limitach kosztów decydują zaznaczenia "
      "jednego stosunku prawnego na poszczególnych załącznikach PIT/ZG.");
}

}  // namespace calc
