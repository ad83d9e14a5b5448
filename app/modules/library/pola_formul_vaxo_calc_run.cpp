// The calculation run of a library-bound form: values into the library
// form, the set's recalculation, results and errors back into the fields.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/modules/year/opp_settings.h"

namespace app {
namespace {

using vaxo::IDataTransferItem;
using vaxo::IPtr;

// The sender of the library's messages on the fields.
const QString kLibraryErrorsSender = QStringLiteral("library");

// The flag starts as true and the status is not looked at: if the library leaves it untouched, the
// item counts as empty. The two helpers below likewise fall back to not locked and not a result.
bool ItemEmpty(IDataTransferItem* item) {
  bool empty = true;
  item->GetIsEmpty(&empty);
  return empty;
}

bool ItemLockedByUser(IDataTransferItem* item) {
  bool locked = false;
  item->GetCalcLockByUser(&locked);
  return locked;
}

bool ItemIsResult(IDataTransferItem* item) {
  bool result = false;
  item->IsResultField(&result);
  return result;
}

QString ItemString(IDataTransferItem* item) {
  std::string s;
  if (item->GetAsString(&s) != vaxo::S_OK) return QString();
  return QString::fromStdString(s);
}

// In these four states the field has text but no value that can be relied on, so
// TransferFieldToItem sends the text as typed instead of a number or date.
bool HasInputError(const TFormulField* f) {
  const TFormulError e = f->Error();
  return e == fe_TextNotValid || e == fe_DateNotValid || e == fe_FloatNotValid ||
         e == fe_CurrNotValid;
}

// Takes the write handler off the data for the length of a scope and puts it back on every way
// out. Scopes may nest, as when Obliczenia calls PushForm: the inner one saves and restores null,
// and the real handler returns with the outermost. Null data makes it do nothing.
class TZapisOff {
 public:
  explicit TZapisOff(TFormulData* d) : FData(d) {
    if (FData) {
      FHandler = FData->OnJestZapisDoPola();
      FData->SetOnJestZapisDoPola(nullptr);
    }
  }
  ~TZapisOff() {
    if (FData) FData->SetOnJestZapisDoPola(FHandler);
  }
  // A copy would put the handler back a second time, possibly while another scope still needs it
  // off.
  TZapisOff(const TZapisOff&) = delete;
  TZapisOff& operator=(const TZapisOff&) = delete;

