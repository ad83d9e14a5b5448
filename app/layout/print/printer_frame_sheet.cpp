// The layout of the printer sheets in the print frame: the rotation of a
// sheet's drawing, its size, its position on the sheet, and in two-page
// mode the position of the second page against the first. Each command
// changes the sheet of the visible page, or every sheet when its
// "Zastosuj do wszystkich" box is checked. Lengths are kept in 0.01 mm and
// shown in millimetres.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/close_up_combo_box.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"

namespace app {
namespace {

// The angle of the rotation combo's items, in tenths of a degree.
constexpr int kAngleStep = 900;
// Millimetres in the spin edits, 0.01 mm in the sheets.
constexpr int kUnitsPerMm = 100;

// The box holds whole millimetres and the same limit on both sides, so 500 allows -500 to 500,
// which MovePage stores as -50000 to 50000.
QSpinBox* MillimetreEdit(QWidget* parent, int range) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(-range, range);
  return edit;
}

// The stretch at the end takes up the spare width and keeps the widgets together at the left. The
// row has no parent here; the caller must add it to a grid, which then owns it.
QHBoxLayout* RowOf(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  return row;
}

}  // namespace

// Row goes in as the last grid row in use and comes out the same way, so each new row is taken
// with ++Row before the first cell is filled. The signals are connected after the starting values
// are set; connected earlier, checking rb_AutoAdjust would already run ApplySize.
void TPlexo2VCLCustomPrinterFrame::BuildSheetControls(QGridLayout& Grid, int& Row) {
  Grid.addWidget(new QLabel(QStringLiteral("Obrót rysunku strony:"), this), ++Row, 0);
  cb_PageAngle = new TCloseUpComboBox(this);
  cb_PageAngle->addItems(
      {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
  cb_PageAngle->setCurrentIndex(0);
  cb_AnglePageForAll = new QCheckBox(QStringLiteral("Zastosuj do wszystkich"), this);
  Grid.addLayout(RowOf({cb_PageAngle, new QLabel(QStringLiteral("st."), this), cb_AnglePageForAll}),
                 Row, 1);

  // Radio buttons with the same parent exclude one another. The panel is the parent of the four
  // size buttons, which keeps them one group apart from other radio buttons of the frame.
  p_sizepanel = new QWidget(this);
  auto* size = new QGridLayout(p_sizepanel);
  size->setContentsMargins(0, 0, 0, 0);
  rb_AutoAdjust = new QRadioButton(QStringLiteral("Automatyczny"), p_sizepanel);
  rb_AutoAdjust->setChecked(true);
  rb_OrginalSize = new QRadioButton(QStringLiteral("Oryginalny rozmiar"), p_sizepanel);
  rb_InScale = new QRadioButton(QStringLiteral("Według skali:"), p_sizepanel);
  e_Scale = new TCloseUpComboBox(p_sizepanel);
  e_Scale->setEditable(true);
  e_Scale->addItems({QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("100"),
                     QStringLiteral("90"), QStringLiteral("50"), QStringLiteral("30")});
  // QComboBox makes the first item current when items are added to an empty list, so "200" is
  // cleared again: a scale is shown only while rb_InScale is the chosen method.
  e_Scale->setCurrentIndex(-1);
  e_Scale->setEditText(QString());
  rb_fitToPages = new QRadioButton(QStringLiteral("Dopasowany"), p_sizepanel);
  c_proportional = new QCheckBox(QStringLiteral("Zachowaj proporcje"), p_sizepanel);
  size->addWidget(rb_AutoAdjust, 0, 0);
  size->addWidget(rb_OrginalSize, 1, 0);
  size->addWidget(rb_InScale, 2, 0);
  size->addLayout(RowOf({e_Scale, new QLabel(QStringLiteral("%"), p_sizepanel)}), 2, 1);
  size->addWidget(rb_fitToPages, 3, 0);
  size->addWidget(c_proportional, 3, 1);
  Grid.addWidget(new QLabel(QStringLiteral("Rozmiar rysunku:"), this), ++Row, 0);
  Grid.addWidget(p_sizepanel, Row, 1);
  cb_SizePageForAll = new QCheckBox(QStringLiteral("Zastosuj do wszystkich"), this);
  // Reserved for a later size correction: it does nothing yet.
  b_SizeCorrect = new QPushButton(QStringLiteral("korekta wielkości ->"), this);
  Grid.addLayout(RowOf({cb_SizePageForAll, b_SizeCorrect}), ++Row, 1);

  l_MoveHorz = new QLabel(QStringLiteral("Przesunięcie: (-) lewo, (+) prawo:"), this);
  l_MoveVert = new QLabel(QStringLiteral("Przesunięcie: (-) góra, (+) dół:"), this);
  e_MoveHorz = MillimetreEdit(this, 500);
  e_MoveVert = MillimetreEdit(this, 500);
  l_MoveHorz->setBuddy(e_MoveHorz);
  l_MoveVert->setBuddy(e_MoveVert);
  Grid.addWidget(l_MoveHorz, ++Row, 0);
  Grid.addLayout(RowOf({e_MoveHorz, new QLabel(QStringLiteral("mm"), this)}), Row, 1);
  Grid.addWidget(l_MoveVert, ++Row, 0);
  Grid.addLayout(RowOf({e_MoveVert, new QLabel(QStringLiteral("mm"), this)}), Row, 1);
  cb_PositionPageForAll = new QCheckBox(QStringLiteral("Zastosuj do wszystkich"), this);
  b_DuoPageMarg = new QPushButton(QStringLiteral("strona obok ->"), this);
  Grid.addLayout(RowOf({cb_PositionPageForAll, b_DuoPageMarg}), ++Row, 1);

  p_DuoPageParams = new QWidget(this);
  auto* duo = new QGridLayout(p_DuoPageParams);
  duo->setContentsMargins(0, 0, 0, 0);
  // The second page may go anywhere against the first: no limit but the
  // spin edit's own.
  e_MoveHorzDuoPage = MillimetreEdit(p_DuoPageParams, 100000);
  e_MoveVertDuoPage = MillimetreEdit(p_DuoPageParams, 100000);
  duo->addWidget(new QLabel(QStringLiteral("Korekta strony obok:"), p_DuoPageParams), 0, 0, 1, 2);
  duo->addWidget(new QLabel(QStringLiteral("(-) lewo, (+) prawo:"), p_DuoPageParams), 1, 0);
  duo->addWidget(e_MoveHorzDuoPage, 1, 1);
  duo->addWidget(new QLabel(QStringLiteral("(-) góra, (+) dół:"), p_DuoPageParams), 2, 0);
  duo->addWidget(e_MoveVertDuoPage, 2, 1);
  p_DuoPageParams->setVisible(false);
  Grid.addWidget(p_DuoPageParams, ++Row, 1);

  // activated comes from a choice by the user and not from setCurrentIndex, so filling the combo
  // in UpdateSheetControls does not come back here.
  QObject::connect(cb_PageAngle, &QComboBox::activated, this,
                   [this](int item) { SetSheetAngle(item); });
  // Checking the box at once gives the angle shown to every sheet. Unchecking it leaves the sheets
  // as they are.
  QObject::connect(cb_AnglePageForAll, &QCheckBox::clicked, this, [this](bool checked) {
    if (checked) SetSheetAngle(cb_PageAngle->currentIndex());
    UpdateFrame();
  });
  // toggled is sent by the button that loses the check as well as by the one that gains it; acting
  // on the second alone applies the size once per change. It is also sent when code calls
  // setChecked, and the handlers below build on that.
  for (QRadioButton* b : {rb_AutoAdjust, rb_OrginalSize, rb_InScale, rb_fitToPages})
    QObject::connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (on) ApplySize();
    });
  // A click on the proportions box also chooses the fitted size. If rb_fitToPages is already
  // checked, setChecked would send no signal, so ApplySize has to be called directly; calling it
  // in both cases would apply the size twice.
  QObject::connect(c_proportional, &QCheckBox::clicked, this, [this] {
    if (IsUpdateFrame) return;
    if (!rb_fitToPages->isChecked())
      rb_fitToPages->setChecked(true);  // applies the size with the box as it is
    else
      ApplySize();
  });
  // Serves both the choice from the list and typing. textEdited is sent at each keystroke, so a
  // scale is applied while it is still being typed, but not for setEditText, so text set by
  // ApplySize does not start another round.
  auto scaleChosen = [this] {
    if (IsUpdateFrame) return;
    if (!rb_InScale->isChecked())
      rb_InScale->setChecked(true);
    else
      ApplySize();
  };
  QObject::connect(e_Scale, &QComboBox::activated, this, scaleChosen);
  QObject::connect(e_Scale->lineEdit(), &QLineEdit::textEdited, this, scaleChosen);
  QObject::connect(cb_SizePageForAll, &QCheckBox::clicked, this, [this](bool checked) {
    if (checked) ApplySize();
    UpdateFrame();
  });
  // valueChanged is sent for setValue from code too. While the frame fills its controls, only the
  // IsUpdateFrame test in MovePage keeps the shown values from being written back.
  QObject::connect(e_MoveHorz, &QSpinBox::valueChanged, this, [this] { MovePage(true); });
  QObject::connect(e_MoveVert, &QSpinBox::valueChanged, this, [this] { MovePage(false); });
  QObject::connect(cb_PositionPageForAll, &QCheckBox::clicked, this, [this](bool checked) {
    // Both axes are written, one call each, because MovePage changes a single axis and keeps the
    // other as each sheet has it.
    if (checked) {
      MovePage(true);
      MovePage(false);
    }
    UpdateFrame();
  });
  QObject::connect(b_DuoPageMarg, &QPushButton::clicked, this,
                   [this] { ShowDuoPageParams(!DuoPageParamsOpen()); });
  QObject::connect(e_MoveHorzDuoPage, &QSpinBox::valueChanged, this, [this] { MoveDuoPage(true); });
  QObject::connect(e_MoveVertDuoPage, &QSpinBox::valueChanged, this,
                   [this] { MoveDuoPage(false); });
}

