#include "calc/forms/pit_skala/income/pit11_entries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <pugixml.hpp>
#include <utility>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tree/cross_cast.h"
#include "calc/forms/info_returns/pit11.h"

namespace calc {
namespace {

using koszty_pit11::TGrupaKosztowPIT11;
using koszty_pit11::TRodzajKosztowGrupy;
using koszty_pit11::TWierszKosztowGrupy;

bool KtorekolwiekWypelnione(std::initializer_list<TPoleFormularza*> pPola) {
  return std::any_of(pPola.begin(), pPola.end(),
                     [](TPoleFormularza* pole) { return pole != nullptr && !pole->Empty(); });
}

std::optional<Variant> WartoscPola(TPoleFormularza* pPole) {
  if (pPole == nullptr || pPole->Empty()) return std::nullopt;
  return pPole->AsVariant();
}

TRodzajKosztowGrupy RodzajKosztowGrupy(wspolne_pola::TRodzajKosztowFakt50Procent* pGrupa) {
  if (pGrupa->Empty()) return TRodzajKosztowGrupy::rkNiewybrany;
  if (pGrupa->Faktyczne->Value()) return TRodzajKosztowGrupy::rkFaktyczne;
  if (pGrupa->Procentowe->Value()) return TRodzajKosztowGrupy::rkProcentowe;
  return TRodzajKosztowGrupy::rkNiewybrany;
}

TWierszKosztowGrupy WierszKosztowGrupy(wspolne_pola::TWierszNaFormKosztFakt* pGrupa) {
  if (pGrupa->Empty()) return TWierszKosztowGrupy::wkNiewybrany;
  if (pGrupa->DolnePoz->Value()) return TWierszKosztowGrupy::wkDolne;
  if (pGrupa->GornePoz->Value()) return TWierszKosztowGrupy::wkGorne;
  return TWierszKosztowGrupy::wkNiewybrany;
}

int PunktDzialalnosci(wspolne_pola::TRodzajDzialWykOs* pRodzaj) {
  if (pRodzaj->Empty()) return 0;
  const std::pair<TEnumItem*, int> punkty[] = {{pRodzaj->Art13Pkt2, 2}, {pRodzaj->Art13Pkt4, 4},
                                               {pRodzaj->Art13Pkt6, 6}, {pRodzaj->Art13Pkt7, 7},
                                               {pRodzaj->Art13Pkt8, 8}, {pRodzaj->Art13Pkt9, 9}};
  for (const auto& [item, punkt] : punkty)
    if (item->Value()) return punkt;
  return 0;
}

int PunktCzynnosci(wspolne_pola::TRodzajCzynnSpol* pRodzaj) {
  if (pRodzaj->Empty()) return 0;
  if (pRodzaj->Art13Pkt5->Value()) return 5;
  if (pRodzaj->Art13Pkt6->Value()) return 6;
  return 0;
}

bool KosztyProcentowe(wspolne_pola::TRodzajKosztFakt20Procent* pRodzaj) {
  return !pRodzaj->Empty() && pRodzaj->Procentowe->Value();
}

void CzytajKosztySP(TPIT11* pForm, TWpisPIT11& wpis) {
  pit11::TSPKraj* sp = pForm->SPKraj;
  wpis.PrzychodSP = WartoscPola(sp->PrzychodSP);
  wpis.KosztUstawaSP = WartoscPola(sp->KosztUstawaSP);
  wpis.KosztBiletySP = WartoscPola(sp->KosztBiletySP);
  wpis.DaneSP = wpis.PrzychodSP || wpis.KosztUstawaSP || wpis.KosztBiletySP;
  if (wpis.DaneSP) {
    pit11::TKosztySPIloscStosPracyKraj* ilosc = sp->IloscStosPracaSP;
    pit11::TKosztySPDodatekRozlakaKraj* dodatek = sp->KosztDodatekRozlakaSP;
    wpis.KosztySP.IloscPodana = !ilosc->Empty();
    wpis.KosztySP.Wiele = ilosc->WiecejNizJeden->Value() || ilosc->WiecejNizJedenZDojazdem->Value();
    wpis.KosztySP.Jeden = ilosc->Jeden->Value() || ilosc->JedenZDojazdem->Value();
    wpis.KosztySP.ZDojazdem =
        ilosc->JedenZDojazdem->Value() || ilosc->WiecejNizJedenZDojazdem->Value();
    wpis.KosztySP.BezDojazdu = ilosc->Jeden->Value() || ilosc->WiecejNizJeden->Value();
    wpis.KosztySP.DodatekPodany = !dodatek->Empty();
    wpis.KosztySP.ZDodatkiem = dodatek->ZDodatkiem->Value();
    wpis.KosztySP.BezDodatku = dodatek->BezDodatku->Value();
  }
}

void CzytajKoszty50Proc(TPIT11* pForm, TWpisPIT11& wpis) {
  pit11::TSPKraj* sp = pForm->SPKraj;
  pit11::TPrAutor* autor = pForm->PrAutor;
  if (KtorekolwiekWypelnione({autor->PrzychodZKoszt50ProcPrAutorKraj,
                              autor->Koszty50ProcPrAutorKraj, autor->KosztyFaktPrAutorKraj}))
    wpis.GrupaAutorska =
        TGrupaKosztowPIT11{true, RodzajKosztowGrupy(autor->RodzajStosKosztPrAutor),
                           WierszKosztowGrupy(autor->WierszPrzychodKosztyZKosztamiFaktPrAutor)};
  if (KtorekolwiekWypelnione(
          {sp->Przychod50ProcKosztySPKraj, sp->Koszty50ProcSPKraj, sp->KosztyFaktSPKraj}))
    wpis.GrupaSP =
        TGrupaKosztowPIT11{false, RodzajKosztowGrupy(pForm->SP->RodzajStosKosztSP),
                           WierszKosztowGrupy(pForm->SP->WierszPrzychodKosztyZKosztamiFaktSP)};

  wpis.Koszty50SPKwota = sp->Koszty50ProcSPKraj->Value();
  wpis.Koszty50PrawaKwota = autor->Koszty50ProcPrAutorKraj->Value();

  wpis.Przychod50SP = WartoscPola(sp->Przychod50ProcKosztySPKraj);
  wpis.Koszty50SP = WartoscPola(sp->Koszty50ProcSPKraj);
  wpis.KosztyFaktSP = WartoscPola(sp->KosztyFaktSPKraj);
  wpis.Przychod50Prawa = WartoscPola(autor->PrzychodZKoszt50ProcPrAutorKraj);
  wpis.Koszty50Prawa = WartoscPola(autor->Koszty50ProcPrAutorKraj);
  wpis.KosztyFaktPrawa = WartoscPola(autor->KosztyFaktPrAutorKraj);
}

void CzytajDzialalnosci(TPIT11* pForm, TWpisPIT11& wpis) {
  pit11::TDzialOs* dzial = pForm->DzialOs;
  if (KtorekolwiekWypelnione({dzial->KosztyDzialOsKraj, dzial->KosztyFaktyczneDzialOsKraj,
                              dzial->PrzychodDzialOsKraj}))
    wpis.Dzialalnosc = TDzialalnoscPIT11{PunktDzialalnosci(dzial->RodzajDzialWykOs),
                                         KosztyProcentowe(dzial->RodzajStosKosztDzialOsKraj)};
  pit11::TCzynSpol* czyn = pForm->CzynSpol;
  if (KtorekolwiekWypelnione({czyn->KosztyCzynnSpolKraj, czyn->KosztyFaktyczneCzynnSpolKraj,
                              czyn->PrzychodCzynnSpolKraj}))
    wpis.CzynnosciSpoleczne =
        TDzialalnoscPIT11{PunktCzynnosci(czyn->RodzajCzynnSpol),
                          KosztyProcentowe(czyn->RodzajStosKosztCzynnSpolKraj)};
}

TWpisPIT11 CzytajFormularz(TPIT11* pForm, TZakresWpisowPIT11 pZakres) {
  TWpisPIT11 wpis;
  wpis.Formularz = pForm;
  wpis.Id = pForm->ID();
  switch (pZakres) {
    case TZakresWpisowPIT11::KosztySP:
      CzytajKosztySP(pForm, wpis);
      break;
    case TZakresWpisowPIT11::Koszty50Proc:
      CzytajKoszty50Proc(pForm, wpis);
      break;
    case TZakresWpisowPIT11::Dzialalnosci:
      CzytajDzialalnosci(pForm, wpis);
      break;
  }
  return wpis;
}

// The employee-cost facts, each counted over the records.
constexpr std::array kFaktyKosztySP = {
    &TKosztySPZPIT11::IloscPodana, &TKosztySPZPIT11::Wiele,      &TKosztySPZPIT11::Jeden,
    &TKosztySPZPIT11::ZDojazdem,   &TKosztySPZPIT11::BezDojazdu, &TKosztySPZPIT11::DodatekPodany,
    &TKosztySPZPIT11::ZDodatkiem,  &TKosztySPZPIT11::BezDodatku};

static_assert(kFaktyKosztySP.size() == 8, "the counts kept by the node");

// Adds or takes away what a record with employment data says.
void LiczFakty(std::array<std::size_t, kFaktyKosztySP.size()>& pIle, const TWpisPIT11& pWpis,
               bool pDodaj) {
  if (!pWpis.DaneSP) return;
  for (std::size_t i = 0; i < kFaktyKosztySP.size(); ++i) {
    if (!(pWpis.KosztySP.*kFaktyKosztySP[i])) continue;
    if (pDodaj)
      ++pIle[i];
    else
      --pIle[i];
  }
}

// The magnitude of an amount; none for any other value, whose sum a
// difference cannot follow.
std::optional<std::uint64_t> Wielkosc(const Variant& pWartosc) {
  if (pWartosc.Type() != TVarType::varCurrency) return std::nullopt;
  const Currency kwota = pWartosc.AsCurrency();
  if (kwota < kMinCurrency) return std::nullopt;  // no amount
  // Negated as an unsigned number: every amount's magnitude fits.
  const auto bity = static_cast<std::uint64_t>(kwota);
  return kwota < 0 ? std::uint64_t{0} - bity : bity;
}

// Adds a magnitude; false once the magnitudes pass the amount range (then
// some order of adding could leave it).
bool DodajWielkosc(std::uint64_t& pSuma, std::uint64_t pWielkosc) {
  pSuma += pWielkosc;  // two magnitudes within the range never wrap
  return pSuma <= static_cast<std::uint64_t>(kMaxCurrency);
}

}  // namespace

TZapytaniaOsoby* TWpisyPIT11Osoby::Osoba() const { return CrossCast<TZapytaniaOsoby>(Parent()); }

const std::vector<TWpisPIT11>& TWpisyPIT11Osoby::Wpisy() {
  NotifyRead();
  return FWpisy;
}

TSumaWpisowPIT11 TWpisyPIT11Osoby::Suma(std::optional<Variant> TWpisPIT11::*pPole) {
  const std::vector<TWpisPIT11>& wpisy = Wpisy();
  for (const TZachowanaSuma& zachowana : FSumy)
    if (zachowana.Pole == pPole) return zachowana.Wynik;
  // Amounts are added as amounts while the sum is one (as VarAdd adds them,
  // out-of-range included); any other value goes through VarAdd.
  TZachowanaSuma zachowana;
  zachowana.Pole = pPole;
  TSumaWpisowPIT11& wynik = zachowana.Wynik;
  Currency kwota = 0;
  bool kwotowa = false;  // the sum is kwota
  bool przyrostowa = true;
  for (const TWpisPIT11& wpis : wpisy) {
    const std::optional<Variant>& wartosc = wpis.*pPole;
    if (!wartosc) continue;
    wynik.Dane = true;
    ++zachowana.Ile;
    if (przyrostowa) {
      const std::optional<std::uint64_t> wielkosc = Wielkosc(*wartosc);
      przyrostowa = wielkosc && DodajWielkosc(zachowana.Wielkosc, *wielkosc);
    }
    if ((kwotowa || wynik.Suma.IsUnassigned()) && wartosc->Type() == TVarType::varCurrency) {
      kwota = AmountAdd(kwota, wartosc->AsCurrency());
      kwotowa = true;
      continue;
    }
    if (kwotowa) wynik.Suma = Variant::FromCurrency(kwota);
    kwotowa = false;
    wynik.Suma = VarAdd(wynik.Suma, *wartosc);
  }
  if (kwotowa) wynik.Suma = Variant::FromCurrency(kwota);
  zachowana.Przyrostowa = przyrostowa;
  zachowana.Kwota = kwota;
  FSumy.push_back(zachowana);
  return wynik;
}

TKosztySPZPIT11 TWpisyPIT11Osoby::KosztySPFormZDanymi() {
  const std::vector<TWpisPIT11>& wpisy = Wpisy();
  if (!FKosztySP) {
    std::array<std::size_t, kFaktyKosztySP.size()> ile{};
    for (const TWpisPIT11& wpis : wpisy) LiczFakty(ile, wpis, true);
    FKosztySP = ile;
  }
  TKosztySPZPIT11 fakty;
  for (std::size_t i = 0; i < kFaktyKosztySP.size(); ++i)
    fakty.*kFaktyKosztySP[i] = (*FKosztySP)[i] > 0;
  return fakty;
}

void TWpisyPIT11Osoby::PrzeniesZachowane(const TWpisPIT11& pStary, const TWpisPIT11& pNowy) {
  if (FKosztySP) {
    LiczFakty(*FKosztySP, pStary, false);
    LiczFakty(*FKosztySP, pNowy, true);
  }
  std::erase_if(FSumy, [&](TZachowanaSuma& zachowana) {
    if (!zachowana.Przyrostowa) return true;
    const std::optional<Variant>& stara = pStary.*zachowana.Pole;
    const std::optional<Variant>& nowa = pNowy.*zachowana.Pole;
    const std::optional<std::uint64_t> wielkosc_starej =
        stara ? Wielkosc(*stara) : std::optional<std::uint64_t>{0};
    const std::optional<std::uint64_t> wielkosc_nowej =
        nowa ? Wielkosc(*nowa) : std::optional<std::uint64_t>{0};
    if (!wielkosc_starej || !wielkosc_nowej) return true;
    std::uint64_t wielkosc = zachowana.Wielkosc - *wielkosc_starej;
    if (!DodajWielkosc(wielkosc, *wielkosc_nowej)) return true;
    zachowana.Wielkosc = wielkosc;
    if (stara) {
      zachowana.Kwota = AmountSub(zachowana.Kwota, stara->AsCurrency());
      --zachowana.Ile;
    }
    if (nowa) {
      zachowana.Kwota = AmountAdd(zachowana.Kwota, nowa->AsCurrency());
      ++zachowana.Ile;
    }
    zachowana.Wynik = zachowana.Ile > 0
                          ? TSumaWpisowPIT11{Variant::FromCurrency(zachowana.Kwota), true}
                          : TSumaWpisowPIT11{};
    return false;
  });
}

std::vector<TGrupaKosztowPIT11> TWpisyPIT11Osoby::GrupyKosztow() {
  const std::vector<TWpisPIT11>& wpisy = Wpisy();
  if (!FGrupyKosztow) {
    std::vector<TGrupaKosztowPIT11> grupy;
    for (const TWpisPIT11& wpis : wpisy) {
      if (wpis.GrupaAutorska) grupy.push_back(*wpis.GrupaAutorska);
      if (wpis.GrupaSP) grupy.push_back(*wpis.GrupaSP);
    }
    FGrupyKosztow = std::move(grupy);
  }
  return *FGrupyKosztow;
}

Currency TWpisyPIT11Osoby::Koszty50ProcRazem() {
  const std::vector<TWpisPIT11>& wpisy = Wpisy();
  if (!FKoszty50ProcRazem) {
    Currency suma = 0;
    for (const TWpisPIT11& wpis : wpisy)
      suma = AmountAdd(suma, AmountAdd(wpis.Koszty50SPKwota, wpis.Koszty50PrawaKwota));
    FKoszty50ProcRazem = suma;
  }
  return *FKoszty50ProcRazem;
}

pugi::xml_node TWpisyPIT11Osoby::CreateNode(pugi::xml_document*, pugi::xml_node) { return {}; }

void TWpisyPIT11Osoby::NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) {
  if (pCalculation) {
    // A field of a known form: that form alone is read again. The set (its
    // list of forms): the forms are listed again, the known ones zachowana.
    TFormNode* form =
        pProvider != nullptr ? pProvider->GetContextKind(TNodeKind::nkFormularz) : nullptr;
    const auto known = form != nullptr ? FIndeks.find(form) : FIndeks.end();
    if (known != FIndeks.end() && FWpisy[known->second].Id == form->ID())
      FZmienione.push_back(known->second);
    else if (pProvider != nullptr && pProvider == GetContextKind(TNodeKind::nkZestawFormularzy))
      FLista = true;
    else
      FWszystkie = true;
  }
  FZPowiadomienia = true;
  TFormNode::NotifyProviderInvalidation(pProvider, pCalculation);
  FZPowiadomienia = false;
}

