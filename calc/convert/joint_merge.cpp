// Separate filing of spouses into joint filing: the spouses' stand-alone
// forms keep their persons, and their two returns become one, the
// taxpayer's return taken whole and the spouse's own column moved into the
// spouse's column of the joint return.
#include <string>
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/money/amount.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/uspw/uspw.h"

namespace calc {

using namespace konwersja_malzonkow;

namespace {

// A position summed from both returns, with the section it lies in.
using TPozycjaSumowana = TPoleFormularza* (*)(TPITSkala&);

#define VAXO_POZYCJA_SUMOWANA(Sekcja, Pole)                                               \
  [](TPITSkala& p) -> TPoleFormularza* {                                                  \
    return p.Sekcja != nullptr ? static_cast<TPoleFormularza*>(p.Sekcja->Pole) : nullptr; \
  }
#define VAXO_POZYCJA_SUMOWANA2(Sekcja, Podsekcja, Pole)                   \
  [](TPITSkala& p) -> TPoleFormularza* {                                  \
    return p.Sekcja != nullptr && p.Sekcja->Podsekcja != nullptr          \
               ? static_cast<TPoleFormularza*>(p.Sekcja->Podsekcja->Pole) \
               : nullptr;                                                 \
  }

// The common calculation of the two returns: what either spouse typed over
// a computed value adds up on the joint return.
const std::vector<TPozycjaSumowana>& PozycjeSumowaneKonwertera() {
  static const std::vector<TPozycjaSumowana> kPozycje = {
      VAXO_POZYCJA_SUMOWANA(OdliczeniaOdDochodu, PIT36PIT37_OdsetkiOdKredytu),
      VAXO_POZYCJA_SUMOWANA2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                             PIT36PIT37_OdliczeniaMieszkanioweOdDochodu),
      VAXO_POZYCJA_SUMOWANA(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu),
      VAXO_POZYCJA_SUMOWANA2(OdliczeniaOdDochodu, PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
                             PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych),
      VAXO_POZYCJA_SUMOWANA(OdliczeniaOdDochodu, PIT36PIT37_DochodPoOdliczeniach),
      VAXO_POZYCJA_SUMOWANA(ObliczeniePodatku, PIT36_DochodDoOpodatkowania),
      VAXO_POZYCJA_SUMOWANA(ObliczeniePodatku, PIT36PIT37_PodstawaObliczeniaPodatku),
      VAXO_POZYCJA_SUMOWANA(ObliczeniePodatku, PIT36PIT37_ObliczonyPodatek),
      VAXO_POZYCJA_SUMOWANA(ObliczeniePodatku, PIT36PIT37_DoliczeniaDoPodatku),
      VAXO_POZYCJA_SUMOWANA(ObliczeniePodatku, PIT36_Podatek),
      VAXO_POZYCJA_SUMOWANA(OdliczeniaOdPodatku, PIT36PIT37_PodatekPoOdliczeniach),
      VAXO_POZYCJA_SUMOWANA2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                             PIT36PIT37_OdliczeniaMieszkanioweOdPodatku),
      VAXO_POZYCJA_SUMOWANA(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat),
      VAXO_POZYCJA_SUMOWANA2(OdliczeniaOdPodatku, PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat,
                             PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych),
      VAXO_POZYCJA_SUMOWANA(ObliczenieZobowiazaniaPodatkowego, PIT36PIT37_PodatekNalezny),
      VAXO_POZYCJA_SUMOWANA(ObliczenieZobowiazaniaPodatkowego, PIT36_SumaNaleznychZaliczek),
      VAXO_POZYCJA_SUMOWANA(ObliczenieZobowiazaniaPodatkowego,
                            PIT36_RoznicaPomPodatkiemASumaZalNal),
      VAXO_POZYCJA_SUMOWANA(ObliczenieZobowiazaniaPodatkowego,
                            PIT36_RoznicaPomSumaZalNalAPodatkiem),
      VAXO_POZYCJA_SUMOWANA(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy),
      VAXO_POZYCJA_SUMOWANA2(DodatkowyZwrotZTytuluUlgiNaDzieci, PIT36PIT37_PrzyslugKwRoznicy,
                             PIT36PIT37_ppPrzyslugKwRoznicy),
      VAXO_POZYCJA_SUMOWANA(KwDoZaplaty, PIT36_SumaWplaconychZaliczek),
      VAXO_POZYCJA_SUMOWANA(KwDoZaplaty, PIT36PIT37_KwotaDoZaplaty),
      VAXO_POZYCJA_SUMOWANA(KwDoZaplaty, PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy),
      VAXO_POZYCJA_SUMOWANA(KwDoZaplaty, PIT36PIT37_Nadplata),
      VAXO_POZYCJA_SUMOWANA(KwDoZaplaty, PIT36PIT37_LacznaKwZwrotu),
      [](TPITSkala& p) -> TPoleFormularza* {
        return p.PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c;
      },
  };
  return kPozycje;
}

