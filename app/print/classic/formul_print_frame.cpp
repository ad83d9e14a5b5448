#include "app/print/classic/formul_print_frame.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/controls/combos/checked_combo_box.h"
#include "app/document/data/formul_data.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/print_page_order.h"
#include "app/framework/util/resource_lookup.h"
#include "app/framework/util/text_routines.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/dialogs/print_info.h"
#include "shared/codepage1250.h"

namespace app {

namespace {

QToolButton* NewToolButton(QWidget* parent, const QString& name, const QString& text,
                           bool checkable = false) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(text);
  b->setCheckable(checkable);
  return b;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

template <typename T>
T* Named(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Values set by the program, not typed by the user, do not run handlers.
class TBlock {
 public:
  explicit TBlock(QObject* o) : FObject(o), FOld(o->blockSignals(true)) {}
  ~TBlock() { FObject->blockSignals(FOld); }
  TBlock(const TBlock&) = delete;
  TBlock& operator=(const TBlock&) = delete;

 private:
  QObject* FObject;
  bool FOld;
};

void SetRedWhen(QComboBox* box, bool red) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base,
             red ? QColor(Qt::red) : box->style()->standardPalette().color(QPalette::Base));
  box->setPalette(p);
  box->setProperty("marked", red);
}

}  // namespace

TFrame_FormulPrint::TFrame_FormulPrint(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormulPrint"));
  PrintInfo = new TPrintInfo(this);
  PrintInfo->SetAutoBR(true);
  PrintInfo->SetCenter(false);
  PrintInfo->OnBreak = [this](TPrintInfo&) { PrintInfoBreak(); };
  BuildControls();
  Timer1.setInterval(1);
  Timer3.setInterval(300);
  Timer4.setInterval(300);
  for (QTimer* t : {&Timer1, &Timer3, &Timer4}) t->setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    FitSheetToView();
    if (Timer1Count == 0) FormulPrinterSheet1->show();
    ++Timer1Count;
  });
  connect(&Timer3, &QTimer::timeout, this, [this] { ApplyScale(); });
  connect(&Timer4, &QTimer::timeout, this, [this] { ApplyScaleHeight(); });
}

TFrame_FormulPrint::~TFrame_FormulPrint() {
  for (int i = 0; i < PrintThreadList.Count(); ++i) delete PrintThreadList.GetThread(i);
  PrintThreadList.Clear();
  PrintSet.reset();
  TFormulData* data = FormulData();
  const bool owned = OwnsData();
  FormulPrinterSheet1->SetFormulData(nullptr);
  if (owned) delete data;
}

bool TFrame_FormulPrint::OwnsData() const {
  TFormulData* data = FormulData();
  return data != nullptr && data->FormulDataList() == nullptr;
}

QWidget* TFrame_FormulPrint::Window() const { return parentWidget() ? window() : nullptr; }

