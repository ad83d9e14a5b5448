/*
 * Lets a user correct where a form's fields are printed and stores the result as boxes in a
 * correction set. The position editor, the frame and the dialog share that set: the frame's spin
 * boxes write a new box into it, and the position editor reads it back to place the blinking box
 * and to draw outlines on the pages. Opening or closing a field raises an event that makes the
 * frame refill its controls from the edited field. Refills run under a flag, so that values set by
 * code are not taken for user input. The frame needs its documents and its set before Init is
 * called, and its editor has to be destroyed before those documents.
 */
#include "app/layout/corrections/fields_correct_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <vector>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/corrections/correct_field_rectangle.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/units/geometry.h"
#include "app/layout/views/field_editors.h"
#include "app/layout/views/page_panel.h"

namespace app {

// ------------------------------------------------------ position editor

TPlexo2VCLCustomFieldsCorrectPositionEditor::TPlexo2VCLCustomFieldsCorrectPositionEditor(
    QWidget* parent)
    : TPlexo2VCLCustomDocumentsEditor(parent) {}

// The timer goes first, so no blink can arrive during the rest of the teardown; then the reference
// held on the set is given back.
TPlexo2VCLCustomFieldsCorrectPositionEditor::~TPlexo2VCLCustomFieldsCorrectPositionEditor() {
  FBlinkTimer.reset();
  SetFieldsCorrect(nullptr);
}

void TPlexo2VCLCustomFieldsCorrectPositionEditor::SetFieldsCorrect(
    TPlexo2CustomFieldsCorrect* value) {
  if (value == FFieldsCorrect) return;
  // The new set is referenced before the old one is released, so an object reachable only through
  // the old set is not lost in between. The same pointer has already returned above and keeps its
  // count unchanged.
  if (value) Plexo2AddRef(value);
  if (FFieldsCorrect) Plexo2ReleaseRef(FFieldsCorrect, true);
  FFieldsCorrect = value;
}

TPlexo2CustomFieldCorrect* TPlexo2VCLCustomFieldsCorrectPositionEditor::GetFieldCorrect(
    bool aCreate) {
  // A correction is looked up by the field's symbol, so both a set and an edited field are needed.
  if (!FFieldsCorrect || !FEditField) return nullptr;
  TPlexo2CustomFieldCorrect* result =
      FFieldsCorrect->FieldCorrectByFieldSymbol(FEditField->Symbol());
  if (result || !aCreate) return result;
  TPlexo2Ref<TPlexo2FieldCorrect> created(new TPlexo2FieldCorrect());
  created->SetFieldSymbol(FEditField->Symbol());
  // A negative index from Add means the set did not take the correction. After success the local
  // reference ends with this method, so the returned pointer is good only as long as the set keeps
  // the correction.
  if (FFieldsCorrect->Add(created.get()) < 0) return nullptr;
  return created.get();
}

// Brings the outline rectangles in line with the set, field by field over all form definitions. An
// existing rectangle is moved to the corrected box, one whose correction is gone is removed, and a
// missing one is created. Because it compares and repairs, it can be run again after any change;
// it repaints nothing itself, so callers follow it with RepaintPages where needed.
void TPlexo2VCLCustomFieldsCorrectPositionEditor::UpdateFieldsCorrect() {
  TPlexo2VCLFormuls* formuls = Formuls();
  if (!formuls) return;
  for (int d = 0; d < formuls->FormulDefCount(); ++d) {
    TPlexo2FormulDefinition* definition = formuls->GetFormulDef(d);
    TPlexo2FormulDesign* design = definition ? definition->FormulDesign() : nullptr;
    TPlexo2DataFieldsDefinitions* fields = design ? design->FieldsDefinitions() : nullptr;
    for (int f = 0; fields && f < fields->Count(); ++f) {
      TPlexo2FieldDefinition* field = fields->GetFieldDefinition(f);
      TPlexo2CustomFieldCorrect* c =
          FFieldsCorrect ? FFieldsCorrect->FieldCorrectByFieldSymbol(field->Symbol()) : nullptr;
      TPlexo2BasicGraph* parent = nullptr;
      bool hasRectangle = false;
      // The IDs are copied first because the loop below may remove one from the field, which would
      // shift the indexes still to be visited.
      std::vector<int> ids;
      for (int i = 0; i < field->GraphicElementCount(); ++i)
        ids.push_back(field->GetGraphicElementID(i));
      for (const int id : ids) {
        TPlexo2BasicGraph* element = design->GetElementByID(id);
        if (!element) continue;
        TPlexo2BasicGraph* elementParent = element->GetParentElement();
        auto* rectangle = dynamic_cast<TPlexo2CorrectFieldRectangle*>(element);
        if (!rectangle) {
          // The parent of an ordinary element shows which figure the field is drawn in; a new
          // outline is put into that figure. With several such elements the last one that has a
          // parent decides.
          if (elementParent) parent = elementParent;
          continue;
        }
        if (c) {
          hasRectangle = true;
          rectangle->SetState(GraphStateBit(bgs_noSave));
          rectangle->SetXY(RectToPoints(c->RectNew(), false));
        } else {
          // No correction is left for this field: the ID leaves the field and the rectangle leaves
          // its parent, so that neither still refers to the other.
          field->GraphicElementIDRemove(id);
          if (elementParent) elementParent->ElementRemove(element);
        }
      }
      // The cast also gives null for a null parent, so a field with no ordinary element inside a
      // figure gets no outline.
      auto* figure = dynamic_cast<TPlexo2FigureDefinition*>(parent);
      if (hasRectangle || !figure || !c) continue;
      TPlexo2Ref<TPlexo2CorrectFieldRectangle> created(new TPlexo2CorrectFieldRectangle(design));
      created->SetState(GraphStateBit(bgs_noSave));
      created->SetXY(RectToPoints(c->RectNew(), false));
      // The ID must be set before the field records it below, since the next pass finds the
      // rectangle again through GetElementByID.
      created->SetID(design->NewID());
      figure->AddElement(created.get());
      field->AddGraphicElementID(created->ID(), true);
    }
  }
}

void TPlexo2VCLCustomFieldsCorrectPositionEditor::UpdatePanels() {
  TPlexo2VCLCustomDocumentsEditor::UpdatePanels();
  // Runs after the base class has updated its panels, so that the outlines follow every such
  // update.
  UpdateFieldsCorrect();
}

bool TPlexo2VCLCustomFieldsCorrectPositionEditor::OpenEdit(TPlexo2VCLCustomPagePanel* aPanel,
                                                           TPlexo2FieldDefinition* aFieldDef,
                                                           bool aByMouse) {
  const bool opened = TPlexo2VCLCustomDocumentsEditor::OpenEdit(aPanel, aFieldDef, aByMouse);
  if (!opened) {
    // With no edited field, GetFieldCorrect returns null and the frame treats the editor as
    // closed.
    FEditField = nullptr;
    return false;
  }
  if (TPlexo2VCLCustomEdit* editor = Editor()) {
    // The timer is made at the first opening and reused later. Calling start on a running timer
    // begins the interval anew, so each opened field shows its first colour for a full second.
    if (!FBlinkTimer) {
      FBlinkTimer = std::make_unique<QTimer>();
      FBlinkTimer->setInterval(1000);
      QObject::connect(FBlinkTimer.get(), &QTimer::timeout, this, [this] { OnBlinkTimer(); });
    }
    FBlinkTimer->start();
    editor->setFrameStyle(QFrame::NoFrame);
    editor->setLineWidth(0);
    // Lime is only the starting colour; UpdateEditorPosition below changes it to aqua when the
    // field has a box of its own.
    SetEditorColor(kLime);
    editor->SetColorEdit(QColor(kLime));
  }
  // Field and panel are stored before the event is raised, because the frame's handler reads them
  // through EditField and EditPanel.
  FEditField = EditFieldDef();
  FEditPanel = EditPagePanel();
  UpdateEditorPosition(FEditPanel);
  if (FOnEditOpen) FOnEditOpen(this, FEditPanel, FEditField);
  return true;
}

bool TPlexo2VCLCustomFieldsCorrectPositionEditor::CloseEdit() {
  // Both are copied before being cleared, since the event at the end needs the panel and needs to
  // know whether a field was open. Clearing them before the base call means that anything it
  // triggers already sees the editor as closed.
  TPlexo2VCLCustomPagePanel* panel = FEditPanel;
  TPlexo2FieldDefinition* field = FEditField;
  FEditField = nullptr;
  FEditPanel = nullptr;
  if (FBlinkTimer) FBlinkTimer->stop();
  const bool result = TPlexo2VCLCustomDocumentsEditor::CloseEdit();
  UpdateFieldsCorrect();
  RepaintPages();
  // Raised only if a field was open, so closing twice notifies once. The handler gets a null
  // field.
  if (field && FOnEditClose) FOnEditClose(this, panel, nullptr);
  return result;
}

// Measures the field's laid-out bounds, replaces them with the corrected box if there is one, and
// sets colour, scale and geometry of the editor box from the result. It is called on opening and
// again after each change of position, so the box follows the spin boxes at once.
void TPlexo2VCLCustomFieldsCorrectPositionEditor::UpdateEditorPosition(
    TPlexo2VCLCustomPagePanel* aPanel) {
  // A null panel means the one the base editor is working on.
  TPlexo2VCLCustomPagePanel* panel = aPanel ? aPanel : EditPagePanel();
  TPlexo2VCLCustomEdit* editor = Editor();
  TPlexo2FieldDefinition* field = EditFieldDef();
  if (!panel || !editor || !field) return;
  // The box shows where the value goes; it takes no input.
  editor->setEnabled(false);
  editor->setFrameStyle(QFrame::NoFrame);
  editor->setLineWidth(0);
  TPoints points;
  bool fieldRect = false;
  panel->FindPointsForDataField(field, points, false, fieldRect);
  const TRect r0 = PointsBoundsRect(points);
  TPlexo2CustomFieldCorrect* correction =
      FFieldsCorrect ? FFieldsCorrect->FieldCorrectByFieldSymbol(field->Symbol()) : nullptr;
  const TRect r = correction ? correction->RectNew() : r0;
  // A correction equal to the measured bounds counts as laid out too, so the field stays lime
  // until its box really differs.
  const bool asLaidOut = r == r0;
  const QRgb color = asLaidOut ? kLime : kAqua;
  SetEditorColor(color);
  editor->SetColorEdit(QColor(color));
  // Only an uncorrected field may size itself; a corrected one has to show exactly the width and
  // height that were entered.
  editor->SetAutoSize(asLaidOut);
  // Scales and angle are copied from the panel before the painter is updated and asked for a
  // scaler, so that the conversion to pixels below matches the page.
  editor->SetScaleX(panel->ScaleX());
  editor->SetScaleY(panel->ScaleY());
  editor->SetRotateAngle(panel->RotateAngle());
  editor->UpdatePagePainter();
  TPlexo2PagePainter* painter = editor->PagePainter();
  if (!painter) return;
  const std::unique_ptr<TPlexo2Scaler> scaler = painter->CreateScaler(editor->Canvas());
  TRect pixels = scaler->LogToPix(r);
  const QPoint dxy = panel->DXY();
  // The pixel edges are inclusive, hence the + 1: Left 10 and Right 19 cover 10 pixels. The
  // panel's offset is added to the position only, not to the size.
  editor->setGeometry(pixels.Left + dxy.x(), pixels.Top + dxy.y(), pixels.Right - pixels.Left + 1,
                      pixels.Bottom - pixels.Top + 1);
  // Has to follow setGeometry, whose size it may replace.
  if (asLaidOut) editor->AdjustPanelSize();
  editor->Update();
  painter->CreateMetaFile(editor->Canvas(), editor->VisibleLayersSymbols(), editor->FormulDataID());
  editor->show();
  // Keeps the box above its sibling widgets, which could otherwise cover it.
  editor->raise();
}

// Stores the colour in the palette's Window role, which EditorColor reads back, so the palette
// itself holds the state of the blink. Without autoFillBackground a child widget would not paint
// that role by itself.
void TPlexo2VCLCustomFieldsCorrectPositionEditor::SetEditorColor(QRgb color) {
  TPlexo2VCLCustomEdit* editor = Editor();
  if (!editor) return;
  QPalette pal = editor->palette();
  pal.setColor(QPalette::Window, QColor(color));
  editor->setPalette(pal);
  editor->setAutoFillBackground(true);
  editor->update();
}

QColor TPlexo2VCLCustomFieldsCorrectPositionEditor::EditorColor() const {
  TPlexo2VCLCustomEdit* editor = Editor();
  return editor ? editor->palette().color(QPalette::Window) : QColor();
}

void TPlexo2VCLCustomFieldsCorrectPositionEditor::OnBlinkTimer() {
  // QColor::rgb sets the alpha byte, so lime reads as 0xFF00FF00; the mask leaves 0x00FF00, which
  // equals kLime. Unmasked, no case would match.
  const QRgb now = EditorColor().rgb() & 0xFFFFFF;
  switch (now) {
    case kGreen:
      SetEditorColor(kLime);
      break;
    case kLime:
      SetEditorColor(kGreen);
      break;
    case kBlue:
      SetEditorColor(kAqua);
      break;
    case kAqua:
      SetEditorColor(kBlue);
      break;
    // Other colours stay as they are. Without an editor the invalid QColor reads as 0 after the
    // mask and also ends here.
    default:
      break;
  }
}

void TPlexo2VCLCustomFieldsCorrectPositionEditor::RepaintPages() {
  for (int i = 0; i < PagePanelsCount(); ++i)
    if (TPlexo2VCLCustomPagePanel* panel = GetPagePanels(i)) panel->RepaintPage();
}

void TPlexo2VCLCustomFieldsCorrectPositionEditor::ScrollEditorIntoView() {
  TPlexo2VCLCustomEdit* editor = Editor();
  if (!editor) return;
  // The box is mapped into viewport coordinates, so it can be compared with the visible rectangle
  // directly.
  const QRect box(editor->mapTo(viewport(), QPoint(0, 0)), editor->size());
  const QRect view = viewport()->rect();
  int dx = 0;
  int dy = 0;
  if (box.right() > view.right()) dx = box.right() - view.right();
  // The left edge has the last word when the box is wider than the view. With a view of 0 to 399
  // and a box of 100 to 599, dx is first 200, but that would put the left edge at -100, so dx
  // becomes 100 and the left edge lands at 0. The vertical case below works the same way.
  if (box.left() - dx < view.left()) dx = box.left() - view.left();
  if (box.bottom() > view.bottom()) dy = box.bottom() - view.bottom();
  if (box.top() - dy < view.top()) dy = box.top() - view.top();
  if (dx) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
  if (dy) verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

// ---------------------------------------------------------------- frame

namespace {

QSpinBox* PositionSpin(QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  // The default range of a QSpinBox is 0 to 99, which would clamp positions; the full range also
  // admits negative ones. One step is 5 units, or 0.5 mm.
  spin->setRange(INT_MIN, INT_MAX);
  spin->setSingleStep(5);
  return spin;
}

QLabel* StepLabel(const QString& number, const QString& hint, QWidget* parent) {
  auto* label = new QLabel(number + QStringLiteral(" \u24D8"), parent);
  label->setToolTip(hint);
  return label;
}

}  // namespace

TPlexo2VCLCustomFieldsCorrectFrame::TPlexo2VCLCustomFieldsCorrectFrame(QWidget* parent)
    : QWidget(parent), FFormuls(std::make_unique<TPlexo2VCLFormuls>()) {
  setMinimumSize(600, 478);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FieldsCorrectPositionEditor_ = new TPlexo2VCLFieldsCorrectPositionEditor(this);
  FieldsCorrectPositionEditor_->SetDoubleBuffered(true);
  FieldsCorrectPositionEditor_->SetScale(-1);
  FieldsCorrectPositionEditor_->SetAnglePages(0);
  FieldsCorrectPositionEditor_->SetFormuls(FFormuls.get());
  // Both events end in UpdateControls, which touches controls created further down; they are not
  // raised before a field is opened or closed.
  FieldsCorrectPositionEditor_->SetOnEditOpen(
      [this](QObject*, TPlexo2VCLCustomPagePanel*, TPlexo2FieldDefinition*) { UpdateControls(); });
  FieldsCorrectPositionEditor_->SetOnEditClose(
      [this](QObject*, TPlexo2VCLCustomPagePanel*, TPlexo2FieldDefinition*) { UpdateControls(); });
  layout->addWidget(FieldsCorrectPositionEditor_, 1);

  p_Right = new QWidget(this);
  p_Right->setFixedWidth(185);
  layout->addWidget(p_Right);
  auto* right = new QGridLayout(p_Right);
  int row = 0;
  l_FormulName = new QLabel(QStringLiteral("Korekta dla:"), p_Right);
  l_FormulName->setWordWrap(true);
  // Room for two lines, since Init puts the form's caption on a second line.
  l_FormulName->setMinimumHeight(2 * l_FormulName->fontMetrics().height());
  right->addWidget(l_FormulName, row++, 0, 1, 4);

  right->addWidget(
      StepLabel(QStringLiteral("1."),
                QStringLiteral("1. Nadaj własną, unikalną nazwę korekty, która zostanie "
                               "zapamiętana\nna liście dostępnych korekt dla wybranego "
                               "formularza."),
                p_Right),
      row, 0);
  e_CorrectName = new QLineEdit(p_Right);
  auto* l_CorrectName = new QLabel(QStringLiteral("&Nazwa korekty:"), p_Right);
  l_CorrectName->setBuddy(e_CorrectName);
  right->addWidget(l_CorrectName, row++, 1, 1, 3);
  right->addWidget(e_CorrectName, row++, 0, 1, 4);

  right->addWidget(
      StepLabel(QStringLiteral("2."),
                QStringLiteral("2. Wybierz pole formularza, którego pozycja będzie "
                               "korygowana.\nWyboru można dokonać także klikając na rysunku "
                               "formularza.\nWybrane pole będzie zaznaczone kolorem "
                               "zielonym,\na po skorygowaniu będzie widoczne na niebiesko."),
                p_Right),
      row, 0);
  cb_FieldCaption = new QComboBox(p_Right);
  auto* l_FieldCaption = new QLabel(QStringLiteral("&Pole formularza:"), p_Right);
  l_FieldCaption->setBuddy(cb_FieldCaption);
  right->addWidget(l_FieldCaption, row++, 1, 1, 3);
  right->addWidget(cb_FieldCaption, row++, 0, 1, 4);

  right->addWidget(
      StepLabel(QStringLiteral("3."),
                QStringLiteral("3. Skoryguj pozycję i/lub wielkość pola "
                               "formularza.\nWszystkie pola skorygowane będą wyświetlane jako "
                               "niebieskie prostokąty.\n\nNastępnie wybierz kolejne pole do "
                               "skorygowania lub zapisz korektę."),
                p_Right),
      row, 0);
  right->addWidget(new QLabel(QStringLiteral("Pozycja pola:"), p_Right), row++, 1, 1, 3);
  // Builds one row of label, spin box and unit. Label and spin are references to the members, so
  // the calls below fill them in, and the last addWidget moves on to the next row.
  auto spinRow = [&](QLabel*& label, const QString& caption, QSpinBox*& spin) {
    spin = PositionSpin(p_Right);
    label = new QLabel(caption, p_Right);
    label->setBuddy(spin);
    right->addWidget(label, row, 0);
    right->addWidget(spin, row, 1, 1, 2);
    right->addWidget(new QLabel(QStringLiteral("0,1 mm"), p_Right), row++, 3);
  };
  spinRow(l_X, QStringLiteral("&X"), e_LeftPosition);
  spinRow(l_Y, QStringLiteral("&Y"), e_TopPosition);
  right->addWidget(new QLabel(QStringLiteral("Wielkość pola:"), p_Right), row++, 1, 1, 3);
  spinRow(l_Width, QStringLiteral("&Szerokość"), e_Width);
  spinRow(l_Height, QStringLiteral("&Wysokość"), e_Height);
  b_FieldOK = new QPushButton(QStringLiteral("O&K"), p_Right);
  right->addWidget(b_FieldOK, row++, 0, 1, 4);
  b_Restore = new QPushButton(QStringLiteral("Przywróć &oryginalne parametry"), p_Right);
  right->addWidget(b_Restore, row++, 0, 1, 4);

  right->addWidget(
      StepLabel(QStringLiteral("4."), QStringLiteral("4. Zapisz korektę lub anuluj."), p_Right),
      row++, 0);
  right->setRowStretch(row++, 1);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), p_Right);
  b_ok = new QPushButton(QStringLiteral("Zapamiętaj"), p_Right);
  right->addWidget(b_Cancel, row, 0, 1, 2);
  right->addWidget(b_ok, row, 2, 1, 2);

