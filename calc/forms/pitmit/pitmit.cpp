/*
 * Builds the PIT/MIT annex's tree of fields, counts the annexes of the person it belongs to, and
 * looks for gaps in each listed asset. The count goes up from the annex to the return that holds
 * it and reads the length of that return's annex list. The asset checks go from an empty or
 * unticked field up to its asset and down again to the sibling data. They rely on InitializeChilds
 * having filled the child pointers, which they follow without a null test.
 */
#include "calc/forms/pitmit/pitmit.h"

#include <string>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The name and value fields sit two levels below their asset, so they reach it by class and not
// through Parent(). The callers dereference the result at once, so such a field must be created
// inside an asset.
TPITMIT_InformOSrodkTrw* SrodekWezla(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITMIT_InformOSrodkTrw>();
}

// What of the asset is given, each datum on its own.
struct TDaneSrodka {
  bool nazwa, wartosc, zmiana, zmieniona, przychod;
};

TDaneSrodka DaneSrodka(const TPITMIT_InformOSrodkTrw& s) {
  const TPITMIT_NazwIWartSrodkTrw& n = *s.PITMIT_NazwIWartSrodkTrw;
  // The values are matched to the struct's members by position. All five are bool, so a swapped
  // pair would still compile and make the checks look at the wrong datum.
  return {!n.PITMIT_NazwSrodkTrw->Empty(), !n.PITMIT_WartPoczSrodkTrw->Empty(),
          n.PITMIT_WartPoczZmianaWTrakRokPodatk->Value(), !n.PITMIT_ZmienionaWartPocz->Empty(),
          s.PITMIT_PrzychWPoszczMiesiac->Wypelniony()};
}

}  // namespace

// ---------------------------------------------------------------------------
// The number of annexes

void TPITMIT_LacznaLiczbaPodmiot::DoCalculate() {
  TPFNumeryczne::DoCalculate();
  // A PIT-36L takes its annexes in a list of its own.
  if (TPIT36L* liniowy = PIT36LWezla(this)) {
    // With no list the count is left as it is. The return below comes either way, so a PIT-36L
    // never reaches the lookup of the other returns.
    if (liniowy->PIT36L_VaxoMIT != nullptr) SetValue(liniowy->PIT36L_VaxoMIT->Count());
    return;
  }
  TPITSkala* pit = PITSkalaWezla(this);
  if (pit == nullptr || pit->VaxoMIT == nullptr) return;
  // Spouses filing separately each hold their annexes in the first list.
  TFormSetQueries* set = FormSetOf(this);
  const bool osobno = set != nullptr && set->_RodzajRozliczenia() == rroMalzonkowOsobno;
  // In a joint return the spouse's annex (kdMal) counts list 2 and other annexes list 1. With two
  // annexes in list 1 and one in list 2, the spouse's annex therefore gets 1. For spouses filing
  // separately the same kdMal annex counts list 1.
  const int kolumna = osobno ? 1 : (KogoDanePrzodka(this) == kdMal ? 2 : 1);
  SetValue(pit->VaxoMIT->GetVaxoMIT(kolumna)->Count());
}

void TPITMIT_LacznaLiczbaPodmiot::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano łącznej liczby składanych załączników PIT/MIT.", {}});
}

TOwned<TError> TPITMIT_LacznaLiczbaPodmiot::ValueNotEqualMessage() {
  // An empty count gives no mismatch message, since DoCheckErrors already reports it as missing.
  if (Empty()) return nullptr;
  return NowyBladPozycji(errHigh,
                         "Podano liczbę składanych załączników PIT/MIT niezgodną z ilością "
                         "faktycznie załączonych.",
                         {});
}

// ---------------------------------------------------------------------------
// The assets

void TPITMIT_NazwSrodkTrw::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (!CheckAllErrors() || !Empty()) return;
  const TDaneSrodka d = DaneSrodka(*SrodekWezla(this));
  // The field is known to be empty here, so d.nazwa is left out of the test. An asset with nothing
  // given stays silent, while one with just a month's revenue gets this message and the one about
  // the initial value.
  if (d.wartosc || d.zmiana || d.zmieniona || d.przychod)
    AddErr(errLow, TUserMsg{"Nie podano nazwy środka trwałego pomimo podania innych danych "
                            "dotyczących tego środka trwałego.",
                            {}});
}

