#pragma once
// What each check of the running check pass added to other nodes' messages.
//
// A node's check frees its messages and runs again every check that put one
// there and every calculation that writes it, and such a check (a rule
// across forms, the split of a relief) may reach many nodes: it ran once for
// each of them. Values do not change while the check pass runs, so a check
// run again within the pass, nothing it reads having changed, adds what it
// added before: its messages for the node are given back from the record
// instead.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/engine/tree/main_interfaced_object.h"

namespace calc {

class TError;
class TFormNode;

class TCheckRecords {
 public:
  using TMessages = std::vector<std::pair<const TFormNode*, TOwned<TError>>>;

  // A check pass begins; the records of an earlier one go.
  void BeginPass();
  // The pass has ended, or a node goes: the records name nodes.
  void Clear() {
    if (!records_.empty()) records_.clear();
  }
  // A run of the checker's check begins: what it recorded before goes.
  void Start(TFormNode& checker);
  // The run ended without an exception: its record may be given back.
  void Finish(TFormNode& checker);
  // The running checker added the error to the target. A message of a
  // class of its own (it may carry more than its texts) makes the record
  // one that is not given back.
  void Note(const TFormNode& checker, const TFormNode* target, const TError& error);
  // Whether the checker's last run in this pass is complete and may be
  // given back; its messages for other nodes (none when nullptr).
  bool Complete(const TFormNode& checker, const TMessages*& messages) const;

 private:
  struct TRecord {
    bool replayable = true;
    TMessages messages;
  };
  bool Running(const TFormNode& checker) const;
  // Only checks that add messages elsewhere have an entry.
  std::unordered_map<const TFormNode*, TRecord> records_;
  std::uint32_t pass_ = 0;
};

}  // namespace calc
