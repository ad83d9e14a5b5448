// The spouse's annexes joining the joint return: the spouse's own lists go
// to the spouse's lists of the joint return, the annexes the spouses share
// merge into the joint return's of the same number, and the spouse's
// donations and children find their places among the joint PIT/O records.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pito/children.h"
#include "calc/forms/pito/deductions_tax.h"
#include "calc/forms/pito/donees.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/uspw/uspw.h"

namespace calc {

using namespace konwersja_malzonkow;

namespace {

// Upper case in the letters a-z only: the Polish letters compare as they
// are.
std::string WielkieLiteryKonwertera(std::string pText) {
  for (char& c : pText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return pText;
}

// A description the spouse wrote joins the joint one after a comma,
// unless the two say the same.
void DolaczTekstKonwertera(TFormNode* pMalzonka, TFormNode* pWspolny) {
  if (pMalzonka == nullptr || pWspolny == nullptr || !pWspolny->Is<TPFTekst>()) return;
  const std::string malzonka = TekstPolaKonwertera(pMalzonka);
  if (malzonka.empty()) return;
  const std::string wspolny = TekstPolaKonwertera(pWspolny);
  if (WielkieLiteryKonwertera(malzonka) == WielkieLiteryKonwertera(wspolny)) return;
  static_cast<TPFTekst*>(pWspolny)->SetValue(wspolny.empty() ? malzonka
                                                             : wspolny + ", " + malzonka);
}

// A position an order takes from its return or works out: the tax office,
// the name and its continuation, the identifier, the period, the symbol, the
// amount, the office's account and the amount in words. The spouses' copies
// of one order differ there, and so may the state of a figure the user
// typed over one of them (the copy loaded into a new return holds it before
// the return works the position out).
bool ZZeznaniaLubWyliczonaKonwertera(TPoleFormularza& pPole) {
  return pPole.Is<TUSPW_PoleZZeznania>() || pPole.Is<TUSPW_Nazwa2>() || pPole.Is<TUSPW_Kwota>() ||
         pPole.Is<TUSPW_NrRachunku>() || pPole.Is<TUSPW_NrRachunkuLubKwotaSlownie>() ||
         pPole.Is<TUSPW_ppKwotaSlownie>();
}

// What the user typed and locked on a payment order, field by field in tree
// order: two orders that hold the same are one order for the user. What an
// order takes from its return or works out is left out unless locked.
void WpisaneWartosciKonwertera(TFormNode& pNode, std::string& pTresc) {
  for (TFormNode* child : pNode.Childs()) {
    if (child->Is<TPoleFormularza>()) {
      auto& pole = static_cast<TPoleFormularza&>(*child);
      const bool uzytkownika = pole.CalcLockByUser() ||
                               (!pole.IsResultField() && !ZZeznaniaLubWyliczonaKonwertera(pole));
      if (!pole.Empty() && uzytkownika) pTresc += pole.AsVariant().AsString();
      pTresc += '\x1f';
    }
    WpisaneWartosciKonwertera(*child, pTresc);
  }
}

std::string WpisaneWartosciKonwertera(TFormNode& pNode) {
  std::string tresc;
  WpisaneWartosciKonwertera(pNode, tresc);
  return tresc;
}

// The annex of the list at the index, or a new one from the adder.
template <typename TLista, typename TDodaj>
TFormularz* ZalacznikNrKonwertera(TLista* pLista, int pIndeks, TDodaj pDodaj) {
  if (pLista == nullptr) return nullptr;
  if (pIndeks < pLista->GetCountWithoutCalcInvok()) return pLista->GetItem(pIndeks);
  return pDodaj(*pLista);
}

bool IsObdarowanyEmpty(pito::TPITO_InformacjaOObdarowanymIDarowiznie& pRekord) {
  return TekstPolaKonwertera(pRekord.PITO_NazwaObdarowanego).empty() &&
         TekstPolaKonwertera(pRekord.PITO_KrajObdarowanego).empty();
}

bool IsSameObdarowany(pito::TPITO_InformacjaOObdarowanymIDarowiznie& a,
                      pito::TPITO_InformacjaOObdarowanymIDarowiznie& b) {
  return TekstPolaKonwertera(a.PITO_NazwaObdarowanego) ==
             TekstPolaKonwertera(b.PITO_NazwaObdarowanego) &&
         TekstPolaKonwertera(a.PITO_KrajObdarowanego) ==
             TekstPolaKonwertera(b.PITO_KrajObdarowanego);
}

bool IsDzieckoEmpty(pito::TPITO_DaneIdentyfikacyjneDziecka& pRekord) {
  return TekstPolaKonwertera(pRekord.PITO_NazwiskoDziecka).empty() &&
         TekstPolaKonwertera(pRekord.PITO_PESELDziecka).empty() &&
         TekstPolaKonwertera(pRekord.PITO_ImieDziecka).empty() &&
         (pRekord.PITO_DataUrDziecka == nullptr || pRekord.PITO_DataUrDziecka->Empty());
}

bool IsSameDziecko(pito::TPITO_DaneIdentyfikacyjneDziecka& a,
                   pito::TPITO_DaneIdentyfikacyjneDziecka& b) {
  return TekstPolaKonwertera(a.PITO_NazwiskoDziecka) ==
             TekstPolaKonwertera(b.PITO_NazwiskoDziecka) &&
         TekstPolaKonwertera(a.PITO_PESELDziecka) == TekstPolaKonwertera(b.PITO_PESELDziecka) &&
         TekstPolaKonwertera(a.PITO_ImieDziecka) == TekstPolaKonwertera(b.PITO_ImieDziecka) &&
         TekstPolaKonwertera(a.PITO_DataUrDziecka) == TekstPolaKonwertera(b.PITO_DataUrDziecka);
}

std::vector<pito::TPITO*> PITOZeznaniaKonwertera(TPITSkala& pPIT) {
  std::vector<pito::TPITO*> annexes;
  for (TFormularz* annex : ZalacznikiListyKonwertera(pPIT.VaxoO))
    if (annex->Is<pito::TPITO>()) annexes.push_back(static_cast<pito::TPITO*>(annex));
  return annexes;
}

void PutDarowiznaMalzonka(pito::TPITO_InformacjaOObdarowanymIDarowiznie& pZrodlo,
                          pito::TPITO_InformacjaOObdarowanymIDarowiznie& pCel, bool pCopyObdarowany,
                          pugi::xml_document& pDocument) {
  if (pCopyObdarowany) {
    KopiujWartosc(pZrodlo.PITO_NazwaObdarowanego, pCel.PITO_NazwaObdarowanego, pDocument);
    KopiujWartosc(pZrodlo.PITO_KrajObdarowanego, pCel.PITO_KrajObdarowanego, pDocument);
    // Where the form asks for the donee's address, the record the donee
    // takes gets it too: the joint PIT/O would otherwise name a donee
    // without the address the spouse gave.
    const std::vector<TFormNode*> adres = AdresObdarowanegoKonwertera(pZrodlo);
    const std::vector<TFormNode*> adresCelu = AdresObdarowanegoKonwertera(pCel);
    for (std::size_t i = 0; i < adres.size(); ++i) KopiujWartosc(adres[i], adresCelu[i], pDocument);
  }
  KopiujWezel(KolumnaPary(pZrodlo.PITO_KwotaDarowiznyMalzonkow, 1),
              KolumnaPary(pCel.PITO_KwotaDarowiznyMalzonkow, 2), pDocument);
  pCel.IstnialPrzedKonwersjaDlaMalzonka = true;
}

void PutDzieckoMalzonka(pito::TPITO_DaneIdentyfikacyjneDziecka& pZrodlo,
                        pito::TPITO_DaneIdentyfikacyjneDziecka& pCel, bool pCopyDziecko,
                        pugi::xml_document& pDocument) {
  if (pCopyDziecko) {
    KopiujWartosc(pZrodlo.PITO_NazwiskoDziecka, pCel.PITO_NazwiskoDziecka, pDocument);
    KopiujWartosc(pZrodlo.PITO_PESELDziecka, pCel.PITO_PESELDziecka, pDocument);
    KopiujWartosc(pZrodlo.PITO_ImieDziecka, pCel.PITO_ImieDziecka, pDocument);
    KopiujWartosc(pZrodlo.PITO_DataUrDziecka, pCel.PITO_DataUrDziecka, pDocument);
  }
  KopiujWezel(KolumnaPary(pZrodlo.PITO_OdliczeniePITMalzonkow, 1),
              KolumnaPary(pCel.PITO_OdliczeniePITMalzonkow, 2), pDocument);
  pCel.IstnialPrzedKonwersjaDlaMalzonka = true;
}

}  // namespace

void TKonwerterZestawu::PrzeniesZalacznikiMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne,
                                                   pugi::xml_document& pDocument) {
  // The PIT/D and PIT-2K of the spouse take the place of the joint return's
  // of the same number; one made for the spouse has its columns the other
  // way round.
  const std::vector<TFormularz*> pitd = ZalacznikiListyKonwertera(pMalzonka.VaxoD);
  for (std::size_t k = 0; k < pitd.size(); ++k) {
    TFormularz* cel = ZalacznikNrKonwertera(pWspolne.VaxoD, static_cast<int>(k),
                                            [](TPIT36_VaxoD& l) { return l.AddPITD(); });
    if (cel == nullptr || !cel->Is<TPITD>() || !pitd[k]->Is<TPITD>()) continue;
    KopiujWezel(pitd[k], cel, pDocument);
    if (pitd[k]->GetKogoForm() == pWspolne.GetKogoForm()) continue;
    auto& z = static_cast<TPITD&>(*pitd[k]);
    auto& c = static_cast<TPITD&>(*cel);
    for (const int kolumna : {1, 2}) {
      KopiujWezel(KolumnaPary(z.PITD_DaneIdentyfikacyjne, 3 - kolumna),
                  KolumnaPary(c.PITD_DaneIdentyfikacyjne, kolumna), pDocument);
      KopiujWezel(KolumnaPary(z.PITD_DaneMalzonkow, 3 - kolumna),
                  KolumnaPary(c.PITD_DaneMalzonkow, kolumna), pDocument);
    }
  }
  const std::vector<TFormularz*> pit2k = ZalacznikiListyKonwertera(pMalzonka.Vaxo2K);
  for (std::size_t k = 0; k < pit2k.size(); ++k) {
    // A PIT-2K goes with a PIT/D: an empty one is made for it when the
    // joint return has none.
    if (pWspolne.VaxoD != nullptr && pWspolne.VaxoD->GetCountWithoutCalcInvok() == 0)
      pWspolne.VaxoD->AddPITD();
    TFormularz* cel = ZalacznikNrKonwertera(pWspolne.Vaxo2K, static_cast<int>(k),
                                            [](TPIT36_Vaxo2K& l) { return l.AddPIT2K(); });
    if (cel == nullptr || !cel->Is<TPIT2K>() || !pit2k[k]->Is<TPIT2K>()) continue;
    KopiujWezel(pit2k[k], cel, pDocument);
    if (pit2k[k]->GetKogoForm() == pWspolne.GetKogoForm()) continue;
    auto& z = static_cast<TPIT2K&>(*pit2k[k]);
    auto& c = static_cast<TPIT2K&>(*cel);
    for (const int kolumna : {1, 2}) {
      KopiujWezel(KolumnaPary(z.DaneIdentyfikacyjne, 3 - kolumna),
                  KolumnaPary(c.DaneIdentyfikacyjne, kolumna), pDocument);
      KopiujWezel(KolumnaPary(z.PIT2K_PodpisyMalzonkow, 3 - kolumna),
                  KolumnaPary(c.PIT2K_PodpisyMalzonkow, kolumna), pDocument);
    }
  }
  MergePITOMalzonka(pMalzonka, pWspolne, pDocument);
  // The spouse's payment orders join the taxpayer's: one of a number took
  // the other's place, and the taxpayer's account, date and signature were
  // lost. An order the joint return already holds (both returns of a split
  // carry every order) is not added twice.
  if (pWspolne.USPWy != nullptr) {
    std::vector<std::string> wspolne;
    for (TFormularz* annex : ZalacznikiListyKonwertera(pWspolne.USPWy))
      wspolne.push_back(WpisaneWartosciKonwertera(*annex));
    // Each order of the joint return stands for one of the spouse's: two
    // equal orders on both sides stay two.
    for (TFormularz* annex : ZalacznikiListyKonwertera(pMalzonka.USPWy)) {
      const std::string tresc = WpisaneWartosciKonwertera(*annex);
      if (auto ta = std::find(wspolne.begin(), wspolne.end(), tresc); ta != wspolne.end()) {
        wspolne.erase(ta);
        continue;
      }
      KopiujWezel(annex, pWspolne.USPWy->AddUSPW(), pDocument);
    }
  }
  // An ORD-ZU names the spouse as its second entity.
  const std::vector<TFormularz*> ordzu = ZalacznikiListyKonwertera(pMalzonka.ORDZUy);
  for (std::size_t k = 0; k < ordzu.size(); ++k) {
    TFormularz* cel = ZalacznikNrKonwertera(pWspolne.ORDZUy, static_cast<int>(k),
                                            [](TORDZUy& l) { return l.AddORDZU(); });
    if (cel == nullptr || !cel->Is<TORDZU>() || !ordzu[k]->Is<TORDZU>()) continue;
    auto& z = static_cast<TORDZU&>(*ordzu[k]);
    auto& c = static_cast<TORDZU&>(*cel);
    if (z.ORDZU_Podmioty != nullptr && c.ORDZU_Podmioty != nullptr)
      KopiujWezel(z.ORDZU_Podmioty->GetPodmiotByIndex(1), c.ORDZU_Podmioty->GetPodmiotByIndex(2),
                  pDocument);
    DolaczTekstKonwertera(z.ORDZU_UzasadnPrzyczynZlozeniaKorekty,
                          c.ORDZU_UzasadnPrzyczynZlozeniaKorekty);
  }
  // The spouse's own lists become the spouse's lists of the joint return.
  for (const TListaOsobowa& lista : ListyOsoboweZeznania()) {
    TFormulDataListKogoData* zrodlo = lista.lista(pMalzonka, 1);
    if (zrodlo == nullptr || lista.lista(pWspolne, 2) == nullptr) continue;
    for (TFormularz* annex : ZalacznikiListyKonwertera(zrodlo))
      WczytajZalacznik(*annex, lista.dodaj(pWspolne, 2));
  }
}

void TKonwerterZestawu::MergePITOMalzonka(TPITSkala& pMalzonka, TPITSkala& pWspolne,
                                          pugi::xml_document& pDocument) {
  const std::vector<pito::TPITO*> malzonka = PITOZeznaniaKonwertera(pMalzonka);
  if (malzonka.empty() || pWspolne.VaxoO == nullptr) return;
  // The spouse's first PIT/O brings the spouse's header and deductions into
  // the joint return's first one.
  pito::TPITO& pierwszy = *malzonka.front();
  pito::TPITO* cel = nullptr;
  if (pWspolne.VaxoO->GetCountWithoutCalcInvok() > 0) {
    TFormularz* annex = pWspolne.VaxoO->GetItem(0);
    if (annex != nullptr && annex->Is<pito::TPITO>()) cel = static_cast<pito::TPITO*>(annex);
  } else if (TFormularz* annex = pWspolne.VaxoO->AddPITO();
             annex != nullptr && annex->Is<pito::TPITO>()) {
    cel = static_cast<pito::TPITO*>(annex);
    KopiujWezel(pierwszy.PITO_OdliczeniaOdPodatku, cel->PITO_OdliczeniaOdPodatku, pDocument);
  }
  if (cel != nullptr) {
    KopiujWezel(KolumnaPary(pierwszy.DaneIdentyfikacyjne, 1),
                KolumnaPary(cel->DaneIdentyfikacyjne, 2), pDocument);
    KopiujWezel(KolumnaPary(pierwszy.PITO_OdliczeniaOdDochoduMalzonkow, 1),
                KolumnaPary(cel->PITO_OdliczeniaOdDochoduMalzonkow, 2), pDocument);
    KopiujWezel(KolumnaPary(pierwszy.PITO_OdliczeniaOdPodatkuMalzonkow, 1),
                KolumnaPary(cel->PITO_OdliczeniaOdPodatkuMalzonkow, 2), pDocument);
    DolaczTekstKonwertera(pierwszy.PITO_InneUlgiOdDochodu_opis, cel->PITO_InneUlgiOdDochodu_opis);
    if (pierwszy.PITO_OdliczeniaOdPodatku != nullptr && cel->PITO_OdliczeniaOdPodatku != nullptr)
      DolaczTekstKonwertera(pierwszy.PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis,
                            cel->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis);
  }
  for (pito::TPITO* annex : malzonka) {
    for (auto* rekord : annex->PITO_InformacjaOObdarowanymIDarowiznie)
      MergeDarowiznaMalzonka(*rekord, pWspolne, pDocument);
    for (auto* rekord : annex->PITO_DaneIdentyfikacyjneDziecka)
      MergeDzieckoMalzonka(*rekord, pWspolne, pDocument);
  }
}

void TKonwerterZestawu::MergeDarowiznaMalzonka(
    pito::TPITO_InformacjaOObdarowanymIDarowiznie& pRekord, TPITSkala& pWspolne,
    pugi::xml_document& pDocument) {
  if (pRekord.DeepEmpty()) return;
  // The same donee with the spouse's amount still free.
  if (!IsObdarowanyEmpty(pRekord))
    for (pito::TPITO* annex : PITOZeznaniaKonwertera(pWspolne))
      for (auto* rekord : annex->PITO_InformacjaOObdarowanymIDarowiznie)
        if (IsSameObdarowany(*rekord, pRekord) &&
            KolumnaPary(rekord->PITO_KwotaDarowiznyMalzonkow, 2)->DeepEmpty()) {
          PutDarowiznaMalzonka(pRekord, *rekord, false, pDocument);
          return;
        }
  for (pito::TPITO* annex : PITOZeznaniaKonwertera(pWspolne))
    for (auto* rekord : annex->PITO_InformacjaOObdarowanymIDarowiznie)
      if (rekord->DeepEmpty()) {
        PutDarowiznaMalzonka(pRekord, *rekord, true, pDocument);
        return;
      }
  // Every record taken: a further PIT/O.
  TFormularz* nowy = pWspolne.VaxoO != nullptr ? pWspolne.VaxoO->AddPITO() : nullptr;
  if (nowy == nullptr || !nowy->Is<pito::TPITO>()) return;
  auto* rekord = static_cast<pito::TPITO*>(nowy)->PITO_InformacjaOObdarowanymIDarowiznie[0];
  PutDarowiznaMalzonka(pRekord, *rekord, true, pDocument);
}

void TKonwerterZestawu::MergeDzieckoMalzonka(pito::TPITO_DaneIdentyfikacyjneDziecka& pRekord,
                                             TPITSkala& pWspolne, pugi::xml_document& pDocument) {
  if (pRekord.DeepNull()) return;
  // The same child with the spouse's relief still free.
  if (!IsDzieckoEmpty(pRekord))
    for (pito::TPITO* annex : PITOZeznaniaKonwertera(pWspolne))
      for (auto* rekord : annex->PITO_DaneIdentyfikacyjneDziecka)
        if (IsSameDziecko(*rekord, pRekord) &&
            KolumnaPary(rekord->PITO_OdliczeniePITMalzonkow, 2)->DeepEmpty()) {
          PutDzieckoMalzonka(pRekord, *rekord, false, pDocument);
          return;
        }
  for (pito::TPITO* annex : PITOZeznaniaKonwertera(pWspolne))
    for (auto* rekord : annex->PITO_DaneIdentyfikacyjneDziecka)
      if (rekord->DeepNull()) {
        PutDzieckoMalzonka(pRekord, *rekord, true, pDocument);
        return;
      }
  TFormularz* nowy = pWspolne.VaxoO != nullptr ? pWspolne.VaxoO->AddPITO() : nullptr;
  if (nowy == nullptr || !nowy->Is<pito::TPITO>()) return;
  auto* rekord = static_cast<pito::TPITO*>(nowy)->PITO_DaneIdentyfikacyjneDziecka[0];
  PutDzieckoMalzonka(pRekord, *rekord, true, pDocument);
}

}  // namespace calc
