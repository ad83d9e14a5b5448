#include "calc/engine/tree/check_records.h"

#include <typeinfo>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/form_node.h"

namespace calc {

// A node's stamp is the pass whose check of it ran to the end; 0 while one
// runs or before any.
void TCheckRecords::BeginPass() {
  Clear();
  // 0 is never a pass: a stamp of 0 means no complete run.
  if (++pass_ == 0) ++pass_;
}

bool TCheckRecords::Running(const TFormNode& checker) const { return checker.FCheckPass != pass_; }

void TCheckRecords::Start(TFormNode& checker) {
  // Also what a run left that ended in an exception.
  if (!records_.empty()) records_.erase(&checker);
  checker.FCheckPass = 0;
}

void TCheckRecords::Finish(TFormNode& checker) { checker.FCheckPass = pass_; }

void TCheckRecords::Note(const TFormNode& checker, const TFormNode* target, const TError& error) {
  // Giving a record back adds its messages again through the same path,
  // and a complete record is not added to.
  if (!Running(checker)) return;
  TRecord& record = records_[&checker];
  if (!record.replayable) return;
  if (typeid(error) != typeid(TError)) {
    record.replayable = false;
    record.messages.clear();
    return;
  }
  record.messages.emplace_back(target, error.Duplicate());
}

bool TCheckRecords::Complete(const TFormNode& checker, const TMessages*& messages) const {
  messages = nullptr;
  if (Running(checker)) return false;
  const auto found = records_.find(&checker);
  if (found == records_.end()) return true;
  if (!found->second.replayable) return false;
  messages = &found->second.messages;
  return true;
}

}  // namespace calc
