/*
 * Decides whether an outside module can serve, and routes code list and receipt requests to it or
 * to the built-in fallback. The shared state behind StanModuluUPO holds the source of entries, the
 * verdict on it and the two cached code lists. A new binding first passes ModulUzywalny, which
 * asks the module for its form symbol; UstawZrodloModuluUPO clears verdict and caches, so the next
 * request starts over.
 */
#include "calc/transfer/upo/upo_outside_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "calc/transfer/upo/upo_receipt.h"
#include "shared/module_loader.h"
#include "shared/resource_table.h"

namespace vaxo {
// The library file's resources; absent where the core is linked without them
// (the tests).
__attribute__((weak)) const ResourceTable& ModuleResources();
}  // namespace vaxo

namespace calc {

namespace {

// The module file beside the library's own file, loaded on first use.
class TPlikModuluUPO final : public TZrodloModuluUPO {
 public:
  void* Wejscie(const char* ANazwa) override {
    if (!FZaladowany) {
      // Set before the attempt, so a load that fails is not tried again on later calls.
      FZaladowany = true;
      const std::string folder = FolderBiblioteki();
      if (!folder.empty()) FModul.Load(folder + "/Kvitor.so");
    }
    return FModul.Loaded() ? FModul.Symbol(ANazwa) : nullptr;
  }

 private:
  static std::string FolderBiblioteki() {
    Dl_info info{};
    // Passing the address of this very function makes dladdr report the file this code is linked
    // into.
    if (dladdr(reinterpret_cast<void*>(&FolderBiblioteki), &info) == 0 || info.dli_fname == nullptr)
      return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
  }

  bool FZaladowany = false;
  vaxo::Module FModul;
};

struct TStanModuluUPO {
  TPlikModuluUPO Plik;
  TZrodloModuluUPO* Zrodlo = nullptr;  // a test's stand-in
  bool Zapytany = false;
  bool Uzywalny = false;
  std::optional<std::string> Kody3;
  std::optional<std::string> Kody4;

  TZrodloModuluUPO& Aktualne() { return Zrodlo != nullptr ? *Zrodlo : Plik; }
};

TStanModuluUPO& StanModuluUPO() {
  static TStanModuluUPO stan;
  return stan;
}

bool ModulUzywalny() {
  TStanModuluUPO& stan = StanModuluUPO();
  if (!stan.Zapytany) {
    stan.Zapytany = true;
    auto symbol = reinterpret_cast<SymbolUPOAFunc>(stan.Aktualne().Wejscie("SymbolUPOA"));
    std::string text;
    // The entry must exist, deliver its text and name a form that is new enough, tested in that
    // order. A failure at any step leaves false, which is kept until the source is changed.
    stan.Uzywalny = symbol != nullptr && TekstModuluUPO(symbol, text) && SymbolUPOAUzywalny(text);
  }
  return stan.Uzywalny;
}

// The resource of that name (the embedded file's name as a fallback); empty
// when the library carries neither.
std::string ZasobKodowUrzedow(std::string_view ANazwa, std::string_view ANazwaPliku) {
  // An undefined weak symbol has a null address, so this test must come before the call.
  if (&vaxo::ModuleResources == nullptr) return {};
  const vaxo::ResourceTable& table = vaxo::ModuleResources();
  const vaxo::ResourceEntry* entry = vaxo::FindResource(table, ANazwa);
  if (entry == nullptr) entry = vaxo::FindResource(table, ANazwaPliku);
  if (entry == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(entry->data), entry->size);
}

const std::string& KodyUrzedowZeZrodla(std::optional<std::string>& ACache, const char* AWejscie,
                                       std::string_view AZasob, std::string_view APlik) {
  if (!ACache) {
    std::string text;
    void* entry = nullptr;
    if (!(BindOutsideUPOModule(entry, AWejscie) &&
          TekstModuluUPO(reinterpret_cast<DajKodyUrzedowSkarbowychFunc>(entry), text)))
      text = ZasobKodowUrzedow(AZasob, APlik);
    // An empty text is cached too, so a failed lookup is not repeated. The returned reference
    // points into the cache and is no longer valid after UstawZrodloModuluUPO resets it.
    ACache = std::move(text);
  }
  return *ACache;
}

}  // namespace

// Compares character by character: "UPOA_4" and "UPOA_5" pass, "UPOA_3" and an empty symbol do
// not.
bool SymbolUPOAUzywalny(std::string_view ASymbol) { return ASymbol >= std::string_view("UPOA_4"); }

bool TekstModuluUPO(DajKodyUrzedowSkarbowychFunc AEntry, std::string& AText) {
  if (AEntry == nullptr) return false;
  std::vector<char> buffer(256);
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::size_t length = 0;
    if (AEntry(buffer.data(), buffer.size(), &length) != kVaxoOk) return false;
    // For a text of 300 characters the first call offers 256 bytes and learns the length, the
    // buffer grows to 301 and the second call fits. A length equal to the capacity also means
    // another round; after four rounds the read fails and AText is untouched.
    if (length < buffer.size()) {
      AText.assign(buffer.data(), length);
      return true;
    }
    buffer.resize(length + 1);
  }
  return false;
}