  FTimer1.setInterval(500);
  FTimer1.setSingleShot(false);
  connect(&FTimer1, &QTimer::timeout, this, [this] { OnTimer1(); });
  // valueChanged is also emitted when code sets a value, which is why PositionChanged checks
  // IsUpdateFrame.
  for (QSpinBox* spin : {e_LeftPosition, e_TopPosition, e_Width, e_Height})
    connect(spin, &QSpinBox::valueChanged, this, [this] { PositionChanged(); });
  // activated is emitted only for a choice by the user, so the setCurrentIndex calls in
  // UpdateControls do not open a field again.
  connect(cb_FieldCaption, &QComboBox::activated, this, [this](int index) { FieldChosen(index); });
  connect(e_CorrectName, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (IsUpdateFrame) return;
    if (TPlexo2CustomFieldsCorrect* set = FieldsCorrect()) set->SetTitle(text);
  });
  // There is nothing to apply here: each change is already in the set. Closing the field raises
  // the close event, which clears the controls.
  connect(b_FieldOK, &QPushButton::clicked, this,
          [this] { FieldsCorrectPositionEditor_->CloseEdit(); });
  connect(b_Restore, &QPushButton::clicked, this, [this] { RestoreClick(); });
  connect(b_ok, &QPushButton::clicked, this, [this] { OkClick(); });
  // In TFieldsCorrectPositionForm, reject passes through done, so unsaved changes are asked about
  // first.
  connect(b_Cancel, &QPushButton::clicked, this, [this] {
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->reject();
  });
  // Needs all the controls to exist. No field is open yet, so they start at zero and disabled.
  UpdateControls();
}

