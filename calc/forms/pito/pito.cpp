/*
 * Builds the node tree of a PIT/O annex and answers what its sections and other forms ask about
 * it: its place among the return's annexes, whose data it holds, and its totals. The sections are
 * created in InitializeChilds, and the lists of excluded fields are drawn up last because they
 * point into those sections. Two small view objects, one per column, give the child-relief fields
 * without the caller knowing the tree; they look the nodes up on each call, so they are usable
 * only once the tree is built. Indexing differs between accessors: columns and most child numbers
 * start at 1, while one child getter starts at 0.
 */
#include "calc/forms/pito/pito.h"

#include <source_location>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/year/tax_year.h"

namespace calc::pito {

// ---------------------------------------------------------------------------
// What every part asks of its annex

TPITO* PITOWezla(const TFormNode* pNode) {
  // nullptr means the node lies outside an annex. The helpers below turn that into "not
  // calculated" and annex number 0, so they can be called from anywhere.
  return pNode != nullptr ? pNode->GetContextClass<TPITO>() : nullptr;
}

bool WezelLiczony(TFormNode* pNode) {
  TPITO* pito = PITOWezla(pNode);
  // The annex itself decides, node by node, whether calculation runs; outside an annex the answer
  // is no.
  return pito != nullptr && pito->CzyWykonacObliczenia(pNode);
}

int NrZalacznikaWezla(const TFormNode* pNode) {
  TPITO* pito = PITOWezla(pNode);
  // 0 stands both for no annex and for an annex that is in no list; real numbers start at 1.
  return pito != nullptr ? pito->NrZalacznikaPITO() : 0;
}

std::string SlowoPolowy(const TFormNode* pNode) {
  return SlowoOsoby(PodatnikOnFormSekcji(pNode), dekDopKogoCzego);
}

namespace {

// The PIT/O annexes among the descendants of a return (not inside other
// annexes), in tree order.
void ZbierzZalacznikiPITO(TFormNode* pWezel, std::vector<TPITO*>& pZalaczniki) {
  for (TFormNode* dziecko : pWezel->Childs()) {
    // A nested form ends the descent on its branch: a PIT/O is collected, any other annex is
    // skipped with all it contains.
    if (dziecko->IsForm()) {
      if (dziecko->Is<TPITO>()) pZalaczniki.push_back(static_cast<TPITO*>(dziecko));
      continue;
    }
    // The walk does not go below a field.
    if (dziecko->Is<TPoleFormularza>()) continue;
    // Reading the list links the reader to it, so that annexes coming and
    // going make it read again.
    if (dziecko->Is<TFormulDataList>()) static_cast<TFormulDataList*>(dziecko)->Count();
    ZbierzZalacznikiPITO(dziecko, pZalaczniki);
  }
}

}  // namespace

// Covers the annexes of every scale return and PIT-28 of the set, whoever owns them, in the order
// of the forms. Unlike the helpers above it dereferences pNode at once, so the node must not be
// null; outside a set the result is empty.
std::vector<TPITO*> ZalacznikiPITOZestawu(const TFormNode* pNode) {
  std::vector<TPITO*> zalaczniki;
  auto* zestaw =
      dynamic_cast<TFormulDataList*>(pNode->GetContextKind(TNodeKind::nkZestawFormularzy));
  if (zestaw == nullptr) return zalaczniki;
  const int liczba = zestaw->Count();
  for (int i = 0; i < liczba; ++i) {
    TFormularz* form = zestaw->GetItem(i);
    if (JestWezlemJednejZKlas(form, {klasy::kPITSkala, klasy::kPIT28}))
      ZbierzZalacznikiPITO(form, zalaczniki);
  }
  return zalaczniki;
}

// ---------------------------------------------------------------------------
// The per-column view

TPITO_pp1UlgaNaDzieci_pod* TPITOPodatnik::PITO_pp1UlgaNaDzieci() const {
  TPITO_pp1UlgaNaDzieci* grupa = FPITO->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci;
  // Column 1 gives the _pod half and any other column the _mal half. Both are handed out under the
  // _pod type, so callers can treat the columns alike.
  return FKolumna == 1 ? grupa->PITO_pp1UlgaNaDzieci_pod : grupa->PITO_pp1UlgaNaDzieci_mal;
}

TPITO_pp3UlgaNaDzieci_pod* TPITOPodatnik::PITO_pp3UlgaNaDzieci() const {
  TPITO_pp3UlgaNaDzieci* grupa = FPITO->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  return FKolumna == 1 ? grupa->PITO_pp3UlgaNaDzieci_pod : grupa->PITO_pp3UlgaNaDzieci_mal;
}

TDochodMalzonkowWZwiazkuPrzezCalyRok* TPITOPodatnik::DochodMalzonkowWZwiazkuPrzezCalyRok() const {
  return PITO_pp3UlgaNaDzieci()->DochodMalzonkowWZwiazkuPrzezCalyRok;
}

TDochodOsSamotnieWychowujacejDziecko* TPITOPodatnik::DochodOsSamotnieWychowujacejDziecko() const {
  return PITO_pp3UlgaNaDzieci()->DochodOsSamotnieWychowujacejDziecko;
}

TDochodOsNiePozostajacejWZwiazku* TPITOPodatnik::DochodOsNiePozostajacejWZwiazku() const {
  return PITO_pp3UlgaNaDzieci()->DochodOsNiePozostajacejWZwiazku;
}

// Sections are counted from 1: section 3 is element 2 of the array. A section out of range gives
// nullptr, which the three readers below pass on. A section in range is dereferenced untested, so
// the children's blocks must already exist.
TPITO_OdliczeniePITOsoby* TPITOPodatnik::OsobaDziecka(int pSekcja) const {
  if (pSekcja < 1 || pSekcja > TPITO::kLiczbaDzieci) return nullptr;
  return FPITO->PITO_DaneIdentyfikacyjneDziecka[pSekcja - 1]
      ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(FKolumna);
}

TPITO_OdliczenieCalyRok* TPITOPodatnik::PITO_OdliczenieCalyRok(int pSekcja) const {
  TPITO_OdliczeniePITOsoby* osoba = OsobaDziecka(pSekcja);
  return osoba != nullptr ? osoba->PITO_OdliczenieCalyRok : nullptr;
}

TPITO_OdliczenieMiesiac* TPITOPodatnik::PITO_OdliczenieMiesiac(int pSekcja, int pMiesiac) const {
  TPITO_OdliczeniePITOsoby* osoba = OsobaDziecka(pSekcja);
  // Only the section is checked here; the month goes to GetMiesiac as given.
  return osoba != nullptr ? osoba->PITO_OdliczenieMiesiacami->GetMiesiac(pMiesiac) : nullptr;
}

TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* TPITOPodatnik::PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(
    int pSekcja) const {
  TPITO_OdliczeniePITOsoby* osoba = OsobaDziecka(pSekcja);
  return osoba != nullptr ? osoba->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci : nullptr;
}

// Empties the child relief of this one column: the relief group, the three incomes, and for each
// child the whole-year field, twelve months and the amount, 14 nodes a child. The children's names
// and numbers are common to both columns and are cleared by TPITO::ClearFields.
void TPITOPodatnik::ClearFields() {
  PITO_pp1UlgaNaDzieci()->SetEmpty(true);
  DochodMalzonkowWZwiazkuPrzezCalyRok()->SetEmpty(true);
  DochodOsSamotnieWychowujacejDziecko()->SetEmpty(true);
  DochodOsNiePozostajacejWZwiazku()->SetEmpty(true);
  for (int sekcja = 1; sekcja <= TPITO::kLiczbaDzieci; ++sekcja) {
    // The results are used without a null test, which holds only while the loop stays within 1 to
    // kLiczbaDzieci.
    PITO_OdliczenieCalyRok(sekcja)->SetEmpty(true);
    for (int miesiac = 1; miesiac <= 12; ++miesiac)
      PITO_OdliczenieMiesiac(sekcja, miesiac)->SetEmpty(true);
    PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(sekcja)->SetEmpty(true);
  }
}

// ---------------------------------------------------------------------------
// The annex

void TPITO::AfterConstruction() {
  TZalacznikKogoData::AfterConstruction();
  // The views keep a plain pointer back to the annex and are owned by it, so they can't outlive
  // it. PitPodatnik and ClearFields expect both to be there.
  FPitPodatnik = std::make_unique<TPITOPodatnik>(this, true);
  FPitMalznek = std::make_unique<TPITOPodatnik>(this, false);
}

void TPITO::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT/O");
  SetVersion("22");
  DaneIdentyfikacyjne = MakeNode<TPITO_DaneIdentyfikacyjneMalzonkow>(this, "Dane identyfikacyjne");
  PITO_NieWypelniamDanychMalzonkaNaPITO = MakeNode<TPITO_NieWypelniamDanychMalzonkaNaPITO>(
      this, "Nie wypełniam danych małżonka na PIT/O");
  Rok = MakeNode<TPITO_Rok>(this, "Rok");
  PITO_NrZalacznika = MakeNode<TPITO_NrZalacznika>(this, "Nr załącznika");
  PITO_OdliczeniaOdDochoduMalzonkow =
      MakeNode<TOdliczeniaOdDochoduMalzonkow>(this, "Odliczenia od dochodu (przychodu)");
  PITO_InneUlgiOdDochodu_opis = MakeNode<TPITO_InneUlgiOdDochodu_opis>(this, "Podać rodzaj:");
  PITO_OdliczeniaOdPodatkuMalzonkow =
      MakeNode<TOdliczeniaOdPodatkuMalzonkow>(this, "Odliczenia od podatku małżonków");
  PITO_OdliczeniaOdPodatku = MakeNode<TPITO_OdliczeniaOdPodatku>(this, "Odliczenia od podatku");
  PITO_ppSposobObliczeniaUlgaArt27g =
      MakeNode<TPITO_ppSposobObliczeniaUlgaArt27g>(this, std::string());
  // The caption follows the tax year: only in years whose annex has the recipient's address does
  // it also speak of the donation.
  const std::string podpis_obdarowanego =
      ThisYear().AdresObdarowanegoNaPITO ? "Informacja o obdarowanym i o darowiźnie" : "Obdarowany";
  // Taken by reference so that the new node lands in the member array; a copy would leave the
  // array without its blocks.
  for (TPITO_InformacjaOObdarowanymIDarowiznie*& blok : PITO_InformacjaOObdarowanymIDarowiznie)
    blok = MakeNode<TPITO_InformacjaOObdarowanymIDarowiznie>(this, podpis_obdarowanego);
  // Captions count from 1 while the array counts from 0, so element 0 is "E.1".
  for (int i = 0; i < kLiczbaDzieci; ++i)
    PITO_DaneIdentyfikacyjneDziecka[i] =
        MakeNode<TPITO_DaneIdentyfikacyjneDziecka>(this, "E." + std::to_string(i + 1));
  PITO_UlgaNaDzieciObliczanaAutomatycznie = MakeNode<TPITO_UlgaNaDzieciObliczanaAutomatycznie>(
      this, "PITO_UlgaNaDzieciObliczanaAutomatycznie");
  // Has to stay last: it follows pointers into the deduction and donation sections made above.
  BudujListyNieWypelnianychPol();
}

