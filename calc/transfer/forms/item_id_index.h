#pragma once
// The items of a wrapper by identifier, as error lists and the program name
// positions: "<node class>_id<node>" for a field and for each section above
// it, "<node>" for the field alone, and a few identifiers of the maps' own
// making. Identifiers are compared ignoring letter case. Those that name a
// node, nearly all of them, are held by the node's number (and its class's
// name, which the class keeps): registering a form's items then writes and
// folds no text, and an entry holds no copy of one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/text_key_map.h"

namespace calc {

class TDataTransferItem;

class TItemIdIndex {
 public:
  // An identifier, read once.
  class TKey {
   public:
    // "<AClassName>_id<ANode>"; AClassName is a node class's name, which
    // outlives every index.
    static TKey OfNodeClass(std::string_view AClassName, int ANode) noexcept;
    // "<ANode>".
    static TKey OfNode(int ANode) noexcept;
    // Any identifier.
    static TKey OfText(std::string_view AId);

    // The identifier as written, for messages.
    std::string Text() const;
    // Whether the two identifiers are the same ignoring letter case.
    bool SameAs(const TKey& AOther) const;

   private:
    friend class TItemIdIndex;
    enum class TKind : std::uint8_t {
      Text,       // no node's form
      NodeClass,  // "<class>_id<node>"
      Node,       // "<node>"
    };
    TKey() = default;
    // The class part of a NodeClass key.
    std::string_view ClassPart() const noexcept;

    TKind FKind = TKind::Text;
    int FNumber = 0;
    // A NodeClass key of a node: its class's name.
    std::string_view FClass;
    // A key read from a text: the text as given, and for a NodeClass key
    // its class part, folded.
    std::string FText;
    std::string FFoldedClass;
  };

  // nullptr when no item has the identifier.
  TDataTransferItem* Find(const TKey& AKey) const;
  // The item of the identifier "<node>"; nullptr for none.
  TDataTransferItem* FindNode(int ANode) const;
  // An item already under the identifier stays; false then.
  bool Add(const TKey& AKey, TDataTransferItem* AItem);
  // The identifier goes to AItem, whichever item had it.
  void Assign(const TKey& AKey, TDataTransferItem* AItem);
  void Clear() noexcept;
  // How many node numbers have an entry, and room for ACount of them in
  // all (the size adding them one by one would grow the table to).
  std::size_t NodeCount() const noexcept { return FByNumber.Size(); }
  void ReserveNodes(std::size_t ACount) { FByNumber.Reserve(ACount); }

 private:
  // What a node's number identifies: "<Class>_id<node>" and "<node>". A
  // field of a form is registered under both, so one entry (one allocation
  // and one hashing) serves the two.
  struct TNodeEntry {
    std::string_view Class;  // a node class's name, when ClassItem is set
    TDataTransferItem* ClassItem = nullptr;
    TDataTransferItem* NodeItem = nullptr;
  };
  // The entry of a node-and-class identifier held by number; nullptr when
  // the number has none or one of another class.
  TNodeEntry* NodeClassEntry(const TKey& AKey) const;

  // The entries by number in one table probed in turn (open addressing): a
  // form registers a few hundred of them, and a block of the allocator for
  // each was a sixth of registering the form's items. Entries leave only
  // all together.
  class TNumberTable {
   public:
    // nullptr when the number has no entry.
    TNodeEntry* Find(int ANumber) const noexcept;
    // The number's entry, made empty when it has none.
    TNodeEntry& operator[](int ANumber);
    void Clear() noexcept;
    std::size_t Size() const noexcept { return FSize; }
    void Reserve(std::size_t ACount);

   private:
    struct TSlot {
      int Number = 0;
      bool Used = false;
      TNodeEntry Entry;
    };
    static constexpr std::size_t kFirstSlots = 64;
    std::size_t Home(int ANumber) const noexcept;
    std::size_t FreePlace(int ANumber) const noexcept;
    void Grow();
    void Rehash(std::size_t ASlots);

    mutable std::vector<TSlot> FSlots;  // a power of two of them, or none
    std::size_t FSize = 0;
  };

  // The identifiers of nodes, by number.
  TNumberTable FByNumber;
  // Everything else: identifiers of the maps' own making, and those of the
  // node-and-class form that came as text or whose number another class
  // holds already. FNodeClassTexts counts the latter: only while there are
  // any does a node-and-class identifier have to be looked for here too.
  TTextKeyMap<TDataTransferItem*> FByText;
  std::size_t FNodeClassTexts = 0;
};

}  // namespace calc