// Returns -1 when there is no setup or when the page's index lies outside it. Callers must test
// for that before they read a sheet.
int TPlexo2VCLCustomPrinterFrame::VisibleSheetIndex() {
  const TPagesSetup* setup = NewPagesSetup(false);
  const int index = FPageVisible.PageSetupIndex;
  return setup != nullptr && index >= 0 && index < setup->Count() ? index : -1;
}

// The sheets a command changes: the visible page's sheet (with every
// sheet that shares its settings) or, with ForAll, all of them.
static std::vector<int> SheetsToChange(TPagesSetup& Setup, int Visible, bool ForAll) {
  std::vector<int> sheets;
  // Sheets that share their settings return the same LargePage pointer, so comparing pointers
  // finds them: if sheets 0 and 2 share and 0 is visible, the result is 0 and 2. With no visible
  // sheet and without ForAll the list is empty and the command changes nothing.
  const TRLargePages* visible = Visible >= 0 ? Setup.LargePage(Visible) : nullptr;
  for (int i = 0; i < Setup.Count(); ++i)
    if (ForAll || (visible != nullptr && Setup.LargePage(i) == visible)) sheets.push_back(i);
  return sheets;
}

// The commands here keep one order: CommitPagesEdit, the IsUpdateFrame test, the change, then the
// repaint. The item's index gives the angle, so item 3 becomes 3 * 900 = 2700, or 270 degrees; a
// negative item means that nothing is selected.
void TPlexo2VCLCustomPrinterFrame::SetSheetAngle(int Item) {
  CommitPagesEdit();
  if (IsUpdateFrame || Item < 0) return;
  TPagesSetup& setup = *NewPagesSetup(false);
  for (int i : SheetsToChange(setup, VisibleSheetIndex(), cb_AnglePageForAll->isChecked()))
    setup.SetLargePageAngle(i, Item * kAngleStep);
  RepaintViewer(false);
}

