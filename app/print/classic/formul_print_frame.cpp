/*
 * Runs the print preview: the sheet widget FormulPrinterSheet1 holds the document with its pages,
 * scales and layers, and the code here carries values between it, the controls, the printer and
 * the stored print settings in PrintSet. Loaded creates PrintSet, and SetFormulData then refills
 * the lists, ranges, layers and corrections in a fixed order, because later steps read what
 * earlier ones filled. The controls come in two faces, the full ControlBar and the simple
 * EasyPanel, whose twin controls are kept equal by hand. Values written from code are wrapped in a
 * TBlock or in a raised counter or flag, so that they are not taken for the user's input. Scale
 * edits and refits reach the sheet through single-shot timers.
 */
#include "app/print/classic/formul_print_frame.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/controls/combos/checked_combo_box.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/drawing/print_page_order.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/text/text_routines.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame_parts.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/classic/up_down.h"
#include "app/print/dialogs/print_info.h"
#include "app/print/dialogs/select_pages.h"
#include "shared/codepage1250.h"

namespace app {

namespace {

// The view settings' keys in the tool-bar manager's section.
const QString kAdjustViewType = QStringLiteral("AdjustViewType");
const QString kAdjustAllPages = QStringLiteral("AdjustAllPages");

// An edit that cannot be used now is shown silver.
void SetUsable(QWidget* w, bool on) {
  w->setEnabled(on);
  QPalette p = w->palette();
  // The normal colour comes from the style's standard palette, not from the widget, so a widget
  // already turned silver gets its real background back.
  p.setColor(QPalette::Base,
             on ? w->style()->standardPalette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
  w->setPalette(p);
}

void SetRedWhen(QComboBox* box, bool red) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base,
             red ? QColor(Qt::red) : box->style()->standardPalette().color(QPalette::Base));
  box->setPalette(p);
  // The state is also kept as a property, so it can be read without comparing colours.
  box->setProperty("marked", red);
}

}  // namespace

TFrame_FormulPrint::TFrame_FormulPrint(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormulPrint"));
  PrintInfo = new TPrintInfo(this);
  PrintInfo->SetAutoBR(true);
  PrintInfo->SetCenter(false);
  // The callback captures this; PrintInfo is a child of the frame and so does not outlive it by
  // more than the frame's own teardown.
  PrintInfo->OnBreak = [this](TPrintInfo&) { PrintInfoBreak(); };
  BuildControls();
  Timer1.setInterval(1);
  Timer3.setInterval(300);
  Timer4.setInterval(300);
  Timer5.setInterval(200);
  // Single shot matters for the edits: starting a timer that is already running begins its
  // interval again, so a burst of changes ends in one call after the last of them.
  for (QTimer* t : {&Timer1, &Timer3, &Timer4, &Timer5}) t->setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    FitSheetToView();
    // Only the first tick after RefreshFormulPrinter has reset the count shows the sheet; later
    // ticks just fit it.
    if (Timer1Count == 0) FormulPrinterSheet1->show();
    ++Timer1Count;
  });
  connect(&Timer3, &QTimer::timeout, this, [this] { ApplyScale(); });
  connect(&Timer4, &QTimer::timeout, this, [this] { ApplyScaleHeight(); });
  connect(&Timer5, &QTimer::timeout, this, [this] { EasyAdjustRefresh(); });
}

TFrame_FormulPrint::~TFrame_FormulPrint() {
  // Saved first, while the floating bars still exist.
  if (ControlBarManager->Active()) ControlBarManager->SaveParams();
  // A floating tool bar goes with its window: putting it back on the bar of
  // a window that is being destroyed is not safe.
  const TUFList& floating = ControlBarManager->UFList();
  for (int i = 0; i < floating.Count(); ++i) delete floating.Item(i)->Form();
  // The threads are deleted through the list, so the list may be emptied only afterwards.
  for (int i = 0; i < PrintThreadList.Count(); ++i) delete PrintThreadList.GetThread(i);
  PrintThreadList.Clear();
  PrintSet.reset();
  TFormulData* data = FormulData();
  // Asked before the sheet lets go of the data, because OwnsData finds the data through the sheet
  // and would then answer false.
  const bool owned = OwnsData();
  FormulPrinterSheet1->SetFormulData(nullptr);
  // Deleted last, when the sheet no longer points to it.
  if (owned) delete data;
}

// The frame owns a document that belongs to no document list; one that has a list is left for
// others to delete. Without a document the answer is false.
bool TFrame_FormulPrint::OwnsData() const {
  TFormulData* data = FormulData();
  return data != nullptr && data->FormulDataList() == nullptr;
}

// Qt's window() of a widget without a parent is the widget itself; null is returned instead, so
// that SetFormulData does not hide a frame that stands alone.
QWidget* TFrame_FormulPrint::Window() const { return parentWidget() ? window() : nullptr; }

void TFrame_FormulPrint::Loaded() {
  UpdateFont();
  // A frame without a parent stops here and keeps PrintSet null, which is why the other methods
  // test PrintSet before using it.
  if (parentWidget() == nullptr) return;
  ControlBarManager->SetParentForm(window());
  PrintSet = std::make_unique<TPrintSettingMan>();
  PrintSet->SetFrameFormulPrint(this);
  FillProfileList();
  FillPrinterList();
}

void TFrame_FormulPrint::UpdateFont() {
  TApliParams& params = *GetApliParams();
  const QString name = params.GetParam(QStringLiteral("FontName")).toString();
  const int size = VariantToInt(params.GetParam(QStringLiteral("FontSize")));
  // Bits of the style: 1 bold, 2 italic, 4 underlined, 8 struck out.
  const int style = VariantToInt(params.GetParam(QStringLiteral("FontStyle")), -1);
  // A frame that takes its window's font changes the window's.
  QWidget* target = testAttribute(Qt::WA_SetFont) || parentWidget() == nullptr ? this : window();
  QFont f = target->font();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  // A negative style leaves the flags of the font alone. Otherwise all four are set: 5, which is 1
  // + 4, gives bold and underlined and clears italic and strike-out.
  if (style >= 0) {
    f.setBold((style & 1) != 0);
    f.setItalic((style & 2) != 0);
    f.setUnderline((style & 4) != 0);
    f.setStrikeOut((style & 8) != 0);
  }
  target->setFont(f);
  // The font decides how much room the controls take, so the rows are arranged after it is set.
  ArrangeControlBarRows(ControlBar);
}

