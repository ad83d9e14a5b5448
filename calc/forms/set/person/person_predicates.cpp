// What the person's payers' information forms carry: the income-source
// predicates, the data on the payers' forms, and how the PIT-11 forms ask
// for the costs of author rights to be taken into the annual return.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/person/person_cost_groups.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {
namespace {

// The version of the PIT-8C and PIT-11 forms of the tax year whose
// scholarship and art. 20 ust. 1 revenue the person's predicates read.
constexpr std::string_view kWersjaPIT8CRoku = "8";
// Only PrzychodArt20Ust1ZPIT8CLubPIT11 narrows its PIT-11 lookup to this version; the other
// PIT11Exists calls here pass no version.
constexpr std::string_view kWersjaPIT11Roku = "24";

// A null entry is skipped, so a caller may list positions that a given form does not have. The
// test is on Empty() and not on the amount, unlike KtorakolwiekNiezerowa.
bool KtorekolwiekWypelnione(std::initializer_list<TPoleFormularza*> pPola) {
  return std::any_of(pPola.begin(), pPola.end(),
                     [](TPoleFormularza* pole) { return pole != nullptr && !pole->Empty(); });
}

// Null entries are skipped here too, but a position counts only through a non-zero amount, so one
// filled with 0 does not. A negative amount does count.
bool KtorakolwiekNiezerowa(std::initializer_list<TPFKwotowe*> pPola) {
  return std::any_of(pPola.begin(), pPola.end(),
                     [](TPFKwotowe* pole) { return pole != nullptr && pole->Value() != 0; });
}

// One of the listed domestic positions of a PIT-11 holds data.
bool PIT11ZDanymiKrajowymi(TPIT11* pForm) {
  // The groups are dereferenced directly and must exist on the form; only the positions inside
  // them may be null.
  pit11::TSPKraj* sp_kraj = pForm->SPKraj;
  pit11::TDzialOs* dzial = pForm->DzialOs;
  pit11::TCzynSpol* czyn = pForm->CzynSpol;
  pit11::TPrAutor* autor = pForm->PrAutor;
  pit11::TUmowaAktywiz* umowa = pForm->UmowaAktywiz;
  // The three lists are joined by || because the positions of CzynSpol are judged by amount and
  // the rest by being filled. Moving the CzynSpol positions into either neighbouring list would
  // change the answer for a PIT-11 whose only entry there is 0.
  return KtorekolwiekWypelnione(
             {sp_kraj->PrzychodSP, sp_kraj->KosztUstawaSP, sp_kraj->KosztBiletySP,
              pForm->SP->ZaliczkaSP, sp_kraj->Przychod50ProcKosztySPKraj,
              sp_kraj->Koszty50ProcSPKraj, sp_kraj->KosztyFaktSPKraj,
              pForm->NalSpoldzielnia->Przychod,
              pForm->NalSpoldzielnia->ZaliczkaPobranaPrzezPlatnika, pForm->NalAreszt->Przychod,
              pForm->NalAreszt->ZaliczkaPobranaPrzezPlatnika, pForm->SwZFunduszow->Przychod,
              pForm->SwZFunduszow->ZaliczkaPobranaPrzezPlatnika, dzial->PrzychodDzialOsKraj,
              dzial->KosztyDzialOsKraj, dzial->KosztyFaktyczneDzialOsKraj,
              dzial->ZaliczkaPobranaPrzezPlatnika}) ||
         KtorakolwiekNiezerowa({czyn->PrzychodCzynnSpolKraj, czyn->KosztyCzynnSpolKraj,
                                czyn->KosztyFaktyczneCzynnSpolKraj,
                                czyn->ZaliczkaPobranaPrzezPlatnika}) ||
         KtorekolwiekWypelnione(
             {autor->PrzychodPrAutorKraj, autor->ZaliczkaPrAutor,
              autor->PrzychodZKoszt50ProcPrAutorKraj, autor->Koszty50ProcPrAutorKraj,
              autor->KosztyFaktPrAutorKraj, umowa->Przychod, umowa->KosztyUzyskaniaPrzychodu,
              umowa->ZaliczkaPobranaPrzezPlatnika, pForm->InneZrodla->PrzychodInneZrodlaKraj,
              pForm->InneZrodla->ZaliczkaPobranaPrzezPlatnika});
}

}  // namespace

// ---------------------------------------------------------------------------
// Cost kinds of the PIT-11 groups of author rights

