#include "app/layout/views/documents_editor.h"

#include <QKeyEvent>
#include <QLocale>

#include "app/controls/editing/math_expression.h"
#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/framework/values/cached_parsers.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/elements/shape_elements.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/elements/text_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/typed_fields/typed_field_definitions.h"
#include "app/layout/units/geometry.h"
#include "app/layout/views/field_editors.h"
#include "app/layout/views/page_panel.h"

namespace app {

namespace {

const QString kMouseFrame = QStringLiteral("mf");

void ClearFormulaMark(TPlexo2CustomFieldData* data) {
  data->SetState(static_cast<TDataStates>(data->State() & ~DataStateBit(ds_SetFormula)));
}

QString WithoutChars(QString text, const QString& chars) {
  for (QChar c : chars) text.remove(c);
  return text;
}

// The formula is kept only where it says more than the value shown.
void StoreFormula(TPlexo2CustomFieldData* data, const QString& editorText, bool always) {
  const QString typed = editorText.trimmed();
  QString visible = data->GetValueVisible(0);
  visible.replace(QChar(0xA0), u' ');
  if (!always && typed == visible.trimmed()) {
    ClearFormulaMark(data);
    return;
  }
  data->SetFormula(0, typed);
}

void StoreEmpty(TPlexo2CustomFieldData* data) {
  data->SetFormula(0, QString());
  // An empty text is how a typed value is emptied.
  data->SetValue(0, QString());
  ClearFormulaMark(data);
}

}  // namespace

TPlexo2VCLCustomDocumentsEditor::TPlexo2VCLCustomDocumentsEditor(QWidget* parent)
    : TPlexo2VCLCustomDocumentViewer(parent), FDateAnalyze(std::make_unique<TDateAnalyze>()) {}

TPlexo2VCLCustomDocumentsEditor::~TPlexo2VCLCustomDocumentsEditor() {
  if (FEditor) {
    FEditor->SetOnChange({});
    FEditor->SetOnSpecialKeyDown({});
  }
  Plexo2ReleaseRef(FEditFieldDef, true);
  FEditFieldDef = nullptr;
}

void TPlexo2VCLCustomDocumentsEditor::SetEditorEnable(bool value) {
  FEditorEnable = value;
  if (!value) CloseEdit();
}

TPlexo2CustomFieldData* TPlexo2VCLCustomDocumentsEditor::FieldDataOf(
    TPlexo2VCLCustomPagePanel* aPanel, TPlexo2FieldDefinition* aFieldDef) const {
  if (!aPanel || !aFieldDef || !Formuls()) return nullptr;
  TPlexo2FormulData* doc = Formuls()->FormulDataByID(aPanel->FormulDataID());
  if (!doc) return nullptr;
  TPlexo2FieldDefinition* def = aFieldDef;
  if (dynamic_cast<TPlexo2BooleanFieldDefinition*>(aFieldDef)) def = aFieldDef->GetMainField();
  return def ? doc->FieldDataList().ItemBySymbol(def->Symbol()) : nullptr;
}

// ---------------------------------------------------------------- closing

bool TPlexo2VCLCustomDocumentsEditor::CloseQueryEdit() {
  bool canClose = true;
  if (FEditor && FEditFieldDef && FOnEditCloseQuery)
    FOnEditCloseQuery(this, FEditPagePanel, FEditFieldDef, canClose);
  return canClose;
}

bool TPlexo2VCLCustomDocumentsEditor::CloseEdit() {
  if (FEditor) {
    if (dynamic_cast<TPlexo2VCLPrecisionEdit*>(FEditor.data())) Commit();
    if (FOnEditClose) FOnEditClose(this, FEditPagePanel, FEditFieldDef);
    Plexo2ReleaseRef(FEditFieldDef, true);
    FEditFieldDef = nullptr;
    TPlexo2VCLCustomEdit* editor = FEditor;
    FEditor = nullptr;
    editor->SetOnChange({});
    editor->SetOnSpecialKeyDown({});
    editor->hide();
    editor->deleteLater();
    if (FControlForEditor) FControlForEditor->hide();
  }
  return true;
}

// ---------------------------------------------------------------- opening

bool TPlexo2VCLCustomDocumentsEditor::OpenEditQuery(TPlexo2VCLCustomPagePanel* aPanel,
                                                    TPlexo2CustomFieldData* aFieldData, bool) {
  if (!FEditorEnable) return false;
  bool canOpen = aPanel && aFieldData;
  if (FOnEditOpenQuery) FOnEditOpenQuery(this, aPanel, aFieldData, canOpen);
  return canOpen;
}

bool TPlexo2VCLCustomDocumentsEditor::OpenEdit(TPlexo2VCLCustomPagePanel* aPanel,
                                               TPlexo2FieldDefinition* aFieldDef, bool aByMouse) {
  if (!FEditorEnable || !aFieldDef) return false;
  TPlexo2VCLCustomPagePanel* panel = aPanel;
  if (!panel) {
    TPlexo2FormulDesign* design = aFieldDef->FormulDesign();
    for (int i = 0; i < aFieldDef->GraphicElementCount() && !panel && design; ++i) {
      TPlexo2BasicGraph* element = design->GetElementByID(aFieldDef->GetGraphicElementID(i));
      TPlexo2BasicGraph* parent = element ? element->GetParentElement() : nullptr;
      for (int p = 0; parent && p < PagePanelsCount() && !panel; ++p)
        if (GetPagePanels(p)->PageDefinition() == parent) panel = GetPagePanels(p);
    }
    if (!panel) return false;
  }
  TPlexo2Ref<TPlexo2FieldDefinition> keep(aFieldDef);
  CloseEdit();
  TRect editorRect;
  bool fieldRect = false;
  if (!panel->FindEditorRect(aFieldDef, editorRect, fieldRect)) return false;
  Plexo2AddRef(aFieldDef);
  FEditFieldDef = aFieldDef;
  FEditPagePanel = panel;

  TPlexo2CustomFieldData* data = FieldDataOf(panel, aFieldDef);
  // The host may refuse the field before any editor is made.
  if (!OpenEditQuery(panel, data, aByMouse)) {
    Plexo2ReleaseRef(FEditFieldDef, true);
    FEditFieldDef = nullptr;
    return false;
  }
  TPlexo2PageDefinition* page = panel->PageDefinition();
  if (dynamic_cast<TPlexo2BooleanFieldDefinition*>(aFieldDef)) {
    auto* editor = new TPlexo2VCLCheckBoxEdit(panel);
    editor->hide();
    FEditor = editor;
    editor->SetVisibleLayersSymbols(panel->VisibleLayersSymbols());
    TPlexo2FieldDefinition* main = aFieldDef->GetMainField();
    if (data && main)
      editor->SetText(data->GetValueVisible(main->IndexOfSubField(aFieldDef->ID()) + 1));
    editor->SetOnChange([this](QObject*) { Commit(); });
    for (int i = 0; page && i < aFieldDef->GraphicElementCount(); ++i)
      if (auto* draw =
              dynamic_cast<TPlexo2Draw*>(page->ElementByID(aFieldDef->GetGraphicElementID(i))))
        editor->AddDrawElement(draw);
    editor->Update();
    UpdateEditorPosition(panel);
    editor->setFocus(Qt::OtherFocusReason);
    if (aByMouse) editor->ClickState();
  } else {
    TPlexo2TextElement* text = nullptr;
    for (int i = 0; page && i < aFieldDef->GraphicElementCount() && !text; ++i)
      text =
          dynamic_cast<TPlexo2TextElement*>(page->ElementByID(aFieldDef->GetGraphicElementID(i)));
    TPlexo2VCLPrecisionEdit* editor = nullptr;
    if (text) {
      if (dynamic_cast<TPlexo2StringFieldDefinition*>(aFieldDef) ||
          dynamic_cast<TPlexo2DateFieldDefinition*>(aFieldDef))
        editor = new TPlexo2VCLPrecisionEdit(panel);
      else if (dynamic_cast<TPlexo2NumericFieldDefinition*>(aFieldDef))
        editor = new TPlexo2VCLFloatEdit(panel);
    }
    if (editor) {
      editor->hide();
      FEditor = editor;
      editor->SetVisibleLayersSymbols(panel->VisibleLayersSymbols());
      editor->SetTextElement(text);
      editor->SetOnChange([this](QObject*) {
        if (dynamic_cast<TPlexo2VCLCheckBoxEdit*>(FEditor.data())) Commit();
      });
      editor->SetOnSpecialKeyDown(
          [this](QObject* sender, int key, bool& used) { EditorKey(sender, key, used); });
      UpdateEditorPosition(panel);
      editor->SetText(data ? data->Formula(0) : QString());
      int caret = 0;
      if (aByMouse)
        caret = editor->CalcTextPositionFromPoint(editor->DPToLP(editor->CalcCursorPos()));
      editor->SetSelStart(caret);
      editor->SetSelLength(0);
      editor->setFocus(Qt::OtherFocusReason);
    }
  }
  if (data) {
    QString formul;
    int pageID = 0;
    if (FOnGetSubfieldFormul) FOnGetSubfieldFormul(this, data, formul, pageID);
  }
  if (FOnEditOpen) FOnEditOpen(this, panel, aFieldDef);
  if (data && FOnGetControl) {
    QWidget* control = nullptr;
    FOnGetControl(this, data, control);
    if (control) {
      FControlForEditor = control;
      UpdateControlForEdit();
      control->show();
    }
  }
  return FEditor != nullptr;
}

void TPlexo2VCLCustomDocumentsEditor::UpdateEditorPosition(TPlexo2VCLCustomPagePanel* aPanel) {
  if (!FEditor || !aPanel || !FEditFieldDef) return;
  TPoints points;
  bool fieldRect = false;
  aPanel->FindPointsForDataField(FEditFieldDef, points, false, fieldRect);
  if (points.isEmpty()) {
    TRect r;
    if (!aPanel->FindEditorRect(FEditFieldDef, r, fieldRect)) return;
    points = RectToPoints(r, false);
  }
  if (aPanel->RotateAngle() % 3600 != 0) RotatePoints(points, QPoint(), aPanel->RotateAngle());
  const TRect logical = PointsBoundsRect(points);
  TPlexo2VCLCustomEdit* editor = FEditor;
  // Bevel width 2, lowered inner bevel, no border.
  constexpr int kBevel = 2;
  editor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  editor->setLineWidth(kBevel);
  editor->SetAutoSize(true);
  editor->SetScaleX(aPanel->ScaleX());
  editor->SetScaleY(aPanel->ScaleY());
  editor->SetRotateAngle(aPanel->RotateAngle());
  editor->UpdatePagePainter();
  TPlexo2PagePainter* painter = editor->PagePainter();
  if (!painter) return;
  const std::unique_ptr<TPlexo2Scaler> scaler = painter->CreateScaler(editor->Canvas());
  TRect pixels = scaler->LogToPix(logical);
  const QPoint dxy = aPanel->DXY();
  pixels = {pixels.Left + dxy.x() - kBevel, pixels.Top + dxy.y() - kBevel,
            pixels.Right + dxy.x() + kBevel, pixels.Bottom + dxy.y() + kBevel};
  editor->setGeometry(pixels.Left, pixels.Top, pixels.Right - pixels.Left + 1,
                      pixels.Bottom - pixels.Top + 1);
  editor->AdjustPanelSize();
  editor->Update();
  painter->CreateMetaFile(editor->Canvas(), editor->VisibleLayersSymbols(), editor->FormulDataID());
  editor->show();
  editor->raise();
  UpdateControlForEdit();
}

void TPlexo2VCLCustomDocumentsEditor::UpdateControlForEdit() {
  if (!FControlForEditor) return;
  if (!FEditor) {
    FControlForEditor->hide();
    return;
  }
  const bool visible = FControlForEditor->isVisible();
  FControlForEditor->hide();
  FControlForEditor->setParent(FEditor->parentWidget());
  FControlForEditor->move(FEditor->x(), FEditor->y() + FEditor->height());
  if (visible) FControlForEditor->show();
}

void TPlexo2VCLCustomDocumentsEditor::UpdateEditorValue() {
  if (!FEditor || !FEditFieldDef || !FEditPagePanel) return;
  TPlexo2FormulData* doc =
      Formuls() ? Formuls()->FormulDataByID(FEditPagePanel->FormulDataID()) : nullptr;
  if (!doc) return;
  TPlexo2FieldDefinition* main = FEditFieldDef->GetMainField();
  TPlexo2CustomFieldData* data = nullptr;
  int number = 0;
  if (main) {
    data = doc->FieldDataList().ItemBySymbol(main->Symbol());
    number = main->IndexOfSubField(FEditFieldDef->ID()) + 1;
  } else {
    // An ordinary field shows its own value and the formula typed last,
    // as opening the editor does.
    data = doc->FieldDataList().ItemBySymbol(FEditFieldDef->Symbol());
  }
  if (!data) return;
  FEditFieldDef->SetTextValue(data->GetValueVisible(number));
  FEditor->SetText(data->Formula(number));
}

void TPlexo2VCLCustomDocumentsEditor::UpdatePanelsPosition() {
  TPlexo2VCLCustomDocumentViewer::UpdatePanelsPosition();
  if (FEditor && FEditPagePanel) UpdateEditorPosition(FEditPagePanel);
}

// ---------------------------------------------------------------- commit

void TPlexo2VCLCustomDocumentsEditor::Commit() {
  if (FCommitting || !FEditFieldDef || !FEditor || !FEditPagePanel || !Formuls()) return;
  TPlexo2FormulData* doc = Formuls()->FormulDataByID(FEditPagePanel->FormulDataID());
  if (!doc) return;
  FCommitting = true;
  doc->ClearModified();
  if (TPlexo2FormulDesign* design = doc->FormulDesign())
    if (TPlexo2DataFieldsDefinitions* defs = design->FieldsDefinitions())
      for (int i = 0; i < defs->Count(); ++i)
        defs->GetFieldDefinition(i)->UpdateDefaultParams(doc->DocumentID());
  TPlexo2CustomFieldData* data = nullptr;
  const QString text = FEditor->Text();
  if (dynamic_cast<TPlexo2VCLCheckBoxEdit*>(FEditor.data())) {
    TPlexo2FieldDefinition* main = FEditFieldDef->GetMainField();
    data = main ? doc->FieldDataList().ItemBySymbol(main->Symbol()) : nullptr;
    if (!dynamic_cast<TPlexo2BooleanFieldDefinition*>(FEditFieldDef) || !data) {
      FCommitting = false;
      return;
    }
    data->SetValue(main->IndexOfSubField(FEditFieldDef->ID()) + 1, text);
  } else if (auto* editor = dynamic_cast<TPlexo2VCLPrecisionEdit*>(FEditor.data())) {
    data = doc->FieldDataList().ItemBySymbol(FEditFieldDef->Symbol());
    if (!data) {
      FCommitting = false;
      return;
    }
    auto* floatData = dynamic_cast<TPlexo2FloatData*>(data);
    auto* ordinalData = dynamic_cast<TPlexo2OrdinalData*>(data);
    auto* dateData = dynamic_cast<TPlexo2DateData*>(data);
    auto* numericDef = dynamic_cast<TPlexo2NumericFieldDefinition*>(FEditFieldDef);
    const bool isReal = dynamic_cast<TPlexo2RealFieldDefinition*>(FEditFieldDef) != nullptr;
    const bool isOrdinal = dynamic_cast<TPlexo2OrdinalFieldDefinition*>(FEditFieldDef) != nullptr;
    const bool isDate = dynamic_cast<TPlexo2DateFieldDefinition*>(FEditFieldDef) != nullptr;
    auto* floatEdit = dynamic_cast<TPlexo2VCLFloatEdit*>(editor);
    const bool stdEdit = floatEdit && floatEdit->StdEdit();
    if ((isReal && floatData) || (isOrdinal && ordinalData)) {
      if (text.isEmpty()) {
        StoreEmpty(data);
      } else {
        QString cleaned = WithoutChars(text, QStringLiteral(" \t\r\n"));
        if (numericDef && !numericDef->ThousandChar().isEmpty())
          cleaned = WithoutChars(cleaned, numericDef->ThousandChar());
        if (isReal) {
          const QString decimal =
              FEditingSystemSettings ? QLocale().decimalPoint() : floatData->DecimalChar();
          if (decimal == u",") {
            cleaned.remove(u'.');
            cleaned.replace(u',', u'.');
          } else if (decimal == u".") {
            cleaned.remove(u',');
          }
        }
        long double value = 0;
        bool failed = false;
        try {
          value = EvaluateExpression(cleaned, u'.');
        } catch (const TMathParserError&) {
          failed = true;
        }
        if (isReal)
          data->SetValue(0, static_cast<double>(value));
        else
          data->SetValue(0, static_cast<qlonglong>(std::llround(value)));
        if (failed) data->AddErr(QStringLiteral("Nieprawidłowy tekst: ") + cleaned + u'.');
        StoreFormula(data, text, stdEdit);
      }
    } else if (isDate && dateData) {
      if (text.isEmpty()) {
        StoreEmpty(data);
      } else {
        FDateAnalyze->SetDateFormat(dateData->DateFormat());
        FDateAnalyze->SetDateSeparator(dateData->DateChar());
        FDateAnalyze->SetDateText(text);
        const QDate date = FDateAnalyze->ResultValue();
        data->SetValue(0, date.isValid() ? QVariant(date) : QVariant());
        if (FDateAnalyze->Err())
          data->AddErr(
              QStringLiteral("Program nie potrafi rozpoznać wprowadzonej daty. Datę należy "
                             "wprowadzić jako: ") +
              DateFormatToWords(dateData->DateFormat(), dateData->DateChar()) + u'.');
        StoreFormula(data, text, false);
      }
    } else {
      data->SetValue(0, text);
    }
  }
  if (FOnCalculate) FOnCalculate(this, data, Formuls()->Formuls());
  RepaintModifiedElements();
  FCommitting = false;
}

void TPlexo2VCLCustomDocumentsEditor::RepaintModifiedElements() {
  if (!Formuls()) return;
  TPlexo2BasicGraphList elements;
  std::function<void(TPlexo2FormulDesign*, TPlexo2FieldDefinition*)> collect =
      [&](TPlexo2FormulDesign* design, TPlexo2FieldDefinition* def) {
        for (int i = 0; i < def->GraphicElementCount(); ++i)
          if (TPlexo2BasicGraph* e = design->GetElementByID(def->GetGraphicElementID(i)))
            if (elements.IndexOf(e) < 0) elements.Add(e);
        for (int s = 0; s < def->SubFieldCount(); ++s)
          if (TPlexo2FieldDefinition* sub = def->GetSubField(s)) collect(design, sub);
      };
  for (int d = 0; d < Formuls()->FormulDataCount(); ++d) {
    TPlexo2FormulData* doc = Formuls()->GetFormulData(d);
    TPlexo2FormulDesign* design = doc->FormulDesign();
    if (!design) continue;
    for (int i = 0; i < doc->FieldDataList().Count(); ++i) {
      TPlexo2CustomFieldData* data = doc->FieldDataList().Items(i);
      if (data->Modified() && data->FieldDef()) collect(design, data->FieldDef());
    }
  }
  if (FOnElementsUpdate)
    FOnElementsUpdate(this, elements);
  else
    RepaintElements(elements);
}

// ---------------------------------------------------------------- input

void TPlexo2VCLCustomDocumentsEditor::MouseClick(QPoint aClickPoint, bool& aUsed) {
  TPlexo2VCLCustomDocumentViewer::MouseClick(aClickPoint, aUsed);
  if (aUsed) return;
  TPlexo2VCLCustomPagePanel* panel = PanelAt(aClickPoint);
  if (panel && panel->DataFieldsDefinitions()) {
    std::vector<TPlexo2FieldDefinition*> fields;
    panel->GetFieldsByPoint(panel->mapFrom(viewport(), aClickPoint), fields);
    for (TPlexo2FieldDefinition* field : fields)
      if (!field->NoEditing() && CloseQueryEdit()) {
        OpenEdit(panel, field, true);
        return;
      }
  }
  if (FEditor && FEditor->isVisible() && FEditor->isEnabled()) FEditor->setFocus();
}

void TPlexo2VCLCustomDocumentsEditor::PanelMouseMove(TPlexo2VCLCustomPagePanel* aPanel,
                                                     QPoint aPoint) {
  if (!FEditorEnable || !aPanel) return;
  TPlexo2FormulDesign* design = aPanel->GraphicsDefs();
  TPlexo2PagePainter* painter = aPanel->PagePainter();
  if (!design || !painter) return;
  TPlexo2BasicGraphList hits;
  aPanel->GetElementsByPoint(aPoint, hits, false);
  std::set<int> under;
  for (int i = 0; i < hits.Count(); ++i)
    if (dynamic_cast<TPlexo2FieldRectangle*>(hits.Items(i))) under.insert(hits.Items(i)->ID());
  TPlexo2BasicGraphList changed;
  TPlexo2PageDefinition* page = aPanel->PageDefinition();
  for (int id : under)
    if (FFramed.insert({aPanel, id}).second)
      if (TPlexo2BasicGraph* e = page ? page->ElementByID(id) : nullptr) {
        design->SetTempTextForElement(e, aPanel->FormulDataID(), painter->ID(), kMouseFrame);
        changed.Add(e);
      }
  for (auto it = FFramed.begin(); it != FFramed.end();) {
    if (it->first == aPanel && under.count(it->second) == 0) {
      if (TPlexo2BasicGraph* e = page ? page->ElementByID(it->second) : nullptr) {
        design->SetTempTextForElement(e, aPanel->FormulDataID(), painter->ID(), QString());
        changed.Add(e);
      }
      it = FFramed.erase(it);
    } else {
      ++it;
    }
  }
  if (changed.Count() > 0) aPanel->RepaintElements(changed, false);
}

void TPlexo2VCLCustomDocumentsEditor::ClearMouseFrames() {
  for (const auto& [panel, id] : FFramed) {
    TPlexo2FormulDesign* design = panel->GraphicsDefs();
    TPlexo2PagePainter* painter = panel->PagePainter();
    TPlexo2PageDefinition* page = panel->PageDefinition();
    TPlexo2BasicGraph* e = page ? page->ElementByID(id) : nullptr;
    if (!design || !painter || !e) continue;
    design->SetTempTextForElement(e, panel->FormulDataID(), painter->ID(), QString());
    TPlexo2BasicGraphList one;
    one.Add(e);
    panel->RepaintElements(one, false);
  }
  FFramed.clear();
}

void TPlexo2VCLCustomDocumentsEditor::PanelDetaching(TPlexo2VCLCustomPagePanel* aPanel) {
  for (auto it = FFramed.begin(); it != FFramed.end();)
    it = it->first == aPanel ? FFramed.erase(it) : std::next(it);
  if (FEditPagePanel == aPanel) CloseEdit();
}

bool TPlexo2VCLCustomDocumentsEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Leave && watched == viewport()) ClearMouseFrames();
  return TPlexo2VCLCustomDocumentViewer::eventFilter(watched, event);
}

