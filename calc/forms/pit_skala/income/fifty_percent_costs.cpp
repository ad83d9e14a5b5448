// Where the revenue of authors' and related rights with 50 % costs and its
// costs reach the return from the person's PIT-11 forms, from the
// employment row and from the rights row of each. Every such row says
// whether the payer applied the 50 % costs or the actual costs and, for
// actual costs, whether they are shown in the lower (50 %) or the upper
// (general) positions. The person node judges all his PIT-11 rows together:
// - 50 % costs on every row: the 50 % positions, with the costs capped
//   together at the yearly limit, the cap shared in proportion;
// - actual costs on every row, shown below: the 50 % positions;
// - actual costs on every row, shown above: the general positions;
// - rows that disagree: no position, the user enters the amounts.
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"

#include <optional>
#include <vector>

#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/info_return_rules.h"
#include "calc/forms/pit_skala/income/pit11_entries.h"
#include "calc/forms/pit_skala/income/property_rights.h"

namespace calc {
namespace {

// How the person's PIT-11 forms route the 50 % amounts.
struct TRozliczenie50Proc {
  TZapytaniaOsoby* Podatnik = nullptr;
  const std::vector<TWpisPIT11>* PIT11 = nullptr;
  bool TylkoProcentowe = false;  // 50 % costs on every row with data
  bool PowyzejLimitu = false;    // the 50 % costs together exceed the cap
  bool TylkoFaktyczne = false;   // actual costs on every row with data
  bool SPWDolnych = false;       // employment rows with actual costs shown below
  bool SPWGornych = false;       // ... shown above
  bool PrawaWDolnych = false;    // rights rows with actual costs shown below
  bool PrawaWGornych = false;    // ... shown above
};

// The routing, when the position's person passes the gates: his column is
// fed, he has payers' information that matters, a PIT-36 or PIT-37 and a
// PIT-11 of any scope.
bool Rozliczenie50Proc(const TFormNode* pPozycja, TRozliczenie50Proc& vR) {
  TZapytaniaOsoby* podatnik = PodatnikZbierajacy(pPozycja);
  if (!PrzenosiInformacje(podatnik)) return false;
  TWpisyPIT11Osoby* wpisy = WpisyPIT11(podatnik, TZakresWpisowPIT11::Koszty50Proc);
  if (wpisy == nullptr || wpisy->Wpisy().empty()) return false;
  vR.PIT11 = &wpisy->Wpisy();
  vR.Podatnik = podatnik;
  vR.TylkoProcentowe =
      podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::TylkoProcentowe);
  vR.PowyzejLimitu = podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::PowyzejLimitu);
  vR.TylkoFaktyczne =
      podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::TylkoFaktyczne);
  vR.SPWDolnych = podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::SPWDolnych);
  vR.SPWGornych = podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::SPWGornych);
  vR.PrawaWDolnych = podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::PrawaWDolnych);
  vR.PrawaWGornych = podatnik->KosztyPrawAutorskichPIT11(TKosztyPrawAutorskichPIT11::PrawaWGornych);
  return true;
}

// The sum of one position over the person's PIT-11 forms, when some form
// has it filled; unassigned otherwise.
Variant SumaZPIT11(const TRozliczenie50Proc& pR, std::optional<Variant> TWpisPIT11::*pPole) {
  Variant suma;
  bool dane = false;
  for (const TWpisPIT11& wpis : *pR.PIT11) {
    const std::optional<Variant>& wartosc = wpis.*pPole;
    if (!wartosc) continue;
    dane = true;
    suma = VarAdd(suma, *wartosc);
  }
  return dane ? suma : Variant();
}

// The 50 % costs of one row kind: capped, summed as lump-sum costs, or the
// actual costs shown below.
Variant Koszty50Proc(const TRozliczenie50Proc& pR, std::optional<Variant> TWpisPIT11::*pKoszty50,
                     TPoleFormularza* pLimitowane, bool pFaktyczneWDolnych,
                     std::optional<Variant> TWpisPIT11::*pKosztyFakt) {
  const Variant koszty50 = SumaZPIT11(pR, pKoszty50);
  if (pR.TylkoProcentowe) {
    if (koszty50.IsUnassigned()) return {};
    return pR.PowyzejLimitu ? pLimitowane->AsVariant() : koszty50;
  }
  if (pR.TylkoFaktyczne && pFaktyczneWDolnych) return SumaZPIT11(pR, pKosztyFakt);
  return {};
}