// Members such as FFormuls are destroyed before the QWidget base deletes its children, so leaving
// the editor to the base would let it outlive the documents it was given.
TPlexo2VCLCustomFieldsCorrectFrame::~TPlexo2VCLCustomFieldsCorrectFrame() {
  // The pages show the frame's documents: they go first.
  delete FieldsCorrectPositionEditor_;
  FieldsCorrectPositionEditor_ = nullptr;
}

TPlexo2CustomFieldsCorrect* TPlexo2VCLCustomFieldsCorrectFrame::FieldsCorrect() const {
  return FieldsCorrectPositionEditor_->FieldsCorrect();
}

void TPlexo2VCLCustomFieldsCorrectFrame::SetFieldsCorrect(TPlexo2CustomFieldsCorrect* value) {
  FieldsCorrectPositionEditor_->SetFieldsCorrect(value);
  if (!value) return;
  // The flag stops textChanged from writing the title back into the set. Its old value is restored
  // rather than cleared, so a call made during an update does not end that update's protection.
  const bool updating = IsUpdateFrame;
  IsUpdateFrame = true;
  e_CorrectName->setText(value->Title());
  IsUpdateFrame = updating;
}

void TPlexo2VCLCustomFieldsCorrectFrame::Init() {
  FillFieldList();
  FieldsCorrectPositionEditor_->UpdatePanels();
  if (FFormuls->FormulDefCount() > 0)
    l_FormulName->setText(QStringLiteral("Korekta pól formularza:\n") +
                          FFormuls->GetFormulDef(0)->ShortCaption());
  // Adding items to an empty combo box selects the first one; this resets the list to no selection
  // while no field is open.
  UpdateControls();
}