TFormulData* TFrame_FormulPrint::FormulData() const { return FormulPrinterSheet1->FormulData(); }

void TFrame_FormulPrint::SetFormulData(TFormulData* data) {
  TFormulData* old = FormulData();
  // Giving the same document again must end here: further down the old one is deleted when it is
  // owned, and that would be the one just set.
  if (data == old) return;
  if (data == nullptr)
    if (QWidget* w = Window()) w->hide();
  // Ownership has to be read while the sheet still holds the old document, and the old one is
  // deleted only after the sheet has taken the new one.
  const bool owned = OwnsData();
  FormulPrinterSheet1->SetFormulData(data);
  if (owned) delete old;
  FormulPrinterSheet1->SetPages(data != nullptr ? data->Pages() : QString());
  FillPageRange();
  LoadProfileForDocument();
  {
    TBlock block(c_Pages);
    // The text is read back from the sheet, since loading the profile comes after SetPages and the
    // edit must show what the sheet holds in the end.
    c_Pages->setText(FormulPrinterSheet1->Pages());
  }
  RefreshView();
  UpdatePanelsScale(true);
  // The order from here on counts: the layer lists are ticked from the profile, the corrections
  // are loaded into the sheet's store, and LayersChanged then passes the ticks to the sheet and
  // offers the corrections that suit those layers.
  FillLayerLists();
  LoadCorrections();
  FillCorrectionLists();
  LayersChanged(nullptr);
  CorrectsChanged();
  ShowPagePosition();
  ShowPageAngle();
}

// --- view ---------------------------------------------------------------------------

void TFrame_FormulPrint::SetAdjWindowType(TAdjWindowType value) {
  // The value is kept even when it is none of the three handled kinds; the sheet's flags and the
  // buttons then stay as they were. A NoControled flag means that this dimension need not fit the
  // view and may be scrolled.
  FAdjWindowType = value;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  QToolButton* button = nullptr;
  QAction* item = nullptr;
  switch (value) {
    case awt_ToWidth:
      s.NoControledHeight = true;
      s.NoControledWidth = false;
      button = b_ToWidth;
      item = m_ToWidth;
      break;
    case awt_ToHeight:
      s.NoControledHeight = false;
      s.NoControledWidth = true;
      button = b_ToHeight;
      item = m_ToHeight;
      break;
    case awt_ToWH:
      s.NoControledHeight = false;
      s.NoControledWidth = false;
      button = b_SizeToWindow;
      item = m_SizeToWindow;
      break;
    default:
      return;
  }
  TBlock b(button), i(item);
  button->setChecked(true);
  item->setChecked(true);
}

void TFrame_FormulPrint::AdjustViewClick(TAdjWindowType type) {
  SetAdjWindowType(type);
  // Scrolling goes back to the corner before the refit, so an offset from the former size does not
  // remain.
  ScrollSheet->horizontalScrollBar()->setValue(0);
  ScrollSheet->verticalScrollBar()->setValue(0);
  PanelSheetResize();
}

void TFrame_FormulPrint::SaveViewParams() {
  TApliParams* params = ControlBarManager->ApliParams();
  if (params == nullptr) return;
  const QString section = ControlBarManager->SectionName();
  params->SetValues(section, kAdjustViewType, static_cast<int>(FAdjWindowType));
  params->SetValues(section, kAdjustAllPages, FAdjustAllPages);
}

void TFrame_FormulPrint::LoadViewParams() {
  TApliParams* params = ControlBarManager->ApliParams();
  if (params == nullptr) return;
  const QString section = ControlBarManager->SectionName();
  // The fallback of -1 stands for a setting that was not stored, and the range test below keeps
  // numbers outside the enumeration from being cast to it.
  const int type = VariantToInt(params->GetValues(section, kAdjustViewType), -1);
  if (type >= awt_none && type <= awt_ToWindow) SetAdjWindowType(static_cast<TAdjWindowType>(type));
  // The preview needs some fitting mode, so with none stored or set it shows the whole sheet.
  if (FAdjWindowType == awt_none) SetAdjWindowType(awt_ToWH);
  SetAdjustAllPages(VariantToBool(params->GetValues(section, kAdjustAllPages)));
}

void TFrame_FormulPrint::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (parentWidget() == nullptr) return;
  // The manager is activated on the first show only; later shows just bring the floating bars
  // back.
  if (!ControlBarManager->Active()) {
    ControlBarManager->SetActive(true);
    // A layout reset to the designed one loads no view settings.
    if (FAdjWindowType == awt_none) SetAdjWindowType(awt_ToWH);
    PanelSheetResize();
  }
  ShowFloatingBars(true);
}

void TFrame_FormulPrint::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Before the first show the manager is inactive and there is no layout to save.
  if (!ControlBarManager->Active()) return;
  ControlBarManager->SaveParams();
  ShowFloatingBars(false);
}

// The floating tool bars are windows of their own, which Qt leaves as they
// are when the preview shows or hides; they go with it.
void TFrame_FormulPrint::ShowFloatingBars(bool show) {
  const TUFList& list = ControlBarManager->UFList();
  for (int i = 0; i < list.Count(); ++i)
    if (QWidget* form = list.Item(i)->Form()) form->setVisible(show);
}

void TFrame_FormulPrint::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PanelSheetResize();
}

// The counter limits nesting: calls at depth 0 and 1 go through, one at depth 2 is turned back. A
// resize caused by the fitting can thus refit once more but cannot go on without end.
void TFrame_FormulPrint::PanelSheetResize() {
  if (StayPanelSheetresize > 1) return;
  ++StayPanelSheetresize;
  FitSheetToView();
  --StayPanelSheetresize;
}

