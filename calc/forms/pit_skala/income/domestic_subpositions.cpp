// The domestic sub-positions, advances and additions of the PIT-36/PIT-37
// that gather their amounts from the person's information returns
// (gathered_positions.h, info_return_rules.h): employment, personal
// activity, rights, other sources, pensions and the additions to the tax.
// The routing of the 50 % costs is in fifty_percent_costs.cpp.
#include "calc/forms/pit_skala/income/domestic_subpositions.h"

#include <string>
#include <vector>

#include "calc/engine/set/form_set_queries.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pit_skala/foreign/foreign_income.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/info_return_rules.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/property_rights.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/tax/tax_computation.h"

namespace calc {
namespace {

using TPola = std::vector<TPoleFormularza*>;

// The caption of an advance: what is due on PIT-36, what the payer
// collected on PIT-37.
std::string PodpisZaliczkiZInformacji(const TFormNode* pZaliczka) {
  return ZeznanieJestPIT37(pZaliczka) ? "Zaliczka pobrana przez płatnika"
                                      : "Należna zaliczka, w tym zaliczka pobrana przez płatnika";
}

// Under the full check, an advance left empty beside a revenue of its
// source is asked for, in the words of the form kind.
void SprawdzZaliczkeObokPrzychodu(TPoleFormularza* pZaliczka,
                                  std::initializer_list<TPoleFormularza*> pPrzychody) {
  if (!pZaliczka->CheckAllErrors() || !pZaliczka->Empty()) return;
  bool przychod = false;
  for (TPoleFormularza* pole : pPrzychody) przychod = przychod || !pole->Empty();
  if (!przychod) return;
  const char* slowo = SlowoZaliczki(ZeznanieJestPIT37(pZaliczka));
  pZaliczka->AddErr(
      errLow, TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
      {slowo, slowo});
}

}  // namespace

// ---------------------------------------------------------------------------
// Employment

void TPIT36PIT37_ppPrzychSPKraj::DodajZInformacji() {
  RegulaWpisowPIT11(this, TZakresWpisowPIT11::KosztySP, &TWpisPIT11::PrzychodSP);
  DodajPrzychodSP50ProcWGornychPozycjach(this);
}

void TPIT36PIT37_ppKosztySPKwKraj::DodajZInformacji() {
  RegulaWpisowPIT11(this, TZakresWpisowPIT11::KosztySP, &TWpisPIT11::KosztUstawaSP);
}

void TPIT36PIT37_ppKosztySPKrajBilety::DodajZInformacji() {
  RegulaWpisowPIT11(this, TZakresWpisowPIT11::KosztySP, &TWpisPIT11::KosztBiletySP);
}

void TPIT36PIT37_ZalSP::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) { return TPola{pForm->SP->ZaliczkaSP}; });
}

// ---------------------------------------------------------------------------
// Personal activity

namespace {

// The person's PIT-R forms that count for the revenue of civic duties: his
// own and those attached to his PIT-11 forms.
struct TPITRCzynnosciSpolecznych {
  std::size_t Glowne = 0;
  std::size_t Zalaczone = 0;
  TPITR* Jedyny = nullptr;  // his one own PIT-R, when he has one and no other
};

TPITRCzynnosciSpolecznych PITRCzynnosciSpolecznych(TZapytaniaOsoby* pPodatnik) {
  std::vector<TPITR*> glowne;
  FormularzePlatnika(pPodatnik, TFormularzePlatnikaOsoby::PITRGlowny, &glowne);
  std::vector<TPITR*> zalaczone;
  FormularzePlatnika(pPodatnik, TFormularzePlatnikaOsoby::PITRZalacznik, &zalaczone);
  TPITRCzynnosciSpolecznych wynik{glowne.size(), zalaczone.size(), nullptr};
  if (glowne.size() == 1 && zalaczone.empty()) wynik.Jedyny = glowne.front();
  return wynik;
}

// The revenue of civic duties: from the PIT-11 forms while the PIT-R forms
// do not say more, from the person's total over several PIT-R sources, or
// from his one own PIT-R.
void DodajPrzychodCzynnosciSpolecznych(TPoleFormularza* pPozycja) {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  if (!PrzenosiInformacje(podatnik)) return;
  std::vector<TPIT11*> pit11;
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT11, &pit11);
  std::vector<TPIT11*> z_przychodem;
  bool bez_pitr = false;
  for (TPIT11* form : pit11) {
    if (form->CzynSpol->PrzychodCzynnSpolKraj->Empty()) continue;
    z_przychodem.push_back(form);
    bez_pitr = bez_pitr || !form->CzynSpol->CzynSpolPITRIstnieje->Value();
  }
  const TPITRCzynnosciSpolecznych pitr = PITRCzynnosciSpolecznych(podatnik);
  const std::size_t ilosc_pitr = pitr.Glowne + pitr.Zalaczone;
  const auto przychody = [](TPIT11* pForm) {
    return TPola{pForm->CzynSpol->PrzychodCzynnSpolKraj};
  };
  Variant kwota;
  if (ilosc_pitr >= 2) {
    // A PIT-11 revenue without its PIT-R cannot be told apart from the
    // sources the total already holds.
    if (!bez_pitr)
      kwota =
          podatnik->KwotaOsoby(TKwotaOsoby::PodlegOpodatkObowiazkiSpolIObywatelKraj)->AsVariant();
  } else if (ilosc_pitr == 1) {
    if (!z_przychodem.empty()) {
      if (!bez_pitr) kwota = SumaPolInformacji<TPIT11>(pit11, przychody);
    } else if (pitr.Jedyny != nullptr) {
      kwota = pitr.Jedyny->RazemKwPoOdliczKwWolnychKraj->AsVariant();
    }
  } else if (z_przychodem.size() == 1) {
    // Two payers' revenues without PIT-R would each have had the free
    // amount: the user enters the total.
    kwota = SumaPolInformacji<TPIT11>(z_przychodem, przychody);
  }
  DodajPozycjeInformacji(pPozycja, kwota, kOpisDanePIT11LubPITR);
}

