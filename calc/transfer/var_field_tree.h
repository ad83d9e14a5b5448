#pragma once
// The tree of a return's form variables (IVarFieldTree): a view of the
// calculation tree that keeps only the branches leading to fields that are
// named intermediate values of the models. Each node shows its calculation
// node by number, looked up again on every use, so a node whose form left
// the return (or whose return was replaced) shows nothing instead of freed
// memory. The tree keeps its set alive.
#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/var_field_tree.h"

namespace calc {

// A new tree showing ASet's return (an empty tree for nullptr).
vaxo::IPtr<vaxo::IVarFieldTree> CreateVarFieldsTree(TDataTransferSet* ASet);

}  // namespace calc
