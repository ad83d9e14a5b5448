// Out of joint filing: the persons' stand-alone forms keep their persons,
// and the joint return is split into one return per person, each person's
// column of every pair moving whole into the own column of the person's
// return. Nothing is divided: what the joint return computes for both
// spouses together each new return computes again.
#include <string>
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

using namespace konwersja_malzonkow;

namespace {

// A field of the common calculation of the return.
using TPoleWspolneKonwertera = TPoleFormularza* (*)(TPITSkala&);

#define VAXO_POLE_WSPOLNE(Sekcja, Pole)                                                   \
  [](TPITSkala& p) -> TPoleFormularza* {                                                  \
    return p.Sekcja != nullptr ? static_cast<TPoleFormularza*>(p.Sekcja->Pole) : nullptr; \
  }
#define VAXO_POLE_WSPOLNE2(Sekcja, Podsekcja, Pole)                       \
  [](TPITSkala& p) -> TPoleFormularza* {                                  \
    return p.Sekcja != nullptr && p.Sekcja->Podsekcja != nullptr          \
               ? static_cast<TPoleFormularza*>(p.Sekcja->Podsekcja->Pole) \
               : nullptr;                                                 \
  }

// The older forms, whose PIT-37 settles in amount-to-pay positions of its
// own: what the user typed over them goes to the taxpayer's PIT-37 too, as
// does the tax after deductions typed on a PIT-36, and typed additions to
// the tax are carried as they stand.
bool StarszyUkladRozliczeniaKonwertera() { return !ThisYear().WspolneKwotyDoZaplatyPIT36PIT37; }

// What the user typed over the common calculation of a joint PIT-36, and
// of a joint PIT-37, goes to the taxpayer's return.
const std::vector<TPoleWspolneKonwertera>& PolaWspolneKonwertera(bool pPIT36) {
  static const std::vector<TPoleWspolneKonwertera> kPIT36 = {
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_OdsetkiOdKredytu),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                         PIT36PIT37_OdliczeniaMieszkanioweOdDochodu),
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                         PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych),
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_DochodPoOdliczeniach),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36_DochodDoOpodatkowania),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_PodstawaObliczeniaPodatku),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_ObliczonyPodatek),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_DoliczeniaDoPodatku),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36_Podatek),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                         PIT36PIT37_OdliczeniaMieszkanioweOdPodatku),
      VAXO_POLE_WSPOLNE(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                         PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36PIT37_PodatekNalezny),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36_SumaNaleznychZaliczek),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36_RoznicaPomPodatkiemASumaZalNal),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36_RoznicaPomSumaZalNalAPodatkiem),
      VAXO_POLE_WSPOLNE(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy),
      VAXO_POLE_WSPOLNE2(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy,
                         PIT36PIT37_ppPrzyslugKwRoznicy),
      VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36_SumaWplaconychZaliczek),
      VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_KwotaDoZaplaty),
      VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy),
      VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_Nadplata),
      VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_LacznaKwZwrotu),
      [](TPITSkala& p) -> TPoleFormularza* {
        return p.PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c;
      },
  };
  static const std::vector<TPoleWspolneKonwertera> kPIT37 = {
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_OdsetkiOdKredytu),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                         PIT36PIT37_OdliczeniaMieszkanioweOdDochodu),
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                         PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych),
      VAXO_POLE_WSPOLNE(OdliczeniaOdDochodu, PIT36PIT37_DochodPoOdliczeniach),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36_DochodDoOpodatkowania),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_PodstawaObliczeniaPodatku),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_ObliczonyPodatek),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36PIT37_DoliczeniaDoPodatku),
      VAXO_POLE_WSPOLNE(ObliczeniePodatku, PIT36_Podatek),
      VAXO_POLE_WSPOLNE(OdliczeniaOdPodatku, PIT36PIT37_PodatekPoOdliczeniach),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                         PIT36PIT37_OdliczeniaMieszkanioweOdPodatku),
      VAXO_POLE_WSPOLNE(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat),
      VAXO_POLE_WSPOLNE2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                         PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36PIT37_PodatekNalezny),
      VAXO_POLE_WSPOLNE(ObliczenieZobowiazaniaPodatkowego, PIT36_SumaNaleznychZaliczek),
      VAXO_POLE_WSPOLNE(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy),
      VAXO_POLE_WSPOLNE2(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy,
                         PIT36PIT37_ppPrzyslugKwRoznicy),
      [](TPITSkala& p) -> TPoleFormularza* {
        return p.PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c;
      },
  };
  // The older forms add the positions of their own layout.
  static const std::vector<TPoleWspolneKonwertera> kPIT36Starsze = [] {
    std::vector<TPoleWspolneKonwertera> pola = kPIT36;
    pola.push_back(VAXO_POLE_WSPOLNE(OdliczeniaOdPodatku, PIT36PIT37_PodatekPoOdliczeniach));
    return pola;
  }();
  static const std::vector<TPoleWspolneKonwertera> kPIT37Starsze = [] {
    std::vector<TPoleWspolneKonwertera> pola = kPIT37;
    pola.push_back(VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_KwotaDoZaplaty));
    pola.push_back(VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_Nadplata));
    pola.push_back(VAXO_POLE_WSPOLNE(KwDoZaplaty, PIT36PIT37_LacznaKwZwrotu));
    return pola;
  }();
  if (StarszyUkladRozliczeniaKonwertera()) return pPIT36 ? kPIT36Starsze : kPIT37Starsze;
  return pPIT36 ? kPIT36 : kPIT37;
}