void TPITO::BudujListyNieWypelnianychPol() {
  // Only the years with the PIT-36S and PIT-28S returns exclude fields.
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return;
  // Only column 1 is listed; the fields of column 2 enter neither list.
  TOdliczeniaOdDochodu* dochod = PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1);
  TPITO_pp1Rehabilitacyjne* rehabilitacja = dochod->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  // Two lists are filled. This one gets the deduction rows and the donation amounts, the other
  // only the donation amounts. They hold pointers to single nodes, so a group and the fields
  // inside it are entered separately.
  std::vector<TFormNode*>& pierwszy = FListaNieWypelnianychPolZal0;
  // The three rows are of different classes; the casts to their common base give the braced list
  // one element type, without which the loop would not compile.
  for (TPITO_WierszOdliczenOdDochodu* wiersz :
       {static_cast<TPITO_WierszOdliczenOdDochodu*>(
            dochod->PITO_DarowiznaLimitowanaPozytekPubliczny),
        static_cast<TPITO_WierszOdliczenOdDochodu*>(dochod->PITO_DarowiznaLimitowanaKultReligijny),
        static_cast<TPITO_WierszOdliczenOdDochodu*>(
            dochod->PITO_DarowiznaLimitowanaKrwiodawstwo)}) {
    pierwszy.push_back(wiersz->Wejscie());
    pierwszy.push_back(wiersz);
  }
  pierwszy.push_back(rehabilitacja->PITO_ppRehabNieObliczajAutomatem);
  // Each month adds two nodes, the expense and its deductible part, 24 over the year.
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    pierwszy.push_back(rehabilitacja->Leki(miesiac));
    pierwszy.push_back(rehabilitacja->LekiDoOdliczenia(miesiac));
  }
  pierwszy.insert(
      pierwszy.end(),
      {rehabilitacja->PITO_PiesAsystujacy, rehabilitacja->PITO_SamochodOsobowy,
       rehabilitacja->PITO_Przewodnik, rehabilitacja->PITO_OdliczeniaRehabilitacyjneBezLimitu,
       rehabilitacja, dochod->PITO_Rehabilitacyjne,
       dochod->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen, dochod->PITO_ZwrotSwiadczen});
  // Not every return has this sub-position, and the test keeps a null pointer out of the list.
  if (dochod->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa != nullptr)
    pierwszy.push_back(dochod->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa);
  pierwszy.insert(
      pierwszy.end(),
      {dochod->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa, dochod->PITO_UlgaInternetowa,
       dochod->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE, dochod->PITO_WplatyNaIKZE});
  // Each recipient block puts the same three donation amounts of column 1 into both lists.
  for (TPITO_InformacjaOObdarowanymIDarowiznie* blok : PITO_InformacjaOObdarowanymIDarowiznie) {
    TPITO_KwotaDarowizny* kwota =
        blok->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)->PITO_KwotaDarowizny;
    for (std::vector<TFormNode*>* lista :
         {&FListaNieWypelnianychPolZal0, &FListaNieWypelnianychPolZal1})
      lista->insert(lista->end(), {kwota->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw,
                                   kwota->PITO_ppDarowiznaLimitowanaKultReligijnyKw,
                                   kwota->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw});
  }
}