// Turns the checked size button into a method and a scale for the chosen sheets. Positive scales
// are per cent; -1 and -2 are codes for fitting, the same that SheetScale uses when the sheet is
// composed: -1 stretches each axis by itself, -2 keeps the proportions.
void TPlexo2VCLCustomPrinterFrame::ApplySize() {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  TPageScaleMethod method = psm_auto;
  TScaleXY scale;
  bool keepScale = false;
  if (rb_InScale->isChecked()) {
    // An empty field counts as 100 per cent, and the field is filled in to show it.
    if (e_Scale->currentText().trimmed().isEmpty()) {
      const QSignalBlocker block(e_Scale);
      e_Scale->setEditText(QStringLiteral("100"));
    }
    bool ok = false;
    double value =
        e_Scale->currentText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) value = 0;
    method = psm_scale;
    scale = {value, value};
  } else {
    // The other methods empty the field, so no percentage stays visible that the sheet does not
    // use.
    const QSignalBlocker block(e_Scale);
    e_Scale->setCurrentIndex(-1);
    e_Scale->setEditText(QString());
    if (rb_OrginalSize->isChecked()) {
      method = psm_orginal;
      scale = {100, 100};
    } else if (rb_fitToPages->isChecked()) {
      const bool proportional = c_proportional->isChecked();
      method = proportional ? psm_ProportionalJustify : psm_Justify;
      scale = proportional ? TScaleXY{-2, -2} : TScaleXY{-1, -1};
    } else {
      keepScale = true;  // automatic: the scale is worked out when drawn
    }
  }
  TPagesSetup& setup = *NewPagesSetup(false);
  for (int i : SheetsToChange(setup, VisibleSheetIndex(), cb_SizePageForAll->isChecked())) {
    setup.SetPageScaleMethod(i, method);
    // With the automatic method the scale stored earlier stays in the sheet; only the method
    // changes.
    if (!keepScale) setup.SetLargePageScale(i, scale);
  }
  UpdateFrame();
  RepaintViewer(false);
}

