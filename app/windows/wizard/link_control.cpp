/*
 * Works out which form buttons on a page may be used and finds the table row behind a button or an
 * alias. TLinkControl owns the rows in the order Add received them, and each TRLinkControl points
 * at widgets it does not own, so rows must not be used once those widgets are gone. EnabledButtons
 * applies the main and exclusion lists through IsActiveButton, while ItemByAlias leads a numbered
 * alias back to its row. Count and SymbolChar read the widgets on each call.
 */
#include "app/windows/wizard/link_control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/document/lists/list_index_error.h"
#include "app/modules/year/copy_placeholders.h"

namespace app {

bool IsActiveButton(const QAbstractButton* button) {
  if (button == nullptr || !button->isChecked() || !button->isEnabled()) return false;
  const QWidget* panel = button->parentWidget();
  // isHidden() tells of the panel itself, not of a window around it, while isEnabled() also turns
  // false when an ancestor is disabled.
  return panel == nullptr || (!panel->isHidden() && panel->isEnabled());
}

namespace {
bool AnyActive(const std::vector<QAbstractButton*>& buttons) {
  return std::any_of(buttons.begin(), buttons.end(), IsActiveButton);
}
}  // namespace

QString PrintFormatValues(int item) {
  switch (item) {
    case 0:
      return QStringLiteral("1,3");
    case 1:
      return QStringLiteral("5,3");
    default:
      return QString();
  }
}

int TRLinkControl::Count() const {
  if (CountControl == nullptr) return 1;
  return static_cast<int>(std::lround(static_cast<double>(CountControl->value())));
}

void TRLinkControl::SetCount(int v) {
  if (CountControl != nullptr) CountControl->setValue(v);
}

QString TRLinkControl::SymbolChar() const {
  if (SymbolCharControl == nullptr) return QString();
  return PrintFormatValues(SymbolCharControl->currentIndex());
}

void TRLinkControl::SetSymbolChar(const QString& values) {
  if (SymbolCharControl == nullptr) return;
  for (int i = 0; i < SymbolCharControl->count(); ++i)
    if (!values.isEmpty() && PrintFormatValues(i) == values) {
      SymbolCharControl->setCurrentIndex(i);
      return;
    }
}

QString TRLinkControl::FilledSymbol() const {
  QString symbol = Symbol;
  const QString values = SymbolChar();
  if (values.isEmpty()) return symbol;
  for (const QString& value : values.split(QLatin1Char(','))) {
    // Each value takes the first placeholder still left: "USP%s_%s" with "1,3" becomes "USP1_%s",
    // then "USP1_3".
    const qsizetype at = symbol.indexOf(QLatin1String("%s"), 0, Qt::CaseInsensitive);
    if (at < 0) break;
    symbol.replace(at, 2, value);
  }
  return symbol;
}

bool TRLinkControl::AnyMainActive() const { return AnyActive(MainButtons); }

TRLinkControl& TLinkControl::Add(bool main, QAbstractButton* button, const QString& symbol,
                                 const QString& alias, std::vector<QAbstractButton*> main_buttons,
                                 QSpinBox* count_control, QComboBox* symbol_char_control,
                                 std::vector<QAbstractButton*> exclude_buttons,
                                 std::vector<QAbstractButton*> exclude_buttons2) {
  auto row = std::make_unique<TRLinkControl>();
  row->Main = main;
  row->Button = button;
  row->Symbol = symbol;
  row->Alias = alias;
  row->MainButtons = std::move(main_buttons);
  row->CountControl = count_control;
  row->SymbolCharControl = symbol_char_control;
  row->ExcludeButtons = std::move(exclude_buttons);
  row->ExcludeButtons2 = std::move(exclude_buttons2);
  // Rows live on the heap, so the reference returned stays valid when later calls make the vector
  // grow, until Clear.
  FItems.push_back(std::move(row));
  return *FItems.back();
}

TRLinkControl& TLinkControl::GetItems(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return *FItems[static_cast<std::size_t>(index)];
}

TRLinkControl* TLinkControl::ItemByButton(const QAbstractButton* button) const {
  for (const auto& row : FItems)
    if (row->Button == button) return row.get();
  return nullptr;
}

TRLinkControl* TLinkControl::ItemByAlias(const QString& alias) const {
  TRLinkControl* disabled_match = nullptr;
  for (const auto& row : FItems) {
    if (row->Alias.compare(alias, Qt::CaseInsensitive) == 0) return row.get();
    const qsizetype p = row->Alias.indexOf(QLatin1String("_M%N"));
    if (p >= 0) {
      // Numbered by main form: the text before the number must match, and a
      // number (or the pattern itself) must follow.
      const qsizetype digit_at = p + 2;
      // For "USPW_CFC_M%N" p is 8 and digit_at 10: "USPW_CFC_M2" matches, while "USPW_CFC_M_M2"
      // has an underscore there and is left for its own row.
      if (alias.left(p) == row->Alias.left(p) && alias.size() > digit_at &&
          (alias[digit_at].isDigit() || alias[digit_at] == u'%'))
        return row.get();
    }
    if (row->CountControl != nullptr) {
      for (int k = row->CountControl->minimum(); k <= row->CountControl->maximum(); ++k) {
        if (ReplaceCopyPlaceholders(row->Alias, k).compare(alias, Qt::CaseInsensitive) != 0)
          continue;
        if (row->Button != nullptr && row->Button->isEnabled()) return row.get();
        // Two rows can share a pattern, so a row whose button is off is only kept in reserve while
        // the search goes on for one that is on.
        disabled_match = row.get();
        break;
      }
    }
  }
  return disabled_match;
}

void TLinkControl::EnabledButtons() {
  for (int pass = 0; pass < 3; ++pass) {
    // The set is filled before the pass changes a button, so each pass carries a release one level
    // further down. It is keyed by button: one with several rows stays on if a single row has an
    // active main, unless it is excluded below.
    std::set<QAbstractButton*> enabled;
    for (const auto& row : FItems)
      if (row->MainButtons.empty() || AnyActive(row->MainButtons)) enabled.insert(row->Button);
    // Exclusions wait for the second pass, when buttons released by the first no longer count.
    // ExcludeButtons turns the button off for all its rows; ExcludeButtons2 only marks the one row
    // as not enabled.
    if (pass > 0) {
      for (const auto& row : FItems) {
        if (AnyActive(row->ExcludeButtons)) enabled.erase(row->Button);
        if (!row->ExcludeButtons2.empty()) row->SetEnabled(!AnyActive(row->ExcludeButtons2));
      }
    }
    for (const auto& row : FItems) {
      const bool on = enabled.count(row->Button) > 0;
      row->Button->setEnabled(on);
      if (!on) row->Button->setChecked(false);
    }
  }
}

}  // namespace app