#undef VAXO_POLE_WSPOLNE
#undef VAXO_POLE_WSPOLNE2

// The contributions item of a column of the extra child-relief refund.
TFormNode* SkladkiKolumnyKonwertera(TPITSkala& pPIT, int pKolumna) {
  if (pPIT.DodatkowyZwrotZTytuluUlgiNaDzieci == nullptr) return nullptr;
  auto* para =
      pPIT.DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
  if (para == nullptr) return nullptr;
  return para->Kolumna(pKolumna)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
}

}  // namespace

void TKonwerterZestawu::KopiujSamodzielneOsoby(TKogoDane pKogoDane) {
  CopyPIT28(pKogoDane);
  CopyPIT36L(pKogoDane);
  CopyPIT38(pKogoDane);
  CopyPIT39(pKogoDane);
  CopyPITCFC(pKogoDane);
  CopyPIT16A(pKogoDane);
  CopyPIT19A(pKogoDane);
  CopyPITTPNew(pKogoDane);
  CopyPITOP(pKogoDane);
  CopyOSDP(pKogoDane);
  CopyZAP3(pKogoDane);
  CopyPIT11(pKogoDane);
  CopyPITR(pKogoDane);
  CopyPIT40A11A(pKogoDane);
  CopyPIT8C(pKogoDane);
}

void TKonwerterZestawu::ConvertJointToSeparate() {
  KopiujSamodzielneOsoby(kdPod);
  KopiujSamodzielneOsoby(kdMal);
  SplitJointReturn();
}

void TKonwerterZestawu::ConvertJointToIndividual() {
  KopiujSamodzielneOsoby(kdPod);
  TCustomFormularzKogoData* form = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
  if (form == nullptr || !form->Is<TPITSkala>()) return;
  auto& wspolne = static_cast<TPITSkala&>(*form);
  // Only the taxpayer's share; a taxpayer who filed a PIT-37 before the
  // merge gets one again, whatever the joint return became.
  if (wspolne.PopFormPod == pfPIT37 || !wspolne.JestPIT36())
    SplitJointIntoPIT37(wspolne, kdPod);
  else
    SplitJointIntoPIT36(wspolne, kdPod);
}

void TKonwerterZestawu::ConvertJointToSingleParent() { ConvertJointToIndividual(); }