// Sizes the sheet by the current fitting mode in up to two passes: first against the whole area,
// then, if the free dimension overflows, against the area less one scroll bar. The panel behind
// the sheet is then made large enough for both and the sheet is centred on it.
void TFrame_FormulPrint::FitSheetToView() {
  // The whole area, less a scroll bar only where the fitted sheet needs one.
  QSize client = ScrollSheet->maximumViewportSize();
  const int bar =
      ScrollSheet->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollSheet);
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  // Captures client by reference, so that the second call works with the size reduced by the
  // scroll bar.
  auto fit = [&] {
    PanelSheet->resize(client);
    if (s.NoControledHeight) return s.FitSize(client, true);
    // Proposing the present width makes the sheet follow the height.
    if (s.NoControledWidth) return s.FitSize(QSize(s.width(), client.height()), false);
    // Both dimensions must fit: the height is tried first, and if the result is too wide the width
    // decides. In a view 800 wide, a sheet that comes back 1200 wide is fitted again to the 800.
    QSize size = s.FitSize(client, false);
    if (size.width() > client.width()) size = s.FitSize(client, true);
    return size;
  };
  QSize size = fit();
  // A sheet fitted to the width and higher than the view needs a vertical bar, which takes width
  // away. With a view of 800 by 600 and a bar of 16, the sheet is fitted again to a width of 784.
  if (s.NoControledHeight && size.height() > client.height()) {
    client.rwidth() -= bar;
    size = fit();
  } else if (s.NoControledWidth && size.width() > client.width()) {
    client.rheight() -= bar;
    size = fit();
  }
  // An empty size leaves the sheet as it is.
  if (size.width() > 0 && size.height() > 0) s.resize(size);
  // Takes the larger value in each direction: a client of 784 by 600 and a sheet of 784 by 1100
  // give a panel of 784 by 1100, so the sheet can be scrolled to its end.
  PanelSheet->resize(client.expandedTo(s.size()));
  CenterSheet();
}

void TFrame_FormulPrint::CenterSheet() {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int dy = PanelSheet->height() - s.height();
  const int dx = PanelSheet->width() - s.width();
  // A spare 101 pixels gives an offset of 50; with no spare room the sheet starts at 0, since a
  // negative offset would put its edge out of reach of the scroll bars.
  s.move(dx >= 1 ? dx / 2 : 0, dy >= 1 ? dy / 2 : 0);
}

// Rebuilds the shown sheet: it is hidden and shrunk to nothing, fitted at once, and shown again by
// Timer1 from the event loop, after a second fitting. The count must be reset before the timer
// starts, or the tick would not show the sheet.
void TFrame_FormulPrint::RefreshFormulPrinter() {
  FormulPrinterSheet1->hide();
  FormulPrinterSheet1->resize(0, 0);
  Timer1Count = 0;
  Timer1.start();
  FitSheetToView();
}

void TFrame_FormulPrint::RefreshView() {
  PanelSheetResize();
  ShowSheet(c_PagesList->currentIndex());
}

void TFrame_FormulPrint::UpdatePanelsScale(bool use_log_rec) {
  FormulPrinterSheet1->UpdateSheet();
  FormulPrinterSheet1->UpdatePanelsScale(use_log_rec);
}

// --- sheets and range -----------------------------------------------------------------

void TFrame_FormulPrint::FillSheetList() {
  // The list is emptied and filled under the block, so no half-filled state selects a sheet; the
  // callers choose the sheet to show themselves.
  TBlock block(c_PagesList);
  c_PagesList->clear();
  const TLogPagesList& logs = FormulPrinterSheet1->LogPagesList;
  for (int i = 0; i < logs.Count(); ++i) {
    const TLogPagesRec* lp = logs.GetLogPagesRec(i);
    c_PagesList->addItem(
        QStringLiteral("%1 - [%2]").arg(lp->LogNum).arg(FormulPrinterSheet1->MakePagesString(lp)),
        lp->LogNum);
  }
  c_PagesList->setCurrentIndex(c_PagesList->count() > 0 ? 0 : -1);
  UpDown_VPage->SetRange(0, c_PagesList->count() - 1);
  UpDown_VPage->SetPosition(0);
}

void TFrame_FormulPrint::FillPageRange() {
  // Clearing and filling move the current index several times; the raised counter marks all of
  // these as not coming from the user.
  ++DisableRangeEvent;
  l_Page->clear();
  l_ToPage->clear();
  const TLogPagesList& logs = FormulPrinterSheet1->LogPagesList;
  for (int i = 0; i < logs.Count(); ++i) {
    l_Page->addItem(QString::number(logs.GetLogPagesRec(i)->LogNum));
    l_ToPage->addItem(QString::number(logs.GetLogPagesRec(i)->LogNum));
  }
  l_Page->setCurrentIndex(logs.Count() > 0 ? 0 : -1);
  // The range starts as all sheets. With no sheets this gives -1, which is no selection, as for
  // the first list.
  l_ToPage->setCurrentIndex(logs.Count() - 1);
  // At least 1, so that the spin boxes keep a valid range of 1 to 1 when there are no sheets.
  const int n = std::max(1, logs.Count());
  e_Page2->setRange(1, n);
  e_ToPage2->setRange(1, n);
  e_Page2->setValue(1);
  e_ToPage2->setValue(n);
  --DisableRangeEvent;
  // The arrows count positions from 0, unlike the spin boxes, which count sheets from 1.
  for (TUpDown* u : {UpDown_Page, UpDown_ToPage}) u->SetRange(0, logs.Count() - 1);
  RangeUpDownsFollow();
  MarkPageRange();
}

// Counts from 1; with nothing selected the index of -1 gives 0, the value that SetForPage reads as
// the first sheet and SetToPage as the last.
int TFrame_FormulPrint::ForPage() const { return l_Page->currentIndex() + 1; }
int TFrame_FormulPrint::ToPage() const { return l_ToPage->currentIndex() + 1; }

void TFrame_FormulPrint::SetForPage(int value) {
  const int count = l_Page->count();
  // A number beyond the last sheet is ignored and the present range stays.
  if (value > count) return;
  {
    ++DisableRangeEvent;
    l_Page->setCurrentIndex(value == 0 ? 0 : value - 1);
    --DisableRangeEvent;
  }
  // Called directly and with the counter lowered again, so the other end, the arrows and the shown
  // sheet follow the new start.
  l_PageChange();
  ++DisableRangeEvent;
  e_Page2->setValue(value == 0 ? 1 : value);
  --DisableRangeEvent;
}

void TFrame_FormulPrint::SetToPage(int value) {
  const int count = l_ToPage->count();
  if (value > count) return;
  {
    ++DisableRangeEvent;
    // Zero means up to the end: with 12 sheets index 11 is chosen here and the spin box below gets
    // 12.
    l_ToPage->setCurrentIndex(value == 0 ? count - 1 : value - 1);
    --DisableRangeEvent;
  }
  l_ToPageChange();
  ++DisableRangeEvent;
  e_ToPage2->setValue(value == 0 ? count : value);
  --DisableRangeEvent;
}