// The employment rows with actual costs are shown in the upper positions.
bool SPWGornychPozycjach(const TRozliczenie50Proc& pR) {
  return !pR.TylkoProcentowe && pR.TylkoFaktyczne && !pR.SPWDolnych && pR.SPWGornych;
}

bool PrawaWGornychPozycjach(const TRozliczenie50Proc& pR) {
  return !pR.TylkoProcentowe && pR.TylkoFaktyczne && !pR.PrawaWDolnych && pR.PrawaWGornych;
}

}  // namespace

// ---------------------------------------------------------------------------
// Employment

void TPIT36PIT37_ppKosztySP50ProcKraj::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (!Rozliczenie50Proc(this, r)) return;
  DodajPozycjeInformacji(
      this,
      Koszty50Proc(r, &TWpisPIT11::Koszty50SP,
                   r.Podatnik->KwotaOsoby(TKwotaOsoby::Koszty50ProcSPKrajLimitowane), r.SPWDolnych,
                   &TWpisPIT11::KosztyFaktSP),
      kOpisDanePIT11);
}

void TPIT36PIT37_ppPrzychSP50ProcKosztyKraj::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (!Rozliczenie50Proc(this, r)) return;
  if (r.TylkoProcentowe || (r.TylkoFaktyczne && r.SPWDolnych))
    DodajPozycjeInformacji(this, SumaZPIT11(r, &TWpisPIT11::Przychod50SP), kOpisDanePIT11);
}

void DodajPrzychodSP50ProcWGornychPozycjach(TPoleFormularza* pPozycja) {
  TRozliczenie50Proc r;
  if (Rozliczenie50Proc(pPozycja, r) && SPWGornychPozycjach(r))
    DodajPozycjeInformacji(pPozycja, SumaZPIT11(r, &TWpisPIT11::Przychod50SP), kOpisDanePIT11);
}

void TPIT36PIT37_ppKosztySPAutorskieKraj::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (Rozliczenie50Proc(this, r) && SPWGornychPozycjach(r))
    DodajPozycjeInformacji(this, SumaZPIT11(r, &TWpisPIT11::KosztyFaktSP), kOpisDanePIT11);
}

// ---------------------------------------------------------------------------
// Rights

void TPIT36PIT37_ppKrajKosztyPrawa50Proc::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (!Rozliczenie50Proc(this, r)) return;
  DodajPozycjeInformacji(
      this,
      Koszty50Proc(r, &TWpisPIT11::Koszty50Prawa,
                   r.Podatnik->KwotaOsoby(TKwotaOsoby::Koszty50ProcPrAutorKrajLimitowane),
                   r.PrawaWDolnych, &TWpisPIT11::KosztyFaktPrawa),
      kOpisDanePIT11);
}

void TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (!Rozliczenie50Proc(this, r)) return;
  if (r.TylkoProcentowe || (r.TylkoFaktyczne && r.PrawaWDolnych))
    DodajPozycjeInformacji(this, SumaZPIT11(r, &TWpisPIT11::Przychod50Prawa), kOpisDanePIT11);
}

void DodajPrzychodPrawa50ProcWGornychPozycjach(TPoleFormularza* pPozycja) {
  TRozliczenie50Proc r;
  if (Rozliczenie50Proc(pPozycja, r) && PrawaWGornychPozycjach(r))
    DodajPozycjeInformacji(pPozycja, SumaZPIT11(r, &TWpisPIT11::Przychod50Prawa), kOpisDanePIT11);
}

void TPIT36PIT37_ppKrajKosztyPrawa::DodajZInformacji() {
  TRozliczenie50Proc r;
  if (Rozliczenie50Proc(this, r) && PrawaWGornychPozycjach(r))
    DodajPozycjeInformacji(this, SumaZPIT11(r, &TWpisPIT11::KosztyFaktPrawa), kOpisDanePIT11);
}

}  // namespace calc