bool BindOutsideUPOModule(void*& Entry, const char* EntryName) {
  if (Entry != nullptr) return true;
  if (!ModulUzywalny()) return false;
  Entry = StanModuluUPO().Aktualne().Wejscie(EntryName);
  return Entry != nullptr;
}

void UstawZrodloModuluUPO(TZrodloModuluUPO* AZrodlo) {
  TStanModuluUPO& stan = StanModuluUPO();
  // Only the pointer is kept, so the source must live as long as it is set here.
  stan.Zrodlo = AZrodlo;
  stan.Zapytany = false;
  stan.Uzywalny = false;
  stan.Kody3.reset();
  stan.Kody4.reset();
}

const std::string& KodyUrzedowSkarbowych_v3() {
  return KodyUrzedowZeZrodla(StanModuluUPO().Kody3, "DajKodyUrzedowSkarbowych_v3_0",
                             "KodyUrzedowSkarbowych_v3_0E_xsd", "KodyUrzedowSkarbowych_v3-0E_xsd");
}

const std::string& KodyUrzedowSkarbowych_v4() {
  return KodyUrzedowZeZrodla(StanModuluUPO().Kody4, "DajKodyUrzedowSkarbowych_v4_0",
                             "KodyUrzedowSkarbowych_v4_0E_xsd", "KodyUrzedowSkarbowych_v4-0E_xsd");
}

bool FillUPOFields(vaxo::TStringList& List, std::string_view XML, std::string_view UPO,
                   std::string_view Codes, std::string_view Separator, bool ConvertNames) {
  void* entry = nullptr;
  // Once the entry binds, the module's outcome is final: an error, or a text that does not fit
  // within four calls, returns false with List untouched and without turning to ReadUPOXml.
  if (BindOutsideUPOModule(entry, "WypelnijUPO_p1")) {
    const auto reader = reinterpret_cast<WypelnijUPO_p1Func>(entry);
    // The entry takes C strings and a string_view need not end in a zero byte, so it gets
    // terminated copies.
    const std::string xml(XML), upo(UPO), codes(Codes), separator(Separator);
    std::uint8_t answer = 0;
    std::string text;
    std::vector<char> buffer(4096);
    for (int attempt = 0; attempt < 4; ++attempt) {
      std::size_t length = 0;
      if (reader(buffer.data(), buffer.size(), &length, xml.c_str(), upo.c_str(), codes.c_str(),
                 separator.c_str(), ConvertNames ? 1 : 0, &answer) != kVaxoOk)
        return false;
      if (length < buffer.size()) {
        text.assign(buffer.data(), length);
        List.SetText(text);
        return answer != 0;
      }
      buffer.resize(length + 1);
    }
    return false;
  }
  return ReadUPOXml(List, XML, UPO, Codes, Separator, ConvertNames);
}

}  // namespace calc