void TPlexo2VCLCustomFieldsCorrectFrame::FillFieldList() {
  cb_FieldCaption->clear();
  const int definitions = FFormuls->FormulDefCount();
  for (int d = 0; d < definitions; ++d) {
    TPlexo2FormulDefinition* definition = FFormuls->GetFormulDef(d);
    TPlexo2FormulDesign* design = definition ? definition->FormulDesign() : nullptr;
    TPlexo2DataFieldsDefinitions* fields = design ? design->FieldsDefinitions() : nullptr;
    for (int f = 0; fields && f < fields->Count(); ++f) {
      TPlexo2FieldDefinition* field = fields->GetFieldDefinition(f);
      // A field with no graphic element has no place on the page that could be corrected.
      if (field->GraphicElementCount() == 0) continue;
      QString caption = field->DisplaySymbol();
      if (caption.isEmpty())
        caption = field->Symbol();
      else if (caption != field->Symbol() && field->Symbol().contains(u'_'))
        caption += QStringLiteral(" (") + field->Symbol() + u')';
      if (definitions > 1) caption = definition->ShortCaption() + QStringLiteral(": ") + caption;
      // The field's address is the item's data. UpdateControls searches for it and FieldChosen
      // turns it back into a pointer, so the list has to be refilled if the definitions are
      // replaced.
      cb_FieldCaption->addItem(caption, QVariant::fromValue(reinterpret_cast<quintptr>(field)));
    }
  }
}