#undef VAXO_POZYCJA_SUMOWANA
#undef VAXO_POZYCJA_SUMOWANA2

// A summed position: the spouse's typed value added to the joint one (the
// taxpayer's), an empty side counting as nothing; two empty sides leave the
// position empty. A position the joint return computes is left to it, and
// so is a value the spouse's return computed, even on a position the user
// may type: it is computed again, not added.
bool WpisanaKonwertera(TPoleFormularza& pPole) {
  return pPole.CalcLockByUser() || TKonwerterZestawu::WpisanaPrzezUzytkownika(pPole);
}

void SumujPozycjeKonwertera(bool pBlokadaPodatnika, TPoleFormularza& pMalzonka,
                            TPoleFormularza& pWspolna) {
  if (pWspolna.IsResultField() && !WpisanaKonwertera(pWspolna)) return;
  if (pWspolna.Is<TPFKwotowe>() && pMalzonka.Is<TPFKwotowe>() && WpisanaKonwertera(pMalzonka)) {
    auto& wspolna = static_cast<TPFKwotowe&>(pWspolna);
    auto& malzonka = static_cast<TPFKwotowe&>(pMalzonka);
    if (!malzonka.Empty()) {
      const Currency suma = AmountAdd(wspolna.Empty() ? 0 : wspolna.Value(), malzonka.Value());
      wspolna.SetValue(suma);
    }
  }
  pWspolna.SetCalcLockByUser(pBlokadaPodatnika || pMalzonka.CalcLockByUser());
}

}  // namespace

void TKonwerterZestawu::ConvertSeparateToJoint() {
  CopyPIT28(kdPod);
  CopyPIT38(kdPod);
  CopyPIT39(kdPod);
  CopyPITCFC(kdPod);
  CopyZAP3(kdPod);
  CopyPIT11(kdPod);
  CopyPITR(kdPod);
  CopyPIT40A11A(kdPod);
  CopyPIT8C(kdPod);
  CopyPITTPNew(kdPod);
  CopyPITOP(kdPod);
  CopyOSDP(kdPod);
  // A joint set refuses the PIT-36L: the spouse's is attempted and left
  // out, as the taxpayer's is not even tried.
  CopyPIT28(kdMal);
  CopyPIT36L(kdMal);
  CopyPIT38(kdMal);
  CopyPIT39(kdMal);
  CopyPITCFC(kdMal);
  CopyZAP3(kdMal);
  CopyPIT11(kdMal);
  CopyPITR(kdMal);
  CopyPIT40A11A(kdMal);
  CopyPIT8C(kdMal);
  CopyPITTPNew(kdMal);
  CopyPITOP(kdMal);
  CopyOSDP(kdMal);
  MergePITSkalaMalzonkow();
}

