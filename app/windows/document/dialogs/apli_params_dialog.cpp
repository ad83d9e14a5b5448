/*
 * Hosts the registered options pages as tabs and runs them through one apply sequence: every page,
 * then the settings store, then the caller's callback. A single pointer to the open dialog is set
 * by the constructor and cleared by the destructor; both opening functions consult it and reuse a
 * dialog that already exists. They differ in ownership: the waiting one frees a dialog it made on
 * return, the other lets Qt delete it on closing.
 */
#include "app/windows/document/dialogs/apli_params_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

namespace {

// Returns a reference to the pointer, so the constructor and destructor can assign through it.
TForm_ApliParams*& OpenDialog() {
  static TForm_ApliParams* dialog = nullptr;
  return dialog;
}

unsigned char& ApplicationTypeValue() {
  static unsigned char value = atPIT;
  return value;
}

const QString kStoreSection = QStringLiteral("ParamsForm");
const QString kTabIndex = QStringLiteral("TabIndex");

QWidget* DialogParent() {
  // Prefers the active window, then the first visible top-level window that is not a dialog. Null
  // leaves the new dialog without a parent.
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && qobject_cast<QDialog*>(w) == nullptr && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

TForm_ApliParams::TForm_ApliParams(QWidget* AOwner) : TOrvexDialog(AOwner) {
  setWindowTitle(QStringLiteral("Właściwości programu"));
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  b_OK = new QPushButton(QStringLiteral("OK"), this);
  b_Use = new QPushButton(QStringLiteral("Zastosuj"), this);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Use);
  buttons->addWidget(b_Cancel);
  layout->addLayout(buttons);
  connect(b_OK, &QPushButton::clicked, this, [this] { b_OKClick(); });
  connect(b_Use, &QPushButton::clicked, this, [this] { b_UseClick(); });
  connect(b_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Registered before the pages are made, so Instance() already answers this dialog while they are
  // being created.
  OpenDialog() = this;
  // Each page adds its own tab as it is made on this dialog.
  for (const TParamsFrameClass& c : ParamsFrameClasses()) {
    QWidget* frame = c.Create(this);
    // SelectPage finds pages by this property. A name the page has set itself is kept, and a null
    // page is skipped.
    if (frame != nullptr && frame->property("vaxoFrameClass").isNull())
      frame->setProperty("vaxoFrameClass", c.ClassName);
  }
  if (TApliParams* params = GetApliParams()) {
    const int tab = params->GetValues(kStoreSection, kTabIndex).toInt();
    // The number of pages may differ from when the index was stored: a stored 5 with four tabs is
    // ignored.
    if (tab >= 0 && tab < PageControl->count()) PageControl->setCurrentIndex(tab);
  }
}

TForm_ApliParams::~TForm_ApliParams() {
  // Clears the pointer only if it still refers to this dialog, so destroying one dialog cannot
  // hide another.
  if (OpenDialog() == this) OpenDialog() = nullptr;
}

TForm_ApliParams* TForm_ApliParams::Instance() { return OpenDialog(); }

void TForm_ApliParams::AddPage(QWidget* Frame, const QString& ACaption) {
  FFrameList.push_back(Frame);
  PageControl->addTab(Frame, ACaption);
}

void TForm_ApliParams::SelectPage(const QString& FrameClass) {
  for (QWidget* frame : FFrameList) {
    if (frame->property("vaxoFrameClass").toString() != FrameClass) continue;
    const int tab = PageControl->indexOf(frame);
    if (tab >= 0) PageControl->setCurrentIndex(tab);
    return;
  }
}

void TForm_ApliParams::b_UseClick() {
  // Pages write their values first, so Save stores them and FOnUse sees the new settings. An
  // exception from a page skips the remaining pages, the saving and the callback.
  for (QWidget* frame : FFrameList) UseParamsFrame(frame);
  if (TApliParams* params = GetApliParams()) params->Save();
  if (FOnUse) FOnUse(this);
}

void TForm_ApliParams::b_OKClick() {
  // The dialog closes also when applying a page failed.
  try {
    b_UseClick();
  } catch (const std::exception& e) {
    DialogService().MessageBox(this, QString::fromUtf8(e.what()), QStringLiteral("UWAGA!"),
                               MB_OK | MB_ICONERROR);
  }
  accept();
}

void TForm_ApliParams::done(int r) {
  // accept() and reject() both end here, so the tab is remembered after cancelling too.
  if (TApliParams* params = GetApliParams())
    params->SetValues(kStoreSection, kTabIndex, PageControl->currentIndex());
  QDialog::done(r);
}

bool ShowApliParams(const QString& StartFrame, TForm_ApliParams::TNotifyEvent OnUse) {
  TForm_ApliParams* dialog = TForm_ApliParams::Instance();
  // Filled only when the dialog is made here; one that was already open belongs to someone else
  // and must survive this call.
  std::unique_ptr<TForm_ApliParams> owned;
  if (dialog == nullptr) {
    owned = std::make_unique<TForm_ApliParams>(DialogParent());
    dialog = owned.get();
  }
  // Replaces the callback of whoever opened the dialog before; an empty function switches the
  // notification off.
  dialog->SetOnUse(std::move(OnUse));
  dialog->SelectPage(StartFrame);
  return DialogService().ExecDialog(*dialog) == QDialog::Accepted;
}

TForm_ApliParams* OpenApliParams(QWidget* owner, TForm_ApliParams::TNotifyEvent OnUse) {
  TForm_ApliParams* dialog = TForm_ApliParams::Instance();
  if (dialog == nullptr) {
    // window() gives the top-level window holding the owner, so a nested control can be passed as
    // well.
    dialog = new TForm_ApliParams(owner != nullptr ? owner->window() : DialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
  }
  dialog->SetOnUse(std::move(OnUse));
  dialog->show();
  dialog->raise();
  return dialog;
}

void SetApplicationType(TApplicationType value) { ApplicationTypeValue() = value; }

TApplicationType ApplicationType() { return static_cast<TApplicationType>(ApplicationTypeValue()); }

}  // namespace app
