#pragma once
// The access module of the accounting program's newer edition (Ledgora32):
// the only way into its database. Texts cross the boundary as UTF-8; an
// interface handed out through an out parameter comes with one reference,
// which the caller adopts. Slots that the program never calls stay in their
// places so that the order of the methods is the module's own.
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/e_filing.h"
#include "shared/interface.h"

namespace vaxo {

class ILastError : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void ErrorText(std::string* Text) noexcept = 0;
  virtual void ErrorSource(std::string* Text) noexcept = 0;
  virtual void ErrorOperation(std::string* Text) noexcept = 0;
  virtual void ErrorDetail(std::string* Text) noexcept = 0;
  virtual bool NoError() noexcept = 0;

 protected:
  ~ILastError() = default;
};

// One row of data: named fields, and the identifier of the data it links to.
class IDataQuery : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void Reserved3() noexcept = 0;
  virtual void Reserved4() noexcept = 0;
  virtual void SetDateFormat(std::string_view Format) noexcept = 0;
  virtual void Reserved6() noexcept = 0;
  virtual std::int32_t FieldCount() noexcept = 0;
  virtual void GetField(std::int32_t Index, std::string* Name, std::string* Value) noexcept = 0;
  virtual std::int32_t LinkedId() noexcept = 0;

 protected:
  ~IDataQuery() = default;
};

// A list: with the rows -1, -1 GetText gives every row as "id=caption".
class IListByQuery : public IDataQuery {
 public:
  using BaseInterface = IDataQuery;
  static constexpr GUID IID = GUID{};
  virtual void GetFilter(std::string* Text) noexcept = 0;
  virtual std::int32_t RowCount() noexcept = 0;
  virtual bool GetText(std::int32_t FirstRow, std::int32_t LastRow, std::string* Text) noexcept = 0;

 protected:
  ~IListByQuery() = default;
};

class IListByQueryByPodmiot : public IListByQuery {
 public:
  using BaseInterface = IListByQuery;
  static constexpr GUID IID = GUID{};
  virtual std::int32_t PodmiotId() noexcept = 0;

 protected:
  ~IListByQueryByPodmiot() = default;
};

class IPodatnicy : public IListByQuery {
 public:
  using BaseInterface = IListByQuery;
  static constexpr GUID IID = GUID{};

 protected:
  ~IPodatnicy() = default;
};

class IPracownicy : public IListByQueryByPodmiot {
 public:
  using BaseInterface = IListByQueryByPodmiot;
  static constexpr GUID IID = GUID{};

 protected:
  ~IPracownicy() = default;
};

class IMainIntf : public IInterface {
 public:
  static constexpr GUID IID = GUID{};
  virtual void GetLastError(ILastError** Error) noexcept = 0;
  virtual bool Connect(TWindowHandle Owner, std::string* ErrorText) noexcept = 0;
  virtual bool GetPodatnicy(std::string* Filter, std::int32_t Reserved,
                            IPodatnicy** List) noexcept = 0;
  virtual bool GetWarianty(std::int32_t PodatnikId, IListByQuery** List) noexcept = 0;
  virtual bool GetDanePodatnika(std::int32_t PodatnikId, std::int32_t WariantId,
                                IDataQuery** Data) noexcept = 0;
  virtual bool GetDaneDodatkowe(std::int32_t PodatnikId, std::int32_t WariantId,
                                IDataQuery** Data) noexcept = 0;
  virtual void Reserved9() noexcept = 0;
  virtual bool GetDanePowiazane(std::int32_t PodatnikId, std::int32_t WariantId,
                                std::int32_t FirstLinkedId, std::int32_t SecondLinkedId,
                                IDataQuery** Data) noexcept = 0;
  virtual bool GetPracownicy(std::int32_t PodatnikId, std::string* Filter, std::int32_t Reserved,
                             IPracownicy** List) noexcept = 0;
  virtual bool GetDanePracownika(std::int32_t PodatnikId, std::int32_t* PracownikId,
                                 std::int32_t Reserved, IDataQuery** Data) noexcept = 0;
  virtual bool GetDanePracownikaDodatkowe(std::int32_t PodatnikId, std::int32_t PracownikId,
                                          std::int32_t Reserved, IDataQuery** Data) noexcept = 0;

 protected:
  ~IMainIntf() = default;
};

// The module's entry point "GetMainIntf".
using TGetMainIntf = bool (*)(IMainIntf** MainIntf);

// The module's file name (".dll" on the original platform).
inline constexpr char kLDQDBAccessModule[] = "LDQDBAccess.so";

}  // namespace vaxo