void TFrame_FormulPrint::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  ControlBar = Named(new QWidget(this), QStringLiteral("ControlBar"));
  auto* bar = new QGridLayout(ControlBar);
  bar->setContentsMargins(2, 2, 2, 2);
  root->addWidget(ControlBar);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);

  // tb_Print
  auto* tb_Print = Named(new QWidget(ControlBar), QStringLiteral("tb_Print"));
  auto* l = new QHBoxLayout(tb_Print);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Drukuj: "), tb_Print));
  c_PrinterList = Named(new QComboBox(tb_Print), QStringLiteral("c_PrinterList"));
  c_PrinterList->setMaxVisibleItems(20);
  l->addWidget(c_PrinterList, 1);
  b_PrinterParam = NewToolButton(tb_Print, QStringLiteral("b_PrinterParam"),
                                 QStringLiteral("Parametry drukarki"));
  b_IndividualPrinterParam =
      NewToolButton(tb_Print, QStringLiteral("b_IndividualPrinterParam"),
                    QStringLiteral("Zapamiętaj parametry dla dokumentu"), true);
  b_Print = NewButton(tb_Print, QStringLiteral("b_Print"), QStringLiteral("Drukowanie"));
  b_Portrait =
      NewToolButton(tb_Print, QStringLiteral("b_Portrait"), QStringLiteral("Kartka pionowo"), true);
  b_Landscape = NewToolButton(tb_Print, QStringLiteral("b_Landscape"),
                              QStringLiteral("Kartka poziomo"), true);
  for (QWidget* w :
       {static_cast<QWidget*>(b_PrinterParam), static_cast<QWidget*>(b_IndividualPrinterParam),
        static_cast<QWidget*>(b_Print), static_cast<QWidget*>(b_Portrait),
        static_cast<QWidget*>(b_Landscape)})
    l->addWidget(w);
  bar->addWidget(tb_Print, 0, 0, 1, 2);

  // tb_minmax, tb_Page
  auto* tb_minmax = Named(new QWidget(ControlBar), QStringLiteral("tb_minmax"));
  l = new QHBoxLayout(tb_minmax);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("od: "), tb_minmax));
  l_Page = Named(new QComboBox(tb_minmax), QStringLiteral("l_Page"));
  l->addWidget(l_Page);
  l->addWidget(new QLabel(QStringLiteral(" do "), tb_minmax));
  l_ToPage = Named(new QComboBox(tb_minmax), QStringLiteral("l_ToPage"));
  l->addWidget(l_ToPage);
  bar->addWidget(tb_minmax, 1, 0);
  auto* tb_Page = Named(new QWidget(ControlBar), QStringLiteral("tb_Page"));
  l = new QHBoxLayout(tb_Page);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Pokaż stronę: "), tb_Page));
  c_PagesList = Named(new QComboBox(tb_Page), QStringLiteral("c_PagesList"));
  l->addWidget(c_PagesList, 1);
  b_WaitPrint = NewToolButton(tb_Page, QStringLiteral("b_WaitPrint"),
                              QStringLiteral("Czekaj przed drukowaniem strony"), true);
  l->addWidget(b_WaitPrint);
  bar->addWidget(tb_Page, 1, 1);

  // tb_Scale, tb_Arrange, tb_Copies
  auto* tb_Scale = Named(new QWidget(ControlBar), QStringLiteral("tb_Scale"));
  l = new QHBoxLayout(tb_Scale);
  l->setContentsMargins(0, 0, 0, 0);
  e_Scale = Named(new QDoubleSpinBox(tb_Scale), QStringLiteral("e_Scale"));
  e_ScaleHeight = Named(new QDoubleSpinBox(tb_Scale), QStringLiteral("e_ScaleHeight"));
  for (QDoubleSpinBox* e : {e_Scale, e_ScaleHeight}) {
    e->setRange(10, 1000);
    e->setDecimals(0);
    e->setValue(100);
    e->setSuffix(QStringLiteral(" %"));
    l->addWidget(e);
  }
  auto* b_100 = NewButton(tb_Scale, QStringLiteral("b_100"), QStringLiteral("Rozmiar oryginalny"));
  l->addWidget(b_100);
  b_ScaleAllPages = NewToolButton(tb_Scale, QStringLiteral("b_ScaleAllPages"),
                                  QStringLiteral("Skaluj wszystkie strony"), true);
  l->addWidget(b_ScaleAllPages);
  e_ColsRows = Named(new QSpinBox(tb_Scale), QStringLiteral("e_ColsRows"));
  e_ColsRows->setRange(1, 128);
  e_ColsRows->setValue(2);
  l->addWidget(e_ColsRows);
  l->addWidget(new QLabel(QStringLiteral("ile kopii:"), tb_Scale));
  e_Copies = Named(new QSpinBox(tb_Scale), QStringLiteral("e_Copies"));
  e_Copies->setRange(1, 1000);
  l->addWidget(e_Copies);
  bar->addWidget(tb_Scale, 2, 0);

  // tb_Adjust, tb_Arrange, tb_PageAngle
  auto* tb_Adjust = Named(new QWidget(ControlBar), QStringLiteral("tb_Adjust"));
  l = new QHBoxLayout(tb_Adjust);
  l->setContentsMargins(0, 0, 0, 0);
  b_WidthToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_WidthToMarg"),
                                QStringLiteral("Dopasuj szerokość do marginesów"));
  b_HeightToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_HeightToMarg"),
                                 QStringLiteral("Dopasuj wysokość do marginesów"));
  b_WHToMarg = NewToolButton(tb_Adjust, QStringLiteral("b_WHToMarg"),
                             QStringLiteral("Dopasuj do marginesów"));
  b_AdjAllPages = NewToolButton(tb_Adjust, QStringLiteral("b_AdjAllPages"),
                                QStringLiteral("Dopasowuj wszystkie strony"), true);
  b_LeftToRight = NewToolButton(tb_Adjust, QStringLiteral("b_LeftToRight"),
                                QStringLiteral("Układaj od lewej do prawej"));
  b_UpToDown = NewToolButton(tb_Adjust, QStringLiteral("b_UpToDown"),
                             QStringLiteral("Układaj od góry do dołu"));
  b_ToLeftTop = NewToolButton(tb_Adjust, QStringLiteral("b_ToLeftTop"),
                              QStringLiteral("Do lewego górnego marginesu"));
  b_ToRightTop = NewToolButton(tb_Adjust, QStringLiteral("b_ToRightTop"),
                               QStringLiteral("Do prawego górnego marginesu"));
  b_AllCalcPos = NewToolButton(tb_Adjust, QStringLiteral("b_AllCalcPos"),
                               QStringLiteral("Układaj na wszystkich stronach"), true);
  b_RotateLeft = NewToolButton(tb_Adjust, QStringLiteral("b_RotateLeft"),
                               QStringLiteral("Obróć wszystkie strony w lewo"));
  for (QToolButton* b : {b_WidthToMarg, b_HeightToMarg, b_WHToMarg, b_AdjAllPages, b_LeftToRight,
                         b_UpToDown, b_ToLeftTop, b_ToRightTop, b_AllCalcPos, b_RotateLeft})
    l->addWidget(b);
  l->addWidget(new QLabel(QStringLiteral("Kąt: "), tb_Adjust));
  l_PageAngle = Named(new QComboBox(tb_Adjust), QStringLiteral("l_PageAngle"));
  l_PageAngle->addItems(
      {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
  l->addWidget(l_PageAngle);
  b_AllPagesAngle = NewToolButton(tb_Adjust, QStringLiteral("b_AllPagesAngle"),
                                  QStringLiteral("Kąt dla wszystkich stron"), true);
  l->addWidget(b_AllPagesAngle);
  bar->addWidget(tb_Adjust, 4, 0, 1, 2);

  // tb_Apply, tb_Layers
  auto* tb_Apply = Named(new QWidget(ControlBar), QStringLiteral("tb_Apply"));
  l = new QHBoxLayout(tb_Apply);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Profil:"), tb_Apply));
  c_ProfileList = Named(new QComboBox(tb_Apply), QStringLiteral("c_ProfileList"));
  l->addWidget(c_ProfileList, 1);
  b_Apply = NewToolButton(tb_Apply, QStringLiteral("b_Apply"), QStringLiteral("Zapisz"));
  menu_Profile = Named(new QMenu(b_Apply), QStringLiteral("menu_Profile"));
  m_ProfileNew = menu_Profile->addAction(QStringLiteral("Nowe"));
  m_ProfileSave = menu_Profile->addAction(QStringLiteral("Zapisz"));
  m_ProfileNameChange = menu_Profile->addAction(QStringLiteral("Zmień nazwę"));
  m_ProfileDelete = menu_Profile->addAction(QStringLiteral("Usuń"));
  m_ProfileCopy = menu_Profile->addAction(QStringLiteral("Kopiuj z..."));
  menu_ProfileReset = menu_Profile->addAction(QStringLiteral("Resetuj"));
  b_Apply->setMenu(menu_Profile);
  b_Apply->setPopupMode(QToolButton::MenuButtonPopup);
  l->addWidget(b_Apply);
  l->addWidget(new QLabel(QStringLiteral("Warstwy: "), tb_Apply));
  c_Layers = Named(new TOrvexCheckedComboBox(tb_Apply), QStringLiteral("c_Layers"));
  l->addWidget(c_Layers, 1);
  bar->addWidget(tb_Apply, 2, 1);
  auto* tb_Corrects = Named(new QWidget(ControlBar), QStringLiteral("tb_Corrects"));
  l = new QHBoxLayout(tb_Corrects);
  l->setContentsMargins(0, 0, 0, 0);
  l_Corrects =
      Named(new QLabel(QStringLiteral("Korekty: "), tb_Corrects), QStringLiteral("l_Corrects"));
  c_Corrects = Named(new QComboBox(tb_Corrects), QStringLiteral("c_Corrects"));
  l->addWidget(l_Corrects);
  l->addWidget(c_Corrects, 1);
  bar->addWidget(tb_Corrects, 5, 0, 1, 2);

  // tb_Pages, tb_EasyPanel
  auto* tb_Pages = Named(new QWidget(ControlBar), QStringLiteral("tb_Pages"));
  l = new QHBoxLayout(tb_Pages);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("Strony: "), tb_Pages));
  c_Pages = Named(new QLineEdit(tb_Pages), QStringLiteral("c_Pages"));
  l->addWidget(c_Pages, 1);
  b_PagesApply = NewButton(tb_Pages, QStringLiteral("b_PagesApply"), QStringLiteral("Zastosuj"));
  l->addWidget(b_PagesApply);
  b_EasyPanel =
      NewButton(tb_Pages, QStringLiteral("b_EasyPanel"), QStringLiteral("Uproszczone >>"));
  l->addWidget(b_EasyPanel);
  bar->addWidget(tb_Pages, 3, 0, 1, 2);

  // The sheet.
  ScrollSheet = Named(new QScrollArea(this), QStringLiteral("ScrollSheet"));
  ScrollSheet->setFrameShape(QFrame::NoFrame);
  PanelSheet = Named(new QWidget, QStringLiteral("PanelSheet"));
  ScrollSheet->setWidget(PanelSheet);
  ScrollSheet->setWidgetResizable(false);
  FormulPrinterSheet1 =
      Named(new TFormulPrinterSheet(PanelSheet), QStringLiteral("FormulPrinterSheet1"));
  FormulPrinterSheet1->SetPrinter(&AppPrinter().Device());
  FormulPrinterSheet1->hide();
  FormulPrinterSheet1->SetCols(2);
  body->addWidget(ScrollSheet, 1);

  // The simple panel.
  EasyPanel = Named(new QWidget(this), QStringLiteral("EasyPanel"));
  auto* e = new QGridLayout(EasyPanel);
  int row = 0;
  e->addWidget(new QLabel(QStringLiteral("Drukarka:"), EasyPanel), row++, 0, 1, 2);
  c_PrinterList2 = Named(new QComboBox(EasyPanel), QStringLiteral("c_PrinterList2"));
  e->addWidget(c_PrinterList2, row, 0);
  b_PrinterParam2 = NewToolButton(EasyPanel, QStringLiteral("b_PrinterParam2"),
                                  QStringLiteral("Parametry drukarki"));
  e->addWidget(b_PrinterParam2, row++, 1);
  b_Portrait2 =
      NewToolButton(EasyPanel, QStringLiteral("b_Portrait2"), QStringLiteral("Pionowo"), true);
  b_Landscape2 =
      NewToolButton(EasyPanel, QStringLiteral("b_Landscape2"), QStringLiteral("Poziomo"), true);
  e->addWidget(b_Portrait2, row, 0);
  e->addWidget(b_Landscape2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("ile kopii:"), EasyPanel), row, 0);
  e_Copies2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_Copies2"));
  e_Copies2->setRange(1, 1000);
  e->addWidget(e_Copies2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("od strony:"), EasyPanel), row, 0);
  e_Page2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_Page2"));
  e->addWidget(e_Page2, row++, 1);
  e->addWidget(new QLabel(QStringLiteral("do strony:"), EasyPanel), row, 0);
  e_ToPage2 = Named(new QSpinBox(EasyPanel), QStringLiteral("e_ToPage2"));
  e->addWidget(e_ToPage2, row++, 1);
  for (QSpinBox* s : {e_Page2, e_ToPage2}) s->setRange(1, 1000);
  r_Scale = Named(new QRadioButton(QStringLiteral("Rozmiar wg skali:"), EasyPanel),
                  QStringLiteral("r_Scale"));
  r_Scale->setChecked(true);
  e->addWidget(r_Scale, row, 0);
  e_Scale2 = Named(new QDoubleSpinBox(EasyPanel), QStringLiteral("e_Scale2"));
  e_Scale2->setRange(10, 1000);
  e_Scale2->setDecimals(0);
  e_Scale2->setValue(100);
  e->addWidget(e_Scale2, row++, 1);
  r_AdjustToPage = Named(new QRadioButton(QStringLiteral("Dopasuj do marginesów"), EasyPanel),
                         QStringLiteral("r_AdjustToPage"));
  e->addWidget(r_AdjustToPage, row++, 0, 1, 2);
  c_Ratio = Named(new QCheckBox(QStringLiteral("Zachowaj proporcje"), EasyPanel),
                  QStringLiteral("c_Ratio"));
  c_Ratio->setEnabled(false);
  c_TwoPages = Named(new QCheckBox(QStringLiteral("Dwie strony obok siebie"), EasyPanel),
                     QStringLiteral("c_TwoPages"));
  c_Recto = Named(new QCheckBox(QStringLiteral("Najpierw nieparzyste"), EasyPanel),
                  QStringLiteral("c_Recto"));
  c_RectoRev = Named(new QCheckBox(QStringLiteral("Parzyste odwrotnie"), EasyPanel),
                     QStringLiteral("c_RectoRev"));
  c_RectoRev->setEnabled(false);
  for (QCheckBox* c : {c_Ratio, c_TwoPages, c_Recto, c_RectoRev}) e->addWidget(c, row++, 0, 1, 2);
  e->addWidget(new QLabel(QStringLiteral("Do druku:"), EasyPanel), row++, 0, 1, 2);
  c_Layers2 = Named(new TOrvexCheckedComboBox(EasyPanel), QStringLiteral("c_Layers2"));
  e->addWidget(c_Layers2, row++, 0, 1, 2);
  l_Corrects2 =
      Named(new QLabel(QStringLiteral("Korekty: "), EasyPanel), QStringLiteral("l_Corrects2"));
  c_Corrects2 = Named(new QComboBox(EasyPanel), QStringLiteral("c_Corrects2"));
  e->addWidget(l_Corrects2, row, 0);
  e->addWidget(c_Corrects2, row++, 1);
  b_ProofPanel =
      NewButton(EasyPanel, QStringLiteral("b_ProofPanel"), QStringLiteral("Zaawansowane >>"));
  e->addWidget(b_ProofPanel, row++, 0, 1, 2);
  SpeedButton1 =
      NewButton(EasyPanel, QStringLiteral("SpeedButton1"), QStringLiteral("Przywróć do&myślne."));
  e->addWidget(SpeedButton1, row++, 0, 1, 2);
  b_Print2 = NewButton(EasyPanel, QStringLiteral("b_Print2"), QStringLiteral("Drukuj"));
  e->addWidget(b_Print2, row++, 0, 1, 2);
  e->setRowStretch(row, 1);
  EasyPanel->hide();
  body->addWidget(EasyPanel);

  // --- handlers ---
  connect(b_Print, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  connect(b_Print2, &QPushButton::clicked, this, [this] { b_PrintClick(); });
  connect(c_PrinterList, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { PrinterChosen(i); });
  connect(c_PrinterList2, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    c_PrinterList->setCurrentIndex(i);
    PrinterChosen(i);
    EasyAdjustRefresh();
  });
  auto setup = [this] {
    if (!AppPrinter().SetupDialogExecute(Window() ? Window() : this)) return;
    if (AppPrinter().PrinterIndex() == c_PrinterList->currentIndex()) {
      SetOrientation(AppPrinter().Orientation());
      RefreshFormulPrinter();
      UpdatePanelsScale(true);
      RefreshView();
    } else {
      SyncSelectedPrinter();
    }
  };
  connect(b_PrinterParam, &QToolButton::clicked, this, setup);
  connect(b_PrinterParam2, &QToolButton::clicked, this, setup);
  connect(b_IndividualPrinterParam, &QToolButton::clicked, this, [this](bool down) {
    SetDevModeFormul(down);
    if (PrintSet) PrintSet->LoadDevMode();
    ApplyStoredDevMode();
    RefreshFormulPrinter();
  });
  connect(b_Portrait, &QToolButton::clicked, this,
          [this] { SetOrientation(TPrinterOrientation::poPortrait); });
  connect(b_Landscape, &QToolButton::clicked, this,
          [this] { SetOrientation(TPrinterOrientation::poLandscape); });
  connect(b_Portrait2, &QToolButton::clicked, this, [this] {
    if (PrintSetLoadMode) return;
    SetOrientation(TPrinterOrientation::poPortrait);
    EasyAdjustRefresh();
  });
  connect(b_Landscape2, &QToolButton::clicked, this, [this] {
    if (PrintSetLoadMode) return;
    SetOrientation(TPrinterOrientation::poLandscape);
    EasyAdjustRefresh();
  });
  connect(l_Page, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (DisableRangeEvent == 0) l_PageChange();
  });
  connect(l_ToPage, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (DisableRangeEvent == 0) l_ToPageChange();
  });
  connect(e_Page2, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (DisableRangeEvent != 0) return;
    SetForPage(v);
    if (e_ToPage2->value() < e_Page2->value()) e_ToPage2->setValue(e_Page2->value());
  });
  connect(e_ToPage2, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (DisableRangeEvent != 0) return;
    SetToPage(v);
    if (e_Page2->value() > e_ToPage2->value()) e_Page2->setValue(e_ToPage2->value());
  });
  connect(c_PagesList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int i) { ShowSheet(i); });
  connect(b_WaitPrint, &QToolButton::toggled, this, [this](bool down) {
    if (TLogPagesRec* lp =
            FormulPrinterSheet1->LogPagesList.FindLogPageRec(FormulPrinterSheet1->CurrentLogPage()))
      lp->Wait = down;
  });
  connect(e_Scale, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer3.start();
  });
  connect(e_ColsRows, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer3.start();
  });
  connect(e_ScaleHeight, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_ScaleEvent == 0) Timer4.start();
  });
  connect(b_100, &QPushButton::clicked, this, [this] {
    ++DisableE_ScaleEvent;
    e_Scale->setValue(100);
    e_ScaleHeight->setValue(100);
    --DisableE_ScaleEvent;
    Timer3.start();
    Timer4.start();
  });
  connect(b_ScaleAllPages, &QToolButton::clicked, this, [this](bool down) {
    if (down == FScaleAllPages) return;
    FScaleAllPages = down;
    if (down) {
      const int shown = FormulPrinterSheet1->CurrentLogPage();
      FormulPrinterSheet1->SetScale(FormulPrinterSheet1->GetScaleLogPage(shown));
      FormulPrinterSheet1->SetScaleHeight(FormulPrinterSheet1->GetScaleHeightLogPage(shown));
    }
    ShowScale();
  });
  connect(b_WidthToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjWidth); });
  connect(b_HeightToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjHeight); });
  connect(b_WHToMarg, &QToolButton::clicked, this, [this] { FitToMargins(lpa_AdjWH); });
  connect(b_AdjAllPages, &QToolButton::clicked, this, [this](bool down) {
    FAdjustAllPages = down;
    if (down) FormulPrinterSheet1->UnselectedPages();
  });
  connect(b_AllCalcPos, &QToolButton::clicked, this, [this](bool down) {
    FCalcPosAllPages = down;
    if (down) FormulPrinterSheet1->UnselectedPages();
  });
  connect(b_LeftToRight, &QToolButton::clicked, this, [this] { ArrangeOrMove(0); });
  connect(b_UpToDown, &QToolButton::clicked, this, [this] { ArrangeOrMove(1); });
  connect(b_ToLeftTop, &QToolButton::clicked, this, [this] { ArrangeOrMove(2); });
  connect(b_ToRightTop, &QToolButton::clicked, this, [this] { ArrangeOrMove(3); });
  connect(b_RotateLeft, &QToolButton::clicked, this, [this] {
    FormulPrinterSheet1->RotatePage(90, true, 0);
    RefreshFormulPrinter();
    ShowPageAngle();
  });
  connect(l_PageAngle, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    if (Disablel_PageAngle == 0) PageAngleChange();
  });
  connect(b_AllPagesAngle, &QToolButton::clicked, this,
          [this](bool down) { SetAngleAllPages(down); });
  FormulPrinterSheet1->OnSelectedPanel = [this](TFormulPrinterSheet&, TFormulPanel&) {
    SetAngleAllPages(false);
    ShowPageAngle();
  };
  connect(c_Corrects, qOverload<int>(&QComboBox::activated), this, [this] { CorrectsChanged(); });
  connect(c_Corrects2, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    {
      TBlock block(c_Corrects);
      c_Corrects->setCurrentIndex(i);
    }
    CorrectsChanged();
  });
  c_Layers->OnChange = [this](TCheckedComboBox* list) { LayersChanged(list); };
  c_Layers2->OnChange = [this](TCheckedComboBox* list) { LayersChanged(list); };
  connect(c_Pages, &QLineEdit::editingFinished, this, [this] { ApplyPagesText(true); });
  connect(b_PagesApply, &QPushButton::clicked, this, [this] { ApplyPagesText(true); });
  connect(e_Copies, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int v) { SetCopyCount(v); });
  connect(e_Copies2, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int v) { SetCopyCount(v); });
  connect(c_ProfileList, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { ProfileChosen(i); });
  connect(b_Apply, &QToolButton::clicked, this, [this] { ApplyParams(); });
  connect(m_ProfileSave, &QAction::triggered, this, [this] { ApplyParams(); });
  connect(m_ProfileNew, &QAction::triggered, this, [this] { NewProfile(); });
  connect(m_ProfileNameChange, &QAction::triggered, this, [this] { RenameProfile(); });
  connect(m_ProfileDelete, &QAction::triggered, this, [this] { DeleteProfile(); });
  connect(m_ProfileCopy, &QAction::triggered, this, [this] { CopyProfile(); });
  connect(menu_ProfileReset, &QAction::triggered, this, [this] { menu_ProfileResetClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { menu_ProfileResetClick(); });
  connect(b_EasyPanel, &QPushButton::clicked, this, [this] { SetEasyPanelMode(true); });
  connect(b_ProofPanel, &QPushButton::clicked, this, [this] { SetEasyPanelMode(false); });
  connect(r_AdjustToPage, &QRadioButton::clicked, this,
          [this] { AdjustToPageClick(r_AdjustToPage); });
  connect(r_Scale, &QRadioButton::clicked, this, [this] { ScaleRadioClick(r_Scale); });
  connect(c_Ratio, &QCheckBox::clicked, this, [this] { AdjustToPageClick(c_Ratio); });
  connect(e_Scale2, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this] {
    if (DisableE_Scale2Event != 0) return;
    e_Scale->setValue(e_Scale2->value());
    e_ScaleHeight->setValue(100);
  });
  for (QCheckBox* c : {c_TwoPages, c_Recto, c_RectoRev})
    connect(c, &QCheckBox::clicked, this, [this, c] { TwoPagesClick(c); });

  FormulPrinterSheet1->OnSetPages = [this](TFormulPrinterSheet&) {
    {
      TBlock block(c_Pages);
      c_Pages->setText(FormulPrinterSheet1->Pages());
    }
    FillSheetList();
    FillPageRange();
  };
  FormulPrinterSheet1->OnPageChange = [this](TFormulPrinterSheet&) { ShowWaitPrint(); };
}

