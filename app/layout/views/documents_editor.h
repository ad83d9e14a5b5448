#pragma once
// The document viewer with editing in place: a click on a field opens an
// editor exactly over the field's drawing; what is typed is parsed (numbers
// may be arithmetic expressions, dates follow the field's format), stored
// in the document's field data, handed to the host for calculation, and
// every changed field is repainted. The field under the pointer is framed.
#include <QPointer>
#include <functional>
#include <memory>
#include <set>

#include "app/layout/views/document_viewer.h"

namespace app {

class TDateAnalyze;
class TPlexo2CustomFieldData;
class TPlexo2FieldDefinition;
class TPlexo2Formuls;
class TPlexo2VCLCustomEdit;

using TCalcEvent = std::function<void(QObject* sender, TPlexo2CustomFieldData* dataField,
                                      TPlexo2Formuls* formuls)>;
using TEditCloseEvent = std::function<void(QObject* sender, TPlexo2VCLCustomPagePanel* pagePanel,
                                           TPlexo2FieldDefinition* fieldData)>;
using TEditCloseQueryEvent =
    std::function<void(QObject* sender, TPlexo2VCLCustomPagePanel* pagePanel,
                       TPlexo2FieldDefinition* fieldData, bool& canClose)>;
using TEditOpenEvent = TEditCloseEvent;
using TEditOpenQueryEvent =
    std::function<void(QObject* sender, TPlexo2VCLCustomPagePanel* pagePanel,
                       TPlexo2CustomFieldData* fieldData, bool& canOpen)>;
using TElementsUpdateEvent =
    std::function<void(QObject* sender, const TPlexo2BasicGraphList& elementToUpdate)>;
using TGetControlEvent =
    std::function<void(QObject* sender, TPlexo2CustomFieldData* dataField, QWidget*& aControl)>;
// The host may name the next field to edit; `forward` is false for
// Shift+Tab.
using TGetNextEditEvent =
    std::function<void(QObject* sender, TPlexo2FieldDefinition*& fieldData, bool forward)>;
using TGetSubFieldFormulEvent = std::function<void(
    QObject* sender, TPlexo2CustomFieldData* aDataField, QString& aFormul, int& pageID)>;

class TPlexo2VCLCustomDocumentsEditor : public TPlexo2VCLCustomDocumentViewer {
 public:
  explicit TPlexo2VCLCustomDocumentsEditor(QWidget* parent = nullptr);
  ~TPlexo2VCLCustomDocumentsEditor() override;

  bool EditingSystemSettings() const { return FEditingSystemSettings; }
  void SetEditingSystemSettings(bool value) { FEditingSystemSettings = value; }
  TPlexo2VCLCustomEdit* Editor() const { return FEditor.data(); }
  bool EditorEnable() const { return FEditorEnable; }
  void SetEditorEnable(bool value);
  TPlexo2FieldDefinition* EditFieldDef() const { return FEditFieldDef; }
  TPlexo2VCLCustomPagePanel* EditPagePanel() const { return FEditPagePanel.data(); }

  void SetOnCalculate(TCalcEvent h) { FOnCalculate = std::move(h); }
  void SetOnEditClose(TEditCloseEvent h) { FOnEditClose = std::move(h); }
  void SetOnEditCloseQuery(TEditCloseQueryEvent h) { FOnEditCloseQuery = std::move(h); }
  void SetOnEditOpen(TEditOpenEvent h) { FOnEditOpen = std::move(h); }
  void SetOnEditOpenQuery(TEditOpenQueryEvent h) { FOnEditOpenQuery = std::move(h); }
  void SetOnElementsUpdate(TElementsUpdateEvent h) { FOnElementsUpdate = std::move(h); }
  void SetOnGetControl(TGetControlEvent h) { FOnGetControl = std::move(h); }
  void SetOnGetNextEdit(TGetNextEditEvent h) { FOnGetNextEdit = std::move(h); }
  void SetOnGetSubfieldFormul(TGetSubFieldFormulEvent h) { FOnGetSubfieldFormul = std::move(h); }

  virtual bool CloseEdit();
  virtual bool CloseQueryEdit();
  virtual bool OpenEdit(TPlexo2VCLCustomPagePanel* aPanel, TPlexo2FieldDefinition* aFieldDef,
                        bool aByMouse);
  virtual bool OpenEditQuery(TPlexo2VCLCustomPagePanel* aPanel, TPlexo2CustomFieldData* aFieldData,
                             bool aByMouse);
  virtual void UpdateControlForEdit();
  virtual void UpdateEditorPosition(TPlexo2VCLCustomPagePanel* aPanel);
  virtual void UpdateEditorValue();
  void RepaintModifiedElements() override;
  void UpdatePanelsPosition() override;
  // Closes the editor (storing its text) and opens the next or previous
  // editable field; false when there is none.
  bool MoveToNextEdit(bool aForward);

  bool ViewerKeyDown(QKeyEvent* event) override;

 protected:
  void MouseClick(QPoint aClickPoint, bool& aUsed) override;
  void PanelMouseMove(TPlexo2VCLCustomPagePanel* aPanel, QPoint aPoint) override;
  void PanelDetaching(TPlexo2VCLCustomPagePanel* aPanel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Commit();
  void EditorKey(QObject* sender, int key, bool& used);
  void ClearMouseFrames();
  TPlexo2CustomFieldData* FieldDataOf(TPlexo2VCLCustomPagePanel* aPanel,
                                      TPlexo2FieldDefinition* aFieldDef) const;

  QPointer<QWidget> FControlForEditor;
  std::unique_ptr<TDateAnalyze> FDateAnalyze;
  TPlexo2FieldDefinition* FEditFieldDef = nullptr;  // one reference held
  bool FEditingSystemSettings = false;
  QPointer<TPlexo2VCLCustomEdit> FEditor;
  bool FEditorEnable = true;
  QPointer<TPlexo2VCLCustomPagePanel> FEditPagePanel;
  bool FCommitting = false;
  // Field rectangles framed because the pointer rests on them.
  std::set<std::pair<TPlexo2VCLCustomPagePanel*, int>> FFramed;
  TCalcEvent FOnCalculate;
  TEditCloseEvent FOnEditClose;
  TEditCloseQueryEvent FOnEditCloseQuery;
  TEditOpenEvent FOnEditOpen;
  TEditOpenQueryEvent FOnEditOpenQuery;
  TElementsUpdateEvent FOnElementsUpdate;
  TGetControlEvent FOnGetControl;
  TGetNextEditEvent FOnGetNextEdit;
  TGetSubFieldFormulEvent FOnGetSubfieldFormul;
};

class TPlexo2VCLDocumentsEditor : public TPlexo2VCLCustomDocumentsEditor {
 public:
  using TPlexo2VCLCustomDocumentsEditor::TPlexo2VCLCustomDocumentsEditor;
};

}  // namespace app
