// Fuzzing of the library's interface as a confused caller drives it: sets of
// any settlement kind, forms asked for by every getter with any person and
// index, writes of any type into any item (empty texts, NaN, the extreme
// amounts), locks, adding-machine rows, calculations, kind switches,
// removals, forms used after their set is gone, and saving and loading the
// return. Every call must answer with a result code; nothing else may
// happen. The input is read as a program of one-byte operations with their
// arguments.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "fuzz/support/library_tables.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"

namespace {

using vaxo::IPtr;

class Wejscie {
 public:
  Wejscie(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  bool Koniec() const { return FPos >= FSize; }
  std::uint8_t Bajt() { return FPos < FSize ? FData[FPos++] : 0; }
  std::int64_t Liczba64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | Bajt();
    return static_cast<std::int64_t>(v);
  }
  std::int32_t Liczba32() { return static_cast<std::int32_t>(Liczba64() >> 32); }
  double Rzeczywista() {
    switch (Bajt() % 6) {
      case 0:
        return std::numeric_limits<double>::quiet_NaN();
      case 1:
        return std::numeric_limits<double>::infinity();
      case 2:
        return 1e300;
      case 3:
        return -43101.5;
      default: {
        const std::int64_t bits = Liczba64();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
      }
    }
  }
  std::string Tekst() {
    const std::size_t n = Bajt() % 24;
    std::string text;
    for (std::size_t i = 0; i < n && !Koniec(); ++i) text.push_back(static_cast<char>(Bajt()));
    return text;
  }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

vaxo::TKogoDanePIT Kogo(Wejscie& in) {
  return in.Bajt() % 2 == 0 ? vaxo::kogo_podatnika : vaxo::kogo_malzonka;
}

vaxo::TDataTransfer_RodzajRozliczenia Rodzaj(Wejscie& in) {
  return static_cast<vaxo::TDataTransfer_RodzajRozliczenia>(in.Bajt() % 5);
}

struct Stan {
  calc::TDataTransferSet* impl = nullptr;
  IPtr<vaxo::IDataTransferSet> set;
  std::vector<IPtr<vaxo::IDataTransferForm>> forms;