void TPlexo2VCLCustomDocumentsEditor::EditorKey(QObject* sender, int key, bool& used) {
  auto* editor = dynamic_cast<TPlexo2VCLPrecisionEdit*>(sender);
  // Enter where the field takes no further line stores the value and goes
  // on to the next field.
  if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter) && !editor->AcceptsLineBreak()) {
    used = true;
    if (!MoveToNextEdit(true)) CloseEdit();
  }
}

bool TPlexo2VCLCustomDocumentsEditor::ViewerKeyDown(QKeyEvent* event) {
  if (FEditor && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    MoveToNextEdit(forward);
    return true;
  }
  return TPlexo2VCLCustomDocumentViewer::ViewerKeyDown(event);
}

bool TPlexo2VCLCustomDocumentsEditor::MoveToNextEdit(bool aForward) {
  if (!CloseQueryEdit()) return false;
  TPlexo2FieldDefinition* next = nullptr;
  TPlexo2VCLCustomPagePanel* nextPanel = nullptr;
  if (FOnGetNextEdit) {
    next = FEditFieldDef;
    FOnGetNextEdit(this, next, aForward);
    if (next == FEditFieldDef) next = nullptr;
  }
  if (!next) {
    // The editable fields of the pages in page order, each page's in the
    // order of the layout's field list.
    std::vector<std::pair<TPlexo2VCLCustomPagePanel*, TPlexo2FieldDefinition*>> order;
    for (int p = 0; p < PagePanelsCount(); ++p) {
      TPlexo2VCLCustomPagePanel* panel = GetPagePanels(p);
      TPlexo2DataFieldsDefinitions* defs = panel->DataFieldsDefinitions();
      for (int f = 0; defs && f < defs->Count(); ++f) {
        TPlexo2FieldDefinition* def = defs->GetFieldDefinition(f);
        TRect r;
        bool fieldRect = false;
        if (!def->NoEditing() && !def->HasState(bgs_hide) && def->SubFieldCount() == 0 &&
            panel->FindEditorRect(def, r, fieldRect))
          order.emplace_back(panel, def);
      }
    }
    if (order.empty()) return false;
    int current = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
      if (order[i].first == FEditPagePanel && order[i].second == FEditFieldDef) current = i;
    const int count = static_cast<int>(order.size());
    const int index =
        current < 0 ? (aForward ? 0 : count - 1) : (current + (aForward ? 1 : count - 1)) % count;
    nextPanel = order[index].first;
    next = order[index].second;
  }
  return OpenEdit(nextPanel, next, false);
}

}  // namespace app
