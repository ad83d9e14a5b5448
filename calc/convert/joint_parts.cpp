/*
 * Gives the joint-filing conversions two lookup tables and a set of small copy helpers. The tables
 * hold plain accessor functions, not pointers into a return, so the same entry can be run on the
 * source return and again on the target, with a different column each time. An accessor gives
 * nullptr where the return has no such pair, and the copy helpers skip a nullptr on either side,
 * so a caller can walk a whole table without testing the year. Apart from the two constant tables
 * nothing is kept between calls; the XML document used for node copies belongs to the caller.
 */
#include "calc/convert/joint_parts.h"

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/donees.h"

namespace calc::konwersja_malzonkow {

const std::vector<TKolumnaZeznania>& ParyOsoboweZeznania() {
  // Built once, on the first call, and then handed out by reference. The split reads an entry with
  // the person's column of the joint return and writes with column 1 of the new one: for kdMal
  // that is column 2 into column 1, for kdPod column 1 into column 1.
  static const std::vector<TKolumnaZeznania> kPary = {
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyStosunekPracy, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyEmerytura, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyDG, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyDSPR, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyDzialOsob, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyNajem, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyPrawa, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyOdplatZbycInnychRzeczy, k); },
      [](TPITSkala& p, int k) {
        return KolumnaPary(p.DzialNierejestrArt20Ust1baPakietMalzonkow, k);
      },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodyInneZrodla, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.DochodMaloletnichDzieciMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.OdliczeniaOdDochoduStratMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.OdliczeniaOdDochoduMalzonkow, k); },
      [](TPITSkala& p, int k) {
        return KolumnaPary(p.KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow, k);
      },
      [](TPITSkala& p, int k) { return KolumnaPary(p.ObliczeniePodatkuMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.OdliczeniaOdPodatkuMalzonkow, k); },
      [](TPITSkala& p, int k) -> TFormNode* {
        // The pair sits one level down, inside a section that may itself be nullptr. KolumnaPary
        // tests only the pair it is given, so the section has to be tested before the arrow
        // reaches through it.
        return p.DodatkowyZwrotZTytuluUlgiNaDzieci != nullptr
                   ? KolumnaPary(p.DodatkowyZwrotZTytuluUlgiNaDzieci
                                     ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow,
                                 k)
                   : nullptr;
      },
      [](TPITSkala& p, int k) { return KolumnaPary(p.KwotaDoZaplatyMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.ZryczPodDochArt44Ust1bMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.OdsetkiArt22eUst1Pkt4IUst2Malzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.PIT36_NaleznZalArt44Ust1MMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.PIT36_NaleznPodatekArt30gMMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.PIT36_ZaplaconPodatekArt30gMMalzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.PIT36_ZaplaconZalArt44Ust1MMalzonkow, k); },
      // The year without the monthly tables has the advances due here.
      [](TPITSkala& p, int k) { return KolumnaPary(p.NalezneZalArt44Ust1Malzonkow, k); },
      [](TPITSkala& p, int k) { return KolumnaPary(p.NalezneZalArt44Ust1a1cI7UstawyMalzonkow, k); },
      [](TPITSkala& p, int k) -> TFormNode* {
        // Same nesting as the child-relief entry: the outer section is tested first, the pair
        // inside it by KolumnaPary.
        return p.PIT36_StratyZLatUbieglychOpis != nullptr
                   ? KolumnaPary(p.PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow,
                                 k)
                   : nullptr;
      },
  };
  return kPary;
}

namespace {

// The list columns differ in type from pair to pair, so each is cast to the common list type that
// TListaOsobowa::lista returns.
template <typename TPara>
TFormulDataListKogoData* ListaPary(TPara* pPara, int pKolumna) {
  return pPara != nullptr ? static_cast<TFormulDataListKogoData*>(pPara->Kolumna(pKolumna))
                          : nullptr;
}

}  // namespace

