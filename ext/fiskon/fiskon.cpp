// The tax-office directory: the code and name of every tax office from the
// Ministry of Finance's schema of office codes, embedded at build time, and
// the name of each office's head derived from the office's name. The
// schema carries no bank accounts, so the lookups by account answer empty.
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fiskon_entries.h"
#include "shared/module_export.h"
#include "shared/polish_text.h"
#include "shared/resource_table.h"

namespace {

struct Office {
  std::string Kod, Nazwa, Naczelnik;
};

// "PIERWSZY URZĄD SKARBOWY W X" -> "NACZELNIK PIERWSZEGO URZĘDU SKARBOWEGO W X":
// the words before "URZĄD SKARBOWY" are adjectives, put in the genitive.
std::string HeadOf(const std::string& Nazwa) {
  static const std::string kUrzad = "URZĄD SKARBOWY";
  const std::size_t at = Nazwa.find(kUrzad);
  if (at == std::string::npos) return "NACZELNIK " + Nazwa;
  std::string head = "NACZELNIK ";
  std::string_view before(Nazwa.data(), at);
  while (!before.empty()) {
    const std::size_t blank = before.find(' ');
    std::string word(before.substr(0, blank));
    before = blank == std::string_view::npos ? std::string_view() : before.substr(blank + 1);
    if (word.empty()) continue;
    if (word.back() == 'Y')
      word.back() = 'E', word += "GO";
    else if (word.back() == 'I')
      word += "EGO";
    head += word + ' ';
  }
  return head + "URZĘDU SKARBOWEGO" + Nazwa.substr(at + kUrzad.size());
}

struct Directory {
  std::vector<Office> Offices;  // sorted by name
  std::vector<FiskonChoiceRow> Table;

  Directory() {
    const vaxo::ResourceEntry* xsd =
        vaxo::FindResource(vaxo::ModuleResources(), "KODYURZEDOWSKARBOWYCH_V4-0E_XSD");
    pugi::xml_document doc;
    if (xsd && doc.load_buffer(xsd->data, xsd->size)) {
      for (pugi::xpath_node n : doc.select_nodes("//*[local-name()='enumeration']")) {
        Office o;
        o.Kod = n.node().attribute("value").value();
        o.Nazwa = n.node().select_node(".//*[local-name()='documentation']").node().text().get();
        if (o.Kod.empty() || o.Nazwa.empty()) continue;
        o.Naczelnik = HeadOf(o.Nazwa);
        Offices.push_back(std::move(o));
      }
    }
    std::stable_sort(Offices.begin(), Offices.end(), [](const Office& a, const Office& b) {
      return vaxo::AnsiCompareText(a.Nazwa, b.Nazwa) < 0;
    });
    Table.push_back({"", "Urzędy skarbowe", {2, 0, 0}});
    for (const Office& o : Offices) Table.push_back({o.Nazwa.c_str(), o.Nazwa.c_str(), {0, 0, 0}});
  }
};

const Directory& Dir() {
  static const Directory d;
  return d;
}

void WriteText(const std::string& Text, char* Result, std::size_t Capacity, std::size_t* Length) {
  if (Length) *Length = Text.size();
  if (Result && Capacity > Text.size()) {
    std::memcpy(Result, Text.data(), Text.size());
    Result[Text.size()] = '\0';
  } else if (Result && Capacity > 0) {
    Result[0] = '\0';
  }
}

template <typename Match, typename Answer>
void Lookup(const char* Key, char* Result, std::size_t Capacity, std::size_t* Length, Match match,
            Answer answer) {
  std::string found;
  if (Key) {
    for (const Office& o : Dir().Offices)
      if (match(o, std::string_view(Key))) {
        found = answer(o);
        break;
      }
  }
  WriteText(found, Result, Capacity, Length);
}

bool Same(std::string_view a, std::string_view b) { return vaxo::AnsiSameText(a, b); }

}  // namespace

VAXO_EXPORT const FiskonChoiceRow* TabWyboru_USNazwaWS() noexcept {
  try {
    return Dir().Offices.empty() ? nullptr : Dir().Table.data();
  } catch (...) {
    return nullptr;
  }
}

VAXO_EXPORT std::int32_t ileRek_USNazwaWS() noexcept {
  try {
    return Dir().Offices.empty() ? 0 : static_cast<std::int32_t>(Dir().Table.size());
  } catch (...) {
    return 0;
  }
}

VAXO_EXPORT void DajNaczelnikaUSWgKontaWS(char* Result, std::size_t Capacity, std::size_t* Length,
                                          const char*) noexcept {
  // No public data of the offices' accounts is carried.
  WriteText(std::string(), Result, Capacity, Length);
}

VAXO_EXPORT void DajNaczelnikaUSWgKoduWS(char* Result, std::size_t Capacity, std::size_t* Length,
                                         const char* Kod) noexcept {
  try {
    Lookup(
        Kod, Result, Capacity, Length,
        [](const Office& o, std::string_view k) { return o.Kod == k; },
        [](const Office& o) { return o.Naczelnik; });
  } catch (...) {
    WriteText(std::string(), Result, Capacity, Length);
  }
}

VAXO_EXPORT void DajKontoUSWgNazwyWS(char* Result, std::size_t Capacity, std::size_t* Length,
                                     const char*) noexcept {
  WriteText(std::string(), Result, Capacity, Length);
}

// The field may hold the head's name or the office's own.
VAXO_EXPORT void DajKodUSWgNazwyNaczelnikaUSWS(char* Result, std::size_t Capacity,
                                               std::size_t* Length, const char* Nazwa) noexcept {
  try {
    Lookup(
        Nazwa, Result, Capacity, Length,
        [](const Office& o, std::string_view n) {
          return Same(o.Naczelnik, n) || Same(o.Nazwa, n);
        },
        [](const Office& o) { return o.Kod; });
  } catch (...) {
    WriteText(std::string(), Result, Capacity, Length);
  }
}