void TFrame_FormulPrint::l_PageChange() {
  // Keeps the start from passing the end. Moving the start to index 4 while the end is at 2 pulls
  // the end to 4, a range of one sheet.
  if (l_ToPage->currentIndex() < l_Page->currentIndex()) {
    ++DisableRangeEvent;
    l_ToPage->setCurrentIndex(l_Page->currentIndex());
    --DisableRangeEvent;
  }
  RangeUpDownsFollow();
  MarkPageRange();
  // The preview jumps to the first sheet of the range. The bounds are tested because this list is
  // filled separately from the range lists and may differ in length.
  if (l_Page->currentIndex() >= 0 && l_Page->currentIndex() < c_PagesList->count())
    c_PagesList->setCurrentIndex(l_Page->currentIndex());
}

void TFrame_FormulPrint::l_ToPageChange() {
  if (l_ToPage->currentIndex() < l_Page->currentIndex()) {
    ++DisableRangeEvent;
    l_Page->setCurrentIndex(l_ToPage->currentIndex());
    --DisableRangeEvent;
    // The start has moved too, so its own follow-up runs; both indexes are equal by now, so it
    // does not move the end again.
    l_PageChange();
  }
  RangeUpDownsFollow();
  MarkPageRange();
}

// Both arrows, since either list's handler may move the other list.
void TFrame_FormulPrint::RangeUpDownsFollow() {
  UpDown_Page->SetPosition(l_Page->currentIndex());
  UpDown_ToPage->SetPosition(l_ToPage->currentIndex());
}

// Red warns that the range leaves sheets out: the start is not the first one or the end is not the
// last. Empty lists stay unmarked, as -1 is not below 0 - 1.
void TFrame_FormulPrint::MarkPageRange() {
  SetRedWhen(l_Page, l_Page->currentIndex() > 0);
  SetRedWhen(l_ToPage, l_ToPage->currentIndex() < l_ToPage->count() - 1);
}

void TFrame_FormulPrint::ShowSheet(int index) {
  if (index < 0 || index >= c_PagesList->count()) return;
  if (c_PagesList->currentIndex() != index) {
    TBlock block(c_PagesList);
    c_PagesList->setCurrentIndex(index);
  }
  // The sheet is shown by its position in the sheet's list.
  UpDown_VPage->SetPosition(index);
  // The list counts from 0 and the sheet from 1. This comes before the Show calls, which read the
  // sheet's current page to fill their controls.
  FormulPrinterSheet1->SetCurrentLogPage(index + 1);
  ShowScale();
  ShowWaitPrint();
  ShowPagePosition();
  ShowPageAngle();
}

void TFrame_FormulPrint::ShowWaitPrint() {
  const TLogPagesRec* lp =
      FormulPrinterSheet1->LogPagesList.FindLogPageRec(FormulPrinterSheet1->CurrentLogPage());
  TBlock block(b_WaitPrint);
  // When the current sheet has no record, the button is shown released.
  b_WaitPrint->setChecked(lp != nullptr && lp->Wait);
}

void TFrame_FormulPrint::ApplyPagesText(bool compare) {
  // Typing that changed nothing costs no rebuild; TwoPagesClick passes false to have the pages set
  // again even when the text is the same.
  if (compare && c_Pages->text() == FormulPrinterSheet1->Pages()) return;
  // Stays set through the page change, the layer update and the panel's sync, and is cleared
  // before the view is refreshed.
  FormulPrinterSheet1->SavedOldSettings = true;
  FormulPrinterSheet1->SetPages(c_Pages->text());
  FormulPrinterSheet1->UpdateLayers();
  SyncEasyPanel(false);
  FormulPrinterSheet1->SavedOldSettings = false;
  RefreshView();
}

// --- scale ---------------------------------------------------------------------------

void TFrame_FormulPrint::ShowScale() {
  // Both counters are raised because three edits are written below; Scale2Change and
  // ScaleRadioClick test them and leave such values alone.
  ++DisableE_ScaleEvent;
  ++DisableE_Scale2Event;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  // With one scale for all sheets the common value is shown, otherwise that of the current sheet.
  e_Scale->setValue(static_cast<double>(FScaleAllPages ? s.Scale() : s.GetScaleLogPage(shown)));
  e_ScaleHeight->setValue(
      static_cast<double>(FScaleAllPages ? s.ScaleHeight() : s.GetScaleHeightLogPage(shown)));
  // Copied from the edit rather than from the sheet, so both faces show the same number.
  e_Scale2->setValue(e_Scale->value());
  --DisableE_Scale2Event;
  --DisableE_ScaleEvent;
}

// Called by Timer3, 300 ms after the last start. Errors are dropped here because Qt does not
// support exceptions that leave a slot; the edit then keeps the typed value.
void TFrame_FormulPrint::ApplyScale() {
  try {
    if (FScaleAllPages)
      FormulPrinterSheet1->SetScale(e_Scale->value());
    else
      FormulPrinterSheet1->SetScaleLogPage(FormulPrinterSheet1->CurrentLogPage(), e_Scale->value());
  } catch (const std::exception&) {
  }
}

void TFrame_FormulPrint::ApplyScaleHeight() {
  try {
    if (FScaleAllPages)
      FormulPrinterSheet1->SetScaleHeight(e_ScaleHeight->value());
    else
      FormulPrinterSheet1->SetScaleHightLogPage(FormulPrinterSheet1->CurrentLogPage(),
                                                e_ScaleHeight->value());
  } catch (const std::exception&) {
  }
}

// --- fit, arrange, rotate ------------------------------------------------------------

void TFrame_FormulPrint::FitToMargins(TLogPagesAction action) {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  // With the switch on, the action is first given for all sheets; the shown one is then fitted
  // directly in either case.
  if (FAdjustAllPages) s.LogPagesSetAction(action);
  const int shown = s.CurrentLogPage();
  switch (action) {
    case lpa_AdjWidth:
      s.AdjustWidth(shown);
      break;
    case lpa_AdjHeight:
      s.AdjustHeight(shown);
      break;
    default:
      s.AdjustWidthHeight(shown);
      break;
  }
  ShowScale();
  ShowPagePosition();
}

