// The stand-alone forms of a return carried into the converted set: each
// form whole, with its annexes and, for most kinds, its receipt data, for
// the same person.
#include <algorithm>
#include <vector>

#include "calc/convert/set_converter.h"
#include "calc/engine/format/text_helpers.h"
#include "calc/engine/persistence/tree_persistence.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"

namespace calc {

namespace {

// While a form is built from a saved element, the origin of each loaded
// value is the one saved with it.
class TOdczytZapisuKonwertera {
 public:
  explicit TOdczytZapisuKonwertera(TGlobalSettings& pSettings)
      : FSettings(pSettings), FPrzed(pSettings.ReadingSavedTree()) {
    FSettings.SetReadingSavedTree(true);
  }
  ~TOdczytZapisuKonwertera() { FSettings.SetReadingSavedTree(FPrzed); }
  TOdczytZapisuKonwertera(const TOdczytZapisuKonwertera&) = delete;
  TOdczytZapisuKonwertera& operator=(const TOdczytZapisuKonwertera&) = delete;

 private:
  TGlobalSettings& FSettings;
  bool FPrzed;
};

// Removes, below the form's own element, the saved annexes of any person
// but pOsoba (annexes are the elements that name their person).
void UsunZalacznikiInnejOsobyKonwertera(pugi::xml_node pElement, TKogoDane pOsoba) {
  std::vector<pugi::xml_node> doUsuniecia;
  for (pugi::xml_node child = pElement.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const pugi::xml_attribute kogo = child.attribute("kogodata");
    if (kogo && StrToKogoDane(kogo.value()) != pOsoba)
      doUsuniecia.push_back(child);
    else
      UsunZalacznikiInnejOsobyKonwertera(child, pOsoba);
  }
  for (pugi::xml_node& node : doUsuniecia) pElement.remove_child(node);
}

std::vector<TCustomFormularzKogoData*> FormularzeOsobyKonwertera(TZestawFormularzy& pZestaw,
                                                                 std::string_view pKlasa,
                                                                 TKogoDane pKogoDane) {
  std::vector<TCustomFormularzKogoData*> forms;
  for (int i = 0; i < pZestaw.GetCountWithoutCalcInvok(); ++i) {
    TFormularz* form = pZestaw.GetItem(i);
    if (form == nullptr || form->ClassName() != pKlasa || form->GetKogoForm() != pKogoDane)
      continue;
    forms.push_back(static_cast<TCustomFormularzKogoData*>(form));
  }
  return forms;
}

}  // namespace

TCustomFormularzKogoData* TKonwerterZestawu::KopiujFormularzZZalacznikami(
    TCustomFormularzKogoData& pZrodlo, TKogoDane pOsoba) {
  pugi::xml_document document;
  SaveToNodeConvert(pZrodlo, &document, pugi::xml_node(), true);
  const pugi::xml_node element = document.document_element();
  if (pOsoba != kdUndef) UsunZalacznikiInnejOsobyKonwertera(element, pOsoba);
  TZestawFormularzy& cel = Cel();
  TOdczytZapisuKonwertera odczyt(cel.GlobalSettings());
  // A kind the target's settlement does not admit is refused by the set and
  // left out, as an annex its list refuses is.
  TCustomFormularzKogoData* form = cel.AddForm(pZrodlo.ClassName(), pZrodlo.GetKogoForm(), element);
  if (form != nullptr) form->SetVersion(pZrodlo.Version());
  return form;
}

TFormularz* TKonwerterZestawu::WczytajZalacznik(TFormularz& pZrodlo, TFormularz* pNowy) {
  if (pNowy == nullptr) return nullptr;
  // Saved with the annexes it holds (the SSE/A of an SSE-R, the parts of a
  // PIT/TP), which the new annex rebuilds as a loaded one does.
  pugi::xml_document document;
  SaveToNodeConvert(pZrodlo, &document, pugi::xml_node(), true);
  TOdczytZapisuKonwertera odczyt(Cel().GlobalSettings());
  pNowy->LoadFromNode(document.document_element(), 0);
  return pNowy;
}

void TKonwerterZestawu::KopiujFormularze(std::string_view pKlasa, TKogoDane pKogoDane,
                                         std::initializer_list<std::string_view> pWersje,
                                         bool pDoPierwszego, bool pZPotwierdzeniem) {
  const std::vector<TCustomFormularzKogoData*> zrodla =
      FormularzeOsobyKonwertera(Zrodlo(), pKlasa, pKogoDane);
  if (zrodla.empty()) return;
  // The versions in their order, then any other one: a form kept in a
  // version of its own is carried all the same.
  std::vector<TCustomFormularzKogoData*> kolejne;
  for (std::string_view wersja : pWersje)
    for (TCustomFormularzKogoData* form : zrodla)
      if (form->Version() == wersja) kolejne.push_back(form);
  for (TCustomFormularzKogoData* form : zrodla)
    if (std::find(kolejne.begin(), kolejne.end(), form) == kolejne.end()) kolejne.push_back(form);

  pugi::xml_document document;
  for (TCustomFormularzKogoData* zrodlo : kolejne) {
    TFormularz* cel = nullptr;
    TFormularz* pierwszy = pDoPierwszego ? Cel().FormularzOsoby(pKlasa, pKogoDane) : nullptr;
    if (pierwszy != nullptr) {
      CopyNode(*zrodlo, *pierwszy, document);
      cel = pierwszy;
    } else {
      cel = KopiujFormularzZZalacznikami(*zrodlo, kdUndef);
    }
    if (cel != nullptr && pZPotwierdzeniem) cel->SetUPOData(zrodlo->UPOData());
    ZgloszKopie(*zrodlo);
  }
}

void TKonwerterZestawu::CopyPIT28(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT28", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT36L(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT36L", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT38(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT38", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT39(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT39", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPITCFC(TKogoDane pKogoDane) {
  KopiujFormularze("TPITCFC", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT16A(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT16A", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT19A(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT19A", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPITTPNew(TKogoDane pKogoDane) {
  KopiujFormularze("TPITTPNew", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPITOP(TKogoDane pKogoDane) {
  KopiujFormularze("TPITOP", pKogoDane, {}, true, true);
}

void TKonwerterZestawu::CopyOSDP(TKogoDane pKogoDane) {
  KopiujFormularze("TOSDP", pKogoDane, {}, true, true);
}

void TKonwerterZestawu::CopyZAP3(TKogoDane pKogoDane) {
  KopiujFormularze("TZAP3", pKogoDane, {}, false, true);
}

void TKonwerterZestawu::CopyPIT11(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT11", pKogoDane, {"23", "24"}, false, false);
}

void TKonwerterZestawu::CopyPITR(TKogoDane pKogoDane) {
  KopiujFormularze("TPITR", pKogoDane, {"18", "19"}, false, false);
}

void TKonwerterZestawu::CopyPIT40A11A(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT40A11A", pKogoDane, {"18", "19"}, false, false);
}

void TKonwerterZestawu::CopyPIT8C(TKogoDane pKogoDane) {
  KopiujFormularze("TPIT8C", pKogoDane, {"8", "9"}, false, false);
}

}  // namespace calc