 private:
  TFormulData* FData;
  TFormulData::TJestZapisDoPolaEvent FHandler;
};

// The field of a bits field or the field itself.
TFormulField* BitsTarget(TFormulField* f) { return f->BitsField() ? f->BitsField() : f; }

// Whether the item and the field hold the same value.
bool ItemEqualsField(IDataTransferItem* item, TFormulField* f) {
  switch (item->DataType()) {
    case vaxo::dtt_Text:
      return ItemString(item) == f->ValueSys();
    case vaxo::dtt_Integer: {
      std::int32_t n = 0;
      item->GetAsInt(&n);
      return n == f->AsNumber();
    }
    case vaxo::dtt_Float: {
      long double v = 0;
      item->GetAsFloat(&v);
      if (v != f->AsFloat()) return false;
      // Empty and zero both read as 0, so at 0 the two sides match only if both are blank or
      // neither is. An empty item against a field showing 0 counts as different, and the zero is
      // sent.
      return v != 0 || ItemEmpty(item) == f->FormulaText().isEmpty();
    }
    case vaxo::dtt_Currency: {
      vaxo::Currency v = 0;
      item->GetAsCurr(&v);
      if (v != f->AsCurrency()) return false;
      return v != 0 || ItemEmpty(item) == f->FormulaText().isEmpty();
    }
    case vaxo::dtt_DateTime: {
      vaxo::TDateTime d = 0;
      item->GetAsDate(&d);
      return d == f->AsDate();
    }
    case vaxo::dtt_Bits: {
      vaxo::TSetOfByte b;
      item->GetAsBits(&b);
      return b == TPolaFormulVaxoCalc::BitsFormToLib(BitsTarget(f)->AsBits());
    }
    // dtt_Bool ends here too, so a bool item never counts as equal and is written even when
    // Compare is set.
    default:
      return false;
  }
}

}  // namespace

// The list includes this calculation when the manager knows it, and is empty without a manager.
// Callers that must reach this one in either case add it themselves.
std::vector<TPolaFormulVaxoCalc*> TPolaFormulVaxoCalc::LibraryContexts() const {
  std::vector<TPolaFormulVaxoCalc*> r;
  if (!CalcManager()) return r;
  for (int i = 0; i < CalcManager()->FormulCalcCount(); ++i)
    if (auto* c = dynamic_cast<TPolaFormulVaxoCalc*>(CalcManager()->GetFormulCalc(i)))
      r.push_back(c);
  return r;
}

// --- one value each way ------------------------------------------------------------------

bool TPolaFormulVaxoCalc::TransferFieldToItem(IDataTransferItem* Item, bool Compare,
                                              bool SkipEmpty) {
  TFormulField* f = GetField(QString::fromStdString(Item->GetSymbol()), QString());
  if (!f) return false;
  bool wrote = false;
  try {
    // The lock goes on before the value is written and, at the end, comes off only after it. The
    // library thus never holds the user's own value on an item it is free to recalculate.
    if (f->NoCalc() && !ItemLockedByUser(Item)) Item->SetCalcLockByUser(true);
    f->UpdateFormat();
    const vaxo::TDataTransferType type = Item->DataType();
    // A box of a bits field is as empty as its group: its own text is not
    // what it shows.
    const bool empty = type == vaxo::dtt_Bool ? BitsTarget(f)->FormulaText().isEmpty()
                                              : f->FormulaText().isEmpty();
    if (type != vaxo::dtt_Bits && empty) {
      // SkipEmpty leaves the item as it is. Otherwise an empty field empties it, with one
      // exception: under Compare, a result item that already equals the field is left alone. An
      // item that is not a result is emptied without comparing.
      if (!SkipEmpty && (!ItemIsResult(Item) || !Compare || !ItemEqualsField(Item, f))) {
        Item->SetIsEmpty(true);
        wrote = true;
      }
    } else if (HasInputError(f)) {
      // Compare plays no part here, since unreadable text gives no value to compare.
      Item->SetAsText(f->ValueText().toStdString());
      wrote = true;
    } else if (!Compare || !ItemEqualsField(Item, f)) {
      // Set ahead of the switch, so the branches that decide to write nothing must set it back to
      // false.
      wrote = true;
      switch (type) {
        case vaxo::dtt_Text:
          Item->SetAsString(f->ValueSys().toStdString());
          break;
        case vaxo::dtt_Integer:
          Item->SetAsInt(f->AsNumber());
          break;
        case vaxo::dtt_Float:
          Item->SetAsFloat(f->AsFloat());
          break;
        case vaxo::dtt_Currency:
          // The rows are tried first and only without Compare. When PushLibraryAddends returns
          // false the plain amount is written, also over rows it may have set by then.
          if (Compare || !PushLibraryAddends(Item, f)) Item->SetAsCurr(f->AsCurrency());
          break;
        case vaxo::dtt_DateTime:
          Item->SetAsDate(f->AsDate());
          break;
        // Bits skip the test for empty text above, because the set itself tells whether anything
        // is ticked. With SkipEmpty an empty set is not sent; without it, it is, and so clears the
        // group in the library.
        case vaxo::dtt_Bits: {
          const TBits bits = BitsTarget(f)->AsBits();
          if (SkipEmpty && bits.none())
            wrote = false;
          else
            Item->SetAsBits(BitsFormToLib(bits));
          break;
        }
        case vaxo::dtt_Bool: {
          IPtr<vaxo::IDataTransferBool> b =
              IPtr<IDataTransferItem>(Item).As<vaxo::IDataTransferBool>();
          IPtr<vaxo::IDataTransferBits> group = b ? b->Bits() : nullptr;
          if (f->DataType() == dt_Bits || f->DataType() == dt_Boolean) {
            const TBits bits = BitsTarget(f)->AsBits();
            // A box in a group sends the whole group, not just itself: one changed box carries the
            // current state of its neighbours along.
            if (group) {
              if (SkipEmpty && bits.none())
                wrote = false;
              else
                group->SetAsBits(BitsFormToLib(bits));
            } else {
              // With no group behind it a single bool has to stand for the bits: any bit set gives
              // true, none gives false.
              Item->SetAsBool(bits.any());
            }
          } else if (!SkipEmpty || f->AsBits().any()) {
            Item->SetAsBool(f->GetAsBoolean());
          } else {
            wrote = false;
          }
          break;
        }
      }
    }
    if (!f->NoCalc() && ItemLockedByUser(Item)) Item->SetCalcLockByUser(false);
  } catch (const std::exception&) {
    // A value the library refuses is left to the error pass, which reports
    // it on the position.
  }
  // True tells that a write was chosen, not that the library accepted the value.
  return wrote;
}

// Gives the library the saved rows of an amount in place of the bare amount. True means that they
// were taken and add up to exactly the field's value; on false the caller must write the amount.
// Rows making 100 under a field of 120 return false, and 120 goes in.
bool TPolaFormulVaxoCalc::PushLibraryAddends(IDataTransferItem* Item, TFormulField* f) {
  if (f->LibraryAddends().isEmpty()) return false;
  vaxo::IDataTransferSet* set = FZestawVaxoCalc ? FZestawVaxoCalc->Zestaw() : nullptr;
  bool loading = false;
  if (!set || set->GetLoadingData(&loading) != vaxo::S_OK || !loading) return false;
  // Only while a saved return is loaded does the library keep the shares
  // among the rows, to make them anew in its first calculation.
  if (Item->SetSumatorObliczeniowki(f->LibraryAddends().toStdString()) != vaxo::S_OK) return false;
  // Rows that no longer add up to the saved value are not this value's:
  // the value wins, as it did before rows were kept.
  vaxo::Currency sum = 0;
  return Item->GetAsCurr(&sum) == vaxo::S_OK && sum == f->AsCurrency();
}

// The way back from the library, used for the positions Obliczenia finds calculated. A symbol with
// no field on this form is passed over.
void TPolaFormulVaxoCalc::TransferItemToField(IDataTransferItem* Item) {
  TFormulField* f = GetField(QString::fromStdString(Item->GetSymbol()), QString());
  if (!f) return;
  // Rows are taken before the value, even where the value is then left alone. If the library gives
  // none, the old ones are cleared, so PushLibraryAddends cannot later send rows of an earlier
  // amount.
  if (Item->DataType() == vaxo::dtt_Currency) {
    std::string rows;
    if (Item->GetSumatorObliczeniowki(&rows) != vaxo::S_OK) rows.clear();
    f->SetLibraryAddends(QString::fromStdString(rows));
  }
  const bool empty = ItemEmpty(Item);
  switch (Item->DataType()) {
    case vaxo::dtt_Text:
      f->SetValueSys(ItemString(Item));
      break;
    case vaxo::dtt_Integer:
      // An integer item behind a date field carries only a year or a month, so the number is
      // fitted into a full date.
      if (f->DataType() == dt_Date) {
        if (empty) {
          f->SetValue(QVariant());
          break;
        }
        std::int32_t n = 0;
        Item->GetAsInt(&n);
        // Dates are counted in days from 30 December 1899, so 1 is 31 December 1899. The field's
        // present date supplies the parts the item lacks; a field with none borrows them from
        // today.
        QDate base = QDate(1899, 12, 30).addDays(static_cast<qint64>(f->AsDate()));
        if (f->AsDate() == 0 || !base.isValid()) base = QDate::currentDate();
        if (n == 0) {
          if (f->AsDate() != 0) f->SetValue(QVariant());
          break;
        }
        QDate next = base;
        // A number above 12 cannot be a month, and a format showing yy asks for a year even below
        // that. The day is cut to the length of the target month: 31 March 2023 with n = 2 becomes
        // 28 February 2023, and 29 February 2024 with n = 2023 becomes 28 February 2023. Without
        // the cut the date would be invalid.
        if (n > 12 || f->DateFormatVisible().contains(QStringLiteral("yy"), Qt::CaseInsensitive))
          next =
              QDate(n, base.month(), std::min(base.day(), QDate(n, base.month(), 1).daysInMonth()));
        else
          next =
              QDate(base.year(), n, std::min(base.day(), QDate(base.year(), n, 1).daysInMonth()));
        const auto value = static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(next));
        if (value != f->AsDate()) f->SetAsDate(value);
        break;
      }
      // An integer item whose field is not a date is handled with the other numbers below.
      [[fallthrough]];
    case vaxo::dtt_Float:
    case vaxo::dtt_Currency: {
      if (Item->DataType() == vaxo::dtt_Currency) {
        // Rounding is taken over ahead of the lock test, so a field the user has locked still
        // follows the library's rounding.
        if (IPtr<vaxo::IDataTransferCurr> c =
                IPtr<IDataTransferItem>(Item).As<vaxo::IDataTransferCurr>()) {
          double digit = 0;
          vaxo::TRoundType round{};
          if (c->GetDigit(&digit) == vaxo::S_OK) f->SetFloatRound(digit);
          if (c->GetRoundType(&round) == vaxo::S_OK) f->SetRoundToUp(static_cast<int>(round) == 2);
        }
      }
      // A number the user has locked keeps its value; only its rows, rounding and result mark have
      // been or will be updated.
      if (ItemLockedByUser(Item)) break;
      if (empty) {
        f->SetValue(QVariant());
        break;
      }
      const bool blank = f->FormulaText().isEmpty();
      if (Item->DataType() == vaxo::dtt_Currency) {
        vaxo::Currency v = 0;
        Item->GetAsCurr(&v);
        // An item in error whose amount the field already shows is not written again, so the field
        // keeps its text as it stands. A blank field is still filled, because its amount of 0
        // could match by chance.
        if (Item->ErrorCount() > 0 && v == f->AsCurrency() && !blank) break;
        // An item not marked empty can still have no text. The field is then cleared rather than
        // given a 0 that the library does not show.
        if (ItemString(Item).isEmpty()) {
          f->SetValue(QVariant());
        } else {
          f->SetNullVisible(true);
          f->SetAsCurrency(v);
        }
      } else if (Item->DataType() == vaxo::dtt_Float) {
        long double v = 0;
        Item->GetAsFloat(&v);
        if (Item->ErrorCount() > 0 && v == f->AsFloat() && !blank) break;
        if (ItemString(Item).isEmpty()) {
          f->SetValue(QVariant());
        } else {
          f->SetNullVisible(true);
          f->SetAsFloat(v);
        }
      } else {
        std::int32_t v = 0;
        Item->GetAsInt(&v);
        if (Item->ErrorCount() > 0 && v == f->AsNumber() && !blank) break;
        if (ItemString(Item).isEmpty()) {
          f->SetValue(QVariant());
        } else {
          f->SetNullVisible(true);
          f->SetAsNumber(v);
        }
      }
      break;
    }
    case vaxo::dtt_DateTime: {
      if (empty) {
        f->SetValue(QVariant());
        break;
      }
      vaxo::TDateTime d = 0;
      Item->GetAsDate(&d);
      if (d != f->AsDate()) f->SetAsDate(d);
      break;
    }
    case vaxo::dtt_Bits: {
      // The value of a group belongs to the field that holds the bits, so it is set there even if
      // the symbol led to one of its boxes.
      TFormulField* target = BitsTarget(f);
      if (empty) {
        target->SetValue(QVariant());
        break;
      }
      vaxo::TSetOfByte b;
      Item->GetAsBits(&b);
      const TBits bits = BitsLibToForm(b);
      if (bits != target->AsBits()) target->SetAsBits(bits);
      break;
    }
    case vaxo::dtt_Bool: {
      if (empty) {
        f->SetValue(QVariant());
        break;
      }
      bool v = false;
      Item->GetAsBool(&v);
      if ((f->DataType() == dt_Bits || f->DataType() == dt_Boolean) && f->GetAsBoolean() != v)
        f->SetAsBoolean(v);
      break;
    }
  }
  // Reached from every branch above, locked and empty items included, because they leave the
  // switch with break and not with return.
  f->SetIsResultField(ItemIsResult(Item));
}