// The value of how picks the step: 0 arranges in columns, 1 in rows, 2 moves to the top left
// margins and any other to the top right ones.
void TFrame_FormulPrint::ArrangeOrMove(int how) {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  switch (how) {
    case 0:
      if (FCalcPosAllPages) s.LogPagesSetAction(lpa_LeftToRight);
      // One edit serves both ways of arranging: it is the number of columns here and of rows in
      // the next case. It must be set before arranging.
      s.SetCols(e_ColsRows->value());
      s.ArrangeLeftToRight(shown);
      break;
    case 1:
      if (FCalcPosAllPages) s.LogPagesSetAction(lpa_UpToDown);
      s.SetRows(e_ColsRows->value());
      s.ArrangeTopToDown(shown);
      break;
    case 2:
      if (FCalcPosAllPages) {
        s.LogPagesSetAction(lpa_ToLeftMarg);
        s.LogPagesSetAction(lpa_ToTopMarg);
      }
      s.MovetoLeftMarg(shown);
      s.MoveToTopMarg(shown);
      break;
    default:
      if (FCalcPosAllPages) {
        s.LogPagesSetAction(lpa_ToRightMarg);
        s.LogPagesSetAction(lpa_ToTopMarg);
      }
      s.MoveToRightMarg(shown);
      s.MoveToTopMarg(shown);
      break;
  }
}

void TFrame_FormulPrint::ShowPageAngle() {
  ++Disablel_PageAngle;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const TPagesRec* page = s.LogPagesList.PagesList().GetItemsById(s.GetActivePageId());
  // Without a selected page the angle can still be chosen when it applies to all pages.
  const bool usable = page != nullptr || FAngleAllPages;
  SetUsable(l_PageAngle, usable);
  for (QAction* a : {m_PageAngle0, m_PageAngle90, m_PageAngle180, m_PageAngle270})
    a->setEnabled(usable);
  // With no selected page but all pages switched on, neither branch runs and the list keeps its
  // last angle, which PageAngleChange can still apply.
  if (page == nullptr && !FAngleAllPages) {
    l_PageAngle->setCurrentIndex(-1);
  } else if (page != nullptr) {
    // The angle is rounded before it is compared, and turns in either direction share an entry:
    // 270 and -90 both give index 3. An angle that is no quarter turn leaves the list as it is.
    switch (static_cast<int>(std::lround(page->Angle()))) {
      case 0:
        l_PageAngle->setCurrentIndex(0);
        break;
      case 90:
      case -270:
        l_PageAngle->setCurrentIndex(1);
        break;
      case 180:
      case -180:
        l_PageAngle->setCurrentIndex(2);
        break;
      case 270:
      case -90:
        l_PageAngle->setCurrentIndex(3);
        break;
      default:
        break;
    }
  }
  --Disablel_PageAngle;
}

void TFrame_FormulPrint::PageAngleChange() {
  const int index = l_PageAngle->currentIndex();
  if (index < 0) return;
  // The entries stand for quarter turns, so index 2 gives 180 degrees.
  FormulPrinterSheet1->AnglePage(index * 90, FAngleAllPages, FormulPrinterSheet1->CurrentLogPage());
  RefreshFormulPrinter();
}

void TFrame_FormulPrint::SetAngleAllPages(bool value) {
  FAngleAllPages = value;
  {
    TBlock b(b_AllPagesAngle), m(m_AllPagesAngle);
    b_AllPagesAngle->setChecked(value);
    m_AllPagesAngle->setChecked(value);
  }
  // Must run before the pages are unselected: the list takes the angle of the page that is still
  // selected, and that angle is then given to all pages. A page at 90 selects index 1, and 90 goes
  // to every page.
  ShowPageAngle();
  if (value) {
    FormulPrinterSheet1->UnselectedPages();
    PageAngleChange();
  }
}

// --- orientation, copies -------------------------------------------------------------

void TFrame_FormulPrint::SetOrientation(TPrinterOrientation o) {
  const bool portrait = o == TPrinterOrientation::poPortrait;
  // The buttons are set before the test below, so they agree with the value even when nothing else
  // has to change.
  b_Portrait->setChecked(portrait);
  b_Portrait2->setChecked(portrait);
  b_Landscape->setChecked(!portrait);
  b_Landscape2->setChecked(!portrait);
  // Both the field and the printer must already agree; if the printer's orientation was changed
  // elsewhere, it is set again.
  if (o == FOrientation && o == AppPrinter().Orientation()) return;
  FOrientation = o;
  AppPrinter().SetOrientation(o);
  RefreshFormulPrinter();
}

void TFrame_FormulPrint::SetCopyCount(int n) {
  {
    // Both faces are set under a block, so the number is passed to the printer once, below.
    TBlock a(e_Copies), b(e_Copies2);
    e_Copies->setValue(n);
    e_Copies2->setValue(n);
  }
  FCopies = n;
  AppPrinter().SetCopies(n);
}

void TFrame_FormulPrint::IndividualPrinterParamClick(bool on) {
  // The flag goes to PrintSet first, since it says whose printer settings LoadDevMode is to load.
  SetDevModeFormul(on);
  if (PrintSet) PrintSet->LoadDevMode();
  ApplyStoredDevMode();
  RefreshFormulPrinter();
}

void TFrame_FormulPrint::SetDevModeFormul(bool value) {
  if (PrintSet) PrintSet->SetdevModeFormul(value);
  TBlock b(b_IndividualPrinterParam), m(m_IndividualPrinterParam);
  b_IndividualPrinterParam->setChecked(value);
  m_IndividualPrinterParam->setChecked(value);
}

// --- one switch for all sheets ------------------------------------------------------

void TFrame_FormulPrint::SetScaleAllPages(bool value) {
  // An unchanged value must end here, or switching on twice would overwrite the common scale with
  // that of the shown sheet.
  if (value == FScaleAllPages) return;
  FScaleAllPages = value;
  {
    TBlock b(b_ScaleAllPages);
    b_ScaleAllPages->setChecked(value);
  }
  if (value) {
    const int shown = FormulPrinterSheet1->CurrentLogPage();
    // Switching on makes the shown sheet's scale the common one: if it stands at 80, SetScale gets
    // 80. Switching off changes no scale, only which one is shown.
    FormulPrinterSheet1->SetScale(FormulPrinterSheet1->GetScaleLogPage(shown));
    FormulPrinterSheet1->SetScaleHeight(FormulPrinterSheet1->GetScaleHeightLogPage(shown));
  }
  ShowScale();
}