void TFrame_FormulPrint::Loaded() {
  UpdateFont();
  if (parentWidget() == nullptr) return;
  PrintSet = std::make_unique<TPrintSettingMan>();
  PrintSet->SetFrameFormulPrint(this);
  FillProfileList();
  FillPrinterList();
}

void TFrame_FormulPrint::UpdateFont() {
  TApliParams& params = *GetApliParams();
  const QString name = params.GetParam(QStringLiteral("FontName")).toString();
  const int size = params.GetParam(QStringLiteral("FontSize")).toInt();
  if (name.isEmpty() && size <= 0) return;
  QFont f = font();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  setFont(f);
}

TFormulData* TFrame_FormulPrint::FormulData() const { return FormulPrinterSheet1->FormulData(); }

void TFrame_FormulPrint::SetFormulData(TFormulData* data) {
  TFormulData* old = FormulData();
  if (data == old) return;
  if (data == nullptr)
    if (QWidget* w = Window()) w->hide();
  const bool owned = OwnsData();
  FormulPrinterSheet1->SetFormulData(data);
  if (owned) delete old;
  FormulPrinterSheet1->SetPages(data != nullptr ? data->Pages() : QString());
  FillPageRange();
  LoadProfileForDocument();
  {
    TBlock block(c_Pages);
    c_Pages->setText(FormulPrinterSheet1->Pages());
  }
  RefreshView();
  UpdatePanelsScale(true);
  FillLayerLists();
  LoadCorrections();
  FillCorrectionLists();
  LayersChanged(nullptr);
  CorrectsChanged();
}