// --- the push ------------------------------------------------------------------------------

void TPolaFormulVaxoCalc::PushForm(bool SkipEmpty) {
  // A push turned away here or just below leaves both the queue and FWorkedOutByLibrary untouched
  // for the next one.
  if (FZestawVaxoCalc && FZestawVaxoCalc->TrwaTransfer()) return;
  IPtr<vaxo::IDataTransferForm> form = FMainForm;
  if (!form) return;
  TZapisOff off(FormulData());
  // Taking the set empties it, so the positions are held back in this push only; a later push
  // writes them again.
  const std::set<std::string> workedOut = std::exchange(FWorkedOutByLibrary, {});
  // Only asked whether a symbol came before: hashed, and asked once.
  std::unordered_set<std::string> written;
  written.reserve(static_cast<std::size_t>(std::max(form->ItemCount(), 0)));
  const auto write = [&](IDataTransferItem* item, bool skip) {
    std::string s = item->GetSymbol();
    // The first write of a symbol wins and later items with the same one are dropped. The string
    // moves into the set and is read from there, which is sound because references to elements of
    // an unordered_set survive a rehash.
    const auto [at, fresh] = written.insert(std::move(s));
    if (!fresh) return;
    const std::string& symbol = *at;
    if (workedOut.contains(symbol)) {
      // A position the user has locked since keeps the user's value.
      const TFormulField* f = GetField(QString::fromStdString(symbol), QString());
      if (f == nullptr || !f->NoCalc()) return;
    }
    TransferFieldToItem(item, false, skip);
  };
  // Only this form's changes go onto this form's data; onto another's the
  // whole form goes, its empty positions too.
  const bool own = LibraryFormHoldsOwnData();
  // An empty queue stands for the whole form and not for nothing to do. Callers that want only
  // changes sent must check the count first, as FirstFill does.
  if (FKolejkaZmienionychFormulField.Count() == 0 || !own) {
    FKolejkaZmienionychFormulField.Clear();
    // Empty positions may be skipped only on the form's own data. Over another form's data a
    // skipped position would keep that form's value.
    const bool skip = own && (SkipEmpty || (FormulData() && FormulData()->DataLoadOnlyNoEmpty));
    for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
      IPtr<IDataTransferItem> item = form->GetItem(i);
      // An item with a parent is reached through the parent's subfields. They are written before
      // the parent, and the test against the item itself keeps it from being taken as its own
      // subfield.
      if (!item || item->GetParentItem()) continue;
      for (std::int32_t j = 0; j < item->SubfieldCount(); ++j)
        if (IPtr<IDataTransferItem> sub = item->GetSubField(j); sub && sub != item)
          write(sub.get(), skip);
      write(item.get(), skip);
    }
    // Noted only after a full push. The queue path below needs no note, since it runs only when
    // the form already holds this one's data.
    if (FZestawVaxoCalc) FZestawVaxoCalc->SetFilledBy(form.get(), this);
    return;
  }
  QString symbol;
  while (FKolejkaZmienionychFormulField.Next(symbol)) {
    bool ok = false;
    const int nr = symbol.toInt(&ok);
    // Positions are looked up by a 16-bit number, so the range is checked before the cast: 65537
    // would otherwise wrap round to position 1.
    if (!ok || nr <= 0 || nr > 0xFFFF) continue;
    // SkipEmpty is not passed on here: a queued position that has become empty is a change too and
    // must clear the item.
    if (IPtr<IDataTransferItem> item = form->FindItem(static_cast<std::uint16_t>(nr)))
      write(item.get(), false);
  }
}