void TFrame_FormulPrint::SetAdjustAllPages(bool value) {
  FAdjustAllPages = value;
  // An action for all sheets does not go with a single selected page, so the selection is dropped.
  if (value) FormulPrinterSheet1->UnselectedPages();
  TBlock b(b_AdjAllPages), m(m_AdjAllPages);
  b_AdjAllPages->setChecked(value);
  m_AdjAllPages->setChecked(value);
}

void TFrame_FormulPrint::SetCalcPosAllPages(bool value) {
  FCalcPosAllPages = value;
  // As for fitting, the selection is dropped when arranging applies to all sheets.
  if (value) FormulPrinterSheet1->UnselectedPages();
  TBlock b(b_AllCalcPos), m(m_AllCalcPos);
  b_AllCalcPos->setChecked(value);
  m_AllCalcPos->setChecked(value);
}

// --- position of the selected page ------------------------------------------------------

void TFrame_FormulPrint::ShowPagePosition() {
  ++DisableE_PagePos;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const TPagesRec* page = s.LogPagesList.PagesList().GetItemsById(s.GetActivePageId());
  const bool on = page != nullptr;
  SetUsable(e_PageLeft, on);
  SetUsable(e_PageTop, on);
  // While fitting to the page is on, the simple panel's position edits are closed, since the
  // fitting sets the positions itself.
  SetUsable(e_PageLeft2, on && !r_AdjustToPage->isChecked());
  SetUsable(e_PageTop2, on && !r_AdjustToPage->isChecked());
  // Positions are kept in tenths of a millimetre.
  e_PageLeft->setValue(on ? page->PositionLog.x() / 10.0 : 0);
  // A stored 125 is shown as 12.5; without a selected page the edits show 0.
  e_PageTop->setValue(on ? page->PositionLog.y() / 10.0 : 0);
  e_PageLeft2->setValue(e_PageLeft->value());
  e_PageTop2->setValue(e_PageTop->value());
  --DisableE_PagePos;
}

void TFrame_FormulPrint::MovePageToEdits() {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  TPagesRec* page = s.LogPagesList.PagesList().GetItemsById(s.GetActivePageId());
  if (page == nullptr) return;
  // The reverse of ShowPagePosition: 12.5 becomes 125. Rounding is needed because the product can
  // lie just below a whole number, and a plain cast would cut it to the number before.
  s.MovePanelTo(*page, QPoint(static_cast<int>(std::lround(e_PageLeft->value() * 10)),
                              static_cast<int>(std::lround(e_PageTop->value() * 10))));
}

void TFrame_FormulPrint::MakePages() {
  TFormulData* d = FormulData();
  if (d == nullptr) return;
  QString text = c_Pages->text();
  // The dialog works on a copy of the text, so refusing it leaves the edit and the sheet
  // untouched.
  if (!ExecuteSelectPagesDialog(1, d->PageCount(), text)) return;
  {
    TBlock block(c_Pages);
    c_Pages->setText(text);
  }
  ApplyPagesText(true);
}

// --- layers --------------------------------------------------------------------------

void TFrame_FormulPrint::FillLayerLists() {
  // Raised while the items are set, so that LayersChanged returns at once and does not switch
  // layers by a half-filled list.
  FillC_LayersTime = true;
  QStringList names;
  if (TFormulData* d = FormulData())
    for (int i = 0; i < d->LayerList().Count(); ++i) names << d->LayerList().GetLayerName(i);
  c_Layers->SetItems(names);
  c_Layers2->SetItems(names);
  FillC_LayersTime = false;
  // Without stored settings the text is empty, which ticks all layers.
  ApplyLayersCheck(PrintSet ? PrintSet->LayersCheck : QString());
}

// Ticks both lists from a comma-separated text of id=0 or id=1. With "3=1,7=0" only layer 7 is
// unticked; a layer that the text does not name stays ticked, as do all of them for an empty text.
void TFrame_FormulPrint::ApplyLayersCheck(const QString& text) {
  TFormulData* d = FormulData();
  if (d == nullptr) return;
  // The former value is put back at the end rather than false, so a caller that had raised the
  // flag keeps it raised.
  const bool filling = FillC_LayersTime;
  FillC_LayersTime = true;
  const QStringList items = FromCommaText(text);
  for (TCheckedComboBox* list :
       {static_cast<TCheckedComboBox*>(c_Layers), static_cast<TCheckedComboBox*>(c_Layers2)}) {
    for (int i = 0; i < list->Items().size(); ++i) {
      const int id = d->LayerList().GetLayerIdByName(list->Items()[i]);
      list->SetChecked(i, text.isEmpty() || !items.contains(QStringLiteral("%1=0").arg(id)));
    }
  }
  FillC_LayersTime = filling;
}

QString TFrame_FormulPrint::GetLayersCheck() const {
  TFormulData* d = FormulData();
  if (d == nullptr) return {};
  QStringList items;
  bool all = true;
  for (int i = 0; i < c_Layers->Items().size(); ++i) {
    const bool on = c_Layers->GetChecked(i);
    all = all && on;
    items << QStringLiteral("%1=%2")
                 .arg(d->LayerList().GetLayerIdByName(c_Layers->Items()[i]))
                 .arg(on ? 1 : 0);
  }
  // All ticked is written as an empty text, which ApplyLayersCheck reads back as all ticked. A
  // document without layers gives the same.
  return all ? QString() : ToCommaText(items);
}