// --- view ---------------------------------------------------------------------------

void TFrame_FormulPrint::SetAdjWindowType(TAdjWindowType value) {
  FAdjWindowType = value;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  switch (value) {
    case awt_ToWidth:
      s.NoControledHeight = true;
      s.NoControledWidth = false;
      break;
    case awt_ToHeight:
      s.NoControledHeight = false;
      s.NoControledWidth = true;
      break;
    case awt_ToWH:
      s.NoControledHeight = false;
      s.NoControledWidth = false;
      break;
    default:
      break;
  }
}

void TFrame_FormulPrint::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PanelSheetResize();
}

void TFrame_FormulPrint::PanelSheetResize() {
  if (StayPanelSheetresize > 1) return;
  ++StayPanelSheetresize;
  FitSheetToView();
  --StayPanelSheetresize;
}

void TFrame_FormulPrint::FitSheetToView() {
  const QSize client = ScrollSheet->viewport()->size();
  PanelSheet->resize(client);
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const bool by_width = s.NoControledHeight;
  QSize size = s.FitSize(client, by_width);
  if (!by_width && !s.NoControledWidth && size.width() > client.width())
    size = s.FitSize(client, true);
  if (size.width() > 0 && size.height() > 0) s.resize(size);
  PanelSheet->resize(client.expandedTo(s.size()));
  CenterSheet();
}