// A form that nobody is noted as having filled counts as this one's own, and so does the case
// without a form or a set.
bool TPolaFormulVaxoCalc::LibraryFormHoldsOwnData() const {
  if (!FMainForm || !FZestawVaxoCalc) return true;
  const TPolaFormulVaxoCalc* by = FZestawVaxoCalc->FilledBy(FMainForm.get());
  return by == nullptr || by == this;
}

// Does nothing while the data is already this form's. Otherwise the whole form is written, empties
// included, so that no value of the other form is left. Leftover locks come off first, so the
// library can calculate from what is written.
void TPolaFormulVaxoCalc::TakeBackLibraryForm() {
  if (LibraryFormHoldsOwnData()) return;
  ReleaseLeftCalcLocks();
  PushForm(false);
}

// Prepares the next PushForm: the symbols collected here are not sent, so the library works them
// out itself instead of getting the old results as input. An earlier collection is discarded even
// when there is no form.
void TPolaFormulVaxoCalc::KeepWorkedOutValuesBehind() {
  FWorkedOutByLibrary.clear();
  const IPtr<vaxo::IDataTransferForm> form = FMainForm;
  if (!form) return;
  // The library's own mark of a calculated value, the one a saved return
  // keeps; a value the user typed over a calculated position is the user's.
  for (std::int32_t i = 0; i < form->ItemCount(); ++i) {
    IPtr<IDataTransferItem> item = form->GetItem(i);
    vaxo::TDataTransferValueState state = vaxo::vs_undefined;
    if (!item || item->GetValueState(&state) != vaxo::S_OK || state != vaxo::vs_default ||
        ItemLockedByUser(item.get()))
      continue;
    FWorkedOutByLibrary.insert(item->GetSymbol());
  }
}