// Takes the ticks of the changed list, or of the main one for null, to the sheet, then to the twin
// list and to PrintSet. The corrections come last, as those on offer depend on the active layers.
void TFrame_FormulPrint::LayersChanged(TCheckedComboBox* list) {
  if (FillC_LayersTime) return;
  TFormulData* d = FormulData();
  TCheckedComboBox* source = list != nullptr ? list : c_Layers;
  if (d != nullptr) {
    for (int i = 0; i < source->Items().size(); ++i) {
      const int id = d->LayerList().GetLayerIdByName(source->Items()[i]);
      if (source->GetChecked(i))
        FormulPrinterSheet1->AddActLayer(id);
      else
        FormulPrinterSheet1->DeleteActLayer(id);
    }
  }
  if (list == c_Layers2) {
    // The twin list follows before the text is built from the main one.
    const bool filling = FillC_LayersTime;
    FillC_LayersTime = true;
    for (int i = 0; i < c_Layers2->Items().size() && i < c_Layers->Items().size(); ++i)
      c_Layers->SetChecked(i, c_Layers2->GetChecked(i));
    FillC_LayersTime = filling;
  }
  const QString text = GetLayersCheck();
  // Stored before the corrections are refilled and before the lists are ticked again from the same
  // text.
  if (PrintSet) PrintSet->LayersCheck = text;
  FormulPrinterSheet1->UpdateLayers();
  FormulPrinterSheet1->update();
  ApplyLayersCheck(text);
  FillCorrectionLists();
  CorrectsChanged();
}

// --- drawing corrections ---------------------------------------------------------------

void TFrame_FormulPrint::LoadCorrections() {
  TFormulData* d = FormulData();
  if (d == nullptr) return;
  QStringList lines;
  const QString project = d->GetClipboard(QStringLiteral("ProjectFileName")).toString();
  if (!project.isEmpty()) {
    const QFileInfo info(project);
    // Only the last extension is replaced: plan.v2.abc leads to plan.v2.PXCOR in the same folder.
    const QString name = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".PXCOR");
    QFile file(name);
    // A file beside the project goes before a built-in resource of the same name; with neither,
    // the lines stay empty.
    if (file.open(QIODevice::ReadOnly)) {
      // The file is in code page 1250, and both Windows and Unix line ends are accepted.
      lines = QString::fromStdString(vaxo::Cp1250ToUtf8(file.readAll().toStdString()))
                  .split(QRegularExpression(QStringLiteral("\\r?\\n")));
    } else if (ResourceExists(QFileInfo(name).fileName())) {
      LoadResourceToStrings(QFileInfo(name).fileName(), lines);
    }
  }
  TLayersCorrects& store = FormulPrinterSheet1->LayersCorrects();
  store.LoadFromStrings(lines);
  if (d->CorrectList().Count() > 0) {
    // The document's own corrections join those of the project, which win
    // where both name the same one.
    QStringList own;
    for (int i = 0; i < d->CorrectList().Count(); ++i)
      own << QString::fromStdString(d->CorrectList().Strings(i));
    // A separate store is used only to parse the document's lines into sections, so they can be
    // compared by name before joining.
    TLayersCorrects extra;
    extra.LoadFromStrings(own);
    for (int i = 0; i < extra.Count(); ++i) {
      const QString section = extra.GetCorrectName(i);
      if (store.IndexOf(section) >= 0) continue;
      QStringList values;
      extra.ReadSectionValues(section, values);
      // Each added section is written back in the file's own form, its name in brackets and its
      // values below, so the joined text can be loaded as a whole.
      lines << u'[' + section + u']';
      lines << values;
    }
    store.LoadFromStrings(lines);
  }
}

void TFrame_FormulPrint::FillCorrectionLists() {
  TLayersCorrects& store = FormulPrinterSheet1->LayersCorrects();
  {
    // The choice is made under a block, so it does not reach the sheet by itself; the callers
    // follow with CorrectsChanged.
    TBlock a(c_Corrects), b(c_Corrects2);
    c_Corrects->clear();
    // The first entry carries 0 for no correction, so the others carry their index in the store
    // plus 1.
    c_Corrects->addItem(QStringLiteral("- bez korekty -"), 0);
    const TActiveLayers& active = FormulPrinterSheet1->ActLayers;
    for (int i = 0; i < store.Count(); ++i) {
      const TIntegerList& ids = store.GetIdLayers(i);
      if (ids.Count() == 0) continue;
      // A correction is offered only if it covers every active layer. With layers 2 and 5 active,
      // one for 2, 5 and 9 is listed and one for 2 alone is not. With no active layers, each one
      // that names some layer is listed.
      bool all = true;
      for (int k = 0; k < active.Count() && all; ++k) all = ids.Find(active.Items(k));
      if (all) c_Corrects->addItem(store.GetCorrectCaption(i), i + 1);
    }
    // The last choice is remembered for each set of active layers; if it is not on offer now, the
    // entry without correction stays selected.
    const QString chosen =
        PrintSet ? PrintSet->GetCorrectForLayers(FormulPrinterSheet1->ActiveLayers()) : QString();
    int select = 0;
    for (int i = 1; i < c_Corrects->count(); ++i)
      if (!chosen.isEmpty() && store.GetCorrectName(c_Corrects->itemData(i).toInt() - 1) == chosen)
        select = i;
    c_Corrects->setCurrentIndex(select);
    // The twin list is copied entry by entry with its data, so one index means the same in both.
    c_Corrects2->clear();
    for (int i = 0; i < c_Corrects->count(); ++i)
      c_Corrects2->addItem(c_Corrects->itemText(i), c_Corrects->itemData(i));
    c_Corrects2->setCurrentIndex(select);
  }
  const bool some = c_Corrects->count() > 1;
  for (QWidget* w : {static_cast<QWidget*>(c_Corrects), static_cast<QWidget*>(l_Corrects),
                     static_cast<QWidget*>(c_Corrects2), static_cast<QWidget*>(l_Corrects2)})
    w->setEnabled(some);
}

void TFrame_FormulPrint::CorrectsChanged() {
  // An empty selection has no data and gives 0, which means no correction, as the first entry
  // does.
  const int n = c_Corrects->currentData().toInt();
  const QString name =
      n > 0 ? FormulPrinterSheet1->LayersCorrects().GetCorrectName(n - 1) : QString();
  FormulPrinterSheet1->SetUseCorrectName(name);
  // Remembered under the present set of active layers, where FillCorrectionLists looks it up.
  if (PrintSet) PrintSet->AddCorrectName(name, FormulPrinterSheet1->ActiveLayers());
}

// --- the simple panel ----------------------------------------------------------------

void TFrame_FormulPrint::SetEasyPanelMode(bool value) {
  if (value == FEasyPanelMode) return;
  // Set before the sync, which does nothing while the mode is off; leaving the simple panel
  // therefore copies nothing.
  FEasyPanelMode = value;
  SyncEasyPanel(true);
  EasyPanel->setVisible(value);
  ControlBar->setVisible(!value);
}

