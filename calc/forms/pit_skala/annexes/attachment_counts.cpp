// The counts of the annexes attached to a PIT-36/PIT-37: computed from the
// return's annex lists where the return has the lists, and a typed count
// that differs explained with the annexes really attached.
#include "calc/forms/pit_skala/annexes/attachment_counts.h"

#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {
namespace {

// The annexes of both persons' lists of a pair, all of them or only the
// enabled ones; 0 for a pair the year has not.
template <typename TPara>
std::int32_t ZalacznikiObuOsob(TPara* pPara, bool pTylkoWlaczone) {
  if (pPara == nullptr) return 0;
  std::int32_t n = 0;
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    auto* lista = pPara->Kolumna(miejsce);
    n += pTylkoWlaczone ? lista->CountEnabled() : lista->Count();
  }
  return n;
}

// The count takes n, or is emptied when there is none.
void UstawIlosc(TABSLiczba* pIlosc, std::int32_t n) {
  if (n > 0)
    pIlosc->SetValue(n);
  else
    pIlosc->SetEmpty(true);
}

// The computed counts of the PIT-36 annexes, written in the calculation
// phase only. On a PIT-36 the count of pSuma; elsewhere emptied when
// pPustaPozaPIT36, else left alone.
void IloscPIT36(TABSLiczba* pIlosc, std::int32_t pSuma, bool pPustaPozaPIT36) {
  if (!FazaObliczen(pIlosc)) return;
  if (ZeznanieWezla(pIlosc).JestPIT36())
    UstawIlosc(pIlosc, pSuma);
  else if (pPustaPozaPIT36)
    pIlosc->SetEmpty(true);
}

// The two explanations of a typed count: the annexes attached differ from
// it, or none is attached although a count is typed; nothing otherwise.
TOwned<TError> KomunikatIlosci(TABSLiczba* pIlosc, std::int32_t pZalaczone, TErrorWeight pWaga,
                               const std::string& pNiezgodna, const std::string& pBrak) {
  if (pZalaczone > 0) return NowyBladPozycji(pWaga, pNiezgodna, {});
  if (pIlosc->Value() > 0) return NowyBladPozycji(pWaga, pBrak, {});
  return nullptr;
}

// The same for the PIT-36 annexes "<symbol>", whose return is named as
// pZeznanie in the first message; nothing on any other return.
TOwned<TError> KomunikatIlosciPIT36(TABSLiczba* pIlosc, std::int32_t pZalaczone,
                                    const std::string& pSymbol, const std::string& pZeznanie) {
  if (!ZeznanieWezla(pIlosc).JestPIT36()) return nullptr;
  return KomunikatIlosci(pIlosc, pZalaczone, errHigh,
                         "Podano liczbę załączników niezgodną z ilością faktycznie załączonych " +
                             pSymbol + " do tego " + pZeznanie + ".",
                         "Podano liczbę załączników " + pSymbol +
                             " a faktycznie nie załączono do zestawu żadnego załącznika " +
                             pSymbol + ".");
}

// The counts typed by the user of the return's single lists (PIT/D, PIT-2K):
// none attached although counted, or more than one counted.
TOwned<TError> KomunikatIlosciJednegoZalacznika(TABSLiczba* pIlosc, int pZalaczone,
                                                const std::string& pSymbol) {
  if (pZalaczone == 0) {
    if (pIlosc->Value() <= 0) return nullptr;
    return NowyBladPozycji(errMid,
                           "Podano liczbę załączników " + pSymbol +
                               ", a faktycznie nie dołączono do zestawu załącznika " + pSymbol +
                               ".",
                           {});
  }
  if (pIlosc->Value() < 2) return nullptr;
  return NowyBladPozycji(errMid, "Liczba załączników " + pSymbol + " w poz. %s jest różna od 1.",
                         {pIlosc->NumerPola()});
}

bool OpodatkowanieWspolne(const TPITSkala& pPIT) {
  return WybranoSposobOpodatkowania(
             pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym) ||
         WybranoSposobOpodatkowania(
             pPIT, pPIT.PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym);
}

}  // namespace

