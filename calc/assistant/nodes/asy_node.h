#pragma once
// The nodes of the assistant proper: every one has a message list, a text
// identifier and the passes in which the whole tree takes part (reading the
// forms back, emptying and writing the fields it feeds, rebuilding the
// messages) and states the settlement kind and the kind of scale return
// its answers demand.
#include <array>
#include <cstdint>
#include <string>

#include "calc/assistant/nodes/sys_node.h"
#include "calc/engine/form/whose_data.h"
#include "calc/engine/set/form_set_queries.h"
#include "shared/data_transfer_kinds.h"

namespace calc::assistant {

class TAsystent;
class THZestaw;
class TUserMessages;

class TAsyNode : public TSysNode {
 public:
  const std::string& TextId() const noexcept { return FTextId; }
  bool Initialized() const noexcept { return FInitialized; }
  // Once on, the node and every node below it stay initialised.
  void SetInitialized(bool Value);
  TUserMessages* UserMessageCls() const noexcept { return FUserMessages; }

  // The demands of the node's children, from the last child to the first.
  virtual TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue);
  virtual vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                          vaxo::TPITSkalaRodzajPowiazan pValue);
  // Over the sub-nodes only (the message list is none); true for a node
  // without them.
  bool DeepEmpty() override;
  bool DeepNull() override;
  bool DeepNullNotResultFields() override;

  // Read the forms back into the answers.
  virtual void Update();
  // Empty the form fields the node feeds.
  virtual void ClearForms();
  // Write the answers into the forms.
  virtual void UpdateForms();
  virtual void ClearUserMessages();
  virtual void CheckErrors();
  // Lets the tree go of the node.
  virtual void Delete();

 protected:
  TAsyNode(TSysNode* pParent, bool pAutoFree, std::string pTextId);
  // A parent that takes a deleted child out of the tree at once answers
  // true; any other keeps the child until the host lets it go.
  virtual bool DeleteChild(TAsyNode* /*pChild*/) { return false; }
  void CreateChildren() override;
  std::string ReferenceErrorText() const override;

 private:
  bool FInitialized = false;
  TUserMessages* FUserMessages = nullptr;
  std::string FTextId;
};

// The root of the tree; its one descendant is TAsystent.
class TRootNode : public TAsyNode {
 protected:
  TRootNode() : TAsyNode(nullptr, true, "Root") {}
};

class TSubNode : public TAsyNode {
 public:
  // The PIT-40A answer of the host per person (indexed by TKogoDane).
  std::array<std::uint8_t, 3> OutputDialogResult{};

  std::uint32_t Id() const noexcept { return FId; }
  // The root; nullptr for a node that has lost its tree.
  TAsystent* Asystent() const noexcept;
  // The root's form holder; nullptr without a root.
  THZestaw* Holder() const noexcept;

  // Refreshes form data of the node's own, children from the last to the
  // first.
  virtual void AktualizujDaneFormularzy(bool pCzysc);
  void UpdateForms() override;

 protected:
  // Throws "niespełnione warunki początkowe" without a parent.
  TSubNode(TSysNode* pParent, std::string pTextId);

 private:
  static TSysNode* CheckedParent(TSysNode* pParent);

  std::uint32_t FId = 0;
};

// A node that belongs to one person.
class TKogoNode : public TSubNode {
 public:
  TKogoDane Kogo() const noexcept { return FKogo; }
  void SetKogo(TKogoDane Value) noexcept { FKogo = Value; }

 protected:
  TKogoNode(TSysNode* pParent, std::string pTextId, TKogoDane pKogo)
      : TSubNode(pParent, std::move(pTextId)), FKogo(pKogo) {}

 private:
  TKogoDane FKogo;
};

}  // namespace calc::assistant