// ---- Questions ----

TFormulDataList* TPITO::Lista() const {
  // The annex counts as listed only if its direct parent is a form list. nullptr marks an annex
  // standing alone, and the methods below each give that case its own answer.
  TFormNode* rodzic = Parent();
  return rodzic != nullptr && rodzic->Is<TFormulDataList>() ? static_cast<TFormulDataList*>(rodzic)
                                                            : nullptr;
}

int TPITO::NrZalacznikaPITO() {
  TFormulDataList* lista = Lista();
  // The first item has index 0 and so number 1. The number is worked out from the list on each
  // call and shifts when an earlier annex is removed.
  return lista != nullptr ? lista->ItemIndex(this) + 1 : 0;
}

// An annex outside a list is its own first annex. An empty list, or a first item that is not a
// PIT/O, may give nullptr, so the result needs a test. The const_cast is there because a const
// method hands out a node that can be changed.
TPITO* TPITO::PierwszyZalacznik() const {
  TFormulDataList* lista = Lista();
  if (lista == nullptr) return const_cast<TPITO*>(this);
  return lista->Count() > 0 ? lista->ItemAs<TPITO>(0) : nullptr;
}

// Agrees with PierwszyZalacznik in that an annex without a list is its own sole member. Items that
// are not PIT/O are left out, so a position in this vector need not match the annex number.
std::vector<TPITO*> TPITO::ZalacznikiListy() const {
  TFormulDataList* lista = Lista();
  if (lista == nullptr) return {const_cast<TPITO*>(this)};
  std::vector<TPITO*> zalaczniki;
  const int liczba = lista->Count();
  for (int i = 0; i < liczba; ++i)
    if (TPITO* pito = lista->ItemAs<TPITO>(i)) zalaczniki.push_back(pito);
  return zalaczniki;
}