namespace koszty_pit11 {

// A person without the node of entries yields an empty list, so callers treat a missing node and a
// node with no groups alike.
std::vector<TGrupaKosztowPIT11> GrupyKosztowZWpisami(TCalcPodatnik* pPodatnik) {
  if (pPodatnik->WpisyPIT11Koszty50Proc == nullptr) return {};
  return pPodatnik->WpisyPIT11Koszty50Proc->GrupyKosztow();
}

}  // namespace koszty_pit11

namespace {

using koszty_pit11::GrupyKosztowZWpisami;
using koszty_pit11::TGrupaKosztowPIT11;
using koszty_pit11::TRodzajKosztowGrupy;
using koszty_pit11::TWierszKosztowGrupy;

// Every group of both kinds asks for the cost kind, and one does.
bool WszystkieGrupyORodzaju(TCalcPodatnik* pPodatnik, TRodzajKosztowGrupy pRodzaj) {
  const std::vector<TGrupaKosztowPIT11> grupy = GrupyKosztowZWpisami(pPodatnik);
  // std::all_of is true for an empty range, so the check for emptiness keeps a person without
  // groups from answering yes to both cost kinds. One percentage group and one group with actual
  // costs together answer no to both.
  return !grupy.empty() && std::all_of(grupy.begin(), grupy.end(),
                                       [&](const auto& grupa) { return grupa.rodzaj == pRodzaj; });
}

// Among the groups of one kind, one with actual costs placed in pWiersz, and
// every group with actual costs placed there.
bool KosztyFaktyczneWWierszu(TCalcPodatnik* pPodatnik, bool pAutorska,
                             TWierszKosztowGrupy pWiersz) {
  // Stays false when no group of the asked kind has actual costs, so the absence of such groups is
  // answered with no.
  bool jest = false;
  for (const TGrupaKosztowPIT11& grupa : GrupyKosztowZWpisami(pPodatnik)) {
    if (grupa.autorska != pAutorska || grupa.rodzaj != TRodzajKosztowGrupy::rkFaktyczne) continue;
    // One group placed elsewhere decides against the row at once. With two author groups with
    // actual costs, one in wkDolne and one in wkGorne, the question is answered no for both rows,
    // so at most one row can hold for a kind.
    if (grupa.wiersz != pWiersz) return false;
    jest = true;
  }
  return jest;
}

}  // namespace

// ---------------------------------------------------------------------------
// Income-source predicates

bool TCalcPodatnik::Check1() {
  // Any of these forms is enough by its existence, whatever it contains. PIT-8C forms are looked
  // at only when there is none, and then their amounts matter.
  if (PIT40AIstnieje() || PIT11AIstnieje() || PIT11Istnieje() || PITRGlownyIstnieje()) return true;
  std::vector<TPIT8C*> pit8c;
  if (!PIT8CExists(&pit8c, kWersjaPIT8CRoku)) return false;
  auto ktorykolwiek = [&](auto&& pWarunek) {
    return std::any_of(pit8c.begin(), pit8c.end(), pWarunek);
  };
  // With a single payer the scholarship is read from the PIT-8C itself; with several payers, the
  // next check uses the joint amount kept on the person instead.
  if (IloscPlatnikowStypendiumArt21Ust1Pkt40b->JedenPlatnik->Value() &&
      ktorykolwiek([](TPIT8C* form) {
        return form->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Value() != 0;
      }))
    return true;
  if (IloscPlatnikowStypendiumArt21Ust1Pkt40b->KilkuPlatnikow->Value() &&
      LacznaKwWyplStypendiumArt21Ust1Pkt40b->Value() != 0)
    return true;
  // This applies whichever payer option is chosen, and a filled position is enough, even where the
  // two checks above found no non-zero amount.
  if (ktorykolwiek([](TPIT8C* form) {
        return !form->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Empty();
      }))
    return true;
  return ktorykolwiek([](TPIT8C* form) { return !form->PIT8C_RazemPrzychodArt20Ust1->Empty(); });
}