// Refills the controls from the edited field, using its correction if it has one and the measured
// layout if not. The flag blocks both nested calls and the change signals, which would otherwise
// create a correction merely because a field was shown.
void TPlexo2VCLCustomFieldsCorrectFrame::UpdateControls() {
  if (IsUpdateFrame) return;
  IsUpdateFrame = true;
  TPlexo2VCLFieldsCorrectPositionEditor* editor = FieldsCorrectPositionEditor_;
  TPlexo2FieldDefinition* field = editor->EditField();
  TPlexo2VCLCustomPagePanel* panel = editor->EditPanel();
  const bool editing = field && panel;
  if (editing) {
    cb_FieldCaption->setCurrentIndex(
        cb_FieldCaption->findData(QVariant::fromValue(reinterpret_cast<quintptr>(field))));
    TRect r;
    if (TPlexo2CustomFieldCorrect* c = editor->GetFieldCorrect(false)) {
      r = c->RectNew();
    } else {
      TPoints points;
      bool fieldRect = false;
      panel->FindPointsForDataField(field, points, false, fieldRect);
      r = PointsBoundsRect(points);
    }
    // The engine's 0.01 mm shown in 0.1 mm, cut toward zero.
    e_LeftPosition->setValue(r.Left / 10);
    e_TopPosition->setValue(r.Top / 10);
    // Sizes count both end units: edges 100 and 190 give 90 / 10 + 1 = 10. PositionChanged does
    // the reverse.
    e_Width->setValue((r.Right - r.Left) / 10 + 1);
    e_Height->setValue((r.Bottom - r.Top) / 10 + 1);
  } else {
    for (QSpinBox* spin : {e_LeftPosition, e_TopPosition, e_Width, e_Height}) spin->setValue(0);
    cb_FieldCaption->setCurrentIndex(-1);
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{e_LeftPosition, e_TopPosition, e_Width, e_Height, l_X, l_Y,
                                       l_Width, l_Height, b_FieldOK, b_Restore})
    w->setEnabled(editing);
  IsUpdateFrame = false;
}

