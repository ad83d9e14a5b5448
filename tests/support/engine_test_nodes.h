#pragma once
// Small node classes the engine tests build trees from: plain sections,
// stand-ins for forms, annexes and the set of forms (only their kind and
// change registration), a whose-data section, and an amount field whose
// calculation is a formula given by the test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"

namespace calc::test {

class TTestSection : public TFormNode {
  VAXO_NODE_CLASS(TTestSection, TFormNode)
 public:
  using TFormNode::TFormNode;
};

class TTestSubSection : public TTestSection {
  VAXO_NODE_CLASS(TTestSubSection, TTestSection)
 public:
  using TTestSection::TTestSection;
};

// Only the parts of a form the engine itself relies on.
class TTestForm : public TFormNode {
  VAXO_NODE_CLASS(TTestForm, TFormNode)
 public:
  TTestForm(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormNode(AParent, ACaption, AEnabled) {
    SetHasRegisterChanges(true);
  }
  TNodeKind NodeKind() const override { return TNodeKind::nkFormularz; }
};

class TTestAnnex : public TTestForm {
  VAXO_NODE_CLASS(TTestAnnex, TTestForm)
 public:
  using TTestForm::TTestForm;
  TNodeKind NodeKind() const override { return TNodeKind::nkZalacznik; }
};

class TTestSet : public TFormNode {
  VAXO_NODE_CLASS(TTestSet, TFormNode)
 public:
  TTestSet(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormNode(AParent, ACaption, AEnabled) {
    SetHasRegisterChanges(true);
  }
  TNodeKind NodeKind() const override { return TNodeKind::nkZestawFormularzy; }
  bool KomunikatyDanychIdentyfikacyjnychAktywne() override { return identification_messages; }
  bool identification_messages = false;
};

// A section of one person, answering IKogoDane.
class TTestKogoSection : public TFormNode, public IKogoDane {
  VAXO_NODE_CLASS(TTestKogoSection, TFormNode)
 public:
  TTestKogoSection(TFormNode* AParent, const std::string& ACaption, bool AEnabled = true)
      : TFormNode(AParent, ACaption, AEnabled) {}
  TKogoDane GetKogoDane() override { return kogo; }
  vaxo::HResult QueryInterface(const vaxo::GUID& iid, void** obj) override {
    return TFormNode::QueryInterface(iid, obj);
  }
  std::int32_t AddRef() override { return TFormNode::AddRef(); }
  std::int32_t Release() override { return TFormNode::Release(); }

  TKogoDane kogo = kdPod;

 protected:
  void* QueryOther(const vaxo::GUID& iid) override {
    return iid == IKogoDane::IID ? static_cast<IKogoDane*>(this) : nullptr;
  }
};

// An adding machine that only keeps its items.
class TFakeSumator : public TSumator {
 public:
  explicit TFakeSumator(TPoleFormularza* pPole) : TSumator(pPole) {}
  struct Item {
    Currency value;
    std::string description;
    bool calculated;
    int object_id;
  };
  int Count() const override { return static_cast<int>(items.size()); }
  bool NotCalculatedExist() const override {
    for (const Item& item : items)
      if (!item.calculated) return true;
    return false;
  }
  bool InUpdate() const override { return in_update; }
  void Clear() override {
    if (!in_update) items.clear();
  }
  void ClearCalculated(TFormNode*, int pObjectId) override {
    std::erase_if(items, [&](const Item& item) {
      return item.calculated && (pObjectId == 0 || item.object_id == pObjectId);
    });
  }
  std::string FirstDescription() const override {
    for (const Item& item : items)
      if (!item.description.empty()) return item.description;
    return {};
  }
  TSumatorItem* AddItem(const Variant& pValue, const std::string& pDescription, int pObjectId,
                        bool pCalculated) override {
    items.push_back({pValue.AsCurrency(), pDescription, pCalculated, pObjectId});
    return nullptr;
  }
  Currency Sum() const {
    Currency sum = 0;
    for (const Item& item : items) sum += item.value;
    return sum;
  }