void TFrame_FormulPrint::CenterSheet() {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int dy = PanelSheet->height() - s.height();
  const int dx = PanelSheet->width() - s.width();
  s.move(dx >= 1 ? dx / 2 : 0, dy >= 1 ? dy / 2 : 0);
}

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
}

void TFrame_FormulPrint::FillPageRange() {
  ++DisableRangeEvent;
  l_Page->clear();
  l_ToPage->clear();
  const TLogPagesList& logs = FormulPrinterSheet1->LogPagesList;
  for (int i = 0; i < logs.Count(); ++i) {
    l_Page->addItem(QString::number(logs.GetLogPagesRec(i)->LogNum));
    l_ToPage->addItem(QString::number(logs.GetLogPagesRec(i)->LogNum));
  }
  l_Page->setCurrentIndex(logs.Count() > 0 ? 0 : -1);
  l_ToPage->setCurrentIndex(logs.Count() - 1);
  const int n = std::max(1, logs.Count());
  e_Page2->setRange(1, n);
  e_ToPage2->setRange(1, n);
  e_Page2->setValue(1);
  e_ToPage2->setValue(n);
  --DisableRangeEvent;
  MarkPageRange();
}

int TFrame_FormulPrint::ForPage() const { return l_Page->currentIndex() + 1; }
int TFrame_FormulPrint::ToPage() const { return l_ToPage->currentIndex() + 1; }

