// Stand-in of the accounting program's access module. Its "database" is the
// INI-style file LDQDB.ini in the module's own folder:
//   [blad_polaczenia] tekst=...           Connect fails with that text
//   [podatnicy]       id=caption          the taxpayers (id 1: the office)
//   [warianty_<id>]   variant=name
//   [dane_<id>_<variant>], [dodatkowe_<id>_<variant>],
//   [powiazane_<id>_<variant>_<first>_<second>]
//   [pracownicy_<id>] employee=name
//   [pracownik_<id>_<employee>], [pracownik_dodatkowe_<id>_<employee>]
// In a data section the line "!linked=<n>" gives LinkedId; every other line
// is a field. A query of a missing section fails and names it in the last
// error. The file is read again by every Connect.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shared/ldq_db_access.h"
#include "shared/module_export.h"
#include "shared/polish_text.h"

namespace {

using TLdqFields = std::vector<std::pair<std::string, std::string>>;

struct TLdqStandInData {
  std::map<std::string, TLdqFields> Sections;  // names in lower case
};

std::string LdqLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::filesystem::path LdqStandInFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LdqStandInFolder), &info) == 0 || info.dli_fname == nullptr)
    return {};
  return std::filesystem::path(info.dli_fname).parent_path();
}

TLdqStandInData LdqReadData() {
  TLdqStandInData data;
  std::ifstream in(LdqStandInFolder() / "LDQDB.ini", std::ios::binary);
  std::string line;
  TLdqFields* section = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = &data.Sections[LdqLower(line.substr(1, line.size() - 2))];
      continue;
    }
    const std::size_t eq = line.find('=');
    if (section == nullptr || eq == std::string::npos) continue;
    section->emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return data;
}

class TLdqLastError final : public vaxo::TInterfacedObject<vaxo::ILastError> {
 public:
  TLdqLastError(std::string text, std::string operation)
      : FText(std::move(text)), FOperation(std::move(operation)) {}
  void ErrorText(std::string* Text) noexcept override { *Text = FText; }
  void ErrorSource(std::string* Text) noexcept override { *Text = "LDQDBAccess"; }
  void ErrorOperation(std::string* Text) noexcept override { *Text = FOperation; }
  void ErrorDetail(std::string* Text) noexcept override { *Text = "dane testowe"; }
  bool NoError() noexcept override { return FText.empty(); }

 private:
  std::string FText, FOperation;
};

class TLdqList final : public vaxo::TInterfacedObject<vaxo::IPodatnicy, vaxo::IPracownicy> {
 public:
  TLdqList(TLdqFields rows, std::int32_t linked, std::string filter, std::int32_t podmiot)
      : FRows(std::move(rows)), FLinked(linked), FFilter(std::move(filter)), FPodmiot(podmiot) {}
  void Reserved3() noexcept override {}
  void Reserved4() noexcept override {}
  void SetDateFormat(std::string_view Format) noexcept override { FFormat = Format; }
  void Reserved6() noexcept override {}
  std::int32_t FieldCount() noexcept override { return static_cast<std::int32_t>(FRows.size()); }
  void GetField(std::int32_t Index, std::string* Name, std::string* Value) noexcept override {
    if (Index < 0 || Index >= FieldCount()) {
      Name->clear();
      Value->clear();
      return;
    }
    *Name = FRows[static_cast<std::size_t>(Index)].first;
    *Value = FRows[static_cast<std::size_t>(Index)].second;
  }
  std::int32_t LinkedId() noexcept override { return FLinked; }
  void GetFilter(std::string* Text) noexcept override { *Text = FFilter; }
  std::int32_t RowCount() noexcept override { return FieldCount(); }
  bool GetText(std::int32_t FirstRow, std::int32_t LastRow, std::string* Text) noexcept override {
    if (FirstRow != -1 || LastRow != -1) return false;
    Text->clear();
    for (const auto& [id, caption] : FRows) *Text += id + "=" + caption + "\r\n";
    return true;
  }
  std::int32_t PodmiotId() noexcept override { return FPodmiot; }

 private:
  TLdqFields FRows;
  std::int32_t FLinked;
  std::string FFilter;
  std::int32_t FPodmiot;
  std::string FFormat;
};