  std::vector<Item> items;
  bool in_update = false;
};

// An amount in units of 1/10000 whose calculation runs `formula`.
class TTestKwota : public TPoleFormularza {
  VAXO_NODE_CLASS(TTestKwota, TPoleFormularza)
 public:
  using TPoleFormularza::TPoleFormularza;

  Currency Value() {
    NotifyRead();
    if (const auto* sumator = static_cast<TFakeSumator*>(Sumator());
        sumator != nullptr && sumator->Count() > 0)
      return sumator->Sum();
    return (States() & s_Enabled) != 0 ? value_ : 0;
  }
  Currency StoredValue() const { return value_; }
  void SetValue(Currency a) {
    WriteValueProtocol([&] { return a != value_; }, [&] { value_ = a; },
                       [&](const TWriteResult&) {
                         if (OnChange) OnChange(this, false, Variant::FromCurrency(value_));
                       });
  }

  Variant GetAsVariant() override {
    if (Empty()) return {};
    return Variant::FromCurrency(Value());
  }
  void SetAsVariant(const Variant& v) override {
    if (v.IsUnassigned())
      SetEmpty(true);
    else
      SetValue(v.AsCurrency());
  }
  // The text form: "ID=value", the value written like a variant.
  std::string GetAsText() override {
    return std::to_string(ID()) + "=" + (Empty() ? std::string() : CurrencyToText(value_));
  }
  void SetAsText(const std::string& text) override {
    TPoleFormularza::SetAsText(text);
    long double parsed = 0;
    if (text.empty()) {
      SetEmpty(true);
    } else if (TryTextToExtended(text, parsed)) {
      SetValue(ExtendedToCurrency(parsed));
    } else {
      SetValue(0);
      SetAddErrorBadFormat(true);
    }
  }
  bool GetNull() override { return (States() & s_Enabled) == 0 || value_ == 0; }
  void ResetToNullValue() override { value_ = 0; }
  std::string SynchroTypes() override { return synchro_key; }
  std::string GetContextData() override { return context_data; }
  // The check phase may run the calculation again with its writes ignored;
  // calc_count counts the calculation phase only, runs every run. Counting
  // asks the phase the way the engine does, which does not count as the
  // calculation asking.
  void DoCalculate() override {
    if (GlobalSettings().CalculationPhase()) ++calc_count;
    ++runs;
    if (formula) formula(*this);
  }
  void DoCheckErrors() override {
    ++check_count;
    TPoleFormularza::DoCheckErrors();
    if (check) check(*this);
  }
  TFakeSumator* FakeSumator() { return static_cast<TFakeSumator*>(Sumator()); }

  std::function<void(TTestKwota&)> formula;
  std::function<void(TTestKwota&)> check;
  std::string synchro_key;
  std::string context_data;
  int calc_count = 0;
  int check_count = 0;
  int runs = 0;

 protected:
  std::unique_ptr<TSumator> CreateSumator() override {
    return std::make_unique<TFakeSumator>(this);
  }

 private:
  Currency value_ = 0;
};

// A yes/no box, enough for the rules that ask whether something is chosen.
class TTestTakNie : public TTestKwota {
  VAXO_NODE_CLASS(TTestTakNie, TTestKwota)
 public:
  using TTestKwota::TTestKwota;
  bool NothingChosen() override { return StoredValue() == 0; }
};

// The sum of the fields' values, read by the node calculating now.
inline Currency Sum(std::initializer_list<TTestKwota*> fields) {
  Currency sum = 0;
  for (TTestKwota* field : fields) sum += field->Value();
  return sum;
}

// Owner of a test tree.
template <typename T = TTestSection>
struct TestTree {
  TOwned<T> root{MakeNode<T>(nullptr, "root")};
  TGlobalSettings& gs() { return root->GlobalSettings(); }
  T* operator->() { return root.get(); }
};

}  // namespace calc::test