const std::vector<TListaOsobowa>& ListyOsoboweZeznania() {
  // Each entry pairs a reader, which gives the existing list of a column, with an adder, which
  // creates a new annex in that column. Every entry has tylkoPIT36 set to true. The order of the
  // entries matters to whoever walks the table, so a new one has to be placed with care.
  static const std::vector<TListaOsobowa> kListy = {
      {"TPITB", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoB, k); },
       [](TPITSkala& p, int k) { return p.VaxoB->Kolumna(k)->AddPITB(); }},
      {"TOSDP", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoOSDP, k); },
       [](TPITSkala& p, int k) { return p.VaxoOSDP->Kolumna(k)->AddOSDP(); }},
      {"TPITZ", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoZ, k); },
       [](TPITSkala& p, int k) { return p.VaxoZ->Kolumna(k)->AddPITZ(); }},
      {"TPITDS", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoDS, k); },
       [](TPITSkala& p, int k) { return p.VaxoDS->Kolumna(k)->AddPITDS(); }},
      {"TPITBR", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoBR, k); },
       [](TPITSkala& p, int k) { return p.VaxoBR->Kolumna(k)->AddPITBR(); }},
      {"TPITM", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoM, k); },
       [](TPITSkala& p, int k) { return p.VaxoM->Kolumna(k)->AddPITM(); }},
      {"TPITZG", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoZG, k); },
       [](TPITSkala& p, int k) { return p.VaxoZG->Kolumna(k)->AddPITZG(); }},
      {"TSPRMT", true, [](TPITSkala& p, int k) { return ListaPary(p.SPRMTy, k); },
       [](TPITSkala& p, int k) { return p.SPRMTy->Kolumna(k)->AddSPRMT(); }},
      {"TSSER", true, [](TPITSkala& p, int k) { return ListaPary(p.SSERy, k); },
       [](TPITSkala& p, int k) { return p.SSERy->Kolumna(k)->AddSSER(); }},
      // The older PIT/TP, one per person, stands where the year has no new
      // one; beside the new one it is not carried.
      {"TPITTP", true,
       [](TPITSkala& p, int k) -> TFormulDataListKogoData* {
         // The year is asked on each call, not when the table is built, so the static table stays
         // right if the year changes. With FormularzPITTPNew set, this entry gives nullptr and
         // only the TPITTPNew entry can supply a list.
         return ThisYear().FormularzPITTPNew ? nullptr : ListaPary(p.VaxoTP, k);
       },
       [](TPITSkala& p, int k) -> TFormularz* {
         // Gives nullptr when the return has no such pair, so the result needs a test before use.
         return p.VaxoTP != nullptr ? p.VaxoTP->Kolumna(k)->AddPITTP() : nullptr;
       }},
      {"TPITTPNew", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoTPNew, k); },
       [](TPITSkala& p, int k) -> TFormularz* {
         return p.VaxoTPNew != nullptr ? p.VaxoTPNew->Kolumna(k)->AddPITTPNew() : nullptr;
       }},
      {"TPITMIT", true, [](TPITSkala& p, int k) { return ListaPary(p.VaxoMIT, k); },
       [](TPITSkala& p, int k) -> TFormularz* {
         return p.VaxoMIT != nullptr ? p.VaxoMIT->Kolumna(k)->AddPITMIT() : nullptr;
       }},
  };
  return kListy;
}

void KopiujWezel(TFormNode* pZrodlo, TFormNode* pCel, pugi::xml_document& pDocument) {
  // CopyNode takes references, so both pointers must be tested before they are dereferenced.
  if (pZrodlo != nullptr && pCel != nullptr)
    TKonwerterZestawu::CopyNode(*pZrodlo, *pCel, pDocument);
}

void KopiujWartosc(TFormNode* pZrodlo, TFormNode* pCel, pugi::xml_document& pDocument) {
  if (pZrodlo == nullptr || pCel == nullptr) return;
  // Two fields may differ in class, since the value travels as a variant. As soon as one side is
  // not a field, only an exact class match is copied, and a mismatch leaves the target untouched.
  // pDocument is used on that path alone.
  if (!pZrodlo->Is<TPoleFormularza>() || !pCel->Is<TPoleFormularza>()) {
    if (pZrodlo->ClassName() == pCel->ClassName()) KopiujWezel(pZrodlo, pCel, pDocument);
    return;
  }
  auto* zrodlo = static_cast<TPoleFormularza*>(pZrodlo);
  auto* cel = static_cast<TPoleFormularza*>(pCel);
  // Emptiness is passed on explicitly, so a value already in the target is cleared instead of
  // surviving the copy.
  if (zrodlo->Empty())
    cel->SetEmpty(true);
  else
    cel->SetAsVariant(zrodlo->AsVariant());
}