bool TCalcPodatnik::PrzychodArt20Ust1ZPIT8CLubPIT11() {
  std::vector<TPIT8C*> pit8c;
  // The result of the call is not needed: with no matching form the list stays empty and the loop
  // is passed over, so the PIT-11 forms still get their turn.
  PIT8CExists(&pit8c, kWersjaPIT8CRoku);
  for (TPIT8C* form : pit8c)
    if (!form->PIT8C_RazemPrzychodArt20Ust1->Empty()) return true;
  // Only the PIT-11 of the years that carry the revenue of art. 20 ust. 1.
  if (!ThisYear().PIT11PrzychodyArt20Ust1) return false;
  std::vector<TPIT11*> pit11;
  PIT11Exists(&pit11, kWersjaPIT11Roku);
  // The position is checked for null first, since a PIT-11 may come without it; such a form does
  // not count.
  return std::any_of(pit11.begin(), pit11.end(), [](TPIT11* form) {
    return form->PIT11_RazemPrzychodArt20Ust1 != nullptr &&
           !form->PIT11_RazemPrzychodArt20Ust1->Empty();
  });
}

namespace {

// A PIT-11 of the person carries domestic data; without any, the joint
// scholarship amount counts when pZeStypendium.
bool DaneZPIT11LubStypendium(TCalcPodatnik* pPodatnik, bool pZeStypendium) {
  // No version is passed, so the forms are not narrowed to kWersjaPIT11Roku as in the art. 20 ust.
  // 1 question.
  std::vector<TPIT11*> pit11;
  pPodatnik->PIT11Exists(&pit11);
  if (std::any_of(pit11.begin(), pit11.end(), PIT11ZDanymiKrajowymi)) return true;
  return pZeStypendium && pPodatnik->LacznaKwWyplStypendiumArt21Ust1Pkt40b->Value() != 0;
}

// The scholarship of the person's PIT-8C forms of the year's version.
bool StypendiumPIT8C(TCalcPodatnik* pPodatnik) {
  std::vector<TPIT8C*> pit8c;
  pPodatnik->PIT8CExists(&pit8c, kWersjaPIT8CRoku);
  TIloscPlatnikowStypendiumArt21Ust1Pkt40b* platnicy =
      pPodatnik->IloscPlatnikowStypendiumArt21Ust1Pkt40b;
  // The payer option picks the source: the forms' own amounts for one payer, the person's joint
  // amount for several.
  if (platnicy->JedenPlatnik->Value() && std::any_of(pit8c.begin(), pit8c.end(), [](TPIT8C* form) {
        return form->PIT8C_Stypendium->PIT8C_KwStypendiumPoOdliczKwWolnej->Value() != 0;
      }))
    return true;
  if (platnicy->KilkuPlatnikow->Value() &&
      pPodatnik->LacznaKwWyplStypendiumArt21Ust1Pkt40b->Value() != 0)
    return true;
  // An advance withheld by the payer counts on its own, without regard to the payer option or to
  // the scholarship amount.
  return std::any_of(pit8c.begin(), pit8c.end(), [](TPIT8C* form) {
    return form->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika->Value() != 0;
  });
}

}  // namespace

bool TCalcPodatnik::DaneZInformacjiPlatnikow() {
  if (PIT40AZDanymi()) return true;
  const bool pit11a = PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    // The walk is not limited to one person, so forms of the other spouse are filtered out by
    // KogoDane. The type test must stay ahead of the cast below.
    if (!form->Is<TPIT40A11A>() || form->KogoDane() != KogoDane()) return false;
    auto* pit = static_cast<TPIT40A11A*>(form);
    // One class serves both PIT-40A and PIT-11A; here only the PIT-11A is wanted, as PIT40AZDanymi
    // has already answered for the PIT-40A.
    return pit->JestPIT11A() &&
           KtorekolwiekWypelnione({pit->PrzychodEmerytKraj, pit->ZaliczkaEmerytKraj,
                                   pit->PrzychodZasilekPieniezny, pit->ZaliczkaZasilekPieniezny,
                                   pit->ZwrotSkladkaZdrowotna});
  });
  if (pit11a) return true;
  if (DaneZPIT11LubStypendium(this, true)) return true;
  return StypendiumPIT8C(this);
}