void TKonwerterZestawu::SplitJointReturn() {
  TCustomFormularzKogoData* form = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
  if (form == nullptr || !form->Is<TPITSkala>()) return;
  auto& wspolne = static_cast<TPITSkala&>(*form);
  const bool pit36 = wspolne.JestPIT36();
  const bool zNieznanych = wspolne.PopFormPod == pfUndef && wspolne.PopFormMal == pfUndef;
  if (pit36 && (wspolne.PopFormPod == pfPIT36 || PersonHasPIT36Data(wspolne, kdPod) || zNieznanych))
    SplitJointIntoPIT36(wspolne, kdPod);
  else if (wspolne.PopFormPod == pfPIT37 || PersonHasData(wspolne, kdPod) || zNieznanych)
    SplitJointIntoPIT37(wspolne, kdPod);
  // A merged return with nothing of a taxpayer who filed no such return
  // before gives the taxpayer none.
  if (pit36 && (wspolne.PopFormMal == pfPIT36 || PersonHasPIT36Data(wspolne, kdMal)))
    SplitJointIntoPIT36(wspolne, kdMal);
  else
    SplitJointIntoPIT37(wspolne, kdMal);
}

void TKonwerterZestawu::SplitJointIntoPIT36(TPITSkala& pSource, TKogoDane pKogoDane) {
  SplitJoint(pSource, pKogoDane, true);
}

void TKonwerterZestawu::SplitJointIntoPIT37(TPITSkala& pSource, TKogoDane pKogoDane) {
  SplitJoint(pSource, pKogoDane, false);
}

void TKonwerterZestawu::SplitJoint(TPITSkala& pSource, TKogoDane pKogoDane, bool pPIT36) {
  TCustomFormularzKogoData* nowy = Cel().FormularzOsoby("TPITSkala", pKogoDane);
  if (nowy == nullptr) nowy = Cel().AddForm("TPITSkala", pKogoDane);
  if (nowy == nullptr || !nowy->Is<TPITSkala>()) return;
  auto& cel = static_cast<TPITSkala&>(*nowy);
  // The kind first: the annex lists of a PIT-36 take only a PIT-36's.
  UstawRodzajZeznania(cel, pPIT36);
  TPITSkala* c = &cel;
  FPoWczytaniu.emplace_back([c, pPIT36] { UstawRodzajZeznania(*c, pPIT36); });
  pugi::xml_document document;
  SplitZalacznikiOsoby(pSource, cel, pKogoDane, pPIT36);
  SplitPITO(pSource, cel, pKogoDane, document);
  SplitSekcjeOsoby(pSource, cel, pKogoDane, pPIT36, document);
  ZgloszKopie(pSource);
}

