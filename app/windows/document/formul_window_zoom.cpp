// The document window's zoom, page and column commands: the scale list
// built from the settings, zooming in and out by the settings' step, fitting
// the width, the page buttons and the one or two page columns. Every zoom a
// command sets is kept as "LastScale" and, when each form kind keeps its
// own, under "LDS_" and the form's symbol.
#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

constexpr char kDefaultScaleDefs[] = "30,50,100,125,150,200,300,400";
// The step when the settings name none.
constexpr double kDefaultScaleStep = 25;

// "75.5" and "75,5" alike: every character that is no digit is the decimal
// separator.
double ScaleDefValue(const QString& text) {
  QString plain;
  for (const QChar c : text) plain += c.isDigit() ? c : QChar(u'.');
  return plain.toDouble();
}

QString PercentText(double value, int decimals) {
  return QLocale().toString(value, 'f', decimals) + QStringLiteral(" %");
}

}  // namespace

void TFrame_FormulWindow::RebuildScaleList() {
  TApliParams* params = GetApliParams();
  if (params != nullptr) {
    const double user = params->GetParam(QStringLiteral("UserScale")).toDouble();
    FUserScale = user == 0 ? 100 : user;
  }
  QString defs =
      params != nullptr ? params->GetParam(QStringLiteral("ScaleDefs")).toString() : QString();
  if (defs.trimmed().isEmpty()) defs = QString::fromLatin1(kDefaultScaleDefs);
  NoClick_L_Scale = true;
  {
    const QSignalBlocker block(l_Scale);
    l_Scale->clear();
    l_Scale->addItem(QStringLiteral("Dopasuj"), -1.0);
    l_Scale->addItem(QStringLiteral("Dowolna"), FUserScale);
    for (const QString& item : defs.split(u',', Qt::SkipEmptyParts)) {
      QString shown;
      for (const QChar c : item.trimmed())
        shown += c.isDigit() ? c : QLocale().decimalPoint().front();
      l_Scale->addItem(shown + QStringLiteral(" %"), ScaleDefValue(item.trimmed()));
    }
  }
  NoClick_L_Scale = false;
  ShowScaleInList();
}

void TFrame_FormulWindow::SetUserScale(double v) {
  if (v == FUserScale) return;
  FUserScale = v;
  if (l_Scale->count() <= 1) return;
  const QSignalBlocker block(l_Scale);
  const int current = l_Scale->currentIndex();
  l_Scale->setItemText(1, PercentText(v, 1));
  l_Scale->setItemData(1, v);
  l_Scale->setCurrentIndex(current);
}

// A zoom a command set: kept for the form kind and as the last one.
static void KeepScale(const TFormulData* form, double scale) {
  TApliParams* params = GetApliParams();
  if (params == nullptr) return;
  if (params->GetParam(QStringLiteral("BeginDocScaleId")).toInt() == 3 && form != nullptr)
    params->SetParam(QStringLiteral("LDS_") + form->ProjectSymbol(), scale);
  params->SetParam(QStringLiteral("LastScale"), scale);
}

static void ZoomBy(TFrame_FormulWindow& w, double sign) {
  w.l_Scale->setCurrentIndex(1);
  TFormulScrollBox* view = w.FormulWindow();
  if (view == nullptr) return;
  TApliParams* params = GetApliParams();
  double step = params != nullptr ? params->GetParam(QStringLiteral("ScaleStep")).toDouble() : 0;
  if (step <= 0) step = kDefaultScaleStep;
  view->IncScale(sign * step);
  if (TFormulEditManager* m = w.FormulEditManager()) m->UpdateScale();
  w.SetUserScale(view->Scale());
  KeepScale(w.FormulData(), view->Scale());
  w.l_Scale->setCurrentIndex(1);
  w.SyncIcons();
  w.Activated();
}

void TFrame_FormulWindow::menu_ZoomInClick() { ZoomBy(*this, 1); }

void TFrame_FormulWindow::menu_ZoomOutClick() { ZoomBy(*this, -1); }

void TFrame_FormulWindow::menu_FitWidthClick() {
  RebuildScaleList();
  l_Scale->setCurrentIndex(0);
  if (FormulWindow0 == nullptr) return;
  ApplyScale(FormulWindow0, -1);
  KeepScale(FormulData0, -1);
  SyncIcons();
  Activated();
}

// --- pages and columns ----------------------------------------------------------

void TFrame_FormulWindow::PrevPageClick() {
  if (l_Pages->currentIndex() > 0) l_Pages->setCurrentIndex(l_Pages->currentIndex() - 1);
  l_PagesClick();
  Activated();
}

void TFrame_FormulWindow::NextPageClick() {
  if (l_Pages->currentIndex() + 1 < l_Pages->count())
    l_Pages->setCurrentIndex(l_Pages->currentIndex() + 1);
  l_PagesClick();
  Activated();
}

void TFrame_FormulWindow::menu_TwoColumnsClick() {
  QAction* item = MenuItem(QStringLiteral("Dwie kolumny"));
  SetColCount(item != nullptr && item->isChecked() ? 2 : 1);
  if (FormulWindow0 != nullptr && FormulWindow0->Scale() < 0) FormulWindow0->UpdatePanelsScale(0);
  SyncIcons();
  Activated();
  if (TApliParams* params = GetApliParams())
    params->SetParam(QStringLiteral("ColCount"), FColCount);
}

}  // namespace app