void TWpisyPIT11Osoby::SetToCalculate(bool Value) {
  // Made due by anything but a provider (a whole branch, a loaded return):
  // nothing kept can be trusted.
  if (Value && !FZPowiadomienia) FWszystkie = true;
  TFormNode::SetToCalculate(Value);
}

void TWpisyPIT11Osoby::PrzeczytajListe(const std::vector<bool>& pZmienione) {
  std::vector<TFormularz*> lista;
  if (TZapytaniaOsoby* osoba = Osoba())
    osoba->FormularzePlatnika(TFormularzePlatnikaOsoby::PIT11, &lista);
  std::vector<TWpisPIT11> wpisy;
  wpisy.reserve(lista.size());
  std::unordered_map<const TFormNode*, std::size_t> indeks;
  indeks.reserve(lista.size());
  for (TFormularz* form : lista) {
    indeks.emplace(form, wpisy.size());
    const auto known = FIndeks.find(form);
    const bool aktualny = known != FIndeks.end() && !pZmienione[known->second] &&
                          FWpisy[known->second].Id == form->ID();
    wpisy.push_back(aktualny ? FWpisy[known->second]
                             : CzytajFormularz(static_cast<TPIT11*>(form), Zakres));
  }
  FWpisy = std::move(wpisy);
  FIndeks = std::move(indeks);
}

