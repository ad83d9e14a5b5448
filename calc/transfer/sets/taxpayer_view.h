#pragma once
// TPodatnik: one person of a return (the taxpayer or the spouse) as the
// program sees it (IPodatnik). It holds one item per field of the person's
// record in the return's form collection: the identification data and
// address, the tax office and its joint-return switch, the person flags and
// the three splits of the input forms' deductions and contributions. The
// items belong to no form: their own set is the owning set. The set makes
// one view per person for its whole life; releasing a view never frees it.
#include <array>
#include <cstddef>

#include "calc/engine/form/whose_data.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_kinds.h"
#include "shared/data_transfer_set.h"

namespace calc {

class TZestawFormularzy;

// The items of a view, in the order of IPodatnik.
enum TPolePodatnikaWidoku : std::uint8_t {
  ppNrIdent,
  ppNazwisko,
  ppImie,
  ppDataUrodzenia,
  ppKraj,
  ppWojewodztwo,
  ppPowiat,
  ppGmina,
  ppUlica,
  ppNrDomu,
  ppNrLokalu,
  ppMiescowosc,
  ppKodPocztowy,
  ppPoczta,
  ppUrzadSkarbowy,
  ppTenUrzadNaWspolnymRozliczeniu,
  ppPodatnikBezMalzonka,
  ppMalzonekZmarl,
  ppBrakWspolnMajatkow,
  ppKwotyTylkoNa36,
  ppRazemKwOdliczenOdDochPrzychPITWejsc,
  ppKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37,
  ppKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28,
  ppPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto,
  ppRazemKwSkladekZUSPITWejsc,
  ppKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
  ppKwSkladekZUSPITWejscZTegoOdliczNaPIT28,
  ppPodzialKwSkladekZUSPITWejscObliczAuto,
  ppRazemKwSkladekZdrowotnychPITWejsc,
  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
  ppKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28,
  ppPodzialKwSkladekZdrowotnychPITWejscObliczAuto,
};
inline constexpr std::size_t kPolaPodatnikaWidoku = 33;

class TPodatnik : public TTransferInterfacedObject {
 public:
  // The object as IPodatnik (its binding answers).
  virtual vaxo::IPodatnik* PodatnikInterface() noexcept = 0;

  // The person: kdPod or kdMal.
  TKogoDane Kogo() const noexcept { return FKogo; }
  // The item of that field; nullptr before the view is bound and for a field
  // the year does not have.
  TDataTransferItem* Item(TPolePodatnikaWidoku APole) const noexcept { return FItems[APole].get(); }
  // Makes the items again over the person's record in AZestaw (nullptr: no
  // items). Items the program still holds keep showing what they showed
  // until that collection is freed.
  void Powiaz(TZestawFormularzy* AZestaw);

 protected:
  // ASet becomes every item's own set; the view is freed by its last release
  // only when pAutoFree.
  TPodatnik(const TPozResolver* ASet, vaxo::TKogoDanePIT Kogo, bool pAutoFree);
  void BeforeDestruction() noexcept override;

 private:
  const TPozResolver* FZestaw;
  TKogoDane FKogo;
  std::array<TObjectRef<TDataTransferItem>, kPolaPodatnikaWidoku> FItems;
};

// A new view of the person for the set ASet (count 0).
TPodatnik* NewPodatnik(const TPozResolver* ASet, vaxo::TKogoDanePIT Kogo, bool pAutoFree);

}  // namespace calc
