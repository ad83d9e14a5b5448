#pragma once
// "Notatka": the notes of a form document and of its fields, read and
// edited one at a time, or all of them together (read-only).
#include <QDialog>
#include <QString>
#include <vector>

#include "app/framework/windows/orvex_form.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

class TFormulData;
class TFormulEditor;
class TFormulField;

class TForm_Notes : public TOrvexDialog {
  Q_OBJECT
 public:
  explicit TForm_Notes(QWidget* AOwner = nullptr);

  TFormulData* FormulData() const { return FFormulData; }
  // A new document: no field, and the list is filled again.
  void SetFormulData(TFormulData* Value);
  TFormulEditor* Editor() const { return FEditor; }
  void SetEditor(TFormulEditor* Value) { FEditor = Value; }
  // The memo's target; none for the document. The memo is stored into the
  // target it leaves.
  TFormulField* Field() const { return FField; }
  void SetField(TFormulField* Value);
  bool AllNote() const { return FAllNote; }
  void SetAllNote(bool Value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);

  // The list's entry of a field; 1 for the document, 0 for all notes.
  int EntryOf(const TFormulField* field) const;
  // Whether the list draws the entry bold and underlined.
  bool EntryHasNote(int index) const;

  void l_FieldsClick();
  void OKBtnClick();
  void CancelBtnClick();
  void b_zerujClick();

  QLabel* l_Field = nullptr;
  QComboBox* l_Fields = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* b_zeruj = nullptr;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillFieldList();
  void LoadNote();
  void SaveNote();
  void UpdateState();
  bool MemoModified() const;
  void SetMemoModified(bool v);
  // Asks about a changed memo; false keeps the window open.
  bool FormCloseQuery();
  TFormulField* EntryField(int index) const;
  // Entries whose target has a note are bold and underlined, in maroon.
  void RefreshEntryMarks();

  TFormulEditor* FEditor = nullptr;
  TFormulField* FField = nullptr;
  TFormulData* FFormulData = nullptr;
  bool First = false;
  bool FAllNote = false;
  bool FReadOnly = false;
  bool FLoading = false;
  // Any change of the memo's text since it was loaded or stored (also one
  // made by the program, which the text document does not count).
  bool FMemoModified = false;
  // The fields of the list's entries from the third on.
  std::vector<TFormulField*> FEntries;
};

}  // namespace app
