/*
 * Keeps the rows of an item's adding machine and turns them into row text and back. Edits change
 * the list in memory; RowText then joins the rows and StoreToItem hands that text to the item,
 * while ReadRows goes the other way and does not store. Clear stores at once but Add does not, so
 * StoreToItem has to follow the last Add. The two final classes put the program's interfaces over
 * this logic, and the machine's reference count is that of its item.
 */
#include "calc/transfer/items/item_sumator.h"

#include <string>
#include <utility>

#include "calc/engine/tree/variant_value.h"
#include "shared/exception.h"
#include "shared/string_list.h"

namespace calc {

namespace {

class TSumatorItemObject final
    : public TInterfaceBinding<TDataTransferSumatorItem, vaxo::IDataTransferSumatorItem> {
 public:
  vaxo::IDataTransferSumatorItem* RowInterface() noexcept override { return this; }

  void SetDescription(std::string_view Value) noexcept override {
    // The class name in front is needed: a bare SetDescription would find this override and call
    // itself without end.
    TDataTransferSumatorItem::SetDescription(Value);
  }
  std::string GetDescription() noexcept override {
    return TDataTransferSumatorItem::GetDescription();
  }
  void SetValue(std::string_view Value) noexcept override {
    TDataTransferSumatorItem::SetValue(Value);
  }
  std::string GetValue() noexcept override { return TDataTransferSumatorItem::GetValue(); }
  void SetCalculated(bool Value) noexcept override {
    TDataTransferSumatorItem::SetCalculated(Value);
  }
  bool GetCalculated() noexcept override { return TDataTransferSumatorItem::GetCalculated(); }
};

// The machine's references are its item's: the item keeps the machine, and
// whoever holds the machine keeps the item.
class TSumatorObject final
    : public TInterfaceBinding<TDataTransferSumator, vaxo::IDataTransferSumator> {
 public:
  // The item frees the machine, so the machine must not free itself when references to it are
  // given up.
  explicit TSumatorObject(TDataTransferItem* Item) : TInterfaceBinding(Item) { SetAutoFree(false); }

  vaxo::IDataTransferSumator* SumatorInterface() noexcept override { return this; }

  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) noexcept override {
    // A failed query leaves null in Obj and counts nothing; a successful one adds a reference,
    // which lands on the item.
    if (Obj == nullptr) return vaxo::E_POINTER;
    *Obj = FindInterface(IID);
    if (*Obj == nullptr) return vaxo::E_NOINTERFACE;
    AddRef();
    return vaxo::S_OK;
  }
  std::int32_t AddRef() noexcept override { return DataTransferItem()->ObjAddRef(); }
  std::int32_t Release() noexcept override { return DataTransferItem()->ObjRelease(); }

  vaxo::HResult Clear() noexcept override {
    return RunInterfaceCall([this] { TDataTransferSumator::Clear(); });
  }
  void Add(std::string_view Description, std::string_view Value,
           bool Calculated) noexcept override {
    TDataTransferSumator::Add(Description, Value, Calculated);
  }
  std::int32_t Count() noexcept override { return TDataTransferSumator::Count(); }
  vaxo::HResult GetItem(std::int32_t Index,
                        vaxo::IPtr<vaxo::IDataTransferSumatorItem>* Result) noexcept override {
    return RunInterfaceCall([&] {
      // Fetched before Result is touched, so an index out of range throws with the caller's
      // argument unchanged.
      vaxo::IPtr<vaxo::IDataTransferSumatorItem> row(
          TDataTransferSumator::GetItem(Index)->RowInterface());
      ResultArgument(Result) = std::move(row);
    });
  }
  vaxo::HResult StoreToItem() noexcept override {
    return RunInterfaceCall([this] { TDataTransferSumator::StoreToItem(); });
  }
};

}  // namespace

TDataTransferSumatorItem* NewDataTransferSumatorItem() {
  return NewTransferObject<TSumatorItemObject>();
}

TDataTransferSumator* NewDataTransferSumator(TDataTransferItem* Item) {
  // Reference counting and StoreToItem both go through the item without checking it, so a machine
  // without one is refused here.
  if (Item == nullptr) throw vaxo::Exception("Sumator musi należeć do pozycji.");
  return NewTransferObject<TSumatorObject>(Item);
}

bool TextToBool(std::string_view Text) {
  bool value = false;
  if (TryTextToBool(Text, value)) return value;
  throw vaxo::Exception("\"" + std::string(Text) + "\" nie jest poprawną wartością logiczną.");
}

void TDataTransferSumator::Clear() {
  FSumatorItemList.clear();
  StoreToItem();
}

void TDataTransferSumator::Add(std::string_view Description, std::string_view Value,
                               bool Calculated) {
  TObjectRef<TDataTransferSumatorItem> row(NewDataTransferSumatorItem());
  row->SetDescription(Description);
  row->SetValue(Value);
  row->SetCalculated(Calculated);
  FSumatorItemList.push_back(std::move(row));
}

TDataTransferSumatorItem* TDataTransferSumator::GetItem(std::int32_t Index) const {
  // The sign is tested before the cast below, which would turn -1 into a huge position. The
  // pointer returned adds no reference for the caller.
  if (Index < 0 || Index >= Count())
    throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(Index) + ")");
  return FSumatorItemList[static_cast<std::size_t>(Index)].get();
}

// Comma text is made twice: the row Czynsz, 100, calculated becomes Czynsz,100,-1, and that whole
// text is then one entry of the outer list.
std::string TDataTransferSumator::RowText() const {
  vaxo::TStringList rows;
  for (const TObjectRef<TDataTransferSumatorItem>& row : FSumatorItemList) {
    vaxo::TStringList fields;
    fields.Add(row->GetDescription());
    fields.Add(row->GetValue());
    fields.Add(row->GetCalculated() ? "-1" : "0");
    rows.Add(fields.CommaText());
  }
  return rows.CommaText();
}

void TDataTransferSumator::StoreToItem() { FDataTransferItem->SetSumatorObliczeniowki(RowText()); }

void TDataTransferSumator::ReadRows(std::string_view Text) {
  // Rows are gathered apart from the machine's list, so a throw halfway drops them and leaves the
  // old rows in place.
  std::vector<TObjectRef<TDataTransferSumatorItem>> read;
  vaxo::TStringList rows;
  rows.SetCommaText(Text);
  for (int i = 0; i < rows.Count(); ++i) {
    vaxo::TStringList fields;
    fields.SetCommaText(rows[i]);
    // A row with too few fields gives empty texts for the absent ones; fields past the third are
    // ignored.
    auto field = [&fields](int index) {
      return index < fields.Count() ? fields[index] : std::string();
    };
    TObjectRef<TDataTransferSumatorItem> row(NewDataTransferSumatorItem());
    row->SetDescription(field(0));
    row->SetValue(field(1));
    row->SetCalculated(TextToBool(field(2)));
    read.push_back(std::move(row));
  }
  FSumatorItemList = std::move(read);
}

}  // namespace calc