// Moves the first page, number 0, of each chosen sheet along one axis. 12 mm in the edit is stored
// as 1200.
void TPlexo2VCLCustomPrinterFrame::MovePage(bool Horizontal) {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  TPagesSetup& setup = *NewPagesSetup(false);
  const int value = (Horizontal ? e_MoveHorz : e_MoveVert)->value() * kUnitsPerMm;
  for (int i : SheetsToChange(setup, VisibleSheetIndex(), cb_PositionPageForAll->isChecked())) {
    // The stored point is read first and one coordinate replaced, so that each sheet keeps its own
    // value on the other axis, even when all sheets are changed together.
    QPoint correction = setup.PagePosCorrect(i, 0);
    (Horizontal ? correction.rx() : correction.ry()) = value;
    setup.SetPagePosCorrect(i, 0, correction);
  }
  RepaintViewer(false);
  UpdateTabMarks();
}

// Works on the visible sheet alone; cb_PositionPageForAll has no effect here.
void TPlexo2VCLCustomPrinterFrame::MoveDuoPage(bool Horizontal) {
  CommitPagesEdit();
  if (IsUpdateFrame) return;
  const int sheet = VisibleSheetIndex();
  if (sheet < 0) return;
  TPagesSetup& setup = *NewPagesSetup(false);
  const int value = (Horizontal ? e_MoveHorzDuoPage : e_MoveVertDuoPage)->value() * kUnitsPerMm;
  // Starts at 1 because page 0 belongs to MovePage. Every further page gets the same value, and a
  // sheet with a single page is left alone.
  for (int k = 1; k < setup.PageCount(sheet); ++k) {
    QPoint correction = setup.PagePosCorrect(sheet, k);
    (Horizontal ? correction.rx() : correction.ry()) = value;
    setup.SetPagePosCorrect(sheet, k, correction);
  }
  RepaintViewer(false);
  UpdateTabMarks();
}

