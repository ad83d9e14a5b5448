#pragma once
// The outside address dictionary as the calculation library reads it: the
// dictionary hands out tables by kind, and the table of tax offices is walked
// record by record. The dictionary is an optional outside component; the
// program only passes its interface on (the library's export ExternalTables).
//
// Layout. The library calls these operations by their place in the virtual
// table, so the places are the contract: QueryInterface, AddRef and Release
// are 0-2, and every operation below states its place. The places the library
// does not use are reserved; they answer E_NOTIMPL unless a dictionary
// overrides them. Never reorder, insert or remove an operation. Texts are
// UTF-8 (the rules of data_transfer_types.h apply); a failing operation
// answers an HResult other than S_OK.
#include <cstdint>
#include <string>

#include "shared/data_transfer_types.h"
#include "shared/interface.h"

namespace vaxo {

inline constexpr HResult E_NOTIMPL = static_cast<HResult>(0x80004001u);

// One table of the dictionary, with a current record.
class IAdrDictTable : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{E3B721D6-A9A1-4CE4-B069-054DF3931698}");
  virtual HResult Reserved3() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved4() noexcept { return E_NOTIMPL; }
  // 5: the number of records.
  virtual std::int32_t RecordCount() noexcept = 0;
  virtual HResult Reserved6() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved7() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved8() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved9() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved10() noexcept { return E_NOTIMPL; }
  // 11: past the last record.
  virtual bool Eof() noexcept = 0;
  // 12: to the first record; 13: to the next one.
  virtual HResult First() noexcept = 0;
  virtual HResult Next() noexcept = 0;
  virtual HResult Reserved14() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved15() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved16() noexcept { return E_NOTIMPL; }
  // 17-22: the tax office of the current record: its address or name text,
  // its name, the title of its head, street, postal code and town.
  virtual HResult Adres(std::string* Result) noexcept = 0;
  virtual HResult Nazwa(std::string* Result) noexcept = 0;
  virtual HResult Naczelnik(std::string* Result) noexcept = 0;
  virtual HResult Ulica(std::string* Result) noexcept = 0;
  virtual HResult KodPoczt(std::string* Result) noexcept = 0;
  virtual HResult Miasto(std::string* Result) noexcept = 0;
  virtual HResult Reserved23() noexcept { return E_NOTIMPL; }
  // 24: the base account the missing accounts are built from.
  virtual HResult RachDoch(std::string* Result) noexcept = 0;
  virtual HResult Reserved25() noexcept { return E_NOTIMPL; }
  // 26-33: the accounts by kind of tax.
  virtual HResult RachPit(std::string* Result) noexcept = 0;
  virtual HResult RachPitStd(std::string* Result) noexcept = 0;
  virtual HResult RachCit(std::string* Result) noexcept = 0;
  virtual HResult RachVat(std::string* Result) noexcept = 0;
  virtual HResult RachVatUe(std::string* Result) noexcept = 0;
  virtual HResult RachViuVin(std::string* Result) noexcept = 0;
  virtual HResult RachDoch1(std::string* Result) noexcept = 0;
  virtual HResult RachInD(std::string* Result) noexcept = 0;

 protected:
  ~IAdrDictTable() = default;
};

// The kind of table of the tax offices.
inline constexpr std::uint8_t kAdrDictTabelaUrzedowSkarbowych = 1;

class IAdrDictIntf : public IInterface {
 public:
  static constexpr GUID IID = MakeGUID("{63D52392-57A6-4BFC-84A4-7FBB34BB165E}");
  virtual HResult Reserved3() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved4() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved5() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved6() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved7() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved8() noexcept { return E_NOTIMPL; }
  virtual HResult Reserved9() noexcept { return E_NOTIMPL; }
  // 10: the table of a kind (the library passes 0 for the three further
  // arguments); an empty result when the dictionary has no such table.
  virtual HResult GetTable(std::uint8_t Kind, std::int32_t Arg1, std::int32_t Arg2,
                           std::int32_t Arg3, IPtr<IAdrDictTable>* Result) noexcept = 0;

 protected:
  ~IAdrDictIntf() = default;
};

}  // namespace vaxo