void TPlexo2VCLCustomFieldsCorrectFrame::FieldChosen(int index) {
  auto* field =
      reinterpret_cast<TPlexo2FieldDefinition*>(cb_FieldCaption->itemData(index).value<quintptr>());
  // An item without data gives a null pointer, as does an index of -1.
  if (!field) return;
  FieldsCorrectPositionEditor_->OpenEdit(nullptr, field, false);
  // Needed besides the open event: if OpenEdit fails, no event comes, and this takes the list back
  // to no selection.
  UpdateControls();
  FieldsCorrectPositionEditor_->ScrollEditorIntoView();
}

void TPlexo2VCLCustomFieldsCorrectFrame::PositionChanged() {
  if (IsUpdateFrame) return;
  TPlexo2VCLFieldsCorrectPositionEditor* editor = FieldsCorrectPositionEditor_;
  // The first change by the user is what creates the correction; merely opening a field does not.
  TPlexo2CustomFieldCorrect* c = editor->GetFieldCorrect(true);
  if (!c) return;
  const int left = e_LeftPosition->value();
  const int top = e_TopPosition->value();
  // Reverses the sums in UpdateControls: left 10 and width 10 give edges 100 and (10 + 10 - 1) *
  // 10 = 190. All four values are written each time, so an edge of 105, shown as 10, becomes 100
  // even if only the height was changed.
  c->SetRectNew({left * 10, top * 10, (left + e_Width->value() - 1) * 10,
                 (top + e_Height->value() - 1) * 10});
  editor->UpdateEditorPosition(editor->EditPanel());
  // Restarting the timer on each change delays the redraw of the pages until 500 ms after the last
  // one, while the editor box has already moved.
  FTimer1.start();
  FModified = true;
}

