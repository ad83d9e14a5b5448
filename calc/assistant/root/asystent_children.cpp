// The root's children: every module, made in the order the host walks
// them, and the fixed order in which they are refreshed from the forms.
#include "calc/assistant/input_forms/input_forms_node.h"
#include "calc/assistant/modules/advances/zaliczki_pit28_col.h"
#include "calc/assistant/modules/advances/zaliczki_pit36l_col.h"
#include "calc/assistant/modules/advances/zaliczki_pit38_pit39_col.h"
#include "calc/assistant/modules/advances/zaliczki_skala_col.h"
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_col.h"
#include "calc/assistant/modules/business/dzial_gosp_zasady_ogolne_col.h"
#include "calc/assistant/modules/business/dzialalnosc_nierejestrowana_col.h"
#include "calc/assistant/modules/business/sprz_przet_prod_ryczalt_col.h"
#include "calc/assistant/modules/business/zwolnienie_art21_ryczalt_col.h"
#include "calc/assistant/modules/contributions/skladki_zus_col.h"
#include "calc/assistant/modules/deductions/darowizny_col.h"
#include "calc/assistant/modules/deductions/inne_odliczenia_od_dochodu_col.h"
#include "calc/assistant/modules/deductions/inne_odliczenia_od_podatku_col.h"
#include "calc/assistant/modules/deductions/podatek_zagranica_col.h"
#include "calc/assistant/modules/deductions/rehabilitacja_col.h"
#include "calc/assistant/modules/deductions/ulga_abolicyjna_col.h"
#include "calc/assistant/modules/deductions/ulga_na_dzieci_col.h"
#include "calc/assistant/modules/deductions/zwrot_swiadczen_col.h"
#include "calc/assistant/modules/employment/dzialalnosc_osobista_col.h"
#include "calc/assistant/modules/employment/emerytura_col.h"
#include "calc/assistant/modules/employment/stosunek_pracy_col.h"
#include "calc/assistant/modules/identification/dane_identyfikacyjne_col.h"
#include "calc/assistant/modules/income/najem_ryczalt_col.h"
#include "calc/assistant/modules/income/najem_skala_col.h"
#include "calc/assistant/modules/income/prawa_autorskie_col.h"
#include "calc/assistant/modules/other_sources/dspr_bez_ksiag_col.h"
#include "calc/assistant/modules/other_sources/dspr_col.h"
#include "calc/assistant/modules/other_sources/inne_zrodla_col.h"
#include "calc/assistant/modules/other_sources/odplatne_zbycie_rzeczy_col.h"
#include "calc/assistant/modules/other_sources/zrodla_pit38_col.h"
#include "calc/assistant/modules/other_sources/zrodla_pit39_col.h"
#include "calc/assistant/modules/small_deductions/ikze_col.h"
#include "calc/assistant/modules/small_deductions/internet_col.h"
#include "calc/assistant/modules/small_deductions/nowe_technologie_col.h"
#include "calc/assistant/modules/small_deductions/skladki_spol_gosp_col.h"
#include "calc/assistant/modules/small_deductions/wyszkol_uczniow_col.h"
#include "calc/assistant/root/asystent.h"
#include "calc/assistant/state/form_info.h"
#include "calc/assistant/state/podzial_kwot.h"