// Differs from DaneZInformacjiPlatnikow in three ways: a PIT-40A is not asked about, the refund of
// art. 34 on a PIT-11A counts as data, and the joint scholarship amount counts by itself only in
// years whose settings say so. TPodzialOdliczOdDochPrzychRazemPITWejsc uses it to tell whether a
// PIT-40A stands alone.
bool TCalcPodatnik::DaneZFormularzyPlatnikow() {
  const bool pit11a = PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    if (!form->Is<TPIT40A11A>() || form->KogoDane() != KogoDane()) return false;
    auto* pit = static_cast<TPIT40A11A*>(form);
    return pit->JestPIT11A() &&
           KtorekolwiekWypelnione({pit->PrzychodEmerytKraj, pit->ZaliczkaEmerytKraj,
                                   pit->PrzychodZasilekPieniezny, pit->ZaliczkaZasilekPieniezny,
                                   pit->ZwrotSkladkaZdrowotna,
                                   pit->ZwrotPotracenieArt34Ust10Ust10b});
  });
  if (pit11a) return true;
  if (DaneZPIT11LubStypendium(this, ThisYear().StypendiumWDanychFormularzyPlatnikow)) return true;
  // The joint scholarship amount can still count here in every year, but only when the option of
  // several payers is chosen.
  return StypendiumPIT8C(this);
}

bool TCalcPodatnik::PITRLubPrzychodCzynnSpol() {
  const bool glowny = PrzejdzFormularze([&](TCustomFormularzKogoData* form) {
    return form->Is<TPITR>() && form->KogoDane() == KogoDane() &&
           static_cast<TPITR*>(form)->RazemKwPoOdliczKwWolnychKraj->Value() != 0;
  });
  if (glowny) return true;
  // Without a non-zero main PIT/R, the revenue on the PIT-11 forms matters only to a person who
  // has a PIT/R attachment.
  if (!PITRZalacznikExists(nullptr)) return false;
  std::vector<TPIT11*> pit11;
  PIT11Exists(&pit11);
  return std::any_of(pit11.begin(), pit11.end(), [](TPIT11* form) {
    return form->CzynSpol->PrzychodCzynnSpolKraj->Value() != 0;
  });
}

// ---------------------------------------------------------------------------
// Cost kinds of author rights

bool TCalcPodatnik::F_2E8EBB10() {
  return WszystkieGrupyORodzaju(this, TRodzajKosztowGrupy::rkProcentowe);
}

bool TCalcPodatnik::F_530A1B11() {
  return WszystkieGrupyORodzaju(this, TRodzajKosztowGrupy::rkFaktyczne);
}

bool TCalcPodatnik::F_61675A6B() {
  return KosztyFaktyczneWWierszu(this, true, TWierszKosztowGrupy::wkDolne);
}

bool TCalcPodatnik::F_F11877FC() {
  return KosztyFaktyczneWWierszu(this, true, TWierszKosztowGrupy::wkGorne);
}

// False selects the groups that are not marked autorska; KosztyPrawAutorskichPIT11 reaches them
// through the SP questions.
bool TCalcPodatnik::F_B007243C() {
  return KosztyFaktyczneWWierszu(this, false, TWierszKosztowGrupy::wkDolne);
}

bool TCalcPodatnik::F_9B58AFE3() {
  return KosztyFaktyczneWWierszu(this, false, TWierszKosztowGrupy::wkGorne);
}

bool TCalcPodatnik::KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11 pPytanie) {
  switch (pPytanie) {
    case TKosztyPrawAutorskichPIT11::TylkoProcentowe:
      return F_2E8EBB10();
    case TKosztyPrawAutorskichPIT11::TylkoFaktyczne:
      return F_530A1B11();
    case TKosztyPrawAutorskichPIT11::PrawaWDolnych:
      return F_61675A6B();
    case TKosztyPrawAutorskichPIT11::PrawaWGornych:
      return F_F11877FC();
    case TKosztyPrawAutorskichPIT11::SPWDolnych:
      return F_B007243C();
    case TKosztyPrawAutorskichPIT11::SPWGornych:
      return F_9B58AFE3();
    case TKosztyPrawAutorskichPIT11::PowyzejLimitu:
      return F_A1113B92();
  }
  // Reached only for a value outside the listed questions, which is answered with no.
  return false;
}

bool TCalcPodatnik::F_A1113B92() {
  // A person without entries counts as having a sum of 0.
  const Currency suma =
      WpisyPIT11Koszty50Proc != nullptr ? WpisyPIT11Koszty50Proc->Koszty50ProcRazem() : 0;
  const long double limit =
      GlobalSettings().LimitPodatkowy(lpLimitRocznyKUPPrawaAutorskieIPokrewne, RokPodatkowy());
  // The comparison is strict, so a sum exactly equal to the year's limit is not above it. The sum
  // is converted because the limit is a long double.
  return CurrencyToExtended(suma) > limit;
}

}  // namespace calc