void TPITMIT_WartPoczSrodkTrw::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  if (!CheckAllErrors() || !Empty()) return;
  const TDaneSrodka d = DaneSrodka(*SrodekWezla(this));
  if (d.nazwa || d.zmiana || d.zmieniona || d.przychod)
    AddErr(errLow, TUserMsg{"Nie podano wartości początkowej środka trwałego pomimo podania "
                            "innych danych dotyczących tego środka trwałego.",
                            {}});
}

void TPITMIT_WartPoczZmianaWTrakRokPodatk::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  // This check and the one of the changed value mirror each other: a value without the tick is
  // reported here, a tick without the value there. At most one of them fires for an asset.
  if (!CheckAllErrors() || Value()) return;
  if (!SrodekWezla(this)->PITMIT_NazwIWartSrodkTrw->PITMIT_ZmienionaWartPocz->Empty())
    AddErr(errLow, TUserMsg{"Nie zaznaczono \"tak\" pomimo podania zmienionej wartości "
                            "początkowej.",
                            {}});
}

void TPITMIT_ZmienionaWartPocz::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  if (!CheckAllErrors() || !Empty()) return;
  if (SrodekWezla(this)->PITMIT_NazwIWartSrodkTrw->PITMIT_WartPoczZmianaWTrakRokPodatk->Value())
    AddErr(errLow, TUserMsg{"Nie podano zmienionej wartości początkowej pomimo zaznaczenia "
                            "\"tak\".",
                            {}});
}

void TPITMIT_NazwIWartSrodkTrw::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITMIT_NazwSrodkTrw = MakeNode<TPITMIT_NazwSrodkTrw>(this, "Nazwa środka trwałego");
  PITMIT_WartPoczSrodkTrw =
      MakeNode<TPITMIT_WartPoczSrodkTrw>(this, "Wartość początkowa środka trwałego");
  PITMIT_WartPoczZmianaWTrakRokPodatk = MakeNode<TPITMIT_WartPoczZmianaWTrakRokPodatk>(
      this, "Wartość początkowa zmieniła się w trakcie roku podatkowego");
  PITMIT_ZmienionaWartPocz =
      MakeNode<TPITMIT_ZmienionaWartPocz>(this, "Zmieniona wartość początkowa");
}

void TPITMIT_PrzychWPoszczMiesiac::InitializeChilds() {
  TFormNode::InitializeChilds();
  for (int m = 1; m <= 12; ++m)
    Przychod[m - 1] = MakeNode<TKwotaCNieujemna>(this, std::to_string(m));
}

bool TPITMIT_PrzychWPoszczMiesiac::Wypelniony() const {
  // Reads all twelve slots until one is filled, so InitializeChilds must have run first.
  for (TKwotaCNieujemna* p : Przychod)
    if (!p->Empty()) return true;
  return false;
}

void TPITMIT_InformOSrodkTrw::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITMIT_NazwIWartSrodkTrw =
      MakeNode<TPITMIT_NazwIWartSrodkTrw>(this, "Nazwa i wartość środka trwałego");
  PITMIT_PrzychWPoszczMiesiac =
      MakeNode<TPITMIT_PrzychWPoszczMiesiac>(this, "Przychód w poszczególnych miesiącach");
}

// ---------------------------------------------------------------------------
// The annex

void TPITMIT::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // The identifier field is a child of the identity block, so it can be set up only once that
  // block is made.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TRok_NowaAnaliza>(this, "Rok");
  PITMIT_LacznaLiczbaPodmiot =
      MakeNode<TPITMIT_LacznaLiczbaPodmiot>(this, "Łączna liczba składanych załączników PIT/MIT");
  // The loop goes over the addresses of the members, so each of the four pointers receives a node
  // of its own.
  for (TPITMIT_InformOSrodkTrw** s : {&PITMIT_InformOSrodkTrw1, &PITMIT_InformOSrodkTrw2,
                                      &PITMIT_InformOSrodkTrw3, &PITMIT_InformOSrodkTrw4})
    *s = MakeNode<TPITMIT_InformOSrodkTrw>(this, "Informacja o środkach trwałych");
}

TPITMIT_InformOSrodkTrw* TPITMIT::SrodekTrwaly(int n) const {
  switch (n) {
    case 1:
      return PITMIT_InformOSrodkTrw1;
    case 2:
      return PITMIT_InformOSrodkTrw2;
    case 3:
      return PITMIT_InformOSrodkTrw3;
    case 4:
      return PITMIT_InformOSrodkTrw4;
  }
  // Reached for any n outside 1 to 4, so a caller gets an exception and never a null asset for a
  // wrong number.
  throw vaxo::Exception("Nieznany środek trwały PIT/MIT");
}

}  // namespace calc
