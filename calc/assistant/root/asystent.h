#pragma once
// TAsystent: the root of the assistant's tree and the one object the host
// holds (through IAsystent). It owns the form holders of one return, hands
// out identifiers to the nodes, marks the answer the user changed last, and
// answers every accepted change by rewriting the return's forms from the
// answers, recalculating it and reading the results back.
#include <cstdint>
#include <memory>

#include "calc/assistant/nodes/asy_node.h"
#include "shared/assistant_interfaces.h"

namespace calc::assistant {

class TAsyField;
class THZestaw;

class TAsystent : public TRootNode {
 public:
  ~TAsystent() override;

  std::uint32_t GetNextFreeId() noexcept { return ++FIdCounter; }
  THZestaw* Holder() const noexcept { return FHolder.get(); }
  bool Reconstruction() const noexcept { return FReconstruction; }
  // Set while the root refreshes its modules or synchronises.
  bool InNodeUpdating() const noexcept { return FInNodesUpdating; }
  TAsyField* GetModifiedField() const noexcept { return FModifiedField; }
  void SetModifiedField(TAsyField* Value) noexcept { FModifiedField = Value; }
  TEnumRodzajRozliczenia TargetRR() const noexcept { return FTargetRR; }

  vaxo::IPtr<vaxo::IDataTransferSet> GetZestaw() const;
  // The first set held starts the rebuilding of the answers from the forms.
  void SetZestaw(vaxo::IDataTransferSet* pZestaw);
  void ReleseZestaw();
  vaxo::IPtr<vaxo::IAsystentDialogs> AsystentDialogs() const { return FAsystentDialogsIntf; }
  void SetAsystentDialogs(vaxo::IAsystentDialogs* Value) { FAsystentDialogsIntf = Value; }

  // The settlement kind the answers require: the return's, stated on by
  // every child twice over.
  virtual TEnumRodzajRozliczenia RequiredRodzajRozliczenia();
  using TAsyNode::RequiredRodzajRozliczenia;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  // Refreshes every module from the forms.
  void Update() override;
  void NotifyChange(TSysNode* Sender, TSysNode* Node, bool& Accept) override;

 protected:
  TAsystent();

 private:
  bool SettlementAccepted();
  void Synchronize();
  void RewriteForms();
  void RefreshModules();

  std::uint32_t FIdCounter = 0;
  TEnumRodzajRozliczenia FTargetRR = rroUndefined;
  bool FInNodesUpdating = false;
  std::unique_ptr<THZestaw> FHolder;
  bool FReconstruction = false;
  TAsyField* FModifiedField = nullptr;
  vaxo::IPtr<vaxo::IAsystentDialogs> FAsystentDialogsIntf;
  bool FShowDialogAssigned = false;
  bool FShowDialogMalAssigned = false;
};

// A new root; the caller's first reference keeps it alive.
TAsystent* NewAsystent();

}  // namespace calc::assistant