// A row of a point of art. 13 on a PIT-11 as the cost-method rule reads it.
struct TWierszKosztowArt13 {
  bool Procentowe = false;
  bool Faktyczne = false;
  TPoleFormularza* Koszty = nullptr;
  TPoleFormularza* KosztyFaktyczne = nullptr;
  bool Dane = false;  // costs, actual costs or revenue filled
};

template <typename TRodzaj>
TWierszKosztowArt13 WierszKosztowArt13(TRodzaj* pRodzaj, TPoleFormularza* pKoszty,
                                       TPoleFormularza* pKosztyFaktyczne,
                                       TPoleFormularza* pPrzychod) {
  TWierszKosztowArt13 w;
  w.Procentowe = !pRodzaj->Empty() && pRodzaj->Procentowe->Value();
  w.Faktyczne = !pRodzaj->Empty() && pRodzaj->Faktyczne->Value();
  w.Koszty = pKoszty;
  w.KosztyFaktyczne = pKosztyFaktyczne;
  w.Dane = !pKoszty->Empty() || !pKosztyFaktyczne->Empty() || !pPrzychod->Empty();
  return w;
}

// The rows of point pPunkt (2, 4, 6 or 8) of the person's PIT-11 forms: the
// personal-activity rows of the point and, for point 6, the civic-duty rows
// of point 6 as well.
std::vector<TWierszKosztowArt13> WierszePunktuArt13(const std::vector<TPIT11*>& pPIT11,
                                                    int pPunkt) {
  std::vector<TWierszKosztowArt13> wiersze;
  for (TPIT11* form : pPIT11) {
    pit11::TDzialOs* dzial = form->DzialOs;
    pit11::TPIT11_RodzajDzialWykOs* rodzaj = dzial->RodzajDzialWykOs;
    TEnumItem* punkt = pPunkt == 2   ? static_cast<TEnumItem*>(rodzaj->Art13Pkt2)
                       : pPunkt == 4 ? static_cast<TEnumItem*>(rodzaj->Art13Pkt4)
                       : pPunkt == 6 ? static_cast<TEnumItem*>(rodzaj->Art13Pkt6)
                                     : static_cast<TEnumItem*>(rodzaj->Art13Pkt8);
    if (punkt->Value())
      wiersze.push_back(
          WierszKosztowArt13(dzial->RodzajStosKosztDzialOsKraj, dzial->KosztyDzialOsKraj,
                             dzial->KosztyFaktyczneDzialOsKraj, dzial->PrzychodDzialOsKraj));
    pit11::TCzynSpol* czynnosci = form->CzynSpol;
    if (pPunkt == 6 && czynnosci->RodzajCzynnSpol->Art13Pkt6->Value())
      wiersze.push_back(WierszKosztowArt13(
          czynnosci->RodzajStosKosztCzynnSpolKraj, czynnosci->KosztyCzynnSpolKraj,
          czynnosci->KosztyFaktyczneCzynnSpolKraj, czynnosci->PrzychodCzynnSpolKraj));
  }
  return wiersze;
}