// ---------------------------------------------------------------------------
// Computed counts

void TPIT36_IloscPITB::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoB, false), true);
}

void TPIT36_IloscPITM::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoM, true), true);
}

void TPIT36_IloscPITZG::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoZG, true), true);
}

void TPIT36_IloscPITMIT::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoMIT, true), true);
}

// The counts below keep what they hold on a PIT-37, where the switch of the
// return disables them.
void TPIT36_IloscPITZ::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoZ, false), false);
}

void TPIT36_IloscSSER::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).SSERy, false), false);
}

void TPIT36_IloscPITBR::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoBR, false), false);
}

void TPIT36_IloscPITDS::DoCalculate() {
  TABSLiczba::DoCalculate();
  IloscPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoDS, false), false);
}

void TPIT36PIT37_IloscPITO::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (!FazaObliczen(this)) return;
  UstawIlosc(this, ZeznanieWezla(this).VaxoO->CountEnabled());
}

// Counted in every phase and on both returns.
void TPIT36_IloscSprOUstalaniuCeny::DoCalculate() {
  TABSLiczba::DoCalculate();
  UstawIlosc(this, ZalacznikiObuOsob(ZeznanieWezla(this).SPRMTy, false));
}

// ---------------------------------------------------------------------------
// Typed counts that differ from the annexes attached

TOwned<TError> TPIT36_IloscPITB::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoB, false), "PIT/B",
                              "PIT-36/PIT-36S");
}

TOwned<TError> TPIT36_IloscPITM::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoM, false), "PIT/M",
                              "PIT-36");
}

TOwned<TError> TPIT36_IloscPITZG::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoZG, false), "PIT/ZG",
                              "PIT-36/PIT-36S");
}

TOwned<TError> TPIT36_IloscSSER::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).SSERy, false), "SSE-R",
                              "PIT-36/PIT-36S");
}

TOwned<TError> TPIT36_IloscPITBR::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoBR, false), "PIT/BR",
                              ThisYear().ZeznanieKomunikatuIlosciPITBR);
}

TOwned<TError> TPIT36_IloscPITDS::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoDS, false), "PIT/DS",
                              "PIT-36");
}

TOwned<TError> TPIT36_IloscPITMIT::ValueNotEqualMessage() {
  return KomunikatIlosciPIT36(this, ZalacznikiObuOsob(ZeznanieWezla(this).VaxoMIT, false),
                              "PIT/MIT", "PIT-36/PIT-36S");
}

TOwned<TError> TPIT36PIT37_IloscPITO::ValueNotEqualMessage() {
  const std::string zeznanie = ZeznanieWezla(this).JestPIT36() ? "PIT-36/PIT-36S" : "PIT-37";
  return KomunikatIlosci(
      this, ZeznanieWezla(this).VaxoO->Count(), errHigh,
      "Podano liczbę załączników niezgodną z ilością faktycznie załączonych PIT/O do tego " +
          zeznanie + ".",
      "Podano liczbę załączników PIT/O a faktycznie nie załączono do zestawu żadnego załącznika "
      "PIT/O.");
}

TOwned<TError> TPIT36_IloscSprOUstalaniuCeny::ValueNotEqualMessage() {
  if (!CheckAllErrors()) return nullptr;
  return KomunikatIlosci(
      this, ZalacznikiObuOsob(ZeznanieWezla(this).SPRMTy, false), errLow,
      "Podano liczbę załączników niezgodną z ilością faktycznie załączonych sprawozdań o "
      "realizacji uznanej metody ustalania ceny transakcyjnej do tego PIT-36/PIT-36S.",
      "Podano liczbę załączników sprawozdań o realizacji uznanej metody ustalania ceny "
      "transakcyjnej a faktycznie nie załączono do zestawu żadnego załącznika SPR/MT.");
}