void TKonwerterZestawu::MergePITSkalaMalzonkow() {
  TPITSkala* podatnika = nullptr;
  TPITSkala* malzonka = nullptr;
  TZestawFormularzy& zrodlo = Zrodlo();
  for (int i = 0; i < zrodlo.GetCountWithoutCalcInvok(); ++i) {
    TFormularz* form = zrodlo.GetItem(i);
    if (form == nullptr || !form->Is<TPITSkala>()) continue;
    if (form->GetKogoForm() == kdPod) podatnika = static_cast<TPITSkala*>(form);
    if (form->GetKogoForm() == kdMal) malzonka = static_cast<TPITSkala*>(form);
  }
  if (podatnika == nullptr && malzonka == nullptr) return;
  const bool pit36 = (podatnika != nullptr && podatnika->JestPIT36()) ||
                     (malzonka != nullptr && malzonka->JestPIT36());

  pugi::xml_document document;
  TCustomFormularzKogoData* nowy = podatnika != nullptr
                                       ? KopiujFormularzZZalacznikami(*podatnika, kdUndef)
                                       : Cel().AddForm("TPITSkala", kdPod);
  if (nowy == nullptr || !nowy->Is<TPITSkala>()) return;
  auto& wspolne = static_cast<TPITSkala&>(*nowy);
  // The copy brought the taxpayer's own kind: the joint one is chosen now,
  // for the spouse's annexes, and again once the loaded values are in.
  UstawRodzajZeznania(wspolne, pit36);
  TPITSkala* cel = &wspolne;
  FPoWczytaniu.emplace_back([cel, pit36] { UstawRodzajZeznania(*cel, pit36); });
  const auto rodzajPrzed = [](TPITSkala* pPIT) {
    if (pPIT == nullptr) return pfUndef;
    return pPIT->JestPIT36() ? pfPIT36 : pfPIT37;
  };
  wspolne.PopFormPod = rodzajPrzed(podatnika);
  wspolne.PopFormMal = rodzajPrzed(malzonka);

  if (podatnika != nullptr) {
    CopyRefundAccount(*podatnika, wspolne);
    // What each of the taxpayer's PIT/O records held before the spouse's
    // records join them.
    const std::vector<TFormularz*> zrodla = ZalacznikiListyKonwertera(podatnika->VaxoO);
    const std::vector<TFormularz*> cele = ZalacznikiListyKonwertera(wspolne.VaxoO);
    for (std::size_t i = 0; i < zrodla.size() && i < cele.size(); ++i) {
      if (!zrodla[i]->Is<pito::TPITO>() || !cele[i]->Is<pito::TPITO>()) continue;
      auto* z = static_cast<pito::TPITO*>(zrodla[i]);
      auto* c = static_cast<pito::TPITO*>(cele[i]);
      for (int d = 0; d < pito::TPITO::kLiczbaDzieci; ++d)
        KopiujWartosc(z->PITO_DaneIdentyfikacyjneDziecka[d]->PITO_DataUrDziecka,
                      c->PITO_DaneIdentyfikacyjneDziecka[d]->PITO_DataUrDziecka, document);
      for (auto* rekord : c->PITO_InformacjaOObdarowanymIDarowiznie)
        rekord->IstnialPrzedKonwersjaDlaPodatnika = !rekord->DeepEmpty();
      for (auto* rekord : c->PITO_DaneIdentyfikacyjneDziecka)
        rekord->IstnialPrzedKonwersjaDlaPodatnika = !rekord->DeepEmpty();
      FPoWczytaniu.emplace_back([z, c] {
        auto* zs = z->PITO_ppSposobObliczeniaUlgaArt27g;
        auto* cs = c->PITO_ppSposobObliczeniaUlgaArt27g;
        if (zs == nullptr || cs == nullptr) return;
        if (zs->UlgaArt27gObliczanaPrzezProgram->Value())
          cs->UlgaArt27gObliczanaPrzezProgram->Check();
        else if (zs->UlgaArt27gObliczanaSamodzielnie->Value())
          cs->UlgaArt27gObliczanaSamodzielnie->Check();
        static_cast<void>(cs->Empty());
      });
    }
    ZgloszKopie(*podatnika);
  }

  if (malzonka != nullptr) {
    PrzeniesZwrotMalzonka(*malzonka, wspolne, document);
    PrzeniesZalacznikiMalzonka(*malzonka, wspolne, document);
    ZgloszKopie(*malzonka);
  }
  FPoWczytaniu.emplace_back([cel] {
    if (TFormNode* roznica = cel->PIT36PIT37_ppPrzyslugKwRoznicy()) roznica->SetEmpty(true);
  });
}