void TPlexo2VCLCustomPrinterFrame::ShowDuoPageParams(bool Show) {
  // This return protects the saved caption: opening twice in a row would store "<< schowaj" as the
  // original text, and closing could not bring the real one back.
  if (Show == FDuoPageParamsOpen) return;
  FDuoPageParamsOpen = Show;
  if (Show) {
    OrgDuoPageMargCaption = b_DuoPageMarg->text();
    b_DuoPageMarg->setText(QStringLiteral("<< schowaj"));
    p_DuoPageParams->setVisible(true);
    p_DuoPageParams->raise();
    // Raised after the panel, so the button stays on top and can be clicked to close it should the
    // two overlap.
    b_DuoPageMarg->raise();
  } else {
    p_DuoPageParams->setVisible(false);
    b_DuoPageMarg->setText(OrgDuoPageMargCaption);
  }
}

// The way back from the stored sheet to the controls. Setting them sends toggled and valueChanged,
// so IsUpdateFrame must be set during the call, or ApplySize and the move handlers would write to
// the sheets.
void TPlexo2VCLCustomPrinterFrame::UpdateSheetControls() {
  const int sheet = VisibleSheetIndex();
  const TPagesSetup* setup = NewPagesSetup(false);
  // Without a visible sheet the method falls back to psm_auto, so the branch that reads the scale
  // through setup is not entered.
  const TPageScaleMethod method = sheet >= 0 ? setup->PageScaleMethod(sheet) : psm_auto;
  switch (method) {
    case psm_auto:
      rb_AutoAdjust->setChecked(true);
      break;
    case psm_orginal:
      rb_OrginalSize->setChecked(true);
      break;
    case psm_scale:
      rb_InScale->setChecked(true);
      break;
    case psm_Justify:
    case psm_ProportionalJustify:
      rb_fitToPages->setChecked(true);
      break;
  }
  if (method == psm_scale) {
    // The X scale is enough, since ApplySize stores the same percentage for both axes.
    e_Scale->setEditText(QString::number(setup->LargePageScale(sheet).scaleX));
  } else {
    e_Scale->setCurrentIndex(-1);
    e_Scale->setEditText(QString());
  }
  c_proportional->setChecked(method == psm_ProportionalJustify);
  c_proportional->setEnabled(method == psm_Justify || method == psm_ProportionalJustify);

  // Without a sheet there is nothing to move, so the edits and their labels are disabled and the
  // edits turn grey.
  const bool movable = sheet >= 0;
  for (QSpinBox* edit : {e_MoveHorz, e_MoveVert}) {
    edit->setEnabled(movable);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, movable ? Qt::white : QColor(Qt::lightGray));
    edit->setPalette(palette);
  }
  l_MoveHorz->setEnabled(e_MoveHorz->isEnabled());
  l_MoveVert->setEnabled(e_MoveVert->isEnabled());

  // The remainder brings full turns back into the list: 2700 / 900 % 4 is item 3, 3600 / 900 % 4
  // is item 0.
  cb_PageAngle->setCurrentIndex(sheet >= 0 ? setup->LargePageAngle(sheet) / kAngleStep % 4 : 0);
  const QPoint first = sheet >= 0 ? setup->PagePosCorrect(sheet, 0) : QPoint();
  // The division drops the part below a millimetre: 1250 shows as 12 and -1250 as -12. The sheet
  // keeps its exact value until the user changes the edit.
  e_MoveHorz->setValue(first.x() / kUnitsPerMm);
  e_MoveVert->setValue(first.y() / kUnitsPerMm);
  const bool dual = DualPageMode();
  if (dual && sheet >= 0) {
    // Page 1 stands for all further pages, which MoveDuoPage sets to one value.
    const QPoint second = setup->PagePosCorrect(sheet, 1);
    e_MoveHorzDuoPage->setValue(second.x() / kUnitsPerMm);
    e_MoveVertDuoPage->setValue(second.y() / kUnitsPerMm);
  }
  // The panel is closed before its button is disabled, because a disabled button could no longer
  // hide it.
  if (!dual) ShowDuoPageParams(false);
  b_DuoPageMarg->setEnabled(dual);
}

}  // namespace app