void TPlexo2VCLCustomFieldsCorrectFrame::OnTimer1() {
  // The timer repeats, so it is stopped here to give one redraw per series of changes.
  FTimer1.stop();
  FieldsCorrectPositionEditor_->UpdateFieldsCorrect();
  FieldsCorrectPositionEditor_->RepaintPages();
}

void TPlexo2VCLCustomFieldsCorrectFrame::RestoreClick() {
  TPlexo2VCLFieldsCorrectPositionEditor* editor = FieldsCorrectPositionEditor_;
  TPlexo2CustomFieldCorrect* c = editor->GetFieldCorrect(false);
  if (!c) return;
  // The correction may be destroyed by this call, so it is not used below. The following steps
  // depend on its absence: the first drops the outline, the next puts the box back to the laid-out
  // bounds.
  editor->FieldsCorrect()->RemoveFieldCorect(c);
  editor->UpdateFieldsCorrect();
  editor->UpdateEditorPosition(editor->EditPanel());
  editor->RepaintPages();
  UpdateControls();
}

void TPlexo2VCLCustomFieldsCorrectFrame::OkClick() {
  if (FOnSaveCorrect) {
    FOnSaveCorrect(this);
    // Cleared before accept, which leads to CloseQuery through done; otherwise the user would be
    // asked about changes just saved. Without a save handler the flag stays as it is.
    FModified = false;
  }
  if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->accept();
}