void TWpisyPIT11Osoby::DoCalculate() {
  TFormNode::DoCalculate();
  std::vector<std::size_t> zmienione;
  zmienione.swap(FZmienione);
  if (FWszystkie || FLista || !zmienione.empty()) {
    FGrupyKosztow.reset();
    FKoszty50ProcRazem.reset();
  }
  if (FWszystkie || FLista) {
    FSumy.clear();
    FKosztySP.reset();
    // A form may have left the set: its record is not read, only dropped.
    std::vector<bool> do_odczytu(FWpisy.size(), FWszystkie);
    for (const std::size_t i : zmienione) do_odczytu[i] = true;
    PrzeczytajListe(do_odczytu);
  } else {
    std::sort(zmienione.begin(), zmienione.end());
    zmienione.erase(std::unique(zmienione.begin(), zmienione.end()), zmienione.end());
    for (const std::size_t i : zmienione) {
      TWpisPIT11 stary = std::move(FWpisy[i]);
      FWpisy[i] = CzytajFormularz(stary.Formularz, Zakres);
      PrzeniesZachowane(stary, FWpisy[i]);
    }
  }
  FWszystkie = false;
  FLista = false;
}

TWpisyPIT11Osoby* WpisyPIT11(TZapytaniaOsoby* pOsoba, TZakresWpisowPIT11 pZakres) {
  auto* osoba = CrossCast<TFormNode>(pOsoba);
  if (osoba == nullptr) return nullptr;
  const auto& dzieci = osoba->Childs();
  // The node is made after the person's own children.
  for (auto it = dzieci.end(); it != dzieci.begin();) {
    TFormNode* child = *--it;
    if (child->Is<TWpisyPIT11Osoby>() && static_cast<TWpisyPIT11Osoby*>(child)->Zakres == pZakres)
      return static_cast<TWpisyPIT11Osoby*>(child);
  }
  return nullptr;
}

}  // namespace calc