// Brings the library's data up to date with the forms before a calculation. True tells Obliczenia
// that values were pushed and the set must be recalculated; false that nothing of this form was
// pushed by this call itself. The cases are tried in order: another form still unfilled, a load or
// first fill, queued changes, and last a library form holding another's data.
bool TPolaFormulVaxoCalc::FirstFill() {
  const std::vector<TPolaFormulVaxoCalc*> all = LibraryContexts();
  // A form of the set that has not been filled yet does the filling. Its own call counts this one
  // among the others and pushes it too. It goes no deeper, because an unfilled form skips this
  // block.
  if (FByloPierwszeWypelnienieVaxoCalc) {
    for (TPolaFormulVaxoCalc* c : all) {
      if (c == this || c->FByloPierwszeWypelnienieVaxoCalc) continue;
      // Making the library's form or filling it may calculate.
      ReleaseLeftCalcLocks();
      if (c->MainForm()) {
        c->FirstFill();
        return false;
      }
    }
  }
  TFormulData* d = FormulData();
  const bool loaded = d && d->DataLoadToVaxoCalc;
  const bool noShort = d && d->NoShortLockVaxoCalc;
  bool first = false;
  if (!FByloPierwszeWypelnienieVaxoCalc) {
    ReleaseLeftCalcLocks();
    first = !loaded;
    // Positions calculated before the first fill are set aside, and Obliczenia adds them to the
    // numbers it reads back.
    if (FMainForm) {
      std::vector<std::uint16_t> changed;
      FMainForm->GetCalcNrPolList(&changed);
      FCalcNrPolList0 = MergeWordArrays(FCalcNrPolList0, changed);
    }
    FByloPierwszeWypelnienieVaxoCalc = true;
  }
  std::vector<TPolaFormulVaxoCalc*> others;
  for (TPolaFormulVaxoCalc* c : all) {
    if (c == this) continue;
    // A form neither loaded nor filled is left out and gets its turn later through the block at
    // the top.
    const bool cLoaded = c->FormulData() && c->FormulData()->DataLoadToVaxoCalc;
    if (cLoaded || c->FByloPierwszeWypelnienieVaxoCalc) others.push_back(c);
  }
  // The flags are lowered on all these forms before any push, since this call serves the load for
  // the whole group; left up, each form would start the load over. This form's own flags were read
  // into loaded and noShort beforehand.
  for (TPolaFormulVaxoCalc* c : others) {
    if (c->FormulData()) {
      c->FormulData()->DataLoadToVaxoCalc = false;
      c->FormulData()->NoShortLockVaxoCalc = false;
    }
    c->FByloPierwszeWypelnienieVaxoCalc = true;
  }
  if (d) {
    d->DataLoadToVaxoCalc = false;
    d->NoShortLockVaxoCalc = false;
  }
  vaxo::IDataTransferSet* set = FZestawVaxoCalc ? FZestawVaxoCalc->Zestaw() : nullptr;
  // A new form copies only what was typed; a loaded one copies everything.
  const bool skipEmpty = !loaded;
  if (loaded || first) {
    ReleaseLeftCalcLocks();
    // The loading mark decides two things later: PushLibraryAddends sends rows only while it is
    // on, and Obliczenia then runs a full calculation instead of an update.
    if (loaded && !noShort && !first) {
      ClearAllQueues();
      if (set) set->SetLoadingData(true);
    } else if (first) {
      ClearAllQueues();
    }
    PushForm(skipEmpty);
    FKolejkaZmienionychFormulField.Clear();
    bool loading = false;
    if (set) set->GetLoadingData(&loading);
    for (TPolaFormulVaxoCalc* c : others) {
      c->SenderField = nullptr;
      // With its queue cleared a form is pushed whole. In the remaining case, a load under
      // NoShortLockVaxoCalc with the mark off, a form with queued changes sends just those.
      if (first || loading) c->FKolejkaZmienionychFormulField.Clear();
      c->MainForm();
      c->PushForm(skipEmpty);
      c->FKolejkaZmienionychFormulField.Clear();
    }
    // Forms of one kind may share a library form, so the pushes above can have overwritten this
    // one's values. It goes last, leaving its own data in place for the calculation.
    TakeBackLibraryForm();
    return true;
  }
  if (FKolejkaZmienionychFormulField.Count() > 0) {
    ReleaseLeftCalcLocks();
    PushForm(false);
    for (TPolaFormulVaxoCalc* c : others) {
      c->SenderField = nullptr;
      // Without this check a form with no changes would be written whole, as PushForm takes an
      // empty queue to mean everything.
      if (c->FKolejkaZmienionychFormulField.Count() > 0) {
        c->MainForm();
        c->PushForm(false);
      }
    }
    TakeBackLibraryForm();
    return true;
  }
  // A changed position goes straight into the library form after this: it
  // must not land in another form's data. An error pass reads with the
  // calculation locked and writes nothing.
  if (!OnlyTestErrors() && !LibraryFormHoldsOwnData()) {
    TakeBackLibraryForm();
    return true;
  }
  return false;
}

void TPolaFormulVaxoCalc::RunLibraryCalc() {
  if (FZestawVaxoCalc) FZestawVaxoCalc->CalcAll(CheckAllErrors);
}

// Sets the lock on every item and subfield, of all forms or of this one alone. The locks are plain
// switches that do not count, so nested use has to go through HoldCalcLocks. With no forms listed,
// this one is still handled.
void TPolaFormulVaxoCalc::SetCalcLocks(bool Value, bool AllForms) {
  std::vector<TPolaFormulVaxoCalc*> list;
  if (AllForms && CalcManager()) ++CalcManager()->CalcLockWalks;
  if (AllForms) list = LibraryContexts();
  if (list.empty()) list.push_back(this);
  for (TPolaFormulVaxoCalc* c : list) {
    if (!c->FMainForm) continue;
    for (std::int32_t i = 0; i < c->FMainForm->ItemCount(); ++i) {
      IPtr<IDataTransferItem> item = c->FMainForm->GetItem(i);
      if (!item) continue;
      item->SetCalcLock(Value);
      for (std::int32_t j = 0; j < item->SubfieldCount(); ++j)
        if (IPtr<IDataTransferItem> sub = item->GetSubField(j)) sub->SetCalcLock(Value);
    }
  }
}

