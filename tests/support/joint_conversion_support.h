#pragma once
// What the tests of the conversions into and out of joint filing share, in
// both tax years: sets of each settlement kind, the spouses' returns with
// their children, donations and income, and the comparison of every input
// of a form with the same form after a round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_set.h"

namespace calc::test::konwerter_wspolny {

// What a conversion leaves to the new return by design: the counts of the
// annexes and the PIT/D code (each return counts its own), the taxpayer's
// manner of taxation (the kind of settlement chooses it), the persons'
// identification and tax office (they follow the set's persons, carried as
// they are). The round trips compare every other typed value.
inline const std::set<std::string, std::less<>> kUstalanePrzezKonwersje = {
    "TPIT36_IloscPITB",
    "TPIT36PIT37_IloscPITD",
    "TPIT36PIT37_IloscPIT2K",
    "TPIT36_IloscPITM",
    "TPIT36PIT37_IloscPITO",
    "TPIT36_IloscPITZG",
    "TPIT36_IloscPITMIT",
    "TPIT36_IloscPITZ",
    "TPIT36_IloscPITBR",
    "TPIT36_IloscPITDS",
    "TPIT36_IloscSSER",
    "TPIT36_IloscSprOUstalaniuCeny",
    "TPIT36PIT37_KodFormularzaDlaPITD",
    "TPIT36PIT37_SposOpodatkowania",
    "TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania",
    "TPITSkalaUrzadSkarbowy",
    "TDaneIdentyfikacyjneOsobyFizycznej",
    "TDaneIdentOsFiz"};

using vaxo::IPtr;

inline constexpr Currency kZl = 10000;

struct ZestawWsp {
  explicit ZestawWsp(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  explicit ZestawWsp(IPtr<vaxo::IDataTransferSet> set)
      : impl(ImplOf<TDataTransferSet>(set.get())), intf(std::move(set)) {}
  TZestawFormularzy& z() const { return *impl->Zestaw(); }
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

inline TCustomFormularzKogoData* DodajWsp(ZestawWsp& s, std::string_view klasa, TKogoDane kogo,
                                          std::string_view wersja = {}) {
  TCustomFormularzKogoData* form = s.z().AddForm(klasa, kogo);
  EXPECT_NE(form, nullptr) << klasa << ": " << s.z().LastErrorMessage();
  if (form != nullptr && !wersja.empty()) form->SetVersion(std::string(wersja));
  return form;
}

inline IPtr<vaxo::IDataTransferSet> KonwertujWsp(const ZestawWsp& s,
                                                 vaxo::TDataTransfer_RodzajRozliczenia kind) {
  TKonwerterZestawu konwerter(*s.impl);
  return konwerter.KonwertujDo(kind);
}

inline TPITSkala* ZeznanieWsp(const ZestawWsp& s, TKogoDane kogo) {
  TCustomFormularzKogoData* form = s.z().FormularzOsoby("TPITSkala", kogo);
  return form != nullptr && form->Is<TPITSkala>() ? static_cast<TPITSkala*>(form) : nullptr;
}

// A return of the person, PIT-36 or PIT-37, taxed as the set's kind asks.
inline TPITSkala* NoweZeznanieWsp(ZestawWsp& s, TKogoDane kogo, bool pit36) {
  auto* pit = static_cast<TPITSkala*>(DodajWsp(s, "TPITSkala", kogo));
  if (pit == nullptr) return nullptr;
  if (pit36)
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
  else
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
  if (s.impl->GetRodzajRozliczenia() == vaxo::rrMalzonkowRazem)
    pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  else
    pit->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->Check();
  return pit;
}

inline std::vector<TFormularz*> FormularzeWsp(const ZestawWsp& s, TKogoDane kogo) {
  std::vector<TFormularz*> forms;
  for (int i = 0; i < s.z().GetCountWithoutCalcInvok(); ++i)
    if (s.z().GetItem(i)->GetKogoForm() == kogo) forms.push_back(s.z().GetItem(i));
  return forms;
}

// The form of the same class, version and place among the person's.
inline TFormularz* OdpowiednikWsp(const ZestawWsp& cel, const ZestawWsp& zrodlo, TFormularz* form) {
  int nr = 0;
  for (TFormularz* f : FormularzeWsp(zrodlo, form->GetKogoForm())) {
    if (f == form) break;
    if (f->ClassName() == form->ClassName() && f->Version() == form->Version()) ++nr;
  }
  for (TFormularz* f : FormularzeWsp(cel, form->GetKogoForm()))
    if (f->ClassName() == form->ClassName() && f->Version() == form->Version() && nr-- == 0)
      return f;
  return nullptr;
}

inline std::string WartoscWsp(TPoleFormularza& pole) {
  if (pole.Is<TPFLogiczne>()) return static_cast<TPFLogiczne&>(pole).Value() ? "tak" : "nie";
  if (pole.Empty()) return "<pusta>";
  return pole.AsVariant().AsString();
}

// Every input of the two trees, value by value, except the positions of
// the classes named (each one that differs is reported with both values).
inline void PorownajWsp(TFormNode& a, TFormNode& b, const std::string& sciezka,
                        const std::set<std::string, std::less<>>& pominiete,
                        std::vector<std::string>& roznice, int& porownane) {
  const std::string tu = sciezka + "/" + std::string(a.ClassName());
  if (pominiete.count(a.ClassName()) > 0) return;
  // The program's items add option groups of their own at the end of a
  // form they wrap; the model's nodes come first.
  const auto ca = a.Childs();
  const auto cb = b.Childs();
  const std::size_t wspolne = std::min(ca.size(), cb.size());
  bool dodane = true;
  for (std::size_t i = wspolne; i < ca.size(); ++i)
    dodane = dodane && ca[i]->ClassName() == "TPFEnum";
  for (std::size_t i = wspolne; i < cb.size(); ++i)
    dodane = dodane && cb[i]->ClassName() == "TPFEnum";
  if (a.ClassName() != b.ClassName() || !dodane) {
    roznice.push_back(tu + ": inny kształt (" + std::string(b.ClassName()) + ", " +
                      std::to_string(ca.size()) + " -> " + std::to_string(cb.size()) + ")");
    return;
  }
  if (a.Is<TPoleFormularza>() && !a.Is<TEnumItem>()) {
    auto& pa = static_cast<TPoleFormularza&>(a);
    auto& pb = static_cast<TPoleFormularza&>(b);
    if (!pa.IsResultField() || pa.CalcLockByUser()) {
      ++porownane;
      const std::string wa = WartoscWsp(pa);
      const std::string wb = WartoscWsp(pb);
      if (wa != wb) roznice.push_back(tu + ": " + wa + " -> " + wb);
    }
  }
  for (std::size_t i = 0; i < wspolne; ++i)
    PorownajWsp(*ca[i], *cb[i], tu, pominiete, roznice, porownane);
}

inline int TeSameWejsciaWsp(TFormularz* a, TFormularz* b,
                            const std::set<std::string, std::less<>>& pominiete = {}) {
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  if (a == nullptr || b == nullptr) return 0;
  std::vector<std::string> roznice;
  int porownane = 0;
  PorownajWsp(*a, *b, "", pominiete, roznice, porownane);
  std::string all;
  for (const std::string& r : roznice) all += r + "\n";
  EXPECT_TRUE(roznice.empty()) << a->ClassName() << ": " << roznice.size() << " różnic\n" << all;
  return porownane;
}

// The amount of a field, 0 when it is empty.
inline Currency KwotaPolaWsp(TPFKwotowe* pole) {
  EXPECT_NE(pole, nullptr);
  return pole == nullptr || pole->Empty() ? 0 : pole->Value();
}

inline pito::TPITO* PITOWsp(TPITSkala* pit, int i) {
  if (pit == nullptr || i >= pit->VaxoO->GetCountWithoutCalcInvok()) return nullptr;
  return static_cast<pito::TPITO*>(pit->VaxoO->GetItem(i));
}

inline void DzieckoWsp(pito::TPITO& pito, int nr, const std::string& imie, bool podatnik,
                       bool malzonek) {
  auto* dziecko = pito.GetPITO_DaneIdentyfikacyjneDziecka(nr);
  dziecko->PITO_ImieDziecka->SetValue(imie);
  dziecko->PITO_NazwiskoDziecka->SetValue("Wójcik");
  if (podatnik)
    dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(
        true);
  if (malzonek)
    dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)->PITO_OdliczenieCalyRok->SetValue(
        true);
}

inline void DarowiznaWsp(pito::TPITO& pito, int nr, const std::string& obdarowany,
                         Currency podatnik, Currency malzonek) {
  auto* darowizna = pito.InformacjaOObdarowanym(nr);
  darowizna->PITO_NazwaObdarowanego->SetValue(obdarowany);
  darowizna->PITO_KrajObdarowanego->SetValue("Polska");
  // Donations for public benefit, of each spouse.
  if (podatnik != 0)
    darowizna->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)
        ->PITO_KwotaDarowizny->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(podatnik);
  if (malzonek != 0)
    darowizna->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(2)
        ->PITO_KwotaDarowizny->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(malzonek);
}

inline std::vector<std::string> DzieciWsp(TPITSkala* pit) {
  std::vector<std::string> dzieci;
  for (int i = 0; pit != nullptr && i < pit->VaxoO->GetCountWithoutCalcInvok(); ++i)
    for (auto* d : PITOWsp(pit, i)->PITO_DaneIdentyfikacyjneDziecka)
      if (!d->PITO_ImieDziecka->Empty())
        dzieci.push_back(
            d->PITO_ImieDziecka->Value() +
            (d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->Value()
                 ? "+"
                 : ""));
  return dzieci;
}

inline std::vector<std::string> DarowiznyWsp(TPITSkala* pit) {
  std::vector<std::string> darowizny;
  for (int i = 0; pit != nullptr && i < pit->VaxoO->GetCountWithoutCalcInvok(); ++i)
    for (auto* d : PITOWsp(pit, i)->PITO_InformacjaOObdarowanymIDarowiznie)
      if (!d->PITO_NazwaObdarowanego->Empty()) {
        auto* kwota = d->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)->PITO_KwotaDarowizny;
        darowizny.push_back(d->PITO_NazwaObdarowanego->Value() + " " +
                            std::to_string(kwota->Empty() ? 0 : kwota->Value() / kZl));
      }
  return darowizny;
}

inline Currency IKZEWsp(pito::TPITO* pito, int kolumna) {
  auto* ikze = pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(kolumna)
                   ->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE;
  return ikze->Empty() ? 0 : ikze->Value();
}

// A PIT-37 with other-sources revenue and social contributions in the
// column.
inline void DochodWsp(TPITSkala* pit, int kolumna, Currency przychod, Currency skladki) {
  pit->DochodyInneZrodla->GetDochody(kolumna)
      ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(przychod);
  pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(kolumna)
      ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->SetValue(skladki);
}

}  // namespace calc::test::konwerter_wspolny