// The costs of one point: the lump-sum costs when every row of the point
// with data uses them, the actual costs when every such row uses those;
// rows of both methods, or with data and no method, leave the costs to the
// user.
Variant KosztyPunktuArt13(const std::vector<TWierszKosztowArt13>& pWiersze) {
  bool procentowe = false;
  bool faktyczne = false;
  bool inne_niz_procentowe = false;
  bool inne_niz_faktyczne = false;
  for (const TWierszKosztowArt13& w : pWiersze) {
    procentowe = procentowe || (w.Procentowe && !w.Koszty->Empty());
    faktyczne = faktyczne || (w.Faktyczne && !w.KosztyFaktyczne->Empty());
    inne_niz_procentowe = inne_niz_procentowe || (!w.Procentowe && w.Dane);
    inne_niz_faktyczne = inne_niz_faktyczne || (!w.Faktyczne && w.Dane);
  }
  Variant suma;
  if (procentowe && !inne_niz_procentowe) {
    for (const TWierszKosztowArt13& w : pWiersze)
      if (w.Procentowe) suma = VarAdd(suma, w.Koszty->AsVariant());
  } else if (faktyczne && !inne_niz_faktyczne) {
    for (const TWierszKosztowArt13& w : pWiersze)
      if (w.Faktyczne) suma = VarAdd(suma, w.KosztyFaktyczne->AsVariant());
  }
  return suma;
}

}  // namespace

void TPIT36PIT37_ppKrajPrzychDzialOsob::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) { return TPola{pForm->DzialOs->PrzychodDzialOsKraj}; });
  DodajPrzychodCzynnosciSpolecznych(this);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) {
    pit11::TCzynSpol* czynnosci = pForm->CzynSpol;
    return czynnosci->RodzajCzynnSpol->Art13Pkt5->Value() ? TPola{czynnosci->KosztyCzynnSpolKraj}
                                                          : TPola{};
  });
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) {
    pit11::TDzialOs* dzial = pForm->DzialOs;
    return dzial->RodzajDzialWykOs->Art13Pkt7->Value() ? TPola{dzial->KosztyDzialOsKraj} : TPola{};
  });
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) {
    pit11::TDzialOs* dzial = pForm->DzialOs;
    return dzial->RodzajDzialWykOs->Art13Pkt9->Value() ? TPola{dzial->KosztyDzialOsKraj} : TPola{};
  });
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj::DodajZInformacji() {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(this);
  if (!PrzenosiInformacje(podatnik) || !podatnik->PIT11Istnieje()) return;
  std::vector<TPIT11*> pit11;
  FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT11, &pit11);
  // One item per point, in the order of the points.
  for (const int punkt : {2, 4, 6, 8})
    DodajPozycjeInformacji(this, KosztyPunktuArt13(WierszePunktuArt13(pit11, punkt)),
                           kOpisDanePIT11);
}

void TPIT36PIT37_ZalDzialOsob::UstawPodpis() {
  SetCaption(
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\n" +
      PodpisZaliczkiZInformacji(this));
}

void TPIT36PIT37_ZalDzialOsob::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) {
    return TPola{pForm->DzialOs->ZaliczkaPobranaPrzezPlatnika,
                 pForm->CzynSpol->ZaliczkaPobranaPrzezPlatnika};
  });
}

void TPIT36PIT37_ZalDzialOsob::DoCheckErrors() {
  TPozycjaZInformacji<TKwotaCNieujemna>::DoCheckErrors();
  auto* sekcja = static_cast<TPIT36PIT37_DzialOsob*>(Parent());
  SprawdzZaliczkeObokPrzychodu(this, {sekcja->PIT36PIT37_PrzychDzialOsob});
}

// ---------------------------------------------------------------------------
// Rights

void TPIT36PIT37_ppKrajPrzychPrawa::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) { return TPola{pForm->PrAutor->PrzychodPrAutorKraj}; });
  DodajPrzychodPrawa50ProcWGornychPozycjach(this);
}

void TPIT36PIT37_ZalPrawa::UstawPodpis() { SetCaption(PodpisZaliczkiZInformacji(this)); }

void TPIT36PIT37_ZalPrawa::DodajZInformacji() {
  RegulaPIT11(this, [](TPIT11* pForm) { return TPola{pForm->PrAutor->ZaliczkaPrAutor}; });
}

void TPIT36PIT37_ZalPrawa::DoCheckErrors() {
  TPozycjaZInformacji<TKwotaCNieujemna>::DoCheckErrors();
  auto* sekcja = static_cast<TPIT36PIT37_Prawa*>(Parent());
  SprawdzZaliczkeObokPrzychodu(
      this, {sekcja->PIT36PIT37_PrzychPrawa, sekcja->PIT36PIT37_PrzychPrawa50ProcKoszty});
}

// ---------------------------------------------------------------------------
// Other sources

void TPIT36PIT37_ppKrajKosztyInneZrodla::UstawPodpis() {
  const std::string koszty =
      "Koszty uzyskania przychodów z kraju z innych źródeł, niewymienionych w wierszach "
      "powyższych";
  SetCaption(ZeznanieJestPIT37(this) ? koszty : koszty + "\r\n(wybierz właściwe podpole)");
}