void TFrame_FormulPrint::SetForPage(int value) {
  const int count = l_Page->count();
  if (value > count) return;
  {
    ++DisableRangeEvent;
    l_Page->setCurrentIndex(value == 0 ? 0 : value - 1);
    --DisableRangeEvent;
  }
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
    l_ToPage->setCurrentIndex(value == 0 ? count - 1 : value - 1);
    --DisableRangeEvent;
  }
  l_ToPageChange();
  ++DisableRangeEvent;
  e_ToPage2->setValue(value == 0 ? count : value);
  --DisableRangeEvent;
}

void TFrame_FormulPrint::l_PageChange() {
  if (l_ToPage->currentIndex() < l_Page->currentIndex()) {
    ++DisableRangeEvent;
    l_ToPage->setCurrentIndex(l_Page->currentIndex());
    --DisableRangeEvent;
  }
  MarkPageRange();
  if (l_Page->currentIndex() >= 0 && l_Page->currentIndex() < c_PagesList->count())
    c_PagesList->setCurrentIndex(l_Page->currentIndex());
}

void TFrame_FormulPrint::l_ToPageChange() {
  if (l_ToPage->currentIndex() < l_Page->currentIndex()) {
    ++DisableRangeEvent;
    l_Page->setCurrentIndex(l_ToPage->currentIndex());
    --DisableRangeEvent;
    l_PageChange();
  }
  MarkPageRange();
}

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
  FormulPrinterSheet1->SetCurrentLogPage(index + 1);
  ShowScale();
  ShowWaitPrint();
  ShowPageAngle();
}