// Holds are counted in the manager, shared by all its forms. Two holds bring the count to 2 but
// lock once; the first release brings it to 1 and changes nothing, the second to 0 and unlocks. A
// release without a hold is ignored.
void TPolaFormulVaxoCalc::HoldCalcLocks(bool Hold) {
  TFormulCalcManager* m = CalcManager();
  if (!m) return;
  if (Hold) {
    if (m->CalcLocksHeld++ == 0) SetCalcLocks(true, true);
  } else if (m->CalcLocksHeld > 0 && --m->CalcLocksHeld == 0) {
    SetCalcLocks(false, true);
  }
}

// Brackets a run of error passes. While the count is above 0, a pass leaves its locks on and notes
// it in CalcLocksLeftOn, so the next one need not walk all items again. The last end of deferring
// takes them off.
void TPolaFormulVaxoCalc::DeferCalcUnlocks(bool Defer) {
  TFormulCalcManager* m = CalcManager();
  if (!m) return;
  if (Defer) {
    ++m->CalcUnlocksDeferred;
  } else if (m->CalcUnlocksDeferred > 0 && --m->CalcUnlocksDeferred == 0) {
    ReleaseLeftCalcLocks();
  }
}

// Must come before any step that may calculate, since locked items would keep their old values. It
// returns at once when no locks were left on, so calling it often costs little.
void TPolaFormulVaxoCalc::ReleaseLeftCalcLocks() {
  TFormulCalcManager* m = CalcManager();
  if (!m || !m->CalcLocksLeftOn) return;
  m->CalcLocksLeftOn = false;
  SetCalcLocks(false, true);
}

void TPolaFormulVaxoCalc::ClearAllQueues() {
  for (TPolaFormulVaxoCalc* c : LibraryContexts()) c->FKolejkaZmienionychFormulField.Clear();
  // Cleared separately because without a manager the list above is empty.
  FKolejkaZmienionychFormulField.Clear();
}

// Hands the library the text each field shows, not its value. Fields whose symbol is no position
// number from 1 to 65535 are passed over.
void TPolaFormulVaxoCalc::SaveAnyValues() {
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  TFormulData* d = FormulData();
  if (!form || !d) return;
  for (int i = 0; i < d->FieldList().Count(); ++i) {
    TFormulField* f = d->FieldList().GetFormulField(i);
    bool ok = false;
    const int nr = f ? f->Symbol().toInt(&ok) : 0;
    if (!ok || nr <= 0 || nr > 0xFFFF) continue;
    if (IPtr<IDataTransferItem> item = form->FindItem(static_cast<std::uint16_t>(nr)))
      item->SetFormattedValue(f->ValueVisible().toStdString());
  }
  form->SetUserCaption(d->UserCaption().toStdString());
}

// --- errors ---------------------------------------------------------------------------------

void TPolaFormulVaxoCalc::CollectItemErrors(IDataTransferItem* Item, std::uint16_t DefaultNr) {
  // Old messages of a numbered position are removed first, so reading it twice does not double
  // them. An item without a number files its messages under DefaultNr and removes nothing: two
  // such boxes in group 20 both add to what 20 already has.
  if (!Item || Item->GetIsDuplikat()) return;
  std::uint16_t nr = Item->GetnrPola();
  if (nr != 0)
    FErrorList.Remove(nr);
  else
    nr = DefaultNr;
  for (std::int32_t i = 0; i < Item->ErrorCount(); ++i) {
    IPtr<vaxo::IDataTransferError> e;
    if (Item->GetError(i, &e) == vaxo::S_OK && e) FErrorList.Add(nr, e);
  }
  if (Item->DataType() != vaxo::dtt_Bits) return;
  IPtr<vaxo::IDataTransferBits> bits = IPtr<IDataTransferItem>(Item).As<vaxo::IDataTransferBits>();
  IPtr<vaxo::IDataTransferForm> form = Item->GetMainForm();
  if (!bits || !form) return;
  std::int32_t count = 0;
  bits->BitsCount(&count);
  // The boxes of a group are read through the group, which passes its own number as the fallback.
  // This has to follow the group's own reading, whose removal would otherwise wipe their messages.
  for (std::int32_t b = 0; b < count; ++b) {
    const std::string path = bits->GetBitAnalytic(b);
    if (path.empty()) continue;
    if (IPtr<IDataTransferItem> bit = form->FindItemByAnalytic(path))
      CollectItemErrors(bit.get(), Item->GetnrPola());
  }
}

// Messages of the set, and those under number 0, go to the data's own error list; the others go to
// the field of their number. One whose number has no field on this form is not shown.
void TPolaFormulVaxoCalc::ShowErrors(const TLibraryErrorList& List, bool SetLevel) {
  TFormulData* d = FormulData();
  if (!d) return;
  if (SetLevel && d->MainDataCount() > 0) return;
  static const QString kNotValid = QStringLiteral(u"Niepoprawny format danych.");
  for (const auto& [nr, error] : List) {
    const QString text = QString::fromStdString(error->GetText());
    // The weight picks one of four neighbouring codes, and the clamp keeps it among them: 2 gives
    // fe_UserTextError0 + 2, while 7 gives fe_UserTextError0 + 3.
    const int weight = std::clamp(static_cast<int>(error->GetWeight()), 0, 3);
    const auto code = static_cast<TFormulError>(fe_UserTextError0 + weight);
    if (SetLevel || nr == 0) {
      d->Err().Add(text, code, QStringLiteral("calc"));
      continue;
    }
    TFormulField* f = GetField(QString::number(nr), QString());
    if (!f) continue;
    // The field already reports unreadable text itself, so the same message from the library would
    // only repeat it.
    if (f->Error() == fe_TextNotValid && text == kNotValid) continue;
    SetErr(f, text, code, kLibraryErrorsSender);
  }
}