void TKonwerterZestawu::PrzeniesZwrotMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne,
                                              pugi::xml_document& pDocument) {
  // The spouse's own column of the spouse's return is the spouse's column
  // of the joint one.
  KopiujWezel(KolumnaPary(pMalzonka.DaneIdentyfikacyjneOsobyFizycznej, 1),
              KolumnaPary(pWspolne.DaneIdentyfikacyjneOsobyFizycznej, 2), pDocument);
  KopiujWezel(KolumnaPary(pMalzonka.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy, 1),
              KolumnaPary(pWspolne.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy, 2), pDocument);
  KopiujWezel(KolumnaPary(pMalzonka.DodatkoweInformacje, 1),
              KolumnaPary(pWspolne.DodatkoweInformacje, 2), pDocument);
  TPITSkala* malzonka = &pMalzonka;
  TPITSkala* wspolne = &pWspolne;
  FPoWczytaniu.emplace_back([malzonka, wspolne] {
    pugi::xml_document document;
    // The data of a deceased entrepreneur's estate and the succession
    // manager are the spouse's when the spouse gave them; a spouse who gave
    // none leaves the taxpayer's.
    const auto gdyPodal = [&document](TFormNode* pMalzonka, TFormNode* pWspolne) {
      const bool podal =
          pMalzonka != nullptr &&
          (pMalzonka->Is<TPFLogiczne>() ? static_cast<TPFLogiczne*>(pMalzonka)->Value()
                                        : !pMalzonka->Empty());
      if (podal) KopiujWartosc(pMalzonka, pWspolne, document);
    };
    gdyPodal(malzonka->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku,
             wspolne->PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku);
    gdyPodal(malzonka->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds,
             wspolne->PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds);
    if (malzonka->PIT36PIT37_PosiadaWaznKDR != nullptr &&
        wspolne->PIT36PIT37_PosiadaWaznKDR != nullptr)
      KopiujWartosc(malzonka->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR,
                    wspolne->PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR,
                    document);
    if (malzonka->PIT37_OsobaZglaszajacaRachunek != nullptr &&
        wspolne->PIT37_OsobaZglaszajacaRachunek != nullptr)
      KopiujWartosc(malzonka->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek,
                    wspolne->PIT37_OsobaZglaszajacaRachunek->PIT37_MalzonekZglaszajRachunek,
                    document);
    gdyPodal(malzonka->PIT36_ImieNazwPodpisZarzadcySukcesyj,
             wspolne->PIT36_ImieNazwPodpisZarzadcySukcesyj);
  });
  CopyRefundAccount(pMalzonka, pWspolne);
  for (TKolumnaZeznania para : ParyOsoboweZeznania())
    KopiujWezel(para(pMalzonka, 1), para(pWspolne, 2), pDocument);
  // The positions of the common calculation either spouse typed.
  const bool jestPodatnika = Zrodlo().FormularzOsoby("TPITSkala", kdPod) != nullptr;
  FPoWczytaniu.emplace_back([this, malzonka, wspolne, jestPodatnika] {
    for (TPozycjaSumowana pozycja : PozycjeSumowaneKonwertera()) {
      TPoleFormularza* zMalzonka = pozycja(*malzonka);
      TPoleFormularza* wspolna = pozycja(*wspolne);
      if (zMalzonka == nullptr || wspolna == nullptr) continue;
      // The joint field holds the taxpayer's own field as it was loaded.
      const bool blokadaPodatnika = jestPodatnika && wspolna->CalcLockByUser();
      if (wspolna->Is<TPIT36PIT37_DoliczeniaDoPodatku>()) {
        // Rows the user added stand beside the rows a return works out.
        const auto wierszeUzytkownika = [](TPoleFormularza& p) {
          return p.Sumator() != nullptr && p.Sumator()->NotCalculatedExist();
        };
        if (wspolna->IsResultField() && !WpisanaKonwertera(*wspolna) &&
            !wierszeUzytkownika(*wspolna) && !wierszeUzytkownika(*zMalzonka))
          continue;
        if (WpisanaKonwertera(*zMalzonka) || wierszeUzytkownika(*zMalzonka))
          MergeDoliczeniaDoPodatku(*zMalzonka, *wspolna);
        wspolna->SetCalcLockByUser(blokadaPodatnika || zMalzonka->CalcLockByUser());
        continue;
      }
      SumujPozycjeKonwertera(blokadaPodatnika, *zMalzonka, *wspolna);
      if (WpisanaZamiastObliczonej(*wspolna)) FWpisaneZamiastObliczonych.push_back(wspolna);
    }
  });
}

}  // namespace calc
