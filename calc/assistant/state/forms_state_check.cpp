// Which amounts a person's returns hold, by form of taxation.
#include "calc/assistant/state/forms_state_check.h"

#include <initializer_list>
#include <string_view>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/state/return_access.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/property_rights.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc::assistant {
namespace {

// Some position of those classes below root holds a value.
bool JakasPozycjaNiepusta(TFormNode* root, std::initializer_list<std::string_view> classes) {
  // One filled position settles the answer. A null root finds no node for any name, so callers may
  // pass a missing form or column straight in.
  for (std::string_view name : classes) {
    TFormNode* node = FormNodeOfClass(root, name);
    if (node != nullptr && !node->Empty()) return true;
  }
  return false;
}

// The pairs of columns are of different classes that share only KolumnaOsoby, hence the template.
// Returning the common TFormNode* lets columns of different sources stand in one list in
// IstniejaKwotyWZrodlachPrzychodu.
template <typename Para>
TFormNode* AsyKolumnaPary(Para* para, TKogoDane kogo) {
  return para != nullptr ? para->KolumnaOsoby(kogo) : nullptr;
}

// A column groups several positions, so DeepNull is asked: one filled position anywhere below is
// enough.
bool KolumnaZDanymi(TFormNode* kolumna) { return kolumna != nullptr && !kolumna->DeepNull(); }

}  // namespace

// Finds the form without creating it, since every lookup passes false. The three public questions
// all start here and must cope with nullptr, which means no set or no such return.
TFormularz* TFormsStateCheck::Zeznanie(TKogoDane osoba, TFormaOpodatkowania forma) const {
  if (FZestawHolder == nullptr) return nullptr;
  THolder* holder = nullptr;
  switch (forma) {
    case foSkala: {
      // The spouse of a joint return is found in the taxpayer's.
      const bool joint = FZestawHolder->GetRodzajRozliczenia() == rroMalzonkowRazem;
      // Only the owner used for the lookup changes. The callers keep using osoba to choose the
      // column, so a joint return found under kdPod is still read in the spouse's column for
      // kdMal.
      const TKogoDane wlasciciel = osoba == kdMal && joint ? kdPod : osoba;
      holder = FZestawHolder->FHolder(THPITSkala, wlasciciel, false, 0, vaxo::rp_Default);
      break;
    }
    case foLiniowka:
      holder = FZestawHolder->FHolder(THPIT36L, osoba, false, 0, vaxo::rp_Default);
      break;
    case foRyczalt:
      holder = FZestawHolder->FHolder(THPIT28, osoba, false, 0, vaxo::rp_Default);
      break;
  }
  return holder != nullptr ? holder->Form() : nullptr;
}

// The scale return has a column for each person, so the search is narrowed to that of osoba. The
// PIT-36L and the PIT-28 are found per person and are searched whole.
bool TFormsStateCheck::IstniejaKwotySkladekSpolecznych(TKogoDane osoba,
                                                       TFormaOpodatkowania forma) const {
  TFormularz* form = Zeznanie(osoba, forma);
  switch (forma) {
    case foSkala: {
      auto* skala = dynamic_cast<TPITSkala*>(form);
      // The cast is null both for a missing return and for a form of another class, so one test
      // covers the two.
      if (skala == nullptr) return false;
      return JakasPozycjaNiepusta(AsyKolumnaPary(skala->OdliczeniaOdDochoduStratMalzonkow, osoba),
                                  {"TPIT36PIT37_ppSkladkaZUS", "TPIT36_ZagranicznaSkladkaZUS"});
    }
    // form may be null here; the search then finds nothing and the answer is false.
    case foLiniowka:
      return JakasPozycjaNiepusta(form, {"TPIT36L_pp1SkladkiZUS", "TPIT36L_ZagraniczneSkladkiZUS"});
    case foRyczalt:
      return JakasPozycjaNiepusta(form, {"TPIT28_ppSkladkiZUS", "TPIT28_WtymSkladki"});
  }
  // Each enumerator returns from inside the switch, so this line serves only a value outside the
  // three.
  return false;
}

