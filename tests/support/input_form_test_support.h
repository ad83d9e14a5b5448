#pragma once
// A set of forms for the tests of the information returns (PIT-11, PIT-8C,
// PIT-40A/11A, PIT-R), and the messages a branch of it carries after a
// calculation.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"

namespace calc::test::wejsciowe {

// An amount given in grosze: Grosze(11125) is 111,25 zł.
constexpr Currency Grosze(std::int64_t pGrosze) { return pGrosze * 100; }

// The amount of a position; nullopt while it is empty.
inline std::optional<Currency> Kwota(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// One message of a node.
struct Komunikat {
  const TFormNode* node;
  TErrorWeight waga;
  std::string tekst;
  friend bool operator==(const Komunikat&, const Komunikat&) = default;
  friend void PrintTo(const Komunikat& k, std::ostream* os) {
    *os << "{" << (k.node != nullptr ? std::string(k.node->ClassName()) : "null") << "#"
        << (k.node != nullptr ? k.node->ID() : 0) << ", " << int(k.waga) << ", \"" << k.tekst
        << "\"}";
  }
};

// The messages of every node of the branch, in tree order (a node's own
// before its children's).
inline void ZbierzKomunikaty(TFormNode* pNode, std::vector<Komunikat>& vList) {
  for (int i = 0; i < pNode->ErrorCount(); ++i) {
    const TError* error = pNode->Errors()->GetError(i);
    vList.push_back({pNode, error->Weight(), error->Text()});
  }
  for (TFormNode* child : pNode->Childs()) ZbierzKomunikaty(child, vList);
}

inline std::vector<Komunikat> Komunikaty(TFormNode* pNode) {
  std::vector<Komunikat> list;
  ZbierzKomunikaty(pNode, list);
  return list;
}

// The texts of the node's own messages.
inline std::vector<std::string> Teksty(TFormNode* pNode) {
  std::vector<std::string> texts;
  for (int i = 0; i < pNode->ErrorCount(); ++i)
    texts.push_back(pNode->Errors()->GetError(i)->Text());
  return texts;
}

// The owner of a set of forms.
struct Zestaw {
  explicit Zestaw(TEnumRodzajRozliczenia pRodzaj) : set(TZestawFormularzy::Create(pRodzaj)) {}
  TZestawFormularzy* operator->() const { return set.get(); }
  TZestawFormularzy& operator*() const { return *set; }

  // A form of the library's model for the person, as the program adds it.
  template <typename T>
  T* Dodaj(TKogoDane pKogo) {
    auto* form = static_cast<T*>(set->AddForm(FormularzKogoDataClass<T>(), pKogo));
    EXPECT_NE(form, nullptr) << set->LastErrorMessage();
    return form;
  }
  void Licz() const { set->GlobalSettings().PerformCalculations(); }
  void PelneSprawdzenie(bool pWlaczone) const { set->SetCheckAllErrors(pWlaczone); }

  TOwned<TZestawFormularzy> set;
};

}  // namespace calc::test::wejsciowe
