/*
 * Shows one person's record through IPodatnik by turning its fields into transfer items.
 * NewPodatnik makes a view with no items; Powiaz then lists the record's fields with PolaOsoby,
 * builds an item for each field present and swaps the whole array in. The getters only look items
 * up, so before Powiaz they answer empty pointers. The field list, the enum and the item array are
 * tied together by position alone. Items can be held by the program longer than the view, so they
 * are detached from the set whenever the view lets go of them.
 */
#include "calc/transfer/sets/taxpayer_view.h"

#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/items/typed_items.h"

namespace calc {

namespace {

// The field of the person's record behind each item of the view, in the
// order of TPolePodatnikaWidoku.
std::array<TPoleFormularza*, kPolaPodatnikaWidoku> PolaOsoby(TCalcPodatnik& p) {
  // The identification data and the three splits are dereferenced without a test, so the record
  // must have all four. Single fields inside them may be null, and Powiaz skips those.
  TDaneIdentyfikacyjnePodatnika& d = *p.DaneIdentyfikacyjne;
  TPodzialOdliczOdDochPrzychRazemPITWejsc& odl = *p.PodzialOdliczOdDochPrzychRazemPITWejsc;
  TPodzialSkladekZUSRazemPITWejsc& zus = *p.PodzialSkladekZUSRazemPITWejsc;
  TPodzialSkladekZdrowotnychRazemPITWejsc& zdr = *p.PodzialSkladekZdrowotnychRazemPITWejsc;
  // Position is the only link to the enum: p.UrzadSkarbowy is entry 14, counted from 0, and so is
  // ppUrzadSkarbowy. A swapped pair compiles and shows the wrong field. A missing entry compiles
  // too, as the array fills its end with nullptr and every later field moves up by one. The last
  // group has five entries, not four, because the health contributions also have a PIT36L part.
  return {
      d.NrIdent,
      d.Nazwisko,
      d.PierwszeImie,
      d.DataUrodzenia,
      d.Kraj,
      d.Wojewodztwo,
      d.Powiat,
      d.Gmina,
      d.Ulica,
      d.NrDomu,
      d.NrLokalu,
      d.Miejscowosc,
      d.KodPocztowy,
      d.Poczta,
      p.UrzadSkarbowy,
      p.Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków,
      d.PodatnikBezMalzonek,
      d.MalzonekZmarl,
      d.BrakWspolnMajatkow,
      d.KwotyTylkoNa36,
      odl.RazemKwOdliczenOdDochPrzychPITWejsc,
      odl.KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37,
      odl.KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28,
      odl.PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto,
      zus.RazemKwSkladekZUSPITWejsc,
      zus.KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
      zus.KwSkladekZUSPITWejscZTegoOdliczNaPIT28,
      zus.PodzialKwSkladekZUSPITWejscObliczAuto,
      zdr.RazemKwSkladekZdrowotnychPITWejsc,
      zdr.KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
      zdr.KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
      zdr.KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28,
      zdr.PodzialKwSkladekZdrowotnychPITWejscObliczAuto,
  };
}

template <typename I>
vaxo::IPtr<I> WidokPola(const TPodatnik& AWidok, TPolePodatnikaWidoku APole) noexcept {
  TDataTransferItem* item = AWidok.Item(APole);
  if (item == nullptr) return {};
  return vaxo::IPtr<vaxo::IDataTransferItem>(item->ItemInterface()).template As<I>();
}

// The concrete view: TPodatnik keeps the items, and this class adds only the IPodatnik getters
// that read them.
class TPodatnikObject final : public TInterfaceBinding<TPodatnik, vaxo::IPodatnik> {
 public:
  TPodatnikObject(const TPozResolver* ASet, vaxo::TKogoDanePIT Kogo, bool pAutoFree)
      : TInterfaceBinding(ASet, Kogo, pAutoFree) {}

  vaxo::IPodatnik* PodatnikInterface() noexcept override { return this; }

// Each use ties a getter to an interface and an enum value, and nothing checks that the three
// match. GetKraj, for example, reads ppKraj, which is slot 4, and converts that item to
// IDataTransferString.
#define VAXO_WIDOK_POLA(Getter, Intf, Pole) \
  vaxo::IPtr<vaxo::Intf> Getter() noexcept override { return WidokPola<vaxo::Intf>(*this, Pole); }