bool TPITO::NieWypelniamDanychMalzonkaNaPITO() {
  // Reads this annex's own switch; for the one on the first annex, go through PierwszyZalacznik.
  return PITO_NieWypelniamDanychMalzonkaNaPITO->Value();
}

// Looks at the person's half in four places: deductions from income, deductions from tax, donation
// amounts and the children's relief. The first one that is not empty settles it. Identification
// data, the recipients' details and the children's names don't count, so an annex with only those
// filled in holds no data of the person.
bool TPITO::ZawieraDaneOsoby(TKogoDane pKogoDane) {
  if (!PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pKogoDane)->DeepNull())
    return true;
  if (!PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogoDane)->DeepNull())
    return true;
  for (TPITO_InformacjaOObdarowanymIDarowiznie* blok : PITO_InformacjaOObdarowanymIDarowiznie)
    if (!blok->PITO_KwotaDarowiznyMalzonkow->KwotaDarowiznyOsoby(pKogoDane)
             ->PITO_KwotaDarowizny->DeepNull())
      return true;
  for (TPITO_DaneIdentyfikacyjneDziecka* dziecko : PITO_DaneIdentyfikacyjneDziecka)
    if (!dziecko->PITO_OdliczeniePITMalzonkow->OdliczeniePITOsoby(pKogoDane)->DeepNull())
      return true;
  return false;
}