void TFrame_FormulPrint::ShowWaitPrint() {
  const TLogPagesRec* lp =
      FormulPrinterSheet1->LogPagesList.FindLogPageRec(FormulPrinterSheet1->CurrentLogPage());
  TBlock block(b_WaitPrint);
  b_WaitPrint->setChecked(lp != nullptr && lp->Wait);
}

void TFrame_FormulPrint::ApplyPagesText(bool compare) {
  if (compare && c_Pages->text() == FormulPrinterSheet1->Pages()) return;
  FormulPrinterSheet1->SavedOldSettings = true;
  FormulPrinterSheet1->SetPages(c_Pages->text());
  FormulPrinterSheet1->UpdateLayers();
  SyncEasyPanel(false);
  FormulPrinterSheet1->SavedOldSettings = false;
  RefreshView();
}

// --- scale ---------------------------------------------------------------------------

void TFrame_FormulPrint::ShowScale() {
  ++DisableE_ScaleEvent;
  ++DisableE_Scale2Event;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  e_Scale->setValue(static_cast<double>(FScaleAllPages ? s.Scale() : s.GetScaleLogPage(shown)));
  e_ScaleHeight->setValue(
      static_cast<double>(FScaleAllPages ? s.ScaleHeight() : s.GetScaleHeightLogPage(shown)));
  e_Scale2->setValue(e_Scale->value());
  --DisableE_Scale2Event;
  --DisableE_ScaleEvent;
}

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
}

void TFrame_FormulPrint::ArrangeOrMove(int how) {
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  switch (how) {
    case 0:
      if (FCalcPosAllPages) s.LogPagesSetAction(lpa_LeftToRight);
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
  l_PageAngle->setEnabled(page != nullptr || FAngleAllPages);
  if (page == nullptr && !FAngleAllPages) {
    l_PageAngle->setCurrentIndex(-1);
  } else if (page != nullptr) {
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
  FormulPrinterSheet1->AnglePage(index * 90, FAngleAllPages, FormulPrinterSheet1->CurrentLogPage());
  RefreshFormulPrinter();
}

void TFrame_FormulPrint::SetAngleAllPages(bool value) {
  FAngleAllPages = value;
  {
    const bool old = b_AllPagesAngle->blockSignals(true);
    b_AllPagesAngle->setChecked(value);
    b_AllPagesAngle->blockSignals(old);
  }
  ShowPageAngle();
  if (value) {
    FormulPrinterSheet1->UnselectedPages();
    PageAngleChange();
  }
}

// --- orientation, copies -------------------------------------------------------------

void TFrame_FormulPrint::SetOrientation(TPrinterOrientation o) {
  const bool portrait = o == TPrinterOrientation::poPortrait;
  b_Portrait->setChecked(portrait);
  b_Portrait2->setChecked(portrait);
  b_Landscape->setChecked(!portrait);
  b_Landscape2->setChecked(!portrait);
  if (o == FOrientation && o == AppPrinter().Orientation()) return;
  FOrientation = o;
  AppPrinter().SetOrientation(o);
  RefreshFormulPrinter();
}

void TFrame_FormulPrint::SetCopyCount(int n) {
  {
    TBlock a(e_Copies), b(e_Copies2);
    e_Copies->setValue(n);
    e_Copies2->setValue(n);
  }
  FCopies = n;
  AppPrinter().SetCopies(n);
}

void TFrame_FormulPrint::SetDevModeFormul(bool value) {
  if (PrintSet) PrintSet->SetdevModeFormul(value);
  TBlock block(b_IndividualPrinterParam);
  b_IndividualPrinterParam->setChecked(value);
}

// --- layers --------------------------------------------------------------------------

void TFrame_FormulPrint::FillLayerLists() {
  FillC_LayersTime = true;
  QStringList names;
  if (TFormulData* d = FormulData())
    for (int i = 0; i < d->LayerList().Count(); ++i) names << d->LayerList().GetLayerName(i);
  c_Layers->SetItems(names);
  c_Layers2->SetItems(names);
  FillC_LayersTime = false;
  ApplyLayersCheck(PrintSet ? PrintSet->LayersCheck : QString());
}

void TFrame_FormulPrint::ApplyLayersCheck(const QString& text) {
  TFormulData* d = FormulData();
  if (d == nullptr) return;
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
  return all ? QString() : ToCommaText(items);
}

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
    const QString name = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".PXCOR");
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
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
    TLayersCorrects extra;
    extra.LoadFromStrings(own);
    for (int i = 0; i < extra.Count(); ++i) {
      const QString section = extra.GetCorrectName(i);
      if (store.IndexOf(section) >= 0) continue;
      QStringList values;
      extra.ReadSectionValues(section, values);
      lines << u'[' + section + u']';
      lines << values;
    }
    store.LoadFromStrings(lines);
  }
}