  VAXO_WIDOK_POLA(GetNrIdent, IDataTransferString, ppNrIdent)
  VAXO_WIDOK_POLA(GetNazwisko, IDataTransferString, ppNazwisko)
  VAXO_WIDOK_POLA(GetImie, IDataTransferString, ppImie)
  VAXO_WIDOK_POLA(GetDataUrodzenia, IDataTransferDate, ppDataUrodzenia)
  VAXO_WIDOK_POLA(GetKraj, IDataTransferString, ppKraj)
  VAXO_WIDOK_POLA(GetWojewodztwo, IDataTransferString, ppWojewodztwo)
  VAXO_WIDOK_POLA(GetPowiat, IDataTransferString, ppPowiat)
  VAXO_WIDOK_POLA(GetGmina, IDataTransferString, ppGmina)
  VAXO_WIDOK_POLA(GetUlica, IDataTransferString, ppUlica)
  VAXO_WIDOK_POLA(GetNrDomu, IDataTransferString, ppNrDomu)
  VAXO_WIDOK_POLA(GetNrLokalu, IDataTransferString, ppNrLokalu)
  VAXO_WIDOK_POLA(GetMiescowosc, IDataTransferString, ppMiescowosc)
  VAXO_WIDOK_POLA(GetKodPocztowy, IDataTransferString, ppKodPocztowy)
  VAXO_WIDOK_POLA(GetPoczta, IDataTransferString, ppPoczta)
  VAXO_WIDOK_POLA(GetUrzadSkarbowy, IDataTransferString, ppUrzadSkarbowy)
  VAXO_WIDOK_POLA(GetTen_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków, IDataTransferBool,
                  ppTenUrzadNaWspolnymRozliczeniu)
  VAXO_WIDOK_POLA(GetPodatnikBezMalzonka, IDataTransferBool, ppPodatnikBezMalzonka)
  VAXO_WIDOK_POLA(GetMalzonekZmarl, IDataTransferBool, ppMalzonekZmarl)
  VAXO_WIDOK_POLA(GetBrakWspolnMajatkow, IDataTransferBool, ppBrakWspolnMajatkow)
  VAXO_WIDOK_POLA(GetKwotyTylkoNa36, IDataTransferBool, ppKwotyTylkoNa36)
  VAXO_WIDOK_POLA(GetRazemKwOdliczenOdDochPrzychPITWejsc, IDataTransferCurr,
                  ppRazemKwOdliczenOdDochPrzychPITWejsc)
  VAXO_WIDOK_POLA(GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37, IDataTransferCurr,
                  ppKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37)
  VAXO_WIDOK_POLA(GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28, IDataTransferCurr,
                  ppKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28)
  VAXO_WIDOK_POLA(GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto, IDataTransferBool,
                  ppPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto)
  VAXO_WIDOK_POLA(GetRazemKwSkladekZUSPITWejsc, IDataTransferCurr, ppRazemKwSkladekZUSPITWejsc)
  VAXO_WIDOK_POLA(GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37, IDataTransferCurr,
                  ppKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37)
  VAXO_WIDOK_POLA(GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28, IDataTransferCurr,
                  ppKwSkladekZUSPITWejscZTegoOdliczNaPIT28)
  VAXO_WIDOK_POLA(GetPodzialKwSkladekZUSPITWejscObliczAuto, IDataTransferBool,
                  ppPodzialKwSkladekZUSPITWejscObliczAuto)
  VAXO_WIDOK_POLA(GetRazemKwSkladekZdrowotnychPITWejsc, IDataTransferCurr,
                  ppRazemKwSkladekZdrowotnychPITWejsc)
  VAXO_WIDOK_POLA(GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37, IDataTransferCurr,
                  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37)
  VAXO_WIDOK_POLA(GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L, IDataTransferCurr,
                  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L)
  VAXO_WIDOK_POLA(GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28, IDataTransferCurr,
                  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28)
  VAXO_WIDOK_POLA(GetPodzialKwSkladekZdrowotnychPITWejscObliczAuto, IDataTransferBool,
                  ppPodzialKwSkladekZdrowotnychPITWejscObliczAuto)
#undef VAXO_WIDOK_POLA
};

}  // namespace

// Any value other than kogo_malzonka is taken as the taxpayer. The item array starts out empty.
TPodatnik::TPodatnik(const TPozResolver* ASet, vaxo::TKogoDanePIT Kogo, bool pAutoFree)
    : FZestaw(ASet), FKogo(Kogo == vaxo::kogo_malzonka ? kdMal : kdPod) {
  SetAutoFree(pAutoFree);
}

// The new items are built completely in a local array before the old ones are touched, so if
// making one throws, the view keeps the items it had.
void TPodatnik::Powiaz(TZestawFormularzy* AZestaw) {
  std::array<TObjectRef<TDataTransferItem>, kPolaPodatnikaWidoku> items;
  // A missing collection, a collection without persons and a person not found all end the same
  // way: no new items are made, and the view is left empty once the old ones are dropped.
  TCalcPodatnik* osoba = AZestaw != nullptr && AZestaw->Podatnicy != nullptr
                             ? AZestaw->Podatnicy->GetPodatnik(FKogo)
                             : nullptr;
  if (osoba != nullptr) {
    const std::array<TPoleFormularza*, kPolaPodatnikaWidoku> pola = PolaOsoby(*osoba);
    for (std::size_t i = 0; i < pola.size(); ++i) {
      // The slot stays empty instead of being closed up, so the positions after it still match the
      // enum.
      if (pola[i] == nullptr) continue;
      TDataTransferItem* item = CreateDataTransferItemByPoleFormularza(pola[i]);
      // The reference is taken before the next call, so the item already has an owner if that call
      // throws.
      items[i] = TObjectRef<TDataTransferItem>(item);
      item->SetZestawInternal(FZestaw);
    }
  }
  // Done only after all the new items exist. The program may still hold an old item, which must no
  // longer point to the set once the view stops looking after it.
  for (TObjectRef<TDataTransferItem>& old : FItems)
    if (old) old->SetZestawInternal(nullptr);
  // The old references move into the local array and are released on return, when the view already
  // holds its new items.
  FItems.swap(items);
}

// An item may outlive the view if the program holds it, so its pointer to the set is cleared
// first. The order matters: after reset the item can no longer be reached from here.
void TPodatnik::BeforeDestruction() noexcept {
  for (TObjectRef<TDataTransferItem>& item : FItems) {
    if (item) item->SetZestawInternal(nullptr);
    item.reset();
  }
}

// The view comes back without items, and Powiaz has to be called before its getters give anything.
TPodatnik* NewPodatnik(const TPozResolver* ASet, vaxo::TKogoDanePIT Kogo, bool pAutoFree) {
  return NewTransferObject<TPodatnikObject>(ASet, Kogo, pAutoFree);
}

}  // namespace calc