TPFKwotowe* TPITO::RazemOdliczeniaOdDochodu(TKogoDane pKogoDane) {
  return PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(pKogoDane)
      ->PITO_RazemOdliczeniaOdDochodu;
}

TPFKwotowe* TPITO::RazemOdliczeniaOdPodatku(TKogoDane pKogoDane) {
  return PITO_OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pKogoDane)
      ->PITO_RazemOdliczeniaOdPodatku;
}

// What the person is entitled to, added up over the children of this annex alone: 600 for one
// child and 900 for another give 1,500. Further annexes have to be added by the caller.
Currency TPITO::UlgaNaDzieciPrzyslugujaca(int pKolumna) {
  Currency suma = 0;
  for (TPITO_DaneIdentyfikacyjneDziecka* dziecko : PITO_DaneIdentyfikacyjneDziecka)
    suma =
        AmountAdd(suma, FieldAmount(dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pKolumna)
                                        ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci));
  return suma;
}

// The amount entered as deducted, read from the deductions from tax and not from the children's
// blocks, so it can differ from UlgaNaDzieciPrzyslugujaca.
Currency TPITO::UlgaNaDzieciOdliczona(int pKolumna) {
  return FieldAmount(
      PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pKolumna)->PITO_UlgaNaDzieci);
}

bool TPITO::UlgaNaDzieciZeWszystkichPITZnanych() {
  return PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->WszystkiePITZnane();
}

// Any one entry is enough, be it the number, a name, the birth date or just one of the two
// strike-outs. A half with only a strike-out set therefore counts as filled in.
bool TPITO::DaneIdentyfikacyjneDrugiejOsobyWypelnione() {
  TPITO_DaneIdentyfikacyjneOsobyFizycznej* malzonek =
      DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  TCustomNumerIdenyfikacyjnyOsobyFizycznej* numer = malzonek->NrIdent;
  return numer->SkreslenieNIP->Value() || numer->SkresleniePESEL->Value() ||
         !numer->NumerIdentyfikacyjnyOsobyFizycznej->Empty() || !malzonek->Nazwisko->Empty() ||
         !malzonek->PierwszeImie->Empty() || !malzonek->DataUrodzenia->Empty();
}

// ---- Columns ----

TPITOPodatnik* TPITO::PitPodatnik(int pKogoDane) const {
  // Anything other than kdPod gives the second view.
  return pKogoDane == kdPod ? FPitPodatnik.get() : FPitMalznek.get();
}