bool TPlexo2VCLCustomFieldsCorrectFrame::CloseQuery() {
  if (!FModified) return true;
  // The question is whether to discard the changes, so Yes allows closing. No is the default
  // button, and Enter alone therefore loses nothing.
  return DialogService().MessageBox(this, QStringLiteral("Czy anulować naniesione zmiany?"),
                                    QStringLiteral("UWAGA!"),
                                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// ---------------------------------------------------------------- window

TFieldsCorrectPositionForm::TFieldsCorrectPositionForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Korekcja pozycji pól formularza"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FieldsCorrectFrame_ = new TPlexo2VCLFieldsCorrectFrame(this);
  layout->addWidget(FieldsCorrectFrame_);
  resize(702, 478);
  // Centres the window on its owner: with the owner's centre at (500, 400), a 702 by 478 window
  // has its own centre at (350, 238) and moves to (150, 162).
  if (owner) move(owner->geometry().center() - rect().center());
}

// QDialog sends accept, reject and the window's close button through done, so this one check
// covers them all. Returning without the base call keeps the window open.
void TFieldsCorrectPositionForm::done(int result) {
  if (!FieldsCorrectFrame_->CloseQuery()) return;
  QDialog::done(result);
}

void TFieldsCorrectPositionForm::showEvent(QShowEvent* event) {
  // Sizeable once shown; the frame follows the window.
  setSizeGripEnabled(true);
  QDialog::showEvent(event);
}

}  // namespace app