void TPIT36PIT37_ppKrajKosztyInneZrodla::DodajZInformacji() {
  RegulaPIT11(this,
              [](TPIT11* pForm) { return TPola{pForm->UmowaAktywiz->KosztyUzyskaniaPrzychodu}; });
}

void TPIT36PIT37_ZalInneZrodla::UstawPodpis() { SetCaption(PodpisZaliczkiZInformacji(this)); }

void TPIT36PIT37_ZalInneZrodla::DodajZInformacji() {
  RegulaPIT40A11A(
      this, TRodzajInformacjiZUS::PIT11A,
      [](TPIT40A11A* pForm) -> TPoleFormularza* { return pForm->ZaliczkaZasilekPieniezny; },
      kOpisDanePIT11A);
  RegulaPIT11(this, [](TPIT11* pForm) {
    return TPola{pForm->NalSpoldzielnia->ZaliczkaPobranaPrzezPlatnika,
                 pForm->NalAreszt->ZaliczkaPobranaPrzezPlatnika,
                 pForm->SwZFunduszow->ZaliczkaPobranaPrzezPlatnika,
                 pForm->UmowaAktywiz->ZaliczkaPobranaPrzezPlatnika,
                 pForm->InneZrodla->ZaliczkaPobranaPrzezPlatnika};
  });
  // The scholarship advance of every PIT-8C, whatever its version.
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(this);
  if (!PrzenosiInformacje(podatnik)) return;
  std::vector<TPIT8C*> pit8c;
  if (!FormularzePlatnika(podatnik, TFormularzePlatnikaOsoby::PIT8C, &pit8c)) return;
  DodajPozycjeInformacji(
      this,
      SumaPolInformacji<TPIT8C>(
          pit8c,
          [](TPIT8C* pForm) {
            return TPola{pForm->PIT8C_Stypendium->PIT8C_StypendiumZalPobranaPrzezPlatnika};
          }),
      kOpisDanePIT8C);
}

// ---------------------------------------------------------------------------
// Pensions and the additions to the tax

void TPIT36PIT37_PrzychEmer::DodajZInformacji() {
  constexpr auto kEmerytury = [](TPIT40A11A* pForm) -> TPoleFormularza* {
    return pForm->PrzychodEmerytKraj;
  };
  RegulaPIT40A11A(this, TRodzajInformacjiZUS::PIT40A, kEmerytury, kOpisDanePIT40A);
  // The PIT-11A pensions need neither payers' information that matters nor
  // a return of a chosen kind.
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(this);
  if (podatnik == nullptr || !podatnik->PIT11AIstnieje()) return;
  DodajPozycjeInformacji(this,
                         SumaZFormularzyRodzaju(podatnik, TRodzajInformacjiZUS::PIT11A, kEmerytury),
                         kOpisDanePIT11A);
}

void TPIT36PIT37_DoliczeniaDoPodatku::DodajZInformacji() {
  TPITSkala& pit = ZeznanieWezla(this);
  TZapytaniaOsoby* podatnik = OsobaZestawu(this, pit.KogoDane());
  if (!PrzenosiInformacje(podatnik)) return;
  TFormSetQueries* zestaw = FormSetOf(this);
  const TEnumRodzajRozliczenia rodzaj =
      zestaw != nullptr ? zestaw->_RodzajRozliczenia() : rroUndefined;
  std::vector<TZapytaniaOsoby*> osoby{podatnik};
  if (rodzaj == rroMalzonkowRazem && podatnik->DrugaOsoba() != nullptr)
    osoby.push_back(podatnik->DrugaOsoba());
  // Spouses name whose refund an item is.
  const bool malzonkowie = rodzaj == rroMalzonkowRazem || rodzaj == rroMalzonkowOsobno;
  const auto zwrot = [](TPIT40A11A* pForm) -> TPoleFormularza* {
    return pForm->ZwrotSkladkaZdrowotna;
  };
  for (const TRodzajInformacjiZUS forma :
       {TRodzajInformacjiZUS::PIT40A, TRodzajInformacjiZUS::PIT11A})
    for (TZapytaniaOsoby* osoba : osoby) {
      if (!IstniejeFormularzRodzaju(osoba, forma)) continue;
      std::string opis = forma == TRodzajInformacjiZUS::PIT40A ? kOpisDanePIT40A : kOpisDanePIT11A;
      if (malzonkowie) opis += " " + osoba->Opis(dekDopKogoCzego);
      DodajPozycjeInformacji(this, SumaZFormularzyRodzaju(osoba, forma, zwrot), opis);
    }
}

void TPIT36PIT37_ZalSP::UstawPodpis() {
  SetCaption(ZeznanieJestPIT37(this) ? "Zaliczka pobrana przez płatnika"
                                     : "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
}

}  // namespace calc