namespace calc::assistant {
namespace {

// A child the host deleted is no module of the root any more.
template <typename T>
void AsyForgetChild(T*& field, TSysNode* child) {
  // The upcast comes before the comparison, so both sides are addresses of the TSysNode part and
  // the test holds even if a module's own pointer differs from it. A field that is already null
  // matches no real child and stays null.
  if (static_cast<TSysNode*>(field) == child) field = nullptr;
}

}  // namespace

// Runs the base class first, then fills each field from its factory, which gets this root as its
// argument. Swapping two lines changes the walk the host sees, so a new module needs a deliberate
// place here. It also needs a line in RemoveChild, so that its field is cleared, and a slot in
// ModuleOrder if it is to be refreshed with the others.
void TAsystent::CreateChildren() {
  TRootNode::CreateChildren();
  // The form info is the one child made here that has no slot in ModuleOrder, so code that walks
  // that list does not reach it. RemoveChild still clears its field.
  FFormInfo = NewFormInfo(this);
  FDaneIdentyfikacyjne = NewAsyDaneIdentyfikacyjneCol(this);
  FDGZasadyOgolne = NewDzialGospZasadyOgolneCol(this);
  FDGRyczalt = NewDzialGospRyczaltCol(this);
  // Made among the business modules, but in ModuleOrder it stands behind the lump-sum modules and
  // the advances. The creation order is no guide to the refresh order.
  FZwolnienieRyczalt = NewOsobaKorzystaZeZwolnieniaArt21RyczaltCol(this);
  FStosunekPracy = NewStosunekPracyCol(this);
  FEmerytura = NewEmeryturaCol(this);
  FDzialalnoscOsobista = NewDzialalnoscOsobistaCol(this);
  FPrawaAutorskie = NewPrawaAutorskieCol(this);
  FDzialySpecjalneProdukcjiRolnej = NewDzialySpecjalneProdukcjiRolnejCol(this);
  FDzialySpecjalneProdukcjiRolnejBezKsiag = NewDzialySpecjalneProdukcjiRolnej_BezKsiagCol(this);
  FOdplatneZbycieRzeczyArt10 = NewOdplatneZbycieRzeczyArt10Col(this);
  FInneZrodla = NewInneZrodlaCol(this);
  FDzialalnoscNierejestrowana = NewDzialalnoscNierejestrowanaCol(this);
  FNajemSkala = NewNajemSkalaCol(this);
  FNajemRyczalt = NewNajemRyczaltCol(this);
  FSprzPrzetProdRosZwierzRyczal = NewSprzPrzetProdRosZwierzRyczaltCol(this);
  FZrodlaPIT38 = NewZrodloPIT38Col(this);
  FZrodlaPIT39 = NewZrodloPIT39Col(this);
  FZaliczkiSkala = NewZaliczkiSkalaCol(this);
  FZaliczkiPIT36L = NewZaliczkiPIT36LCol(this);
  FZaliczkiPIT38 = NewZaliczkiPIT38Col(this);
  FZaliczkiPIT39 = NewZaliczkiPIT39Col(this);
  FZaliczkiPIT28 = NewZaliczkiPIT28Col(this);
  FPodatekZaplaconyZaGranica = NewPodatekZaplaconyZaGranicaCol(this);
  FSkladkiZus = NewSkladkiZusCol(this);
  // The run of eleven modules from here to FInneOdliczeniaOdPodatku is the same as the head of
  // ModuleOrder, which puts them before the income modules.
  FUlgaNaDzieci = NewUlgaNaDzieciCol(this);
  FDarowizny = NewDarowiznaCol(this);
  FRehabilitacja = NewRehabilitacjaCol(this);
  FInternet = NewInternetCol(this);
  FNoweTechnologie = NewNoweTechnologieCol(this);
  FIKZE = NewIKZECol(this);
  FWyszkolUczniow = NewWyszkolUczniowCol(this);
  FSkladkiSpolGosp = NewSkladkiSpolGospCol(this);
  FUlgaAbolicyjna = NewUlgaAbolicyjnaCol(this);
  FInneOdliczeniaOdDochodu = NewInneOdliczeniaOdDochoduCol(this);
  FInneOdliczeniaOdPodatku = NewInneOdliczeniaOdPodatkuCol(this);
  // Created after the deductions, yet its slot in ModuleOrder lies between the last source of
  // income and the first advances module.
  FObslugatorFormularzyWejsciowych = NewObslugatorFormularzyWejsciowych(this);
  FZwrotNienalezniePobranychSwiadczen = NewZwrotNienalezniePobranychSwiadczenCol(this);
  FPodzialKwot = NewPodzialKwot(this);
}

// Every field is compared with the child, as the base pointer does not tell which module it is;
// the factories make separate objects, so at most one field matches. For a child held in no field
// only the base call has an effect. Methods such as WygenerujZaliczki test these fields for null
// before use, so a field forgotten here would pass their test with a pointer to a removed module.
void TAsystent::RemoveChild(TSysNode* AObject) {
  AsyForgetChild(FFormInfo, AObject);
  AsyForgetChild(FDaneIdentyfikacyjne, AObject);
  AsyForgetChild(FDGZasadyOgolne, AObject);
  AsyForgetChild(FDGRyczalt, AObject);
  AsyForgetChild(FZwolnienieRyczalt, AObject);
  AsyForgetChild(FStosunekPracy, AObject);
  AsyForgetChild(FEmerytura, AObject);
  AsyForgetChild(FDzialalnoscOsobista, AObject);
  AsyForgetChild(FPrawaAutorskie, AObject);
  AsyForgetChild(FDzialySpecjalneProdukcjiRolnej, AObject);
  AsyForgetChild(FDzialySpecjalneProdukcjiRolnejBezKsiag, AObject);
  AsyForgetChild(FOdplatneZbycieRzeczyArt10, AObject);
  AsyForgetChild(FInneZrodla, AObject);
  AsyForgetChild(FDzialalnoscNierejestrowana, AObject);
  AsyForgetChild(FNajemSkala, AObject);
  AsyForgetChild(FNajemRyczalt, AObject);
  AsyForgetChild(FSprzPrzetProdRosZwierzRyczal, AObject);
  AsyForgetChild(FZrodlaPIT38, AObject);
  AsyForgetChild(FZrodlaPIT39, AObject);
  AsyForgetChild(FZaliczkiSkala, AObject);
  AsyForgetChild(FZaliczkiPIT36L, AObject);
  AsyForgetChild(FZaliczkiPIT38, AObject);
  AsyForgetChild(FZaliczkiPIT39, AObject);
  AsyForgetChild(FZaliczkiPIT28, AObject);
  AsyForgetChild(FPodatekZaplaconyZaGranica, AObject);
  AsyForgetChild(FSkladkiZus, AObject);
  AsyForgetChild(FUlgaNaDzieci, AObject);
  AsyForgetChild(FDarowizny, AObject);
  AsyForgetChild(FRehabilitacja, AObject);
  AsyForgetChild(FInternet, AObject);
  AsyForgetChild(FNoweTechnologie, AObject);
  AsyForgetChild(FIKZE, AObject);
  AsyForgetChild(FWyszkolUczniow, AObject);
  AsyForgetChild(FSkladkiSpolGosp, AObject);
  AsyForgetChild(FUlgaAbolicyjna, AObject);
  AsyForgetChild(FInneOdliczeniaOdDochodu, AObject);
  AsyForgetChild(FInneOdliczeniaOdPodatku, AObject);
  AsyForgetChild(FObslugatorFormularzyWejsciowych, AObject);
  AsyForgetChild(FZwrotNienalezniePobranychSwiadczen, AObject);
  AsyForgetChild(FPodzialKwot, AObject);
  // Comes last, so the fields are cleared while AObject still denotes the child; whatever the base
  // class does with it, no field leads to it afterwards.
  TRootNode::RemoveChild(AObject);
}

// Builds the list afresh on each call from the fields as they stand, so a module removed since the
// last call is absent. The pointers are borrowed: the list does not own the modules, and
// RemoveChild does not correct a list already handed out.
std::vector<TAsyNode*> TAsystent::ModuleOrder() const {
  // Deductions come first, then the sources of income, the input forms handler, the advances, the
  // tax paid abroad, the exemption and the contributions; the identification data is last. The
  // position in this initialiser alone sets the order, as nothing here sorts the list later.
  std::vector<TAsyNode*> order = {FUlgaNaDzieci,
                                  FDarowizny,
                                  FRehabilitacja,
                                  FInternet,
                                  FNoweTechnologie,
                                  FIKZE,
                                  FWyszkolUczniow,
                                  FSkladkiSpolGosp,
                                  FUlgaAbolicyjna,
                                  FInneOdliczeniaOdDochodu,
                                  FInneOdliczeniaOdPodatku,
                                  FDGZasadyOgolne,
                                  FDGRyczalt,
                                  FStosunekPracy,
                                  FEmerytura,
                                  FDzialalnoscOsobista,
                                  FPrawaAutorskie,
                                  FDzialySpecjalneProdukcjiRolnej,
                                  FDzialySpecjalneProdukcjiRolnejBezKsiag,
                                  FOdplatneZbycieRzeczyArt10,
                                  FInneZrodla,
                                  FDzialalnoscNierejestrowana,
                                  FNajemSkala,
                                  FNajemRyczalt,
                                  FSprzPrzetProdRosZwierzRyczal,
                                  FZrodlaPIT38,
                                  FZrodlaPIT39,
                                  FObslugatorFormularzyWejsciowych,
                                  FZaliczkiSkala,
                                  FZaliczkiPIT36L,
                                  FZaliczkiPIT38,
                                  FZaliczkiPIT39,
                                  FZaliczkiPIT28,
                                  FPodatekZaplaconyZaGranica,
                                  FZwolnienieRyczalt,
                                  FSkladkiZus,
                                  FPodzialKwot,
                                  FZwrotNienalezniePobranychSwiadczen,
                                  FDaneIdentyfikacyjne};
  // Fields cleared by RemoveChild leave null slots, which callers would otherwise have to test
  // for. std::erase closes the gaps without reordering: with FInternet and FIKZE removed, the 39
  // slots shrink to 37 and FNoweTechnologie directly follows FRehabilitacja.
  std::erase(order, nullptr);
  return order;
}

}  // namespace calc::assistant
