#pragma once
// The link table of the open question page: which forms each page button
// creates, under which alias, in how many copies and attached to the forms
// of which other buttons. Row order is creation order.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QSpinBox;

namespace app {

// Down, enabled and on a panel that is neither hidden nor disabled; the
// button's own visibility does not count.
bool IsActiveButton(const QAbstractButton* button);

class TRLinkControl {
 public:
  QAbstractButton* Button = nullptr;
  QString Symbol;
  QString Alias;
  std::vector<QAbstractButton*> MainButtons;
  std::vector<QAbstractButton*> ExcludeButtons;
  std::vector<QAbstractButton*> ExcludeButtons2;
  std::vector<int> ID;
  QSpinBox* CountControl = nullptr;
  QComboBox* SymbolCharControl = nullptr;
  bool Main = false;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v) { FEnabled = v; }
  // The copies asked for; 1 without a count field.
  int Count() const;
  void SetCount(int v);
  // The placeholder values of the chosen print format ("1,3"), empty for
  // none; writing selects the item of those values.
  QString SymbolChar() const;
  void SetSymbolChar(const QString& values);
  // The symbol with its "%s" placeholders filled from SymbolChar.
  QString FilledSymbol() const;
  int AddID(int id) {
    ID.push_back(id);
    return id;
  }
  int MainButtonsCount() const { return static_cast<int>(MainButtons.size()); }
  int ExcludeButtonsCount() const { return static_cast<int>(ExcludeButtons.size()); }
  int ExcludeButtons2Count() const { return static_cast<int>(ExcludeButtons2.size()); }
  bool AnyMainActive() const;

 private:
  bool FEnabled = true;
};

// The placeholder values of a print-format item ("1,3" for the first).
QString PrintFormatValues(int item);

class TLinkControl {
 public:
  TRLinkControl& Add(bool main, QAbstractButton* button, const QString& symbol,
                     const QString& alias, std::vector<QAbstractButton*> main_buttons,
                     QSpinBox* count_control, QComboBox* symbol_char_control,
                     std::vector<QAbstractButton*> exclude_buttons,
                     std::vector<QAbstractButton*> exclude_buttons2);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TRLinkControl& GetItems(int index) const;
  TRLinkControl* ItemByButton(const QAbstractButton* button) const;
  TRLinkControl* ItemByAlias(const QString& alias) const;
  // Three passes, so that a release spreads from a main form to its annexes
  // and to theirs.
  void EnabledButtons();

 private:
  std::vector<std::unique_ptr<TRLinkControl>> FItems;
};

}  // namespace app