// One PIT/Z per person: two on an individual return, or more than two on a
// joint one, are pointed out with the count typed when it differs.
TOwned<TError> TPIT36_IloscPITZ::ValueNotEqualMessage() {
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) return nullptr;
  const std::int32_t n = ZalacznikiObuOsob(pit.VaxoZ, false);
  if (n == 0) {
    if (Value() <= 0) return nullptr;
    return NowyBladPozycji(
        errHigh,
        "Podano liczbę załączników PIT/Z a faktycznie nie załączono do zestawu żadnego załącznika "
        "PIT/Z.",
        {});
  }
  std::string tekst;
  if (OpodatkowanieOsobne(pit) && n >= 2)
    tekst = "Można załączyć tylko jeden PIT/Z, jeśli podatnik nie rozlicza się razem z małżonkiem.";
  else if (OpodatkowanieWspolne(pit) && n > 2)
    tekst =
        "Można załączyć tylko dwa PIT/Z (po jednym dla podatnika i małżonka), jeśli podatnik "
        "rozlicza się wspólnie z małżonkiem.";
  else
    return nullptr;
  if (Value() == n) return NowyBladPozycji(errLow, tekst, {});
  return NowyBladPozycji(errLow, "W poz. %s wpisano %d. " + tekst,
                         {NumerPola(), TFormatArg(static_cast<std::int64_t>(Value()))});
}

TOwned<TError> TPIT36PIT37_IloscPITD::ValueNotEqualMessage() {
  return KomunikatIlosciJednegoZalacznika(this, ZeznanieWezla(this).VaxoD->Count(), "PIT/D");
}

TOwned<TError> TPIT36PIT37_IloscPIT2K::ValueNotEqualMessage() {
  return KomunikatIlosciJednegoZalacznika(this, ZeznanieWezla(this).Vaxo2K->Count(), "PIT-2K");
}

// ---------------------------------------------------------------------------
// Checks of the typed counts

void TPIT36PIT37_IloscPIT2K::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36PIT37_IloscPITD* pitd = pit.PIT36PIT37_IloscPITD;
  if (CheckAllErrors() && pitd->Empty() && !Empty())
    AddErr(errLow,
           TUserMsg{"Nie podano liczby załączników PIT/D a podano liczbę załączników PIT-2K.", {}},
           {});
  // A first deduction of the interest comes with the PIT-2K.
  if (pit.Vaxo2K->Count() == 0 && Value() <= 0 &&
      PoleMaWartosc(pit.OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu) && !pitd->Empty())
    AddInfo(TUserMsg{"Jeśli odliczenie wydatków na spłatę odsetek od kredytu (pożyczki) wystąpiło "
                     "pierwszy raz, to do zeznania należy dołączyć informację PIT-2K i w poz. %s "
                     "należy wpisać 1.",
                     {}},
            {NumerPola()});
}

void TPIT36PIT37_CertyfikatRezydencji::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  TPFLogiczne* f1 = pit.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                        ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(1)
                        ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  TPFLogiczne* f2 = pit.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
                        ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
                        ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
  const bool zaznaczone1 = f1->Value();
  const bool zaznaczone2 = f2->Value();
  const bool wspolne = OpodatkowanieWspolne(pit);
  if (Value() > 0) {
    if (wspolne && zaznaczone1 && zaznaczone2 && Value() == 1)
      AddErr(errLow,
             TUserMsg{"Zaznaczono poz. %s i %s a wpisano tylko 1 certyfikat rezydencji w poz. %s.",
                      {}},
             {f1->NumerPola(), f2->NumerPola(), NumerPola()});
    return;
  }
  if (!CheckAllErrors() || (!zaznaczone1 && !zaznaczone2)) return;
  const bool obaj = wspolne || pit.PIT36PIT37_SposOpodatkowania->Empty();
  AddErr(errLow,
         TUserMsg{"Obowiązek złożenia certyfikatu rezydencji ciąży na podatnikach mających miejsce "
                  "zamieszkania w innym niż RP państwie UE lub państwie należącym do EOG, lub "
                  "Konfederacji Szwajcarskiej (lub niepotrzebnie zaznaczono kwadrat w poz. %s).",
                  {}},
         {obaj ? f1->NumerPola() + " i/lub " + f2->NumerPola() : f1->NumerPola()});
}

}  // namespace calc