// Translates a person into a view with regard to the annex's owner. On an annex of kdPod the two
// match directly; on any other they are swapped, so that kdMal gives the first view and kdPod the
// second. Use PitPodatnik when the view is meant regardless of the owner.
TPITOPodatnik* TPITO::Podatnik(int pKogoDane) const {
  if (KogoDane() == kdPod) return PitPodatnik(pKogoDane);
  return PitPodatnik(pKogoDane == kdPod ? kdMal : kdPod);
}

// ---- Child blocks ----

void TPITO::ClearFields() {
  // Clears the children's part of the annex only: first the data common to both columns, then the
  // relief in each. Deductions, donations, identification and the switch stay as they are.
  for (TPITO_DaneIdentyfikacyjneDziecka* dziecko : PITO_DaneIdentyfikacyjneDziecka) {
    dziecko->PITO_PESELDziecka->SetEmpty(true);
    dziecko->PITO_ImieDziecka->SetEmpty(true);
    dziecko->PITO_NazwiskoDziecka->SetEmpty(true);
    dziecko->PITO_DataUrDziecka->SetEmpty(true);
  }
  FPitPodatnik->ClearFields();
  FPitMalznek->ClearFields();
}

// This and the three getters after it count children from 1 and answer nullptr out of range, so a
// caller may probe an index but has to test the result.
TPITO_PESELDziecka* TPITO::PITO_PESELDziecka(int pIndex) const {
  if (pIndex < 1 || pIndex > kLiczbaDzieci) return nullptr;
  return PITO_DaneIdentyfikacyjneDziecka[pIndex - 1]->PITO_PESELDziecka;
}

TPITO_ImieDziecka* TPITO::PITO_ImieDziecka(int pIndex) const {
  if (pIndex < 1 || pIndex > kLiczbaDzieci) return nullptr;
  return PITO_DaneIdentyfikacyjneDziecka[pIndex - 1]->PITO_ImieDziecka;
}

TPITO_NazwiskoDziecka* TPITO::PITO_NazwiskoDziecka(int pIndex) const {
  if (pIndex < 1 || pIndex > kLiczbaDzieci) return nullptr;
  return PITO_DaneIdentyfikacyjneDziecka[pIndex - 1]->PITO_NazwiskoDziecka;
}

TPITO_DataUrDziecka* TPITO::PITO_DataUrDziecka(int pIndex) const {
  if (pIndex < 1 || pIndex > kLiczbaDzieci) return nullptr;
  return PITO_DaneIdentyfikacyjneDziecka[pIndex - 1]->PITO_DataUrDziecka;
}

// Counts from 0, unlike the getters above: the child captioned E.3 is index 2 here and 3 there.
// Out of range it throws instead of giving nullptr.
TPITO_DaneIdentyfikacyjneDziecka* TPITO::GetPITO_DaneIdentyfikacyjneDziecka(int pIndex) const {
  if (pIndex < 0 || pIndex > PITO_DaneIdentyfikacyjneDziecka_Max()) {
    // current() is evaluated in this body, so the message gives the place of this check, not that
    // of the caller.
    const std::source_location miejsce = std::source_location::current();
    throw vaxo::Exception("przekroczenie zakresu w GetPITO_DaneIdentyfikacyjneDziecka (indeks " +
                          std::to_string(pIndex) + ", " + miejsce.file_name() + ":" +
                          std::to_string(miejsce.line()) + ")");
  }
  return PITO_DaneIdentyfikacyjneDziecka[pIndex];
}

TPITO_InformacjaOObdarowanymIDarowiznie* TPITO::InformacjaOObdarowanym(int pNr) const {
  // Recipients are counted from 1, and a wrong number throws, so the result needs no range test by
  // the caller.
  if (pNr < 1 || pNr > kLiczbaObdarowanych)
    throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return PITO_InformacjaOObdarowanymIDarowiznie[pNr - 1];
}

}  // namespace calc::pito