void UstawFlage(TFormNode* pZrodlo, TFormNode* pCel) {
  if (pZrodlo == nullptr || pCel == nullptr || !pZrodlo->Is<TPFLogiczne>() ||
      !pCel->Is<TPFLogiczne>())
    return;
  // Works as a logical OR: true into false gives true, while false into true stays true.
  // KopiujWartosc would overwrite the tick in the second case.
  if (static_cast<TPFLogiczne*>(pZrodlo)->Value()) static_cast<TPFLogiczne*>(pCel)->SetValue(true);
}

// The split calls this twice for one return, first before the annexes are added and again from the
// FPoWczytaniu callback, so it has to be repeatable.
void UstawRodzajZeznania(TPITSkala& pPIT, bool pPIT36) {
  TPITSkala_CzymJestem* rodzaj = pPIT.PITSkala_CzymJestem;
  if (rodzaj == nullptr) return;
  TEnumItem* item = pPIT36 ? static_cast<TEnumItem*>(rodzaj->JestemPIT36)
                           : static_cast<TEnumItem*>(rodzaj->JestemPIT37);
  // An item already chosen is not checked again, which makes the second call do nothing if the
  // kind has held.
  if (!item->Value()) item->Check();
}

// A nullptr, a node that is not a field and an empty field all give the same empty string, so the
// caller cannot tell them apart.
std::string TekstPolaKonwertera(TFormNode* pPole) {
  if (pPole == nullptr || !pPole->Is<TPoleFormularza>()) return {};
  auto* pole = static_cast<TPoleFormularza*>(pPole);
  if (pole->Empty()) return {};
  return pole->AsVariant().AsString();
}

// Stricter than the text helper: a field of another kind, even one holding digits, counts as 0,
// just like a nullptr or an empty amount.
Currency KwotaPolaKonwertera(TFormNode* pPole) {
  if (pPole == nullptr || !pPole->Is<TPFKwotowe>()) return 0;
  auto* pole = static_cast<TPFKwotowe*>(pPole);
  return pole->Empty() ? 0 : pole->Value();
}

std::vector<TFormNode*> AdresObdarowanegoKonwertera(
    pito::TPITO_InformacjaOObdarowanymIDarowiznie& pRekord) {
  // The result has six entries whatever the year, with nullptr kept in place, so the same index
  // means the same field in two records. Index 3, for instance, is PITO_NrLokObdarowanego even
  // when it is nullptr.
  return {pRekord.PITO_MiejscObdarowanego,   pRekord.PITO_UlicaObdarowanego,
          pRekord.PITO_NrDomuObdarowanego,   pRekord.PITO_NrLokObdarowanego,
          pRekord.PITO_KodPocztObdarowanego, pRekord.PITO_PocztaObdarowanego};
}

void WybierzPonownieArt27gKonwertera(pito::TPITO& pZrodlo, pito::TPITO& pCel) {
  auto* zrodlo = pZrodlo.PITO_ppSposobObliczeniaUlgaArt27g;
  auto* cel = pCel.PITO_ppSposobObliczeniaUlgaArt27g;
  if (zrodlo == nullptr || cel == nullptr) return;
  // Outside joint taxation the choice follows the copy of the return's own
  // person, which a new PIT/O has empty: that copy is chosen as well, or
  // the choice falls back to nothing.
  auto* wlasna = cel->PITO_ppSposobObliczeniaUlgaArt27g_pod;
  // The two ways are tested in turn and at most one is checked. When the source has neither
  // chosen, no choice is made here in the target.
  if (zrodlo->UlgaArt27gObliczanaPrzezProgram->Value()) {
    cel->UlgaArt27gObliczanaPrzezProgram->Check();
    if (wlasna != nullptr) wlasna->UlgaArt27gObliczanaPrzezProgram->Check();
  } else if (zrodlo->UlgaArt27gObliczanaSamodzielnie->Value()) {
    cel->UlgaArt27gObliczanaSamodzielnie->Check();
    if (wlasna != nullptr) wlasna->UlgaArt27gObliczanaSamodzielnie->Check();
  }
  // Reading the state brings the choice up to date.
  static_cast<void>(cel->Empty());
}

}  // namespace calc::konwersja_malzonkow