void TFrame_FormulPrint::FillCorrectionLists() {
  TLayersCorrects& store = FormulPrinterSheet1->LayersCorrects();
  {
    TBlock a(c_Corrects), b(c_Corrects2);
    c_Corrects->clear();
    c_Corrects->addItem(QStringLiteral("- bez korekty -"), 0);
    const TActiveLayers& active = FormulPrinterSheet1->ActLayers;
    for (int i = 0; i < store.Count(); ++i) {
      const TIntegerList& ids = store.GetIdLayers(i);
      if (ids.Count() == 0) continue;
      bool all = true;
      for (int k = 0; k < active.Count() && all; ++k) all = ids.Find(active.Items(k));
      if (all) c_Corrects->addItem(store.GetCorrectCaption(i), i + 1);
    }
    const QString chosen =
        PrintSet ? PrintSet->GetCorrectForLayers(FormulPrinterSheet1->ActiveLayers()) : QString();
    int select = 0;
    for (int i = 1; i < c_Corrects->count(); ++i)
      if (!chosen.isEmpty() && store.GetCorrectName(c_Corrects->itemData(i).toInt() - 1) == chosen)
        select = i;
    c_Corrects->setCurrentIndex(select);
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
  const int n = c_Corrects->currentData().toInt();
  const QString name =
      n > 0 ? FormulPrinterSheet1->LayersCorrects().GetCorrectName(n - 1) : QString();
  FormulPrinterSheet1->SetUseCorrectName(name);
  if (PrintSet) PrintSet->AddCorrectName(name, FormulPrinterSheet1->ActiveLayers());
}

// --- the simple panel ----------------------------------------------------------------

void TFrame_FormulPrint::SetEasyPanelMode(bool value) {
  if (value == FEasyPanelMode) return;
  FEasyPanelMode = value;
  SyncEasyPanel(true);
  EasyPanel->setVisible(value);
  ControlBar->setVisible(!value);
}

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
  SetAdjWindowType(awt_ToWH);
  PanelSheetResize();
}

void TFrame_FormulPrint::EasyAdjustRefresh() {
  if (!FEasyPanelMode || !r_AdjustToPage->isChecked()) return;
  AdjustToPageClick(nullptr);
  ScaleRadioClick(nullptr);
}

void TFrame_FormulPrint::AdjustToPageClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  if (sender == r_AdjustToPage) ScaleRadioClick(nullptr);
  c_Ratio->setEnabled(r_AdjustToPage->isChecked());
  if (!r_AdjustToPage->isChecked()) return;
  TFormulPrinterSheet& s = *FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  if (c_Ratio->isChecked()) {
    s.LogPagesSetAction(lpa_AdjWOrH);
    s.AdjustWidthOrHeight(shown);
  } else {
    s.LogPagesSetAction(lpa_AdjWH);
    s.AdjustWidthHeight(shown);
  }
  ShowScale();
}

void TFrame_FormulPrint::ScaleRadioClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  if (sender == r_Scale) AdjustToPageClick(nullptr);
  e_Scale2->setEnabled(r_Scale->isChecked());
  if (r_Scale->isChecked() && DisableE_Scale2Event == 0) {
    e_Scale->setValue(e_Scale2->value());
    e_ScaleHeight->setValue(100);
    if (DisableE_ScaleEvent == 0) Timer3.start();
  }
}

void TFrame_FormulPrint::TwoPagesClick(QObject* sender) {
  if (PrintSetLoadMode) return;
  SetForPage(1);
  const int pages = FormulData() ? FormulData()->PageCount() : 0;
  std::uint8_t flags = 0;
  {
    TBlock block(e_ColsRows);
    if (c_TwoPages->isChecked()) {
      e_ColsRows->setValue(2);
      flags = pages > 2 ? ppoBooklet : ppoCover;
    } else {
      e_ColsRows->setValue(1);
      flags = ppoGroups;
    }
  }
  c_RectoRev->setEnabled(c_Recto->isChecked());
  if (c_Recto->isChecked()) flags |= c_RectoRev->isChecked() ? ppoEvenOddBack : ppoEvenOdd;
  {
    TBlock block(c_Pages);
    c_Pages->setText(
        MakePrintPageOrder(static_cast<std::uint16_t>(e_ColsRows->value()), flags, 1, pages));
  }
  ApplyPagesText(false);
  ShowSheet(c_PagesList->currentIndex());
  if (sender == c_TwoPages) {
    FormulPrinterSheet1->LogPagesSetAction(lpa_LeftToRight);
    FormulPrinterSheet1->SetCols(e_ColsRows->value());
    FormulPrinterSheet1->ArrangeLeftToRight(FormulPrinterSheet1->CurrentLogPage());
  }
  EasyAdjustRefresh();
}

bool TFrame_FormulPrint::PrintParamModified() const { return PrintSet && PrintSet->Modified(); }

void TFrame_FormulPrint::SetPrintParamModified(bool value) {
  if (PrintSet) PrintSet->SetModified(value);
}

}  // namespace app