class TLdqMain final : public vaxo::TInterfacedObject<vaxo::IMainIntf> {
 public:
  void GetLastError(vaxo::ILastError** Error) noexcept override {
    *Error = vaxo::IPtr<vaxo::ILastError>(new TLdqLastError(FError, FOperation)).Detach();
  }
  bool Connect(vaxo::TWindowHandle, std::string* ErrorText) noexcept override {
    FData = LdqReadData();
    const auto it = FData.Sections.find("blad_polaczenia");
    if (it == FData.Sections.end() || it->second.empty()) {
      FConnected = true;
      return true;
    }
    FConnected = false;
    *ErrorText = it->second.front().second;
    return false;
  }
  bool GetPodatnicy(std::string* Filter, std::int32_t, vaxo::IPodatnicy** List) noexcept override {
    const TLdqFields* rows = Section("GetPodatnicy", "podatnicy");
    if (rows == nullptr) return false;
    *List = vaxo::IPtr<vaxo::IPodatnicy>(new TLdqList(Filtered(*rows, *Filter), 0, *Filter, 0))
                .Detach();
    return true;
  }
  bool GetWarianty(std::int32_t PodatnikId, vaxo::IListByQuery** List) noexcept override {
    const TLdqFields* rows = Section("GetWarianty", "warianty_" + std::to_string(PodatnikId));
    if (rows == nullptr) return false;
    *List = vaxo::IPtr<vaxo::IPodatnicy>(new TLdqList(*rows, 0, {}, PodatnikId)).Detach();
    return true;
  }
  bool GetDanePodatnika(std::int32_t PodatnikId, std::int32_t WariantId,
                        vaxo::IDataQuery** Data) noexcept override {
    return Query("GetDanePodatnika", "dane_" + Ids(PodatnikId, WariantId), Data);
  }
  bool GetDaneDodatkowe(std::int32_t PodatnikId, std::int32_t WariantId,
                        vaxo::IDataQuery** Data) noexcept override {
    return Query("GetDaneDodatkowe", "dodatkowe_" + Ids(PodatnikId, WariantId), Data);
  }
  void Reserved9() noexcept override {}
  bool GetDanePowiazane(std::int32_t PodatnikId, std::int32_t WariantId, std::int32_t First,
                        std::int32_t Second, vaxo::IDataQuery** Data) noexcept override {
    return Query("GetDanePowiazane",
                 "powiazane_" + Ids(PodatnikId, WariantId) + "_" + Ids(First, Second), Data);
  }
  bool GetPracownicy(std::int32_t PodatnikId, std::string* Filter, std::int32_t,
                     vaxo::IPracownicy** List) noexcept override {
    const TLdqFields* rows = Section("GetPracownicy", "pracownicy_" + std::to_string(PodatnikId));
    if (rows == nullptr) return false;
    *List = vaxo::IPtr<vaxo::IPracownicy>(
                new TLdqList(Filtered(*rows, *Filter), 0, *Filter, PodatnikId))
                .Detach();
    return true;
  }
  bool GetDanePracownika(std::int32_t PodatnikId, std::int32_t* PracownikId, std::int32_t,
                         vaxo::IDataQuery** Data) noexcept override {
    return Query("GetDanePracownika", "pracownik_" + Ids(PodatnikId, *PracownikId), Data);
  }
  bool GetDanePracownikaDodatkowe(std::int32_t PodatnikId, std::int32_t PracownikId, std::int32_t,
                                  vaxo::IDataQuery** Data) noexcept override {
    return Query("GetDanePracownikaDodatkowe",
                 "pracownik_dodatkowe_" + Ids(PodatnikId, PracownikId), Data);
  }

 private:
  static std::string Ids(std::int32_t a, std::int32_t b) {
    return std::to_string(a) + "_" + std::to_string(b);
  }
  static TLdqFields Filtered(const TLdqFields& rows, const std::string& filter) {
    if (filter.empty()) return rows;
    const std::string wanted = vaxo::AnsiUpperCase(filter);
    TLdqFields kept;
    for (const auto& row : rows)
      if (vaxo::AnsiUpperCase(row.second).find(wanted) != std::string::npos) kept.push_back(row);
    return kept;
  }
  const TLdqFields* Section(const char* operation, const std::string& name) {
    FOperation = operation;
    FError.clear();
    if (!FConnected) {
      FError = "Brak połączenia z bazą danych";
      return nullptr;
    }
    const auto it = FData.Sections.find(name);
    if (it == FData.Sections.end()) {
      FError = "Brak danych " + name;
      return nullptr;
    }
    return &it->second;
  }
  // The main data of a taxpayer or an employee must be there; the
  // additional and linked data may be missing and are then empty.
  bool Query(const char* operation, const std::string& name, vaxo::IDataQuery** Data) {
    static const TLdqFields kNone;
    const bool optional = name.rfind("dodatkowe_", 0) == 0 || name.rfind("powiazane_", 0) == 0 ||
                          name.rfind("pracownik_dodatkowe_", 0) == 0;
    const TLdqFields* rows = Section(operation, name);
    if (rows == nullptr && optional && FConnected) {
      FError.clear();
      rows = &kNone;
    }
    if (rows == nullptr) return false;
    TLdqFields fields;
    std::int32_t linked = 0;
    for (const auto& [key, value] : *rows) {
      if (key == "!linked")
        linked = std::atoi(value.c_str());
      else
        fields.emplace_back(key, value);
    }
    *Data = vaxo::IPtr<vaxo::IPodatnicy>(new TLdqList(std::move(fields), linked, {}, 0)).Detach();
    return true;
  }

  TLdqStandInData FData;
  bool FConnected = false;
  std::string FError, FOperation;
};

}  // namespace

VAXO_EXPORT bool GetMainIntf(vaxo::IMainIntf** MainIntf) noexcept {
  if (MainIntf == nullptr) return false;
  *MainIntf = vaxo::IPtr<vaxo::IMainIntf>(new TLdqMain).Detach();
  return true;
}
