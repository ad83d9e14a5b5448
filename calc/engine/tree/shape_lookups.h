#pragma once
// TShapeLookups: nodes found by the shape of a tree alone (their class, the
// branch they lie in, the person of their column), kept so that a rule that
// asks on every pass walks the tree once.
//
// The shape changes only when a node is made or freed. Identifiers are
// handed out in order and never reused, so a tree whose last identifier is
// the same has had no node made since, and a kept node whose identifier
// still names it has not been freed. Freeing alone never makes another node
// the first to match, nor a node under a kept one: the answers pass both
// tests or are asked again, and a tree that made a node forgets them all.
//
// Only a find that reads no value or state may be kept: a read links the
// reader to the node read, and a kept find would leave that link out.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"

namespace calc {

class TShapeLookups {
 public:
  // The node kept for the question, or pFind()'s answer (nullptr too), kept
  // from then on. A question is the node searched under, the name searched
  // for and a variant of the caller's (the person of a column, say); callers
  // asking different questions under one name keep their variants apart.
  template <typename TFinder>
  TFormNode* Find(const TFormNode* pUnder, std::string_view pName, int pVariant, TFinder&& pFind) {
    return FindReading(
        pUnder, pName, pVariant,
        [&](std::vector<TFormNode*>&) { return std::forward<TFinder>(pFind)(); },
        [](TFormNode*) {});
  }

  // The same for a find that reads some nodes on its way (the count of an
  // annex list, which links the reader to the list and may calculate it):
  // pFind(vRead) lists the nodes it read, in order, and a kept answer is
  // given only after pRead has read each of them again, so the reader is
  // linked as the walk would link it. Reading that makes or frees a node on
  // the way has the question asked again.
  template <typename TFinder, typename TReader>
  TFormNode* FindReading(const TFormNode* pUnder, std::string_view pName, int pVariant,
                         TFinder&& pFind, TReader&& pRead) {
    const TGlobalSettings& tree = pUnder->GlobalSettings();
    Follow(tree);
    const TQuestionView question{pUnder, pVariant, pName};
    if (const auto kept = FKept.find(question); kept != FKept.end()) {
      const TAnswer& answer = kept->second;
      const std::size_t changes = FChanges;
      bool whole = Alive(tree, answer.node, answer.id);
      for (std::size_t i = 0; whole && i < answer.reads.size(); ++i) {
        TFormNode* read = answer.reads[i];
        whole = Alive(tree, read, answer.read_ids[i]);
        if (whole) pRead(read);
        // A read may calculate, and the calculation may ask this store:
        // an answer it changed or forgot is not read on.
        whole = whole && changes == FChanges;
      }
      if (whole && tree.LastId() == FLastId && Alive(tree, answer.node, answer.id))
        return answer.node;
      Follow(tree);
    }
    TAnswer answer;
    answer.node = std::forward<TFinder>(pFind)(answer.reads);
    answer.id = answer.node != nullptr ? answer.node->ID() : 0;
    answer.read_ids.reserve(answer.reads.size());
    for (TFormNode* read : answer.reads) answer.read_ids.push_back(read->ID());
    // A walk during which a node was made leaves the store to forget it at
    // the next question (Follow).
    TFormNode* found = answer.node;
    ++FChanges;
    FKept.insert_or_assign(TQuestion{pUnder, pVariant, std::string(pName)}, std::move(answer));
    return found;
  }

  std::size_t Count() const { return FKept.size(); }

 private:
  struct TQuestion {
    const TFormNode* under;
    int variant;
    std::string name;
  };
  struct TQuestionView {
    const TFormNode* under;
    int variant;
    std::string_view name;
  };
  struct TAnswer {
    TFormNode* node = nullptr;
    int id = 0;
    std::vector<TFormNode*> reads;
    std::vector<int> read_ids;
  };

  // Forgets every answer when the tree made a node since they were kept.
  void Follow(const TGlobalSettings& pTree) {
    if (&pTree == FTree && pTree.LastId() == FLastId) return;
    ++FChanges;
    FKept.clear();
    FTree = &pTree;
    FLastId = pTree.LastId();
  }
  // The node kept under the identifier has not been freed (no answer, none).
  static bool Alive(const TGlobalSettings& pTree, const TFormNode* pNode, int pId) {
    return pNode == nullptr || pTree.NodeById(pId) == pNode;
  }
  struct THash {
    using is_transparent = void;
    std::size_t operator()(const TQuestionView& q) const {
      std::size_t h = std::hash<std::string_view>{}(q.name);
      h ^= std::hash<const void*>{}(q.under) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
      return h ^ (static_cast<std::size_t>(q.variant) + 0x9e3779b97f4a7c15ULL + (h << 6));
    }
    std::size_t operator()(const TQuestion& q) const {
      return (*this)(TQuestionView{q.under, q.variant, q.name});
    }
  };
  struct TEqual {
    using is_transparent = void;
    static TQuestionView View(const TQuestion& q) { return {q.under, q.variant, q.name}; }
    static TQuestionView View(const TQuestionView& q) { return q; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const TQuestionView x = View(a);
      const TQuestionView y = View(b);
      return x.under == y.under && x.variant == y.variant && x.name == y.name;
    }
  };

  const TGlobalSettings* FTree = nullptr;
  int FLastId = 0;
  std::size_t FChanges = 0;  // answers kept or forgotten
  std::unordered_map<TQuestion, TAnswer, THash, TEqual> FKept;
};

}  // namespace calc