// --- the OPP name ----------------------------------------------------------------------------

bool TPolaFormulVaxoCalc::SetOPPName(const QString& Name) {
  // The name goes into the field first and from there into the item, because TransferFieldToItem
  // reads the field. The result is false if the item or its field is missing.
  IPtr<IDataTransferItem> item = FindItemByAnalytic(QStringLiteral("OPP_Nazwa"), false);
  if (!item) return false;
  if (TFormulField* f = GetField(QString::fromStdString(item->GetSymbol()), QString()))
    f->SetValueSys(Name);
  return TransferFieldToItem(item.get(), false, false);
}

// Keeps the organisation's name in step with its number. OldKRS must be read before the changed
// position is transferred, as the item holds the new number afterwards. True means that the name
// was replaced or cleared.
bool TPolaFormulVaxoCalc::UpdateOPPName(TFormulField* Changed, IDataTransferItem* KRSItem,
                                        const QString& OldKRS) {
  if (!KRSItem || !Changed || ItemLockedByUser(KRSItem)) return false;
  TFormulField* krsField = GetField(QString::fromStdString(KRSItem->GetSymbol()), QString());
  if (!krsField) return false;
  IPtr<IDataTransferItem> nameItem = FindItemByAnalytic(QStringLiteral("OPP_Nazwa"), false);
  TFormulField* nameField =
      nameItem ? GetField(QString::fromStdString(nameItem->GetSymbol()), QString()) : nullptr;
  // A change of the name counts as well: while the number leads to a known name, a name typed over
  // it is replaced again.
  if (Changed != krsField && Changed != nameField) return false;
  const auto nameOf = [this](const QString& KRS) {
    QString name = OPPNameByKRS(KRS);
    QString town;
    // The library is asked only when OPPNameByKRS knows nothing. The town it also returns is not
    // used here.
    if (name.isEmpty() && !KRS.isEmpty()) Library().FindOPPOf(KRS, name, town);
    return name;
  };
  const QString krs = krsField->ValueSys().trimmed();
  QString name = nameOf(krs);
  // The trailing blank tells the default organisation apart, so that the
  // user sees it was chosen for them.
  if (!name.isEmpty() && !krs.isEmpty() && krs == OPPKRSDomyslny && krs != OldKRS) name += u' ';
  if (!name.isEmpty()) return SetOPPName(name);
  // A name that came from the old number goes with it; one the user typed
  // stays.
  if (!OldKRS.trimmed().isEmpty() && !nameOf(OldKRS.trimmed()).isEmpty()) {
    SetOPPName(QString());
    return true;
  }
  return false;
}

// --- the run -----------------------------------------------------------------------------------