// Works like the question about social contributions, but on the scale return it reads the
// deductions from tax, where the other reads the deductions from income. Mixing up the two pairs
// would make the named positions impossible to find.
bool TFormsStateCheck::IstniejaKwotySkladekZdrowotnych(TKogoDane osoba,
                                                       TFormaOpodatkowania forma) const {
  TFormularz* form = Zeznanie(osoba, forma);
  switch (forma) {
    case foSkala: {
      auto* skala = dynamic_cast<TPITSkala*>(form);
      if (skala == nullptr) return false;
      return JakasPozycjaNiepusta(
          AsyKolumnaPary(skala->OdliczeniaOdPodatkuMalzonkow, osoba),
          {"TPIT36PIT37_ppSkladkaZdrowotna", "TPIT36_ZagraniczneSkladkaZdrowotna"});
    }
    case foLiniowka:
      return JakasPozycjaNiepusta(
          form, {"TPIT36L_ppSkladkaZdrowotna", "TPIT36L_ZagranicznaSkladkaZdrowotna"});
    case foRyczalt:
      return JakasPozycjaNiepusta(
          form, {"TPIT28_ppSkladkaZdrowotna", "TPIT28_WtymSkladkaZdrowotnaZagraniczna"});
  }
  return false;
}

// Any amount of a source counts, not just revenue: a column or row with only costs or only an
// advance filled in already gives true. Amounts are not added up or compared.
bool TFormsStateCheck::IstniejaKwotyWZrodlachPrzychodu(TKogoDane osoba,
                                                       TFormaOpodatkowania forma) const {
  TFormularz* form = Zeznanie(osoba, forma);
  switch (forma) {
    case foSkala: {
      auto* s = dynamic_cast<TPITSkala*>(form);
      if (s == nullptr) return false;
      // The unregistered activity does not count.
      for (TFormNode* kolumna :
           {AsyKolumnaPary(s->DochodyStosunekPracy, osoba),
            AsyKolumnaPary(s->DochodyEmerytura, osoba), AsyKolumnaPary(s->DochodyDG, osoba),
            AsyKolumnaPary(s->DochodyDSPR, osoba), AsyKolumnaPary(s->DochodyDzialOsob, osoba),
            AsyKolumnaPary(s->DochodyNajem, osoba), AsyKolumnaPary(s->DochodyPrawa, osoba),
            AsyKolumnaPary(s->DochodyOdplatZbycInnychRzeczy, osoba),
            AsyKolumnaPary(s->DochodyInneZrodla, osoba)})
        if (KolumnaZDanymi(kolumna)) return true;
      return false;
    }
    // These positions are tested with DeepNull, unlike the contributions above, so a value held by
    // a child node counts too. Costs in TPIT36L_KosztyDG without any revenue are enough for true.
    case foLiniowka:
      for (std::string_view name :
           {"TPIT36L_PrzychDG", "TPIT36L_KosztyDG", "TPIT36L_ZaliczkaDG", "TPIT36L_PrzychDSPR",
            "TPIT36L_KosztyDSPR", "TPIT36L_ZaliczkaDSPR"})
        if (TFormNode* node = FormNodeOfClass(form, name); node != nullptr && !node->DeepNull())
          return true;
      return false;
    // The rows are listed by name because some rows of the form must not count; a scan of the
    // whole form would take those in. A new income row has to be added here before it is noticed.
    case foRyczalt:
      // The 12,5 % rental rows, the 20 % and 12,5 % art. 17 rows and the
      // totals are no income amounts here.
      for (std::string_view name : {"TPIT28_PrzychDG30",     "TPIT28_PrzychDG55",
                                    "TPIT28_PrzychDG85",     "TPIT28_PrzychDG100",
                                    "TPIT28_PrzychDG170",    "TPIT28_PrzychDG200",
                                    "TPIT28_PrzychSP30",     "TPIT28_PrzychSP55",
                                    "TPIT28_PrzychSP85",     "TPIT28_PrzychSP100",
                                    "TPIT28_PrzychSP170",    "TPIT28_PrzychSP200",
                                    "TPIT28_PrzychNajem85",  "TPIT28_PrzychSprzedProdRosliZwierz20",
                                    "TPIT28_Przych30art17",  "TPIT28_Przych55art17",
                                    "TPIT28_Przych85art17",  "TPIT28_Przych100art17",
                                    "TPIT28_Przych170art17", "TPIT28_Przych200art17"})
        if (TFormNode* node = FormNodeOfClass(form, name); node != nullptr && !node->DeepNull())
          return true;
      // Also the answer when the person has no PIT-28, since no name is found below a null form.
      return false;
  }
  return false;
}

}  // namespace calc::assistant