  void Nowy(vaxo::TDataTransfer_RodzajRozliczenia kind) {
    impl = calc::NewDataTransferSet(kind);
    set = IPtr<vaxo::IDataTransferSet>(impl->DataTransferSetIntf());
  }
  void Zachowaj(vaxo::IDataTransferForm* form) {
    if (form == nullptr) return;
    if (forms.size() >= 24) forms.erase(forms.begin());
    forms.emplace_back(form);
  }
  vaxo::IDataTransferForm* Formularz(Wejscie& in) const {
    if (forms.empty()) return nullptr;
    return forms[in.Bajt() % forms.size()].get();
  }
};

void Pobierz(Stan& s, Wejscie& in) {
  if (!s.set) return;
  const vaxo::TKogoDanePIT kogo = Kogo(in);
  const bool create = in.Bajt() % 4 != 0;
  const std::int32_t index = static_cast<std::int8_t>(in.Bajt()) % 4;
  switch (in.Bajt() % 10) {
    case 0: {
      IPtr<vaxo::IDataTransferPITSkala> pit;
      s.set->GetPITSkala(kogo, create, static_cast<vaxo::TPITSkalaRodzajPowiazan>(in.Bajt() % 3),
                         &pit);
      s.Zachowaj(pit.get());
      break;
    }
    case 1: {
      IPtr<vaxo::IDataTransferPIT11> f;
      s.set->GetPIT11_24(kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    case 2: {
      IPtr<vaxo::IDataTransferPIT11> f;
      s.set->GetPIT11_23(kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    case 3: {
      IPtr<vaxo::IDataTransferPIT8C> f;
      s.set->GetPIT8C_9(kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    case 4: {
      IPtr<vaxo::IDataTransferPIT40A11A> f;
      s.set->GetPIT40A11A_19(kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    case 5: {
      IPtr<vaxo::IDataTransferPITR> f;
      s.set->GetPITR_19(kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    case 6: {
      IPtr<vaxo::IDataTransferForm> f;
      s.set->GetPIT(static_cast<vaxo::TVaxo>(in.Bajt() % 40), kogo, index, create, &f);
      s.Zachowaj(f.get());
      break;
    }
    default: {
      // An annex of a PIT-36/PIT-37 held by the caller.
      IPtr<vaxo::IDataTransferPITSkala> pit;
      s.set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &pit);
      if (!pit) break;
      if (in.Bajt() % 2 == 0) {
        IPtr<vaxo::IDataTransferPITO> o;
        pit->GetDataTransferPITO(index, create, &o);
        s.Zachowaj(o.get());
      } else {
        IPtr<vaxo::IDataTransferPITD> d;
        pit->GetDataTransferPITD(index, create, &d);
        s.Zachowaj(d.get());
      }
      break;
    }
  }
}

void Pisz(Stan& s, Wejscie& in) {
  vaxo::IDataTransferForm* form = s.Formularz(in);
  if (form == nullptr || form->ItemCount() == 0) return;
  const std::int32_t at = static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(in.Bajt()) << 8 | in.Bajt()) % form->ItemCount());
  IPtr<vaxo::IDataTransferItem> item = form->GetItem(at);
  if (!item) return;
  switch (in.Bajt() % 14) {
    case 0:
      item->SetAsCurr(in.Liczba64());
      break;
    case 1:
      item->SetAsInt(in.Liczba32());
      break;
    case 2:
      item->SetAsFloat(in.Rzeczywista());
      break;
    case 3:
      item->SetAsDate(in.Rzeczywista());
      break;
    case 4:
      item->SetAsBool(in.Bajt() % 2 != 0);
      break;
    case 5:
      item->SetAsString(in.Tekst());
      break;
    case 6:
      item->SetAsText(in.Tekst());
      break;
    case 7:
      item->SetIsEmpty(in.Bajt() % 2 != 0);
      break;
    case 8:
      item->SetCalcLockByUser(in.Bajt() % 2 != 0);
      break;
    case 9:
      item->SetCalcLock(in.Bajt() % 2 != 0);
      break;
    case 10:
      item->SetImputValue(in.Tekst());
      break;
    case 11: {
      IPtr<vaxo::IDataTransferSumator> sumator;
      if (item->GetDataTransferSumator(&sumator) != vaxo::S_OK || !sumator) break;
      const int rows = in.Bajt() % 4;
      for (int i = 0; i < rows; ++i) sumator->Add(in.Tekst(), in.Tekst(), in.Bajt() % 2 != 0);
      sumator->StoreToItem();
      if (in.Bajt() % 3 == 0) sumator->Clear();
      break;
    }
    case 12:
      item->SetSumatorObliczeniowki(in.Tekst());
      break;
    default: {
      std::string text;
      item->GetAsString(&text);
      vaxo::Currency c = 0;
      item->GetAsCurr(&c);
      long double f = 0;
      item->GetAsFloat(&f);
      for (std::int32_t i = 0; i < item->ErrorCount(); ++i) {
        IPtr<vaxo::IDataTransferError> error;
        if (item->GetError(i, &error) == vaxo::S_OK && error) static_cast<void>(error->GetText());
      }
      break;
    }
  }
}

// Saves the return and loads it into a new set as the program would.
void ZapiszIWczytaj(Stan& s, Wejscie& in) {
  if (!s.set || s.impl->Zestaw() == nullptr) return;
  std::string text;
  try {
    text = calc::SaveToXmlText(*s.impl->Zestaw());
  } catch (const vaxo::Exception&) {
    return;
  }
  const vaxo::TDataTransfer_RodzajRozliczenia kind = Rodzaj(in);
  Stan nowy;
  nowy.Nowy(kind);
  nowy.set->SetLoadingData(true);
  try {
    calc::LoadFromXmlText(*nowy.impl->Zestaw(), text);
  } catch (const vaxo::Exception&) {
  }
  nowy.set->SetLoadingData(false);
  nowy.set->UpdateCalculations();
  // The old forms stay in the caller's hands after their set is replaced.
  s.set = nowy.set;
  s.impl = nowy.impl;
}

// Loads a saved return given in the input (three bytes of length, high
// first, then the text) into a new set, as the program opens a file.
void Wczytaj(Stan& s, Wejscie& in) {
  std::size_t length = 0;
  for (int i = 0; i < 3; ++i) length = length << 8 | in.Bajt();
  std::string text;
  for (std::size_t i = 0; i < length && !in.Koniec(); ++i)
    text.push_back(static_cast<char>(in.Bajt()));
  Stan nowy;
  nowy.Nowy(Rodzaj(in));
  nowy.set->SetLoadingData(true);
  try {
    calc::LoadFromXmlText(*nowy.impl->Zestaw(), text);
  } catch (const vaxo::Exception&) {
  }
  nowy.set->SetLoadingData(false);
  s.set = nowy.set;
  s.impl = nowy.impl;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::BuildLibraryTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Wejscie in(data, size);
  Stan s;
  s.Nowy(Rodzaj(in));
  int steps = 0;
  while (!in.Koniec() && ++steps < 200) {
    switch (in.Bajt() % 13) {
      case 0:
      case 1:
      case 2:
        Pobierz(s, in);
        break;
      case 3:
      case 4:
      case 5:
        Pisz(s, in);
        break;
      case 6:
        if (s.set) s.set->UpdateCalculations();
        break;
      case 7:
        if (s.set) s.set->SetRodzajRozliczenia(Rodzaj(in));
        break;
      case 8:
        if (s.set) s.set->RemoveForm(s.Formularz(in), in.Bajt() % 2 != 0);
        break;
      case 9:
        // The caller lets go of a form, or of the whole set while keeping
        // its forms.
        if (in.Bajt() % 2 == 0 && !s.forms.empty())
          s.forms.erase(s.forms.begin() + in.Bajt() % s.forms.size());
        else
          s.set.reset();
        if (!s.set) s.Nowy(Rodzaj(in));
        break;
      case 10:
        ZapiszIWczytaj(s, in);
        break;
      case 11:
        Wczytaj(s, in);
        break;
      default:
        if (s.set) {
          s.set->SetCheckAllErrors(in.Bajt() % 2 != 0);
          s.set->SetLoadingData(in.Bajt() % 2 != 0);
          for (std::int32_t i = 0; i < s.set->ErrorCount(); ++i) {
            IPtr<vaxo::IDataTransferError> error;
            s.set->GetError(i, &error);
          }
        }
        break;
    }
  }
  if (s.set) {
    s.set->SetLoadingData(false);
    s.set->UpdateCalculations();
  }
  return 0;
}