void TPolaFormulVaxoCalc::Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego) {
  if (NrPola != 0) {
    FIsChanged = false;
    return;
  }
  // The run goes in a fixed order: fill the library form, recalculate, send the changed position,
  // read the results back, and on an error pass collect and show messages. Each step relies on
  // what the one before left in the library.
  IPtr<vaxo::IDataTransferForm> form = MainForm();
  TZestawVaxoCalc* holder = ZestawVaxoCalc();
  vaxo::IDataTransferSet* set = holder ? holder->Zestaw() : nullptr;
  if (!form || !set) return;
  TZapisOff off(FormulData());
  const bool errorPass = OnlyTestErrors();
  // Only an error pass with no changed position reads nothing the locks
  // left on by the form before would keep from being calculated.
  if (!errorPass || NrPolaZmienianego != 0) ReleaseLeftCalcLocks();

  if (NrPolaZmienianego != 0 &&
      FKolejkaZmienionychFormulField.Exists(QString::number(NrPolaZmienianego)))
    FKolejkaZmienionychFormulField.Clear();
  if (FirstFill()) {
    // On a load the full calculation runs while the loading mark is still on, because the library
    // makes its rows anew from the saved shares then; the mark comes off afterwards. In other
    // cases updating is enough.
    bool loading = false;
    set->GetLoadingData(&loading);
    if (loading) {
      RunLibraryCalc();
      set->SetLoadingData(false);
    } else {
      set->SetCheckAllErrors(CheckAllErrors);
      set->UpdateCalculations();
    }
  }
  if (NrPolaZmienianego != 0)
    for (TPolaFormulVaxoCalc* c : LibraryContexts()) c->ZmianaKolPoruszania();
  FOdczytajBledy = true;
  // A request for a full recalculation is served once. An error pass leaves it standing for the
  // next ordinary run.
  if (!errorPass && CalcManager() && CalcManager()->PrzeliczOdNowa) {
    RunLibraryCalc();
    CalcManager()->PrzeliczOdNowa = false;
  }
  if (!errorPass && SenderField && NrPolaZmienianego != 0) {
    IPtr<IDataTransferItem> krsItem = FindItemByAnalytic(QStringLiteral("OPP_KRS"), false);
    // Read before the transfer below, which may overwrite this very item; UpdateOPPName would
    // otherwise compare the new number with itself.
    const QString oldKRS = krsItem ? ItemString(krsItem.get()) : QString();
    IPtr<IDataTransferItem> changed = form->FindItem(NrPolaZmienianego);
    const bool lockedBefore = changed && ItemLockedByUser(changed.get());
    // The library recalculates when it is asked for the changed positions.
    if (changed) TransferFieldToItem(changed.get(), true, false);
    const bool wrote = UpdateOPPName(GetField(QString::number(NrPolaZmienianego), QString()),
                                     krsItem.get(), oldKRS);
    if (wrote && changed && !ItemLockedByUser(changed.get()) && !lockedBefore)
      TransferFieldToItem(changed.get(), true, false);
    FOdczytajBledy = true;
  }
  WszystkieKwotyNZ = false;
  WszystkieNumeryNZ = false;

  // What the library worked out for another form of the kind, written
  // over this one's, is not this form's to show.
  if ((!errorPass || FWypelnijFormulData) && LibraryFormHoldsOwnData()) {
    std::vector<std::uint16_t> changed;
    form->GetCalcNrPolList(&changed);
    std::vector<std::uint16_t> numbers = MergeWordArrays(changed, FCalcNrPolList0);
    // While the holder's TrwaTransfer() is true, one calculated position is enough to have the
    // whole form read back instead of only the listed numbers.
    if (holder->TrwaTransfer() && !numbers.empty()) numbers = TworzTabNumerowPol({}, 2, {}, {});
    // The numbers pile up over several runs until an error pass takes them, so a position
    // calculated two runs ago still has its messages read.
    FCalcNrPolList_last = MergeWordArrays(FCalcNrPolList_last, numbers);
    FCalcNrPolList0.clear();
    for (const std::uint16_t nr : numbers)
      if (IPtr<IDataTransferItem> item = form->FindItem(nr)) TransferItemToField(item.get());
    FOdczytajBledy = true;
    FWypelnijFormulData = false;
  }

  if (errorPass) {
    // The library's messages are those of the data its form holds: where
    // another form of the kind was written over this one's, this one goes
    // back and is checked again, every position of it.
    const bool checkOwnData = !LibraryFormHoldsOwnData();
    if (FOdczytajBledy || checkOwnData) {
      // Within an error pass over the whole set the locks are held already;
      // within a run of passes they may be set still from the form before.
      TFormulCalcManager* m = CalcManager();
      const bool held = m && m->CalcLocksHeld > 0;
      // Three cases follow. With locks held from outside, this pass neither sets nor clears them.
      // With unlocking deferred, it sets them unless the pass before left them on, and leaves them
      // on. Otherwise it sets them and takes them off at the end of the block.
      const bool leave = !held && m && m->CalcUnlocksDeferred > 0;
      // Unlocking sits in a destructor so that it also happens if a library call below throws;
      // items left locked would no longer be calculated.
      struct TUnlock {
        TPolaFormulVaxoCalc* c;
        bool clear;
        ~TUnlock() {
          if (clear) c->SetCalcLocks(false, true);
        }
      } unlock{this, !held && !leave};
      if (!held && !(leave && m->CalcLocksLeftOn)) SetCalcLocks(true, true);
      if (leave) m->CalcLocksLeftOn = true;
      set->SetCheckAllErrors(CheckAllErrors);
      if (checkOwnData) {
        // With the calculation locked nothing is worked out anew: the
        // library checks the values as this form holds them.
        PushForm(false);
        set->UpdateCalculations();
      }
      std::vector<std::uint16_t> changed;
      form->GetCalcNrPolList(&changed);
      // Usually only positions calculated since the last error pass are read, and the other
      // messages stay in FErrorList as they were. After writing this form's own data over
      // another's, none of the old messages can be relied on, so all positions are read.
      const std::vector<std::uint16_t> numbers =
          checkOwnData ? TworzTabNumerowPol({}, 2, {}, {})
                       : MergeWordArrays(FCalcNrPolList_last, changed);
      FCalcNrPolList_last.clear();
      for (const std::uint16_t nr : numbers)
        if (nr != 0)
          if (IPtr<IDataTransferItem> item = form->FindItem(nr)) CollectItemErrors(item.get(), nr);
      // Number 0 stands for the form as a whole, and its messages are replaced in full.
      FErrorList.Remove(0);
      for (std::int32_t i = 0; i < form->ErrorCount(); ++i) {
        IPtr<vaxo::IDataTransferError> e;
        if (form->GetError(i, &e) == vaxo::S_OK && e) FErrorList.Add(0, e);
      }
      FOdczytajBledy = false;
    }
    // Messages of the set are kept in the holder, apart from this form's list, and are shown
    // through the second call of ShowErrors below.
    holder->FErrorList.Remove(0);
    for (std::int32_t i = 0; i < set->ErrorCount(); ++i) {
      IPtr<vaxo::IDataTransferError> e;
      if (set->GetError(i, &e) == vaxo::S_OK && e) holder->FErrorList.Add(0, e);
    }
    // The fields show what the library says now: what it said in an earlier
    // pass goes first, or a message that no longer holds would stay.
    if (TFormulData* d = FormulData())
      for (int i = 0; i < d->FieldList().Count(); ++i)
        d->FieldList().GetFormulField(i)->ExtErrors().Clear(kLibraryErrorsSender);
    ShowErrors(FErrorList, false);
    ShowErrors(holder->FErrorList, true);
    // Reading back marks only the positions it transfers, so the error pass refreshes the result
    // mark on every position of the form.
    for (const std::uint16_t nr : TworzTabNumerowPol({}, 2, {}, {}))
      if (IPtr<IDataTransferItem> item = form->FindItem(nr))
        if (TFormulField* f = GetField(QString::fromStdString(item->GetSymbol()), QString()))
          f->SetIsResultField(ItemIsResult(item.get()));
  }
  FIsChanged = false;
}

}  // namespace app