void TKonwerterZestawu::SplitSekcjeOsoby(TPITSkala& pSource, TPITSkala& pCel, TKogoDane pKogoDane,
                                         bool pPIT36, pugi::xml_document& pDocument) {
  const int osoba = KolumnaWspolnego(pKogoDane);
  const int druga = 3 - osoba;
  // The person's identification, the manner of the art. 29 ust. 4, the
  // additional information and the purpose of filing.
  KopiujWezel(KolumnaPary(pSource.DaneIdentyfikacyjneOsobyFizycznej, osoba),
              KolumnaPary(pCel.DaneIdentyfikacyjneOsobyFizycznej, 1), pDocument);
  KopiujWezel(KolumnaPary(pSource.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy, osoba),
              KolumnaPary(pCel.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy, 1), pDocument);
  KopiujWezel(pSource.CelZlozenia, pCel.CelZlozenia, pDocument);
  KopiujWezel(KolumnaPary(pSource.DodatkoweInformacje, osoba),
              KolumnaPary(pCel.DodatkoweInformacje, 1), pDocument);
  // The person's column of every pair, whole.
  for (TKolumnaZeznania para : ParyOsoboweZeznania())
    KopiujWezel(para(pSource, osoba), para(pCel, 1), pDocument);
  // Both spouses' contributions go to each return of the extra
  // child-relief refund, the other's in the other column.
  KopiujWezel(SkladkiKolumnyKonwertera(pSource, druga), SkladkiKolumnyKonwertera(pCel, 2),
              pDocument);
  // The 1 % goes to both returns as the joint return has it.
  KopiujWezel(pSource.PITSkala_OPP, pCel.PITSkala_OPP, pDocument);

  TPITSkala* z = &pSource;
  TPITSkala* c = &pCel;
  const bool bufor = FSourceZestaw.GetBuforDanychIdentyfikacyjnychAktywny();
  TCalcPodatnik* osobaZestawu =
      Zrodlo().Podatnicy != nullptr ? Zrodlo().Podatnicy->GetPodatnik(pKogoDane) : nullptr;
  FPoWczytaniu.emplace_back([this, z, c, pKogoDane, pPIT36, bufor, osobaZestawu] {
    pugi::xml_document document;
    if (z->Rok != nullptr && (!z->Rok->IsResultField() || z->Rok->CalcLockByUser()))
      KopiujWartosc(z->Rok, c->Rok, document);
    UstawFlage(z->PITSkala_SkresleniePIT36, c->PITSkala_SkresleniePIT36);
    UstawFlage(z->PITSkala_SkresleniePIT36S, c->PITSkala_SkresleniePIT36S);
    if (z->PIT36PIT37_SposOpodatkowania != nullptr && c->PIT36PIT37_SposOpodatkowania != nullptr &&
        !z->PIT36PIT37_SposOpodatkowania->Empty())
      c->PIT36PIT37_SposOpodatkowania->SetValue(z->PIT36PIT37_SposOpodatkowania->Value());
    // The tax office the set keeps for the person, when the set keeps one.
    // (A set that keeps none for the person leaves the joint return's.)
    if (bufor && osobaZestawu != nullptr && osobaZestawu->UrzadSkarbowy != nullptr &&
        !osobaZestawu->UrzadSkarbowy->Empty() && c->UrzadSkarbowy != nullptr &&
        c->UrzadSkarbowy->Is<TPoleFormularza>())
      KopiujWartosc(osobaZestawu->UrzadSkarbowy, c->UrzadSkarbowy, document);
    else
      KopiujWartosc(z->UrzadSkarbowy, c->UrzadSkarbowy, document);
    // A deceased entrepreneur's estate is the taxpayer's on a PIT-36.
    if (pKogoDane == kdPod || !pPIT36) {
      KopiujWartosc(z->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku,
                    c->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, document);
      KopiujWartosc(z->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds,
                    c->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds, document);
    }
    // The person's own flags are the new return's taxpayer's.
    if (z->PIT36PIT37_PosiadaWaznKDR != nullptr && c->PIT36PIT37_PosiadaWaznKDR != nullptr)
      KopiujWartosc(pKogoDane == kdPod
                        ? static_cast<TFormNode*>(
                              z->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR)
                        : z->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR,
                    c->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR, document);
    if (z->PIT37_OsobaZglaszajacaRachunek != nullptr &&
        c->PIT37_OsobaZglaszajacaRachunek != nullptr)
      KopiujWartosc(pKogoDane == kdPod
                        ? static_cast<TFormNode*>(
                              z->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek)
                        : z->PIT37_OsobaZglaszajacaRachunek->PIT37_MalzonekZglaszajRachunek,
                    c->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek, document);
    KopiujWartosc(z->PIT36_ImieNazwPodpisZarzadcySukcesyj, c->PIT36_ImieNazwPodpisZarzadcySukcesyj,
                  document);
    if (pPIT36 && z->KwDoZaplaty != nullptr && c->KwDoZaplaty != nullptr &&
        z->KwDoZaplaty->PIT36_SumaWplaconychZaliczek != nullptr &&
        c->KwDoZaplaty->PIT36_SumaWplaconychZaliczek != nullptr) {
      TFormNode* dodatkowe =
          z->KwDoZaplaty->PIT36_SumaWplaconychZaliczek->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
      if (dodatkowe != nullptr && !dodatkowe->Empty())
        KopiujWartosc(dodatkowe,
                      c->KwDoZaplaty->PIT36_SumaWplaconychZaliczek
                          ->PIT36_SumaWplaconychZaliczek_DodatkDzialan,
                      document);
    }
    // The choice of art. 27g that the extra refund is worked out by the
    // taxpayer is the couple's: both returns keep it (a computed choice
    // was not carried by the copy and left each return to the program).
    const auto wybor = [](TPITSkala* p) -> TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* {
      if (p->DodatkowyZwrotZTytuluUlgiNaDzieci == nullptr) return nullptr;
      return p->DodatkowyZwrotZTytuluUlgiNaDzieci
          ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(1)
          ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
          ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
    };
    if (TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* zWybor = wybor(z);
        zWybor != nullptr && !zWybor->Empty())
      if (TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* cWybor = wybor(c); cWybor != nullptr) {
        cWybor->SetValue(zWybor->Value());
        cWybor->SetIsResultField(false);
      }
    // What the user typed over the common calculation stays the taxpayer's.
    // A value locked over the joint calculation is the couple's, not the
    // taxpayer's: carried locked, it stood beside the spouse's own on the
    // way back and was counted twice. The new returns work it out again;
    // the check before the conversion names those positions.
    if (pKogoDane != kdPod) return;
    for (TPoleWspolneKonwertera pole : PolaWspolneKonwertera(pPIT36)) {
      TPoleFormularza* zPola = pole(*z);
      TPoleFormularza* doPola = pole(*c);
      if (zPola == nullptr || doPola == nullptr || zPola->CalcLockByUser()) continue;
      // The additions to tax join what the new return works out of its own
      // (the refunds of its person's PIT-40A/11A): only the rows the user
      // added go over, or each split would add the worked-out rows once
      // more; and they go over even where worked-out rows stand beside
      // them. The older PIT-37 takes them as they stand, rows and all.
      if (zPola->Is<TPIT36PIT37_DoliczeniaDoPodatku>()) {
        if (pPIT36 || !StarszyUkladRozliczeniaKonwertera())
          MergeDoliczeniaDoPodatku(*zPola, *doPola);
        else if (WpisanaPrzezUzytkownika(*zPola))
          KopiujWezel(zPola, doPola, document);
        continue;
      }
      if (!WpisanaPrzezUzytkownika(*zPola)) continue;
      KopiujWartosc(zPola, doPola, document);
      if (WpisanaZamiastObliczonej(*zPola)) FWpisaneZamiastObliczonych.push_back(doPola);
    }
  });
  CopyRefundAccount(pSource, pCel);
}

bool TKonwerterZestawu::WpisanaPrzezUzytkownika(TPoleFormularza& pPole) {
  if (pPole.CalcLockByUser()) return false;
  if (WpisanaZamiastObliczonej(pPole)) return true;
  return !pPole.IsResultField() && pPole.LastUpdateBy() != lubCalculations;
}

bool TKonwerterZestawu::WpisanaZamiastObliczonej(TPoleFormularza& pPole) {
  return !pPole.CalcLock() && pPole.LastUpdateBy() == lubExternal &&
         !pPole.GetIsEmptyWithoutCalculation();
}

std::vector<TPoleFormularza*> TKonwerterZestawu::WpisanePozycjeWspolne(TPITSkala& pPIT) {
  std::vector<TPoleFormularza*> pola;
  for (TPoleWspolneKonwertera pole : PolaWspolneKonwertera(!pPIT.JestPIT37()))
    if (TPoleFormularza* p = pole(pPIT); p != nullptr && WpisanaZamiastObliczonej(*p))
      pola.push_back(p);
  return pola;
}

}  // namespace calc