// Brings the simple panel up to the full one. ApplyPagesText passes false for copy_scale so that
// the scale in the simple panel's edit is kept.
void TFrame_FormulPrint::SyncEasyPanel(bool copy_scale) {
  if (!FEasyPanelMode) return;
  {
    TBlock block(c_PrinterList2);
    c_PrinterList2->setCurrentIndex(c_PrinterList->currentIndex());
  }
  if (copy_scale) {
    ++DisableE_Scale2Event;
    e_Scale2->setValue(e_Scale->value());
    --DisableE_Scale2Event;
  }
  ++DisableRangeEvent;
  e_Page2->setValue(ForPage());
  e_ToPage2->setValue(ToPage());
  --DisableRangeEvent;
  ++DisableE_PagePos;
  e_PageLeft2->setValue(e_PageLeft->value());
  e_PageTop2->setValue(e_PageTop->value());
  --DisableE_PagePos;
  {
    TBlock block(c_Corrects2);
    c_Corrects2->setCurrentIndex(c_Corrects->currentIndex());
  }
  // The simple panel works with the whole sheet in view, so the fitting mode chosen before is
  // replaced.
  SetAdjWindowType(awt_ToWH);
  PanelSheetResize();
}

void TFrame_FormulPrint::EasyAdjustRefresh() {
  if (!FEasyPanelMode || !r_AdjustToPage->isChecked()) return;
  // Null as the sender keeps the two methods from calling each other again.
  AdjustToPageClick(nullptr);
  ScaleRadioClick(nullptr);
}

void TFrame_FormulPrint::AdjustToPageClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  // A radio button that is switched on switches the other off, so the other's controls must
  // follow. Null is passed on, which ends the exchange after one step.
  if (sender == r_AdjustToPage) ScaleRadioClick(nullptr);
  c_Ratio->setEnabled(r_AdjustToPage->isChecked());
  if (!r_AdjustToPage->isChecked()) return;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  // Fitting from the simple panel applies to all sheets, and the switch in the full face shows it.
  SetAdjustAllPages(true);
  // With the ratio kept, one dimension decides the size; otherwise width and height are both
  // fitted.
  if (c_Ratio->isChecked()) {
    s.LogPagesSetAction(lpa_AdjWOrH);
    s.AdjustWidthOrHeight(shown);
  } else {
    s.LogPagesSetAction(lpa_AdjWH);
    s.AdjustWidthHeight(shown);
  }
  ShowScale();
  ShowPagePosition();
}

void TFrame_FormulPrint::ScaleRadioClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  if (sender == r_Scale) AdjustToPageClick(nullptr);
  e_Scale2->setEnabled(r_Scale->isChecked());
  // The typed scale is taken over only when the edit was not just written by code.
  if (r_Scale->isChecked() && DisableE_Scale2Event == 0) {
    e_Scale->setValue(e_Scale2->value());
    e_ScaleHeight->setValue(100);
    ShowPagePosition();
    // The sheet gets the new scale from ApplyScale when the timer runs out, not here.
    if (DisableE_ScaleEvent == 0) Timer3.start();
  }
}

void TFrame_FormulPrint::Scale2Change() {
  // Keeps out the values that ShowScale and SyncEasyPanel write into the edit.
  if (DisableE_Scale2Event != 0) return;
  e_Scale->setValue(e_Scale2->value());
  e_ScaleHeight->setValue(100);
}

// The original size is a scale, so it also leaves fitting to the margins.
void TFrame_FormulPrint::Scale100Click() {
  if (!r_Scale->isChecked()) {
    r_Scale->setChecked(true);
    // Setting a button from code does not send Qt's clicked signal, so its handler is called by
    // hand.
    ScaleRadioClick(r_Scale);
  }
  {
    TBlock block(e_Scale2);
    e_Scale2->setValue(100);
  }
  // Run even when the edit already showed 100: the full face's edits may
  // differ from it.
  Scale2Change();
  e_Scale2->setFocus();
}

void TFrame_FormulPrint::TwoPagesClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  // Back to the first sheet before the page order changes, since the old position need not exist
  // in the new one.
  SetForPage(1);
  const int pages = FormulData() ? FormulData()->PageCount() : 0;
  std::uint8_t flags = 0;
  {
    TBlock block(e_ColsRows);
    if (c_TwoPages->isChecked()) {
      e_ColsRows->setValue(2);
      // Two pages side by side make a booklet only when there are more than two: 8 pages give
      // ppoBooklet, 2 give ppoCover.
      flags = pages > 2 ? ppoBooklet : ppoCover;
    } else {
      e_ColsRows->setValue(1);
      flags = ppoGroups;
    }
  }
  c_RectoRev->setEnabled(c_Recto->isChecked());
  // Printing by sides adds one flag to the order chosen above; the reversed back side can be
  // chosen only with it, so its box is closed otherwise.
  if (c_Recto->isChecked()) flags |= c_RectoRev->isChecked() ? ppoEvenOddBack : ppoEvenOdd;
  {
    TBlock block(c_Pages);
    c_Pages->setText(
        MakePrintPageOrder(static_cast<std::uint16_t>(e_ColsRows->value()), flags, 1, pages));
  }
  // False forces the pages to be set even if the order text came out the same.
  ApplyPagesText(false);
  ShowSheet(c_PagesList->currentIndex());
  // Only the two-page box changes the number of columns, so only it arranges the pages again; the
  // other boxes keep the positions.
  if (sender == c_TwoPages) {
    FormulPrinterSheet1->LogPagesSetAction(lpa_LeftToRight);
    FormulPrinterSheet1->SetCols(e_ColsRows->value());
    FormulPrinterSheet1->ArrangeLeftToRight(FormulPrinterSheet1->CurrentLogPage());
  }
  // Arranging moves the pages, so fitting to the page, if it is on, is done last.
  EasyAdjustRefresh();
}

// Without PrintSet there is nothing to save, so the answer is false.
bool TFrame_FormulPrint::PrintParamModified() const { return PrintSet && PrintSet->Modified(); }

void TFrame_FormulPrint::SetPrintParamModified(bool value) {
  if (PrintSet) PrintSet->SetModified(value);
}

}  // namespace app
